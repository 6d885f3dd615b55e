#include "monetization/shop/DailyOfferElement.h"

#include "core/DataController.h"
#include "core/ToolHelper.h"
#include "engine/Engine.h"
#include "monetization/shop/Pack.h"
#include "progression/DailyMissionsController.h"
#include "progression/RewardPanelController.h"

void DailyOfferElement::OnClickFreeBtn() {
    DataController* data = DataController::Instance();
    if (!data) return;
    auto item = std::make_shared<IngameItemData>();
    item->ID = itemId;
    if (itemId == "205_7_1") DailyMissionsController::OnAddDailyMissionsDataValue(2, 1);
    data->AddItemInQueue(std::move(item), false);
    data->SaveData(false);
    Pack reward;
    reward.Items.emplace_back(itemId, "1");
    RewardPanelController::Spawn(reward, false);
    engine::Prefs().SetInt(adsName, ToolHelper::DayOfYear(ToolHelper::LocalNow()));
}
