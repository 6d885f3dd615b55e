#pragma once

#include <memory>

#include "board/Point.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}
class IItem;
struct IngameItemData;

// A board cell, as boards and item views see it.
class IHolder {
public:
    virtual ~IHolder() = default;

    virtual ::Point GetPoint() = 0;
    virtual bool IsEmptyHolder() = 0;
    // The record of the item in the cell, or null.
    virtual std::shared_ptr<IngameItemData> GetChildIngameItemData() = 0;
    // The cell takes a view; null empties it.
    virtual void SetIItem(IItem* item) = 0;
    virtual engine::Transform& GetTransform() = 0;
    virtual IItem* GetIItem() = 0;
    // World position.
    virtual engine::Vec2 GetPosition() = 0;
};
