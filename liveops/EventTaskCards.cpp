/*
 * Builds the live-op cards of the order strip and keeps them current. Each Create lays out a
 * hidden card through BuildCardFrame and wires its tap; later UpdateData asks IsShown, switches
 * the object on or off and passes control to OnShown or OnHidden. Cards with a countdown subscribe
 * to the game clock while enabled; their OnTick rewrites the time and, once it falls below zero,
 * hides the card and runs or flags the event's end. Event state comes from LiveopsController and
 * the saved LiveopsData, while the race cards tick on an end time copied in OnShown.
 */
#include "liveops/EventTaskCards.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "board/BoardScreenArt.h"
#include "board/GamePlayController.h"
#include "core/ButtonClickAudio.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "core/Utils.h"
#include "core/art/ItemIconArt.h"
#include "engine/Application.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "liveops/LiveopsController.h"
#include "liveops/achievement/AchievementBand.h"
#include "liveops/dice/DiceArt.h"
#include "liveops/ranking/RaceArt.h"
#include "online/APIController.h"
#include "progression/ItemDoneTaskController.h"
#include "progression/NewTaskUIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

const Color kInk = Color::Bytes(0x5A, 0x33, 0x12);
constexpr float kCardHeight = 270;
constexpr float kNarrowCard = 240;
// Used by the cards with a progress bar, whose 248 would not fit in the narrow 240.
constexpr float kWideCard = 300;

// False as well when there is no API controller, so the race cards stay hidden rather than show a
// rank that has not arrived.
bool LeaderboardLoaded() {
    APIController* api = APIController::Instance();
    return api && api->IsLoadedLBData;
}

// Shown cards read the record; a hub without one shows no card.
LiveopsData* Saved() {
    // The pointer leads into DataController's own record, so callers must not delete it. Cards
    // that dereference it without a test rely on their IsShown having checked it first.
    DataController* data = DataController::Instance();
    return data ? &data->LiveopsData() : nullptr;
}

// The order strip the card sits in scrolls to it.
void FocusStrip(const engine::Component& card, void (NewTaskUIController::*focus)()) {
    // The caller picks the scroll target by passing a member function; a card with no strip above
    // it does nothing here.
    if (auto* strip = card.gameObject().GetComponentInParent<NewTaskUIController>()) {
        (strip->*focus)();
    }
}

// Shows `left` seconds on `label` while there are any; returns them.
double ShowSecondsLeft(engine::Text* label, double left) {
    // Zero is still written, while a negative value leaves the last text in place. The value is
    // returned even without a label, so the OnTick methods can use its sign to detect the end.
    if (label && left >= 0) label->text = ToolHelper::GetTextTime(left);
    return left;
}

// What every event card is made of: its panel, its icon and, for a card
// with a window, the countdown pill at its foot.
struct CardFrame {
    GameObject* root = nullptr;
    engine::Image* icon = nullptr;
    // Stays null when the look asks for no countdown.
    engine::Text* time = nullptr;
};

// What differs from card to card. The Create methods fill it by position, so adding or moving a
// field means revisiting their initializers; iconAt is measured from the card's centre.
struct CardLook {
    const char* name;
    float width;
    Color tint;
    std::shared_ptr<engine::Sprite> icon;
    Vec2 iconAt;
    float iconSize;
    bool countdown;
};

