/*
 * Assembles the visual pieces of a shop row from engine UI objects and plays the row's sounds.
 * Each builder hangs new objects under the parent it is given and returns the part the caller
 * changes later, such as a label to rewrite or an object to show and hide. Nothing is remembered
 * between calls and no click handler is attached here, so behaviour stays with the calling row.
 */
#include "monetization/shop/ShopArt.h"

#include "core/AudioController.h"
#include "core/ScreenArt.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace shop_art {

namespace {

using engine::Color;
namespace ui = engine::art::ui;

const Color kOutline = Color::Bytes(0x5A, 0x33, 0x12);

}  // namespace

// Sizes follow the button's height. For 240 by 100 with an icon, the icon is 62 wide and centred
// at x -73.5, while the label moves right to 21.7, narrows to 178 and uses size 42 text. An empty
// `icon` leaves parts.icon null and the label centred at full width.
PriceButton AddPriceButton(engine::GameObject* parent, const std::string& name,
                           const std::string& icon, const std::string& label, const char* sprite,
                           engine::Vec2 at, engine::Vec2 size) {
    PriceButton parts;
    // Built with empty text because the price gets its own label below, which can be shifted to
    // make room for the icon.
    parts.button = AddLabelledButton(parent, name, "", sprite, at, size);
    engine::GameObject* self = &parts.button->gameObject();
    const float iconSize = size.y * 0.62f;
    const bool withIcon = !icon.empty();
    if (withIcon) {
        parts.icon =
            AddIcon(self, "Icon", icon, {-size.x / 2 + iconSize * 0.75f, 4}, {iconSize, iconSize});
    }
    const float labelX = withIcon ? iconSize * 0.35f : 0;
    parts.label = AddLabel(engine::CreateUiObject("Price", self, {0.5f, 0.5f}, {labelX, 4},
                                                  {size.x - (withIcon ? iconSize : 0), size.y}),
                           label, size.y * 0.42f, Color::White(), kOutline);
    return parts;
}

// `sprite` matters only when available, since the grey sprite replaces it otherwise. Pass the
// button's normal colour each time, or it will not return after a grey spell. A null `icon` is
// accepted, which suits buttons built without one.
void SetAvailable(engine::Button& button, engine::Image* icon, bool available, const char* sprite) {
    button.interactable = available;
    if (auto* image = button.gameObject().GetComponent<engine::Image>()) {
        image->sprite = engine::SpriteAtlases::Find(engine::art::kUiAtlas,
                                                    available ? sprite : ui::kButtonGrey);
    }
    if (icon) icon->color = available ? Color::White() : Color(0.75f, 0.75f, 0.75f, 0.8f);
}

engine::GameObject* AddCard(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                            engine::Vec2 size) {
    // The card holds its shadow and face first, so its content draws over both.
    engine::GameObject* card = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, size);
    engine::GameObject* shadow =
        engine::CreateUiObject("Shadow", card, {0.5f, 0.5f}, {0, -8}, size);
    // Neither backing image is a raycast target, so the card's artwork does not take pointer hits
    // meant for the controls on it.
    engine::AddImage(shadow, engine::art::kUiAtlas, ui::kPanelDark, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    engine::GameObject* face = engine::CreateUiObject("Face", card, {0.5f, 0.5f}, {}, size);
    engine::AddImage(face, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    return card;
}

engine::Image* AddIcon(engine::GameObject* parent, const std::string& name, const std::string& icon,
                       engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject* object = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, size);
    engine::Image* image = engine::AddImage(object, art::ItemIconAtlas(), icon);
    image->raycastTarget = false;
    return image;
}

// Add it after the card's other content, since later children draw over earlier ones. The caller
// keeps the returned object and activates it on selling out.
engine::GameObject* AddSoldOutStamp(engine::GameObject* card) {
    engine::GameObject* stamp =
        engine::CreateUiObject("SoldOut", card, {0.5f, 0.5f}, {0, 20}, {260, 84});
    engine::AddImage(stamp, engine::art::kUiAtlas, ui::kButtonRed, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    AddLabel(engine::CreateUiObject("Label", stamp, {0.5f, 0.5f}, {0, 4}, {260, 84}), "SOLD OUT",
             40, Color::White(), Color::Bytes(0x7A, 0x10, 0x0C));
    stamp->transform().localRotation = 12;
    stamp->SetActive(false);
    return stamp;
}

// `countDown` is written without a check, so it must point to a valid variable. The text starts
// empty and the caller fills it each tick. A height of 100 gives a 50 unit hourglass and size 38
// text.
engine::GameObject* AddWaitButton(engine::GameObject* parent, const std::string& name,
                                  engine::Vec2 at, engine::Vec2 size, engine::Text** countDown) {
    engine::GameObject* wait = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, size);
    engine::AddImage(wait, engine::art::kUiAtlas, ui::kButtonGrey, engine::Image::Type::Sliced);
    const float clock = size.y * 0.5f;
    engine::AddImage(
        engine::CreateUiObject("Clock", wait, {0, 0.5f}, {clock * 0.9f, 4}, {clock, clock}),
        engine::art::kUiAtlas, ui::kHourglass)
        ->raycastTarget = false;
    *countDown = AddLabel(engine::CreateUiObject("CountDown", wait, {0.5f, 0.5f}, {clock * 0.4f, 4},
                                                 {size.x - clock, size.y}),
                          "", size.y * 0.38f, Color::White(), kOutline);
    return wait;
}

void Sound(const char* clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

}  // namespace shop_art
