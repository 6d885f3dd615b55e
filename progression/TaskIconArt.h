#pragma once

#include <string>

namespace engine {
class Image;
}

// The pictures of levels, days and tasks, named by their configuration's
// icon id: a furniture piece as room_id_skin ("1_112_1") shows that piece's
// skin icon, "day_gift" the day's gift chest. Remote configuration names
// them, so an unknown name shows a question mark and is logged.
namespace task_icon_art {

inline constexpr const char* kAtlas = "TaskIcon";
inline constexpr const char* kDayGift = "day_gift";

// Registers the atlas (once).
void Register();
// Shows the icon named `iconId` in `image`, or the placeholder.
void Show(engine::Image& image, const std::string& iconId);

}  // namespace task_icon_art
