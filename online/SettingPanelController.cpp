/*
 * Builds the settings popup in code and fills it from the audio, account and mail state. Spawn
 * creates the widgets and connects their listeners; Start sets the first look and asks for the
 * mail count, whose answer may come after the panel is gone. The switches only mirror
 * AudioController: a tap flips the setting there and RefreshSwitches copies it back. The account,
 * profile, gift code and mail buttons destroy this panel, while language, rating and the links
 * leave it open. Cheats that change player data check again that developer tools are available
 * before they act.
 */
#include "online/SettingPanelController.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "backend_client/mail/ZTRMailBox.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/DeveloperTools.h"
#include "core/Message.h"
#include "core/MessageManager.h"
#include "core/Numbers.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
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
#include "liveops/LiveopsController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "online/APIController.h"
#include "online/AccountTransactionController.h"
#include "online/GiftCodePanel.h"
#include "online/LanguagesPanel.h"
#include "online/LoginPanelController.h"
#include "online/MailBoxPanel.h"
#include "online/PlayerProfilePanelController.h"
#include "online/RateUsController.h"
#include "online/SettingLinks.h"
#include "online/SettingsArt.h"
#include "platform/Device.h"
#include "progression/RewardRule.h"

namespace {

namespace ui = engine::art::ui;
using engine::GameObject;

// The text starts empty and gets its words from the localisation key, so no literal caption is
// kept here.
engine::Text* AddCaption(GameObject* parent, const std::string& name, const std::string& key,
                         engine::Vec2 at, engine::Vec2 size, float fontSize) {
    engine::Text* text = AddBodyText(parent, name, "", at, size, fontSize);
    engine::Localize(text, key);
    return text;
}

engine::Button* AddButton(GameObject* parent, const std::string& name, const std::string& key,
                          const char* sprite, engine::Vec2 at, engine::Vec2 size) {
    engine::Button* button = AddLabelledButton(parent, name, "", sprite, at, size);
    // The label is the text found inside the button, so AddLabelledButton has to create one even
    // though it is given an empty string.
    engine::Localize(button->gameObject().GetComponentInChildren<engine::Text>(), key);
    return button;
}

// A switch row: caption on the left, an on/off toggle with its status text.
SliderController* AddSwitch(GameObject* parent, const std::string& name, const std::string& key,
                            float y, engine::Toggle*& toggleOut) {
    // The caption spans x -370 to -10 and the toggle 90 to 310, so long translations have 360
    // units before they leave their box.
    AddCaption(parent, name + "Caption", key, {-190, y}, {360, 100}, 48)->alignment =
        engine::TextAnchor::MiddleLeft;
    GameObject* body = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, {200, y}, {220, 96});
    engine::Image* back = engine::AddImage(body, engine::art::kUiAtlas, ui::kToggleOn);
    auto* toggle = body->AddComponent<engine::Toggle>();
    auto* slider = body->AddComponent<SliderController>();
    slider->handle = back;
    // Index 0 is off and 1 is on, here as in statusTexts below; OnValueChanged uses one index for
    // both arrays.
    slider->handleSprites = {ui::kToggleOff, ui::kToggleOn};
    for (int i = 0; i < 2; ++i) {
        GameObject* status = engine::CreateUiObject(i ? "On" : "Off", body, {0.5f, 0.5f},
                                                    {i ? -36.0f : 36.0f, 0}, {120, 80});
        engine::Text* label = status->AddComponent<engine::Text>();
        label->fontSize = 34;
        label->bold = true;
        label->color = engine::Color::White();
        // The status text lies over the toggle, so it must not catch the tap meant for it.
        label->raycastTarget = false;
        engine::Localize(label, i ? "txt_on" : "txt_off");
        slider->statusTexts[i] = status;
    }
    // Handed back without a listener: Spawn adds it, since only Spawn knows which setting the
    // switch flips.
    toggleOut = toggle;
    return slider;
}

}  // namespace

// Changes the look only; neither the toggle's own state nor the audio setting is touched here.
void SliderController::SetSlideValue(int value) {
    OnValueChanged(static_cast<float>(value));
}

