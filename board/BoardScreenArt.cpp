/*
 * Draws the board screen's icons in code and builds the animated pointing hand from one of them.
 * The atlas is registered with MakeSprite as its source, whose recipe table gives the canvas size
 * and the painting function for a name. The painting functions work in canvas units with y growing
 * downwards, and they depend on paint order, since later shapes cover earlier ones. CreateHand
 * registers the atlas itself; code that takes the other icons needs Register to have run before.
 */
#include "board/BoardScreenArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace board_screen_art {
namespace {

using namespace engine::painting;
const Color kInk = Color::Bytes(0x4A, 0x2C, 0x1A);

// Fills the shape with `paint` over a dark rim and a soft drop shadow.
void Outlined(Painter& p, const Sdf& shape, const Paint& paint, float rim = 4) {
    // The default rim of 4 suits the 128 canvases. The 96 ones pass 3, as do small parts such as
    // the bag's buckle, and the hand passes 5 while its cuff keeps 4.
    p.FillOutlined(shape, paint, kInk, rim);
}

// The heights y0 and y1 are canvas positions, not fractions of the shape, so they have to follow
// when a shape moves. The walls of the house, centred at 86 with a half height of 30, run from 56
// to 116.
Paint Gradient(Color top, Color bottom, float y0, float y1) {
    return Paint::Vertical(top, bottom, y0, y1);
}

void PaintHand(Painter& p) {
    const Color skin = Color::Bytes(0xFF, 0xE0, 0xC2);
    const Color shade = Color::Bytes(0xF2, 0xB8, 0x90);
    Sdf finger = sdf::RoundedBox({52, 50}, {15, 42}, 15);
    Sdf palm = sdf::RoundedBox({70, 114}, {40, 34}, 20);
    Sdf knuckles = sdf::Union(sdf::Union(sdf::Circle({80, 84}, 15), sdf::Circle({100, 90}, 14)),
                              sdf::Circle({106, 110}, 13));
    Sdf thumb = sdf::Segment({44, 124}, {22, 98}, 13);
    // The parts are joined into one shape before painting, so the rim runs around the whole hand.
    // Outlined one by one, they would show dark lines where finger, knuckles and thumb meet the
    // palm.
    Sdf hand = sdf::Union(sdf::Union(finger, palm), sdf::Union(knuckles, thumb));
    Outlined(p, hand, Gradient(skin, shade, 10, 150), 5);
    // The creases of the folded fingers and the nail.
    p.Fill(sdf::Segment({72, 96}, {92, 100}, 1.8f), Paint::Solid(shade));
    p.Fill(sdf::Segment({86, 104}, {104, 120}, 1.8f), Paint::Solid(shade));
    p.Fill(sdf::RoundedBox({52, 22}, {8, 9}, 7), Paint::Solid(Color(1, 1, 1, 0.6f)));
    // Painted last to hide the wrist: the palm ends at 148, inside the cuff's 141 to 159.
    Sdf cuff = sdf::RoundedBox({72, 150}, {36, 9}, 6);
    Outlined(p, cuff,
             Gradient(Color::Bytes(0x7C, 0xC4, 0xFF), Color::Bytes(0x2F, 0x7B, 0xD8), 140, 160));
}

void PaintHome(Painter& p) {
    Sdf walls = sdf::RoundedBox({64, 86}, {40, 30}, 6);
    Outlined(p, walls,
             Gradient(Color::Bytes(0xFF, 0xF4, 0xDC), Color::Bytes(0xF0, 0xD2, 0xA4), 56, 116));
    // The chimney comes before the roof, which covers its foot. It reaches down to 50, while the
    // roof's slope at x = 92 already begins near 40.
    Sdf chimney = sdf::RoundedBox({92, 34}, {8, 16}, 3);
    Outlined(p, chimney, Paint::Solid(Color::Bytes(0xB5, 0x5A, 0x3A)));
    // Growing by 4 rounds the triangle's corners and widens it on each side, so it spans 10 to 64
    // in height and overlaps the walls, which start at 56.
    Sdf roof = sdf::Grow(sdf::Polygon({{64, 14}, {114, 60}, {14, 60}}), 4);
    Outlined(p, roof,
             Gradient(Color::Bytes(0xFF, 0x7A, 0x5C), Color::Bytes(0xD2, 0x3A, 0x2A), 10, 64));
    Sdf door = sdf::RoundedBox({64, 98}, {12, 18}, 6);
    p.Fill(door, Paint::Solid(Color::Bytes(0x9A, 0x5B, 0x2E)));
    p.Fill(sdf::Circle({70, 100}, 2.5f), Paint::Solid(Color::Bytes(0xFF, 0xD5, 0x4F)));
    for (float x : {38.0f, 90.0f}) {
        p.Fill(sdf::RoundedBox({x, 82}, {9, 9}, 2), Paint::Solid(Color::Bytes(0x7F, 0xC8, 0xF0)));
    }
}

void PaintBag(Painter& p) {
    const Color top = Color::Bytes(0xFF, 0xB7, 0x4D);
    const Color bottom = Color::Bytes(0xD9, 0x76, 0x1C);
    // The hole sits 4 lower than the outer box, which leaves a band 10 thick at the top and 2 at
    // the bottom. The body, painted next from 30 down, hides that thin lower part.
    Sdf handle = sdf::Subtract(sdf::RoundedBox({64, 24}, {22, 16}, 14),
                               sdf::RoundedBox({64, 28}, {13, 10}, 8));
    Outlined(p, handle, Paint::Solid(Color::Bytes(0x8A, 0x4A, 0x1A)));
    Sdf body = sdf::RoundedBox({64, 74}, {44, 44}, 26);
    Outlined(p, body, Gradient(top, bottom, 30, 118));
    Sdf flap = sdf::RoundedBox({64, 50}, {44, 18}, 18);
    p.Fill(flap, Gradient(Color::Bytes(0xFF, 0xCC, 0x7A), top, 32, 68));
    Sdf pocket = sdf::RoundedBox({64, 94}, {28, 16}, 10);
    // The pocket's shape grown by 3 goes down first in a darker colour. The pocket itself then
    // covers the middle and leaves a seam 3 wide.
    p.Fill(sdf::Grow(pocket, 3), Paint::Solid(Color::Bytes(0x9C, 0x52, 0x14)));
    p.Fill(pocket, Gradient(top, bottom, 78, 110));
    Sdf buckle = sdf::RoundedBox({64, 66}, {9, 8}, 3);
    Outlined(p, buckle, Paint::Solid(Color::Bytes(0xFF, 0xE0, 0x66)), 3);
}

void PaintTasks(Painter& p) {
    Sdf board = sdf::RoundedBox({64, 68}, {40, 52}, 10);
    Outlined(p, board,
             Gradient(Color::Bytes(0xC9, 0x8A, 0x4E), Color::Bytes(0x9A, 0x5E, 0x2C), 16, 120));
    p.Fill(sdf::RoundedBox({64, 72}, {31, 41}, 5), Paint::Solid(Color::Bytes(0xFF, 0xFB, 0xF0)));
    Sdf clip = sdf::RoundedBox({64, 20}, {18, 9}, 5);
    Outlined(p, clip, Paint::Solid(Color::Bytes(0xB0, 0xBE, 0xC5)), 3);
    for (int row = 0; row < 3; ++row) {
        // Rows lie at 50, 72 and 94, inside the paper's 31 to 113. The two strokes of a tick share
        // the point (46, y + 6), so they join without a gap.
        const float y = 50.0f + row * 22;
        Sdf tick = sdf::Union(sdf::Segment({40, y}, {46, y + 6}, 3),
                              sdf::Segment({46, y + 6}, {56, y - 6}, 3));
        p.Fill(tick, Paint::Solid(Color::Bytes(0x4C, 0xB0, 0x3C)));
        p.Fill(sdf::Segment({64, y}, {86, y}, 3), Paint::Solid(Color::Bytes(0xB8, 0xA8, 0x96)));
    }
}

void PaintPlus(Painter& p) {
    Sdf disc = sdf::Circle({48, 46}, 38);
    Outlined(p, disc,
             Gradient(Color::Bytes(0x9C, 0xE6, 0x6E), Color::Bytes(0x3E, 0x9E, 0x30), 8, 84), 3);
    Sdf plus = sdf::Union(sdf::Segment({48, 26}, {48, 66}, 7), sdf::Segment({28, 46}, {68, 46}, 7));
    p.Fill(plus, Paint::Solid(Color::White()));
}

void PaintVideo(Painter& p) {
    Sdf screen = sdf::RoundedBox({48, 50}, {38, 28}, 10);
    Outlined(p, screen,
             Gradient(Color::Bytes(0x7C, 0xC4, 0xFF), Color::Bytes(0x2F, 0x6B, 0xD8), 22, 78), 3);
    p.Fill(sdf::Polygon({{40, 36}, {62, 50}, {40, 64}}), Paint::Solid(Color::White()));
    for (float x : {30.0f, 66.0f}) {
        // The feet spread outwards from the middle at x = 48: the left one goes from 30 to 24, the
        // right one from 66 to 72.
        p.Fill(sdf::Segment({x, 84}, {x + (x < 48 ? -6 : 6), 92}, 3), Paint::Solid(kInk));
    }
}

void PaintLock(Painter& p) {
    // Cutting the smaller box out leaves a closed ring, not an arch. The body is painted
    // afterwards from 40 down and covers the ring's lower side, so the order matters.
    Sdf shackle = sdf::Subtract(sdf::RoundedBox({48, 34}, {22, 26}, 22),
                                sdf::RoundedBox({48, 38}, {12, 18}, 12));
    Outlined(p, shackle, Paint::Solid(Color::Bytes(0xC8, 0xD0, 0xD6)), 3);
    Sdf body = sdf::RoundedBox({48, 64}, {30, 24}, 8);
    Outlined(p, body,
             Gradient(Color::Bytes(0xFF, 0xD5, 0x4F), Color::Bytes(0xE0, 0x9A, 0x10), 40, 88), 3);
    p.Fill(sdf::Circle({48, 60}, 6), Paint::Solid(kInk));
    p.Fill(sdf::Segment({48, 62}, {48, 74}, 3), Paint::Solid(kInk));
}

void PaintWrench(Painter& p) {
    const Vec2 head{84, 42};
    Sdf handle = sdf::Segment({30, 98}, head, 12);
    // The notch is cut from the head alone, before the handle is joined. The handle's round end
    // reaches 12 around the head's centre and so fills the lower left corner of the notch again.
    Sdf jaw =
        sdf::Subtract(sdf::Circle(head, 26), sdf::RoundedBox(head + Vec2{8, -22}, {9, 20}, 3));
    Sdf wrench = sdf::Union(handle, jaw);
    Outlined(p, wrench,
             Gradient(Color::Bytes(0xE3, 0xE8, 0xEC), Color::Bytes(0x90, 0x9C, 0xA6), 14, 112));
    p.Fill(sdf::Circle({34, 94}, 5), Paint::Solid(kInk));
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    // Built on the first call and kept. The painting functions use fixed coordinates that fit the
    // width and height given here, so a size and its drawing have to change together.
    static const Recipes recipes = {
        {kHand, {128, 164, PaintHand}}, {kHome, {128, 128, PaintHome}},
        {kBag, {128, 128, PaintBag}},   {kTasks, {128, 128, PaintTasks}},
        {kPlus, {96, 96, PaintPlus}},   {kLock, {96, 96, PaintLock}},
        {kVideo, {96, 96, PaintVideo}}, {kCheat, {128, 128, PaintWrench}},
    };
    return FromRecipes(recipes, name);
}

}  // namespace

