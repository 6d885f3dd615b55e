#pragma once

#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

// The restaurant's generated art: every furniture piece drawn from its name
// by kind (door, counter, table, chair, sofa, lamp, curtain, shelf, plant,
// rug, floor, appliance, frame, decor) in one look per skin: skin 0 shabby
// (faded, dusty, cobwebbed), skin 1 renovated, skins 2 and 3 other styles.
namespace furniture_art {

// Sprites of the room backdrops and the bubbles.
inline constexpr const char* kAtlas = "Restaurant";
// Skin icons: "SkinsAvatar" + room ("SkinsAvatar1" ... , "SkinsAvatar1001"
// for the dice event's pieces), sprites named room_id_skin.
inline constexpr const char* kIconAtlasPrefix = "SkinsAvatar";
// Views of pieces by address, "ResDeco/" + room_id_skin; the dice event's
// pieces in "ResDecoEvent/" + 1001_id_skin.
inline constexpr const char* kViewFolder = "ResDeco";
inline constexpr const char* kEventViewFolder = "ResDecoEvent";
// The room number of the dice event's pieces (ids above 1000).
inline constexpr int kEventRoom = 1001;

enum class Kind {
    Door,
    Counter,
    Table,
    Chair,
    Sofa,
    Lamp,
    Curtain,
    Shelf,
    Plant,
    Rug,
    Floor,
    Appliance,
    Frame,
    Decor,
    Stall
};

// What a piece of that name is drawn as.
Kind KindOfName(const std::string& name);
// The kind of a piece by id, from the name of the level that renovates it
// (or, for the dice event's pieces, from their own names).
Kind KindOf(int furnitureId);
// The festival riverside's piece names, by id; empty for other ids.
std::string EventPieceName(int furnitureId);
// Pieces that hang on the wall rather than stand on the floor.
bool HangsOnWall(Kind kind);

// The room number of a piece: id / 100, or 1001 for the dice event's pieces.
int RoomOf(int furnitureId);
// room_id_skin, the name of a piece's view and of its icon in the room's
// icon atlas.
std::string ViewName(int furnitureId, int skin);

// The picture of a piece in one skin (200 pixels square, 100 to a unit).
std::shared_ptr<engine::Sprite> PieceSprite(int furnitureId, int skin);

// Registers the atlases and the view folder (once per run).
void Register();

}  // namespace furniture_art
