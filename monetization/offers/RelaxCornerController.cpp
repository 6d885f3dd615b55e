/*
 * Runs a daily ladder of rewards on which a watched video takes the next step and gems take the
 * rest at once. The ladder is read when the panel is spawned; the place on it is not kept here but
 * is the placement's ads count in AdsController. Both ways of earning go through DelayEarnReward,
 * which grants after a short wait and then calls Init. Init is the full refresh: it restarts the
 * countdown routines, works out the gem price and redraws steps, bar and buttons.
 */
#include "monetization/offers/RelaxCornerController.h"

#include <algorithm>

#include "core/ConfigTables.h"
#include "core/DataController.h"
#include "core/JsonRecord.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/Popup.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/JsonInput.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/ShopArt.h"
#include "monetization/shop/StarterPackIcon.h"
#include "online/APIController.h"
#include "progression/RewardPanelController.h"
#include "progression/RewardRule.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{960, 1240};
constexpr float kStepWidth = 180;
constexpr float kViewWidth = 880;
constexpr int kRefreshButtonsEvery = 7;
constexpr double kEarnWaitSeconds = 0.15;
const Color kOutline = Color::Bytes(0x5A, 0x33, 0x12);
const Color kBrown = Color::Bytes(0x6B, 0x3E, 0x1E);
const Color kTaken = Color::Bytes(0x4C, 0xB8, 0x4A);
const Color kOpen = Color::Bytes(0xC9, 0xB8, 0xA4);

// The ladder's entries that can be granted and priced; "" when none can.
std::vector<RelaxElement> UsableEntries(const std::string& text, const std::string& source) {
    // A bad entry is logged and dropped and the others keep their order, so the steps after it
    // move up by one. Text that does not parse or is not a list gives an empty ladder, on which
    // ReadRelaxLadder falls back.
    std::string error;
    std::optional<nlohmann::json> parsed =
        engine::ParseJsonInput(text, engine::JsonSource::RemoteConfiguration, error);
    if (!parsed || !parsed->is_array()) {
        engine::log::Error("\"relax_corner\" from " + source + " is not a list" +
                           (error.empty() ? "" : " (" + error + ")"));
        return {};
    }
    std::vector<RelaxElement> ladder;
    for (size_t i = 0; i < parsed->size(); ++i) {
        const nlohmann::json& entry = (*parsed)[i];
        const std::string where = "\"relax_corner\" entry " + std::to_string(i) + " from " + source;
        if (!entry.is_object()) {
            engine::log::Error(where + " is not an object: dropped");
            continue;
        }
        RelaxElement step;
        auto reward = entry.find("Reward");
        if (reward != entry.end() && reward->is_object()) json_record::Read(*reward, step.Reward);
        auto cost = entry.find("GemCost");
        // The range is checked as long long before the get<int> below, so a value too big for an
        // int is turned down and not cut. A float such as 5.0 is no integer to the JSON library
        // and drops the entry too; a cost of 0 is allowed.
        const bool wholeCost = cost != entry.end() && cost->is_number_integer() &&
                               cost->get<long long>() >= 0 &&
                               cost->get<long long>() <= std::numeric_limits<int>::max();
        // Without a Reward object the key is still empty, so this test covers a missing reward as
        // well.
        if (step.Reward.Key.empty() || !reward_rule::ReadAmount(step.Reward, where, false)) {
            engine::log::Error(where + " has no usable reward: dropped");
            continue;
        }
        if (!wholeCost) {
            engine::log::Error(where + " has no whole GemCost of 0 or more: dropped");
            continue;
        }
        step.GemCost = cost->get<int>();
        ladder.push_back(std::move(step));
    }
    return ladder;
}

// The ads count doubles as the place on the ladder: 3 means that steps 1 to 3 are taken and index
// 3 is next. Without an AdsController it is 0.
int Count() {
    AdsController* ads = AdsController::Instance();
    return ads ? ads->GetAdsDataByName(RelaxCornerController::kAdsName).adsCount : 0;
}

bool AdAvailable() {
    AdsController* ads = AdsController::Instance();
    return ads && ads->CanShowAds(RelaxCornerController::kAdsName) && ads->IsRewardVideoAdsReady();
}

