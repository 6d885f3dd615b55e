#include "monetization/ads/GDPRController.h"

#include "core/SceneController.h"

void GDPRController::Start() {
    if (SceneController* scenes = SceneController::Instance()) scenes->SetIsGDPRLoaded(true);
}
