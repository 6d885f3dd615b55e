/*
 * Paints the board's small pictures from geometric shapes and builds the templates for item views,
 * their overlays, the clock and the recipe markers. The first call of BoardTemplates registers the
 * atlas, with MakeSprite as the function that paints a sprite by name, and then builds the whole
 * set once. Each template wraps a function that adds children and components to the GameObject it
 * is given, and OverlayMotion animates the overlays while they are enabled. Install shares the
 * finished set with the resource registry and the main board, while MakeItemTemplate lets another
 * board supply its own controllers and keep the same clock and layout.
 */
#include "board/BoardArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "board/BoardController.h"
#include "board/EffectItemController.h"
#include "board/ItemController.h"
#include "board/ItemSourceController.h"
#include "board/ItemTy8EffectController.h"
#include "board/SubTypeController.h"
#include "core/ResourceHelper.h"
#include "core/ui/DisplayItem.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Painter.h"
#include "engine/ParticleBurst.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tween.h"

namespace board_art {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Paint;
using engine::Painter;
using engine::Sdf;
using engine::Vec2;
namespace sdf = engine::sdf;
namespace ui = engine::art::ui;

constexpr float kPi = 3.14159265f;
// Side of the hit box and of the Status overlay. The item picture is 100 wide, so when centred it
// leaves 4 units free on each side.
constexpr float kViewSize = 108;
constexpr float kPictureSize = 100;
// Markers and hints draw over the neighbouring cells' items.
constexpr int kOverlayOrder = 5;

// --- sprites ---

void PaintBubble(Painter& p, Color rim, Color inner) {
    // The centre of a 128-pixel sprite. The radius of 58 used below leaves 6 pixels free towards
    // each edge.
    const Vec2 c{64, 64};
    // The fill goes from nearly clear at radius 20 to about half opaque at the rim, so an item
    // under the bubble stays visible.
    p.Fill(sdf::Circle(c, 58),
           Paint::Radial(inner.WithAlpha(0.05f), rim.WithAlpha(0.55f), c, 20, 58));
    p.Stroke(sdf::Circle(c, 57), 3, Paint::Solid(Color(1, 1, 1, 0.75f)));
    // The two highlights are painted after the body and the rim, so they lie on top of both.
    p.Fill(sdf::Ellipse({44, 38}, {17, 10}), Paint::Solid(Color(1, 1, 1, 0.8f)));
    p.Fill(sdf::Circle({84, 92}, 5), Paint::Solid(Color(1, 1, 1, 0.55f)));
}

void PaintCobweb(Painter& p) {
    const Vec2 c{64, 64};
    const Paint strand = Paint::Solid(Color(0.97f, 0.97f, 1, 0.85f));
    for (int i = 0; i < 8; ++i) {
        // Eight strands stand 45 degrees apart. The extra 0.2 radians, about 11.5 degrees, tilts
        // the web so that no strand runs exactly level or upright.
        float a = i * kPi / 4 + 0.2f;
        p.Fill(sdf::Segment(c, c + Vec2{std::cos(a), std::sin(a)} * 62, 1.6f), strand);
    }
    for (float radius : {18.0f, 34.0f, 50.0f}) {
        // The rings have eight corners to match the eight strands.
        p.Stroke(sdf::RegularPolygon(c, radius, 8, 11), 2.2f, strand);
    }
    // A thin veil that is clear in the middle and reaches a quarter opacity near the edge, so the
    // webbed item can still be recognised.
    p.Fill(sdf::Circle(c, 60),
           Paint::Radial(Color(1, 1, 1, 0.0f), Color(1, 1, 1, 0.25f), c, 30, 60));
}

// A closed cardboard box; `variant` 0 to 2 changes its tape and label.
void PaintCarton(Painter& p, int variant) {
    const Color card = Color::Bytes(0xD2, 0x9A, 0x5E);
    const Color cardDark = Color::Bytes(0xA8, 0x70, 0x3A);
    const Color edge = Color::Bytes(0x6E, 0x43, 0x1E);
    Sdf box = sdf::RoundedBox({64, 68}, {52, 48}, 10);
    // In sprite coordinates y grows downward, so an offset of 5 puts the shadow below the box.
    // Transform positions in the templates use the opposite direction, with positive y upward.
    p.Shadow(box, {0, 5}, 5, Color(0, 0, 0, 0.35f));
    // The larger shape is painted first and the box covers its middle, which leaves a dark outline
    // 3 pixels wide.
    p.Fill(sdf::Grow(box, 3), Paint::Solid(edge));
    // The gradient limits are the top and bottom of the box, 68 - 48 = 20 and 68 + 48 = 116. They
    // must change together with its size or position.
    p.Fill(box, Paint::Vertical(card, cardDark, 20, 116));
    // The lid's flaps meet in the middle.
    p.Fill(sdf::RoundedBox({64, 34}, {52, 14}, 8), Paint::Solid(card.Lighter(0.12f)));
    // The seam lies at y 48, the lower edge of the lid flaps: 34 + 14.
    p.Fill(sdf::Segment({14, 48}, {114, 48}, 1.5f), Paint::Solid(edge.WithAlpha(0.6f)));
    const Paint tape = Paint::Solid(Color::Bytes(0xF2, 0xD9, 0x9A));
    p.Fill(sdf::RoundedBox({64, 68}, {10, 48}, 2), tape);
    // The variants build on each other: 0 has the upright tape only, while 1 and 2 both add the
    // crossing tape and then differ in their label. Any variant above 2 would get the cross and no
    // label.
    if (variant >= 1) p.Fill(sdf::RoundedBox({64, 80}, {52, 8}, 2), tape);
    if (variant == 1) {
        p.Fill(sdf::RoundedBox({92, 98}, {14, 9}, 3), Paint::Solid(Color::Bytes(0xE0, 0x4A, 0x3A)));
    } else if (variant == 2) {
        p.Fill(sdf::RoundedBox({36, 98}, {16, 10}, 3), Paint::Solid(Color(1, 1, 1, 0.92f)));
        // Both text lines stay inside the white label, which spans y 88 to 108.
        for (float y : {95.0f, 101.0f}) {
            p.Fill(sdf::Segment({26, y}, {46, y}, 1), Paint::Solid(Color(0.4f, 0.4f, 0.45f, 0.8f)));
        }
    }
}

void PaintSelection(Painter& p) {
    Sdf frame = sdf::RoundedBox({64, 64}, {56, 56}, 20);
    // The wide translucent stroke goes down first and the narrow opaque one over it, so the frame
    // appears to have a soft halo.
    p.Stroke(frame, 12, Paint::Solid(Color::Bytes(0xFF, 0xF3, 0x9A, 0x50)));
    p.Stroke(frame, 5, Paint::Solid(Color::Bytes(0xFF, 0xE0, 0x4A)));
}

// A round badge of a 48-pixel sprite: a white ring round a disc shaded
// from `top` to `bottom`, on a soft shadow.
void PaintBadgeDisc(Painter& p, Color top, Color bottom) {
    // With the ring of 2.5 the badge reaches radius 21.5, which fits in the 24 pixels from the
    // centre to the edge. The gradient limits 5 and 43 are the top and bottom of this disc.
    Sdf disc = sdf::Circle({24, 24}, 19);
    p.Shadow(disc, {0, 2}, 2, Color(0, 0, 0, 0.3f));
    p.Fill(sdf::Grow(disc, 2.5f), Paint::Solid(Color::White()));
    p.Fill(disc, Paint::Vertical(top, bottom, 5, 43));
}

void PaintCheckBadge(Painter& p) {
    PaintBadgeDisc(p, Color::Bytes(0x7E, 0xE0, 0x5A), Color::Bytes(0x2E, 0xA0, 0x3A));
    // The two strokes share the point (21, 32). The union makes them one shape, so the tick is
    // filled once with no seam at the bend.
    p.Fill(
        sdf::Union(sdf::Segment({14, 25}, {21, 32}, 3.2f), sdf::Segment({21, 32}, {34, 17}, 3.2f)),
        Paint::Solid(Color::White()));
}

void PaintDailyBadge(Painter& p) {
    PaintBadgeDisc(p, Color::Bytes(0x6A, 0xC4, 0xFF), Color::Bytes(0x2A, 0x70, 0xD8));
    p.Fill(sdf::Star({24, 24}, 12, 5.5f, 5), Paint::Solid(Color::White()));
}

void PaintLockBadge(Painter& p) {
    PaintBadgeDisc(p, Color::Bytes(0xFF, 0xC2, 0x4A), Color::Bytes(0xE0, 0x7A, 0x1A));
    // The shackle is a full ring. The lock body is painted afterwards from y 22 to 36 and hides
    // its lower part.
    p.Stroke(sdf::Circle({24, 19}, 6), 3, Paint::Solid(Color::White()));
    p.Fill(sdf::RoundedBox({24, 29}, {9, 7}, 2), Paint::Solid(Color::White()));
    // The keyhole repeats the bottom colour of the disc, so it looks cut through the white body.
    p.Fill(sdf::Circle({24, 29}, 2.2f), Paint::Solid(Color::Bytes(0xE0, 0x7A, 0x1A)));
}

void PaintMaxBadge(Painter& p) {
    // The corner radius equals the half height of 12, which gives fully round ends. Grown by 2,
    // the pill spans x 2 to 62 and y 2 to 30, inside the 64 by 32 sprite.
    Sdf pill = sdf::RoundedBox({32, 16}, {28, 12}, 12);
    p.Shadow(pill, {0, 2}, 2, Color(0, 0, 0, 0.3f));
    p.Fill(sdf::Grow(pill, 2), Paint::Solid(Color::Bytes(0x8A, 0x4A, 0x10)));
    p.Fill(pill,
           Paint::Vertical(Color::Bytes(0xFF, 0xE6, 0x6A), Color::Bytes(0xF0, 0xA8, 0x20), 4, 28));
    p.Text("MAX", 15, true, {32, 16}, Color::White(), 2, Color::Bytes(0x8A, 0x4A, 0x10));
}

// Called by the atlas with a sprite name. An unknown name gives null, so a name used in a template
// has to be listed here as well.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    // The painters are grouped by canvas size because they draw at fixed pixel coordinates. A
    // badge centred on (24, 24) would sit in the upper left of a 128-pixel sprite, so a new
    // painter belongs in the map that matches its coordinates.
    static const std::map<std::string, std::function<void(Painter&)>> kPainters = {
        {"bubble",
         [](Painter& p) {
             PaintBubble(p, Color::Bytes(0x9A, 0xE8, 0xFF), Color::Bytes(0xE6, 0xFA, 0xFF));
         }},
        {"bubble_gift",
         [](Painter& p) {
             PaintBubble(p, Color::Bytes(0xFF, 0xD2, 0x5A), Color::Bytes(0xFF, 0xF4, 0xC8));
             p.Fill(sdf::Star({96, 30}, 11, 4, 4), Paint::Solid(Color::White()));
         }},
        {"cobweb", PaintCobweb},
        {"carton_1", [](Painter& p) { PaintCarton(p, 0); }},
        {"carton_2", [](Painter& p) { PaintCarton(p, 1); }},
        {"carton_3", [](Painter& p) { PaintCarton(p, 2); }},
        {"selection", PaintSelection},
    };
    static const std::map<std::string, std::function<void(Painter&)>> kBadges = {
        {"badge_check", PaintCheckBadge},
        {"badge_daily", PaintDailyBadge},
        {"badge_lock", PaintLockBadge},
    };
    if (auto it = kPainters.find(name); it != kPainters.end())
        return engine::PaintedSprite(name, 128, 128, it->second);
    if (auto it = kBadges.find(name); it != kBadges.end())
        return engine::PaintedSprite(name, 48, 48, it->second);
    if (name == "badge_max") return engine::PaintedSprite(name, 64, 32, PaintMaxBadge);
    return nullptr;
}