void SliderController::OnValueChanged(float value) {
    // Exactly 0.5 counts as on: 0.49 gives index 0, 0.5 gives index 1.
    const int on = value < 0.5f ? 0 : 1;
    if (handle)
        handle->sprite = engine::SpriteAtlases::Find(engine::art::kUiAtlas, handleSprites[on]);
    for (int i = 0; i < 2; ++i) {
        if (statusTexts[i]) statusTexts[i]->SetActive(i == on);
    }
}

SettingPanelController* SettingPanelController::Spawn() {
    // Rows are placed from the window's top; the window grows to hold the
    // cheat panel only where there is one.
    const bool cheats = DeveloperTools::IsAvailable();
    const float height = cheats ? 1300 : 1000;
    // Positions count from the window's centre, so its top edge is half the height: 500 without
    // cheats, 650 with them. The music row, at top - 160, then lies at 340 or 490.
    const float top = height / 2;
    PopupParts popup = CreatePopup("SettingPanel", {960, height}, "");
    engine::Localize(popup.title, "txt_settings");
    auto* panel = popup.root->AddComponent<SettingPanelController>();
    GameObject* w = popup.window;
    popup.close->gameObject().SetName("SettingsClose");
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);

    engine::Toggle* music = nullptr;
    engine::Toggle* sound = nullptr;
    panel->musicSlider = AddSwitch(w, "SettingsMusic", "txt_music", top - 160, music);
    panel->sfxSlider = AddSwitch(w, "SettingsSound", "txt_sound", top - 270, sound);
    // The toggle's new value is ignored on purpose; the handler flips what AudioController holds,
    // so the audio setting decides the result.
    music->onValueChanged.Add([panel](bool) { panel->OnMusicSlideValueChanged(); }, panel);
    sound->onValueChanged.Add([panel](bool) { panel->OnSfxSlideValueChanged(); }, panel);

    const engine::Vec2 wide{410, 120};
    struct Row {
        const char* name;
        const char* key;
        const char* sprite;
        engine::Vec2 at;
        void (SettingPanelController::*action)();
    };
    // Two columns centred at -215 and 215, each 410 wide, leave a gap of 20 in the middle. Rows
    // are 140 apart for buttons 120 high, which leaves 20 between them as well.
    const Row rows[] = {
        {"SettingsLanguage",
         "txt_language",
         ui::kButtonBlue,
         {-215, top - 400},
         &SettingPanelController::OnClickLanguageBtn},
        {"SettingsRateUs",
         "txt_rate_us",
         ui::kButtonOrange,
         {215, top - 400},
         &SettingPanelController::OnClickRateUs},
        {"SettingsProfile",
         "txt_profile",
         ui::kButtonBlue,
         {-215, top - 540},
         &SettingPanelController::OnClickProfile},
        {"SettingsMailBox",
         "txt_mail_box",
         ui::kButtonBlue,
         {215, top - 540},
         &SettingPanelController::OnClickMailBox},
        {"SettingsGiftCode",
         "txt_gift_code",
         ui::kButtonGreen,
         {-215, top - 680},
         &SettingPanelController::OnClickGiftCode},
        {"SettingsContact",
         "txt_contact_us",
         ui::kButtonBlue,
         {215, top - 680},
         &SettingPanelController::OnClickContactUs},
        {"SettingsPrivacy",
         "txt_privacy_policy",
         ui::kButtonGrey,
         {-215, top - 820},
         &SettingPanelController::OnClickPrivacyPolicy},
        {"SettingsSaveProgress",
         "txt_save_progress",
         ui::kButtonGreen,
         {215, top - 820},
         &SettingPanelController::OnClickSaveProgress},
    };
    for (const Row& row : rows) {
        // The listener outlives this local table, so it captures a copy of the member pointer and
        // not a reference to the row.
        auto action = row.action;
        AddButton(w, row.name, row.key, row.sprite, row.at, wide)
            ->onClick.Add([panel, action] { (panel->*action)(); }, panel);
    }

    // Centred near the upper right corner of the mail box button, whose right edge is at x 420 and
    // top edge at top - 480. If that row moves, the badge has to move with it.
    GameObject* badge =
        engine::CreateUiObject("MailBadge", w, {0.5f, 0.5f}, {400, top - 490}, {64, 64});
    engine::AddImage(badge, engine::art::kUiAtlas, ui::kBadge)->raycastTarget = false;
    panel->txtAmount = AddBodyText(badge, "Amount", "0", {0, 0}, {64, 64}, 32);
    panel->txtAmount->color = engine::Color::White();
    panel->mailBadge = badge;

    // Looked up by name, so this string must match the one in the table above.
    panel->saveProgressBtn = w->FindInSubtree("SettingsSaveProgress", true);
    // Once an account is linked the same place shows "Progress Saved"; it opens the log-out panel.
    engine::Button* saved = AddButton(w, "SettingsProgressSaved", "txt_progress_saved", ui::kPill,
                                      {215, top - 820}, wide);
    saved->onClick.Add([panel] { panel->OnClickLogOut(); }, panel);
    panel->progressSavedBtn = &saved->gameObject();
    // The line is 60 above the window's lower edge: -440 for a height of 1000. The delete button
    // and the version text share this place, which works because Start hides the button.
    const float bottomLine = -top + 60;
    engine::Button* deleteAccount = AddButton(w, "SettingsDeleteAccount", "txt_delete_account",
                                              ui::kButtonRed, {0, bottomLine}, {360, 90});
    deleteAccount->onClick.Add([panel] { panel->OnBtnDeleteAccountClick(); }, panel);
    panel->BtnDeleteAccount = &deleteAccount->gameObject();
    panel->version = AddBodyText(w, "Version", "", {0, bottomLine}, {700, 60}, 32);
    // Without cheats cheatPanel, its two show and hide buttons and the input field stay null, so
    // code using them has to test first.
    if (cheats) panel->BuildCheatPanel(w);
    return panel;
}

