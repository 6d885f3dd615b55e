#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The pieces the shop's rows share: price buttons with their currency icon,
// their grey look, the sold-out stamp, the card behind a row, and the shop's
// sounds.
namespace shop_art {

// A price button: an icon ("icon_gold", "icon_Gem", "icon_Ads", ...) left of
// its label.
struct PriceButton {
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* label = nullptr;
};
PriceButton AddPriceButton(engine::GameObject* parent, const std::string& name,
                           const std::string& icon, const std::string& label, const char* sprite,
                           engine::Vec2 at, engine::Vec2 size);
// Interactable with its colour `sprite`, or grey and not interactable.
void SetAvailable(engine::Button& button, engine::Image* icon, bool available, const char* sprite);

// A cream card with a soft shadow, the background of a row or a slot.
engine::GameObject* AddCard(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                            engine::Vec2 size);
// An item or currency icon from the item icon atlas.
engine::Image* AddIcon(engine::GameObject* parent, const std::string& name, const std::string& icon,
                       engine::Vec2 at, engine::Vec2 size);
// A tilted red "SOLD OUT" stamp over a card, hidden.
engine::GameObject* AddSoldOutStamp(engine::GameObject* card);
// The wait button of an ad in its cooldown: grey, an hourglass and a countdown.
engine::GameObject* AddWaitButton(engine::GameObject* parent, const std::string& name,
                                  engine::Vec2 at, engine::Vec2 size, engine::Text** countDown);

// Plays a sound effect when the audio runs.
void Sound(const char* clip);
inline constexpr const char* kTabSound = "ui_click";
inline constexpr const char* kBuySound = "sfx_purchase_buy";
inline constexpr const char* kRefuseSound = "sfx_purchase_fail";

}  // namespace shop_art
