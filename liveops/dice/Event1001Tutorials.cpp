// The dice event's own guidance: the guided first throw of a zone, the info
// panel at cell 3 and the hand pointing at the roll button.
#include <climits>

#include "core/DataController.h"
#include "core/Numbers.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"
#include "liveops/LiveopsController.h"
#include "liveops/dice/Event1001Controller.h"
#include "online/APIController.h"
#include "restaurant/Tutorial.h"
#include "restaurant/tutorial/TutorialArt.h"

namespace {

constexpr engine::Vec2 kHandOnRoll{54, -60};

}  // namespace

// The saved step decides the guidance: the guided throw at step 0, the info panel on the first
// visit at kInfoCell, otherwise the shop and the hand. The first two cases return, so neither
// shares the screen with what the later lines open.
void Event1001Controller::CheckTutorial() {
    DataController* data = DataController::Instance();
    Event1001Data* event = Saved();
    if (!data || !event) return;
    if (event->Step == 0) {
        IsTutorial = true;
        // The gift comes once per zone: visits before the first throw guide
        // again without paying again.
        if (!event->IsGetFreeDice) {
            // Flag and dice change before the one SaveData call, so neither is stored without the
            // other.
            event->IsGetFreeDice = true;
            event->AddDice(EEvent1001Dice::White, kTutorialFreeDice);
            data->SaveData(false);
            ShowSaved();
            if (txtDice) {
                txtDice->text =
                    engine::Texts().Has("txt_free") ? engine::Texts().Get("txt_free") : "Free";
            }
            APIController::LogResourceEarn("dice", kTutorialFreeDice, "gameplay", "tutorial");
        }
        Tutorial::Create(nullptr, kTutorialKey);
        return;
    }
    if (event->Step == kInfoCell && !event->IsShowInfo) {
        event->IsShowInfo = true;
        data->SaveData(false);
        OnClickInfo(true);
        return;
    }
    if (LiveopsController* live = LiveopsController::Instance()) {
        for (const KeyValue& item : live->ListCurrentItem1001) {
            // A value that is no number counts as INT_MAX, so an unreadable cost does not open the
            // shop. One affordable item is enough, and the break keeps the shop from opening
            // twice.
            if (event->Point >= ParseInt(item.Value).value_or(INT_MAX)) {
                OnClickShopBtn();
                break;
            }
        }
    }
    if (event->GetDiceAmount(EEvent1001Dice::White) >= CostRollWhite()) ShowHandTutorial();
}

void Event1001Controller::OnClickInfo(bool active) {
    if (engine::GameObject* panel = goInfoPanel.Get()) {
        panel->SetActive(active);
        PlaySfx(active ? "ui_popup_open" : "ui_popup_close");
    }
    if (active) return;
    const Event1001Data* event = Saved();
    // CheckTutorial returned before its own hand call when it opened the panel, so in zone 1 the
    // hand follows from here, once the panel is closed.
    if (event && event->Zone == 1 && event->Step == kInfoCell) ShowHandTutorial();
}

void Event1001Controller::ShowHandTutorial() {
    engine::GameObject* roll = goRollButton.Get();
    // goHandTutorial doubles as the guard against a second hand; the roll button must exist
    // because the hand is created on it.
    if (goHandTutorial || !roll) return;
    engine::SkeletonAnimation* hand = tutorial_art::CreateHand(roll);
    engine::GameObject& pointer = hand->gameObject();
    pointer.GetComponent<engine::RectTransform>()->SetAnchoredPosition(kHandOnRoll);
    pointer.SetActive(true);
    hand->SetAnimation("press", true);
    goHandTutorial = &pointer;
}
