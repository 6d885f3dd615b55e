/*
 * Builds the shared pieces of a screen from the generated skin art. CreateScreen returns the
 * canvas, which can then be handed to AddTitleRibbon as the parent of its ribbon; the ribbon's
 * caption is made by AddLabel. The images and labels made here are not raycast targets, so they
 * take no touches from the controls around them.
 */
#include "core/ScreenArt.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace ui = engine::art::ui;

namespace {
constexpr engine::Color kRibbonText = engine::Color::White();
constexpr engine::Color kRibbonOutline = engine::Color::Bytes(0x8C, 0x2A, 0x14);
}  // namespace

engine::Text* AddLabel(engine::GameObject* object, const std::string& text, float size,
                       engine::Color color, engine::Color outline) {
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    label->color = color;
    label->outlineColor = outline;
    // The outline grows with the font: size 64 gives a width of about 5.3, while a colour with
    // zero alpha gives 0.
    label->outlineWidth = outline.a > 0 ? size / 12 : 0;
    label->raycastTarget = false;
    return label;
}

engine::GameObject* CreateScreen(const std::string& name, int sortingOrder, engine::Color tint) {
    engine::GameObject* canvas = engine::CreateCanvas(name, sortingOrder);
    engine::Image* backdrop =
        engine::AddImage(engine::CreateStretchedUiObject("Background", canvas),
                         engine::art::kUiAtlas, ui::kBackground);
    backdrop->color = tint;
    backdrop->raycastTarget = false;
    return canvas;
}

engine::GameObject* AddTitleRibbon(engine::GameObject* screen, const std::string& title) {
    engine::GameObject* ribbon =
        engine::CreateUiObject("Title", screen, {0.5f, 1}, {0, -150}, {720, 130});
    engine::AddImage(ribbon, engine::art::kUiAtlas, ui::kHeader, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    AddLabel(engine::CreateStretchedUiObject("Text", ribbon, {0, 0, 0, 12}), title, 64, kRibbonText,
             kRibbonOutline);
    // Returns the ribbon rather than its label, so a caller that moves or hides it takes the
    // caption along.
    return ribbon;
}
