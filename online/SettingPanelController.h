#pragma once

#include <array>
#include <string>

#include "core/ui/BasePanel.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace engine

// The on/off look of a switch: the handle's sprite and the status text
// follow the value (below 0.5 off, else on).
class SliderController : public engine::Component {
public:
    engine::Ref<engine::Image> handle;
    std::array<std::string, 2> handleSprites{};  // "UI" atlas: off, on
    std::array<engine::Ref<engine::GameObject>, 2> statusTexts;

    void SetSlideValue(int value);
    void OnValueChanged(float value);
};

// The settings popup: music and sound switches, languages, rating, the
// contact mail, the privacy policy, the mail box, profile, gift codes and the
// account, with a cheat panel for testers of builds with developer tools.
class SettingPanelController : public BasePanel {
public:
    engine::Ref<engine::GameObject> cheatPanel;
    engine::Ref<engine::GameObject> showCheatBtn;
    engine::Ref<engine::GameObject> hideCheatBtn;
    engine::Ref<engine::GameObject> saveProgressBtn;
    engine::Ref<engine::GameObject> progressSavedBtn;
    // Kept hidden: accounts are deleted from the log-out panel.
    engine::Ref<engine::GameObject> BtnDeleteAccount;
    engine::Ref<engine::GameObject> mailBadge;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<engine::Text> version;
    engine::Ref<engine::InputField> addCoinGemInputField;
    engine::Ref<SliderController> musicSlider;
    engine::Ref<SliderController> sfxSlider;

    static SettingPanelController* Spawn();
    // The gear button ("BtnSetting") that opens the settings, at the lower
    // left of `parent`.
    static engine::GameObject* AddOpenButton(engine::GameObject* parent);

    void OnMusicSlideValueChanged();
    void OnSfxSlideValueChanged();
    void OnClickContactUs();
    void OnClickRateUs();
    void OnClickPrivacyPolicy();
    void OnClickLanguageBtn();
    void OnClickGiftCode();
    void OnClickProfile();
    // Not signed in: the sign-in popup.
    void OnClickSaveProgress();
    void OnClickLogOut();
    // Closes the settings and asks to confirm the account's deletion.
    void OnBtnDeleteAccountClick();
    void OnClickMailBox();
    void OnClickClose();
    void OnHide() override;

    void OnClickShowCheat();
    void OnClickHideCheat();
    // Adds the typed whole number to the coins or gems, held within 0 and
    // the largest int; saves and announces the change.
    void OnClickAddCoinBtn();
    void OnClickAddGemBtn();
    void OnClickCheatDay();
    // Load the preset player of level 6 or of level 91 and restart.
    void OnClickResetLevel9();
    void OnBtnResetLevel91Click();
    // Ends the dice event now and restarts.
    void OnClickEndEvent1001();
    // Marks every level task up to the typed one done, with its furniture
    // renovated, and restarts the game.
    void OnClickCompleteTask();

protected:
    void Start() override;

private:
    void BuildCheatPanel(engine::GameObject* window);
    void RefreshSwitches();
    void AddCheatAmount(bool coins);
    void ResetToPreset(int level);
    void CloseNow();
};
