/*
 * Builds and runs the weekly events' popups from one table, where an EventPopup value picks the
 * texts, banner, counter group and buttons. Spawn assembles the window; the caller then gives Init
 * the end time and the closing callback, and Init starts the countdown. A popup leaves in one of
 * two ways: OnHide runs the callback and lets the panel go, while the play button's way to the
 * board lets it go without the callback. Both set hiding_, so a later OnHide does nothing.
 */
#include "liveops/EventIntroPanelController.h"

#include <cmath>

#include "core/ServiceCalls.h"
#include "core/ToolHelper.h"
#include "core/ui/Popup.h"
#include "engine/Application.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "liveops/EventPopupArt.h"
#include "liveops/LiveopsController.h"
#include "progression/MainMenuState.h"

namespace {

using event_popup_art::Banner;

// One row of the popup table. `end` drops the timer and also changes the button names and the
// confirm label; `play` replaces the confirm button with the play button.
struct PopupLook {
    const char* name;
    const char* title;  // text keys
    const char* body;
    Banner banner;
    const char* group;  // backend counter group
    bool play;          // a play button to the board
    bool end;           // an end popup: no countdown
};

// The enum value is the index, so the rows must keep the order of EventPopup: RushIntro is 5 and
// finds the sixth row. A new value needs its row at the same position.
const PopupLook& LookOf(EventPopup popup) {
    static const PopupLook looks[] = {
        {"EventCollectIntro", "txt_event_collect", "txt_event_collect_intro", Banner::Collect,
         "solo_collect_1", false, false},
        {"EventCollectIntroPlay", "txt_event_collect", "txt_event_collect_intro", Banner::Collect,
         "solo_collect_1", true, false},
        {"EventAchievementIntro", "txt_event_achievement", "txt_event_achievement_intro",
         Banner::Achievement, "solo_achievement_1", false, false},
        {"EventLBIntro", "txt_event_ranking", "txt_event_ranking_intro", Banner::Ranking,
         "race_passlevel_1", false, false},
        {"EventLBTeaser", "txt_event_ranking", "txt_event_ranking_teaser", Banner::Ranking,
         "race_passlevel_1", false, false},
        {"EventRushIntro", "txt_event_rush", "txt_event_rush_intro", Banner::Rush,
         "rush_donetask_1", false, false},
        {"EventRushTeaser", "txt_event_rush", "txt_event_rush_teaser", Banner::Rush,
         "rush_donetask_1", false, false},
        {"EventCollectEnd", "txt_event_collect", "txt_event_collect_end", Banner::Collect, "",
         false, true},
        {"EventAchievementEnd", "txt_event_achievement", "txt_event_achievement_end",
         Banner::Achievement, "", false, true},
        {"EventRushEnd", "txt_event_rush", "txt_event_rush_end", Banner::Rush, "", false, true},
    };
    return looks[static_cast<int>(popup)];
}

void CountEvent(const std::string& group, const char* counter) {
    if (group.empty()) return;
    ServiceCalls::Record("APIController::CounterLogEvent",
                         {{"counter", counter}, {"value", 1}, {"group", group}});
}

// Searched anew at each press and not stored, since the screen under the popup may have changed.
// Null when no menu object is active or it lacks the component.
MainMenuState* ShownMenu() {
    engine::GameObject* state = engine::App().world().FindActiveObject("MainMenuState");
    return state ? state->GetComponent<MainMenuState>() : nullptr;
}

}  // namespace

