/*
 * Builds the avatar button and the profile popup it opens, both of which show the player record
 * held by DataController. Tapping a picture writes to that record straight away, while the typed
 * name is only taken over on closing. Closing also saves, sends the profile once a name exists and
 * broadcasts OnUpdatePlayerProfile, which makes the avatar button redraw itself. The singletons
 * are fetched at each use and checked for null, so a tap during start-up or shutdown does nothing
 * harmful to the record.
 */
#include "online/PlayerProfilePanelController.h"

#include <string>

#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LocalizedText.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "online/APIController.h"
#include "online/AccountTransactionController.h"
#include "online/LoginPanelController.h"
#include "online/PlayerName.h"

namespace {

namespace ui = engine::art::ui;
// Five columns and kAvatars = 15 give three full rows. The centring in Spawn subtracts 2, the
// index of the middle column, so that number has to change together with this one.
constexpr int kColumns = 5;
constexpr float kCell = 150;

// A null image is skipped, but a null sprite is still assigned and replaces whatever was shown
// before.
void ShowPicture(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    if (image) image->sprite = std::move(sprite);
}

APIController* Api() {
    return APIController::Instance();
}

// A round portrait with a selection ring, a button named `name`.
engine::Image* AddPortrait(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                           float size, engine::GameObject** mark) {
    engine::GameObject* cell = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, {size, size});
    engine::Image* picture = engine::AddImage(cell, engine::art::kUiAtlas, "circle");
    cell->AddComponent<engine::Button>();
    engine::GameObject* ring =
        engine::CreateUiObject("Selected", cell, {0.5f, 0.5f}, {}, {size + 16, size + 16});
    auto* ringImage =
        engine::AddImage(ring, engine::art::kUiAtlas, "ring_64_10", engine::Image::Type::Sliced);
    ringImage->color = engine::Color::Bytes(0x3C, 0xC8, 0x50);
    // The ring is a child lying over the portrait. It is kept out of hit testing so that it does
    // not take the taps meant for the button beneath it.
    ringImage->raycastTarget = false;
    // The ring is not hidden here. The caller gets it through `mark` and has to switch it, which
    // the panel does with ShowMarks from its Start.
    if (mark) *mark = ring;
    return picture;
}

}  // namespace

PlayerAvatarController* PlayerAvatarController::Create(engine::GameObject* parent) {
    engine::GameObject* button =
        engine::CreateUiObject("PlayerAvatar", parent, {0, 1}, {110, -330}, {170, 170});
    auto* frame =
        engine::AddImage(button, engine::art::kUiAtlas, "ring_64_10", engine::Image::Type::Sliced);
    frame->color = engine::Color::Bytes(0xFF, 0xF4, 0xD8);
    engine::GameObject* picture =
        engine::CreateUiObject("Picture", button, {0.5f, 0.5f}, {}, {150, 150});
    auto* controller = button->AddComponent<PlayerAvatarController>();
    controller->imgPlayer = engine::AddImage(picture, engine::art::kUiAtlas, "circle");
    controller->imgPlayer->raycastTarget = false;
    button->AddComponent<engine::Button>()->onClick.Add(
        [controller] { controller->OnOpenProfilePanel(); }, controller);
    return controller;
}

// Draws the picture once by itself, because a profile update sent before the subscription would
// not reach this button.
void PlayerAvatarController::Start() {
    if (APIController* api = Api()) ShowPicture(imgPlayer.Get(), api->GetPlayerAvatar());
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnUpdatePlayerProfile, this);
    }
}

// Takes back the subscription made in Start. The bus was handed `this`, so it must not go on
// calling a button that is disabled or being destroyed.
void PlayerAvatarController::OnDisable() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::OnUpdatePlayerProfile, this);
    }
}

// The message is not examined, since Start subscribes to a single type.
void PlayerAvatarController::Handle(const Message&) {
    if (APIController* api = Api()) ShowPicture(imgPlayer.Get(), api->GetPlayerAvatar());
}

void PlayerAvatarController::OnOpenProfilePanel() {
    PlayerProfilePanelController::Spawn();
}

PlayerProfilePanelController* PlayerProfilePanelController::Spawn() {
    PopupParts popup = CreatePopup("PlayerProfilePanel", {940, 1120}, "");
    engine::Localize(popup.title, "txt_profile");
    auto* panel = popup.root->AddComponent<PlayerProfilePanelController>();
    engine::GameObject* w = popup.window;
    popup.close->gameObject().SetName("ProfileClose");
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);

    engine::GameObject* current =
        engine::CreateUiObject("Avatar", w, {0.5f, 0.5f}, {-250, 300}, {220, 220});
    panel->avatar = engine::AddImage(current, engine::art::kUiAtlas, "circle");
    // The field starts empty. The present name appears as its placeholder, set in Start, so an
    // untouched field reads as "no change" in OnClickClose.
    engine::InputField* name = AddTextField(w, "ProfileName", "", {120, 340}, {440, 100});
    // This limits typing only; OnClickClose still passes the text through CleanPlayerName.
    name->characterLimit = static_cast<int>(kMostNameCharacters);
    engine::Localize(name->placeholder, "txt_profile_name");
    panel->ipfName = name;
    engine::Localize(AddBodyText(w, "Choose", "", {120, 240}, {440, 70}, 36), "txt_profile_choose");

    engine::GameObject* fbMark = nullptr;
    panel->avatarBtn = AddPortrait(w, "ProfileFacebook", {-300, 50}, 130, &fbMark);
    panel->goFBSelected = fbMark;
    panel->avatarBtn->gameObject().GetComponent<engine::Button>()->onClick.Add(
        [panel] { panel->OnClickFacebookBtn(); }, panel);
    engine::Localize(AddBodyText(w, "FacebookCaption", "", {80, 50}, {520, 80}, 38),
                     "txt_profile_facebook");

    for (int i = 0; i < kAvatars; ++i) {
        // The division must stay an integer one to yield the row. Avatar 9 is in column 4 and row
        // 1, so x = (4 - 2) * 150 = 300 and y = -110 - 150 = -260.
        const engine::Vec2 at{(i % kColumns - 2) * kCell, -110 - (i / kColumns) * kCell};
        engine::GameObject* mark = nullptr;
        engine::Image* picture =
            AddPortrait(w, "ProfileAvatar" + std::to_string(i), at, 130, &mark);
        // Without an APIController the cell keeps the plain circle from AddPortrait.
        if (APIController* api = Api()) picture->sprite = api->GetAvatar(std::to_string(i));
        panel->goSelecteds[i] = mark;
        // `i` is captured by value, so each button keeps its own number after the loop has moved
        // on.
        picture->gameObject().GetComponent<engine::Button>()->onClick.Add(
            [panel, i] { panel->OnClickAvatarBtn(i); }, panel);
    }
    return panel;
}