// Finds sprites only once the atlas is registered, which MakeTemplates does before it builds
// anything.
std::shared_ptr<engine::Sprite> BoardSprite(const std::string& name) {
    return engine::SpriteAtlases::Find(kAtlas, name);
}

// --- overlay motion ---

// Keeps an overlay alive while it is shown: a pulse of its scale, a bob up
// and down from where its template put it, or both.
class OverlayMotion : public engine::Component {
public:
    // The defaults switch both motions off: a scale of 1 means no pulse and a bob of 0 means no
    // movement.
    float pulseTo = 1;
    float bobBy = 0;
    // Time for one direction only. The motion runs back and forth, so a full cycle at the default
    // takes 1.2 seconds.
    float seconds = 0.6f;

protected:
    // The place is recorded once and not on each showing, so a position left over from a bob
    // cannot become the new rest. The templates set the position before they add this component.
    void Awake() override { rest_ = transform().localPosition; }
    void OnEnable() override {
        auto& tweens = engine::Tweens();
        engine::Transform& t = transform();
        // An earlier showing may have been stopped halfway, so scale and position are reset before
        // new tweens start. Otherwise a reused overlay could drift or change size over time.
        t.localScale = {1, 1};
        t.localPosition = rest_;
        if (pulseTo != 1) {
            // A loop count of -1 never ends by itself. The owner set here is what OnDisable uses
            // to find the tween and stop it.
            tweens.Scale(t, pulseTo, seconds)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetOwner(this);
        }
        if (bobBy != 0) {
            tweens.MoveLocal(t, rest_ + Vec2{0, bobBy}, seconds)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetOwner(this);
        }
    }
    // Without this the endless tweens would keep working on an overlay that is no longer shown.
    void OnDisable() override { engine::Tweens().KillOwner(this); }

private:
    Vec2 rest_;
};

