#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class GameObject;
class ParticleBurst;
class Prefab;
struct Sprite;
}  // namespace engine
class BigFuniture;

// A tile-map renderer: one sprite laid `columns` x `rows` times, `tile` units
// each, centred on the object, drawn as one batch. A furniture view holding
// one swaps without a gap (the old floor stays until the new one is in
// place).
class TileMapView : public engine::Graphic {
public:
    std::shared_ptr<engine::Sprite> tileSprite;
    int columns = 1;
    int rows = 1;
    engine::Vec2 tile{1, 1};

    engine::DrawKind kind() const override { return engine::DrawKind::Image; }
    void WriteDetail(std::string& out) const override;
    void Populate(engine::DrawContext& context) const override;
};

// Plays a furniture view's look from its animator: "Appear" pops the
// pictures in with sparkles and the renovation sound (a view without
// sparkles leaves both to its piece's own effect), "Disappear" lifts
// them away in a puff of dust, and the "isFocus" flag lights a glow and
// bounces the pictures once.
class FurnitureViewLook : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<BigFuniture> pictures;
    engine::Ref<engine::ParticleBurst> sparkles;
    engine::Ref<engine::ParticleBurst> dust;
    engine::Ref<engine::GameObject> glow;

protected:
    void Start() override;
    void Update() override;

private:
    void OnState(const std::string& state);
    bool focused_ = false;
};

// Plays an effect of the restaurant through the audio controller (so the
// player's sound switch applies); silent without one.
void PlayRestaurantSound(const std::string& clip);

namespace furniture_art {

// The sprites of the rooms and bubbles in the "Restaurant" atlas.
void RegisterRoomArt();
// The view of a piece named room_id_skin, or null for a name that names no
// skin of a piece (of the dice event's pieces when `eventPiece`, else of the
// main restaurant's).
std::shared_ptr<const engine::Prefab> MakeViewTemplate(const std::string& name, bool eventPiece);
// The burst of sparkles and petals, with its chime, that a dice-event piece
// appears in; a copy gives itself back to its pool when it is over.
const std::shared_ptr<const engine::Prefab>& DecorationEffect();

// Sprite names of the "Restaurant" atlas.
inline constexpr const char* kWindow = "window";
inline constexpr const char* kTaskBubble = "bubble_task";
inline constexpr const char* kHammer = "hammer";
inline constexpr const char* kTick = "tick";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kPaintBrush = "brush";
inline constexpr const char* kLock = "lock";
// Half the height of a floor view: its top meets the foot of the wall.
inline constexpr float kFloorViewHalfHeight = 5.4f;
// "floor_" + room: one tile of a room's bare floor; "wall_" + room: its
// wallpaper strip.
std::string FloorTile(int room);
std::string WallStrip(int room);

}  // namespace furniture_art
