/*
 * Paints the tutorial's sprites from signed distance shapes and builds the animated pointing hand.
 * A request through Sprite registers the atlas first, then a lookup by name leads to Make, which
 * picks the painter and the canvas size from one table. The portraits share PaintFace and add
 * their own hat, hair or tie on top, so the order of the calls decides what covers what. In the
 * painters y grows downward and box sizes are half extents, while the hand is placed in UI space,
 * where y grows upward.
 */
#include "restaurant/tutorial/TutorialArt.h"

#include <cmath>

#include "board/BoardScreenArt.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"

namespace tutorial_art {
namespace {

using namespace engine::painting;
const Color kInk = Color::Bytes(0x4A, 0x2C, 0x1A);
const Color kSkin = Color::Bytes(0xFF, 0xD9, 0xB8);
const Color kSkinShade = Color::Bytes(0xF0, 0xB2, 0x8A);

// Pieces meant to read as one object are joined with Union before they come here: the rim then
// follows the joint outline, whereas outlining them one by one would leave ink lines where they
// meet.
void Outlined(Painter& p, const Sdf& shape, const Paint& paint, float rim = 5) {
    p.FillOutlined(shape, paint, kInk, rim);
}

// A round friendly face on a round backdrop, eyes and smile drawn in ink.
void PaintFace(Painter& p, Color backdrop, Color backdropEdge) {
    // A radius of 120 around 128 reaches from 8 to 248, which leaves 8 units on each side for the
    // rim.
    Outlined(p, sdf::Circle({128, 128}, 120),
             Paint::Radial(backdrop, backdropEdge, {128, 110}, 20, 124));
    Outlined(p, sdf::Ellipse({128, 150}, {70, 76}), Paint::Vertical(kSkin, kSkinShade, 80, 226));
    p.Fill(sdf::Circle({102, 146}, 9), Paint::Solid(kInk));
    p.Fill(sdf::Circle({154, 146}, 9), Paint::Solid(kInk));
    p.Fill(sdf::Circle({105, 143}, 3), Paint::Solid(Color::White()));
    p.Fill(sdf::Circle({157, 143}, 3), Paint::Solid(Color::White()));
    p.Fill(sdf::Circle({86, 176}, 11), Paint::Solid(Color(1, 0.45f, 0.45f, 0.45f)));
    p.Fill(sdf::Circle({170, 176}, 11), Paint::Solid(Color(1, 0.45f, 0.45f, 0.45f)));
    // The cutting circle has the same radius but sits 12 higher, so a crescent remains that is
    // thickest in the middle, from y 184 to 196.
    Sdf smile = sdf::Subtract(sdf::Circle({128, 172}, 24), sdf::Circle({128, 160}, 24));
    p.Fill(smile, Paint::Solid(kInk));
}

void PaintChef(Painter& p) {
    PaintFace(p, Color::Bytes(0xFF, 0xE9, 0xA8), Color::Bytes(0xF5, 0xB9, 0x4A));
    // The toque: a puffed top over a band.
    Sdf puff = sdf::Union(sdf::Union(sdf::Circle({92, 52}, 30), sdf::Circle({128, 38}, 34)),
                          sdf::Circle({164, 52}, 30));
    // The band covers y 64 to 100 and the face starts at 74, so the hat must be painted after the
    // face to sit on the forehead.
    Sdf toque = sdf::Union(puff, sdf::RoundedBox({128, 82}, {52, 18}, 6));
    Outlined(p, toque, Paint::Vertical(Color::White(), Color::Bytes(0xE4, 0xE8, 0xF0), 10, 100));
    p.Fill(sdf::Segment({110, 70}, {110, 96}, 2), Paint::Solid(Color::Bytes(0xC8, 0xCE, 0xDA)));
    p.Fill(sdf::Segment({146, 70}, {146, 96}, 2), Paint::Solid(Color::Bytes(0xC8, 0xCE, 0xDA)));
    // A curled moustache.
    p.Fill(sdf::Union(sdf::Ellipse({114, 166}, {16, 7}), sdf::Ellipse({142, 166}, {16, 7})),
           Paint::Solid(Color::Bytes(0x6B, 0x3A, 0x1E)));
}

void PaintOwner(Painter& p) {
    PaintFace(p, Color::Bytes(0xC9, 0xE8, 0xFF), Color::Bytes(0x5E, 0x9F, 0xE0));
    // Swept hair and a red bow tie.
    Sdf hair =
        sdf::Subtract(sdf::Ellipse({128, 104}, {76, 48}), sdf::Ellipse({138, 132}, {70, 40}));
    Outlined(
        p, hair,
        Paint::Vertical(Color::Bytes(0x8A, 0x4E, 0x24), Color::Bytes(0x5C, 0x30, 0x14), 56, 130));
    // The two triangles touch only at the point (128, 234); the circle added below covers that
    // joint as the knot.
    Sdf bow = sdf::Union(sdf::Polygon({{92, 222}, {128, 234}, {92, 248}}),
                         sdf::Polygon({{164, 222}, {128, 234}, {164, 248}}));
    Outlined(p, sdf::Union(bow, sdf::Circle({128, 234}, 9)),
             Paint::Solid(Color::Bytes(0xE8, 0x3B, 0x3B)), 4);
}

void PaintGuest(Painter& p) {
    PaintFace(p, Color::Bytes(0xD8, 0xF5, 0xC8), Color::Bytes(0x6C, 0xC0, 0x5A));
    // A cap with a peak.
    Sdf cap = sdf::Subtract(sdf::Circle({128, 110}, 62), sdf::RoundedBox({128, 150}, {80, 40}, 4));
    Outlined(
        p, sdf::Union(cap, sdf::Ellipse({172, 108}, {40, 10})),
        Paint::Vertical(Color::Bytes(0xFF, 0x9C, 0x40), Color::Bytes(0xE0, 0x60, 0x10), 50, 118));
}

void PaintSpeech(Painter& p) {
    Sdf body = sdf::RoundedBox({128, 112}, {118, 100}, 36);
    // The tail starts inside the body, whose lower edge is at y 212, so that the union has no gap,
    // and its tip ends at y 250.
    Sdf tail = sdf::Polygon({{40, 190}, {20, 250}, {96, 200}});
    Outlined(
        p, sdf::Union(body, tail),
        Paint::Vertical(Color::Bytes(0xFF, 0xFD, 0xF4), Color::Bytes(0xFF, 0xEE, 0xCC), 10, 220));
}

void PaintFrame(Painter& p) {
    // Half extents of 120 and 104 leave a band 16 wide. The middle stays empty, so the control
    // being pointed at shows through.
    Sdf ring = sdf::Subtract(sdf::RoundedBox({128, 128}, {120, 120}, 30),
                             sdf::RoundedBox({128, 128}, {104, 104}, 22));
    // With no offset the shadow spreads evenly and works as a glow; it goes first so that the ring
    // lies over it.
    p.Shadow(ring, {0, 0}, 10, Color(1, 0.9f, 0.3f, 0.9f));
    p.Fill(ring,
           Paint::Vertical(Color::Bytes(0xFF, 0xF3, 0x8A), Color::Bytes(0xFF, 0xB8, 0x1C), 8, 248));
}

void PaintArrow(Painter& p) {
    // The shaft ends at y 90, 10 units inside the head, whose tip at y 124 makes the arrow point
    // down.
    Sdf shaft = sdf::RoundedBox({64, 50}, {20, 40}, 8);
    Sdf head = sdf::Polygon({{14, 80}, {114, 80}, {64, 124}});
    Outlined(
        p, sdf::Union(shaft, head),
        Paint::Vertical(Color::Bytes(0xFF, 0xE2, 0x4A), Color::Bytes(0xF2, 0x84, 0x1A), 10, 124));
}

void PaintGift(Painter& p) {
    const Color red = Color::Bytes(0xF2, 0x4B, 0x5A);
    const Color redShade = Color::Bytes(0xC0, 0x23, 0x3A);
    const Color gold = Color::Bytes(0xFF, 0xD8, 0x4A);
    Outlined(p, sdf::RoundedBox({128, 170}, {84, 66}, 12),
             Paint::Vertical(red, redShade, 104, 236));
    // The lid comes after the box and covers its top 22 units, from y 104 to 126. The ribbon
    // follows both so that it runs over the seam, and the bow comes last to hide the ribbon's
    // upper end.
    Outlined(p, sdf::RoundedBox({128, 104}, {96, 22}, 10), Paint::Vertical(red, redShade, 82, 126));
    p.Fill(sdf::RoundedBox({128, 170}, {16, 66}, 3), Paint::Solid(gold));
    p.Fill(sdf::RoundedBox({128, 104}, {16, 22}, 3), Paint::Solid(gold));
    Sdf bow = sdf::Union(sdf::Ellipse({96, 64}, {34, 20}), sdf::Ellipse({160, 64}, {34, 20}));
    Outlined(p, sdf::Union(bow, sdf::Circle({128, 72}, 16)),
             Paint::Vertical(gold, Color::Bytes(0xF0, 0xA0, 0x10), 40, 90), 4);
    p.Fill(sdf::Star({200, 40}, 18, 7, 4), Paint::Solid(Color::White()));
}

// The table is built on the first call and reused. A new picture needs its name constant, its
// painter and an entry here.
std::shared_ptr<engine::Sprite> Make(const std::string& name) {
    static const Recipes recipes = {
        {kChef, {256, 256, PaintChef}},   {kOwner, {256, 256, PaintOwner}},
        {kGuest, {256, 256, PaintGuest}}, {kSpeech, {256, 256, PaintSpeech}},
        {kFrame, {256, 256, PaintFrame}}, {kArrow, {128, 128, PaintArrow}},
        {kGift, {256, 256, PaintGift}},
    };
    auto sprite = FromRecipes(recipes, name);
    // Only the speech panel gets a border, so that it can be stretched as a sliced image with its
    // edges intact. The null test comes first because an unknown name yields no sprite.
    if (sprite && name == kSpeech) sprite->border = {60, 70, 60, 60};
    return sprite;
}

void Register() {
    engine::painting::RegisterOnce(kAtlas, Make);
}

}  // namespace

std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    Register();
    return engine::SpriteAtlases::Find(kAtlas, name);
}

