/*
 * Offers a break from interstitial ads in return for a rewarded video, through an icon, three
 * popups with a watch button and a daily popup that leads to the first of them. A watched video
 * ends in remove_ads::StartWindow, which stamps the start time, clears the interstitial count and
 * sends OnDataChange, on which the icon hides. The three popups share BuildOffer for their look
 * and ShowVideo for the video, and a flag in them lets one outcome count. Callbacks hold a Ref,
 * since a popup may be gone when they run.
 */
#include "monetization/shop/RemoveAds.h"

#include <cmath>
#include <cstdio>

#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/PlayerPrefController.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "monetization/shop/ShopArt.h"
#include "online/APIController.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{900, 900};
constexpr Vec2 kButtonSize{380, 140};
constexpr int kDefaultWindowSeconds = 900;

// Numbers the days in blocks of 86400 seconds: 172799 gives 1 and 172800 gives 2. The daily popup
// compares these numbers, so the time within the day does not matter.
int WholeDate() {
    return static_cast<int>(std::floor(ToolHelper::ConvertToUnixTimeNow() / 86400));
}

// A remove-ads popup: a no-ads badge, the description and its buttons
// `prefix` + "Watch" / "Close" (the watch button leads, the grey one stands
// in for it without an ad).
struct OfferParts {
    PopupParts popup;
    engine::Text* description = nullptr;
    engine::Button* watch = nullptr;
    GameObject* disabled = nullptr;
};

OfferParts BuildOffer(const std::string& name, const std::string& prefix,
                      const std::string& title) {
    OfferParts parts;
    parts.popup = CreatePopup(name, kWindowSize, title);
    parts.popup.close->gameObject().SetName(prefix + "Close");
    GameObject* window = parts.popup.window;
    GameObject* badge = engine::CreateUiObject("NoAds", window, {0.5f, 0.5f}, {0, 170}, {240, 240});
    engine::AddImage(badge, engine::art::kUiAtlas, ui::kBadge)->color =
        engine::Color::Bytes(0xE8, 0x4A, 0x3C);
    AddLabel(engine::CreateStretchedUiObject("Label", badge), "NO ADS", 50, engine::Color::White(),
             engine::Color::Bytes(0x7A, 0x10, 0x0C));
    parts.description =
        AddBodyText(window, "Description", remove_ads::Description(), {0, -40}, {780, 120}, 44);
    shop_art::PriceButton watch = shop_art::AddPriceButton(
        window, prefix + "Watch", "icon_Ads", "Watch", ui::kButtonOrange, {0, -250}, kButtonSize);
    parts.watch = watch.button;
    parts.disabled = engine::CreateUiObject(prefix + "WatchDisabled", window, {0.5f, 0.5f},
                                            {0, -250}, kButtonSize);
    engine::AddImage(parts.disabled, engine::art::kUiAtlas, ui::kButtonGrey,
                     engine::Image::Type::Sliced);
    AddLabel(engine::CreateStretchedUiObject("Label", parts.disabled), "No video yet", 44,
             engine::Color::White(), engine::Color::Bytes(0x5A, 0x33, 0x12));
    parts.disabled->SetActive(false);
    return parts;
}

// Asks for a rewarded video, then tracks the click. The second callback does nothing, so the popup
// changes through onEarned alone. Without an ads controller nothing is shown or tracked.
void ShowVideo(const std::string& adsName, std::function<void()> onEarned) {
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    ads->ShowVideoReward(std::move(onEarned), [] {});
    APIController::TrackingAdsClick(adsName);
}

}  // namespace

// Writes the window's length in hours into the text. The %g format drops trailing zeros, so the
// default 900 seconds gives "0.25" and 7200 gives "2". A translated text needs the {0} placeholder
// to show the number.
std::string remove_ads::Description() {
    PlayerClassifyController* classify = PlayerClassifyController::Instance();
    const int seconds = classify ? classify->GetAdRemoveInterTime() : kDefaultWindowSeconds;
    char hours[32];
    std::snprintf(hours, sizeof hours, "%g", seconds / 3600.0);
    const engine::Localization& texts = engine::Texts();
    const std::string format = texts.Has("removeads_description_2")
                                   ? texts.Get("removeads_description_2")
                                   : "Turn off interstitial ads for {0}h.";
    return engine::Localization::FormatText(format, {hours});
}

// The reward shared by the three video popups. The message goes last because RemoveAdsIcon::Handle
// reads interstitialCount when it arrives; sent earlier, it could find the old count and leave the
// icon showing.
void remove_ads::StartWindow() {
    PlayerPrefController::SetTimeStamp(RemoveAdsPanel::REMOVE_ADS_TIMESTAMP,
                                       GlobalTimer::GameNow());
    if (AdsController* ads = AdsController::Instance()) ads->interstitialCount = 0;
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
}