// Pictures made here ignore touches, so a tap reaches the hit box on the item's root whatever
// overlay covers it. The image is returned so that callers can go on to change its type.
Image* AddPicture(GameObject* object, std::shared_ptr<engine::Sprite> sprite, Vec2 size,
                  Color color = Color::White(), int order = 0) {
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->size = size;
    image->color = color;
    image->raycastTarget = false;
    image->sortingOrder = order;
    return image;
}

std::shared_ptr<const engine::Prefab> Template(const std::string& name,
                                               std::function<void(GameObject&)> build) {
    // The build function is kept in the prefab and can run after the caller has returned, so the
    // lambdas capture their parameters by value.
    return std::make_shared<engine::Prefab>(name, std::move(build));
}

// A soft glow under the item, pulsing.
std::shared_ptr<const engine::Prefab> Glow(const std::string& name, Color color, float size,
                                           float pulse) {
    return Template(name, [color, size, pulse](GameObject& o) {
        // The glow keeps the default sorting order and not the raised one of the markers. A size
        // of 150 with a pulse of 1.12 swells to 168.
        AddPicture(&o, engine::SpriteAtlases::Find(engine::art::kUiAtlas, ui::kGlow), {size, size},
                   color);
        auto* motion = o.AddComponent<OverlayMotion>();
        motion->pulseTo = pulse;
        motion->seconds = 0.7f;
    });
}

