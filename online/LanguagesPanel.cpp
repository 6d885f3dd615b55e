/*
 * Builds the popup that lists the languages known to engine::Texts() and switches the game's texts
 * when a row is tapped. Spawn makes one row per language; a row's toggle calls its
 * LanguageElement, which goes through ChooseLanguage to switch and store the code, and the panel
 * then redraws the selection of the whole list. The language in force at Start is remembered, so
 * that closing can tell whether it changed. ApplySavedLanguage reads back the preference that
 * ChooseLanguage writes.
 */
#include "online/LanguagesPanel.h"

#include <algorithm>
#include <map>

#include "core/ui/Popup.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/LocalizedText.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "online/PushNotificationController.h"
#include "progression/MainMenuState.h"

namespace {

namespace ui = engine::art::ui;
constexpr const char* kLanguageKey = "language";
constexpr float kRowHeight = 130;
// Index of the first row that does not fit the view, and so also the number of rows shown at once:
// rows 0 to 5 are visible before any scrolling.
constexpr size_t kFirstHiddenRow = 6;

// Each language's name in itself, as the list shows it.
std::string NativeName(const std::string& code) {
    static const std::map<std::string, std::string> names = {
        {"de", "Deutsch"},  {"en", "English"},  {"es", "Español"},
        {"fr", "Français"}, {"it", "Italiano"}, {"pt", "Português"},
    };
    // A code without an entry in the table is shown as it is, so a language added to the texts
    // still gets a label.
    auto it = names.find(code);
    return it != names.end() ? it->second : code;
}

}  // namespace

void ApplySavedLanguage() {
    const std::string saved = engine::Prefs().GetString(kLanguageKey);
    // An empty value switches nothing and leaves the language already in force.
    if (!saved.empty()) engine::Texts().SetLanguage(saved);
}

bool ChooseLanguage(const std::string& code) {
    // The switch comes first because it can refuse the code; a refused code is not stored and the
    // earlier choice stays.
    if (!engine::Texts().SetLanguage(code)) return false;
    engine::Prefs().SetString(kLanguageKey, code);
    return true;
}

void LanguageElement::Start() {
    // isInited is still false while the toggle gets its first value, so a change reported during
    // this call would not be taken for the player's choice.
    if (toggle) toggle->SetIsOn(language == engine::Texts().language(), false);
    isInited = true;
}

void LanguageElement::OnToggleClick(bool state) {
    // A toggle going off also arrives here, with state false. That is not a choice: tapping the
    // current language's row turns it off, and the row's callback then has ShowSelection turn it
    // on again.
    if (!isInited || !state) return;
    ChooseLanguage(language);
    // The menu's event buttons carry texts of their own.
    if (MainMenuState* menu = MainMenuState::Current()) menu->CheckEvent();
}

