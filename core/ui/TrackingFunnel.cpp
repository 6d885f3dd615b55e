/*
 * Hands the step to APIController; an empty key leaves it unreported, for later.
 */
#include "core/ui/TrackingFunnel.h"

#include "online/APIController.h"

void TrackingFunnel::Track() {
    if (isTracking || key.empty()) return;
    isTracking = true;
    APIController::TrackingFunnel(priority, key);
}
