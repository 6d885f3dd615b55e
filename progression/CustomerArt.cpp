/*
 * Paints cartoon customers from simple shapes and builds the UI figure that shows and animates
 * them. A sprite name made of kind, look number and mood links the two halves: SpriteName writes
 * it, and MakeSprite finds the look and mood that give it and hands them to PaintCustomer.
 * CreateCustomer registers the atlas, stores the look as the skeleton's skin and adds three clips,
 * which set the sprite, position and scale at each pose. SetLook therefore has just the skin to
 * change.
 */
#include "progression/CustomerArt.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"

namespace customer_art {
namespace {

using namespace engine::painting;
constexpr int kWidth = 128;
constexpr int kHeight = 176;
const Color kInk = Color::Bytes(0x4A, 0x2C, 0x1A);

struct Look {
    Color skin, shirt, hair;
};
constexpr Look kLookColors[] = {
    {Color::Bytes(0xFF, 0xDC, 0xBC), Color::Bytes(0x5C, 0xA8, 0xE8),
     Color::Bytes(0x6B, 0x3E, 0x1E)},
    {Color::Bytes(0xE8, 0xB8, 0x8A), Color::Bytes(0xE8, 0x6A, 0x6A),
     Color::Bytes(0x2A, 0x1C, 0x12)},
    {Color::Bytes(0xFF, 0xE4, 0xC8), Color::Bytes(0x7C, 0xC8, 0x5A),
     Color::Bytes(0xF0, 0xC0, 0x4C)},
    {Color::Bytes(0xB8, 0x80, 0x58), Color::Bytes(0xB4, 0x7C, 0xE0),
     Color::Bytes(0x1E, 0x14, 0x0E)},
    {Color::Bytes(0xFF, 0xD6, 0xB0), Color::Bytes(0xF4, 0xA6, 0x3C),
     Color::Bytes(0xC0, 0x50, 0x2C)},
    {Color::Bytes(0xD8, 0xA4, 0x78), Color::Bytes(0x4C, 0xC0, 0xB4),
     Color::Bytes(0x8C, 0x8C, 0x94)},
};
const Color kCap = Color::Bytes(0xE8, 0x3A, 0x2E);

enum class Mood { Calm, Happy, Frown };

void Outlined(Painter& p, const Sdf& shape, const Paint& paint) {
    p.FillOutlined(shape, paint, kInk, 4, 0);
}

// Later fills cover earlier ones, so the order is shadow, body, head, hair, cap, face. Y grows
// downwards: the shadow lies at 168 and the cap's crown at 30.
void PaintCustomer(Painter& p, const Look& look, bool daily, Mood mood) {
    p.Shadow(sdf::Ellipse({64, 168}, {44, 7}), {0, 0}, 4, Color(0, 0, 0, 0.25f));
    Outlined(p, sdf::RoundedBox({64, 138}, {44, 34}, 26),
             Paint::Vertical(look.shirt, look.shirt * Color(0.8f, 0.8f, 0.8f, 1), 104, 172));
    Outlined(p, sdf::Circle({64, 66}, 40), Paint::Solid(look.skin));
    // Cutting out a lower circle leaves a crescent above the face: at x 64 it runs from y 16 (58 -
    // 42) to y 42 (82 - 40).
    Sdf hair = sdf::Subtract(sdf::Circle({64, 58}, 42), sdf::Circle({64, 82}, 40));
    p.Fill(hair, Paint::Solid(look.hair));
    if (daily) {
        p.Fill(sdf::Union(sdf::RoundedBox({64, 30}, {36, 16}, 14),
                          sdf::RoundedBox({88, 42}, {24, 6}, 5)),
               Paint::Solid(kCap));
    }
    const float eyeY = mood == Mood::Happy ? 66 : 68;
    for (float x : {50.0f, 78.0f}) {
        if (mood == Mood::Happy) {
            p.Fill(sdf::Subtract(sdf::Circle({x, eyeY + 4}, 7), sdf::Circle({x, eyeY + 8}, 6)),
                   Paint::Solid(kInk));
        } else {
            p.Fill(sdf::Circle({x, eyeY}, 5), Paint::Solid(kInk));
        }
        if (mood == Mood::Frown) {
            // The sign mirrors the brows so that both drop towards the nose: the left goes from
            // (42, 54) to (51.6, 59), the right from (86, 54) to (76.4, 59).
            const float inner = x < 64 ? 8 : -8;
            p.Fill(sdf::Segment({x - inner, eyeY - 14}, {x + inner * 0.2f, eyeY - 9}, 2.5f),
                   Paint::Solid(kInk));
        }
    }
    p.Fill(sdf::Circle({42, 82}, 6), Paint::Solid(Color::Bytes(0xFF, 0x9C, 0x9C)));
    p.Fill(sdf::Circle({86, 82}, 6), Paint::Solid(Color::Bytes(0xFF, 0x9C, 0x9C)));
    if (mood == Mood::Frown) {
        p.Fill(sdf::Subtract(sdf::Circle({64, 98}, 10), sdf::Circle({64, 102}, 9)),
               Paint::Solid(kInk));
    } else {
        const float r = mood == Mood::Happy ? 13 : 9;
        p.Fill(sdf::Subtract(sdf::Circle({64, 84}, r), sdf::Circle({64, 80}, r + 1)),
               Paint::Solid(mood == Mood::Happy ? Color::Bytes(0xC8, 0x3A, 0x3A) : kInk));
    }
}

const char* MoodName(Mood mood) {
    switch (mood) {
        case Mood::Happy:
            return "happy";
        case Mood::Frown:
            return "frown";
        default:
            return "calm";
    }
}

std::string SpriteName(int look, bool daily, Mood mood) {
    return std::string(daily ? "daily_" : "main_") + std::to_string(look) + "_" + MoodName(mood);
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    // Trying all 30 combinations (6 main and 4 daily looks, 3 moods each) leaves the name format
    // to SpriteName alone; a name that none of them gives ends in nullptr.
    for (bool daily : {false, true}) {
        for (int look = 0; look < (daily ? kDailyLooks : kLooks); ++look) {
            for (Mood mood : {Mood::Calm, Mood::Happy, Mood::Frown}) {
                if (SpriteName(look, daily, mood) != name) continue;
                // Daily looks take the palette from the other end.
                const Look& colors = kLookColors[daily ? kLooks - 1 - look : look];
                return engine::PaintedSprite(name, kWidth, kHeight, [=](Painter& p) {
                    PaintCustomer(p, colors, daily, mood);
                });
            }
        }
    }
    return nullptr;
}

void Register() {
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
}

int Wrap(int look, bool daily) {
    const int looks = daily ? kDailyLooks : kLooks;
    // The remainder of a negative look is negative or zero, so looks is added before the second
    // remainder: -1 of 6 gives -1, then 5; 7 of 4 gives 3.
    return ((look % looks) + looks) % looks;
}

// The clips pose the picture and change its face; the look is the
// skeleton's skin, read at each pose so that a new look shows at once.
void AddClips(engine::SkeletonAnimation& skeleton, engine::Image& face, bool daily) {
    engine::Transform* pose = &face.gameObject().transform();
    auto faceOf = [&face, &skeleton, daily](Mood mood) {
        // std::stoi throws when the skin does not start with a number, so the skin must be set
        // before the first pose.
        const int look = Wrap(std::stoi(skeleton.skin()), daily);
        face.sprite = engine::SpriteAtlases::Get(kAtlas)->GetSprite(SpriteName(look, daily, mood));
    };
    // One sine turn fills the 2 seconds, so a repeat joins without a jump; the height peaks at
    // 1.025 at 0.5 s. Each clip sets both position and scale, which clears what another clip left.
    skeleton.AddClip({"idle", 2.0f, {}, [pose, faceOf](float t) {
                          faceOf(Mood::Calm);
                          pose->localPosition = {0, 0};
                          pose->localScale = {1, 1 + 0.025f * std::sin(t / 2.0f * 2 * kPi)};
                      }});
    // Half a sine turn makes one hop: 14 units up at 0.3 s and back at 0 at the end.
    skeleton.AddClip({"happy", 0.6f, {}, [pose, faceOf](float t) {
                          faceOf(Mood::Happy);
                          pose->localPosition = {0, 14 * std::abs(std::sin(t / 0.6f * kPi))};
                          pose->localScale = {1, 1};
                      }});
    skeleton.AddClip({"frustrating", 0.5f, {}, [pose, faceOf](float t) {
                          faceOf(Mood::Frown);
                          pose->localPosition = {4 * std::sin(t / 0.5f * 4 * kPi), 0};
                          pose->localScale = {1, 1};
                      }});
}

}  // namespace

engine::SkeletonAnimation* CreateCustomer(engine::GameObject* parent, int look, bool daily) {
    Register();
    engine::GameObject* root =
        engine::CreateUiObject("Customer", parent, {0.5f, 0.5f}, {}, {kWidth, kHeight});
    // The picture is a child object so that the clips move it while the root keeps its own place.
    engine::GameObject* picture =
        engine::CreateUiObject("Figure", root, {0.5f, 0.5f}, {}, {kWidth, kHeight});
    engine::Image* face =
        engine::AddImage(picture, kAtlas, SpriteName(Wrap(look, daily), daily, Mood::Calm));
    face->raycastTarget = false;
    auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkin(std::to_string(Wrap(look, daily)));
    AddClips(*skeleton, *face, daily);
    return skeleton;
}

// Pass the same daily as at creation, because the clips keep their own copy and wrap the skin
// again: a daily figure given main look 5 would show daily look 1.
void SetLook(engine::SkeletonAnimation& customer, int look, bool daily) {
    customer.SetSkin(std::to_string(Wrap(look, daily)));
}

}  // namespace customer_art
