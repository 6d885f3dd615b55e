#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Sprite.h"

// The game's item icons, painted by code when first asked for, and the
// currency icons (coins, gems, energy) that share their atlas.
namespace art {

inline constexpr const char* kItemIconPrefix = "icon_";

// An item id: three numbers joined by underscores, type id, item type, level
// ("202_4_5").
struct ItemId {
    int typeId = 0;
    int itemType = 0;
    int level = 0;
    static std::optional<ItemId> Parse(std::string_view id);
};

// The address of the item icon atlas ("Icon_Item"), which the first call
// registers with the engine's atlases.
const char* ItemIconAtlas();

// "icon_" + an item id, or one of the named icons ("icon_QuestionMask",
// "icon_Exp", "icon_gold", "icon_Energy", "icon_Gem", "icon_Ads" the rewarded video);
// null for other names.
std::shared_ptr<engine::Sprite> MakeItemIconSprite(const std::string& name);

}  // namespace art
