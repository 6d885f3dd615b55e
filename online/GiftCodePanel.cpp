/*
 * Builds the gift-code popup and runs it as a small state machine. Spawn creates the controls and
 * stores them in the panel, Update enables the redeem button by the length of the input, and
 * OnClickRedeem sends the code to APIController. The reply leads either to the reward popup and
 * closing, or to the fail look, from which the player can try again. Show is the one place that
 * changes the state and the visible controls together.
 */
#include "online/GiftCodePanel.h"

#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LocalizedText.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "monetization/shop/Pack.h"
#include "online/APIController.h"
#include "online/MailArt.h"
#include "progression/RewardPanelController.h"

namespace {

constexpr float kCloseSeconds = 0.25f;
constexpr int kMostCodeCharacters = 32;
const engine::Color kFailRed = engine::Color::Bytes(0xD2, 0x3A, 0x3A);

}  // namespace

GiftCodePanel* GiftCodePanel::Spawn() {
    mail_art::Register();
    PopupParts popup = CreatePopup("GiftCodePanel", {900, 900}, "");
    engine::Localize(popup.title, "txt_gift_code_title");
    auto* panel = popup.root->AddComponent<GiftCodePanel>();
    popup.close->gameObject().SetName("GiftCodeClose");
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);

    engine::GameObject* icon =
        engine::CreateUiObject("GiftIcon", popup.window, {0.5f, 0.5f}, {0, 255}, {180, 180});
    engine::AddImage(icon, mail_art::kAtlas, mail_art::kGift)->raycastTarget = false;
    engine::Localize(AddBodyText(popup.window, "Hint", "", {0, 90}, {760, 120}, 40),
                     "txt_gift_code_hint");

    engine::InputField* input =
        AddTextField(popup.window, "GiftCodeInput", "", {0, -60}, {640, 110});
    engine::Localize(input->placeholder, "txt_gift_code_placeholder");
    input->characterLimit = kMostCodeCharacters;
    panel->inputField = input;

    engine::Button* redeem = AddLabelledButton(
        popup.window, "GiftCodeRedeem", "", engine::art::ui::kButtonGreen, {0, -305}, {420, 140});
    engine::Localize(redeem->gameObject().GetComponentInChildren<engine::Text>(),
                     "txt_gift_code_redeem");
    redeem->onClick.Add([panel] { panel->OnClickRedeem(); }, panel);
    // Stays off until Update has seen a long enough input.
    redeem->interactable = false;
    panel->redeemBtn = redeem;

    engine::Text* fail = AddBodyText(popup.window, "FailMessage", "", {0, -180}, {760, 90}, 40);
    fail->color = kFailRed;
    panel->failMessage = fail;

    engine::GameObject* waiting =
        engine::CreateUiObject("Waiting", popup.window, {0.5f, 0.5f}, {0, -305}, {600, 140});
    engine::GameObject* glass =
        engine::CreateUiObject("Hourglass", waiting, {0.5f, 0.5f}, {-200, 0}, {110, 110});
    engine::AddImage(glass, engine::art::kUiAtlas, engine::art::ui::kHourglass)->raycastTarget =
        false;
    engine::Localize(AddBodyText(waiting, "Checking", "", {60, 0}, {400, 100}, 46),
                     "txt_please_wait");
    panel->waitingLook = waiting;
    // Has to come after the fields above are set, because Show skips empty ones and would leave
    // the waiting look and the fail text visible.
    panel->Show(State::Input);
    return panel;
}

void GiftCodePanel::Update() {
    const float now = engine::Time::time();
    // The start value of -1 lets the first frame check at once; after that the check runs at most
    // once a second. After a check at 10.0, text typed at 10.2 affects the button from 11.0 on.
    if (timeStamp >= 0 && now - timeStamp < 1) return;
    timeStamp = now;
    if (redeemBtn && inputField)
        redeemBtn->interactable = inputField->text().size() >= kShortestCode;
}

void GiftCodePanel::OnClickRedeem() {
    APIController* api = APIController::Instance();
    // The state check stops a second request while one is still pending.
    if (state_ == State::Waiting || !api || !inputField) return;
    engine::Ref<GiftCodePanel> self(this);
    // Set before the request, so that a reply arriving during the call itself is not overwritten
    // by the waiting look.
    Show(State::Waiting);
    api->RedeemGiftCode(
        inputField->text(),
        [self](const Pack& pack) {
            // The panel may be closed before the reply comes; the Ref is then empty and the reply
            // is ignored here.
            if (self) self->OnRedeemSuccess(pack);
        },
        [self](const std::string& message) {
            if (self) self->OnRedeemFailed(message);
        });
}

void GiftCodePanel::OnRedeemFailed(const std::string& message) {
    Show(State::Fail);
    if (failMessage) failMessage->text = message;
}

// The pack was granted and saved already; unlimited energy among it was
// queued as an item, so the popup grants none.
void GiftCodePanel::OnRedeemSuccess(const Pack& pack) {
    RewardPanelController::Spawn(RewardPanelTemplate{}, pack, true);
    OnClickClose();
}

void GiftCodePanel::OnClickClose() {
    // The object lives on for 0.25 seconds after closing, so Update and a reply can still reach it
    // in that time.
    engine::Object::Destroy(&gameObject(), kCloseSeconds);
}

void GiftCodePanel::Show(State state) {
    state_ = state;
    // The button and the input come back in the Fail state too, which is what makes another
    // attempt possible.
    if (redeemBtn) redeemBtn->gameObject().SetActive(state != State::Waiting);
    if (waitingLook) waitingLook->SetActive(state == State::Waiting);
    if (failMessage) failMessage->gameObject().SetActive(state == State::Fail);
    if (inputField) inputField->interactable = state != State::Waiting;
}
