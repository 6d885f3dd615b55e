/*
 * Builds furniture views by name and drives how they look while they live. MakeViewTemplate checks
 * a view name and returns a prefab whose builder adds a FurnitureViewLook and an animator, then
 * lays a tiled floor or sets up a picture with its glow and bursts. The builders store what they
 * make in the look's references and leave empty those that a kind of view lacks, so the look tests
 * them before playing. From then on the animator leads: entering a state calls OnState, and Update
 * polls the focus flag. Separately, MakeRoomSprite paints room and bubble sprites by name once
 * RegisterRoomArt has handed it to the atlas, and DecorationEffect keeps one shared prefab that
 * plays by itself.
 */
#include "restaurant/FurnitureViews.h"

#include "core/AudioController.h"
#include "core/AutoDespawn.h"
#include "core/AutoPlaySound.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Painter.h"
#include "engine/ParticleBurst.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "restaurant/DecorationData.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/FingerSelectable.h"
#include "restaurant/FunitureAnim.h"
#include "restaurant/FurnitureArt.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Paint;
using engine::Vec2;
namespace sdf = engine::sdf;

constexpr const char* kRenovateSound = "sfx_renovate";
constexpr const char* kDecorationEffectSound = "sfx_decor_event";
constexpr float kDecorationEffectSeconds = 1.4f;  // the petals' life and a little more
// Seconds of the animator's states.
constexpr float kAppearSeconds = 1.0f;
constexpr float kDisappearSeconds = 0.85f;
constexpr float kIdleSeconds = 1.0f;
// Scene units of a piece's picture, and of a floor tile.
constexpr float kPieceScale = 0.74f;
constexpr float kFloorTile = 1.2f;
constexpr float kTileOverlap = 0.03f;
constexpr int kFloorColumns = 9, kFloorRows = 9;  // 9 x 1.2: twice kFloorViewHalfHeight

// Hangs a burst on a child object of the view and returns it, so a caller can still change the
// shared defaults, as the petals do with lifetime and gravity. The burst in a view waits for
// OnState to play it; the decoration effect sets playOnEnable instead.
engine::ParticleBurst* AddBurst(GameObject* view, const std::string& name, Color from, Color to,
                                int count, float speed, const char* sprite) {
    GameObject* holder = GameObject::Create(name, view);
    // At this scale 100 pixels make one scene unit: a speed of 500 is 5 units a second, and a
    // start size of 34 is 0.34 units. Speeds and sizes passed in are therefore pixels, not units.
    holder->transform().localScale = {0.01f, 0.01f};  // particles in pixels
    auto* burst = holder->AddComponent<engine::ParticleBurst>();
    burst->color = from;
    burst->endColor = to;
    burst->count = count;
    // Particles get a spread of speeds rather than one: 500 gives 200 to 500.
    burst->minSpeed = speed * 0.4f;
    burst->maxSpeed = speed;
    burst->gravity = {0, -300};
    burst->startSize = 34;
    burst->endSize = 8;
    burst->lifetime = 0.9f;
    burst->sortingOrder = 30;
    burst->sprite = engine::SpriteAtlases::Find(engine::art::kUiAtlas, sprite);
    return burst;
}

// The state names are a contract with FurnitureViewLook::OnState, which compares them as text;
// renaming one here alone would silently stop its effect. Appear leads on to Idle, while Disappear
// gets no transition out.
engine::Animator* AddAnimator(GameObject& view) {
    auto* animator = view.AddComponent<engine::Animator>();
    animator->AddState({"Idle", kIdleSeconds, ""});
    animator->AddState({"Appear", kAppearSeconds, ""});
    animator->AddState({"Disappear", kDisappearSeconds, ""});
    animator->AddTransition({"Appear", "Idle", {}, 1});
    return animator;
}

