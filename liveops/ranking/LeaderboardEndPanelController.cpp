/*
 * Shows the result of a finished ranking and grants its reward once the backend has accepted the
 * claim. Start fills the panel from APIController's EventFinishData; a click goes through
 * PostClaim to Grant on success, or closes the panel on failure. That pending event is the state
 * shared by these steps, and each of them tests it again because it can be gone by the time it
 * runs.
 */
#include "liveops/ranking/LeaderboardEndPanelController.h"

#include "backend_client/ranking/ZTREventTimeline.h"
#include "core/DataController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "liveops/ranking/RaceRewards.h"
#include "online/APIController.h"

LeaderboardEndPanelController* LeaderboardEndPanelController::Spawn(
    std::function<void()> callBack) {
    engine::GameObject* root = engine::GameObject::Create("LeaderboardEndPanel");
    auto* panel = root->AddComponent<LeaderboardEndPanelController>();
    Build(*panel, engine::Texts().Get("txt_event_ranking"), "RankingEndClaim");
    panel->callBack = std::move(callBack);
    return panel;
}

void LeaderboardEndPanelController::Start() {
    APIController* api = APIController::Instance();
    if (!api || !api->EventFinishData) return;
    const auto& finished = *api->EventFinishData;
    auto& texts = engine::Texts();
    const std::string format = texts.Has("end_event_ranking")
                                   ? texts.Get("end_event_ranking")
                                   : "You placed {0} and get the following rewards!";
    Show(finished.top, engine::Localization::FormatText(format, {std::to_string(finished.top)}),
         finished.reward, "ranking " + finished.id);
}

void LeaderboardEndPanelController::OnClickClaim() {
    if (isClick) return;
    // Nothing here clears the flag, so a panel sends at most one claim from its button. A failed
    // claim closes the panel and leaves EventFinishData in place.
    isClick = true;
    // The answer can come after the panel is destroyed; a Ref can be tested for that, a captured
    // `this` could not.
    engine::Ref<LeaderboardEndPanelController> self(this);
    PostClaim(
        [self] {
            engine::log::Info("Claim reward succeeded");
            if (self) self->Grant();
        },
        [self] {
            engine::log::Warning("Claim reward failed");
            if (self) self->OnClose();
        });
}

void LeaderboardEndPanelController::PostClaim(std::function<void()> onSuccess,
                                              std::function<void()> onFail) {
    APIController* api = APIController::Instance();
    if (!api || !api->EventFinishData) {
        if (onFail) onFail();
        return;
    }
    // The wrapper drops the error code and text, as the caller's onFail takes no arguments.
    ZTR::ZTREventTimeline::ClaimReward(api->EventFinishData->id, std::move(onSuccess),
                                       [onFail](int64_t, const std::string&) {
                                           if (onFail) onFail();
                                       });
}

void LeaderboardEndPanelController::Grant() {
    APIController* api = APIController::Instance();
    DataController* data = DataController::Instance();
    if (!api || !data || !api->EventFinishData) return OnClose();
    // A copy, because the id is still needed after EventFinishData is reset.
    const std::string id = api->EventFinishData->id;
    LiveopsData& saved = data->LiveopsData();
    if (race_rewards::IsSettled(saved, id)) {
        // Paid before: whatever the backend lists or answers, nothing more.
        engine::log::Warning("ranking " + id + " was claimed before; nothing granted");
        api->EventFinishData.reset();
        return OnClose();
    }
    // The event is marked as paid before anything is granted, and the SaveData call in either
    // branch below stores the mark along with the result.
    race_rewards::Settle(saved, id);
    if (hasReward) {
        // EventFinishData is not reset in this branch: ChestRewardAnimController::Start reads the
        // place and milestones from it and then drops it. Resetting it here first would make the
        // chest use the running race.
        GrantAndShowChest("ranking");
        data->SaveData(false);
    } else {
        if (callBack) callBack();
        api->EventFinishData.reset();
        data->SaveData(false);
    }
    // Only the first three places are counted, each under its own name: place 2 adds 1 to "win_2".
    if (top >= 1 && top <= 3) {
        APIController::CounterLogEvent({"win_" + std::to_string(top), 1},
                                       static_cast<int>(APIController::CounterEventGroup::Ranking));
    }
    OnClose();
}
