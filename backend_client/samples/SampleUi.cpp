#include "backend_client/samples/SampleUi.h"

#include <algorithm>
#include <utility>

#include "backend_client/samples/SampleScenes.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace ZTR::Samples {
namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::art::ui;

const Color kPlaceholder = Color::Bytes(0x9C, 0x8A, 0x78);

void PlayClick() {
    engine::App().audio().PlayEffect("ui_click");
}

}  // namespace

void LoadScene(const char* name) {
    engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Single);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->text = text;
}

GameObject* MakeScreen(const char* title) {
    GameObject* canvas = engine::CreateCanvas("SampleCanvas");
    GameObject* back = engine::CreateStretchedUiObject("Background", canvas);
    engine::AddImage(back, engine::art::kUiAtlas, ui::kBackground)->raycastTarget = false;
    GameObject* panel = engine::CreateUiObject("Panel", canvas, {0.5f, 0.5f}, {0, 0}, {980, 1780});
    engine::AddImage(panel, engine::art::kUiAtlas, ui::kPanel, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    GameObject* header = engine::CreateUiObject("Header", panel, {0.5f, 1}, {0, -40}, {760, 130});
    engine::AddImage(header, engine::art::kUiAtlas, ui::kHeader, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    auto* text = engine::CreateStretchedUiObject("Title", header)->AddComponent<engine::Text>();
    text->text = title;
    text->fontSize = 60;
    text->bold = true;
    text->color = Color::White();
    text->outlineWidth = 3;
    text->raycastTarget = false;
    return panel;
}

engine::Text* AddLabel(GameObject* panel, const char* name, float y, float size) {
    auto* text = engine::CreateUiObject(name, panel, {0.5f, 1}, {0, y}, {880, 60})
                     ->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = kInk;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    return text;
}

GameObject* AddButton(GameObject* panel, const char* name, const char* label, engine::Vec2 position,
                      const char* sprite, std::function<void()> onClick, engine::Vec2 size) {
    GameObject* button = engine::CreateUiObject(name, panel, {0.5f, 0}, position, size);
    engine::AddImage(button, engine::art::kUiAtlas, sprite, engine::Image::Type::Sliced);
    auto* text = engine::CreateStretchedUiObject("Label", button)->AddComponent<engine::Text>();
    text->text = label;
    text->fontSize = std::min(52.0f, size.y * 0.4f);
    text->bold = true;
    text->color = Color::White();
    text->outlineWidth = 3;
    text->raycastTarget = false;
    auto* control = button->AddComponent<engine::Button>();
    control->onClick.Add(PlayClick, control);
    control->onClick.Add(std::move(onClick), control);
    return button;
}

engine::InputField* AddInput(GameObject* panel, const char* name, const char* placeholder,
                             float y) {
    GameObject* object = engine::CreateUiObject(name, panel, {0.5f, 1}, {0, y}, {700, 110});
    engine::AddImage(object, engine::art::kUiAtlas, ui::kInput, engine::Image::Type::Sliced);
    auto* field = object->AddComponent<engine::InputField>();
    auto addLine = [object](const char* part, Color color) {
        auto* line = engine::CreateStretchedUiObject(part, object, {24, 24, 8, 8})
                         ->AddComponent<engine::Text>();
        line->fontSize = 48;
        line->wrap = false;
        line->alignment = engine::TextAnchor::MiddleLeft;
        line->color = color;
        line->raycastTarget = false;
        return line;
    };
    field->textComponent = addLine("Text", kInk);
    field->placeholder = addLine("Placeholder", kPlaceholder);
    field->placeholder->text = placeholder;
    return field;
}

void BackController::OnBack() {
    LoadScene(kMainScene);
}

GameObject* AddBackButton(GameObject* panel) {
    GameObject* button = AddButton(panel, "Back", "Back", {0, 160}, ui::kButtonGrey, nullptr);
    engine::Ref<BackController> back(button->AddComponent<BackController>());
    button->GetComponent<engine::Button>()->onClick.Add(
        [back] {
            if (back) back->OnBack();
        },
        back.Get());
    return button;
}

}  // namespace ZTR::Samples