// A burst of sparkles when shown.
std::shared_ptr<const engine::Prefab> Burst(const std::string& name, Color color, int count,
                                            const char* sprite) {
    // The sprite name is captured as a bare pointer, so it must outlive the template. The callers
    // pass constants.
    return Template(name, [color, count, sprite](GameObject& o) {
        auto* burst = o.AddComponent<engine::ParticleBurst>();
        burst->color = color;
        burst->count = count;
        burst->startSize = 40;
        burst->endSize = 10;
        burst->minSpeed = 160;
        burst->maxSpeed = 420;
        // Negative y pulls the sparkles down. Over the lifetime of 0.6 seconds gravity alone
        // accounts for a drop of 90 units.
        burst->gravity = {0, -500};
        burst->lifetime = 0.6f;
        // Enabling the object is enough to start the burst, so whoever shows the overlay needs no
        // separate play call.
        burst->playOnEnable = true;
        burst->sortingOrder = kOverlayOrder;
        burst->raycastTarget = false;
        burst->sprite = engine::SpriteAtlases::Find(engine::art::kUiAtlas, sprite);
    });
}

// A short word on a button-like pill above the item, bobbing.
std::shared_ptr<const engine::Prefab> Hint(const std::string& name, const std::string& textKey,
                                           float width, const char* button) {
    return Template(name, [textKey, width, button](GameObject& o) {
        // The pill is a child, so the bobbing moves it and its label together while the root stays
        // where its owner put it.
        GameObject* pill = GameObject::Create("Pill", &o);
        pill->transform().localPosition = {0, 60};
        // Sliced drawing keeps the button's corners undistorted, although the hints share a height
        // of 58 and range in width from 110 to 240.
        AddPicture(pill, engine::SpriteAtlases::Find(engine::art::kUiAtlas, button), {width, 58},
                   Color::White(), kOverlayOrder)
            ->type = Image::Type::Sliced;
        auto* label = GameObject::Create("Label", pill)->AddComponent<engine::Text>();
        // The text is looked up when the object is built. The template itself holds only the key.
        label->text = engine::Texts().Get(textKey);
        label->fontSize = 28;
        label->bold = true;
        // Leaves 8 units on each side of the pill: the 110-wide tap hint gets a text box of 94.
        label->size = {width - 16, 40};
        label->transform().localPosition = {0, 3};
        label->outlineColor = Color::Bytes(0x1B, 0x25, 0x45);
        label->outlineWidth = 3;
        label->bestFit = true;  // one line on the pill in every language
        label->raycastTarget = false;
        label->sortingOrder = kOverlayOrder;
        auto* motion = pill->AddComponent<OverlayMotion>();
        motion->bobBy = 8;
        motion->seconds = 0.45f;
    });
}