GameObject* SettingPanelController::AddOpenButton(GameObject* parent) {
    // The atlas has to be registered before the gear image below asks for its sprite.
    settings_art::Register();
    engine::Button* button =
        AddLabelledButton(parent, "BtnSetting", "", ui::kButtonBlue, {0, 0}, {200, 200});
    button->gameObject().GetComponent<engine::RectTransform>()->Anchor({0, 0}, {150, 220},
                                                                       {200, 200});
    GameObject* icon =
        engine::CreateUiObject("Gear", &button->gameObject(), {0.5f, 0.5f}, {}, {130, 130});
    engine::AddImage(icon, settings_art::kAtlas, settings_art::kGear)->raycastTarget = false;
    button->onClick.Add([] { Spawn(); });
    return &button->gameObject();
}

// The offsets are fixed for the window of height 1300. There the last button row is centred at 650
// - 820 = -170 and ends at -230; this panel is centred at -400 with height 330, so it starts at
// -235, just below.
void SettingPanelController::BuildCheatPanel(GameObject* window) {
    GameObject* cheat =
        engine::CreateUiObject("CheatPanel", window, {0.5f, 0.5f}, {0, -400}, {880, 330});
    engine::AddImage(cheat, engine::art::kUiAtlas, ui::kPanelDark, engine::Image::Type::Sliced);
    cheatPanel = cheat;
    // One field serves several cheats: it holds an amount for coins and gems, and a task id for
    // completing tasks.
    addCoinGemInputField = AddTextField(cheat, "SettingsCheatAmount", "0", {-230, 105}, {340, 90});
    struct CheatButton {
        const char* name;
        const char* key;
        const char* sprite;
        engine::Vec2 at;
        float width;
        void (SettingPanelController::*action)();
    };
    const CheatButton buttons[] = {
        {"SettingsAddCoin",
         "txt_cheat_add_coin",
         ui::kButtonOrange,
         {70, 105},
         240,
         &SettingPanelController::OnClickAddCoinBtn},
        {"SettingsAddGem",
         "txt_cheat_add_gem",
         ui::kButtonBlue,
         {310, 105},
         240,
         &SettingPanelController::OnClickAddGemBtn},
        {"SettingsCheatDay",
         "txt_cheat_day",
         ui::kButtonGreen,
         {-300, 0},
         240,
         &SettingPanelController::OnClickCheatDay},
        {"SettingsCompleteTask",
         "txt_cheat_complete_task",
         ui::kButtonOrange,
         {-50, 0},
         240,
         &SettingPanelController::OnClickCompleteTask},
        {"SettingsResetLevel6",
         "txt_cheat_reset_6",
         ui::kButtonRed,
         {-290, -105},
         260,
         &SettingPanelController::OnClickResetLevel9},
        {"SettingsResetLevel91",
         "txt_cheat_reset_91",
         ui::kButtonRed,
         {-20, -105},
         260,
         &SettingPanelController::OnBtnResetLevel91Click},
        {"SettingsEndDiceEvent",
         "txt_cheat_end_dice",
         ui::kButtonOrange,
         {270, -105},
         300,
         &SettingPanelController::OnClickEndEvent1001},
    };
    for (const CheatButton& button : buttons) {
        auto action = button.action;
        AddButton(cheat, button.name, button.key, button.sprite, button.at, {button.width, 90})
            ->onClick.Add([this, action] { (this->*action)(); }, this);
    }
    // The show and hide buttons take the same spot, so one of them must be inactive at a time;
    // Start picks it and the click handlers swap them.
    showCheatBtn = &AddButton(cheat, "SettingsShowCheat", "txt_cheat_show", ui::kButtonGrey,
                              {250, 0}, {320, 90})
                        ->gameObject();
    hideCheatBtn = &AddButton(cheat, "SettingsHideCheat", "txt_cheat_hide", ui::kButtonRed,
                              {250, 0}, {320, 90})
                        ->gameObject();
    showCheatBtn->GetComponent<engine::Button>()->onClick.Add([this] { OnClickShowCheat(); }, this);
    hideCheatBtn->GetComponent<engine::Button>()->onClick.Add([this] { OnClickHideCheat(); }, this);
}

