#pragma once

#include <functional>
#include <string>

#include "core/Utils.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace engine {
class Component;
class GameObject;
class Image;
class InputField;
class Object;
}  // namespace engine
class APIController;
struct LeaderboardData;

// The pieces the ranking and rush panels share.
namespace race_ui {

inline const engine::Color kInk = engine::Color::Bytes(0x5A, 0x36, 0x1E);
inline const engine::Color kOwnRow = engine::Color::Bytes(0xFF, 0xE2, 0x7A);

// Sound clips of the race panels.
inline constexpr const char* kSoundScroll = "sfx_rank_scroll";
inline constexpr const char* kSoundMoveUp = "sfx_rank_up";
inline constexpr const char* kSoundClaim = "sfx_race_claim";
inline constexpr const char* kSoundChest = "sfx_chest_open";
void PlaySound(const char* clip);

// A one-line text pinned at `position` from `anchor` of `parent`.
engine::Text* AddLine(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                      engine::Vec2 position, engine::Vec2 size, float fontSize,
                      engine::Color color = kInk,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A picture of the races' atlas that takes no touches.
engine::Image* AddPicture(engine::GameObject* parent, const std::string& name,
                          const std::string& sprite, engine::Vec2 anchor, engine::Vec2 position,
                          engine::Vec2 size);
// Shows or hides a part's object; nothing for a missing part.
void ShowPart(engine::Component* part, bool shown);
// Shows another sprite of the races' atlas.
void SetPicture(engine::Image* image, const std::string& sprite);
// The player's own portrait sprite.
std::string PlayerAvatarSprite();
const std::string& PlayerName();

// The countdown pill at the top of a race panel's window, at `y` from the
// top; its text starts as "txt_event_ended".
engine::Text* AddTimerPill(engine::GameObject* window, float y, float height);

// The boxes a race panel keeps over its window, all hidden: the notice shown
// until the race's rows come, the rules box and the testers' score box.
struct PanelBoxes {
    engine::GameObject* loading = nullptr;
    engine::GameObject* info = nullptr;
    engine::GameObject* cheat = nullptr;
    engine::InputField* score = nullptr;
};
// The boxes, with the window's rules button: `prefix` + "Info" toggles the
// rules box (text `infoKey`), `prefix` + "InfoClose" closes it (both through
// `showInfo`), `prefix` + "Cheat" posts the typed score. `owner` holds the
// listeners.
PanelBoxes AddPanelBoxes(engine::GameObject* window, const std::string& prefix,
                         const std::string& infoKey, std::function<void(bool)> showInfo,
                         std::function<void()> postScore, const engine::Object* owner);

// Whole seconds from the server's now to `end` (UTC, server time).
double ServerSecondsLeft(DateTime end);

// The banner ad leaves while a race panel shows.
void HideBanner();
// The panels' close: "Disappear", and after 0.2 s the banner comes back in
// the restaurant and the panel goes.
void DelayClose(engine::Component& panel);

// A panel opened before its race's rows came: after a second, asks for the
// running events again every 3 s while the backend has the race (`hasRace`)
// and no rows, then hands the rows to `show` once they are in.
engine::Routine LoadRows(bool APIController::*hasRace,
                         std::function<void(const LeaderboardData*)> show);

}  // namespace race_ui
