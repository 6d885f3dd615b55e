/*
 * Offers a rewarded ad in exchange for one lucky-gift roll, in two forms that share the ad check,
 * the ad call and the reward path. The base form wakes every 10 seconds and shows or hides its
 * bubble; the board form replaces that routine with a once-a-second state machine whose time
 * stamps are kept in preferences. In both, a tap leads to ShowAd, whose reward callback waits a
 * frame, rolls the gift and opens the reward panel. The create functions at the end build the
 * objects and fill the references the routines rely on.
 */
#include "restaurant/LuckyGift.h"

#include <cmath>

#include "board/LuckyGiftRoll.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/ScreenArt.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/Pack.h"
#include "online/APIController.h"
#include "progression/RewardPanelController.h"
#include "progression/UIController.h"
#include "restaurant/tutorial/TutorialArt.h"

namespace {

void PlaySfx(const char* clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

bool InDiceEvent() {
    LiveopsController* live = LiveopsController::Instance();
    return live && live->IsInEvent1001;
}

}  // namespace

void CharacterGift::Start() {
    StartRoutine(StartRoutineBody());
}

// Must run before PopIn, which multiplies the scale stored here; both routines call it first.
void CharacterGift::SetUpLook() {
    engine::SetActive(goTagDice, InDiceEvent());
    engine::GameObject* bubble = giftPopUp.Get();
    if (bubble && !bubble->children().empty()) {
        originGiftScale = bubble->children().front()->transform().localScale;
    }
}

// A missing controller counts as no offer. The level test is strict: level 4 gets nothing, level 5
// is the first to see the gift.
bool CharacterGift::AdOffered() const {
    AdsController* ads = AdsController::Instance();
    DataController* data = DataController::Instance();
    return ads && data && ads->CanShowAds(adsName) && ads->IsRewardVideoAdsReady() &&
           data->Level() > kLastLevelWithout;
}

// The wait comes before the first check, so no bubble appears in the first 10 seconds. Each pass
// checks again, which also hides a bubble whose ad is no longer on offer.
engine::Routine CharacterGift::StartRoutineBody() {
    SetUpLook();
    co_await engine::WaitForSeconds(kOfferSeconds);
    while (true) {
        const bool offer = AdOffered();
        engine::SetActive(giftPopUp, offer);
        if (offer) {
            // Logged once in the component's life; later passes repeat the pop without a new
            // entry.
            if (!loggedOffer_) FirebaseServiceController::LogAdsShow(adsName);
            loggedOffer_ = true;
            PopIn();
        }
        co_await engine::WaitForSeconds(kOfferSeconds);
    }
}

void CharacterGift::PopIn() {
    engine::GameObject* bubble = giftPopUp.Get();
    if (!bubble) return;
    engine::TweenManager& tweens = engine::Tweens();
    engine::Sequence pop = tweens.NewSequence();
    pop.Append(tweens.Scale(bubble->transform(), 1.15f, 0.25).SetEase(engine::Ease::OutBack));
    pop.Append(
        tweens.Scale(bubble->transform(), 1.0f, 0.2).SetDelay(0.2).SetEase(engine::Ease::OutQuad));
    pop.SetOwner(this);
    if (bubble->children().empty()) return;
    engine::Transform& picture = bubble->children().front()->transform();
    // The picture's own nudge runs from 5 s to 5.3 s, and the tween back from 5.25 + 0.3 = 5.55 s
    // to 5.8 s. Both delays count from now, so they must not overlap, and both end before the next
    // pass at 10 s.
    tweens.Scale(picture, originGiftScale * 1.15f, 0.3)
        .SetDelay(5)
        .SetEase(engine::Ease::OutBack)
        .SetOwner(this);
    tweens.Scale(picture, originGiftScale, 0.25)
        .SetDelay(5.25 + 0.3)
        .SetEase(engine::Ease::OutBack)
        .SetOwner(this);
}

void CharacterGift::ShowAd() {
    if (AdsController* ads = AdsController::Instance()) {
        ads->ShowVideoReward([this] { OnRewardGift(); }, [this] { OnAdsClose(); });
    }
    APIController::TrackingAdsClick(adsName);
}

void CharacterGift::OnClickFreeGift() {
    PlaySfx("sfx_ad_click");
    ShowAd();
    engine::SetActive(giftPopUp, false);
}

void CharacterGift::OnRewardGift() {
    // The reward callback may come from the ad's own frame: the roll waits one.
    StartRoutine(DelayRewardGift());
}

// The roll is made here and the panel merely presents it. An empty pack ends the routine with
// neither sound nor panel.
engine::Routine CharacterGift::DelayRewardGift() {
    co_await engine::NextFrame();
    Pack pack = GrantLuckyGift(adsName, true, random);
    if (pack.Items.empty()) co_return;
    PlaySfx("sfx_reward_item");
    if (UIController* hub = UIController::Instance()) {
        RewardPanelController::Spawn(hub->RewardPanel, pack, false);
    }
}

std::optional<double> IngameLuckyGift::ReadStamp(const char* key) const {
    engine::Preferences& prefs = engine::Prefs();
    if (!prefs.HasKey(key)) return std::nullopt;
    const std::string text = prefs.GetString(key);
    char* end = nullptr;
    // strtod stops at the first character it cannot use, so end must reach the terminator: "12x"
    // is refused. Empty text would pass that test and is checked apart; isfinite refuses "inf" and
    // "nan", which strtod accepts.
    const double stamp = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(stamp)) {
        engine::log::Warning(std::string("lucky gift: '") + key + "' is not a time stamp");
        return std::nullopt;
    }
    return std::min(stamp, GlobalTimer::GameNow());
}