// A floor view: the room's floor laid in this skin's tiles.
void BuildFloor(GameObject& view, int id, int skin, FurnitureViewLook& look) {
    auto* tiles = view.AddComponent<TileMapView>();
    tiles->tileSprite = furniture_art::PieceSprite(id, skin);
    tiles->columns = kFloorColumns;
    tiles->rows = kFloorRows;
    tiles->tile = {kFloorTile, kFloorTile};
    // Far below the glow's -1 and the bursts' 30, so the floor is ordered under the standing
    // pieces.
    tiles->sortingOrder = -60;
    look.dust = AddBurst(&view, "Dust", Color(0.6f, 0.56f, 0.5f, 0.8f), Color(0.6f, 0.56f, 0.5f, 0),
                         24, 500, engine::art::ui::kDot);
    look.sparkles = AddBurst(&view, "Sparkles", Color::Bytes(0xFF, 0xE8, 0x8A), Color(1, 1, 1, 0),
                             30, 650, engine::art::ui::kSparkle);
}

// A standing or hanging piece: its picture with a touchable part, a glow
// for focus, dust and, unless the piece plays its own appearance effect,
// sparkles.
void BuildPiece(GameObject& view, int id, int skin, bool ownSparkles, FurnitureViewLook& look) {
    GameObject* glow = GameObject::Create("Glow", &view);
    auto* glowImage = engine::AddImage(glow, engine::art::kUiAtlas, engine::art::ui::kGlow);
    glowImage->size = {2.6f, 2.6f};
    glowImage->color = Color(1, 0.93f, 0.55f, 0.85f);
    glowImage->sortingOrder = -1;
    // Must start hidden: Update touches the glow only when the focus changes, and focused_ begins
    // as false, so a glow left on here would stay lit on a piece that was never focused.
    glow->SetActive(false);
    look.glow = glow;

    GameObject* picture = GameObject::Create("Picture", &view);
    picture->transform().localScale = {kPieceScale, kPieceScale};
    auto* image = picture->AddComponent<engine::Image>();
    image->sprite = furniture_art::PieceSprite(id, skin);
    // Has to come before the hit box is sized, because the touch area is copied from image->size
    // once and does not follow later changes.
    image->SetNativeSize();
    auto* anim = picture->AddComponent<FunitureAnim>();
    // The same value as the picture's localScale above; the two belong together when the size of
    // pieces changes.
    anim->Scale = kPieceScale;
    auto* touch = picture->AddComponent<engine::HitBox>();
    touch->size = image->size;
    picture->AddComponent<FingerSelectable>();

    auto* group = view.AddComponent<BigFuniture>();
    group->funitureAnims.emplace_back(anim);
    look.pictures = group;
    look.dust = AddBurst(&view, "Dust", Color(0.62f, 0.58f, 0.52f, 0.9f),
                         Color(0.62f, 0.58f, 0.52f, 0), 18, 380, engine::art::ui::kDot);
    // Leaving look.sparkles empty also mutes the renovation sound, since OnState plays that sound
    // only when it finds sparkles.
    if (!ownSparkles) return;
    look.sparkles = AddBurst(&view, "Sparkles", Color::Bytes(0xFF, 0xE8, 0x8A), Color(1, 1, 1, 0),
                             20, 520, engine::art::ui::kSparkle);
}

// Every piece has its look before renovation; other skins are the
// catalogue's.
bool NamesAPieceSkin(int id, int skin) {
    // Skin 0 is accepted before the catalogue is consulted, so the unrenovated look can be built
    // even with no controller or row. Negative skins are refused first.
    if (skin < 0) return false;
    if (skin == 0) return true;
    DecorationDataController* decoration = DecorationDataController::Instance();
    const DecorationData* row = decoration ? decoration->GetDecorationData(id) : nullptr;
    // A row that carries another id does not count as this piece's.
    if (!row || row->id != id) return false;
    // The price list is indexed by skin with 0 included: three prices allow skins 1 and 2, and
    // skin 3 is refused.
    return skin < static_cast<int>(row->skinPrices.size());
}

std::shared_ptr<engine::Sprite> Painted(const std::string& name, int w, int h,
                                        std::function<void(engine::Painter&)> paint) {
    return engine::PaintedSprite(name, w, h, std::move(paint));
}

// Room colours: wallpaper, its stripe, the floor and the floor's seams.
struct RoomColors {
    Color wall, stripe, floor, seam;
};

