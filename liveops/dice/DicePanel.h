#pragma once

#include <string>

#include "core/Message.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
struct Event1001Data;

// What the dice event's screens and popups share: their colours, texts and
// pictures, and the saved event they show.
namespace dice_ui {

inline constexpr engine::Color kInk = engine::Color::Bytes(0x3E, 0x24, 0x1A);    // outlines
inline constexpr engine::Color kBrown = engine::Color::Bytes(0x6B, 0x3E, 0x1E);  // costs
inline constexpr engine::Color kGold = engine::Color::Bytes(0xFF, 0xE0, 0x5A);   // amounts won
// The brown of the pills holding a counter.
inline constexpr engine::Color kPill{0.42f, 0.24f, 0.12f, 0.85f};

// The translated text of `key`, or `fallback` in a language without it.
std::string Text(const std::string& key, const std::string& fallback);
// An interface object of `size` at `at` from its anchor in `parent`.
engine::GameObject* Ui(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                       engine::Vec2 size, engine::Vec2 anchor = {0.5f, 0.5f});
// A picture that lets touches through to what lies under it.
engine::Image* Picture(engine::GameObject* parent, const std::string& name,
                       const std::string& atlas, const std::string& sprite, engine::Vec2 at,
                       engine::Vec2 size);
// The player's dice event, or null before the player's data is there.
Event1001Data* SavedEvent();

}  // namespace dice_ui

// A popup of the dice event that refreshes itself on every data change
// (`Handle`) from its start until it closes.
class DicePanel : public engine::Component, public IMessageHandle {
public:
    // Closes the popup once: it stops following the data and disappears.
    void OnClickClose();

protected:
    void FollowDataChanges();
    bool IsClosing() const { return closing_; }
    void OnDestroy() override;

private:
    void Unsubscribe();
    bool closing_ = false;
};