void IngameLuckyGift::WriteStamp(const char* key, double stamp) {
    engine::Preferences& prefs = engine::Prefs();
    // Fixed notation keeps every whole second of a large stamp, where the default stream format
    // would round it to six digits.
    prefs.SetString(key, engine::Cat(std::fixed, stamp));
    prefs.Save();
}

// Rebuilds the state from the saved stamps. The rest stamp is read last and wins: with a show
// begun 8 s ago and a rest stamp 3 s old, the first test gives Showing and the second turns it
// into Resting if the cooldown is longer than 3 s.
engine::Routine IngameLuckyGift::StartRoutineBody() {
    SetUpLook();
    state = State::Idle;
    const double now = GlobalTimer::GameNow();
    if (auto active = ReadStamp(kActivePref)) {
        TimeStampIGLGLastActive = *active;
        if (now - *active < kShowSeconds) state = State::Showing;
    }
    if (auto rest = ReadStamp(kRestPref)) {
        TimeStampIGLGLastDeactive = *rest;
        AdsController* ads = AdsController::Instance();
        const double cooldown = ads ? ads->GetAdsSettingByName(adsName).adsCooldown : 0;
        if (now - *rest < cooldown) state = State::Resting;
    }
    while (true) {
        Tick();
        co_await engine::WaitForSeconds(1);
    }
}

void IngameLuckyGift::ShowIcon() {
    engine::GameObject* icon = goGift.Get();
    if (!icon || icon->activeSelf()) return;
    AudioController* audio = AudioController::Instance();
    if (audio && !audio->isSfxMute) PlaySfx("sfx_bubble_spawn");
    icon->SetActive(true);
    icon->transform().localScale = {0.6f, 0.6f};
    engine::Tweens()
        .Scale(icon->transform(), 1.0f, 0.3)
        .SetEase(engine::Ease::OutBack)
        .SetOwner(this);
}

// The state tests are not chained: Idle runs on into Showing, and a finished show into Resting,
// within one tick, while a return to Idle is acted on at the next. Without an offer the state is
// kept but the stamps go on ageing, so a show can run out while hidden.
void IngameLuckyGift::Tick() {
    if (!AdOffered()) {
        engine::SetActive(goGift, false);
        return;
    }
    // A clock set back makes no stamp lie in the future.
    const double now = GlobalTimer::GameNow();
    // With a stamp of 1000 and the clock now at 900, the stamp becomes 900 and the show starts
    // afresh; otherwise left would be 20 + 100 = 120 s.
    TimeStampIGLGLastActive = std::min(TimeStampIGLGLastActive, now);
    TimeStampIGLGLastDeactive = std::min(TimeStampIGLGLastDeactive, now);
    if (!loggedCycle_) FirebaseServiceController::LogAdsShow(adsName);
    loggedCycle_ = true;
    if (state == State::Idle) {
        state = State::Showing;
        TimeStampIGLGLastActive = now;
        WriteStamp(kActivePref, now);
        ShowIcon();
    }
    if (state == State::Showing) {
        // The cast drops the fraction: 5 s in, left is 15 and the clock fills to 0.25; 19.2 s in,
        // 0.8 becomes 0 and the show ends. After a hidden spell left can be negative, hence the
        // max for the text.
        const int left = static_cast<int>(kShowSeconds - (now - TimeStampIGLGLastActive));
        if (engine::Image* clock = MaskClock.Get()) {
            clock->fillAmount = 1 - static_cast<float>(left) / static_cast<float>(kShowSeconds);
        }
        if (engine::Text* text = txtCoolDown.Get()) text->text = std::to_string(std::max(left, 0));
        if (left <= 0) {
            state = State::Resting;
            TimeStampIGLGLastDeactive = now;
            WriteStamp(kRestPref, now);
        } else {
            ShowIcon();
        }
    }
    if (state == State::Resting) {
        engine::SetActive(goGift, false);
        AdsController* ads = AdsController::Instance();
        const double cooldown = ads ? ads->GetAdsSettingByName(adsName).adsCooldown : 0;
        if (now - TimeStampIGLGLastDeactive >= cooldown) {
            state = State::Idle;
            // Gives the next cycle its own log entry.
            loggedCycle_ = false;
        }
    }
}

