/*
 * Builds the relax corner's icon in code and decides when its dot shows and when its panel opens.
 * Nothing about ads is stored here: readiness and today's count are read from AdsController at
 * each check. Start tests the player's level once and, if it is high enough, starts a routine that
 * renews the dot every second. Clicks and links both end in SpawnPanel, but only the link path
 * looks at the count first.
 */
#include "monetization/offers/RelaxCornerIcon.h"

#include "core/DataController.h"
#include "core/ScreenArt.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "monetization/ads/AdsController.h"
#include "monetization/offers/RelaxCornerController.h"
#include "monetization/shop/ShopArt.h"

namespace {

bool AdReady() {
    AdsController* ads = AdsController::Instance();
    return ads && ads->CanShowAds(RelaxCornerIcon::kAdsName) && ads->IsRewardVideoAdsReady();
}

// Without an ads controller the count reads as 0, so OnLinkClick still opens the panel, while
// CanShowAds stays false through AdReady.
int TodaysCount() {
    AdsController* ads = AdsController::Instance();
    return ads ? ads->GetAdsDataByName(RelaxCornerIcon::kAdsName).adsCount : 0;
}

}  // namespace

RelaxCornerIcon* RelaxCornerIcon::Create(engine::GameObject* parent, engine::Vec2 anchor,
                                         engine::Vec2 at) {
    using engine::Color;
    namespace ui = engine::art::ui;
    engine::Button* button =
        AddLabelledButton(parent, "RelaxCornerIcon", "", ui::kButtonOrange, at, {200, 200});
    auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    // Equal anchors pin the icon to one point of the parent; the position is set again afterwards
    // because it is an offset from that point.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->SetAnchoredPosition(at);
    engine::GameObject* self = &button->gameObject();
    shop_art::AddIcon(self, "Icon", "icon_Ads", {0, 18}, {130, 130});
    AddLabel(engine::CreateUiObject("Name", self, {0.5f, 0}, {0, 30}, {190, 50}), "Relax", 36,
             Color::White(), Color::Bytes(0x5A, 0x33, 0x12));
    engine::GameObject* dot = engine::CreateUiObject("Dot", self, {1, 1}, {-24, -24}, {56, 56});
    engine::AddImage(dot, engine::art::kUiAtlas, ui::kBadge)->color =
        Color::Bytes(0xE8, 0x32, 0x2A);
    auto* icon = self->AddComponent<RelaxCornerIcon>();
    icon->notification = dot;
    // The click handler holds a Ref and tests it, so a click that arrives after the icon is gone
    // does nothing.
    engine::Ref<RelaxCornerIcon> ref(icon);
    button->onClick.Add([ref] {
        if (ref) ref->OnClick();
    });
    return icon;
}

void RelaxCornerIcon::Start() {
    DataController* data = DataController::Instance();
    const bool unlocked = data && data->Level() >= kLeastLevel;
    gameObject().SetActive(unlocked);
    engine::SetActive(notification, CanShowAds());
    if (unlocked) StartRoutine(RefreshDot());
}

engine::Routine RelaxCornerIcon::RefreshDot() {
    while (true) {
        co_await engine::WaitForSecondsRealtime(1);
        engine::SetActive(notification, CanShowAds());
    }
}

bool RelaxCornerIcon::CanShowAds() {
    // With a closing count of 20, 19 taken steps can still light the dot and 20 cannot.
    return AdReady() && TodaysCount() < RelaxCornerController::kClosedCount;
}

void RelaxCornerIcon::OnClick() {
    SpawnPanel();
}

void RelaxCornerIcon::OnLinkClick() {
    if (TodaysCount() < RelaxCornerController::kClosedCount) SpawnPanel();
}

bool RelaxCornerIcon::CanShowRelaxCornerAds() {
    DataController* data = DataController::Instance();
    return AdReady() && data && data->IsDoneTask("0_1_9");
}

void RelaxCornerIcon::SpawnPanel() {
    RelaxCornerController::Spawn();
}
