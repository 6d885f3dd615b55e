/*
 * Suspends for one frame, then ends without storing any answer.
 */
#include "core/ui/ATTPermissionRequest.h"

engine::Routine ATTPermissionRequest::ShowATT() {
    co_await engine::NextFrame();
}
