// The live-ops hub's members of the dice-board event: its zones, and the way
// into and out of its scene.
#include <algorithm>

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/Numbers.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ToolHelper.h"
#include "core/Utils.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "liveops/LiveopsController.h"
#include "liveops/dice/DicePanel.h"
#include "online/APIController.h"
#include "restaurant/DecorationState.h"

namespace {

using dice_ui::SavedEvent;

constexpr int kLastZone = 5;
constexpr int kZoneDays = 6;
constexpr int kSecondsPerDay = 24 * 60 * 60;

// Scenes the dice event can be left for.
bool IsBackScene(const std::string& scene) {
    return scene == scene_names::kDecoration || scene == scene_names::kMerge;
}

}  // namespace

bool LiveopsController::IsEndEvent1001() const {
    // Without saved data the event counts as not ended.
    const Event1001Data* event = SavedEvent();
    return event && event->Zone > kLastZone;
}

// For whole levels the test means Level() >= LevelUnlockEvent1001. Without a DataController the
// event stays locked.
bool LiveopsController::IsUnlockEvent1001() const {
    DataController* data = DataController::Instance();
    return data && data->Level() > LevelUnlockEvent1001 - 1;
}

// Closes the running zone and opens the next one; CheckEvent1001 also uses it for the first start,
// from zone 0 to zone 1. The order matters: the points are logged, kept and turned into energy
// before they are cleared, and the zone number rises before the shop is looked up.
void LiveopsController::ReSetEvent1001() {
    DataController* data = DataController::Instance();
    if (!data) return;
    Event1001Data& event = data->LiveopsData().Event1001;
    APIController::CounterLogEvent1001(EEvent1001Tracking::Complete, 1);
    APIController::CounterLogEvent1001(EEvent1001Tracking::Point_overload, event.Point);
    // The cast drops any fraction of the configured factor before multiplying. A factor of 2 gives
    // 12 days, or 1,036,800 seconds.
    const int days = kZoneDays * static_cast<int>(data->MultiplierConfig.Event_1001_EndTime);
    event.EndTime = Utils::ConvertToUnixTime(ToolHelper::LocalNow()) +
                    static_cast<double>(days) * kSecondsPerDay;
    event.Zone += 1;
    event.Step = 0;
    event.Level = 0;
    event.BuyDiceByGem = 0;
    event.ResetDice();
    // Keeps the closed zone's points, since event.Point is cleared below. The energy paid next
    // matches what Event1001EndPanelController::EnergyOf works out for the same points.
    event1001EndPoint = event.Point;
    data->AddEnergy(std::clamp(event.Point / 100, 10, 500), true);
    event.Point = 0;
    event.IsShowInfo = false;
    event.IsGetFreeDice = false;
    // Must follow the change of Zone, because the shop configuration is chosen by it.
    UpdateShopConfig();
    APIController::CounterLogEvent1001(EEvent1001Tracking::Start, 1);
}

// Zones 0 and 6 have no shop as a matter of course, so the warning is kept for zones 1 to 5.
// Without a match both the configuration and the item list are cleared, so nothing of the previous
// zone stays on sale.
void LiveopsController::UpdateShopConfig() {
    const Event1001Data* event = SavedEvent();
    const int zone = event ? event->Zone : 0;
    auto config = std::find_if(event1001ShopZoneConfigs.begin(), event1001ShopZoneConfigs.end(),
                               [zone](const Event1001ShopZoneConfig& c) { return c.Zone == zone; });
    if (config == event1001ShopZoneConfigs.end()) {
        if (zone >= 1 && zone <= kLastZone) {
            engine::log::Warning(engine::Cat("dice-event zone ", zone,
                                             " has no shop configuration; its shop sells nothing"));
        }
        Event1001ShopConfig.reset();
        ListCurrentItem1001.clear();
        return;
    }
    Event1001ShopConfig = *config;
    UpdateLisCurrentItem1001();
}

void LiveopsController::UpdateLisCurrentItem1001() {
    Event1001Data* event = SavedEvent();
    if (!Event1001ShopConfig || !event) return;
    ListCurrentItem1001.clear();
    // This reference stays valid through the loop: IsBought may add slots inside this stage but
    // adds no stages.
    Event1001ShopStageData& current = event->GetCurrentStage();
    for (const Event1001ShopStageConfig& stage : Event1001ShopConfig->Stages) {
        if (stage.Stage != current.ID) continue;
        // The shorter of the two lists sets the end, so an item without a price is left out.
        // Asking IsBought for each slot also lists it in the save, which CheckDoneStage needs to
        // know what is still unbought.
        for (size_t slot = 0; slot < stage.Items.size() && slot < stage.Value.size(); ++slot) {
            if (!current.IsBought(static_cast<int>(slot))) {
                ListCurrentItem1001.emplace_back(stage.Items[slot],
                                                 std::to_string(stage.Value[slot]));
            }
        }
    }
}

