#pragma once

#include <string>

// The generated banners of the weekly events' popups (atlas "LiveopsEvents"):
// a ribbon-framed picture per event, the collect one tinted by its theme.
namespace event_popup_art {

inline constexpr const char* kAtlas = "LiveopsEvents";

enum class Banner { Collect, Achievement, Ranking, Rush };

// The banner's sprite name; `collectIndex` (0 to 3) picks the collect tint.
std::string BannerSprite(Banner banner, int collectIndex = 0);

// Registers the atlas (once).
void Register();

}  // namespace event_popup_art
