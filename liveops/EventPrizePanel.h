#pragma once

#include <string>

#include "core/ITimer.h"
#include "core/Utils.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class LiveopsController;

// The base of an event's prize panel: the countdown to the event's end, kept
// by the game clock while the panel shows, the rules box, the way to the
// board and the closing.
class EventPrizePanel : public engine::Component, public ITimer {
public:
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::GameObject> infoPanel;

    // The menu's play button, when the menu shows, then the panel closes.
    void OnClickPlay();
    // "Disappear", then the panel goes; once.
    void OnHide();
    void OnClickInfo(bool show);

    void OnTick() override { ShowCountdown(); }
    void OnAddTime(int) override {}
    bool IsNull() const override { return IsDestroying() || !IsAlive(); }

protected:
    // Joins the game clock and shows the time left.
    void Start() override;
    void OnDestroy() override;
    // The event's end, local time.
    virtual DateTime EndTime(const LiveopsController& hub) const = 0;
    // The rules box over `window` (text `textKey`), hidden, and its "?"
    // button at `buttonAt`: `prefix` + "Info" opens it, `prefix` +
    // "InfoClose" closes it.
    void AddInfoBox(engine::GameObject* window, const std::string& prefix,
                    const std::string& textKey, engine::Vec2 buttonAt);

private:
    void ShowCountdown();
    bool hiding_ = false;
};
