#include "liveops/RewardTooltipController.h"

#include "core/ServiceCalls.h"

void RewardTooltipController::Init(const std::string& text) {
    ServiceCalls::Record("RewardTooltipController::Init", {{"text", text}});
}
