/*
 * Builds a tooltip bubble in code, fills it with reward icons or a line of text, and pops it in.
 * Spawn creates the object tree and stores references to its parts; one of the Init overloads must
 * follow to place and fill the bubble, and each ends in Pop. From then on Update watches for a
 * touch and destroys the whole tooltip.
 */
#include "liveops/RewardTooltipController.h"

#include "core/AudioController.h"
#include "core/ui/DisplayItem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Gestures.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tween.h"

namespace {

constexpr engine::Vec2 kBubbleSize{560, 250};
constexpr float kRowSize = 150;
const engine::Color kTextBrown = engine::Color::Bytes(0x6B, 0x4A, 0x2E);

}  // namespace

RewardTooltipController* RewardTooltipController::Spawn(engine::GameObject* parent) {
    engine::GameObject* root = engine::CreateStretchedUiObject("RewardTooltip", parent);
    auto* tooltip = root->AddComponent<RewardTooltipController>();
    engine::GameObject* bubble =
        engine::CreateUiObject("Bubble", root, {0.5f, 0.5f}, {}, kBubbleSize);
    engine::AddImage(bubble, engine::art::kUiAtlas, engine::art::ui::kPanel,
                     engine::Image::Type::Sliced)
        ->raycastTarget = false;
    // The bubble's tail points down at what was pressed.
    engine::GameObject* tail =
        engine::CreateUiObject("Tail", bubble, {0.5f, 0}, {0, -18}, {60, 60});
    engine::AddImage(tail, engine::art::kUiAtlas, engine::art::ui::kPanel)->raycastTarget = false;
    // The 60-unit square, turned by 45 degrees, becomes a diamond whose corner reaches about 42
    // units from its centre; the part below the bubble's edge reads as the tail.
    tail->transform().localRotation = 45;
    engine::GameObject* content =
        engine::CreateStretchedUiObject("Content", bubble, {20, 20, 20, 20});
    // AddRow passes no position of its own, as this group lines the icons up side by side around
    // the middle.
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* text = engine::CreateStretchedUiObject("Text", bubble, {30, 30, 20, 20})
                     ->AddComponent<engine::Text>();
    text->fontSize = 44;
    text->bold = true;
    text->color = kTextBrown;
    text->raycastTarget = false;
    tooltip->goTooltip = bubble;
    tooltip->tfContent = content;
    tooltip->txtTooltip = text;
    return tooltip;
}

// Rows are only appended and no Init removes earlier ones, so a second Init on the same tooltip
// adds to what it shows. The id becomes part of the icon name: "Coin" gives "icon_Coin".
void RewardTooltipController::AddRow(const std::string& rewardId, const std::string& count) {
    engine::GameObject* content = tfContent.Get();
    if (!content) return;
    DisplayItem* item = DisplayItem::Create(content, "Reward", {}, {kRowSize, kRowSize});
    item->SetUpData("icon_" + rewardId, count, false);
}

void RewardTooltipController::Init(const std::vector<std::pair<std::string, int>>& rewards,
                                   engine::Vec2 position) {
    if (engine::GameObject* bubble = goTooltip.Get()) {
        bubble->transform().SetPosition(position);
        // Pop animates from the current scale, so it has to be zeroed first for the bubble to grow
        // from nothing.
        bubble->transform().localScale = {0, 0};
    }
    for (const auto& [id, count] : rewards) AddRow(id, std::to_string(count));
    Pop();
}

void RewardTooltipController::Init(const std::string& text, engine::Vec2 position) {
    if (engine::GameObject* bubble = goTooltip.Get()) {
        bubble->transform().SetPosition(position);
        bubble->transform().localScale = {0, 0};
    }
    if (engine::Text* label = txtTooltip.Get()) label->text = text;
    Pop();
}

void RewardTooltipController::Init(const std::vector<KeyValue>& rewards, engine::Vec2 position) {
    if (engine::GameObject* bubble = goTooltip.Get()) bubble->transform().SetPosition(position);
    for (const KeyValue& reward : rewards) AddRow(reward.Key, reward.Value);
    Pop();
}

void RewardTooltipController::Pop() {
    engine::GameObject* bubble = goTooltip.Get();
    if (!bubble) return;
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx("ui_popup_open");
    engine::Transform& transform = bubble->transform();
    auto& tweens = engine::Tweens();
    // The bubble overshoots to 1.2 in 0.3 s, then settles at 1 in 0.15 s. The second tween starts
    // from the first one's completion so that the two never pull on the scale together. The
    // callback holds `this` and a reference to the transform, so it must not run after the tooltip
    // is destroyed.
    tweens.Scale(transform, 1.2f, 0.3).SetOwner(this).OnComplete([this, &transform] {
        engine::Tweens().Scale(transform, 1.0f, 0.15).SetOwner(this);
    });
}

void RewardTooltipController::Update() {
    // Opened by a completed tap, so the next touch anywhere closes it.
    engine::Gestures* gestures = engine::Gestures::Current();
    if (gestures && !gestures->GetFingers().empty()) OnClickClose();
}

void RewardTooltipController::OnClickClose() {
    // The component sits on the root made by Spawn, so this takes the bubble and its contents
    // along.
    engine::Object::Destroy(&gameObject());
}
