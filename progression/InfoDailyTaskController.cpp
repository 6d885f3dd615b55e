/*
 * Builds the popup that explains the daily orders and closes it from either of its two buttons.
 * The first close also starts a tutorial, which is then marked as done so that later closes skip
 * it.
 */
#include "progression/InfoDailyTaskController.h"

#include "core/DataController.h"
#include "core/ui/Popup.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "restaurant/Tutorial.h"

InfoDailyTaskController* InfoDailyTaskController::Spawn() {
    auto& texts = engine::Texts();
    PopupParts popup = CreatePopup("InfoDailyTask", {860, 700}, texts.Get("txt_daily_orders"));
    auto* info = popup.root->AddComponent<InfoDailyTaskController>();
    AddBodyText(popup.window, "Text", texts.Get("txt_daily_orders_info"), {0, 40}, {720, 360}, 42);
    engine::Button* ok = AddLabelledButton(popup.window, "BtnOk", texts.Get("txt_ok"),
                                           engine::art::ui::kButtonGreen, {0, -250}, {360, 130});
    ok->onClick.Add([info] { info->OnHide(); }, info);
    popup.close->onClick.Add([info] { info->OnHide(); }, info);
    return info;
}

void InfoDailyTaskController::OnHide() {
    // Both buttons lead here and stay pressable during the closing animation, so a second press
    // must not start the tutorial or the destruction again.
    if (hiding_) return;
    hiding_ = true;
    if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>()) {
        animator->Play("Disappear");
    }
    // The delay leaves time for the closing animation.
    engine::Object::Destroy(&gameObject(), kCloseSeconds);
    DataController* data = DataController::Instance();
    if (data && !data->IsDoneTutorial(kTutorialKey)) {
        ::Tutorial::Create(Tutorial, kTutorialKey);
        // Marked as soon as the tutorial is created, not when the player completes it.
        data->AddDoneTutorial(kTutorialKey);
    }
}