// A hidden card in the strip's row `cards`: a panel of the look's tint with
// its icon over a glow.
CardFrame BuildCardFrame(GameObject* cards, const CardLook& look) {
    CardFrame frame;
    frame.root =
        engine::CreateUiObject(look.name, cards, {0.5f, 0.5f}, {}, {look.width, kCardHeight});
    // Hidden from the start, so the card stays out of sight until UpdateData finds its event open.
    frame.root->SetActive(false);
    engine::AddImage(frame.root, engine::art::kUiAtlas, ui::kPanel, engine::Image::Type::Sliced)
        ->color = look.tint;
    // A 150 icon gets a glow of 202.5, so the light shows around its edge.
    const float glow = look.iconSize * 1.35f;
    engine::AddImage(
        engine::CreateUiObject("Glow", frame.root, {0.5f, 0.5f}, look.iconAt, {glow, glow}),
        engine::art::kUiAtlas, ui::kGlow)
        ->raycastTarget = false;
    GameObject* icon = engine::CreateUiObject("Icon", frame.root, {0.5f, 0.5f}, look.iconAt,
                                              {look.iconSize, look.iconSize});
    frame.icon = icon->AddComponent<engine::Image>();
    frame.icon->sprite = look.icon;
    // The picture must not catch the touch, which belongs to the button on the card's root.
    frame.icon->raycastTarget = false;
    if (look.countdown) {
        // Both widths in use give 210: min(210, 240 - 30) and min(210, 300 - 30). Only a card
        // narrower than 240 would get a smaller pill.
        GameObject* pill = engine::CreateUiObject("Time", frame.root, {0.5f, 0}, {0, 40},
                                                  {std::min(210.0f, look.width - 30), 56});
        engine::AddImage(pill, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)
            ->raycastTarget = false;
        frame.time =
            AddLabel(engine::CreateStretchedUiObject("Text", pill), "", 32, Color::White(), kInk);
    }
    return frame;
}

// The whole card is its button: a tap sounds a click and runs the card's
// `OnClick`.
template <class Card>
Card* AddTappableCard(const CardFrame& frame) {
    auto* button = frame.root->AddComponent<engine::Button>();
    auto* sound = frame.root->AddComponent<ButtonClickAudio>();
    sound->btnClickAudio = "ui_click";
    sound->isNotScale = true;  // the button shrinks it already
    auto* card = frame.root->AddComponent<Card>();
    // OnClick is called on the concrete Card type, so a card only needs a public method of that
    // name, with no common virtual.
    button->onClick.Add([card] { card->OnClick(); }, card);
    return card;
}

// The player's place in a race: a crown at the card's top left with the
// number over it.
engine::Text* AddRank(GameObject* root) {
    GameObject* crown = engine::CreateUiObject("Top", root, {0, 1}, {44, -40}, {76, 76});
    engine::AddImage(crown, race_art::kAtlas, race_art::kCrown)->raycastTarget = false;
    // Empty until RaceTaskCardController::OnShown writes the rank.
    return AddLabel(engine::CreateStretchedUiObject("Text", crown, {0, 0, 14, 0}), "", 30,
                    Color::White(), kInk);
}

std::shared_ptr<engine::Sprite> RaceSprite(const char* sprite) {
    // The atlas has to be registered before the lookup. As the look is built before AddRaceCard
    // runs, the crown added by AddRank finds the atlas registered too.
    race_art::Register();
    return engine::SpriteAtlases::Find(race_art::kAtlas, sprite);
}

// A race card: the framed card as its button, its countdown and the
// player's place on a crown.
template <class Card>
Card* AddRaceCard(GameObject* cards, const CardLook& look) {
    const CardFrame frame = BuildCardFrame(cards, look);
    auto* card = AddTappableCard<Card>(frame);
    card->TfIcon = &frame.icon->gameObject();
    card->txtTime = frame.time;
    card->txtTop = AddRank(frame.root);
    return card;
}

}  // namespace