// A badge in a corner of the item (the slot places it).
std::shared_ptr<const engine::Prefab> Badge(const std::string& name, const std::string& sprite,
                                            Vec2 size) {
    return Template(name, [sprite, size](GameObject& o) {
        AddPicture(&o, BoardSprite(sprite), size, Color::White(), kOverlayOrder);
    });
}

std::vector<std::shared_ptr<const engine::Prefab>> MakeEffects() {
    // The list gets its full size first and is then filled by enum value, so the order of the
    // calls below does not matter. A slot without a call stays null.
    std::vector<std::shared_ptr<const engine::Prefab>> effects(kItemEffectCount);
    auto set = [&effects](ITEM_EFFECT slot, std::shared_ptr<const engine::Prefab> prefab) {
        effects[static_cast<size_t>(slot)] = std::move(prefab);
    };
    set(ITEM_EFFECT::effChestCanDrop,
        Glow("ChestCanDrop", Color::Bytes(0xFF, 0xB8, 0x3A), 150, 1.12f));
    set(ITEM_EFFECT::effCanMerge, Glow("CanMerge", Color::Bytes(0xFF, 0xFF, 0xE0), 170, 1.15f));
    set(ITEM_EFFECT::effSpawn, Burst("Spawn", Color::Bytes(0xFF, 0xF2, 0xA8), 14, ui::kSparkle));
    set(ITEM_EFFECT::effCanDropSub, Glow("CanDropSub", Color::Bytes(0x9A, 0xF0, 0x7A), 146, 1.1f));
    set(ITEM_EFFECT::effCanDrop, Glow("CanDrop", Color::Bytes(0xFF, 0xF0, 0x8A), 146, 1.08f));
    set(ITEM_EFFECT::effUseTimeSkip,
        Burst("TimeSkip", Color::Bytes(0x7A, 0xE6, 0xFF), 18, ui::kDot));
    set(ITEM_EFFECT::effItemType4,
        Glow("HighlightBlue", Color::Bytes(0x6A, 0xB8, 0xFF), 146, 1.06f));
    set(ITEM_EFFECT::goTapMe, Hint("TapMe", "txt_board_tap_me", 110, ui::kButtonGreen));
    set(ITEM_EFFECT::goOpenMe, Hint("OpenMe", "txt_board_open_me", 124, ui::kButtonOrange));
    set(ITEM_EFFECT::goFull, Hint("Full", "txt_board_full", 240, ui::kButtonRed));
    set(ITEM_EFFECT::goRecharging,
        Hint("Recharging", "txt_board_recharging", 230, ui::kButtonBlue));
    set(ITEM_EFFECT::goSelected, Template("Selected", [](GameObject& o) {
            // At 124 the frame is larger than the 108 view, so it shows around the item and its
            // status picture.
            AddPicture(&o, BoardSprite("selection"), {124, 124});
            auto* motion = o.AddComponent<OverlayMotion>();
            motion->pulseTo = 1.04f;
            motion->seconds = 0.5f;
        }));
    set(ITEM_EFFECT::goCanOpen, Badge("CanOpen", "badge_lock", {36, 36}));
    set(ITEM_EFFECT::goTask, Badge("Task", "badge_check", {36, 36}));
    set(ITEM_EFFECT::goMax, Badge("Max", "badge_max", {48, 24}));
    set(ITEM_EFFECT::goDailyTask, Badge("DailyTask", "badge_daily", {36, 36}));
    set(ITEM_EFFECT::goImgEffect, Template("Status", [](GameObject& o) {
            // Starts without a sprite. The template fixes only the size, which is the same as the
            // hit box.
            AddPicture(&o, nullptr, {kViewSize, kViewSize});
        }));
    set(ITEM_EFFECT::goTaskCanDone, Template("TaskCanDone", [](GameObject& o) {
            // The green is about 56 percent opaque (0x90 of 255) and reaches 2 units past the view
            // on each side.
            AddPicture(&o, engine::SpriteAtlases::Find(engine::art::kUiAtlas, "rounded_24"),
                       {112, 112}, Color::Bytes(0x7E, 0xE0, 0x5A, 0x90))
                ->type = Image::Type::Sliced;
        }));
    return effects;
}