// Room 1 has no case of its own and takes the default colours, as would a number outside 2 to 4.
RoomColors RoomColorsOf(int room) {
    switch (room) {
        case 2:
            return {Color::Bytes(0xD8, 0xE8, 0xE4), Color::Bytes(0xC6, 0xDC, 0xD6),
                    Color::Bytes(0xB8, 0xB0, 0xA4), Color::Bytes(0x98, 0x8E, 0x80)};
        case 3:
            return {Color::Bytes(0xBF, 0xE3, 0xF7), Color::Bytes(0xD5, 0xEE, 0xFB),
                    Color::Bytes(0x9C, 0xC2, 0x6E), Color::Bytes(0x7E, 0xA8, 0x52)};
        case 4:
            return {Color::Bytes(0x4B, 0x3F, 0x7A), Color::Bytes(0x57, 0x4A, 0x8A),
                    Color::Bytes(0x8A, 0x7A, 0x6E), Color::Bytes(0x6E, 0x60, 0x56)};
        default:
            return {Color::Bytes(0xE9, 0xCF, 0xB0), Color::Bytes(0xDF, 0xC0, 0x9C),
                    Color::Bytes(0xA8, 0x8A, 0x6A), Color::Bytes(0x8A, 0x6E, 0x52)};
    }
}

