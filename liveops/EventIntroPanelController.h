#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

// The popups of the weekly events: the intros and teasers, which count down
// to a window's end (or start), and the end popups.
enum class EventPopup {
    CollectIntro,
    CollectIntroPlay,  // the menu's collect intro, with a play button to the board
    AchievementIntro,
    LBIntro,
    LBTeaser,
    RushIntro,
    RushTeaser,
    CollectEnd,
    AchievementEnd,
    RushEnd,
};

class EventIntroPanelController : public engine::Component {
public:
    engine::Text* txtTime = nullptr;
    // The backend's counter group of the event ("solo_collect_1", ...); ""
    // sends no counters.
    std::string counterEventGroup;
    std::function<void()> callBack;
    double endTime = 0;  // seconds since 2000-01-01, local or UTC
    int64_t diffTime = 0;
    bool isUTC = false;

    // Builds the popup under its own canvas; `collectIndex` tints the collect banner.
    static EventIntroPanelController* Spawn(EventPopup popup, int collectIndex);

    // Starts the countdown to `endTime` and counts the popup as shown.
    void Init(double endTime, bool isUTC, int64_t diffTime, std::function<void()> callBack);
    // The play button: to the board from the menu screen, else a close.
    void OnClickPlay();
    // Closes the popup and continues with the callback.
    void OnHide();
    void LogClickPlay();

private:
    engine::Routine Countdown();
    bool hiding_ = false;
};