// The first item on sale whose key is a number wins. With none, the last piece stored in the
// preferences is used, or 1101 when nothing was stored.
int LiveopsController::GetItem1001Focus() const {
    for (const KeyValue& item : ListCurrentItem1001) {
        if (auto piece = ParseInt(item.Key)) return *piece;
    }
    return engine::Prefs().GetInt("last_buy_item1001", 1101);
}

void LiveopsController::RestoreBoughtPiece1001() {
    DataController* data = DataController::Instance();
    // A piece already waiting in Event1001DecorationID is kept; searching on would overwrite it.
    if (!data || Event1001DecorationID > 0) return;
    const Event1001Data& event = data->LiveopsData().Event1001;
    const auto& pieces = data->GetGameData().decorationStates;
    // A piece counts as placed when it has a saved state with a skin of 1 or more.
    auto placed = [&pieces](int piece) {
        auto state = std::find_if(pieces.begin(), pieces.end(),
                                  [piece](const DecorationState& s) { return s.id == piece; });
        return state != pieces.end() && state->Skin() >= 1;
    };
    for (const Event1001ShopZoneData& zone : event.ListShopZoneData) {
        auto config =
            std::find_if(event1001ShopZoneConfigs.begin(), event1001ShopZoneConfigs.end(),
                         [&zone](const Event1001ShopZoneConfig& c) { return c.Zone == zone.ID; });
        if (config == event1001ShopZoneConfigs.end()) continue;
        for (const Event1001ShopStageConfig& stage : config->Stages) {
            for (size_t slot = 0; slot < stage.Items.size(); ++slot) {
                const int piece = shop1001::PieceOf(stage.Items[slot]);
                // PieceOf gives 0 or less for items that are not pieces, and those are passed
                // over. The search stops at the first bought piece that is not placed, so each
                // call restores at most one.
                if (piece <= 0 || placed(piece) ||
                    !zone.IsBoughtSlot(stage.Stage, static_cast<int>(slot))) {
                    continue;
                }
                engine::log::Info(engine::Cat("the bought dice-shop piece ", piece,
                                              " was not placed yet; it is placed now"));
                Event1001DecorationID = piece;
                return;
            }
        }
    }
}

void LiveopsController::CheckEvent1001() {
    Event1001Data* event = SavedEvent();
    if (!event) return;
    if (IsUnlockEvent1001() && event->Zone == 0) ReSetEvent1001();
    // IsInEvent1001 still holds its value from before this call, so a zone opened by the line
    // above is not tested for a bought-out shop at once. When zone 5 is bought out, Zone becomes 6
    // and the last line turns the flag off.
    if (IsInEvent1001 && !IsEndEvent1001() && IsShopBoughtOut1001()) ReSetEvent1001();
    IsInEvent1001 = IsUnlockEvent1001() && event->Zone >= 1 && !IsEndEvent1001();
}

// Buying the last slot of the last stage moves the stage counter past every
// configured stage, so a stage other than the first that the shop does not
// list means the zone's shop is bought out.
bool LiveopsController::IsShopBoughtOut1001() {
    Event1001Data* event = SavedEvent();
    if (!event || !Event1001ShopConfig) return false;
    const int stage = event->CurrentStage();
    const std::vector<Event1001ShopStageConfig>& stages = Event1001ShopConfig->Stages;
    const bool listed = std::any_of(stages.begin(), stages.end(),
                                    [stage](const auto& s) { return s.Stage == stage; });
    // With stages 1 to 3 configured, buying out stage 3 moves the counter to 4, which is not
    // listed. Stage 1 is excepted because a new zone starts there, so a configuration without it
    // does not pass for a finished shop.
    return !listed && stage != 1;
}

void LiveopsController::OnClickEvent1001Btn() {
    SceneController* scenes = SceneController::Instance();
    if (!scenes) return;
    // The scene's name is noted before loading replaces it. If no scene is found the name stays
    // empty, and going back then leads to the restaurant.
    engine::Scene* shown = engine::SceneManager::GetScene(scenes->CurrentScene());
    lastScene1001 = shown ? shown->name() : "";
    scenes->LoadScene(scene_names::kEvent1001, true, true);
}

void LiveopsController::OnClickBack1001Btn(const std::string& scene) {
    // A scene named by the caller wins over the remembered one. The choice is copied before
    // lastScene1001 is cleared.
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
    // Leaving the scene also switches the music back to the audio controller's standard track.
    if (AudioController* audio = AudioController::Instance()) audio->PlayMusic(audio->acBG, true);
}
