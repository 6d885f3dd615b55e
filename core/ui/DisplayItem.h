#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

// The item icon widget of every item list (order cards, reward rows, the
// inventory, the item catalogue, event panels): the icon, from the item icon
// atlas "Icon_Item" by name ("icon_" + an item id, or a named icon such as
// "icon_QuestionMask"), an amount text, the item's localised name
// ("name_" + the id), a tick or badge, and the mark that the item is on sale
// in the item shop. A widget may lack any of its parts; a missing part is
// left alone.
//
// The atlas is asked for once: the first icon arrives a frame later, every
// later one at once. Texts change at once.
class DisplayItem : public engine::Component {
public:
    std::string iid;  // the item an order card shows, for the shop mark
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> backGround;
    engine::Ref<engine::GameObject> canBuyInShopIcon;
    engine::Ref<engine::Text> txtText;  // its parent object is the text's background
    engine::Ref<engine::Text> iconNameText;
    engine::Ref<engine::GameObject> SubObject;
    std::shared_ptr<engine::Sprite> boxItemOff;  // the frame behind the question mark

    static constexpr const char* kQuestionMark = "icon_QuestionMask";

    // A widget with every part: a framed icon of `size`, the amount on a pill
    // at its foot, the name under it, a tick at its top right (hidden) and the
    // shop mark at its top left (hidden).
    static DisplayItem* Create(engine::GameObject* parent, const std::string& name,
                               engine::Vec2 position, engine::Vec2 size);

    void SetUpData(const std::string& iconName);
    // With `setNativeImage` the icon takes its sprite's own size. The
    // question mark puts the frame behind it to `boxItemOff`.
    void SetUpData(const std::string& iconName, const std::string& text, bool setNativeImage);
    // Shows the text's background only with `ActiveText` and the sub-object
    // only with `ActiveSub`. The last argument changes nothing here.
    void SetUpData(const std::string& iconName, const std::string& text, bool ActiveSub,
                   bool ActiveText, bool setNativeImage);
    // As the form above, then keeps `iid` and checks the shop mark.
    void SetUpDataTask(const std::string& iconName, const std::string& text, bool ActiveSub,
                       bool ActiveText, const std::string& iid, bool setNativeImage);

    void SetActiveSub(bool ActiveSub);
    // Above player level 3, shows the shop mark exactly when the item can be
    // bought; at level 3 or below leaves it as it is.
    void CheckCanBuyInShop();
    // Whether the item shop offers, with some left, an item of the same type
    // id as `ID` at or below `ID`'s level.
    static bool CanBuyInShop(const std::string& ID);

private:
    void SetIcon(const std::string& iconName, bool setNativeImage);
    void SetTexts(const std::string& iconName, const std::string& text);
};
