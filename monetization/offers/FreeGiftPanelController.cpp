/*
 * Shows the day's ad-filled gifts and moves the saved record of a gift from view to fill to claim.
 * AddView and Claim hold the rules and write the record through DataController; the rows and the
 * overlay keep no count of their own and redraw from the record after a change. A view reaches
 * AddView either straight from the row's ad callback or near the end of the overlay's timed
 * presentation, so one view must take one path. Init builds the rows, and the clock tick has them
 * built again once the day has turned.
 */
#include "monetization/offers/FreeGiftPanelController.h"

#include <algorithm>
#include <cmath>

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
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
#include "engine/Log.h"
#include "engine/ParticleBurst.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "monetization/ads/AdsController.h"
#include "online/APIController.h"
#include "progression/ItemDoneTaskController.h"
#include "progression/MainMenuState.h"
#include "progression/RewardRule.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{960, 1500};
constexpr Vec2 kRowSize{880, 210};
// A row is 210 high, so this step leaves a gap of 16. Five rows span 4 * 226 + 210 = 1114 and fit
// the content's height of 1180.
constexpr float kRowStep = 226;
constexpr double kSecondsPerDay = 86400;
const Color kOutline = Color::Bytes(0x5A, 0x33, 0x12);
const Color kBrown = Color::Bytes(0x6B, 0x3E, 0x1E);
const Color kBlueOutline = Color::Bytes(0x1B, 0x25, 0x45);

// The reward rule as the free gifts grant.
const reward_rule::Variant& Variant() {
    static const reward_rule::Variant variant{"free_gift", "feature", "free_gift", false, true};
    return variant;
}

// Null while there is no DataController, so callers test it before they touch the record.
DataController* Player() {
    return DataController::Instance();
}

int Needed(const FreeGift& gift) {
    return std::max(gift.Progress, 1);
}

// The floor gives the whole days gone by and the + 1 moves to the next, so the result is strictly
// after `now`: 100000 gives 172800, and so does 86400, which is itself a midnight. OnTick relies
// on this, as a midnight equal to `now` would fire again on the next tick.
double NextMidnight(double now) {
    return (std::floor(now / kSecondsPerDay) + 1) * kSecondsPerDay;
}