LanguagesPanel* LanguagesPanel::Spawn() {
    const std::vector<std::string> codes = engine::Texts().Languages();
    // The window grows with the list up to six rows: 3 languages give 290 + 130 * 3 = 680, and 6
    // or more give 1070.
    const float height = 290 + kRowHeight * std::min<size_t>(codes.size(), kFirstHiddenRow);
    PopupParts popup = CreatePopup("LanguagesPanel", {820, height}, "");
    engine::Localize(popup.title, "txt_language");
    auto* panel = popup.root->AddComponent<LanguagesPanel>();
    popup.close->gameObject().SetName("LanguagesClose");
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);

    // Six rows show at once; the others scroll into view.
    const float shown = kRowHeight * std::min<size_t>(codes.size(), kFirstHiddenRow);
    // The view's centre moves down with its height, which keeps its top edge 170 below the
    // window's top. Six rows are 780 high, so the centre lies at -170 - 390 = -560.
    engine::GameObject* view = engine::CreateUiObject("Rows", popup.window, {0.5f, 1},
                                                      {0, -170 - shown / 2}, {700, shown});
    view->AddComponent<engine::Image>()->color = engine::Color::Clear();
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->movement = engine::ScrollView::Movement::Clamped;
    engine::GameObject* content = engine::CreateUiObject(
        "Content", view, {0.5f, 1}, {0, 0}, {700, kRowHeight * static_cast<float>(codes.size())});
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    // With the pivot on the top edge, position 0 shows the list from row 0, and a positive y moves
    // the content up to bring later rows in. Start counts on this.
    contentRect->pivot = {0.5f, 1};
    scroll->content = contentRect;
    panel->tfContent = scroll;
    for (size_t i = 0; i < codes.size(); ++i) {
        const std::string& code = codes[i];
        // Rows are placed by their centres, half a row below their upper limit: row 0 at -65, row
        // 1 at -195. Each is 110 high in a step of 130, which leaves gaps of 20.
        engine::GameObject* row =
            engine::CreateUiObject("Language_" + code, content, {0.5f, 1},
                                   {0, -kRowHeight * (float(i) + 0.5f)}, {640, 110});
        engine::AddImage(row, engine::art::kUiAtlas, ui::kButtonGrey, engine::Image::Type::Sliced);
        // The green face covers the grey row and becomes the toggle's onGraphic; the check mark is
        // its child and so shows and hides with it. Neither takes raycasts, which leaves the taps
        // to the row.
        engine::GameObject* on =
            engine::CreateUiObject("Selected", row, {0.5f, 0.5f}, {0, 0}, {640, 110});
        engine::AddImage(on, engine::art::kUiAtlas, ui::kButtonGreen, engine::Image::Type::Sliced)
            ->raycastTarget = false;
        engine::GameObject* check =
            engine::CreateUiObject("Check", on, {0, 0.5f}, {60, 0}, {64, 64});
        engine::AddImage(check, engine::art::kUiAtlas, ui::kCheck)->raycastTarget = false;
        AddBodyText(row, "Name", NativeName(code), {20, 0}, {500, 100}, 48)->bold = true;
        auto* toggle = row->AddComponent<engine::Toggle>();
        toggle->onGraphic = on;
        auto* element = row->AddComponent<LanguageElement>();
        element->language = code;
        element->toggle = toggle;
        toggle->onValueChanged.Add(
            [panel, element](bool state) {
                // The choice must be made before the selection is redrawn, because ShowSelection
                // reads the language in force. If the code was refused, the former language's row
                // lights up again.
                element->OnToggleClick(state);
                panel->ShowSelection();
            },
            element);
        panel->elements.push_back(element);
    }
    return panel;
}

void LanguagesPanel::Start() {
    currentLanguage = engine::Texts().language();
    auto current = std::find_if(elements.begin(), elements.end(), [this](const auto& element) {
        return element && element->language == currentLanguage;
    });
    // With the current language at row 7, the content moves up by 130 * (7 + 1 - 6) = 260 and rows
    // 2 to 7 are in view. If no element matches, the end() check skips the scrolling.
    const auto row = static_cast<size_t>(current - elements.begin());
    if (current != elements.end() && row >= kFirstHiddenRow && tfContent) {
        // The list opens with the current language as its last visible row.
        tfContent->SetContentPosition(
            {0, kRowHeight * static_cast<float>(row + 1 - kFirstHiddenRow)});
    }
    OnShow(PanelType::LanguagesPanel);
}

void LanguagesPanel::ShowSelection() {
    // The rows are not grouped, so each toggle is set here, which also turns off the row of the
    // language just left.
    for (const auto& element : elements) {
        if (element && element->toggle) {
            element->toggle->SetIsOn(element->language == engine::Texts().language(), false);
        }
    }
}

void LanguagesPanel::OnClickClose() {
    // Only the languages at opening and at closing are compared, so going from "en" to "de" and
    // back leaves the reminders alone.
    if (engine::Texts().language() != currentLanguage) {
        engine::log::Info("On change language");
        if (PushNotificationController* push = PushNotificationController::Instance()) {
            push->ReInitLocalPush();
        }
    }
    OnHide();
    PlayDisappearAndDestroy(gameObject());
}

void LanguagesPanel::OnHide() {
    BasePanel::OnHide();
}
