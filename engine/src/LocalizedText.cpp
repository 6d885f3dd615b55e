/*
 * Keeps a Text component in step with the current language. Set stores the key and arguments, and
 * Refresh formats them again both then and on each language change, which Awake subscribes to.
 */
#include "engine/LocalizedText.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Text.h"

namespace engine {

void LocalizedText::Awake() {
    if (Application* app = Application::Current()) {
        app->localization().languageChanged.Add([this](const std::string&) { Refresh(); }, this);
    }
}

void LocalizedText::Set(std::string key, std::vector<std::string> arguments) {
    key_ = std::move(key);
    arguments_ = std::move(arguments);
    Refresh();
}

void LocalizedText::Refresh() {
    Application* app = Application::Current();
    Text* text = gameObject().GetComponent<Text>();
    // Without a key the text is left alone, so a component not yet set does not blank its label.
    if (!app || !text || key_.empty()) return;
    text->text = Localization::FormatText(app->localization().Get(key_), arguments_);
}

LocalizedText* Localize(Text* text, std::string key, std::vector<std::string> arguments) {
    if (!text) return nullptr;
    GameObject& owner = text->gameObject();
    LocalizedText* localized = owner.GetComponent<LocalizedText>();
    // Reuses an existing component, so two never compete for the same text.
    if (!localized) localized = owner.AddComponent<LocalizedText>();
    localized->Set(std::move(key), std::move(arguments));
    return localized;
}

}  // namespace engine