void SettingPanelController::Start() {
    // Stays empty when there is no classification, and the version then ends in "_T". With app
    // version "1.0" and level 3 it reads "1.0_T3".
    std::string classLevel;
    if (PlayerClassifyController* classify = PlayerClassifyController::Instance()) {
        classLevel = std::to_string(classify->GetPlayerClassifyLevel());
    }
    if (version) {
        engine::Localize(version.Get(), "txt_version",
                         {platform::Device::Info().appVersion + "_T" + classLevel});
    }
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx("ui_popup_open");
    RefreshSwitches();
    // This test also covers the two buttons, since BuildCheatPanel sets all three together.
    if (cheatPanel) {
        const bool active = DeveloperTools::IsCheatActive();
        showCheatBtn->SetActive(!active);
        hideCheatBtn->SetActive(active);
    }
    // Read once per opening. That is enough because the sign-in and log-out buttons close this
    // panel, and the next Spawn reads the state anew.
    const bool loggedIn = AccountTransactionController::IsLoggedIn();
    if (saveProgressBtn) saveProgressBtn->SetActive(!loggedIn);
    if (progressSavedBtn) progressSavedBtn->SetActive(loggedIn);
    if (BtnDeleteAccount) BtnDeleteAccount->SetActive(false);
    // Hidden until a count arrives. No error callback is passed below, so a failed request simply
    // leaves it hidden.
    if (mailBadge) mailBadge->SetActive(false);
    // The player may close the panel before the answer comes. The callback therefore holds a Ref
    // and tests it, where a raw this could point to a destroyed panel.
    engine::Ref<SettingPanelController> self(this);
    ZTR::ZTRMailBox::GetMailNumber([self](const ZTR::ZTRMailBox::MailNumnberInfo& info) {
        if (!self || !self->txtAmount || !self->mailBadge) return;
        self->txtAmount->text = std::to_string(info.Total);
        self->mailBadge->SetActive(info.Total > 0);
    });
}

// Copies the audio settings into both switches, look and toggle state alike. Without an
// AudioController the switches are left as they are.
void SettingPanelController::RefreshSwitches() {
    AudioController* audio = AudioController::Instance();
    if (!audio) return;
    for (auto [slider, on] :
         {std::pair{musicSlider.Get(), audio->Music()}, std::pair{sfxSlider.Get(), audio->SFX()}}) {
        if (!slider) continue;
        slider->SetSlideValue(on ? 1 : 0);
        // The false has to keep the toggle's listener silent: that listener flips the audio
        // setting and calls this method again, so a notification here would undo the tap and
        // repeat.
        if (auto* toggle = slider->gameObject().GetComponent<engine::Toggle>())
            toggle->SetIsOn(on, false);
    }
}

// If music is on, a tap calls SetMusic(false), and the refresh then shows off. Without an
// AudioController nothing flips.
void SettingPanelController::OnMusicSlideValueChanged() {
    if (AudioController* audio = AudioController::Instance()) audio->SetMusic(!audio->Music());
    RefreshSwitches();
}

