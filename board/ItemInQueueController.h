#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Prefab;
class Text;
}  // namespace engine
class DisplayItem;
class DOScaleAnimation;
struct IngameItemData;

// The item-queue button of the board screen: it shows the head item of the
// queue and, from 2 on, how many queued items this board can take. A tap
// places the head item on a random empty cell (nothing on a full board).
// Below level 6 a hand points at it every few seconds while the board has
// room.
class ItemInQueueController : public engine::Component {
public:
    static constexpr double kHintEverySeconds = 5;
    static constexpr double kHintShownSeconds = 2;
    static constexpr double kSpawnedMessageDelay = 0.16;
    static constexpr int kHintLevels = 6;  // the hint runs below this level

    engine::Ref<engine::GameObject> notification;  // the count badge
    engine::Ref<engine::Text> txtNumber;
    engine::Ref<DisplayItem> picture;
    std::shared_ptr<IngameItemData> iid;  // the head item
    engine::Ref<engine::GameObject> goHand;
    engine::Ref<DOScaleAnimation> anim;
    bool action = false;  // the hand hint runs

    // The button's template: the item on a framed disc, its count badge and
    // a small pointing hand above it.
    static std::shared_ptr<const engine::Prefab> CreateTemplate();

    void SetUpData(std::shared_ptr<IngameItemData> item);
    // Counts the queued items of either board or of the board in play.
    void UpDateNumber();
    void OnClick();
    void SetHandTutOff();
    void PlayAnim();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine HandHint();
};