std::shared_ptr<const engine::Prefab> MakeClock() {
    return Template("Clock", [](GameObject& o) {
        const Vec2 size{40, 40};
        // All three parts share one size and sorting order, so they are created from back to
        // front: backing, fill, frame. The lambda holds the object by reference, which works
        // because it is used only during this build.
        auto part = [&o, size](const char* name, const char* sprite, Color color) {
            return AddPicture(GameObject::Create(name, &o),
                              engine::SpriteAtlases::Find(engine::art::kUiAtlas, sprite), size,
                              color, kOverlayOrder);
        };
        part("Back", ui::kClock, Color(0.1f, 0.12f, 0.2f, 0.65f));
        Image* fill = part("Fill", ui::kClock, Color::Bytes(0x7B, 0xD8, 0x4F));
        // The radial fill type lets the disc be shown as a partial sweep, with the dark backing
        // visible where it is not filled.
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Radial360;
        fill->fillOrigin = 2;
        part("Frame", ui::kClockFrame, Color::White());
    });
}

// The recipe's wanted ingredient in a small frame: grey while the board has
// none, green and bobbing when one can be dropped in.
std::shared_ptr<const engine::Prefab> Ingredient(const std::string& name, Color frame, bool ready) {
    return Template(name, [frame, ready](GameObject& o) {
        GameObject* marker = GameObject::Create("Marker", &o);
        // The frame is 50 wide and centred at x 38, so it reaches 63 while the view ends at 54. It
        // overlaps the neighbouring cell and needs the overlay order to stay visible there.
        marker->transform().localPosition = {38, 42};
        AddPicture(marker, engine::SpriteAtlases::Find(engine::art::kUiAtlas, ui::kFrame), {50, 50},
                   frame, kOverlayOrder)
            ->type = Image::Type::Sliced;
        GameObject* icon = GameObject::Create("Icon", marker);
        auto* display = icon->AddComponent<DisplayItem>();
        // The icon has no sprite yet. The DisplayItem component is given the image so that an
        // ingredient can be put into it later.
        display->image = AddPicture(icon, nullptr, {40, 40}, Color::White(), kOverlayOrder);
        // Only the ready marker moves. The motion goes on the frame, so the icon inside it bobs
        // along.
        if (ready) {
            auto* motion = marker->AddComponent<OverlayMotion>();
            motion->bobBy = 5;
            motion->seconds = 0.5f;
        }
    });
}

