/*
 * Serves task icons from one atlas whose sprites are borrowed: MakeSprite forwards a name to the
 * mission or furniture atlas, and Show looks names up through it.
 */
#include "progression/TaskIconArt.h"

#include "core/art/ItemIconArt.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PaintedAtlas.h"
#include "engine/Sprite.h"
#include "progression/MissionArt.h"
#include "restaurant/DecorationData.h"
#include "restaurant/FurnitureArt.h"

namespace task_icon_art {

namespace {

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    if (name == kDayGift) {
        mission_art::Register();
        return engine::SpriteAtlases::Find(mission_art::kAtlas, mission_art::kChest);
    }
    // "1_112_1" has three parts and room 1, so the whole name is looked up in the furniture icon
    // atlas ending in "1". Other shapes yield null, which Show turns into the question mark.
    if (FurnitureRefParts(name) != 3) return nullptr;
    const std::optional<int> room = FurnitureRefPart(name, 0);
    if (!room) return nullptr;
    furniture_art::Register();
    return engine::SpriteAtlases::Find(furniture_art::kIconAtlasPrefix + std::to_string(*room),
                                       name);
}

}  // namespace

void Register() {
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
}

void Show(engine::Image& image, const std::string& iconId) {
    Register();
    std::shared_ptr<engine::Sprite> sprite = engine::SpriteAtlases::Find(kAtlas, iconId);
    if (!sprite) {
        engine::log::Warning("no task icon named '" + iconId + "'");
        sprite = engine::SpriteAtlases::Find(art::ItemIconAtlas(), "icon_QuestionMask");
    }
    image.sprite = sprite;
}

}  // namespace task_icon_art