// Finds the painter for a sprite name by comparing it with each known name in turn. Shapes are
// given in pixels with y growing downwards, and boxes by centre and half size: centre 60 with half
// size 60 fills 0 to 120.
std::shared_ptr<engine::Sprite> MakeRoomSprite(const std::string& name) {
    using namespace furniture_art;
    // Another room needs this bound raised as well as a case in RoomColorsOf; otherwise its tile
    // and wall names fall through to null.
    for (int room = 1; room <= 4; ++room) {
        const RoomColors c = RoomColorsOf(room);
        if (name == FloorTile(room)) {
            // The colours are captured by value because c ends with this turn of the loop, so the
            // painting does not depend on when it is run.
            return Painted(name, 120, 120, [c](engine::Painter& p) {
                // Square corners and full size leave no transparent edge, so tiles laid side by
                // side show no holes; the rounded seam is drawn on top.
                p.Fill(sdf::RoundedBox({60, 60}, {60, 60}, 0), Paint::Solid(c.floor));
                p.Stroke(sdf::RoundedBox({60, 60}, {58, 58}, 6), 3, Paint::Solid(c.seam));
                p.Fill(sdf::Circle({30, 40}, 3), Paint::Solid(c.seam.WithAlpha(0.5f)));
                p.Fill(sdf::Circle({86, 84}, 2), Paint::Solid(c.seam.WithAlpha(0.5f)));
            });
        }
        if (name == WallStrip(room)) {
            return Painted(name, 120, 240, [c](engine::Painter& p) {
                p.Fill(sdf::RoundedBox({60, 120}, {60, 120}, 0), Paint::Solid(c.wall));
                p.Fill(sdf::RoundedBox({60, 120}, {18, 120}, 0), Paint::Solid(c.stripe));
                // Stars land at 30, 90, 150 and 210. The 30 pixels left at both ends keep the step
                // of 60 when strips are stacked.
                for (int y = 30; y < 240; y += 60)
                    p.Fill(sdf::Star({60, float(y)}, 9, 4, 4),
                           Paint::Solid(c.wall.WithAlpha(0.9f)));
            });
        }
    }
    if (name == kWindow) {
        return Painted(name, 260, 320, [](engine::Painter& p) {
            auto frame = sdf::RoundedBox({130, 170}, {120, 140}, 14);
            p.Shadow(frame, {0, 8}, 10, Color(0, 0, 0, 0.25f));
            p.Fill(frame, Paint::Solid(Color::Bytes(0xF6, 0xF0, 0xE4)));
            // The pane spans 30 to 230 across and 50 to 290 down, which is why the gradient and
            // the two crossbars below use those same ends. Moving the pane means moving them too.
            p.Fill(sdf::RoundedBox({130, 170}, {100, 120}, 8),
                   Paint::Vertical(Color::Bytes(0x8E, 0xD0, 0xF5), Color::Bytes(0xD8, 0xF1, 0xFF),
                                   50, 290));
            p.Fill(sdf::Ellipse({90, 110}, {40, 16}), Paint::Solid(Color(1, 1, 1, 0.85f)));
            p.Fill(sdf::Segment({130, 50}, {130, 290}, 6),
                   Paint::Solid(Color::Bytes(0xF6, 0xF0, 0xE4)));
            p.Fill(sdf::Segment({30, 170}, {230, 170}, 6),
                   Paint::Solid(Color::Bytes(0xF6, 0xF0, 0xE4)));
            p.Fill(sdf::RoundedBox({130, 306}, {126, 12}, 6),
                   Paint::Solid(Color::Bytes(0xD8, 0xC8, 0xAE)));
        });
    }
    if (name == kTaskBubble) {
        return Painted(name, 140, 160, [](engine::Painter& p) {
            // The tail's top edge at y 110 lies inside the circle, which at x 48 and 92 reaches
            // down to about 117. The union is thus one shape, and the stroke follows its outside
            // without a line across the joint.
            auto body = sdf::Union(sdf::Circle({70, 64}, 58),
                                   sdf::Polygon({{48, 110}, {92, 110}, {70, 152}}));
            p.Shadow(body, {0, 5}, 6, Color(0, 0, 0, 0.3f));
            p.Fill(body, Paint::Vertical(Color::White(), Color::Bytes(0xFF, 0xEB, 0xC8), 6, 150));
            p.Stroke(body, 5, Paint::Solid(Color::Bytes(0xE0, 0x8A, 0x2E)));
        });
    }
    if (name == kHammer) {
        return Painted(name, 100, 100, [](engine::Painter& p) {
            p.Fill(sdf::Segment({30, 80}, {66, 36}, 8),
                   Paint::Solid(Color::Bytes(0xA8, 0x6A, 0x3A)));
            // Drawn after the handle so that the head covers the handle's upper end at (66, 36).
            auto head = sdf::RoundedBox({66, 30}, {26, 12}, 4);
            p.Fill(head, Paint::Vertical(Color::Bytes(0xC8, 0xD0, 0xD8),
                                         Color::Bytes(0x7A, 0x84, 0x90), 18, 42));
            p.Stroke(head, 3, Paint::Solid(Color::Bytes(0x40, 0x48, 0x54)));
        });
    }
    if (name == kTick) {
        return Painted(name, 100, 100, [](engine::Painter& p) {
            p.Fill(sdf::Circle({50, 50}, 44), Paint::Solid(Color::Bytes(0x4C, 0xAF, 0x50)));
            p.Fill(sdf::Union(sdf::Segment({28, 52}, {44, 68}, 7),
                              sdf::Segment({44, 68}, {74, 34}, 7)),
                   Paint::Solid(Color::White()));
        });
    }
    if (name == kCoin) {
        return Painted(name, 80, 80, [](engine::Painter& p) {
            auto coin = sdf::Circle({40, 40}, 34);
            // The gradient's centre is up and left of the coin's own, which puts the highlight off
            // centre.
            p.Fill(coin, Paint::Radial(Color::Bytes(0xFF, 0xE8, 0x7A),
                                       Color::Bytes(0xE0, 0xA0, 0x20), {30, 30}, 0, 44));
            p.Stroke(coin, 4, Paint::Solid(Color::Bytes(0xA8, 0x6A, 0x10)));
            p.Fill(sdf::Star({40, 40}, 16, 7, 5), Paint::Solid(Color::Bytes(0xFF, 0xF6, 0xC8)));
        });
    }
    if (name == kLock) {
        return Painted(name, 100, 100, [](engine::Painter& p) {
            // The shackle is a whole ring from y 14 to 62. The body, painted afterwards from 38 to
            // 90, hides its lower half, so swapping the two would show the ring across the lock.
            p.Stroke(sdf::RoundedBox({50, 38}, {20, 24}, 18), 9,
                     Paint::Solid(Color::Bytes(0x8A, 0x94, 0xA0)));
            auto body = sdf::RoundedBox({50, 64}, {32, 26}, 8);
            p.Shadow(body, {0, 3}, 4, Color(0, 0, 0, 0.3f));
            p.Fill(body, Paint::Vertical(Color::Bytes(0xFF, 0xD1, 0x4A),
                                         Color::Bytes(0xD8, 0x98, 0x20), 38, 90));
            p.Stroke(body, 3, Paint::Solid(Color::Bytes(0x8A, 0x5A, 0x10)));
            p.Fill(sdf::Circle({50, 60}, 7), Paint::Solid(Color::Bytes(0x5A, 0x3A, 0x10)));
            p.Fill(sdf::Segment({50, 62}, {50, 76}, 3),
                   Paint::Solid(Color::Bytes(0x5A, 0x3A, 0x10)));
        });
    }
    if (name == kPaintBrush) {
        return Painted(name, 100, 100, [](engine::Painter& p) {
            p.Fill(sdf::Segment({24, 82}, {58, 48}, 7),
                   Paint::Solid(Color::Bytes(0xA8, 0x6A, 0x3A)));
            p.Fill(sdf::Segment({58, 48}, {64, 42}, 9),
                   Paint::Solid(Color::Bytes(0xC8, 0xD0, 0xD8)));
            p.Fill(sdf::Polygon({{60, 34}, {72, 22}, {86, 16}, {80, 30}, {68, 46}}),
                   Paint::Solid(Color::Bytes(0xE8, 0x4A, 0x6A)));
        });
    }
    // An unknown name gives null rather than a placeholder picture.
    return nullptr;
}

}  // namespace

