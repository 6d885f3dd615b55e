#pragma once

#include <memory>
#include <span>
#include <string>

#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Gestures.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// What every furniture piece of the restaurant shares, whether renovated by
// the levels or bought in the dice event: the view of its skin, the hold
// that opens its skin panel, the renovate bubble of decoration mode and the
// tap guard of its bubbles. A piece subscribes to its own messages.
class FurniturePiece : public engine::Component, public IMessageHandle {
public:
    static constexpr const char* IS_FOCUS = "isFocus";
    static constexpr double kTapGuardSeconds = 0.1;
    static constexpr const char* kMainCanvas = "MainCanvas";
    static constexpr const char* kSkinState = "DecorationSkinState";

    int id = 0;
    int taskIconState = 0;  // 0 none, 1 open tasks, 2 all tasks done
    int skin = 0;           // the skin of the view shown
    float holdTrigger = 0.5f;
    float holdDuration = 1.5f;
    engine::Ref<engine::GameObject> activeSkin;
    engine::Ref<engine::GameObject> taskBubble;
    engine::Ref<engine::GameObject> decorationBubble;
    std::shared_ptr<const engine::Prefab> fingerHoldTemplate;
    engine::Ref<engine::GameObject> activeFingerHold;
    double timeStamp = 0;
    double btnTimeStamp = -1;
    bool isSelected = false;
    bool isFocus = false;
    engine::Finger currentFinger;

    // What every piece does alike: a skin change (OnChangeFurnitureSkin),
    // decoration mode coming and going and a skin choice (ActiveSelectSkin);
    // the piece's other messages go to HandleOwn.
    void Handle(const Message& message) final;

    void OnClickRenovateBtn(const engine::Finger& finger);
    virtual void OnClickTaskBtn(const engine::Finger& finger) = 0;
    void OnSelect(const engine::Finger& finger);
    void OnDeselected(const engine::Finger& finger);
    engine::Routine ChangeSkin(int newSkin, bool shouldPlayAppear);

protected:
    // Binds the bubbles' taps, subscribes to Messages() and shows the saved
    // skin.
    void StartPiece();
    void Update() override;
    void OnDestroy() override;

    virtual std::span<const RuvoMessageType> Messages() const = 0;
    virtual void HandleOwn(const Message& message) = 0;
    // A skin change of `furnitureId`: this piece frames itself when it is
    // the one, then shows the skin.
    virtual engine::Routine HandleFurnitureFocus(int furnitureId, int newSkin, bool playAppear,
                                                 bool focusNextTask) = 0;
    // Where the view of `viewSkin` is loaded from.
    virtual std::string ViewAddress(int viewSkin) const = 0;
    // Decoration mode shows the renovate bubble.
    virtual bool ShowsRenovateBubble(int skinCount) const = 0;
    // Runs as the skin panel is about to open.
    virtual void OnRenovateFocus() {}
    // Runs as the view of a skin above 0 appears with its appear animation.
    virtual void OnSkinAppeared(engine::GameObject&) {}

    // The saved skin (0 without a state or catalogue row).
    int SavedSkin() const;
    // After a furniture-skin message: shows a newly chosen skin, or the
    // saved one again when the choice is taken back (-1).
    void ShowChosenSkin(int newSkin, bool playAppear);
    void OnDecorationStateEnable();
    void OnDecorationStateDisable();
    void SetViewFocus(bool focus);
    void PlayBubble(const std::string& state);
    // A tap on a bubble within the guard time of the last one.
    bool TapGuarded() const;

private:
    int skinRequest_ = 0;  // the newest view asked for; older ones arriving are dropped
};
