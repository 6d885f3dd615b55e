#pragma once

#include <string>
#include <tuple>

#include "board/IngameItemData.h"
#include "core/MessagePayloads.h"

// The board's payloads on the bus (see core/MessagePayloads.h).

// OnItemSpawned: an item appeared on a board, with its status.
struct ItemSpawnedPayload {
    static constexpr RuvoMessageType kType = RuvoMessageType::OnItemSpawned;
    std::string id;
    ITEM_STATUS status = ITEM_STATUS::NONE;
    auto Fields() { return std::tie(id, status); }
    bool operator==(const ItemSpawnedPayload&) const = default;
};

// OnItemMerged: the item a merge made.
struct ItemMergedPayload {
    static constexpr RuvoMessageType kType = RuvoMessageType::OnItemMerged;
    std::string id;
    auto Fields() { return std::tie(id); }
    bool operator==(const ItemMergedPayload&) const = default;
};
