/*
 * Paints the event mascot's skins in code and animates them by moving a single image. Create
 * registers the atlas, then builds a root with the SkeletonAnimation and a stretched "Body" child
 * with the picture. The clips are functions of time that pose Body, while SetSkin swaps its sprite
 * by name. Looks() decides which skin names are valid, for the sprite maker as well as for the
 * fallback to "cat".
 */
#include "liveops/EventCharacterArt.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"

namespace event_character_art {
namespace {

using namespace engine::painting;
const Color kInk = Color::Bytes(0x3A, 0x24, 0x16);

struct Look {
    Color top, bottom;
};

// Gradient ends by skin name. A new skin needs an entry here, and a branch in PaintCrown unless
// the cat's ears suit it.
const std::map<std::string, Look>& Looks() {
    static const std::map<std::string, Look> looks = {
        {"cat", {Color::Bytes(0xFF, 0xC0, 0x7A), Color::Bytes(0xE0, 0x80, 0x30)}},
        {"flower", {Color::Bytes(0xFF, 0xA8, 0xD0), Color::Bytes(0xD8, 0x4A, 0x8C)}},
        {"gem", {Color::Bytes(0x9E, 0xE6, 0xFF), Color::Bytes(0x2E, 0x8A, 0xD8)}},
        {"butterfly", {Color::Bytes(0xD8, 0xB0, 0xFF), Color::Bytes(0x8A, 0x4A, 0xD8)}},
    };
    return looks;
}

// The skin's crown: ears, petals, facets or wings round a shared face.
void PaintCrown(Painter& p, const std::string& skin, const Paint& fill) {
    if (skin == "flower") {
        // Six petals, 60 degrees apart on a circle of radius 92: the first at (220, 136), the next
        // near (174, 216). They have their own yellow, so the skin's gradient shows only on the
        // face.
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * kPi / 3;
            p.FillOutlined(sdf::Circle({128 + 92 * std::cos(a), 136 + 92 * std::sin(a)}, 38),
                           Paint::Solid(Color::Bytes(0xFF, 0xE0, 0x5A)), kInk);
        }
    } else if (skin == "gem") {
        p.FillOutlined(sdf::RegularPolygon({128, 60}, 48, 4, 45), fill, kInk);
    } else if (skin == "butterfly") {
        for (float x : {44.f, 212.f}) {
            p.FillOutlined(sdf::Circle({x, 110}, 44), fill, kInk);
            p.FillOutlined(sdf::Circle({x, 176}, 30), fill, kInk);
        }
    } else {
        for (float x : {70.f, 186.f}) {
            p.FillOutlined(sdf::RegularPolygon({x, 62}, 40, 3, 90), fill, kInk);
        }
    }
}

// Paints from back to front: the face disc covers the inner part of the crown, and the features go
// on top. Pairs mirror about x = 128, the middle of the 256 canvas; the eyes sit 30 to either
// side. The name must be in Looks(), as at() throws otherwise; MakeSprite checks that.
void PaintMascot(Painter& p, const std::string& skin) {
    const Look& look = Looks().at(skin);
    const Paint fill = Paint::Vertical(look.top, look.bottom, 40, 230);
    PaintCrown(p, skin, fill);
    p.FillOutlined(sdf::Circle({128, 140}, 86), fill, kInk, 6, 6);
    for (float x : {98.f, 158.f}) {
        p.Fill(sdf::Circle({x, 128}, 12), Paint::Solid(kInk));
        p.Fill(sdf::Circle({x + 4, 124}, 4), Paint::Solid(Color::White()));
    }
    for (float x : {80.f, 176.f}) {
        p.Fill(sdf::Circle({x, 158}, 14), Paint::Solid(Color(1, 0.4f, 0.5f, 0.45f)));
    }
    p.Fill(sdf::Segment({112, 166}, {128, 176}, 4), Paint::Solid(kInk));
    p.Fill(sdf::Segment({128, 176}, {144, 166}, 4), Paint::Solid(kInk));
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    if (!Looks().count(name)) return nullptr;
    // The painter keeps its own copy of the name, so it does not depend on the caller's string.
    return engine::PaintedSprite(name, 256, 256, [name](Painter& p) { PaintMascot(p, name); });
}

void Register() {
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
}

}  // namespace

engine::SkeletonAnimation* Create(engine::GameObject* parent, const std::string& skin, float size) {
    Register();
    engine::GameObject* root =
        engine::CreateUiObject("Character", parent, {0.5f, 0.5f}, {}, {size, size});
    engine::GameObject* body = engine::CreateStretchedUiObject("Body", root);
    engine::Image* picture = engine::AddImage(body, kAtlas, "cat");
    picture->raycastTarget = false;
    auto* mascot = root->AddComponent<engine::SkeletonAnimation>();
    // The clips hold this bare pointer, so Body has to exist for as long as they play. They pose
    // Body and not the root, which leaves the root's placement to the caller.
    engine::Transform* pose = &body->transform();
    const float hop = size * 0.08f;
    // Every clip sets position, rotation and scale, so nothing of the previous clip's pose
    // lingers. Here the height follows one full sine: 1.03 at 0.5 s, 0.97 at 1.5 s, back to 1 at 2
    // s, so the loop has no jump.
    mascot->AddClip({"idle", 2.0f, {}, [pose](float t) {
                         pose->localPosition = {0, 0};
                         pose->localRotation = 0;
                         pose->localScale = {1, 1 + 0.03f * std::sin(t / 2.0f * 2 * kPi)};
                     }});
    // The half sine leaves the ground at 0, peaks at 0.3 s and lands at 0.6 s. The height grows
    // with the mascot: size 200 hops 16.
    mascot->AddClip({"happy", 0.6f, {}, [pose, hop](float t) {
                         pose->localPosition = {0, hop * std::abs(std::sin(t / 0.6f * kPi))};
                         pose->localRotation = 0;
                         pose->localScale = {1, 1};
                     }});
    // Leans 6 one way at 0.3 s, 6 the other way at 0.9 s, and is upright again at 1.2 s.
    mascot->AddClip({"smile", 1.2f, {}, [pose](float t) {
                         pose->localPosition = {0, 0};
                         pose->localRotation = 6 * std::sin(t / 1.2f * 2 * kPi);
                         pose->localScale = {1.04f, 1.04f};
                     }});
    // Comes before the clip starts, because SetSkin resets the pose.
    SetSkin(*mascot, skin);
    mascot->SetAnimation("idle", true);
    return mascot;
}

void SetSkin(engine::SkeletonAnimation& mascot, const std::string& skin) {
    const std::string shown = Looks().count(skin) ? skin : "cat";
    mascot.SetSkin(shown);
    // Looked up by the name given in Create; the two have to match. Without the atlas or the
    // picture, the old sprite stays.
    engine::GameObject* body = mascot.gameObject().Find("Body");
    auto* picture = body ? body->GetComponent<engine::Image>() : nullptr;
    if (auto atlas = engine::SpriteAtlases::Get(kAtlas); atlas && picture) {
        picture->sprite = atlas->GetSprite(shown);
    }
    // The set-up pose, then whatever clip plays poses it again.
    if (body) {
        body->transform().localPosition = {};
        body->transform().localRotation = 0;
        body->transform().localScale = {1, 1};
    }
}

}  // namespace event_character_art
