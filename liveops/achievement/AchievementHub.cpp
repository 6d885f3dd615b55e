// The live-ops hub's achievement members: the saved mission list, the
// progress hook and the panel's entry point.
#include <algorithm>
#include <string>

#include "board/GamePlayController.h"
#include "core/DataController.h"
#include "engine/Log.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "liveops/achievement/EventAchievementPanelController.h"
#include "liveops/achievement/FloatNotificationController.h"
#include "progression/NewTaskUIController.h"
#include "progression/UIController.h"

namespace {

bool InBoardScene() {
    UIController* hub = UIController::Instance();
    return hub && hub->IsInGameplay;
}

// Does nothing when the board, its task strip or the achievement card is absent.
void RefreshAchievementCard() {
    GamePlayController* board = GamePlayController::Instance();
    NewTaskUIController* strip = board ? board->NewTaskUIController : nullptr;
    if (strip && strip->EventAchievementTask) strip->EventAchievementTask->UpdateData();
}

void ShowToast(int ID, int count, int target) {
    GamePlayController* board = GamePlayController::Instance();
    if (board && board->FloatNotification) board->FloatNotification->OnShow(ID, count, target);
}

}  // namespace

// The result points into the configuration's own list, so it must not be kept across a change of
// that list. Null means no mission has this ID.
const EventAchievementMission* LiveopsController::GetEventAchievementMission(int ID) const {
    const auto& missions = EventAchievementConfig.Missions;
    auto it = std::find_if(missions.begin(), missions.end(),
                           [ID](const EventAchievementMission& m) { return m.ID == ID; });
    return it == missions.end() ? nullptr : &*it;
}

// Puts each configured mission back to "0", claimed ones included. Clearing the list also
// invalidates pointers handed out by GetAchievementSave.
void LiveopsController::ReSetAchievement() {
    DataController* data = DataController::Instance();
    if (!data) return;
    // Rebuilding the list must not hand out the claimed thresholds again, so
    // the threshold count is kept.
    std::vector<KeyValue>& list = data->LiveopsData().ListAchievement;
    list.clear();
    for (const EventAchievementMission& mission : EventAchievementConfig.Missions) {
        list.emplace_back(std::to_string(mission.ID), "0");
    }
}

// Builds the list on first use. A list that has entries but not this ID is left as it is and gives
// null. Writing through the returned pointer changes the saved state directly.
KeyValue* LiveopsController::GetAchievementSave(int ID) {
    DataController* data = DataController::Instance();
    if (!data) return nullptr;
    std::vector<KeyValue>& list = data->LiveopsData().ListAchievement;
    if (list.empty()) ReSetAchievement();
    auto it = std::find_if(list.begin(), list.end(),
                           [ID](const KeyValue& entry) { return entry.GetKeyToInt() == ID; });
    return it == list.end() ? nullptr : &*it;
}

// One call feeds two missions, ID and ID + 1, so a call with 1 moves missions 1 and 2 on together.
// At most one toast appears: for ID if it took the progress, otherwise for ID + 1.
void LiveopsController::OnAddAchievementDataValue(int ID, int value) {
    if (!IsInAchievementEvent) return;
    // Adds to one mission; its stored progress, or none when the mission is
    // claimed, unconfigured or unsaved.
    auto add = [this, value](int id) -> std::optional<int> {
        const EventAchievementMission* mission = GetEventAchievementMission(id);
        KeyValue* entry = GetAchievementSave(id);
        if (!mission || !entry) {
            engine::log::Warning(engine::Cat("achievement mission ", id,
                                             " is not configured; its progress is skipped"));
            return std::nullopt;
        }
        // "-1" marks a claimed mission. Adding to it would turn the mark back into a progress
        // number and let the mission be claimed again.
        if (entry->Value == "-1") return std::nullopt;
        // The sum is taken in a wider type so that it cannot overflow, then capped: 48 plus 5 with
        // a Count of 50 stores 50.
        const long long sum = static_cast<long long>(entry->GetValueToInt()) + value;
        const int stored = static_cast<int>(std::min<long long>(sum, mission->Count));
        entry->Value = std::to_string(stored);
        if (stored >= mission->Count && InBoardScene()) RefreshAchievementCard();
        return stored;
    };
    bool toastShown = false;
    if (std::optional<int> stored = add(ID); stored && InBoardScene()) {
        // The mission lookup cannot give null here, because add returns a value only after finding
        // the mission.
        ShowToast(ID, *stored, GetEventAchievementMission(ID)->Count);
        toastShown = true;
    }
    const KeyValue* next = GetAchievementSave(ID + 1);
    if (next && next->Value == "-1") return;
    if (std::optional<int> stored = add(ID + 1); stored && !toastShown && InBoardScene()) {
        ShowToast(ID + 1, *stored, GetEventAchievementMission(ID + 1)->Count);
    }
}

void LiveopsController::OnClickEventAchievementBtn() {
    EventAchievementPanelController::Spawn();
}
