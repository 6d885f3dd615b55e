#include "monetization/shop/DailyOfferElement.h"

#include "core/DataController.h"
#include "core/ToolHelper.h"
#include "engine/Engine.h"
#include "progression/DailyMissionsController.h"
#include "progression/RewardPanelController.h"
#include "progression/UIController.h"

void DailyOfferElement::OnClickFreeBtn() {
    DataController* data = DataController::Instance();
    if (!data) return;
    auto item = std::make_shared<IngameItemData>();
    item->ID = itemId;
    if (itemId == "205_7_1") DailyMissionsController::OnAddDailyMissionsDataValue(2, 1);
    data->AddItemInQueue(std::move(item), false);
    data->SaveData(false);
    Pack shown;
    shown.Items = {{itemId, "1"}};
    UIController* hub = UIController::Instance();
    RewardPanelController::Spawn(hub ? hub->RewardPanel : RewardPanelTemplate{}, std::move(shown),
                                 false);
    engine::Prefs().SetInt(adsName, ToolHelper::DayOfYear(ToolHelper::LocalNow()));
}
