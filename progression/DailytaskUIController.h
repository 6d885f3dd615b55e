#pragma once

#include "core/ConfigRecords.h"
#include "core/ITimer.h"
#include "core/KeyValue.h"
#include "core/SceneInstance.h"
#include "engine/Object.h"
#include "progression/NewTaskUIItemController.h"

namespace engine {
class Image;
}

// The daily-order card: an order card that also counts down the order's
// time on the game clock. Below 30 s its customer frowns; at 0 the order is
// replaced as not done, unless its finish has been pressed.
class DailytaskUIController : public NewTaskUIItemController,
                              public ITimer,
                              public SceneInstance<DailytaskUIController> {
public:
    static constexpr double kUnhappySeconds = 30;

    engine::Ref<engine::GameObject> Clock;
    engine::Ref<engine::Text> txtTimeCountDown;
    engine::Ref<engine::Image> imgProgressTimeCOuntDown;
    engine::Ref<engine::GameObject> BtnInfo;
    ::DailyGameTask DailyGameTask;
    KeyValue kv;
    double timeStamp = 0;
    bool unHappy = false;

    // The clock badge and the info button of the card.
    void BuildDailyParts();

    void SetUpData(const KeyValue& entry) override;
    int GetSkeletonDataAssetCustomer(int CustomerIndex) override;
    void CheckCanCompleteTask() override;
    void DoFinish() override;
    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return IsDestroying() || !IsAlive(); }
    // Opens the popup that explains the daily orders.
    void OnBtnInfoClick();

protected:
    void Awake() override;
    void OnDestroy() override;
    const char* CalmClip() const override { return unHappy ? "frustrating" : "idle"; }

private:
    void UnsubscribeClock();
};