// The empty "Hand" object marks the point to touch, and the picture is its child, so callers can
// move the hand while the clips scale only the picture. No clip is started and the object is left
// inactive; the caller does both.
engine::SkeletonAnimation* CreateHand(engine::GameObject* parent) {
    // The hand's picture belongs to the board screen's atlas, which must be registered before
    // AddImage asks for it.
    board_screen_art::Register();
    engine::GameObject* hand = engine::CreateUiObject("Hand", parent, {0.5f, 0.5f}, {}, {0, 0});
    hand->SetActive(false);
    // The fingertip is the hand's point; the picture hangs below it.
    engine::GameObject* picture =
        engine::CreateUiObject("Picture", hand, {0.5f, 0.5f}, {22, -70}, {118, 152});
    // The hand lies over the control it points at; as a raycast target it would catch the player's
    // tap itself.
    engine::AddImage(picture, board_screen_art::kAtlas, board_screen_art::kHand)->raycastTarget =
        false;
    auto* skeleton = hand->AddComponent<engine::SkeletonAnimation>();
    skeleton->unscaledTime = true;
    // The clips keep this raw pointer, so the picture must exist for as long as they play.
    engine::Transform* pose = &picture->transform();
    skeleton->AddClip({"press", 0.6f, {}, [pose](float t) {
                           // Half a sine wave: scale 1 at 0 s, 0.85 at 0.3 s and 1 again at 0.6 s.
                           // The min holds later times at the end pose.
                           const float down = std::sin(std::min(t / 0.6f, 1.0f) * kPi);
                           pose->localScale = engine::Vec2{1, 1} * (1 - 0.15f * down);
                       }});
    skeleton->AddClip(
        {"idle", 1.6f, {}, [pose](float t) {
             // A full sine wave: 1.04 at 0.4 s, 0.96 at 1.2 s and back to 1 at 1.6 s, so a repeat
             // joins without a jump.
             pose->localScale = engine::Vec2{1, 1} * (1 + 0.04f * std::sin(t / 1.6f * 2 * kPi));
         }});
    return skeleton;
}

}  // namespace tutorial_art