// The rewards of `steps` summed by key, keys in the order they first appear.
std::vector<KeyValue> SumByKey(const std::vector<RelaxElement>& steps, size_t from) {
    // A list with a linear search keeps the order of first appearance. Coin 100, Gem 5 and Coin
    // 200 give Coin 300 and Gem 5 with `from` 0, and Gem 5 and Coin 200 with `from` 1. A `from`
    // past the end gives an empty list.
    std::vector<std::pair<std::string, long long>> totals;
    for (size_t i = from; i < steps.size(); ++i) {
        const KeyValue& reward = steps[i].Reward;
        auto it = std::find_if(totals.begin(), totals.end(),
                               [&](const auto& t) { return t.first == reward.Key; });
        if (it == totals.end()) it = totals.insert(totals.end(), {reward.Key, 0});
        // Summed as long long and capped when written out: two rewards of 2000000000 give
        // 2147483647, where an int sum would overflow.
        it->second += reward.GetValueToInt();
    }
    std::vector<KeyValue> list;
    for (const auto& [key, total] : totals) {
        list.emplace_back(
            key, std::to_string(std::min<long long>(total, std::numeric_limits<int>::max())));
    }
    return list;
}

std::string IconOf(const std::string& key) {
    return key == "Coin" ? "icon_gold" : art::kItemIconPrefix + key;
}

// Grants a relax reward and shows it; then one save holds every change.
void GrantRelax(const std::vector<KeyValue>& rewards) {
    if (UIController* hub = UIController::Instance()) {
        hub->OnRewards(rewards, "relax", false);
    } else {
        reward_rule::GrantAll(rewards, "relax", reward_rule::Path::Popup);
        Pack shown;
        shown.Items = rewards;
        RewardPanelController::Spawn({}, std::move(shown), false);
    }
    // This save also holds the gems spent in OnClickGem, which makes no save itself.
    if (DataController* data = DataController::Instance()) data->SaveData(false);
}

}  // namespace

std::vector<RelaxElement> ReadRelaxLadder() {
    // The two sources are not mixed: a remote ladder with a single usable entry still wins, and
    // the asset is read when none is left. If both fail, the panel opens without steps.
    std::vector<RelaxElement> ladder =
        UsableEntries(ConfigText(&FirebaseServiceController::GetRelaxConerConfig), "the remote");
    if (!ladder.empty()) return ladder;
    engine::log::Warning("\"relax_corner\" is unusable: the built-in ladder is used");
    const std::optional<std::string> asset = engine::Assets().LoadText("config/relax_corner");
    return asset ? UsableEntries(*asset, "the asset") : std::vector<RelaxElement>{};
}

void RelaxRewardElement::Init(const KeyValue& packdata, int taken) {
    if (engine::Text* amount = rewardAmount.Get()) amount->text = "x" + packdata.Value;
    // `index` counts from 0 and must be set before this call, which Spawn does. With 3 steps
    // taken, indexes 0 to 2 get the tick and the green badge.
    const bool done = index < taken;
    engine::SetActive(tickIcon, done);
    if (engine::Image* back = indexBackground.Get()) back->color = done ? kTaken : kOpen;
    if (engine::Text* label = indexText.Get()) label->text = std::to_string(index + 1);
    if (engine::Image* icon = rewardIcon.Get())
        icon->sprite = engine::SpriteAtlases::Find(art::ItemIconAtlas(), IconOf(packdata.Key));
}