EventCardBar AddEventCardBar(GameObject* parent, Vec2 at, float width) {
    EventCardBar made;
    made.bar = engine::CreateUiObject("Progress", parent, {0.5f, 0.5f}, at, {width, 50});
    engine::AddImage(made.bar, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    GameObject* fill = engine::CreateUiObject("Fill", made.bar, {0, 0.5f}, {}, {0, 50});
    made.fill = fill->GetComponent<engine::RectTransform>();
    // Anchor and pivot both lie on the left edge, so changing the width alone makes the fill grow
    // to the right; with a centred pivot it would spread both ways.
    made.fill->pivot = {0, 0.5f};
    engine::AddImage(fill, engine::art::kUiAtlas, ui::kBarFill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    made.label =
        AddLabel(engine::CreateStretchedUiObject("Points", made.bar), "", 34, Color::White(), kInk);
    return made;
}

void FillEventCardBar(engine::RectTransform& fill, float width, double share) {
    // The clamp keeps the fill inside the bar: of a width of 248, a share of 0.5 gives 124, 1.3
    // gives 248 and a negative share gives 0. The height of 50 repeats the one in AddEventCardBar,
    // so the two must change together.
    fill.sizeDelta = {static_cast<float>(width * std::clamp(share, 0.0, 1.0)), 50};
}

// Only a mark, not a button: its image ignores touches, so a tap on it reaches the card, whose
// OnClick opens the event. The label scales with the height, 35.2 for a mark 64 high.
GameObject* AddEventCardClaim(GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* claim = engine::CreateUiObject("Claim", parent, {0.5f, 0.5f}, at, size);
    engine::AddImage(claim, engine::art::kUiAtlas, ui::kButtonGreen, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    AddLabel(engine::CreateStretchedUiObject("Label", claim), engine::Texts().Get("txt_claim"),
             size.y * 0.55f, Color::White(), kInk);
    claim->SetActive(false);
    return claim;
}

engine::Sequence PulseEventCard(engine::Transform& transform) {
    engine::TweenManager& tweens = engine::Tweens();
    return tweens.NewSequence()
        .Append(tweens.Scale(transform, 1.1f, 0.1))
        .Append(tweens.Scale(transform, 0.95f, 0.1))
        .Append(tweens.Scale(transform, 1.0f, 0.1));
}

void EventTaskCardController::UpdateData() {
    LiveopsController* hub = LiveopsController::Instance();
    const bool shown = hub && IsShown(*hub);
    // Switched before the hooks run, because OnShown may need what OnEnable prepares: the collect
    // card reads isShowCollectTut there.
    gameObject().SetActive(shown);
    if (!shown) {
        // Runs on each refresh that finds the card closed, not just when it closes, so an override
        // must bear being repeated. Without a hub neither hook runs.
        if (hub) OnHidden(*hub);
        return;
    }
    OnShown(*hub);
}

// Being subscribed only while enabled means a hidden card gets no ticks, so a race's end is not
// run again until UpdateData has shown the card once more.
void RaceTaskCardController::OnEnable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
}

void RaceTaskCardController::OnDisable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

void RaceTaskCardController::OnShown(LiveopsController& hub) {
    // Ticks work from these copies of the end time and the clock difference; a change to either
    // takes effect at the next UpdateData.
    endTime = Utils::ConvertToUnixTime(EndTime(hub));
    APIController* api = APIController::Instance();
    deltaTime = api ? api->DiffTime : 0;
    if (txtTop && api) txtTop->text = std::to_string(api->LeaderboardRunningData.top);
    if (TfIcon) PulseEventCard(TfIcon->transform());
    ShowTimeLeft();
}

double RaceTaskCardController::ShowTimeLeft() {
    const double now = Utils::ConvertToUnixTime(engine::App().clock().UtcNow());
    // Adding deltaTime to the device's UTC gives server time: with an end at 1000, now at 900 and
    // a difference of 30, 70 seconds are left. Truncation goes towards zero, so 0.4 seconds past
    // the end still counts as 0 and the race ends only a whole second late, at -1.
    return ShowSecondsLeft(txtTime, std::trunc(endTime - now - static_cast<double>(deltaTime)));
}

void RaceTaskCardController::OnTick() {
    if (ShowTimeLeft() >= 0) return;
    gameObject().SetActive(false);
    if (LiveopsController* hub = LiveopsController::Instance()) {
        // Comes before OnRaceEnded, which reads the hub's flags: the ranking card does nothing
        // there while IsInLBEvent is still set.
        hub->CheckEvent();
        OnRaceEnded(*hub);
    }
}

EventLeaderboardTaskController* EventLeaderboardTaskController::Create(GameObject* cards) {
    return AddRaceCard<EventLeaderboardTaskController>(cards, {"EventLBTask",
                                                               kNarrowCard,
                                                               Color::Bytes(0xDC, 0xEC, 0xFF),
                                                               RaceSprite(race_art::kRacer),
                                                               {0, 30},
                                                               150,
                                                               true});
}

bool EventLeaderboardTaskController::IsShown(const LiveopsController& hub) const {
    return hub.IsInLBEvent && LeaderboardLoaded();
}

DateTime EventLeaderboardTaskController::EndTime(const LiveopsController& hub) const {
    return hub.LBEndTime;
}

void EventLeaderboardTaskController::OnClick() {
    if (LiveopsController* hub = LiveopsController::Instance()) hub->OnClickEventLBBtn();
}

void EventLeaderboardTaskController::OnRaceEnded(LiveopsController& hub) {
    // While the hub still counts the race as running, neither the record nor the board may be told
    // that it ended.
    if (hub.IsInLBEvent) return;
    if (DataController* data = DataController::Instance()) data->OnEndEventRanking(false);
    if (GamePlayController* board = GamePlayController::Instance()) board->OnEndEventRanking();
}

EventRushTaskController* EventRushTaskController::Create(GameObject* cards) {
    auto* card = AddRaceCard<EventRushTaskController>(cards, {"EventRushTask",
                                                              kWideCard,
                                                              Color::Bytes(0xFF, 0xDE, 0xD6),
                                                              RaceSprite(race_art::kFlag),
                                                              {0, 62},
                                                              110,
                                                              true});
    GameObject* root = &card->gameObject();
    const EventCardBar bar = AddEventCardBar(root, {0, -28}, kBarWidth);
    card->goProgress = bar.bar;
    card->imgProgress = bar.fill;
    card->txtPoint = bar.label;
    // Sits on the same spot as the bar, which works because OnShown shows just one of the two.
    card->goClaim = AddEventCardClaim(root, {0, -28}, {kBarWidth, 64});
    return card;
}

bool EventRushTaskController::IsShown(const LiveopsController& hub) const {
    // The test of Saved() is needed here, since OnShown reads LBPoint through it without checking
    // again.
    return hub.IsInRushEvent && !hub.IsEndRush() && LeaderboardLoaded() && Saved();
}

void EventRushTaskController::OnShown(LiveopsController& hub) {
    // The base sets the end time, the rank and the countdown; leaving it out would let ticks run
    // on an old or zero end time.
    RaceTaskCardController::OnShown(hub);
    constexpr int kTarget = LiveopsController::RushTarget;
    const int points = Saved()->LBPoint;
    const bool reached = points >= kTarget;
    if (txtPoint) txtPoint->text = std::to_string(points) + "/" + std::to_string(kTarget);
    if (imgProgress) {
        // The cast matters: integer division would give 0 and keep the bar empty until the target
        // is reached.
        FillEventCardBar(*imgProgress, kBarWidth, static_cast<double>(points) / kTarget);
    }
    if (goClaim) goClaim->SetActive(reached);
    if (goProgress) goProgress->SetActive(!reached);
    // Repeated on every refresh while the target is reached, so the strip returns to the card
    // until the rush is finished.
    if (reached) FocusStrip(*this, &NewTaskUIController::FocusEventRush);
}

DateTime EventRushTaskController::EndTime(const LiveopsController& hub) const {
    return hub.RushEndTime;
}

void EventRushTaskController::OnClick() {
    if (LiveopsController* hub = LiveopsController::Instance()) hub->OnClickEventRushBtn();
}

void EventRushTaskController::OnRaceEnded(LiveopsController& hub) {
    // The strip is told of the end in either case; the end popup below is flagged only if the
    // player had not finished the rush.
    if (auto* strip = gameObject().GetComponentInParent<NewTaskUIController>()) {
        strip->OnEndEventRush();
    }
    if (!hub.IsEndRush()) hub.IsShowEndRush = true;
}

bool EventMergeCollectTaskController::IsShown(const LiveopsController& hub) const {
    // The record is not required here, unlike on the other cards that read it, so UpdateAmount and
    // OnEnable handle a null one themselves.
    return hub.IsInCollectEvent;
}

void EventMergeCollectTaskController::OnHidden(LiveopsController& hub) {
    // Clearing both chances stops collect items from dropping while the event is closed. OnShown
    // does not restore them.
    hub.CollectSpawnPercent = 0;
    hub.CollectMergePercent = 0;
}

EventMergeCollectTaskController* EventMergeCollectTaskController::Create(GameObject* cards) {
    // The question mark is only the first picture; OnShown replaces it with the icon of the hub's
    // CollectItem.
    const CardFrame frame = BuildCardFrame(
        cards, {"EventCollectTask",
                kNarrowCard,
                Color::Bytes(0xFF, 0xEC, 0xB8),
                engine::SpriteAtlases::Find(art::ItemIconAtlas(), "icon_QuestionMask"),
                {0, 30},
                150,
                true});
    auto* card = AddTappableCard<EventMergeCollectTaskController>(frame);
    card->TfIcon = frame.icon;
    card->txtTime = frame.time;

    GameObject* badge = engine::CreateUiObject("Amount", frame.root, {1, 1}, {-30, -30}, {72, 72});
    engine::AddImage(badge, engine::art::kUiAtlas, ui::kBadge)->color =
        Color::Bytes(0xE8, 0x3C, 0x3C);
    card->txtAmount = AddLabel(engine::CreateStretchedUiObject("Text", badge), "", 34,
                               Color::White(), Color::Bytes(0x7A, 0x14, 0x14));
    badge->SetActive(false);
    card->goAmount = badge;

    card->goHand = &board_screen_art::CreateHand(frame.root, "Hand")->gameObject();
    return card;
}

void EventMergeCollectTaskController::OnShown(LiveopsController& hub) {
    if (engine::Image* icon = TfIcon.Get()) {
        icon->sprite = engine::SpriteAtlases::Find(art::ItemIconAtlas(),
                                                   ItemDoneTaskController::IconOf(hub.CollectItem));
    }
    UpdateAmount();
    ShowSecondsLeft(txtTime.Get(), hub.LocalSecondsLeft(hub.CollectEndTime));
    if (!hub.IsPassiveBtnCollect) return;
    // The request is used up before the tutorial flag is tested, so a player without that flag
    // does not get the hand on some later refresh.
    hub.IsPassiveBtnCollect = false;
    if (!isShowCollectTut) return;
    if (engine::GameObject* hand = goHand.Get()) {
        hand->SetActive(true);
        if (auto* skeleton = hand->GetComponent<engine::SkeletonAnimation>())
            skeleton->SetAnimation("tap", true);
    }
    isPassiveTut = true;
}

void EventMergeCollectTaskController::Update() {
    if (!isPassiveTut) return;
    engine::EventSystem* input = engine::EventSystem::Current();
    // Where the touch lands is not tested: the first one anywhere takes the hand away, and the
    // polling stops with it.
    if (!input || !input->pointer(0)) return;
    engine::SetActive(goHand, false);
    isPassiveTut = false;
}

void EventMergeCollectTaskController::UpdateAmount() {
    LiveopsController* hub = LiveopsController::Instance();
    // OnAddPoint also leads here, whatever the event's state, so the check is repeated and a
    // closed event leaves the badge as it was.
    if (!hub || !IsShown(*hub)) return;
    const LiveopsData* saved = Saved();
    // Without a record the count is 0, which hides the badge; two queued items show it with "2".
    const size_t queued = saved ? saved->GameplayCollectData.ListItemInQueue.size() : 0;
    engine::SetActive(goAmount, queued > 0);
    if (engine::Text* amount = txtAmount.Get()) amount->text = std::to_string(queued);
}

void EventMergeCollectTaskController::OnAddPoint() {
    // One pulse at a time, since a second would scale the same transform against the first. The
    // flag holds for 0.34 seconds, 0.3 of pulse and 0.04 of pause; three items landing within that
    // time give one pulse but three recounts.
    if (!isAddPoint) {
        isAddPoint = true;
        PulseEventCard(transform()).AppendInterval(0.04).AppendCallback([this] {
            isAddPoint = false;
        });
    }
    UpdateAmount();
}

void EventMergeCollectTaskController::OnClick() {
    if (LiveopsController* hub = LiveopsController::Instance()) hub->OnClickEventCollectBtn();
}

void EventMergeCollectTaskController::OnTick() {
    LiveopsController* hub = LiveopsController::Instance();
    // The hub is asked for the end time on each tick, so a moved end counts at once, without
    // waiting for UpdateData as on the race cards.
    if (!hub || ShowSecondsLeft(txtTime.Get(), hub->LocalSecondsLeft(hub->CollectEndTime)) >= 0)
        return;
    gameObject().SetActive(false);
    if (GamePlayController* board = GamePlayController::Instance()) board->OnEndEventCollect();
    // Set whether or not a board is open, so the end popup does not depend on where the player
    // was.
    hub->IsShowEndCollect = true;
}

void EventMergeCollectTaskController::OnEnable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
    const LiveopsData* saved = Saved();
    // Copied when the card is enabled; a change to the saved flag while it shows is picked up at
    // the next enabling. Without a record the hand is not used.
    isShowCollectTut = saved && saved->IsShowCollectTut;
}

void EventMergeCollectTaskController::OnDisable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

EventAchievementTaskController* EventAchievementTaskController::Create(GameObject* cards) {
    const CardFrame frame = BuildCardFrame(cards, {"EventAchievementTask",
                                                   kWideCard,
                                                   Color::Bytes(0xFF, 0xE6, 0xC4),
                                                   RaceSprite(race_art::kTrophy),
                                                   {-62, 62},
                                                   110,
                                                   true});
    auto* card = AddTappableCard<EventAchievementTaskController>(frame);
    card->txtTime = frame.time;
    // The next threshold's reward, in an item slot beside the trophy.
    GameObject* plate =
        engine::CreateUiObject("Reward", frame.root, {0.5f, 0.5f}, {66, 62}, {104, 104});
    engine::AddImage(plate, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    // This icon is only the first picture; OnShown puts in the reward of the next unclaimed
    // threshold.
    engine::Image* reward =
        engine::AddImage(engine::CreateStretchedUiObject("Icon", plate, {10, 10, 10, 10}),
                         art::ItemIconAtlas(), "icon_300_1_1");
    reward->raycastTarget = false;
    card->imgReward = reward;
    const EventCardBar bar = AddEventCardBar(frame.root, {0, -28}, kBarWidth);
    card->goProgress = bar.bar;
    card->imgProgress = bar.fill;
    card->txtPoint = bar.label;
    card->goClaim = AddEventCardClaim(frame.root, {0, -28}, {kBarWidth, 64});
    return card;
}

void EventAchievementTaskController::OnClick() {
    if (LiveopsController* hub = LiveopsController::Instance()) hub->OnClickEventAchievementBtn();
}

void EventAchievementTaskController::OnTick() {
    LiveopsController* hub = LiveopsController::Instance();
    if (!hub || ShowSecondsLeft(txtTime.Get(), hub->LocalSecondsLeft(hub->AchievementEndTime)) >= 0)
        return;
    gameObject().SetActive(false);
    // The hub looks over its events before it is asked whether the achievement is finished, and
    // the end popup is flagged only if it is not.
    hub->CheckEvent();
    if (!hub->IsEndAchievement()) hub->IsShowEndAchievement = true;
}

void EventAchievementTaskController::OnEnable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
}

void EventAchievementTaskController::OnDisable() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

bool EventAchievementTaskController::IsShown(const LiveopsController& hub) const {
    // Both later tests protect OnShown: it dereferences the record unchecked, and it indexes the
    // thresholds by the claimed count, which needs a step still unclaimed.
    return hub.IsInAchievementEvent && !hub.IsEndAchievement() && Saved();
}

void EventAchievementTaskController::OnShown(LiveopsController& hub) {
    const auto& steps = hub.EventAchievementConfig.RewardThresholds;
    const LiveopsData& saved = *Saved();
    const int points = saved.AchievementPoint;
    const AchievementBand band = FindAchievementBand(steps, points);
    if (engine::Text* label = txtPoint.Get()) {
        // Counts within the current band: 30 of 120 reads "30/120" and fills a quarter of the bar,
        // 62 of 248.
        label->text = std::to_string(band.have) + "/" + std::to_string(band.need);
    }
    if (engine::RectTransform* fill = imgProgress.Get()) {
        // Past the last threshold the band is empty and the bar full.
        FillEventCardBar(*fill, kBarWidth,
                         band.need == 0 ? 1.0 : static_cast<double>(band.have) / band.need);
    }
    // Shown while some step is unclaimed; a saved count below 0 is the first step.
    const RewardsThreshold& next = steps[std::max(saved.AchievementThreshold, 0)];
    // The icon follows the claimed count while the bar follows the points, so a step that is
    // reached but unclaimed keeps showing its own reward.
    if (engine::Image* reward = imgReward.Get()) {
        reward->sprite = engine::SpriteAtlases::Find(art::ItemIconAtlas(), next.Icon());
    }
    // Reaching the threshold exactly is enough: 50 points against a Point of 50 turn the bar into
    // the claim mark.
    const bool claim = hub.CheckAchievementDone() || points >= next.Point;
    engine::SetActive(goClaim, claim);
    engine::SetActive(goProgress, !claim);
    if (claim) FocusStrip(*this, &NewTaskUIController::FocusEventAchievement);
    ShowSecondsLeft(txtTime.Get(), hub.LocalSecondsLeft(hub.AchievementEndTime));
}

Event1001TaskController* Event1001TaskController::Create(GameObject* cards) {
    // Must precede the look below, whose icon is looked up in this atlas.
    dice_art::Register();
    const CardFrame frame = BuildCardFrame(
        cards,
        {"Event1001Task",
         kNarrowCard,
         Color::Bytes(0xDD, 0xF3, 0xD2),
         engine::SpriteAtlases::Find(dice_art::kAtlas, dice_art::Die(EEvent1001Dice::White, 6)),
         {0, 34},
         140,
         false});
    auto* card = AddTappableCard<Event1001TaskController>(frame);
    // The number of white dice on a pill at the card's foot.
    GameObject* pill = engine::CreateUiObject("Dice", frame.root, {0.5f, 0}, {0, 40}, {170, 60});
    engine::AddImage(pill, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)->color =
        Color::Bytes(0x5C, 0xA8, 0xE8);
    card->txtDice =
        AddLabel(engine::CreateStretchedUiObject("Amount", pill), "", 38, Color::White(), kInk);
    return card;
}

bool Event1001TaskController::IsShown(const LiveopsController& hub) const {
    return hub.IsInEvent1001 && Saved();
}

void Event1001TaskController::OnShown(LiveopsController&) {
    ShowDice();
}

void Event1001TaskController::ShowDice() {
    const LiveopsData* saved = Saved();
    // Checks for itself because a message can lead here without UpdateData having tested the
    // record.
    if (txtDice && saved) {
        txtDice->text = std::to_string(saved->Event1001.GetDiceAmount(EEvent1001Dice::White));
    }
}

void Event1001TaskController::OnClick() {
    if (LiveopsController* hub = LiveopsController::Instance()) hub->OnClickEvent1001Btn();
}

void Event1001TaskController::Handle(const Message&) {
    // The message's content is not needed: whatever data changed, the count is read again from the
    // record.
    ShowDice();
}

void Event1001TaskController::OnEnable() {
    // Listening for data changes keeps the dice number right between two calls of UpdateData.
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnDataChange, this);
    }
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
}

void Event1001TaskController::OnDisable() {
    if (MessageManager* bus = MessageManager::Instance()) {
        // Takes back the same type and handler that OnEnable added; the two must stay matched, or
        // a hidden card would go on receiving messages.
        bus->RemoveSubcriber(RuvoMessageType::OnDataChange, this);
    }
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}
