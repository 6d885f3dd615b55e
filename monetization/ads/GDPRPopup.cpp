/*
 * Builds the consent question in code, stores the answer and interprets it. Spawn registers the
 * painted art, creates the window and wires its buttons. Agree and Deny meet in Answer, which
 * writes the preference, starts the closing and tells GDPRController; OnDestroy tells it when the
 * popup goes away unanswered. The two static tests use only the preference and the device's UTC
 * offset, so they need no open popup.
 */
#include "monetization/ads/GDPRPopup.h"

#include "core/ui/Popup.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "monetization/ads/GDPRController.h"
#include "platform/Device.h"

namespace {

using namespace engine::painting;
using engine::GameObject;
namespace ui = engine::art::ui;

constexpr const char* kAtlas = "Consent";
constexpr const char* kShield = "shield";
// Serves both as the default for an absent preference and as the single value StoredAnswer gives
// for anything but 0 and 1.
constexpr int kNotAsked = -1;
// The question stands over any popup that opens beside it (a first arrival
// can open several at once); fly-ins and tutorials still come over it.
constexpr int kConsentSortingOrder = kPopupSortingOrder + 10;

// A blue shield with a white tick, on a soft glow.
void PaintShield(Painter& p) {
    const Color ink = Color::Bytes(0x1E, 0x3A, 0x6E);
    const engine::Sdf shield =
        sdf::Union(sdf::RoundedBox({80, 62}, {58, 40}, 14),
                   sdf::Polygon({{22, 70}, {138, 70}, {128, 118}, {80, 158}, {32, 118}}));
    // The layers go from back to front: shadow, a dark rim 5 units larger than the shield, the
    // blue body, a light edge and the tick. Changing the order would hide the smaller ones.
    p.Shadow(shield, {0, 6}, 8, Color(0, 0, 0, 0.3f));
    p.Fill(sdf::Grow(shield, 5), Paint::Solid(ink));
    // The gradient spans the whole shape, from 22, the top of the box (62 - 40), to 158, the tip
    // of the polygon.
    p.Fill(shield, Paint::Vertical(Color::Bytes(0x7C, 0xC4, 0xFF), Color::Bytes(0x2A, 0x6C, 0xD0),
                                   22, 158));
    // Cutting a copy shrunk by 10 and moved by {6, 4} out of the shield leaves only a band along
    // the edge. On the box's upright sides it is 16 units wide at the left and 4 at the right,
    // which looks like light from one side.
    p.Fill(sdf::Subtract(shield, sdf::Translate(sdf::Grow(shield, -10), {6, 4})),
           Paint::Solid(Color(1, 1, 1, 0.25f)));
    p.Fill(sdf::Union(sdf::Segment({52, 88}, {74, 110}, 9), sdf::Segment({74, 110}, {112, 62}, 9)),
           Paint::Solid(Color::White()));
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    static const Recipes recipes = {{kShield, {160, 172, PaintShield}}};
    return FromRecipes(recipes, name);
}

void RegisterArt() {
    engine::painting::RegisterOnce(kAtlas, MakeSprite);
}

int StoredAnswer() {
    const int answer = engine::Prefs().GetInt(GDPRPopup::GDPR, kNotAsked);
    return answer == 0 || answer == 1 ? answer : kNotAsked;
}

bool InConsentRegion() {
    const int offset = platform::Device::UtcOffsetSeconds();
    // Both ends count as inside: offsets 0 and 10800 are in the region, -3600 and 10801 are not.
    return offset >= 0 && offset <= 3 * 3600;
}

}  // namespace

GDPRPopup* GDPRPopup::Spawn() {
    // Comes first because the shield image below is looked up in this atlas by name; registering
    // once lets Spawn run again.
    RegisterArt();
    PopupParts parts = CreatePopup("GDPRPopup", {920, 1180}, "Your Privacy");
    parts.root->GetComponent<engine::Canvas>()->sortingOrder = kConsentSortingOrder;
    // The player answers; there is no way around the question.
    parts.close->gameObject().SetActive(false);
    auto* popup = parts.root->AddComponent<GDPRPopup>();
    popup->privacy = engine::GameSettings().GetString("ads", "privacy_url", "");

    GameObject* glow =
        engine::CreateUiObject("Glow", parts.window, {0.5f, 0.5f}, {0, 330}, {420, 420});
    engine::AddImage(glow, engine::art::kUiAtlas, ui::kGlow)->color =
        Color::Bytes(0x9C, 0xD4, 0xFF, 0xB0);
    // 240 by 258 is the sprite's 160 by 172 times 1.5, so the shield keeps its proportions.
    GameObject* shield =
        engine::CreateUiObject("Shield", parts.window, {0.5f, 0.5f}, {0, 330}, {240, 258});
    engine::AddImage(shield, kAtlas, kShield)->raycastTarget = false;

    AddBodyText(parts.window, "Body",
                "We and our ad partners would like to use data from this device to show you "
                "ads that suit you and to measure how they do.\n\nAgree to get personalised ads, "
                "or choose ads that use none of your data. The game plays the same either way.",
                {0, -20}, {800, 400}, 40);
    // The button handlers hold a plain pointer to the popup, so the buttons must not outlive the
    // component.
    AddLabelledButton(parts.window, "GDPRAgree", "Agree", ui::kButtonGreen, {0, -310}, {600, 130})
        ->onClick.Add([popup] { popup->OnClickAgree(); });
    AddLabelledButton(parts.window, "GDPRDeny", "No, thanks", ui::kButtonGrey, {-185, -460},
                      {340, 110})
        ->onClick.Add([popup] { popup->OnClickDeny(); });
    AddLabelledButton(parts.window, "GDPRPrivacy", "Privacy policy", ui::kButtonBlue, {185, -460},
                      {340, 110})
        ->onClick.Add([popup] { popup->OnclickPrivacy(); });
    return popup;
}

void GDPRPopup::OnClickAgree() {
    Answer(true);
}

void GDPRPopup::OnClickDeny() {
    Answer(false);
}

// answered_ also keeps OnDestroy quiet after the closing animation, so the controller hears of one
// popup once.
void GDPRPopup::Answer(bool agreed) {
    // A second press while the popup closes changes nothing.
    if (std::exchange(answered_, true)) return;
    // Must be stored before OnPopupClosed, which reads the preference back; in the other order the
    // controller would take the popup as unanswered.
    engine::Prefs().SetInt(GDPR, agreed ? 1 : 0);
    PlayDisappearAndDestroy(gameObject());
    if (GDPRController* consent = GDPRController::Instance()) consent->OnPopupClosed();
}

void GDPRPopup::OnDestroy() {
    // Gone unanswered (the scene changed under it): it asks again next time.
    if (answered_) return;
    if (GDPRController* consent = GDPRController::Instance()) consent->OnPopupClosed();
}

// Leaves the popup open and the question unanswered, whether or not the browser opens.
void GDPRPopup::OnclickPrivacy() {
    std::string error;
    if (!platform::Device::OpenURL(privacy, error))
        engine::log::Warning("the privacy policy did not open: " + error);
}

bool GDPRPopup::CanDisplayGDPRPopup() {
    return StoredAnswer() == kNotAsked && InConsentRegion();
}

bool GDPRPopup::IsUserAllowAdsConsent() {
    const int answer = StoredAnswer();
    // A stored answer comes before the region test: 0 at offset -18000 gives false, while no
    // answer there gives true and no answer at 3600 gives false.
    if (answer != kNotAsked) return answer == 1;
    return !InConsentRegion();
}