std::shared_ptr<const engine::Prefab> MakeItem(const std::string& name,
                                               std::shared_ptr<const engine::Prefab> clock,
                                               EffectsFactory addEffects, ViewFactory addView) {
    return Template(name, [clock, addEffects, addView](GameObject& o) {
        // The root carries the only touch area added here, because the pictures below it ignore
        // touches.
        o.AddComponent<engine::HitBox>()->size = {kViewSize, kViewSize};
        o.AddComponent<engine::CanvasGroup>();
        auto* animator = o.AddComponent<engine::Animator>();
        for (const char* state : {"Default", "ItemBubble", "ItemTouchIdle", "ItemMergeOn"}) {
            animator->AddState({state, 1, {}});
        }
        // The picture sits two levels below the root, and the effects controller gets both levels.
        // It can therefore animate either one without moving the hit box.
        GameObject* body = GameObject::Create("Body", &o);
        GameObject* picture = GameObject::Create("Icon", body);
        Image* icon = AddPicture(picture, nullptr, {kPictureSize, kPictureSize});
        // Both factories must return a valid component, since the results are used at once. The
        // overlay controller is added before the view.
        EffectItemController* effects = addEffects(o);
        effects->pfClock = clock;
        effects->animator = animator;
        effects->body = body;
        effects->picture = picture;
        ItemController* view = addView(o);
        view->Icon = icon;
        // These sprites come from the board atlas, so it has to be registered before an item is
        // built. Their order in the list is fixed, and any code that picks one by position depends
        // on it.
        view->itemStatus = {BoardSprite("bubble"),   BoardSprite("bubble_gift"),
                            BoardSprite("cobweb"),   BoardSprite("carton_1"),
                            BoardSprite("carton_2"), BoardSprite("carton_3")};
    });
}

Templates MakeTemplates() {
    // Must come first, because every board sprite used by the templates is found through this
    // atlas.
    engine::SpriteAtlases::Register(kAtlas, MakeSprite);
    Templates t;
    t.clock = MakeClock();
    t.effects = MakeEffects();
    // The lambdas capture nothing, which is what lets them convert to the plain function pointers
    // of EffectsFactory and ViewFactory.
    t.item = MakeItem(
        "Item", t.clock, [](GameObject& o) { return o.AddComponent<EffectItemController>(); },
        [](GameObject& o) { return o.AddComponent<ItemController>(); });
    t.itemSource =
        Template("ItemSource", [](GameObject& o) { o.AddComponent<ItemSourceController>(); });
    t.subType = Template("SubType", [](GameObject& o) { o.AddComponent<SubTypeController>(); });
    // The two looks are made once outside the marker's build function, so all recipe markers share
    // the same pair of templates.
    auto want = Ingredient("RecipeWant", Color::Bytes(0xC8, 0xC8, 0xD0), false);
    auto ready = Ingredient("RecipeReady", Color::Bytes(0x7E, 0xE0, 0x5A), true);
    t.itemType8Effect = Template("RecipeMarker", [want, ready](GameObject& o) {
        auto* marker = o.AddComponent<ItemTy8EffectController>();
        marker->Type8_9Effect = want;
        marker->Type8_9EffectCanPutin = ready;
    });
    return t;
}

}  // namespace

const Templates& BoardTemplates() {
    // A local static is built on the first call, even if several threads arrive together, and the
    // reference stays valid until the program ends.
    static const Templates templates = MakeTemplates();
    return templates;
}

std::shared_ptr<const engine::Prefab> MakeItemTemplate(const std::string& name,
                                                       EffectsFactory addEffects,
                                                       ViewFactory addView) {
    // Going through BoardTemplates also makes sure that the atlas is registered, even if Install
    // has not run yet.
    return MakeItem(name, BoardTemplates().clock, addEffects, addView);
}

// Only shared pointers are copied, so the registry and the board use the same prefabs. A second
// call assigns the same set again.
void Install(ResourceHelper& resources, BoardController& board) {
    const Templates& t = BoardTemplates();
    resources.ItemsEffect = t.effects;
    resources.pfItemSourceController = t.itemSource;
    resources.pfSubTypeController = t.subType;
    resources.pfItemType8Effect = t.itemType8Effect;
    board.pfIem = t.item;
}

}  // namespace board_art
