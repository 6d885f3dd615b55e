#pragma once

#include <memory>
#include <string>

#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Gestures.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "restaurant/tutorial/TutorialLocationFocus.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// One furniture piece of the restaurant: shows the view of its skin, the
// task bubble while the current level's tasks concern it and, in
// decoration mode, the renovate bubble; a tap on the renovate bubble or a
// press held on the piece opens its skin panel.
class DecorationItem : public engine::Component, public IMessageHandle {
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
    bool shouldShowTaskBubble = true;
    bool isFocus = false;
    engine::Finger currentFinger;

    void Handle(const Message& message) override;

    void OnClickRenovateBtn(const engine::Finger& finger);
    void OnClickTaskBtn(const engine::Finger& finger);
    void OnSelect(const engine::Finger& finger);
    void OnDeselected(const engine::Finger& finger);
    engine::Routine Init(int furnitureId);
    engine::Routine ChangeSkin(int newSkin, bool shouldPlayAppear);
    engine::Routine HandleFurnitureFocus(int furnitureId, int newSkin, bool playAppear,
                                         bool focusNextTask);
    engine::Routine ShowAnimation10000000Tutorial();
    void Hide10000000Tutorial();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static const RuvoMessageType kMessages[8];
    void OnDecorationStateEnable();
    void OnDecorationStateDisable();
    void SetViewFocus(bool focus);
    void PlayBubble(const std::string& state);
    void RaiseTaskBubble(int by);
    // The saved skin (0 without a state or catalogue row).
    int SavedSkin() const;
    int skinRequest_ = 0;  // the newest view asked for; older ones arriving are dropped
};
