/*
 * Puts a selector on a labelled button and steps through its options. A tap calls Next, which goes
 * through SetValue to Show, so the index and the label change together.
 */
#include "core/ui/CycleSelector.h"

#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Text.h"

CycleSelector* CycleSelector::Create(engine::GameObject* parent, const std::string& name,
                                     std::vector<std::string> options, engine::Vec2 position,
                                     engine::Vec2 size) {
    engine::Button* button =
        AddLabelledButton(parent, name, "", engine::art::ui::kButtonBlue, position, size);
    auto* selector = button->gameObject().AddComponent<CycleSelector>();
    selector->options = std::move(options);
    selector->button = button;
    selector->label = button->gameObject().Find("Label")->GetComponent<engine::Text>();
    button->onClick.Add([selector] { selector->Next(); }, selector);
    // The button was made with an empty label; this writes the first option's name.
    selector->Show();
    return selector;
}

void CycleSelector::SetValue(int index) {
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    value_ = index;
    Show();
}

void CycleSelector::Next() {
    // Also keeps the remainder below from dividing by zero. With three options, index 2 gives (2 +
    // 1) % 3 = 0.
    if (options.empty()) return;
    SetValue((value_ + 1) % static_cast<int>(options.size()));
}

void CycleSelector::SetInteractable(bool interactable) {
    if (engine::Button* tap = button.Get()) tap->interactable = interactable;
}

void CycleSelector::Show() {
    engine::Text* text = label.Get();
    // With no options the index is still 0, so the size check prevents a read past the end.
    if (text && value_ < static_cast<int>(options.size())) text->text = options[value_];
}