// The banner art is registered before the image asks for it. The panel is not complete on return:
// until Init is called it has no end time and no callback, and its clock does not run.
EventIntroPanelController* EventIntroPanelController::Spawn(EventPopup popup, int collectIndex) {
    event_popup_art::Register();
    const PopupLook& look = LookOf(popup);
    auto& texts = engine::Texts();
    PopupParts parts = CreatePopup(look.name, {900, 1120}, texts.Get(look.title));
    auto* panel = parts.root->AddComponent<EventIntroPanelController>();
    panel->counterEventGroup = look.group;

    engine::GameObject* banner =
        engine::CreateUiObject("Banner", parts.window, {0.5f, 1}, {0, -330}, {780, 366});
    engine::AddImage(banner, event_popup_art::kAtlas,
                     event_popup_art::BannerSprite(look.banner, collectIndex))
        ->raycastTarget = false;
    AddBodyText(parts.window, "Body", texts.Get(look.body), {0, -80}, {780, 220}, 44);

    // An end popup leaves txtTime null, which Countdown takes as its sign to finish at once.
    const bool hasTimer = !look.end;
    if (hasTimer) {
        engine::GameObject* pill =
            engine::CreateUiObject("Timer", parts.window, {0.5f, 0.5f}, {0, -250}, {420, 96});
        engine::AddImage(pill, engine::art::kUiAtlas, engine::art::ui::kPill,
                         engine::Image::Type::Sliced)
            ->raycastTarget = false;
        engine::GameObject* clock =
            engine::CreateUiObject("Clock", pill, {0, 0.5f}, {44, 0}, {80, 80});
        engine::AddImage(clock, engine::art::kUiAtlas, engine::art::ui::kHourglass)->raycastTarget =
            false;
        // Starts with the "ended" text. Countdown replaces it while time remains; if the end has
        // already passed, it returns before writing and this text stays.
        panel->txtTime =
            AddBodyText(pill, "Time", texts.Get("txt_event_ended"), {30, 0}, {320, 90}, 46);
        panel->txtTime->bold = true;
        panel->txtTime->color = engine::Color::White();
    }

    // The confirm button's name is built from this one, giving "EventIntroCloseOk" or
    // "EventEndCloseOk".
    const char* buttonName = look.end ? "EventEndClose" : "EventIntroClose";
    parts.close->gameObject().SetName(buttonName);
    parts.close->onClick.Add([panel] { panel->OnHide(); }, panel);
    if (look.play) {
        engine::Button* play =
            AddLabelledButton(parts.window, "EventIntroPlay", texts.Get("txt_play"),
                              engine::art::ui::kButtonGreen, {0, -420}, {420, 150});
        play->onClick.Add(
            [panel] {
                // Counted first, while the panel is still whole: OnClickPlay begins to take it
                // down.
                panel->LogClickPlay();
                panel->OnClickPlay();
            },
            panel);
    } else {
        const char* label = look.end ? "txt_ok" : "txt_event_got_it";
        engine::Button* ok =
            AddLabelledButton(parts.window, std::string(buttonName) + "Ok", texts.Get(label),
                              engine::art::ui::kButtonBlue, {0, -420}, {420, 150});
        ok->onClick.Add([panel] { panel->OnHide(); }, panel);
    }
    return panel;
}

// Call once after Spawn. The fields are set before the routine starts because Countdown reads them
// in its first step. End popups go through here too, for the callback; their countdown ends
// immediately.
void EventIntroPanelController::Init(double end, bool utc, int64_t diff,
                                     std::function<void()> onClosed) {
    endTime = end;
    isUTC = utc;
    diffTime = diff;
    callBack = std::move(onClosed);
    StartRoutine(Countdown());
    CountEvent(counterEventGroup, "show_popup");
}

// Works out the remaining time from the clock in each round and does not subtract a second, so
// late wake-ups do not add up.
engine::Routine EventIntroPanelController::Countdown() {
    while (txtTime) {
        const engine::Clock& clock = engine::App().clock();
        // endTime is in local time or UTC, and now has to be read the same way, or the result is
        // off by the time zone.
        const double now = Utils::ConvertToUnixTime(isUTC ? clock.UtcNow() : clock.LocalNow());
        // Truncation goes towards zero. End 1000, now 990.4 and diffTime 0 leave 9.6, shown as 9;
        // at -0.4 the value is still zero and is shown. From -1 on the routine ends and leaves the
        // text as it stands. A positive diffTime shortens the countdown.
        const double remaining = std::trunc(endTime - now - static_cast<double>(diffTime));
        if (remaining < 0) co_return;
        txtTime->text = ToolHelper::GetTextTime(remaining);
        co_await engine::WaitForSeconds(1);
    }
}

void EventIntroPanelController::LogClickPlay() {
    CountEvent(counterEventGroup, "start_popup");
}

void EventIntroPanelController::OnClickPlay() {
    MainMenuState* menu = ShownMenu();
    // Away from the menu there is no board to start, so the press counts as an ordinary close,
    // callback included.
    if (!menu) {
        OnHide();
        return;
    }
    menu->OnClickStartBtn();
    if (LiveopsController* hub = LiveopsController::Instance()) hub->IsPassiveBtnCollect = true;
    // On to the board: the chain behind this popup does not go on.
    hiding_ = true;
    PlayDisappearAndDestroy(gameObject());
}

void EventIntroPanelController::OnHide() {
    // One close per popup, however often its buttons are pressed while it goes.
    if (hiding_) return;
    // Set before the callback, so a callback that leads back here returns at once. The callback in
    // turn runs before the panel is taken down, while its members are still valid.
    hiding_ = true;
    if (callBack) callBack();
    PlayDisappearAndDestroy(gameObject());
}