void TileMapView::WriteDetail(std::string& out) const {
    // Replaces whatever out held, with an empty text when there is no sprite.
    out.assign(tileSprite ? std::string_view(tileSprite->name) : std::string_view());
}

// Draws the grid row by row from the corner with the lowest coordinates. Without a sprite it still
// emits its quads, with no texture and the full 0 to 1 range; a sprite that is set is expected to
// have a texture.
void TileMapView::Populate(engine::DrawContext& context) const {
    if (columns <= 0 || rows <= 0) return;
    auto texture = tileSprite ? tileSprite->texture : nullptr;
    const float w = tileSprite ? tileSprite->texture->width() : 1;
    const float h = tileSprite ? tileSprite->texture->height() : 1;
    // Turns the sprite's pixel region into fractions of its texture: a region 120 wide at x 240 in
    // a texture 1200 wide starts at 0.2 and is 0.1 wide.
    const engine::Rect uv =
        tileSprite ? engine::Rect{tileSprite->region.x / w, tileSprite->region.y / h,
                                  tileSprite->region.width / w, tileSprite->region.height / h}
                   : engine::Rect{0, 0, 1, 1};
    // Half the grid back from the object's centre: 9 columns of 1.2 start at -5.4, and the last
    // one starts at 4.2 and ends at 5.4 plus the overlap.
    const Vec2 origin{-columns * tile.x / 2, -rows * tile.y / 2};
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            // A little overlap so no seam shows between tiles.
            context.Quad(texture,
                         {origin.x + col * tile.x, origin.y + row * tile.y, tile.x + kTileOverlap,
                          tile.y + kTileOverlap},
                         uv, color);
        }
    }
}