void PlayerProfilePanelController::Start() {
    APIController* api = Api();
    DataController* data = DataController::Instance();
    if (!api || !data) return;
    ShowPicture(avatar.Get(), api->GetPlayerAvatar());
    ShowPicture(avatarBtn.Get(), api->IsLoadedFBAvatar() ? api->FBAvatar() : api->GetAvatar(""));
    if (data->UseFBAvatar()) {
        ShowMarks(-1);
    } else {
        // The record keeps the avatar as text, so it is compared with "0" to "14". Anything else,
        // an empty string included, leaves -1.
        int chosen = -1;
        for (int i = 0; i < kAvatars; ++i) {
            if (std::to_string(i) == data->PlayerAvatar()) chosen = i;
        }
        ShowMarks(chosen);
        // ShowMarks(-1) has just lit the Facebook ring, which would be wrong here: the record
        // names neither Facebook nor a built-in avatar, so no ring stays lit.
        if (chosen < 0 && goFBSelected) goFBSelected->SetActive(false);
    }
    if (!data->PlayerName().empty() && ipfName && ipfName->placeholder) {
        // The localising component goes first, otherwise it could write the translated hint over
        // the player's name.
        if (auto* localized =
                ipfName->placeholder->gameObject().GetComponent<engine::LocalizedText>()) {
            engine::Object::Destroy(localized);
        }
        ipfName->placeholder->text = data->PlayerName();
    }
}

// Lights one ring and turns off the others, so callers need not know which one was lit before.
void PlayerProfilePanelController::ShowMarks(int builtIn) {
    if (goFBSelected) goFBSelected->SetActive(builtIn < 0);
    for (int i = 0; i < kAvatars; ++i) {
        if (goSelecteds[i]) goSelecteds[i]->SetActive(i == builtIn);
    }
}

void PlayerProfilePanelController::OnClickFacebookBtn() {
    APIController* api = Api();
    DataController* data = DataController::Instance();
    if (!api || !data) return;
    // With neither login there is no picture to choose: the login panel opens, and record and
    // rings stay as they are.
    if (!AccountTransactionController::IsLoggedIn() &&
        !AccountTransactionController::IsLoggedInFB()) {
        LoginPanelController::Spawn();
        return;
    }
    if (AccountTransactionController::IsLoggedInFB()) {
        // The accessor returns a reference, so this assignment changes the record itself. SaveData
        // is not called until the panel closes.
        data->UseFBAvatar() = true;
        ShowPicture(avatar.Get(), api->FBAvatar());
    } else {
        ShowPicture(avatar.Get(), api->GetPlayerAvatar());
    }
    ShowMarks(-1);
}

void PlayerProfilePanelController::OnClickAvatarBtn(int id) {
    DataController* data = DataController::Instance();
    APIController* api = Api();
    if (!data || !api || id < 0 || id >= kAvatars) return;
    // Both fields are needed. Start looks at UseFBAvatar first, so with the flag left on, the
    // number stored below would be ignored when the panel is next opened.
    data->UseFBAvatar() = false;
    data->PlayerAvatar() = std::to_string(id);
    ShowMarks(id);
    ShowPicture(avatar.Get(), api->GetAvatar(std::to_string(id)));
}

void PlayerProfilePanelController::OnClickClose() {
    // The panel lives on while its disappearing animation plays. The flag keeps a second tap in
    // that time from saving and sending the profile twice.
    if (closing_) return;
    closing_ = true;
    DataController* data = DataController::Instance();
    if (data) {
        const std::string typed = CleanPlayerName(ipfName ? ipfName->text() : "");
        // A field left empty, or holding nothing that survives the cleaning, keeps the old name
        // instead of erasing it.
        if (!typed.empty()) data->PlayerName() = typed;
        data->SaveData(false);
        // A player who has never entered a name still gets the choice saved, but no profile is
        // sent.
        if (!data->PlayerName().empty()) {
            APIController::UpdateProfile(
                UpdateProfileRequest(data->PlayerName(), data->FacebookID()));
        }
    }
    // Sent after the record has its new values, because handlers such as PlayerAvatarController
    // read the picture again as soon as they are told.
    MessageManager::Send(Message(RuvoMessageType::OnUpdatePlayerProfile));
    PlayDisappearAndDestroy(gameObject());
}
