/*
 * Builds colors from hex text or hue, saturation and value, and mixes them channel by channel.
 */
#include "engine/Color.h"

#include <cmath>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque color: "#FF8000" yields 255, 128, 0, 255.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = hi * 16 + lo;
    }
    return Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::Hsv(float hueDegrees, float saturation, float value, float alpha) {
    float h = std::fmod(hueDegrees, 360.0f);
    // fmod keeps the sign, so -30 degrees has to be turned into 330.
    if (h < 0) h += 360.0f;
    float c = value * saturation;
    float x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1));
    float m = value - c;
    float r = 0, g = 0, b = 0;
    // Each 60 degree sector has one full channel, one partial and one at the minimum. Hue 30 with
    // saturation and value 1 gives c = 1, x = 0.5, m = 0, so (1, 0.5, 0). The default case also
    // takes a hue that rounds up to 360.
    switch (static_cast<int>(h / 60.0f)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, alpha};
}

Color Color::Lighter(float amount) const {
    Color target = amount >= 0 ? White() : Black();
    Color mixed = Lerp(*this, target, std::fabs(amount));
    // Mixing would pull alpha towards the target's, so the original is put back.
    mixed.a = a;
    return mixed;
}

Color Color::Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

}  // namespace engine