RemoveAdsIcon* RemoveAdsIcon::Create(GameObject* parent, Vec2 anchor, Vec2 at) {
    engine::Button* button =
        AddLabelledButton(parent, "RemoveAdsIcon", "", ui::kButtonRed, at, {200, 200});
    // The position is set again after the anchors change, so that `at` is measured from the
    // caller's anchor.
    auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->SetAnchoredPosition(at);
    GameObject* self = &button->gameObject();
    AddLabel(engine::CreateUiObject("Mark", self, {0.5f, 0.5f}, {0, 20}, {180, 100}), "NO\nADS", 44,
             engine::Color::White(), engine::Color::Bytes(0x7A, 0x10, 0x0C));
    AddLabel(engine::CreateUiObject("Name", self, {0.5f, 0}, {0, 30}, {190, 50}), "Free", 34,
             engine::Color::White(), engine::Color::Bytes(0x7A, 0x10, 0x0C));
    auto* icon = self->AddComponent<RemoveAdsIcon>();
    engine::Ref<RemoveAdsIcon> ref(icon);
    button->onClick.Add([ref] {
        if (ref) ref->OnClick();
    });
    return icon;
}

// Shows or hides the icon, then listens for changes. The subscription is made even when the icon
// is hidden, since the message is what brings it back. OnDestroy must undo it, because the bus was
// given a pointer to this component.
void RemoveAdsIcon::Start() {
    gameObject().SetActive(IsRemoveAdsActive());
    if (MessageManager* bus = MessageManager::Instance())
        bus->AddSubcriber(RuvoMessageType::OnDataChange, this);
}

void RemoveAdsIcon::OnDestroy() {
    if (MessageManager* bus = MessageManager::Instance())
        bus->RemoveSubcriber(RuvoMessageType::OnDataChange, this);
}

void RemoveAdsIcon::Handle(const Message&) {
    gameObject().SetActive(IsRemoveAdsActive());
}

void RemoveAdsIcon::OnClick() {
    RemoveAdsPanel::Spawn();
}

// The icon needs an interstitialCount of at least 3 and a total_spended of 0: a count of 2 still
// hides it, and so does a purchase total above 0 or a missing ads controller.
bool RemoveAdsIcon::IsRemoveAdsActive() {
    AdsController* ads = AdsController::Instance();
    return ads && ads->interstitialCount > 2 && engine::Prefs().GetFloat("total_spended") == 0;
}

// --- the panel ---

RemoveAdsPanel* RemoveAdsPanel::Spawn() {
    OfferParts parts = BuildOffer("RemoveAdsPanel", "RemoveAds", "No Ads");
    auto* panel = parts.popup.root->AddComponent<RemoveAdsPanel>();
    panel->watchAdsBtn = &parts.watch->gameObject();
    panel->watchAdsDisableBtn = parts.disabled;
    panel->txtDescription = parts.description;
    engine::Ref<RemoveAdsPanel> self(panel);
    parts.watch->onClick.Add([self] {
        if (self) self->OnClickWatchAds();
    });
    parts.popup.close->onClick.Add([self] {
        if (self) self->OnClickClose();
    });
    return panel;
}

// The video must be both ready and allowed for this ad name before the watch button appears;
// otherwise the grey one takes its place and no showing is logged. The choice is made once, at
// Start.
void RemoveAdsPanel::Start() {
    AdsController* ads = AdsController::Instance();
    const bool available = ads && ads->IsRewardVideoAdsReady() && ads->CanShowAds(adsName);
    engine::SetActive(watchAdsBtn, available);
    engine::SetActive(watchAdsDisableBtn, !available);
    if (available) FirebaseServiceController::LogAdsShow(adsName);
    if (engine::Text* text = txtDescription.Get()) text->text = remove_ads::Description();
}

void RemoveAdsPanel::OnClickWatchAds() {
    engine::Ref<RemoveAdsPanel> self(this);
    ShowVideo(adsName, [self] {
        if (RemoveAdsPanel* panel = self.Get()) panel->OnEarnReward();
    });
}

// Once closing_ is set, by the call below or by the player, a further report is ignored, so one
// panel starts at most one window.
void RemoveAdsPanel::OnEarnReward() {
    if (closing_) return;
    FirebaseServiceController::LogAdsView(adsName);
    remove_ads::StartWindow();
    OnClickClose();
    if (AdsController* ads = AdsController::Instance()) ads->HideBannerAds();
}

void RemoveAdsPanel::OnClickClose() {
    if (closing_) return;
    closing_ = true;
    PlayDisappearAndDestroy(gameObject());
}

// --- the daily popup ---

RemoveAdsPopup* RemoveAdsPopup::Spawn() {
    PopupParts popup = CreatePopup("RemoveAdsPopup", kWindowSize, "Tired of Ads?");
    popup.close->gameObject().SetName("RemoveAdsClose");
    auto* panel = popup.root->AddComponent<RemoveAdsPopup>();
    AddBodyText(popup.window, "Offer", "Watch one video and play without ad breaks for a while.",
                {0, 80}, {780, 200}, 46);
    engine::Button* next = AddLabelledButton(popup.window, "RemoveAdsContinue", "Continue",
                                             ui::kButtonGreen, {0, -250}, kButtonSize);
    engine::Ref<RemoveAdsPopup> self(panel);
    next->onClick.Add([self] {
        if (self) self->OnClickContinue();
    });
    popup.close->onClick.Add([self] {
        if (self) self->OnClickClose();
    });
    return panel;
}

