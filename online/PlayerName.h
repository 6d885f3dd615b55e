#pragma once

#include <string>

// A player name as the game keeps and sends it: trimmed, without "|" (the
// backend's separator) or control characters, at most kMostNameCharacters
// characters. Bytes that are no UTF-8 are dropped.
inline constexpr size_t kMostNameCharacters = 20;
std::string CleanPlayerName(const std::string& text);