void Sound(const std::string& clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

// A missing image or atlas leaves the sprite as it was, which for a new row is the question mark
// it was made with.
void SetIcon(engine::Image* image, const std::string& rewardKey) {
    if (!image) return;
    if (auto atlas = engine::SpriteAtlases::Get(art::ItemIconAtlas()))
        image->sprite = atlas->GetSprite(ItemDoneTaskController::IconOf(rewardKey));
}

void SetWidth(engine::RectTransform* rect, float width) {
    if (rect) rect->sizeDelta.x = width;
}

// Returns the fill, whose width the caller sets later; the text over the bar comes back through
// `label`. The back is 16 wider and 16 higher than the fill, which starts 8 from the left, so a
// full bar has an even border of 8.
engine::RectTransform* AddBar(GameObject* parent, Vec2 at, engine::Ref<engine::Text>& label) {
    GameObject* bar = engine::CreateUiObject("Bar", parent, {0.5f, 0.5f}, at,
                                             {FreeGiftPanelController::kBarWidth + 16, 50});
    engine::AddImage(bar, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    GameObject* fill = engine::CreateUiObject("Fill", bar, {0, 0.5f}, {8, 0},
                                              {FreeGiftPanelController::kBarWidth, 34});
    auto* rect = fill->GetComponent<engine::RectTransform>();
    // With the pivot on its left edge the fill grows to the right; a centred pivot would make it
    // grow both ways.
    rect->pivot = {0, 0.5f};
    engine::AddImage(fill, engine::art::kUiAtlas, ui::kBarFill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    label = AddLabel(engine::CreateStretchedUiObject("Text", bar), "", 30, Color::White(),
                     kBlueOutline);
    return rect;
}

}  // namespace

namespace free_gift {

// Written as {Progress, Quota}, a gift of 3 views and 2 fills goes from {0, 0} through {1, 0} and
// {2, 0} to {3, 1}: the fill is counted with the view that completes it, not with the claim. After
// the claim it runs from {0, 1} to {3, 2}, and further views change nothing.
bool AddView(int id, const FreeGift& gift) {
    DataController* data = Player();
    if (!data) return false;
    const FreeGiftData record = data->GetFreeGiftData(id);
    // Quota reaches the limit on the last fill, so this holds both while that fill waits for its
    // claim and after it.
    if (record.Quota >= gift.Quota) return true;  // the day's fills are used up
    // A full gift takes no more views until it is claimed; they are not carried over to the next
    // fill.
    if (record.Progress >= Needed(gift)) return true;
    const int progress = record.Progress + 1;
    const bool full = progress >= Needed(gift);
    data->SetFreeGift(id, progress, full ? record.Quota + 1 : record.Quota);
    data->SaveData(false);
    return full;
}

// For the same gift of 3 views and 2 fills, the claim at {3, 1} gives {0, 1}, ready for the next
// round, and the claim at {3, 2} gives {3, 3}.
bool Claim(int id, const FreeGift& gift) {
    DataController* data = Player();
    if (!data) return false;
    const FreeGiftData record = data->GetFreeGiftData(id);
    // After the day's last claim Progress stays full, so it is the Quota test that turns down a
    // second claim.
    if (record.Progress < Needed(gift) || record.Quota > gift.Quota) {
        engine::log::Warning("free gift " + std::to_string(id) + " is not full: no claim");
        return false;
    }
    // The extra one on Quota is how UpdateDisplay tells a finished day, {3, 3}, from a last fill
    // that is not yet claimed, {3, 2}.
    if (record.Quota == gift.Quota) {
        data->SetFreeGift(id, record.Progress, record.Quota + 1);  // the day is done
    } else {
        data->SetFreeGift(id, 0, record.Quota);
    }
    reward_rule::GrantAll({gift.Reward}, Variant());
    // Saved after both the record's change and the grant, so that they are stored together; a save
    // in between could keep one without the other.
    data->SaveData(false);
    return true;
}

// A plain share of the full 293: 1 view of 3 gives about 97.7. `needed` is raised to 1 to avoid a
// division by zero, and `progress` is not clamped.
float BarWidth(int progress, int needed) {
    return static_cast<float>(progress) * FreeGiftPanelController::kBarWidth /
           static_cast<float>(std::max(needed, 1));
}

}  // namespace free_gift

// --- the row ---

FreeGiftElementController* FreeGiftElementController::Spawn(GameObject* parent, int id,
                                                            Vec2 position) {
    // Builds the row with a placeholder icon and empty texts. Init must follow, since until then
    // ID is 0 and freeGift is a default one; `id` serves here for the object names.
    const std::string n = std::to_string(id);
    GameObject* row =
        engine::CreateUiObject("FreeGift_" + n, parent, {0.5f, 0.5f}, position, kRowSize);
    engine::AddImage(row, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced);
    auto* element = row->AddComponent<FreeGiftElementController>();
    // The button callbacks hold this reference and test it, so a press after the row is destroyed
    // does nothing.
    engine::Ref<FreeGiftElementController> self = element;

    GameObject* glow = engine::CreateUiObject("Glow", row, {0.5f, 0.5f}, {-350, 0}, {200, 200});
    engine::AddImage(glow, engine::art::kUiAtlas, ui::kGlow)->raycastTarget = false;
    GameObject* icon = engine::CreateUiObject("Icon", row, {0.5f, 0.5f}, {-350, 10}, {140, 140});
    element->imgIcon = engine::AddImage(icon, art::ItemIconAtlas(), "icon_QuestionMask");
    element->imgIcon->raycastTarget = false;
    element->txtAmount =
        AddLabel(engine::CreateUiObject("Amount", row, {0.5f, 0.5f}, {-350, -62}, {180, 56}), "",
                 40, Color::White(), kOutline);
    element->txtDescription =
        AddLabel(engine::CreateUiObject("Description", row, {0.5f, 0.5f}, {-40, 45}, {380, 60}), "",
                 36, kBrown, Color::Clear());
    GameObject* progress =
        engine::CreateUiObject("Progress", row, {0.5f, 0.5f}, {-40, -30}, {330, 60});
    element->progressMask = AddBar(progress, {}, element->txtProgress);
    element->progressBar = progress;

    engine::Button* watch =
        AddLabelledButton(row, "FreeGiftWatch_" + n, engine::Texts().Get("txt_watch"),
                          ui::kButtonOrange, {300, 10}, {230, 110});
    watch->onClick.Add([self] {
        if (self) self->OnClickWatch();
    });
    element->watchAdsBtn = &watch->gameObject();
    // Claim sits in the same place as watch; UpdateDisplay switches between them.
    engine::Button* claim =
        AddLabelledButton(row, "FreeGiftClaim_" + n, engine::Texts().Get("txt_claim"),
                          ui::kButtonGreen, {300, 10}, {230, 110});
    claim->onClick.Add([self] {
        if (self) self->OnClickClaim();
    });
    element->claimBtn = &claim->gameObject();
    GameObject* quota = engine::CreateUiObject("Quota", row, {0.5f, 0.5f}, {300, -74}, {150, 44});
    engine::AddImage(quota, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    element->txtQuota = AddLabel(engine::CreateStretchedUiObject("Text", quota), "", 30,
                                 Color::White(), kBlueOutline);
    return element;
}

void FreeGiftElementController::Init(int id, const FreeGift& gift, FreeGiftPanelController* panel) {
    ID = id;
    // A copy, so the row does not depend on the panel's freeGifts, which the panel's Init clears
    // and fills again.
    freeGift = gift;
    freeGiftPanel = panel;
    SetIcon(imgIcon.Get(), gift.Reward.Key);
    if (engine::Text* text = txtAmount.Get()) text->text = "x" + gift.Reward.Value;
    const auto& texts = engine::Texts();
    if (engine::Text* text = txtDescription.Get()) {
        text->text =
            texts.Has(gift.Description) ? texts.Get(gift.Description) : texts.Get("txt_free_gift");
    }
    // A gift of one view has no progress worth a bar, so the bar is hidden and the description
    // drops from y 45 to 5. Nothing here switches the bar on again: the panel makes new rows
    // instead of reusing old ones.
    if (gift.Progress == 1) {
        engine::SetActive(progressBar, false);
        if (engine::Text* text = txtDescription.Get()) {
            auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
            rect->SetAnchoredPosition({rect->anchoredPosition().x, 5});
        }
    }
    UpdateDisplay();
}

// Draws from the saved record and not from anything kept in the row, so it has to be called after
// a change made through AddView or Claim.
void FreeGiftElementController::UpdateDisplay() {
    DataController* data = Player();
    if (!data) return;
    const int P = freeGift.Progress;
    const int Q = freeGift.Quota;
    const FreeGiftData record = data->GetFreeGiftData(ID);
    SetWidth(progressMask.Get(), free_gift::BarWidth(record.Progress, Needed(freeGift)));
    auto setText = [](const engine::Ref<engine::Text>& label, const std::string& text) {
        if (engine::Text* t = label.Get()) t->text = text;
    };
    // One past the limit means that the last claim is made. Neither button shows, and a gift of 3
    // views and 2 fills reads 0/2 and 3/3.
    if (record.Quota > Q) {
        engine::SetActive(watchAdsBtn, false);
        engine::SetActive(claimBtn, false);
        setText(txtQuota, "0/" + std::to_string(Q));
        setText(txtProgress, std::to_string(P) + "/" + std::to_string(P));
        return;
    }
    setText(txtProgress, std::to_string(record.Progress) + "/" + std::to_string(P));
    // Shows fills left, not claims left: with 2 fills a day it reads 1/2 as soon as the first fill
    // is complete, and 0/2 while the last one still waits for its claim.
    setText(txtQuota, std::to_string(Q - record.Quota) + "/" + std::to_string(Q));
    if (record.Progress < P) {
        engine::SetActive(watchAdsBtn, true);
        engine::SetActive(claimBtn, false);
    } else if (record.Progress == P) {
        engine::SetActive(watchAdsBtn, false);
        engine::SetActive(claimBtn, true);
    }
}

void FreeGiftElementController::OnClickWatch() {
    if (AdsController* ads = AdsController::Instance()) {
        // The row can be destroyed while the ad plays, for instance when the rows are rebuilt
        // after midnight, so the callbacks go through a reference and not through `this`.
        engine::Ref<FreeGiftElementController> self(this);
        ads->ShowVideoReward(
            [self] {
                if (self) self->OnEarnReward();
            },
            [self] {
                if (self) self->OnCloseAds();
            });
    }
    // Reports the press itself, whether or not a video was shown or finished.
    APIController::TrackingAdsClick(adsName);
}

void FreeGiftElementController::OnEarnReward() {
    if (AdsController* ads = AdsController::Instance()) ads->OnWatchAdsCompleted(adsName);
    // The result is not needed here: UpdateDisplay reads the new record and swaps watch for claim
    // when the gift is full.
    free_gift::AddView(ID, freeGift);
    UpdateDisplay();
}

void FreeGiftElementController::OnClickClaim() {
    // Off before the claim starts. UpdateDisplay then sets the buttons from the record: watch
    // after an ordinary claim, neither after the day's last one.
    engine::SetActive(claimBtn, false);
    const bool claimed = free_gift::Claim(ID, freeGift);
    UpdateDisplay();
    if (!claimed) return;
    // Claim has granted the reward by now; this pack of one item is for the reward panel to show.
    Pack shown;
    shown.Items = {freeGift.Reward};
    UIController* hub = UIController::Instance();
    RewardPanelController::Spawn(hub ? hub->RewardPanel : rewardPanelTemplate, std::move(shown),
                                 false);
}

// --- the panel ---

FreeGiftPanelController* FreeGiftPanelController::Spawn() {
    auto& texts = engine::Texts();
    PopupParts popup = CreatePopup("FreeGiftPanel", kWindowSize, texts.Get("txt_free_gift_title"));
    popup.close->gameObject().SetName("FreeGiftClose");
    // The root stays off until the widgets below are made and linked, because Start writes to
    // txtCountDown and fills content.
    popup.root->SetActive(false);
    auto* panel = popup.root->AddComponent<FreeGiftPanelController>();
    engine::Ref<FreeGiftPanelController> self = panel;
    GameObject* window = popup.window;

    GameObject* clock = engine::CreateUiObject("Clock", window, {0.5f, 1}, {0, -170}, {520, 70});
    engine::AddImage(clock, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    engine::AddImage(engine::CreateUiObject("Hourglass", clock, {0, 0.5f}, {40, 0}, {56, 56}),
                     engine::art::kUiAtlas, ui::kHourglass)
        ->raycastTarget = false;
    panel->txtCountDown =
        AddLabel(engine::CreateUiObject("CountDown", clock, {0.5f, 0.5f}, {24, 0}, {440, 60}), "",
                 36, Color::White(), kBlueOutline);
    panel->content = engine::CreateUiObject("Content", window, {0.5f, 0.5f}, {0, -60},
                                            {kRowSize.x, kWindowSize.y - 320});

    // The overlay of a watched view, over a veil that takes every touch.
    GameObject* overlay = engine::CreateStretchedUiObject("AfterWatchAd", popup.root);
    overlay->AddComponent<engine::Image>()->color = Color(0.1f, 0.06f, 0.03f, 0.75f);
    // HideOverlay fades the whole overlay through this group's alpha, and AfterWatchAd sets it
    // back to 1.
    overlay->AddComponent<engine::CanvasGroup>();
    panel->goAfterWatchAd = overlay;
    GameObject* reward = engine::CreateUiObject("Reward", overlay, {0.5f, 0.5f}, {}, {240, 240});
    engine::AddImage(reward, engine::art::kUiAtlas, ui::kGlow)->raycastTarget = false;
    panel->imgReward =
        engine::AddImage(engine::CreateUiObject("Icon", reward, {0.5f, 0.5f}, {}, {180, 180}),
                         art::ItemIconAtlas(), "icon_QuestionMask");
    panel->imgReward->raycastTarget = false;
    panel->txtReward =
        AddLabel(engine::CreateUiObject("Amount", reward, {0.5f, 0}, {0, 0}, {220, 70}), "", 56,
                 Color::White(), kOutline);
    panel->goReward = reward;
    GameObject* progress =
        engine::CreateUiObject("Progress", overlay, {0.5f, 0.5f}, {0, -20}, {330, 60});
    panel->imgProgress = AddBar(progress, {}, panel->txtProgress);
    panel->goProgress = progress;
    // A second way into free_gift::Claim beside the row's own button; the record check there keeps
    // one fill from paying twice.
    engine::Button* claim =
        AddLabelledButton(overlay, "FreeGiftOverlayClaim", texts.Get("txt_claim"), ui::kButtonGreen,
                          {0, -180}, {330, 130});
    claim->onClick.Add([self] {
        if (self) self->OnClickClaim();
    });
    panel->goClaim = &claim->gameObject();
    // An entry holds an object name, the member that will refer to the burst and its x, so one
    // loop makes both: yellow on the left, light blue on the right.
    for (auto [name, field, x] :
         {std::tuple{"Firework", &FreeGiftPanelController::psFirework, -160.0f},
          std::tuple{"Firework1", &FreeGiftPanelController::psFirework1, 160.0f}}) {
        auto* burst = engine::CreateUiObject(name, overlay, {0.5f, 0.5f}, {x, 140}, {0, 0})
                          ->AddComponent<engine::ParticleBurst>();
        burst->count = 30;
        burst->color = x < 0 ? Color::Bytes(0xFF, 0xD5, 0x4F) : Color::Bytes(0x7A, 0xE0, 0xFF);
        panel->*field = burst;
    }
    overlay->SetActive(false);

    popup.close->onClick.Add([self] {
        if (self) self->OnClickClose();
    });
    popup.root->SetActive(true);
    return panel;
}

void FreeGiftPanelController::Start() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
    // Set before ShowCountDown, which works out the time left from it.
    midnight_ = NextMidnight(GlobalTimer::GameNow());
    ShowCountDown();
    Init();
}

void FreeGiftPanelController::OnDestroy() {
    // Covers a panel that is destroyed without its close button.
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

void FreeGiftPanelController::Init() {
    DataController* data = Player();
    if (!data) return;
    GameData& record = data->GetGameData();
    // A negative FreeType means that today's tier is not chosen yet. The gift records are cleared
    // with the choice, since their IDs are places in the old tier's list and would stand for
    // different gifts in the new one. `record` is a reference, so this changes the player's data
    // directly; no save is made here.
    if (record.FreeType < 0) {
        record.FreeType = data->GetFreeGiftType();
        record.ListFreeGift.clear();
    }
    freeGifts.clear();
    const auto& tiers = data->FreeGiftConfig.FreeGifts;
    const auto tier = std::find_if(tiers.begin(), tiers.end(),
                                   [&](const FreeGifts& t) { return t.Type == record.FreeType; });
    // A tier missing from the config leaves freeGifts empty, which gives a warning and a panel
    // without rows.
    if (tier != tiers.end()) {
        freeGifts = tier->Items;
    } else {
        engine::log::Warning("no free gifts for tier " + std::to_string(record.FreeType));
    }
    if (GameObject* parent = content.Get()) {
        for (const auto& child : parent->children()) engine::Object::Destroy(child.get());
        // Centres the rows on the content: three sit at 226, 0 and -226, and four start at 339.
        // The place in the list is also the ID that ties a row to its saved record.
        const float top = (static_cast<float>(freeGifts.size()) - 1) * kRowStep / 2;
        for (size_t i = 0; i < freeGifts.size(); ++i) {
            const int id = static_cast<int>(i);
            FreeGiftElementController::Spawn(parent, id, {0, top - kRowStep * id})
                ->Init(id, freeGifts[i], this);
        }
    }
    // Init also runs after midnight, so a panel left open reports again for the new day.
    FirebaseServiceController::LogAdsShow(kAdsName);
}

void FreeGiftPanelController::ShowCountDown() {
    if (engine::Text* text = txtCountDown.Get()) {
        text->text = engine::Texts().Format(
            "txt_free_gift_reset", ToolHelper::GetTextTime(midnight_ - GlobalTimer::GameNow()));
    }
}

void FreeGiftPanelController::OnTick() {
    // The clock changes the day after its subscribers' tick: the rows are
    // made again on the tick after midnight, over the new day's record.
    if (rebuildRows_) {
        rebuildRows_ = false;
        Init();
    }
    const double now = GlobalTimer::GameNow();
    // This check must stay below the rebuild: above it, the flag would be used up in the same tick
    // and the rows built over the old day's record. midnight_ moves on at once, so the countdown
    // restarts without waiting for the rows.
    if (now >= midnight_) {
        midnight_ = NextMidnight(now);
        rebuildRows_ = true;
    }
    ShowCountDown();
}

void FreeGiftPanelController::OnClickClose() {
    // The panel still exists while it disappears, so a second press could arrive.
    if (closing_) return;
    closing_ = true;
    // Done now and not left to OnDestroy, so that no tick rebuilds the rows while the panel
    // disappears.
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
    if (MainMenuState* menu = MainMenuState::Current()) menu->CheckFreeGift();
    PlayDisappearAndDestroy(gameObject());
}

// --- the overlay ---

void FreeGiftPanelController::OnAfterWatchAd(FreeGiftElementController* giftElement, Vec2 from) {
    if (!giftElement) return;
    // Ends a presentation that is still running, as two would animate the same overlay objects.
    // The new view must not be counted before this call, because AfterWatchAd counts it itself.
    StopAllRoutines();
    StartRoutine(AfterWatchAd(from));
    currentGift = giftElement;
}

engine::Routine FreeGiftPanelController::AfterWatchAd(Vec2 from) {
    // This wait lets OnAfterWatchAd set currentGift, which it does after starting the routine.
    co_await engine::NextFrame();
    FreeGiftElementController* row = currentGift.Get();
    DataController* data = Player();
    if (!row || !data) co_return;
    // A copy, because the row may be destroyed during the waits below while these numbers are
    // still needed.
    const FreeGift gift = row->Data();
    const int needed = Needed(gift);
    GameObject* overlay = goAfterWatchAd.Get();
    if (!overlay) co_return;
    overlay->SetActive(true);
    if (auto* group = overlay->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
    engine::SetActive(goClaim, false);
    engine::SetActive(goProgress, false);
    SetIcon(imgReward.Get(), gift.Reward.Key);
    if (engine::Text* text = txtReward.Get()) text->text = "x" + gift.Reward.Value;
    if (GameObject* reward = goReward.Get()) {
        // The reward starts small at `from` and grows while it moves to its place 220 above the
        // overlay's centre.
        reward->transform().SetPosition(from);
        reward->transform().localScale = {0.4f, 0.4f};
        engine::Tweens().MoveLocal(reward->transform(), {0, 220}, 0.5);
        engine::Tweens().Scale(reward->transform(), 1.0f, 0.5);
    }
    // The count before this view. The bar is drawn at it and then filled to one more, ahead of the
    // record: at 1 of 3 the fill goes from about 97.7 to 195.3.
    const int progress = data->GetFreeGiftData(row->ID).Progress;
    // With a bar the waits add up to 2.4 seconds before the view is counted; a gift of one view
    // waits 0.2 seconds.
    if (needed > 1) {
        co_await engine::WaitForSeconds(0.4);
        if (GameObject* bar = goProgress.Get()) {
            bar->SetActive(true);
            bar->transform().localScale = {0.4f, 0.4f};
            engine::Tweens()
                .NewSequence()
                .Append(engine::Tweens().Scale(bar->transform(), 1.5f, 0.3))
                .Append(engine::Tweens().Scale(bar->transform(), 1.4f, 0.2));
        }
        if (engine::Text* text = txtProgress.Get())
            text->text = std::to_string(progress) + "/" + std::to_string(needed);
        SetWidth(imgProgress.Get(), free_gift::BarWidth(progress, needed));
        co_await engine::WaitForSeconds(0.5);
        if (engine::RectTransform* fill = imgProgress.Get()) {
            const float to = free_gift::BarWidth(progress + 1, needed);
            engine::Tweens().To(
                fill, [fill] { return fill->sizeDelta.x; },
                [fill](float w) { fill->sizeDelta.x = w; }, to, 0.5);
        }
        co_await engine::WaitForSeconds(0.5);
        if (engine::Text* text = txtProgress.Get())
            text->text = std::to_string(progress + 1) + "/" + std::to_string(needed);
        co_await engine::WaitForSeconds(1);
    } else {
        co_await engine::WaitForSeconds(0.2);
    }
    // Read again, since the row may have gone during the waits.
    row = currentGift.Get();
    if (!row) co_return;
    // Here the view goes into the record. If the gift is not full, the overlay leaves by itself
    // after a second; if it is, the overlay stays with its claim button until OnClickClaim hides
    // it.
    const bool full = free_gift::AddView(row->ID, gift);
    row->UpdateDisplay();
    if (!full) {
        co_await engine::WaitForSeconds(1);
        HideOverlay();
        co_return;
    }
    // The bar was switched on for gifts of more than one view, so a gift of one view skips this
    // shrinking.
    if (GameObject* bar = goProgress.Get(); bar && bar->activeSelf()) {
        engine::Tweens().Scale(bar->transform(), 0.4f, 0.3);
        co_await engine::WaitForSeconds(0.3);
        bar->SetActive(false);
    }
    co_await engine::WaitForSeconds(0.2);
    if (GameObject* claim = goClaim.Get()) {
        claim->SetActive(true);
        claim->transform().localScale = {0.4f, 0.4f};
        Sound(acFirework);
        if (engine::ParticleBurst* burst = psFirework.Get()) burst->Play();
        if (engine::ParticleBurst* burst = psFirework1.Get()) burst->Play();
        engine::Tweens()
            .NewSequence()
            .Append(engine::Tweens().Scale(claim->transform(), 1.2f, 0.3))
            .Append(engine::Tweens().Scale(claim->transform(), 1.0f, 0.2));
    }
}

// The overlay is switched off after the fade and not merely left transparent, because its veil
// covers the panel.
void FreeGiftPanelController::HideOverlay() {
    GameObject* overlay = goAfterWatchAd.Get();
    if (!overlay) return;
    auto* group = overlay->GetComponent<engine::CanvasGroup>();
    if (!group) {
        overlay->SetActive(false);
        return;
    }
    engine::Ref<GameObject> hidden = overlay;
    engine::Tweens()
        .Fade(
            group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0, 0.4)
        .OnComplete([hidden] { engine::SetActive(hidden, false); });
}

void FreeGiftPanelController::OnClickClaim() {
    // The fade takes 0.4 seconds, so the button goes off at once to stop a second press.
    engine::SetActive(goClaim, false);
    FreeGiftElementController* row = currentGift.Get();
    if (!row) return;
    const bool claimed = free_gift::Claim(row->ID, row->Data());
    row->UpdateDisplay();
    HideOverlay();
    // The reward is already in the player's record; this is the effect alone, and a claim that was
    // turned down gets none.
    if (claimed) FlyReward(row->Data().Reward);
}

void FreeGiftPanelController::FlyReward(const KeyValue& reward) {
    const Vec2 at = goAfterWatchAd ? goAfterWatchAd->transform().Position() : Vec2{};
    engine::Random& random = engine::Random::Shared();
    const Vec2 from = at + Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    const int amount = reward_rule::ReadAmount(reward, "free_gift", false).value_or(0);
    TopBarController* top = TopBarController::Instance();
    int typeId = 0;
    if (reward.Key == "Coin") typeId = reward_rule::kGoldItem;
    if (reward.Key == "Gem") typeId = reward_rule::kGemItem;
    if (reward.Key == "Energy") typeId = reward_rule::kEnergyItem;
    int each = amount;
    // A typeId of 0 means that the key is none of the three currencies. It is then read as an item
    // whose own amount is multiplied by the reward's: an item of 50 with a value of 2 gives 100. A
    // key that cannot be read ends here with no effect.
    if (!typeId) {
        const std::optional<reward_rule::RewardItem> item =
            reward_rule::ReadItem(reward.Key, "free_gift");
        if (!item) return;
        typeId = item->typeId;
        each = item->amount.value_or(0) * amount;
    }
    // Currencies fly to the top bar; without a top bar they go on to the plain prop below, like
    // other items.
    if (top && typeId == reward_rule::kGoldItem) return top->SpawnEarnGoldEffect(from, each);
    if (top && typeId == reward_rule::kGemItem) return top->SpawnEarnRubyEffect(from, each);
    if (top && typeId == reward_rule::kEnergyItem) return top->SpawnEarnEnergyEffect(from, each);
    UIController* hub = UIController::Instance();
    GameObject* prop = ItemProp::Spawn(from, reward.Key);
    if (GameObject* play = hub ? hub->goBtnPlay.Get() : nullptr)
        engine::Tweens().Move(prop->transform(), play->transform().Position(), 1);
    // The shrinking starts at 0.5 seconds and ends at 1, together with the move and the Destroy.
    // Without a play button the prop shrinks where it is.
    engine::Tweens().Scale(prop->transform(), 0.5f, 0.5).SetDelay(0.5);
    engine::Object::Destroy(prop, 1);
}
