#pragma once

#include <optional>
#include <string>

struct Pack;

// What a redeemed gift code gives the player. The backend's pack is checked
// whole before anything is granted.
namespace gift_code {

// The pack of a redeemed code as the backend sends it; none (with the reason
// in `error`) when the text is not a readable pack.
std::optional<Pack> ParsePack(const std::string& text, std::string& error);

// The grantable part of `pack`: "Coin", "Gem" and "Energy" with a whole
// positive amount, and catalogue items with a whole positive unit count
// (capped as reward units are) whose resource level has an amount. Every
// other entry is skipped with a logged error. None when nothing is left.
std::optional<Pack> Grantable(const Pack& pack);

// Grants a pack made by Grantable: currencies and energy at once, every
// other item (unlimited energy and slots too) queued once per unit, with the
// gift's earn events; does not save.
void Grant(const Pack& grantable);

}  // namespace gift_code
