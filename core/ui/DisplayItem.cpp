/*
 * Builds an item tile and fills it with an icon, an amount, a name and marks. Create makes the
 * parts once, and the SetUpData overloads then fill them as often as needed. Texts and marks
 * change at once, but the icon goes through WithIconAtlas and may appear later, when the shared
 * atlas has loaded. SetUpDataTask also stores the item's id and checks it against the shop's
 * offers.
 */
#include "core/ui/DisplayItem.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/PlayerLevel.h"
#include "core/art/ItemIconArt.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "monetization/shop/ItemFreebiesController.h"

namespace {

namespace ui = engine::art::ui;
using IconAtlasRequest = engine::AsyncResult<std::shared_ptr<engine::SpriteAtlas>>;

// The item icon atlas, asked for once and kept. A request under way is
// shared; one that failed, or died with its application, is made again.
struct IconAtlas {
    std::shared_ptr<engine::SpriteAtlas> atlas;
    // Weak, so this cache does not keep a request alive; once it is gone, lock gives null and a
    // new one is made.
    std::weak_ptr<IconAtlasRequest> pending;
};

IconAtlas& Icons() {
    static IconAtlas icons;
    return icons;
}

// Runs the action at once when the atlas is kept, otherwise when the request completes. If the
// load fails the action is never run, so callers must not count on it.
void WithIconAtlas(std::function<void(engine::SpriteAtlas&)> use) {
    IconAtlas& icons = Icons();
    if (icons.atlas) {
        use(*icons.atlas);
        return;
    }
    std::shared_ptr<IconAtlasRequest> request = icons.pending.lock();
    if (!request) {
        request = engine::SpriteAtlases::LoadAsync(art::ItemIconAtlas());
        icons.pending = request;
        // Added only by the call that makes the request; calls that share it add just their own
        // action. A failed load stores nothing, so the atlas stays null and a later call can ask
        // again.
        request->OnCompleted([](engine::AsyncOperation& done) {
            auto& loaded = static_cast<IconAtlasRequest&>(done);
            if (loaded.value()) Icons().atlas = *loaded.value();
        });
    }
    request->OnCompleted([use = std::move(use)](engine::AsyncOperation& done) {
        auto& loaded = static_cast<IconAtlasRequest&>(done);
        // Two checks: the request has a value, and the pointer inside that value is not null.
        if (loaded.value() && *loaded.value()) use(**loaded.value());
    });
}

engine::Text* AddWidgetLabel(engine::GameObject* object, float fontSize, engine::Color color,
                             engine::Color outline) {
    auto* label = object->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->bold = true;
    label->color = color;
    // A fully transparent outline colour, such as Color::Clear(), means no outline; any other gets
    // a width of 3.
    label->outlineWidth = outline.a > 0 ? 3 : 0;
    label->outlineColor = outline;
    label->wrap = false;
    label->raycastTarget = false;
    return label;
}

}  // namespace

// The sizes of the pill, labels and marks follow from the tile's size. At 200 by 200 the pill is
// 140 by 60, the amount's text 40 and the name's text 32. The icon instead keeps a fixed inset of
// 10.
DisplayItem* DisplayItem::Create(engine::GameObject* parent, const std::string& name,
                                 engine::Vec2 position, engine::Vec2 size) {
    using engine::Color;
    engine::GameObject* root = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, position, size);
    auto* item = root->AddComponent<DisplayItem>();
    item->backGround =
        engine::AddImage(root, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced);
    // Looked up now and only kept: SetUpData puts it on the frame when the icon is the question
    // mark.
    item->boxItemOff = engine::SpriteAtlases::Find(engine::art::kUiAtlas, ui::kCellDark);

    engine::GameObject* icon = engine::CreateStretchedUiObject("Icon", root, {10, 10, 10, 10});
    item->image = icon->AddComponent<engine::Image>();
    item->image->raycastTarget = false;

    engine::GameObject* pill =
        engine::CreateUiObject("Amount", root, {0.5f, 0}, {0, 4}, {size.x * 0.7f, size.y * 0.3f});
    engine::AddImage(pill, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    item->txtText = AddWidgetLabel(engine::CreateStretchedUiObject("Text", pill), size.y * 0.2f,
                                   Color::White(), Color::Bytes(0x1B, 0x25, 0x45));
    pill->SetActive(false);  // shown with an amount

    engine::GameObject* nameLabel = engine::CreateUiObject(
        "Name", root, {0.5f, 0}, {0, -size.y * 0.3f}, {size.x * 1.3f, size.y * 0.24f});
    item->iconNameText =
        AddWidgetLabel(nameLabel, size.y * 0.16f, Color::Bytes(0x6B, 0x4A, 0x2E), Color::Clear());

    engine::GameObject* tick = engine::CreateUiObject(
        "Tick", root, {1, 1}, {-size.x * 0.1f, -size.y * 0.1f}, size * 0.36f);
    engine::AddImage(tick, engine::art::kUiAtlas, ui::kCheck)->raycastTarget = false;
    tick->SetActive(false);
    // The tick is the part that SetActiveSub switches.
    item->SubObject = tick;

    engine::GameObject* shop = engine::CreateUiObject(
        "InShop", root, {0, 1}, {size.x * 0.12f, -size.y * 0.12f}, size * 0.34f);
    engine::AddImage(shop, art::ItemIconAtlas(), "icon_gold")->raycastTarget = false;
    shop->SetActive(false);
    item->canBuyInShopIcon = shop;
    return item;
}