void PlayRestaurantSound(const std::string& clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

void FurnitureViewLook::Start() {
    if (engine::Animator* a = animator.Get()) {
        a->stateEntered.Add([this](const std::string& state) { OnState(state); }, this);
        // The animator may have entered a state before this listener was added. Replaying the
        // current one keeps a view that is already in Appear from missing its effects.
        if (!a->CurrentStateName().empty()) OnState(a->CurrentStateName());
    }
}

// Runs once for each state entered; Idle needs nothing. A floor has no pictures, so for it only
// the bursts and the sound play.
void FurnitureViewLook::OnState(const std::string& state) {
    if (state == "Appear") {
        if (BigFuniture* group = pictures.Get()) group->PlayAnimOn();
        if (engine::ParticleBurst* burst = sparkles.Get()) {
            burst->Play();
            PlayRestaurantSound(kRenovateSound);
        }
    } else if (state == "Disappear") {
        if (BigFuniture* group = pictures.Get()) group->PlayAnimOff();
        if (engine::ParticleBurst* burst = dust.Get()) burst->Play();
    }
}

void FurnitureViewLook::Update() {
    engine::Animator* a = animator.Get();
    // A missing, inactive or disabled animator counts as unfocused, so the glow goes out even if
    // the flag was left set.
    const bool focused = a && a->IsActiveAndEnabled() && a->GetBool("isFocus");
    // Acts on changes only: the bounce plays once as focus arrives, not every frame while it
    // lasts.
    if (focused == focused_) return;
    focused_ = focused;
    engine::SetActive(glow, focused);
    if (focused) {
        if (BigFuniture* group = pictures.Get()) group->PlayAnimFocus();
    }
}

namespace furniture_art {

std::string FloorTile(int room) {
    return "floor_" + std::to_string(room);
}

std::string WallStrip(int room) {
    return "wall_" + std::to_string(room);
}

void RegisterRoomArt() {
    // Registers the function, not finished sprites, so a sprite is made from the name it is asked
    // for.
    engine::SpriteAtlases::Register(kAtlas, MakeRoomSprite);
}

const std::shared_ptr<const engine::Prefab>& DecorationEffect() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid and callers share one prefab.
    static const std::shared_ptr<const engine::Prefab> effect =
        std::make_shared<engine::Prefab>("EffectDecoration", [](GameObject& root) {
            AddBurst(&root, "Sparkles", Color::Bytes(0xFF, 0xE0, 0x5A), Color(1, 1, 1, 0), 36, 700,
                     engine::art::ui::kSparkle)
                ->playOnEnable = true;
            engine::ParticleBurst* petals =
                AddBurst(&root, "Petals", Color::Bytes(0xFF, 0x8F, 0xB8),
                         Color::Bytes(0x8F, 0xD8, 0xFF, 0), 24, 460, engine::art::ui::kDot);
            // No FurnitureViewLook sits on this object to start its bursts, so both start
            // themselves when a copy is enabled.
            petals->playOnEnable = true;
            // Longer than the 0.9 seconds AddBurst gives. This is the longest part of the effect,
            // so kDecorationEffectSeconds has to stay above it or petals would be cut off.
            petals->lifetime = 1.2f;
            petals->gravity = {0, -120};
            root.AddComponent<AutoPlaySound>()->Audio = kDecorationEffectSound;
            root.AddComponent<AutoDespawnObject>()->timeToDespawn = kDecorationEffectSeconds;
        });
    return effect;
}

std::shared_ptr<const engine::Prefab> MakeViewTemplate(const std::string& name, bool eventPiece) {
    const auto id = FurnitureRefPart(name, 1);
    const auto skin = FurnitureRefPart(name, 2);
    // The tests run in order, so both parts are known to have parsed before they are dereferenced.
    // Comparing the whole name with ViewName also covers the room part, which is not parsed here,
    // and refuses other spellings of the same numbers. The catalogue is asked last, and a refusal
    // yields null before a prefab is made.
    if (FurnitureRefParts(name) != 3 || !id || !skin || name != ViewName(*id, *skin) ||
        (RoomOf(*id) == kEventRoom) != eventPiece || !NamesAPieceSkin(*id, *skin)) {
        return nullptr;
    }
    // Plain copies for the builder to capture, since it runs after this function has returned.
    const int pieceId = *id, pieceSkin = *skin;
    return std::make_shared<engine::Prefab>(
        name, [pieceId, pieceSkin, eventPiece](GameObject& view) {
            auto* look = view.AddComponent<FurnitureViewLook>();
            look->animator = AddAnimator(view);
            // Floors ignore eventPiece here: they get sparkles of their own in either restaurant.
            if (KindOf(pieceId) == Kind::Floor) {
                BuildFloor(view, pieceId, pieceSkin, *look);
            } else {
                // The dice event's pieces appear with the decoration effect.
                BuildPiece(view, pieceId, pieceSkin, !eventPiece, *look);
            }
            // Comes after building because BuildPiece is what sets pictures; for a floor the
            // reference is still empty and the step is skipped. The group then works from the same
            // animator as the look.
            if (look->pictures) look->pictures->animator = look->animator;
        });
}

}  // namespace furniture_art