void SettingPanelController::OnSfxSlideValueChanged() {
    if (AudioController* audio = AudioController::Instance()) audio->SetSFX(!audio->SFX());
    RefreshSwitches();
}

void SettingPanelController::OnClickContactUs() {
    setting_links::Open(setting_links::FeedbackMail("___"));
}

void SettingPanelController::OnClickRateUs() {
    // Forced, so the popup also opens for a player who has already given five stars.
    RateUsController::Spawn(true);
}

void SettingPanelController::OnClickPrivacyPolicy() {
    setting_links::Open(setting_links::PrivacyPolicy());
}

void SettingPanelController::OnClickLanguageBtn() {
    LanguagesPanel::Spawn();
}

void SettingPanelController::OnClickGiftCode() {
    // This panel is destroyed at once, without the closing animation, so the next one does not
    // open over it. The profile, sign-in, log-out and delete handlers follow the same pattern.
    CloseNow();
    GiftCodePanel::Spawn();
}

void SettingPanelController::OnClickProfile() {
    CloseNow();
    PlayerProfilePanelController::Spawn();
}

void SettingPanelController::OnClickSaveProgress() {
    CloseNow();
    LoginPanelController::Spawn();
}

void SettingPanelController::OnClickLogOut() {
    CloseNow();
    LogoutPanelController::Spawn();
}

void SettingPanelController::OnBtnDeleteAccountClick() {
    CloseNow();
    DeleteAccountPanel::Spawn();
}

void SettingPanelController::OnClickMailBox() {
    MailBoxPanel::OpenMailBox();
    CloseNow();
}

// The close button's way out: it plays the disappearing animation before the object is destroyed,
// unlike CloseNow.
void SettingPanelController::OnClickClose() {
    OnHide();
    PlayDisappearAndDestroy(gameObject());
}

void SettingPanelController::CloseNow() {
    engine::Object::Destroy(&gameObject());
}

void SettingPanelController::OnHide() {}

void SettingPanelController::OnClickShowCheat() {
    // The choice is stored as the text "true" or "false" in the preferences, so it outlasts this
    // panel. The buttons are swapped by hand because Start will not run again for this instance.
    engine::Prefs().SetString(DeveloperTools::kCheatActiveKey, "true");
    showCheatBtn->SetActive(false);
    hideCheatBtn->SetActive(true);
}

void SettingPanelController::OnClickHideCheat() {
    engine::Prefs().SetString(DeveloperTools::kCheatActiveKey, "false");
    showCheatBtn->SetActive(true);
    hideCheatBtn->SetActive(false);
}

void SettingPanelController::OnClickAddCoinBtn() {
    AddCheatAmount(true);
}

void SettingPanelController::OnClickAddGemBtn() {
    AddCheatAmount(false);
}

void SettingPanelController::AddCheatAmount(bool coins) {
    DataController* data = DataController::Instance();
    if (!data || !addCoinGemInputField || !DeveloperTools::IsAvailable()) return;
    const std::optional<int> amount = ParseInt(addCoinGemInputField->text());
    // Text that does not parse changes nothing and is logged as an excerpt.
    if (!amount) {
        engine::log::Warning("cheat amount is not a whole number: " +
                             engine::Excerpt(addCoinGemInputField->text()));
        return;
    }
    const int now = coins ? data->Gold() : data->Gem();
    // The addition stops at the largest int and the result at 0: 2147483000 plus 1000 gives
    // 2147483647, and 50 plus -80 gives 0.
    const int sum = std::max(0, reward_rule::SaturatingAdd(now, *amount));
    if (coins) {
        data->SetGold(sum);
    } else {
        data->SetGem(sum);
    }
    data->SaveData(false);
    // Sent after the new amount is set and saved, so a listener that reads the data sees the new
    // value.
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
}

