#pragma once

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace engine {

// Places the active children that have a RectTransform in a row or a column
// inside the object's rectangle, in sibling order, `spacing` apart, the whole
// run aligned by `childAlignment`. Children keep their own sizes unless
// `expandChildren` shares the row's length between them and stretches them
// across it. The layout pass arranges them every frame.
class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool expandChildren = false;

    void Arrange();

protected:
    explicit LayoutGroup(bool horizontal) : horizontal_(horizontal) {}

private:
    bool horizontal_;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