void Register() {
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
}

engine::SkeletonAnimation* CreateHand(engine::GameObject* parent, const std::string& name) {
    Register();
    engine::GameObject* hand = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, {}, {0, 0});
    // Hidden until a caller activates it. No clip is started here either; the caller plays "tap"
    // or "idle" on the returned skeleton.
    hand->SetActive(false);
    // The finger's tip is the hand's point: the picture hangs below and to
    // the right of it.
    engine::GameObject* picture =
        engine::CreateUiObject("Picture", hand, {0.5f, 0.5f}, {22, -70}, {118, 152});
    // The hand lies over the things it points at, so it must not catch their touches.
    engine::AddImage(picture, kAtlas, kHand)->raycastTarget = false;
    auto* skeleton = hand->AddComponent<engine::SkeletonAnimation>();
    // The clips keep this bare pointer. It stays valid because the picture is a child of the
    // object that carries the skeleton. Scaling the picture leaves the hand's own transform free
    // for whoever places or moves it.
    engine::Transform* pose = &picture->transform();
    // The scale goes from 1 to 0.88 at 0.4 s and back to 1 at 0.8 s. The cap at 1 keeps a time
    // past the end from turning the sine negative, which would swell the hand.
    skeleton->AddClip({"tap", 0.8f, {}, [pose](float t) {
                           // Down and squeezed in the first half, back up after.
                           const float press = std::sin(std::min(t / 0.8f, 1.0f) * kPi);
                           pose->localScale = Vec2{1, 1} * (1 - 0.12f * press);
                       }});
    // One whole sine wave: 1.04 at 0.4 s, 0.96 at 1.2 s and 1 again at 1.6 s, so a looped clip has
    // no jump.
    skeleton->AddClip(
        {"idle", 1.6f, {}, [pose](float t) {
             pose->localScale = Vec2{1, 1} * (1 + 0.04f * std::sin(t / 1.6f * 2 * kPi));
         }});
    return skeleton;
}

}  // namespace board_screen_art
