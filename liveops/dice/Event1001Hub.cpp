// The live-ops hub's members of the dice-board event: its zones, and the way
// into and out of its scene.
#include <algorithm>

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ServiceCalls.h"
#include "core/ToolHelper.h"
#include "core/Utils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "liveops/LiveopsController.h"
#include "online/APIController.h"

namespace {

constexpr int kLastZone = 5;
constexpr int kZoneDays = 6;
constexpr int kSecondsPerDay = 24 * 60 * 60;

Event1001Data* SavedEvent() {
    DataController* data = DataController::Instance();
    return data ? &data->LiveopsData().Event1001 : nullptr;
}

// Scenes the dice event can be left for.
bool IsBackScene(const std::string& scene) {
    return scene == scene_names::kDecoration || scene == scene_names::kMerge;
}

}  // namespace

bool LiveopsController::IsEndEvent1001() const {
    const Event1001Data* event = SavedEvent();
    return event && event->Zone > kLastZone;
}

bool LiveopsController::IsUnlockEvent1001() const {
    DataController* data = DataController::Instance();
    return data && data->Level() > LevelUnlockEvent1001 - 1;
}

void LiveopsController::ReSetEvent1001() {
    DataController* data = DataController::Instance();
    if (!data) return;
    Event1001Data& event = data->LiveopsData().Event1001;
    APIController::CounterLogEvent1001(EEvent1001Tracking::Complete, 1);
    APIController::CounterLogEvent1001(EEvent1001Tracking::Point_overload, event.Point);
    const int days = kZoneDays * static_cast<int>(data->MultiplierConfig.Event_1001_EndTime);
    event.EndTime = Utils::ConvertToUnixTime(ToolHelper::LocalNow()) +
                    static_cast<double>(days) * kSecondsPerDay;
    event.Zone += 1;
    event.Step = 0;
    event.Level = 0;
    event.BuyDiceByGem = 0;
    event.ResetDice();
    event1001EndPoint = event.Point;
    data->AddEnergy(std::clamp(event.Point / 100, 10, 500), true);
    event.Point = 0;
    event.IsShowInfo = false;
    event.IsGetFreeDice = false;
    UpdateShopConfig();
    APIController::CounterLogEvent1001(EEvent1001Tracking::Start, 1);
}

void LiveopsController::UpdateShopConfig() {
    const Event1001Data* event = SavedEvent();
    ServiceCalls::Record("LiveopsController::UpdateShopConfig",
                         {{"Zone", event ? event->Zone : 0}});
}

void LiveopsController::CheckEvent1001() {
    Event1001Data* event = SavedEvent();
    if (!event) return;
    if (IsUnlockEvent1001() && event->Zone == 0) ReSetEvent1001();
    IsInEvent1001 = IsUnlockEvent1001() && event->Zone >= 1 && !IsEndEvent1001();
}

void LiveopsController::OnClickEvent1001Btn() {
    SceneController* scenes = SceneController::Instance();
    if (!scenes) return;
    engine::Scene* shown = engine::SceneManager::GetScene(scenes->CurrentScene());
    lastScene1001 = shown ? shown->name() : "";
    scenes->LoadScene(scene_names::kEvent1001, true, true);
}

void LiveopsController::OnClickBack1001Btn(const std::string& scene) {
    std::string target = scene.empty() ? lastScene1001 : scene;
    if (!IsBackScene(target)) {
        engine::log::Warning("the dice event has no scene \"" + target +
                             "\" to go back to; back to the restaurant");
        target = scene_names::kDecoration;
    }
    lastScene1001.clear();
    if (SceneController* scenes = SceneController::Instance()) {
        scenes->LoadScene(target, true, true);
    }
    if (AudioController* audio = AudioController::Instance()) audio->PlayMusic(audio->acBG, true);
}
