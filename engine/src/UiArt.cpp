// The interface skin: soft gradients, rounded corners, outlines and shadows.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/GeneratedArt.h"
#include "engine/Painter.h"

namespace engine::art {
namespace {

constexpr int kMaxMaskRadius = 256;

struct BoxStyle {
    Color top;
    Color bottom;
    Color outline;
    float outlineWidth = 0;
    float radius = 24;
    float margin = 8;  // room around the box for its shadow
    float shadowAlpha = 0;
    float gloss = 0;  // opacity of the highlight on the upper half
    Color lip;        // a darker edge below the body, for a raised look
    float lipHeight = 0;
    float insetShadow = 0;  // opacity of a shade along the inner top edge
};

SpriteBorder BorderOf(const BoxStyle& s) {
    float side = s.margin + s.radius + s.outlineWidth + 2;
    return {side, side + s.lipHeight, side, side};
}

Bitmap PaintBox(int w, int h, const BoxStyle& s) {
    Painter p(w, h);
    float left = s.margin, top = s.margin;
    float right = w - s.margin, bottom = h - s.margin;
    float bodyBottom = bottom - s.lipHeight;
    Vec2 bodyCenter{(left + right) / 2, (top + bodyBottom) / 2};
    Vec2 bodyHalf{(right - left) / 2, (bodyBottom - top) / 2};
    Sdf body = sdf::RoundedBox(bodyCenter, bodyHalf, s.radius);
    Sdf whole = sdf::RoundedBox({bodyCenter.x, bodyCenter.y + s.lipHeight / 2},
                                {bodyHalf.x, bodyHalf.y + s.lipHeight / 2}, s.radius);
    if (s.shadowAlpha > 0) {
        p.Shadow(whole, {0, s.margin * 0.45f}, s.margin * 0.5f, Color(0, 0, 0, s.shadowAlpha));
    }
    if (s.outlineWidth > 0) p.Fill(sdf::Grow(whole, s.outlineWidth), Paint::Solid(s.outline));
    if (s.lipHeight > 0) p.Fill(whole, Paint::Solid(s.lip));
    p.Fill(body, Paint::Vertical(s.top, s.bottom, top, bodyBottom));
    if (s.insetShadow > 0) {
        p.Fill(sdf::Subtract(body, sdf::Translate(body, {0, 5})),
               Paint::Solid(Color(0, 0, 0, s.insetShadow)));
    }
    if (s.gloss > 0) {
        float glossBottom = top + (bodyBottom - top) * 0.48f;
        Sdf band = sdf::RoundedBox({bodyCenter.x, (top + 5 + glossBottom) / 2},
                                   {bodyHalf.x - 7, (glossBottom - top - 5) / 2},
                                   std::max(2.0f, s.radius - 7));
        p.Fill(sdf::Intersect(body, band),
               Paint::Vertical(Color(1, 1, 1, s.gloss), Color(1, 1, 1, s.gloss * 0.15f), top,
                               glossBottom));
    }
    return p.ToBitmap();
}

std::shared_ptr<Sprite> BoxSprite(const std::string& name, int w, int h, const BoxStyle& style) {
    auto texture = std::make_shared<Texture>(w, h, [w, h, style] { return PaintBox(w, h, style); });
    return Sprite::Whole(name, std::move(texture), BorderOf(style));
}

std::shared_ptr<Sprite> PaintedSprite(const std::string& name, int w, int h,
                                      std::function<void(Painter&)> paint) {
    auto texture = std::make_shared<Texture>(w, h, [w, h, paint = std::move(paint)] {
        Painter p(w, h);
        paint(p);
        return p.ToBitmap();
    });
    return Sprite::Whole(name, std::move(texture));
}

BoxStyle ButtonStyle(float hue, float saturation = 0.68f) {
    BoxStyle s;
    s.top = Color::Hsv(hue - 6, saturation * 0.75f, 1.0f);
    s.bottom = Color::Hsv(hue, saturation, 0.86f);
    s.lip = Color::Hsv(hue + 4, std::min(1.0f, saturation + 0.15f), 0.6f);
    s.outline = Color::Hsv(hue + 6, std::min(1.0f, saturation + 0.2f), 0.38f);
    s.outlineWidth = 3;
    s.radius = 38;
    s.margin = 10;
    s.shadowAlpha = 0.3f;
    s.gloss = 0.55f;
    s.lipHeight = 10;
    return s;
}

void PaintBackground(Painter& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.Fill([](Vec2) { return -1.0f; },
           Paint::Vertical(Color::Bytes(0x8E, 0xD3, 0xE6), Color::Bytes(0xFF, 0xE8, 0xC8), 0, h));
    // Soft light spots.
    const Vec2 spots[] = {
        {0.2f, 0.12f}, {0.78f, 0.2f}, {0.5f, 0.45f}, {0.15f, 0.7f}, {0.85f, 0.82f}};
    const float sizes[] = {46, 32, 60, 38, 50};
    for (size_t i = 0; i < std::size(spots); ++i) {
        Vec2 c{spots[i].x * w, spots[i].y * h};
        p.Fill(sdf::Circle(c, sizes[i]),
               Paint::Radial(Color(1, 1, 1, 0.28f), Color(1, 1, 1, 0), c, 0, sizes[i]));
    }
    // Gentle diagonal stripes.
    p.Fill(
        [w](Vec2 q) {
            float band = std::fmod(q.x + q.y + w, 36.0f);
            return band < 12 ? -1.0f : 1.0f;
        },
        Paint::Solid(Color(1, 1, 1, 0.05f)));
}

void PaintMask(Painter& p, float radius, float ring) {
    float s = static_cast<float>(p.width());
    Sdf box = sdf::RoundedBox({s / 2, s / 2}, {s / 2 - 1, s / 2 - 1}, radius);
    if (ring > 0) {
        p.Fill(sdf::Subtract(box, sdf::Grow(box, -ring)), Paint::Solid(Color::White()));
    } else {
        p.Fill(box, Paint::Solid(Color::White()));
    }
}

// "rounded_R" and "ring_R_W".
std::shared_ptr<Sprite> MaskSprite(const std::string& name) {
    bool ring = name.rfind("ring_", 0) == 0;
    std::string_view rest = std::string_view(name).substr(ring ? 5 : 8);
    int radius = 0, width = 0;
    auto [next, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), radius);
    if (ec != std::errc() || radius < 1 || radius > kMaxMaskRadius) return nullptr;
    if (ring) {
        if (next == rest.data() + rest.size() || *next != '_') return nullptr;
        auto [end, ec2] = std::from_chars(next + 1, rest.data() + rest.size(), width);
        if (ec2 != std::errc() || end != rest.data() + rest.size() || width < 1) return nullptr;
    } else if (next != rest.data() + rest.size()) {
        return nullptr;
    }
    int size = 2 * radius + 4;
    float border = radius + 2.0f;
    auto texture = std::make_shared<Texture>(size, size, [size, radius, width] {
        Painter p(size, size);
        PaintMask(p, static_cast<float>(radius), static_cast<float>(width));
        return p.ToBitmap();
    });
    return Sprite::Whole(name, std::move(texture), {border, border, border, border});
}

using Factory = std::function<std::shared_ptr<Sprite>(const std::string&)>;

const std::map<std::string, Factory>& UiFactories() {
    static const std::map<std::string, Factory> factories = [] {
        std::map<std::string, Factory> f;
        f[ui::kBackground] = [](const std::string& n) {
            return PaintedSprite(n, 270, 480, PaintBackground);
        };
        f[ui::kPanel] = [](const std::string& n) {
            BoxStyle s;
            s.top = Color::Bytes(0xFF, 0xFB, 0xF2);
            s.bottom = Color::Bytes(0xF6, 0xE6, 0xCB);
            s.outline = Color::Bytes(0xB9, 0x8D, 0x5E);
            s.outlineWidth = 4;
            s.radius = 44;
            s.margin = 16;
            s.shadowAlpha = 0.35f;
            s.gloss = 0.25f;
            return BoxSprite(n, 176, 176, s);
        };
        f[ui::kPanelDark] = [](const std::string& n) {
            BoxStyle s;
            s.top = Color(0.16f, 0.22f, 0.38f, 0.82f);
            s.bottom = Color(0.10f, 0.14f, 0.28f, 0.86f);
            s.outline = Color(1, 1, 1, 0.35f);
            s.outlineWidth = 3;
            s.radius = 32;
            s.margin = 10;
            s.shadowAlpha = 0.25f;
            return BoxSprite(n, 128, 128, s);
        };
        f[ui::kHeader] = [](const std::string& n) {
            BoxStyle s = ButtonStyle(14, 0.72f);
            s.radius = 30;
            s.lipHeight = 8;
            return BoxSprite(n, 140, 120, s);
        };
        const std::pair<const char*, float> buttons[] = {{ui::kButtonGreen, 100},
                                                         {ui::kButtonBlue, 205},
                                                         {ui::kButtonOrange, 32},
                                                         {ui::kButtonRed, 356}};
        for (auto [name, hue] : buttons) {
            f[name] = [hue](const std::string& n) {
                return BoxSprite(n, 160, 150, ButtonStyle(hue));
            };
        }
        f[ui::kButtonGrey] = [](const std::string& n) {
            return BoxSprite(n, 160, 150, ButtonStyle(30, 0.06f));
        };
        f[ui::kFrame] = [](const std::string& n) {
            BoxStyle s;
            s.top = Color::Bytes(0xEB, 0xDA, 0xBD);
            s.bottom = Color::Bytes(0xF5, 0xEA, 0xD6);
            s.outline = Color::Bytes(0xC7, 0xA7, 0x7E);
            s.outlineWidth = 3;
            s.radius = 26;
            s.margin = 4;
            s.insetShadow = 0.14f;
            return BoxSprite(n, 112, 112, s);
        };
        const std::tuple<const char*, Color, Color> cells[] = {
            {ui::kCellLight, Color::Bytes(0xFB, 0xF1, 0xDC), Color::Bytes(0xF3, 0xE3, 0xC4)},
            {ui::kCellDark, Color::Bytes(0xEE, 0xDA, 0xB6), Color::Bytes(0xE4, 0xCC, 0xA2)}};
        for (auto [name, top, bottom] : cells) {
            f[name] = [top, bottom](const std::string& n) {
                BoxStyle s;
                s.top = top;
                s.bottom = bottom;
                s.radius = 16;
                s.margin = 3;
                s.gloss = 0.3f;
                return BoxSprite(n, 72, 72, s);
            };
        }
        f[ui::kBoard] = [](const std::string& n) {
            BoxStyle s;
            s.top = Color::Bytes(0xD9, 0xA2, 0x6B);
            s.bottom = Color::Bytes(0xB7, 0x7A, 0x46);
            s.outline = Color::Bytes(0x7A, 0x4A, 0x25);
            s.outlineWidth = 4;
            s.radius = 40;
            s.margin = 14;
            s.shadowAlpha = 0.4f;
            s.lip = Color::Bytes(0x8E, 0x58, 0x2E);
            s.lipHeight = 12;
            s.gloss = 0.2f;
            return BoxSprite(n, 176, 176, s);
        };
        f[ui::kPill] = [](const std::string& n) {
            BoxStyle s;
            s.top = Color(0.12f, 0.18f, 0.34f, 0.75f);
            s.bottom = Color(0.08f, 0.12f, 0.26f, 0.8f);
            s.outline = Color(1, 1, 1, 0.55f);
            s.outlineWidth = 3;
            s.radius = 34;
            s.margin = 6;
            s.insetShadow = 0.2f;
            return BoxSprite(n, 96, 84, s);
        };
        f[ui::kBarBack] = [](const std::string& n) {
            BoxStyle s;
            s.top = Color(0.18f, 0.14f, 0.12f, 0.7f);
            s.bottom = Color(0.28f, 0.22f, 0.18f, 0.6f);
            s.outline = Color(1, 1, 1, 0.7f);
            s.outlineWidth = 3;
            s.radius = 22;
            s.margin = 4;
            s.insetShadow = 0.3f;
            return BoxSprite(n, 64, 56, s);
        };
        f[ui::kBarFill] = [](const std::string& n) {
            BoxStyle s = ButtonStyle(96, 0.7f);
            s.radius = 18;
            s.margin = 2;
            s.lipHeight = 4;
            s.outlineWidth = 0;
            s.shadowAlpha = 0;
            return BoxSprite(n, 48, 44, s);
        };
        const std::pair<const char*, float> toggles[] = {{ui::kToggleOn, 0.7f},
                                                         {ui::kToggleOff, 0.05f}};
        for (auto [name, saturation] : toggles) {
            f[name] = [saturation](const std::string& n) {
                BoxStyle s = ButtonStyle(100, saturation);
                s.radius = 32;
                s.lipHeight = 0;
                s.gloss = 0.3f;
                s.insetShadow = 0.25f;
                return BoxSprite(n, 132, 76, s);
            };
        }
        f[ui::kKnob] = [](const std::string& n) {
            return PaintedSprite(n, 72, 72, [](Painter& p) {
                Sdf disc = sdf::Circle({36, 34}, 28);
                p.Shadow(disc, {0, 3}, 4, Color(0, 0, 0, 0.35f));
                p.Fill(sdf::Grow(disc, 2), Paint::Solid(Color::Bytes(0xA8, 0x9B, 0x8C)));
                p.Fill(disc,
                       Paint::Vertical(Color(1, 1, 1), Color::Bytes(0xE9, 0xE4, 0xDC), 6, 62));
            });
        };
        f[ui::kCheck] = [](const std::string& n) {
            return PaintedSprite(n, 96, 96, [](Painter& p) {
                Sdf disc = sdf::Circle({48, 46}, 40);
                p.Shadow(disc, {0, 3}, 4, Color(0, 0, 0, 0.3f));
                p.Fill(sdf::Grow(disc, 3), Paint::Solid(Color::Bytes(0x2E, 0x7D, 0x32)));
                p.Fill(disc, Paint::Vertical(Color::Bytes(0x9C, 0xE6, 0x6E),
                                             Color::Bytes(0x4C, 0xB0, 0x3C), 6, 86));
                Sdf tick = sdf::Union(sdf::Segment({28, 48}, {42, 62}, 6),
                                      sdf::Segment({42, 62}, {68, 32}, 6));
                p.Shadow(tick, {0, 2}, 2, Color(0, 0.3f, 0, 0.5f));
                p.Fill(tick, Paint::Solid(Color::White()));
            });
        };
        f[ui::kClose] = [](const std::string& n) {
            return PaintedSprite(n, 96, 96, [](Painter& p) {
                Sdf disc = sdf::Circle({48, 46}, 38);
                p.Shadow(disc, {0, 3}, 4, Color(0, 0, 0, 0.35f));
                p.Fill(sdf::Grow(disc, 4), Paint::Solid(Color::Bytes(0x8C, 0x1C, 0x1C)));
                p.Fill(disc, Paint::Vertical(Color::Bytes(0xFF, 0x8A, 0x7A),
                                             Color::Bytes(0xE0, 0x3B, 0x32), 8, 84));
                Sdf cross = sdf::Union(sdf::Segment({34, 32}, {62, 60}, 6),
                                       sdf::Segment({62, 32}, {34, 60}, 6));
                p.Fill(cross, Paint::Solid(Color::White()));
            });
        };
        f[ui::kClock] = [](const std::string& n) {
            return PaintedSprite(n, 128, 128, [](Painter& p) {
                p.Fill(sdf::Circle({64, 64}, 62), Paint::Solid(Color::White()));
            });
        };
        f[ui::kClockFrame] = [](const std::string& n) {
            return PaintedSprite(n, 128, 128, [](Painter& p) {
                Sdf ring = sdf::Subtract(sdf::Circle({64, 64}, 62), sdf::Circle({64, 64}, 54));
                p.Fill(ring, Paint::Solid(Color::White()));
                for (int i = 0; i < 12; ++i) {
                    float a = i * 3.14159265f / 6;
                    Vec2 dir{std::sin(a), -std::cos(a)};
                    p.Fill(sdf::Segment(Vec2{64, 64} + dir * 44, Vec2{64, 64} + dir * 50, 2.5f),
                           Paint::Solid(Color(1, 1, 1, 0.85f)));
                }
            });
        };
        f[ui::kBadge] = [](const std::string& n) {
            return PaintedSprite(n, 64, 64, [](Painter& p) {
                Sdf disc = sdf::Circle({32, 31}, 26);
                p.Shadow(disc, {0, 2}, 3, Color(0, 0, 0, 0.3f));
                p.Fill(sdf::Grow(disc, 3), Paint::Solid(Color::White()));
                p.Fill(disc, Paint::Vertical(Color::Bytes(0xFF, 0x6B, 0x5E),
                                             Color::Bytes(0xD8, 0x25, 0x25), 5, 57));
            });
        };
        f[ui::kInput] = [](const std::string& n) {
            BoxStyle s;
            s.top = Color::Bytes(0xF4, 0xF1, 0xEC);
            s.bottom = Color(1, 1, 1);
            s.outline = Color::Bytes(0xB8, 0xA9, 0x96);
            s.outlineWidth = 3;
            s.radius = 24;
            s.margin = 4;
            s.insetShadow = 0.12f;
            return BoxSprite(n, 96, 88, s);
        };
        f[ui::kDot] = [](const std::string& n) {
            return PaintedSprite(n, 64, 64, [](Painter& p) {
                p.Fill(sdf::Circle({32, 32}, 31),
                       Paint::Radial(Color(1, 1, 1, 1), Color(1, 1, 1, 0), {32, 32}, 4, 31));
            });
        };
        f[ui::kSparkle] = [](const std::string& n) {
            return PaintedSprite(n, 64, 64, [](Painter& p) {
                p.Fill(sdf::Circle({32, 32}, 30),
                       Paint::Radial(Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0), {32, 32}, 0, 30));
                p.Fill(sdf::Star({32, 32}, 30, 6, 4), Paint::Solid(Color::White()));
            });
        };
        f[ui::kGlow] = [](const std::string& n) {
            return PaintedSprite(n, 128, 128, [](Painter& p) {
                p.Fill(sdf::Circle({64, 64}, 63),
                       Paint::Radial(Color(1, 1, 1, 0.7f), Color(1, 1, 1, 0), {64, 64}, 10, 63));
            });
        };
        f[ui::kShadow] = [](const std::string& n) {
            return PaintedSprite(n, 128, 48, [](Painter& p) {
                p.Shadow(sdf::Ellipse({64, 24}, {50, 12}), {0, 0}, 8, Color(0, 0, 0, 0.4f));
            });
        };
        f["circle"] = [](const std::string& n) {
            return PaintedSprite(n, 132, 132, [](Painter& p) {
                p.Fill(sdf::Circle({66, 66}, 65), Paint::Solid(Color::White()));
            });
        };
        return f;
    }();
    return factories;
}

}  // namespace

std::shared_ptr<Sprite> MakeUiSprite(const std::string& name) {
    if (name.rfind("rounded_", 0) == 0 || name.rfind("ring_", 0) == 0) return MaskSprite(name);
    auto& factories = UiFactories();
    auto it = factories.find(name);
    return it == factories.end() ? nullptr : it->second(name);
}

}  // namespace engine::art