void DisplayItem::SetUpData(const std::string& iconName) {
    SetIcon(iconName, false);
}

void DisplayItem::SetUpData(const std::string& iconName, const std::string& text,
                            bool setNativeImage) {
    SetIcon(iconName, setNativeImage);
    if (iconName == kQuestionMark && backGround) backGround->sprite = boxItemOff;
    SetTexts(iconName, text);
}

void DisplayItem::SetUpData(const std::string& iconName, const std::string& text, bool ActiveSub,
                            bool ActiveText, bool /*setNativeImage*/) {
    SetIcon(iconName, false);
    SetTexts(iconName, text);
    if (txtText && txtText->gameObject().parent()) {
        // Comes after SetTexts, which shows or hides the pill by whether the text is empty, so
        // ActiveText has the last word: true shows the pill even with no text.
        txtText->gameObject().parent()->SetActive(ActiveText);
    }
    SetActiveSub(ActiveSub);
}

void DisplayItem::SetUpDataTask(const std::string& iconName, const std::string& text,
                                bool ActiveSub, bool ActiveText, const std::string& itemId,
                                bool setNativeImage) {
    SetUpData(iconName, text, ActiveSub, ActiveText, setNativeImage);
    // Must be set before the check below, which reads it.
    iid = itemId;
    CheckCanBuyInShop();
}

void DisplayItem::SetActiveSub(bool ActiveSub) {
    if (SubObject) SubObject->SetActive(ActiveSub);
}

void DisplayItem::CheckCanBuyInShop() {
    // Up to level 3 the badge is left as it is, which is hidden on a tile fresh from Create. From
    // level 4 on, each call shows or hides it.
    if (!canBuyInShopIcon || CurrentPlayerLevel() <= 3) return;
    canBuyInShopIcon->SetActive(CanBuyInShop(iid));
}

// True when some slot offers the same type with copies left, at the wanted level or below. An
// offer of level 2 answers a wish for level 4, but not one for level 1. An id that does not parse
// gives false, and a slot whose offer does not parse is passed over.
bool DisplayItem::CanBuyInShop(const std::string& ID) {
    const std::optional<art::ItemId> wanted = art::ItemId::Parse(ID);
    if (!wanted) return false;
    for (int slot = 0; slot < ItemFreebiesController::kSlotCount; ++slot) {
        const auto offered = art::ItemId::Parse(ItemFreebiesController::OfferedItem(slot));
        if (offered && offered->typeId == wanted->typeId &&
            ItemFreebiesController::RemainingCount(slot) > 0 && wanted->level >= offered->level) {
            return true;
        }
    }
    return false;
}

void DisplayItem::SetIcon(const std::string& iconName, bool setNativeImage) {
    // The atlas may arrive after the tile is destroyed, so the callback holds a Ref and its own
    // copy of the name, and does nothing if the tile or its image is gone.
    engine::Ref<DisplayItem> self(this);
    WithIconAtlas([self, iconName, setNativeImage](engine::SpriteAtlas& atlas) {
        DisplayItem* item = self.Get();
        engine::Image* icon = item ? item->image.Get() : nullptr;
        if (!icon) return;
        icon->sprite = atlas.GetSprite(iconName);
        // The native size comes from the sprite, so it is applied only after the sprite is set and
        // only if the atlas had one by that name.
        if (setNativeImage && icon->sprite) icon->SetNativeSize();
    });
}

void DisplayItem::SetTexts(const std::string& iconName, const std::string& text) {
    if (txtText) {
        txtText->text = text;
        // The amount's pill of Create shows only with an amount: empty, it
        // would look like a missing number. A label set on the widget's own
        // object stays as its owner shows it.
        engine::GameObject* pill = txtText->gameObject().parent();
        if (pill && pill != &gameObject()) pill->SetActive(!text.empty());
    }
    if (iconNameText) {
        constexpr size_t kPrefix = std::char_traits<char>::length(art::kItemIconPrefix);
        // Cuts the prefix off by length, without comparing it. The min keeps substr from throwing
        // on a name shorter than the prefix, which gives an empty id.
        std::string id = iconName.substr(std::min(kPrefix, iconName.size()));
        iconNameText->text = engine::Texts().Get("name_" + id);
    }
}