// Marks today as used as soon as the popup starts, so ShouldShowRemovePopUp is false for the rest
// of the day whichever button is pressed.
void RemoveAdsPopup::Start() {
    engine::Prefs().SetInt(REMOVE_ADS_POPUP_TIMESTAMP, WholeDate());
}

// The default -1 differs from the current day's number, so a player with no stamp yet gets the
// popup.
bool RemoveAdsPopup::ShouldShowRemovePopUp() {
    return engine::Prefs().GetInt(REMOVE_ADS_POPUP_TIMESTAMP, -1) != WholeDate();
}

// OnClickClose sets the flag, so a second click during the closing animation opens no second
// RemoveAdsPanel.
void RemoveAdsPopup::OnClickContinue() {
    if (closing_) return;
    OnClickClose();
    RemoveAdsPanel::Spawn();
}

void RemoveAdsPopup::OnClickClose() {
    if (closing_) return;
    closing_ = true;
    PlayDisappearAndDestroy(gameObject());
}

// --- the timer panel ---

RemoveAdsTimerPanel* RemoveAdsTimerPanel::Spawn(const std::function<void()>& onClose) {
    OfferParts parts = BuildOffer("RemoveAdsTimerPanel", "RemoveAdsTimer", "Skip the Ads");
    auto* panel = parts.popup.root->AddComponent<RemoveAdsTimerPanel>();
    panel->txtDescription = parts.description;
    engine::Ref<RemoveAdsTimerPanel> self(panel);
    parts.watch->onClick.Add([self] {
        if (self) self->OnClickWatchAds();
    });
    parts.popup.close->onClick.Add([self] {
        if (self) self->OnClickClose();
    });
    panel->Init(onClose);
    return panel;
}

void RemoveAdsTimerPanel::Init(std::function<void()> close) {
    onClose = std::move(close);
    FirebaseServiceController::LogAdsShow(adsName);
    if (engine::Text* text = txtDescription.Get()) text->text = remove_ads::Description();
}

void RemoveAdsTimerPanel::OnClickWatchAds() {
    engine::Ref<RemoveAdsTimerPanel> self(this);
    ShowVideo(adsName, [self] {
        if (RemoveAdsTimerPanel* panel = self.Get()) panel->OnEarnReward();
    });
}

// The window starts before Finish runs onClose, so the caller's code runs with the new stamp in
// place. A repeated report stops at finished_.
void RemoveAdsTimerPanel::OnEarnReward() {
    if (finished_) return;
    if (AdsController* ads = AdsController::Instance()) ads->OnWatchAdsCompleted(adsName);
    remove_ads::StartWindow();
    Finish();
}

void RemoveAdsTimerPanel::OnClickClose() {
    Finish();
}

// Both closing and earning end here, so onClose runs once in either case. The flag is set before
// the call, so an onClose that comes back to this panel cannot run it twice.
void RemoveAdsTimerPanel::Finish() {
    if (finished_) return;
    finished_ = true;
    if (onClose) onClose();
    PlayDisappearAndDestroy(gameObject());
}

// --- the before-ads choice ---

BeforeAdsPanelController* BeforeAdsPanelController::Spawn(std::function<void()> onWatchInter,
                                                          std::function<void()> onWatchReward) {
    OfferParts parts = BuildOffer("BeforeAdsPanel", "BeforeAds", "Ad Break");
    auto* panel = parts.popup.root->AddComponent<BeforeAdsPanelController>();
    panel->onWatchInter = std::move(onWatchInter);
    panel->onWatchReward = std::move(onWatchReward);
    engine::Ref<BeforeAdsPanelController> self(panel);
    parts.watch->onClick.Add([self] {
        if (self) self->OnClickWatchAds();
    });
    parts.popup.close->onClick.Add([self] {
        if (self) self->OnClickClose();
    });
    FirebaseServiceController::LogAdsShow(panel->adsName);
    return panel;
}

void BeforeAdsPanelController::OnClickWatchAds() {
    engine::Ref<BeforeAdsPanelController> self(this);
    ShowVideo(adsName, [self] {
        if (BeforeAdsPanelController* panel = self.Get()) panel->OnEarnReward();
    });
}

void BeforeAdsPanelController::OnEarnReward() {
    if (finished_) return;
    FirebaseServiceController::LogAdsView(adsName);
    remove_ads::StartWindow();
    Finish(onWatchReward);
}

// Closing counts as turning down the reward video, so the caller goes on with onWatchInter and no
// window starts.
void BeforeAdsPanelController::OnClickClose() {
    Finish(onWatchInter);
}

// Runs the first outcome to arrive and drops later ones: closing after the reward cannot also run
// onWatchInter. `outcome` refers to a member of this panel, so it is called before the panel's
// destruction is set going.
void BeforeAdsPanelController::Finish(const std::function<void()>& outcome) {
    if (finished_) return;
    finished_ = true;
    if (outcome) outcome();
    PlayDisappearAndDestroy(gameObject());
}
