/*
 * Builds a reward chest from a picture and a skeleton whose clips are functions, then plays it
 * through once. Create assembles the objects and registers the clips; Start takes the place and
 * milestones from APIController, picks the skin and launches Play, which steps through the clips
 * on timers. The clips look up the skin whenever they draw, so the one set in Start shows without
 * rebuilding anything.
 */
#include "liveops/ranking/ChestRewardAnimController.h"

#include <cmath>

#include "core/FirebaseServiceController.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "liveops/ranking/RaceArt.h"
#include "liveops/ranking/RaceRewards.h"
#include "liveops/ranking/RaceUi.h"
#include "online/APIController.h"

ChestRewardAnimController* ChestRewardAnimController::Create(engine::GameObject* parent) {
    engine::GameObject* holder =
        engine::CreateUiObject("Chest", parent, {0.5f, 1}, {0, -175}, {230, 230});
    engine::Image* image = race_ui::AddPicture(
        holder, "ChestBody", race_art::ChestSprite("wood", false), {0.5f, 0.5f}, {}, {230, 230});
    engine::Transform& body = image->transform();
    auto* skeleton = holder->AddComponent<engine::SkeletonAnimation>();
    engine::Ref<engine::Image> picture(image);
    engine::Ref<engine::SkeletonAnimation> rig(skeleton);
    auto show = [picture, rig](bool open) {
        if (picture && rig)
            race_ui::SetPicture(picture.Get(), race_art::ChestSprite(rig->skin(), open));
    };
    // The clips pose the body: a drop with a bounce, a shake, then the lid.
    skeleton->AddClip({"start", static_cast<float>(kStartSeconds), {}, [&body, show](float t) {
                           show(false);
                           // The chest falls along a square curve with a small arc on top.
                           // Halfway, k = 0.5 gives a drop of 100 and a bounce of 15, so the body
                           // is 115 above its rest; at k = 1 both are 0. The min holds it there if
                           // the clip is sampled late.
                           const float k = std::min(t / static_cast<float>(kStartSeconds), 1.0f);
                           const float drop = (1 - k) * (1 - k) * 400;
                           const float bounce = std::sin(k * 3.14159f) * 30 * (1 - k);
                           body.localPosition = {0, drop + bounce};
                           body.localScale = {1, 1};
                       }});
    skeleton->AddClip({"start_idle", static_cast<float>(kIdleSeconds), {}, [&body](float t) {
                           body.localRotation = std::sin(t * 40) * 6;
                       }});
    skeleton->AddClip({"open", 0.4f, {{"open", 0}}, [&body, show](float t) {
                           show(true);
                           // The shake can stop in mid-swing: at its last moment, t = 0.5, the
                           // angle is sin(20) * 6, about 5.5. Without this reset the opened chest
                           // would stay tilted.
                           body.localRotation = 0;
                           const float pop =
                               1 + 0.15f * std::sin(std::min(t / 0.4f, 1.0f) * 3.14159f);
                           body.localScale = {pop, pop};
                       }});
    auto* chest = holder->AddComponent<ChestRewardAnimController>();
    chest->sgChest = skeleton;
    return chest;
}

void ChestRewardAnimController::Start() {
    APIController* api = APIController::Instance();
    int place = 0;
    std::vector<int> milestones = APIController::DefaultMileStones();
    bool finished = false;
    // A finished event that has milestones takes precedence over the running race. One with empty
    // milestones is passed over and stays pending, since `finished` remains false.
    if (api && api->EventFinishData && !api->EventFinishData->milestones.empty()) {
        place = api->EventFinishData->top;
        milestones = APIController::ParseMileStones(api->EventFinishData->milestones);
        finished = true;
    } else if (api) {
        place = api->LeaderboardRunningData.top;
        milestones = api->LBRunningMileStones.empty() ? APIController::DefaultMileStones()
                                                      : api->LBRunningMileStones;
    }
    // Place and milestones are copied by now, so the pending event can be dropped. `finished`
    // keeps the outcome for the choice of tracking call below.
    if (finished) api->EventFinishData.reset();
    const std::optional<int> index = race_rewards::MilestoneIndex(place, milestones);
    if (index) {
        const std::string status = "reward_threshold_" + std::to_string(place);
        if (finished) {
            FirebaseServiceController::TrackingEventRanking(status);
        } else {
            FirebaseServiceController::TrackingEventRush(status);
        }
    }
    // A place without a milestone sends no tracking event but still gets a skin, as ChestSkin
    // takes the empty index too.
    if (sgChest) sgChest->SetSkin(race_rewards::ChestSkin(index));
    StartRoutine(Play());
}

// The waits use the same constants as the clip lengths in Create, so a clip and its wait change
// together. The sound starts with the lid.
engine::Routine ChestRewardAnimController::Play() {
    if (!sgChest) co_return;
    sgChest->SetAnimation("start", false);
    co_await engine::WaitForSeconds(kStartSeconds);
    sgChest->SetAnimation("start_idle", false);
    co_await engine::WaitForSeconds(kIdleSeconds);
    sgChest->SetAnimation("open", false);
    race_ui::PlaySound(race_ui::kSoundChest);
}
