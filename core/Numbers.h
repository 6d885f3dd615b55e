#pragma once

#include <optional>
#include <string_view>

// Numbers in configuration texts and saved lists, read the same way on every
// device whatever its locale: an optional minus sign, digits, and for the
// floating forms a '.' fraction and an exponent. Anything else, surrounding
// spaces included, is not a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
