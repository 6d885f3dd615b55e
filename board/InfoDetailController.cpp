#include "board/InfoDetailController.h"

#include "board/IngameItemData.h"
#include "core/ServiceCalls.h"

namespace {

nlohmann::json Shown(const std::shared_ptr<IngameItemData>& iid) {
    return iid ? nlohmann::json{{"ID", iid->ID}, {"InstanceID", iid->InstanceID}}
               : nlohmann::json{{"ID", nullptr}};
}

}  // namespace

void InfoDetailController::SetUpData(const std::shared_ptr<IngameItemData>& iid) {
    ServiceCalls::Record("InfoDetailController::SetUpData", Shown(iid));
}

void InfoDetailController::ReSetUpData(const std::shared_ptr<IngameItemData>& iid) {
    ServiceCalls::Record("InfoDetailController::ReSetUpData", Shown(iid));
}

void InfoDetailController::DoEffectBtnRecharge() {
    ServiceCalls::Record("InfoDetailController::DoEffectBtnRecharge");
}