RelaxCornerController* RelaxCornerController::Spawn() {
    PopupParts popup = CreatePopup("RelaxCorner", kWindowSize, "Relax Corner");
    popup.close->gameObject().SetName("RelaxClose");
    popup.root->SetActive(false);
    auto* panel = popup.root->AddComponent<RelaxCornerController>();
    engine::Ref<RelaxCornerController> self(panel);
    GameObject* window = popup.window;
    // Read before the layout, because the number of entries decides how many steps are made and
    // how wide the strip is.
    panel->rewardsData = ReadRelaxLadder();

    AddBodyText(window, "Intro", "Watch a short video for each step of today's ladder!", {0, 420},
                {820, 110}, 40);
    panel->countDownText =
        AddLabel(engine::CreateUiObject("DayLeft", window, {0.5f, 0.5f}, {0, 330}, {820, 60}), "",
                 36, kBrown, Color::Clear());

    GameObject* view =
        engine::CreateUiObject("Steps", window, {0.5f, 0.5f}, {0, 90}, {kViewWidth, 380});
    view->AddComponent<engine::Image>()->color = Color::Clear();
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    // The cards stop at kLayoutSteps, while rewardsData keeps the whole ladder and the gem offer
    // covers all that is left of it.
    const int steps = std::min<int>(kLayoutSteps, static_cast<int>(panel->rewardsData.size()));
    GameObject* content = engine::CreateUiObject("Content", view, {0, 0.5f}, {0, 0},
                                                 {std::max(1, steps) * kStepWidth, 380});
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    contentRect->pivot = {0, 0.5f};
    scroll->content = contentRect;
    panel->rewardScroll = scroll;

    // The bar runs from the first step's badge to the last one's.
    const float barWidth = std::max(0, steps - 1) * kStepWidth;
    // Badges sit at 180 * (i + 0.5). With five steps the first is at 90 and the last at 810;
    // barWidth is 720 and the bar's centre 90 + 360 = 450, so its ends meet those two badges.
    GameObject* track = engine::CreateUiObject(
        "Bar", content, {0, 0.5f}, {kStepWidth / 2 + barWidth / 2, -40}, {barWidth, 26});
    engine::AddImage(track, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    GameObject* fill = engine::CreateUiObject("Fill", track, {0.5f, 0.5f}, {}, {barWidth, 26});
    engine::Image* bar = engine::AddImage(fill, engine::art::kUiAtlas, ui::kBarFill);
    // Progress shows through fillAmount, which Init takes from BarFill, so the size stays that of
    // the track.
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->raycastTarget = false;
    panel->progressBar = bar;

    for (int i = 0; i < steps; ++i) {
        GameObject* step =
            engine::CreateUiObject("Step_" + std::to_string(i + 1), content, {0, 0.5f},
                                   {kStepWidth * (i + 0.5f), 0}, {kStepWidth - 16, 360});
        auto* element = step->AddComponent<RelaxRewardElement>();
        element->index = i;
        GameObject* card = shop_art::AddCard(step, "Card", {0, 70}, {150, 170});
        element->rewardIcon =
            shop_art::AddIcon(card, "Icon", "icon_QuestionMask", {0, 10}, {120, 120});
        element->rewardAmount =
            AddLabel(engine::CreateUiObject("Amount", card, {0.5f, 0}, {0, 24}, {150, 44}), "", 34,
                     Color::White(), kOutline);
        GameObject* badge = engine::CreateUiObject("Index", step, {0.5f, 0.5f}, {0, -40}, {70, 70});
        element->indexBackground = engine::AddImage(badge, engine::art::kUiAtlas, "circle");
        element->indexText = AddLabel(engine::CreateStretchedUiObject("Label", badge), "", 36,
                                      Color::White(), kOutline);
        GameObject* tick = engine::CreateUiObject("Tick", step, {0.5f, 0.5f}, {0, -130}, {80, 80});
        engine::AddImage(tick, engine::art::kUiAtlas, ui::kCheck)->color = kTaken;
        element->tickIcon = tick;
        // Kept in ladder order, as Init pairs activeElements[i] with rewardsData[i].
        panel->activeElements.push_back(element);
    }

    shop_art::PriceButton watch = shop_art::AddPriceButton(
        window, "RelaxWatch", "icon_Ads", "Watch", ui::kButtonOrange, {-210, -250}, {360, 140});
    watch.button->onClick.Add([self] {
        if (self) self->ClickWatchAd();
    });
    panel->watchAdsBtn = &watch.button->gameObject();
    engine::Text* wait = nullptr;
    // Takes the same place as the watch button; InitAdsBtn shows one of the two. The label comes
    // back through `wait`, and RewardCountDown writes the time left into it.
    panel->waitBtn = shop_art::AddWaitButton(window, "RelaxWait", {-210, -250}, {360, 140}, &wait);
    panel->rewardCountDownText = wait;
    shop_art::PriceButton gems = shop_art::AddPriceButton(window, "RelaxGems", "icon_Gem", "",
                                                          ui::kButtonBlue, {210, -250}, {360, 140});
    gems.button->onClick.Add([self] {
        if (self) self->OnClickGem();
    });
    AddLabel(engine::CreateUiObject("AllSteps", &gems.button->gameObject(), {0.5f, 1}, {0, 26},
                                    {340, 44}),
             "Take all", 32, kBrown, Color::Clear());
    panel->gemBtn = &gems.button->gameObject();
    panel->txtGemCost = gems.label;
    panel->comebackLateMessage =
        &AddBodyText(window, "ComeBackLater", "All done for today. Come back tomorrow!", {0, -250},
                     {820, 140}, 44)
             ->gameObject();
    panel->miniPack = engine::CreateUiObject("MiniPack", window, {0.5f, 0}, {0, 150}, {820, 120});
    popup.close->onClick.Add([self] {
        if (self) self->OnClickClose();
    });
    popup.root->SetActive(true);
    return panel;
}

// The index of the next step, which equals the number taken. It can lie past the ladder's end, so
// compare it with StepCount before using it as an index.
int RelaxCornerController::CurrentRewardIndex() const {
    return Count();
}

float RelaxCornerController::BarFill() const {
    const int c = CurrentRewardIndex();
    const int k = StepCount();
    // One step or none leaves no gap to divide by, so the bar is either empty or full.
    if (k <= 1) return c >= k ? 1.0f : 0.0f;
    // The bar covers the gaps between badges, one fewer than the steps. With five steps, 1 taken
    // gives 0, 3 give 2 / 4 = 0.5, which is the third badge, and 5 give 1. The clamp catches 0
    // taken, which would give -0.25, and counts past the end.
    return std::clamp(static_cast<float>(c - 1) / static_cast<float>(k - 1), 0.0f, 1.0f);
}

void RelaxCornerController::Start() {
    Init();
}

void RelaxCornerController::Init() {
    // Init runs again after a grant, at midnight and when a cooldown ends, so the last run's
    // routines are stopped first; two of a kind would write the same label.
    if (daily_) StopRoutine(daily_);
    if (reward_) StopRoutine(reward_);
    reward_ = {};
    if (GameObject* holder = miniPack.Get(); holder && !holder->children().empty())
        engine::Object::Destroy(holder->children().front().get());
    daily_ = StartRoutine(DailyCountDown());
    AdsController* ads = AdsController::Instance();
    // Started during a cooldown alone: with none left the routine would call Init after a second,
    // and Init would start it again, without end.
    if (ads && ads->GetAdsCooldownSecond(adsName) > 0) reward_ = StartRoutine(RewardCountDown());
    InitAdsBtn();
    const int c = CurrentRewardIndex();
    const int k = StepCount();
    gemCost = 0;
    if (c < k) {
        // Prices what is left: costs of 10, 20 and 30 with one step taken give 50. DelayEarnReward
        // sums the rewards from the same index, so price and rewards match.
        for (size_t i = c; i < rewardsData.size(); ++i) gemCost += rewardsData[i].GemCost;
    }
    if (engine::Text* label = txtGemCost.Get()) label->text = std::to_string(gemCost);
    if (engine::Image* bar = progressBar.Get()) bar->fillAmount = BarFill();
    // StepCount must not exceed the cards or rewardsData, as `i` indexes both.
    for (int i = 0; i < k; ++i) {
        if (RelaxRewardElement* step = activeElements[i].Get())
            step->Init(rewardsData[i].Reward, c);
    }
    if (engine::ScrollView* scroll = rewardScroll.Get(); scroll && scroll->content && k > 0) {
        const float width = scroll->content->sizeDelta.x;
        // Keeps the next step in view with taken ones before it. A strip of ten steps, 1800 wide,
        // with 4 taken goes to 1800 * -(2.5 / 10) = -450, which puts the next card's centre at 810
        // - 450 = 360. With 0 or 1 taken the value is positive, and min holds the strip at its
        // start.
        const float x = std::min(0.0f, width * (-(c - 1.5f) / k));
        scroll->SetContentPosition({x, scroll->contentPosition().y});
    }
    StarterPackIcon* starter = StarterPackIcon::Instance();
    if (!starter) {
        engine::SetActive(miniPack, false);
    } else if (starter->SpwanMiniPack(miniPack.Get())) {
        engine::SetActive(miniPack, true);
    }
}

// An open ladder shows gems with either watch or wait, and a finished one shows the message alone.
// This touches no routine, so DailyCountDown can call it where Init would restart the countdowns.
void RelaxCornerController::InitAdsBtn() {
    const bool available = AdAvailable();
    const bool open = CurrentRewardIndex() < StepCount();
    engine::SetActive(watchAdsBtn, open && available);
    engine::SetActive(waitBtn, open && !available);
    engine::SetActive(gemBtn, open);
    engine::SetActive(comebackLateMessage, !open);
}

void RelaxCornerController::ClickWatchAd() {
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    // The panel may be gone when the video ends, and the callback then does nothing. The second
    // callback is empty, as a video closed without a reward changes nothing here.
    engine::Ref<RelaxCornerController> self(this);
    ads->ShowVideoReward(
        [self] {
            if (RelaxCornerController* panel = self.Get()) panel->OnEarnReward();
        },
        [] {});
    APIController::TrackingAdsClick(adsName);
}

void RelaxCornerController::OnEarnReward() {
    DelayEarnReward(true);
}

void RelaxCornerController::OnClickGem() {
    DataController* data = DataController::Instance();
    // earning_ has to be tested before the gems are taken: DelayEarnReward tests it too, but
    // returns without a grant, so a second press during the wait would cost gems for nothing.
    if (!data || earning_ || CurrentRewardIndex() >= StepCount()) return;
    if (data->Gem() < gemCost) {
        shop_art::Sound(shop_art::kRefuseSound);
        // With too few gems an active starter pack is offered first, and otherwise the gem shop
        // opens.
        StarterPackIcon* starter = StarterPackIcon::Instance();
        if (starter && starter->IsPackActive()) {
            starter->OnClick({});
        } else if (TopBarController* top = TopBarController::Instance()) {
            top->OnClickOpenShop("GemsShop");
        }
        return;
    }
    data->SetGem(data->Gem() - gemCost);
    shop_art::Sound(shop_art::kBuySound);
    DelayEarnReward(false);
}

void RelaxCornerController::DelayEarnReward(bool isAds) {
    if (earning_) return;
    earning_ = true;
    engine::Ref<RelaxCornerController> self(this);
    // Copies, because the callback may run after the panel is destroyed. The grant must still go
    // through then, so the parts that touch the panel are the ones that go through `self`.
    const std::vector<RelaxElement> ladder = rewardsData;
    const std::string placement = adsName;
    engine::Tweens().NewSequence().InsertCallback(
        kEarnWaitSeconds, [self, ladder, placement, isAds] {
            // Read before OnWatchAdsCompleted, so that a count changed by that call cannot shift
            // the step being paid. With 2 of 5 steps taken, an ad pays ladder[2], and gems pay
            // indexes 2 to 4 summed by key.
            const int c = Count();
            std::vector<KeyValue> rewards;
            AdsController* ads = AdsController::Instance();
            if (isAds) {
                if (RelaxCornerController* panel = self.Get()) {
                    engine::SetActive(panel->watchAdsBtn, false);
                    engine::SetActive(panel->waitBtn, true);
                }
                if (ads) ads->OnWatchAdsCompleted(placement);
                if (c >= 0 && c < static_cast<int>(ladder.size()))
                    rewards.push_back(ladder[c].Reward);
            } else {
                rewards = SumByKey(ladder, static_cast<size_t>(std::max(0, c)));
                // Marks the ladder as finished in one go. kClosedCount must be at least StepCount,
                // or the panel would still read as open.
                if (ads) ads->SetAdsCount(placement, kClosedCount);
            }
            if (!rewards.empty()) GrantRelax(rewards);
            // The refresh comes 0.3 seconds after the start, and until then earning_ blocks
            // another grant.
            engine::Tweens().NewSequence().InsertCallback(kEarnWaitSeconds, [self] {
                if (RelaxCornerController* panel = self.Get()) {
                    panel->earning_ = false;
                    panel->Init();
                }
            });
        });
}

engine::Routine RelaxCornerController::DailyCountDown() {
    // Fixed for the life of this routine; when it is reached, Init starts a new one that works out
    // the next midnight.
    const double midnight = ToolHelper::NextMidnightAfter(ToolHelper::ConvertToUnixTimeNow());
    for (int second = 1;; ++second) {
        const double left = midnight - ToolHelper::ConvertToUnixTimeNow();
        if (left <= 0) {
            Init();
            co_return;
        }
        if (engine::Text* text = countDownText.Get())
            text->text = "New ladder in " + ToolHelper::GetTextTime(left);
        // Every 7 seconds, the first time on the 8th.
        if (second > 1 && (second - 1) % kRefreshButtonsEvery == 0) InitAdsBtn();
        co_await engine::WaitForSecondsRealtime(1);
    }
}

engine::Routine RelaxCornerController::RewardCountDown() {
    while (true) {
        AdsController* ads = AdsController::Instance();
        // Asked for again on each pass and not counted down here, so a changed cooldown is
        // followed. Without an AdsController it is 0, which ends the loop.
        const int left = ads ? ads->GetAdsCooldownSecond(adsName) : 0;
        if (left <= 0) break;
        if (engine::Text* text = rewardCountDownText.Get())
            text->text = ToolHelper::GetTextTime(left);
        co_await engine::WaitForSecondsRealtime(1);
    }
    // The wait button reads "Watch" for a last second, until Init puts the real one in its place
    // if an ad is ready.
    if (engine::Text* text = rewardCountDownText.Get()) text->text = "Watch";
    co_await engine::WaitForSecondsRealtime(1);
    // Cleared before Init, which would otherwise stop the very routine that is calling it.
    reward_ = {};
    Init();
}

void RelaxCornerController::OnClickClose() {
    // Ignores a second press while the panel is disappearing.
    if (closing_) return;
    closing_ = true;
    PlayDisappearAndDestroy(gameObject());
}