namespace {

// A task's furniture "R_F_S" (three whole numbers): furniture F gets skin S.
// Anything else, or a furniture the record lacks, is skipped with a warning.
void ApplyTaskFurniture(GameData& record, const GameTask& task) {
    std::vector<int> parts;
    size_t start = 0;
    // Cuts the text at each underscore. "1_12_3" gives 1, 12 and 3, and start ends at 7, one past
    // the length of 6. The <= lets a trailing underscore yield an empty last part instead of being
    // dropped.
    while (start <= task.FunitureID.size()) {
        const size_t end = std::min(task.FunitureID.find('_', start), task.FunitureID.size());
        const std::optional<int> part = ParseInt(task.FunitureID.substr(start, end - start));
        if (!part) break;
        parts.push_back(*part);
        start = end + 1;
    }
    // The test on start catches a stop in mid-text: "1_2_3_x" yields three numbers, but the loop
    // breaks at "x" with start still at 6, not 8.
    if (parts.size() != 3 || start != task.FunitureID.size() + 1) {
        engine::log::Warning("task " + task.TaskID + ": furniture '" +
                             engine::Excerpt(task.FunitureID) + "' is not three whole numbers");
        return;
    }
    for (DecorationState& state : record.decorationStates) {
        if (state.id != parts[1]) continue;
        if (state.HasSkin(parts[2])) {
            state.Skin(parts[2]);
            return;
        }
        // The search ends at the first record with this id; one without the skin falls through to
        // the warning.
        break;
    }
    engine::log::Warning("task " + task.TaskID + ": no furniture " + std::to_string(parts[1]) +
                         " with skin " + std::to_string(parts[2]));
}

engine::Routine ReloadSoon() {
    // Counted in real time, so a paused or slowed game clock does not hold up the restart.
    co_await engine::WaitForSecondsRealtime(0.1);
    if (SceneController* scenes = SceneController::Instance()) {
        scenes->ForceLoadScene(scene_names::kReset, true, false);
    }
}

}  // namespace

void SettingPanelController::OnClickCompleteTask() {
    DataController* data = DataController::Instance();
    if (!data || !addCoinGemInputField || !DeveloperTools::IsAvailable()) return;
    const std::string id = addCoinGemInputField->text();
    // Checked before anything changes: with an unknown id the loop below would find no place to
    // stop and would mark the whole list.
    if (!data->GetGameTaskData(id)) {
        engine::log::Warning("no task " + engine::Excerpt(id));
        return;
    }
    GameData& record = data->GetGameData();
    for (const GameTask& task : data->ListGameTasks) {
        const bool done = std::find(record.DoneTasks.begin(), record.DoneTasks.end(),
                                    task.TaskID) != record.DoneTasks.end();
        // Tasks already done are passed over, so DoneTasks gets no duplicate and the skin their
        // furniture has now is kept.
        if (!done) {
            record.DoneTasks.push_back(task.TaskID);
            ApplyTaskFurniture(record, task);
        }
        // Tested after the marking, so the typed task is included: in a list A, B, C, typing B
        // completes A and B.
        if (task.TaskID == id) break;
    }
    // The tasks in progress may be among those just marked, so the list is emptied before the
    // save.
    record.CurrentTasks.clear();
    data->SaveData(false);
    // The routine runs on the data controller, so it does not depend on this panel staying open
    // during the wait.
    data->StartRoutine(ReloadSoon());
}

void SettingPanelController::OnClickResetLevel9() {
    ResetToPreset(6);
}

void SettingPanelController::OnBtnResetLevel91Click() {
    ResetToPreset(91);
}

// Shared by both reset buttons; OnResetLevel does the loading, and nothing is saved or reloaded
// here.
void SettingPanelController::ResetToPreset(int level) {
    if (!DeveloperTools::IsAvailable()) return;
    if (DataController* data = DataController::Instance()) data->OnResetLevel(level);
}

void SettingPanelController::OnClickEndEvent1001() {
    DataController* data = DataController::Instance();
    if (!DeveloperTools::IsAvailable() || !data) return;
    // Set before CheckEvent, so the hub already sees the end time as past when it looks at the
    // event.
    data->LiveopsData().Event1001.EndTime = 0;
    if (LiveopsController* hub = LiveopsController::Instance()) hub->CheckEvent();
    // Saved first: the restart reads the player's record back.
    data->SaveData(false);
    if (SceneController* scenes = SceneController::Instance()) {
        scenes->ForceLoadScene(scene_names::kReset, true, false);
    }
}

void SettingPanelController::OnClickCheatDay() {
    if (!DeveloperTools::IsAvailable()) return;
    if (LiveopsController* hub = LiveopsController::Instance()) hub->OnCheatDay();
}
