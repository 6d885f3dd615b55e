#pragma once

// The mail box's own generated art (atlas "Mail"): one icon per kind of mail
// (a gift box, an "i", a chain link, a pencil) and the envelope of the empty
// list.
namespace mail_art {

inline constexpr const char* kAtlas = "Mail";
inline constexpr const char* kGift = "gift";
inline constexpr const char* kInfo = "info";
inline constexpr const char* kLink = "link";
inline constexpr const char* kPencil = "pencil";
inline constexpr const char* kEnvelope = "envelope";

// Registers the atlas (once).
void Register();

}  // namespace mail_art
