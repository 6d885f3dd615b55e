/*
 * Draws the event popups' banners in code and serves them by name from an atlas. BannerSprite
 * turns a banner kind into a sprite name, and MakeSprite, registered as the atlas's maker, turns
 * that name into a picture: a two-colour backdrop with an emblem on top. The two have to agree on
 * the names, and a collect banner's last character is its theme index. Register has to run before
 * a banner is looked up.
 */
#include "liveops/EventPopupArt.h"

#include <algorithm>
#include <memory>

#include "engine/Color.h"
#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"

namespace event_popup_art {

namespace {

using namespace engine::painting;

// The emblems use fixed coordinates laid out for 640 by 300, centred on x = 320. Changing the size
// here moves the backdrop's frame but not them.
constexpr int kWidth = 640;
constexpr int kHeight = 300;
const Color kInk = Color::Bytes(0x3A, 0x24, 0x16);
const Color kGold = Color::Bytes(0xFF, 0xC8, 0x3A);
const Color kGoldDeep = Color::Bytes(0xE0, 0x8A, 0x10);

// The backdrop's gradient: `sky` at the top, `ground` at the bottom.
struct Look {
    Color sky;
    Color ground;
};

// The collect themes' colours follow the order of the four collect items.
const Look kCollectLooks[] = {
    {Color::Bytes(0xFF, 0x9E, 0xC4), Color::Bytes(0xC8, 0x3A, 0x7A)},
    {Color::Bytes(0x8E, 0xE0, 0x9A), Color::Bytes(0x2E, 0x9A, 0x4E)},
    {Color::Bytes(0x9E, 0xD0, 0xFF), Color::Bytes(0x2E, 0x6E, 0xC8)},
    {Color::Bytes(0xFF, 0xD0, 0x8A), Color::Bytes(0xD8, 0x7A, 0x1E)},
};

void PaintBackdrop(Painter& p, const Look& look) {
    const auto frame = sdf::RoundedBox({kWidth / 2.f, kHeight / 2.f}, {310, 140}, 36);
    p.FillOutlined(frame, Paint::Vertical(look.sky, look.ground, 10, 290), kInk, 6, 6);
    // Soft rays behind the emblem.
    for (int i = 0; i < 12; ++i) {
        // The triangles reach well past the panel, so they are cut to the frame's rounded shape.
        // Each adds only 8 percent white; the rays grow brighter where several overlap.
        const float angle = static_cast<float>(i) * 30.f;
        const auto ray =
            sdf::Intersect(frame, sdf::RegularPolygon({kWidth / 2.f, 150}, 420, 3, angle));
        p.Fill(ray, Paint::Solid(Color(1, 1, 1, 0.08f)));
    }
    // The glow fades to nothing at 120, the circle's own radius, so no rim shows.
    p.Fill(sdf::Circle({kWidth / 2.f, 150}, 120),
           Paint::Radial(Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0), {320, 150}, 0, 120));
}

void PaintStarBasket(Painter& p) {
    const auto basket = sdf::RoundedBox({320, 190}, {92, 52}, 20);
    p.FillOutlined(
        basket,
        Paint::Vertical(Color::Bytes(0xD8, 0x9A, 0x56), Color::Bytes(0x9A, 0x5A, 0x26), 140, 242),
        kInk);
    for (float x : {260.f, 300.f, 340.f, 380.f}) {
        p.Fill(sdf::Segment({x, 150}, {x, 232}, 3), Paint::Solid(Color(0, 0, 0, 0.18f)));
    }
    // The first element names its type so that the bare braces after it are read as tuples too.
    // The gradient runs from y - r to y + r, giving stars of all sizes the full colour range: the
    // largest runs from 48 to 136.
    for (auto [x, y, r] :
         {std::tuple{270.f, 118.f, 34.f}, {370.f, 112.f, 30.f}, {320.f, 92.f, 44.f}}) {
        p.FillOutlined(sdf::Star({x, y}, r, r * 0.45f, 5),
                       Paint::Vertical(Color::Bytes(0xFF, 0xF4, 0xA0), kGoldDeep, y - r, y + r),
                       kInk, 4, 3);
    }
}

void PaintTrophy(Painter& p) {
    const auto cup =
        sdf::Union(sdf::Ellipse({320, 118}, {78, 62}), sdf::RoundedBox({320, 84}, {84, 22}, 10));
    // Two rings, made by cutting circles of radius 20 out of circles of radius 34, which leaves
    // handles 14 thick.
    const auto handles =
        sdf::Subtract(sdf::Union(sdf::Circle({236, 116}, 34), sdf::Circle({404, 116}, 34)),
                      sdf::Union(sdf::Circle({236, 116}, 20), sdf::Circle({404, 116}, 20)));
    const auto stem = sdf::Union(sdf::RoundedBox({320, 196}, {18, 26}, 6),
                                 sdf::RoundedBox({320, 236}, {64, 18}, 8));
    // Joined into one shape before painting, so the outline follows the whole silhouette and does
    // not cross the seams between cup, handles and stem. The gradient also runs through unbroken,
    // down to the foot at 254.
    p.FillOutlined(sdf::Union(sdf::Union(cup, handles), stem),
                   Paint::Vertical(Color::Bytes(0xFF, 0xEC, 0x8A), kGoldDeep, 60, 254), kInk);
    p.Fill(sdf::Star({320, 120}, 30, 13, 5), Paint::Solid(Color::Bytes(0xFF, 0xFF, 0xF0)));
}

void PaintPodium(Painter& p) {
    struct Step {
        float x, top;
        Color color;
    };
    // The middle step comes last because it overlaps its neighbours: it begins at x = 266, while
    // the left one ends at 284.
    for (const Step& s : {Step{230, 170, Color::Bytes(0xC0, 0xC8, 0xD8)},
                          Step{410, 190, Color::Bytes(0xE0, 0x9A, 0x5A)}, Step{320, 130, kGold}}) {
        // All steps stand on y = 258. For top 130 the half height is 64 and the centre 194, so the
        // box spans 130 to 258.
        const float half = (258 - s.top) / 2;
        p.FillOutlined(sdf::RoundedBox({s.x, s.top + half}, {54, half}, 8), Paint::Solid(s.color),
                       kInk);
    }
    p.FillOutlined(
        sdf::Polygon(
            {{280, 110}, {290, 64}, {310, 92}, {320, 54}, {330, 92}, {350, 64}, {360, 110}}),
        Paint::Vertical(Color::Bytes(0xFF, 0xF4, 0xA0), kGoldDeep, 54, 110), kInk);
}

// The points follow the outline in order, and the gradient covers the bolt's own height, 40 to
// 262. The sparkles lie clear of it on both sides.
void PaintBolt(Painter& p) {
    const auto bolt = sdf::Polygon(
        {{352, 40}, {262, 160}, {318, 160}, {288, 262}, {384, 128}, {328, 128}, {368, 40}});
    p.FillOutlined(bolt, Paint::Vertical(Color::Bytes(0xFF, 0xF6, 0x9A), kGoldDeep, 40, 262), kInk,
                   5, 5);
    for (auto [x, y] : {std::pair{230.f, 90.f}, {420.f, 210.f}, {410.f, 70.f}}) {
        p.Fill(sdf::Star({x, y}, 16, 5, 4), Paint::Solid(Color(1, 1, 1, 0.9f)));
    }
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    if (name.rfind("banner_collect_", 0) == 0) {
        // Reads only the last character: "banner_collect_2" gives 2. The clamp keeps any other
        // ending inside the four looks; a bare "banner_collect_" gives 3.
        const int index = std::clamp(name.back() - '0', 0, 3);
        return engine::PaintedSprite(name, kWidth, kHeight, [index](Painter& p) {
            PaintBackdrop(p, kCollectLooks[index]);
            PaintStarBasket(p);
        });
    }
    struct Entry {
        const char* name;
        Look look;
        void (*emblem)(Painter&);
    };
    // These names must match what BannerSprite returns, or the lookup falls through to null.
    static const Entry entries[] = {
        {"banner_achievement",
         {Color::Bytes(0xC8, 0xA8, 0xFF), Color::Bytes(0x6A, 0x3A, 0xC8)},
         PaintTrophy},
        {"banner_ranking",
         {Color::Bytes(0x8A, 0xD8, 0xFF), Color::Bytes(0x1E, 0x5A, 0xB8)},
         PaintPodium},
        {"banner_rush",
         {Color::Bytes(0xFF, 0xA8, 0x8A), Color::Bytes(0xC8, 0x2E, 0x2E)},
         PaintBolt},
    };
    for (const Entry& entry : entries) {
        if (name != entry.name) continue;
        return engine::PaintedSprite(name, kWidth, kHeight, [entry](Painter& p) {
            PaintBackdrop(p, entry.look);
            entry.emblem(p);
        });
    }
    return nullptr;
}

}  // namespace

// The clamp keeps the index to a single digit, which MakeSprite relies on: 7 gives
// "banner_collect_3" and -1 gives "banner_collect_0". The other banners ignore collectIndex.
std::string BannerSprite(Banner banner, int collectIndex) {
    switch (banner) {
        case Banner::Collect:
            return "banner_collect_" + std::to_string(std::clamp(collectIndex, 0, 3));
        case Banner::Achievement:
            return "banner_achievement";
        case Banner::Ranking:
            return "banner_ranking";
        case Banner::Rush:
            return "banner_rush";
    }
    return "";
}

// EventIntroPanelController::Spawn calls this for every popup, ahead of adding the banner image.
void Register() {
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
}

}  // namespace event_popup_art