// The rest stamp is saved before the ad is requested, so it is already in preferences if the run
// ends during the video.
void IngameLuckyGift::OnClickFreeGift() {
    PlaySfx("sfx_ad_click");
    engine::SetActive(goGift, false);
    TimeStampIGLGLastDeactive = GlobalTimer::GameNow();
    WriteStamp(kRestPref, TimeStampIGLGLastDeactive);
    ShowAd();
}

namespace {

// The gift picture, bobbing gently, on a round glow.
engine::GameObject* AddGiftPicture(engine::GameObject* parent, float size) {
    engine::GameObject* glow =
        engine::CreateUiObject("Glow", parent, {0.5f, 0.5f}, {}, {size * 1.3f, size * 1.3f});
    engine::AddImage(glow, engine::art::kUiAtlas, engine::art::ui::kGlow)->raycastTarget = false;
    engine::GameObject* picture =
        engine::CreateUiObject("Picture", parent, {0.5f, 0.5f}, {}, {size, size});
    auto* image = picture->AddComponent<engine::Image>();
    image->sprite = tutorial_art::Sprite(tutorial_art::kGift);
    image->raycastTarget = false;
    // SetUpLook and PopIn take the first child as the picture, so it has to move ahead of the glow
    // created before it.
    picture->SetAsFirstSibling();  // the picture is the first child
    return picture;
}

engine::GameObject* AddDiceTag(engine::GameObject* parent) {
    engine::GameObject* tag =
        engine::CreateUiObject("DiceTag", parent, {1, 1}, {-10, -10}, {70, 70});
    engine::AddImage(tag, engine::art::kUiAtlas, engine::art::ui::kBadge)->raycastTarget = false;
    AddLabel(engine::CreateStretchedUiObject("Text", tag), "x3", 26, engine::Color::White(),
             engine::Color::Black());
    tag->SetActive(false);
    return tag;
}

// The tap area is an image with alpha 0 and a size of its own. The decorative images turn
// raycastTarget off so that they do not catch the tap instead.
engine::Button* AddTap(engine::GameObject* object, engine::Vec2 size) {
    auto* hit = object->AddComponent<engine::Image>();
    hit->color = engine::Color(1, 1, 1, 0);
    hit->size = size;
    return object->AddComponent<engine::Button>();
}

}  // namespace

// The component sits on the empty root, so hiding the bubble leaves the object that runs the
// routine active.
CharacterGift* CreateCharacterGift(engine::GameObject* parent, engine::Vec2 position) {
    engine::GameObject* root =
        engine::CreateUiObject("CharacterGiftRoot", parent, {0.5f, 0.5f}, position, {0, 0});
    engine::GameObject* bubble =
        engine::CreateUiObject("CharacterGift", root, {0.5f, 0.5f}, {}, {170, 170});
    AddGiftPicture(bubble, 150);
    auto* gift = root->AddComponent<CharacterGift>();
    gift->giftPopUp = bubble;
    gift->goTagDice = AddDiceTag(bubble);
    AddTap(bubble, {170, 170})->onClick.Add([gift] { gift->OnClickFreeGift(); }, gift);
    bubble->SetActive(false);
    return gift;
}

IngameLuckyGift* CreateIngameLuckyGift(engine::GameObject* parent, engine::Vec2 position) {
    engine::GameObject* root =
        engine::CreateUiObject("IngameLuckyGiftRoot", parent, {0.5f, 0.5f}, position, {0, 0});
    engine::GameObject* icon =
        engine::CreateUiObject("IngameLuckyGift", root, {0.5f, 0.5f}, {}, {170, 170});
    AddGiftPicture(icon, 140);
    engine::GameObject* clock = engine::CreateUiObject("Clock", icon, {0.5f, 0}, {0, 10}, {80, 80});
    engine::AddImage(clock, engine::art::kUiAtlas, engine::art::ui::kClockFrame)->raycastTarget =
        false;
    engine::GameObject* fill = engine::CreateStretchedUiObject("Fill", clock);
    engine::Image* mask = engine::AddImage(fill, engine::art::kUiAtlas, engine::art::ui::kClock,
                                           engine::Image::Type::Filled);
    mask->fillMethod = engine::Image::FillMethod::Radial360;
    mask->fillOrigin = 2;
    mask->raycastTarget = false;
    engine::Text* seconds = AddLabel(engine::CreateStretchedUiObject("CoolDown", clock), "20", 34,
                                     engine::Color::White(), engine::Color::Black());
    auto* gift = root->AddComponent<IngameLuckyGift>();
    // Both references name the same icon: the inherited SetUpLook reads giftPopUp, while this
    // class shows and hides goGift.
    gift->giftPopUp = icon;
    gift->goGift = icon;
    gift->MaskClock = mask;
    gift->txtCoolDown = seconds;
    gift->goTagDice = AddDiceTag(icon);
    AddTap(icon, {170, 170})->onClick.Add([gift] { gift->OnClickFreeGift(); }, gift);
    icon->SetActive(false);
    return gift;
}
