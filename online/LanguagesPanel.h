#pragma once

#include <string>
#include <vector>

#include "core/ui/BasePanel.h"
#include "engine/Object.h"

namespace engine {
class ScrollView;
class Toggle;
}  // namespace engine

// One language of the list: its toggle switches every text to it.
class LanguageElement : public engine::Component {
public:
    std::string language = "en";
    bool isInited = false;
    engine::Ref<engine::Toggle> toggle;

    void OnToggleClick(bool state);

protected:
    void Start() override;
};

// The languages popup. Closing it after a change reschedules the reminders
// in the new language.
class LanguagesPanel : public BasePanel {
public:
    std::vector<engine::Ref<LanguageElement>> elements;  // in display order
    engine::Ref<engine::ScrollView> tfContent;           // scrolls the rows
    std::string currentLanguage;                         // when the panel opened

    static LanguagesPanel* Spawn();
    // Only the current language's toggle is on.
    void ShowSelection();
    void OnClickClose();
    void OnHide() override;

protected:
    void Start() override;
};

// The language the player chose last (preference "language"), switched to
// at start; a saved code without texts keeps English.
void ApplySavedLanguage();
// Switches every text to `code` and keeps the choice.
bool ChooseLanguage(const std::string& code);
