/*
 * Draws the simulated adverts as an overlay: a full-screen ad with its countdown, close button or
 * end card, and a banner strip. The objects on screen are kept as references in V() and hang under
 * one canvas that Root makes on demand. The ad's state and timing live in AdMediation, which opens
 * the ad, updates it while it plays, closes it and shows or hides the banner. Buttons here only
 * call AdMediation::Click or CloseShownAd; the view changes when the mediation calls back. Without
 * an application or an open scene nothing is drawn.
 */
#include "AdViews.h"

#include <cmath>
#include <string>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Shape.h"
#include "engine/Text.h"

namespace platform::ad_views {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

// Above every scene, the curtain and the developer overlays.
constexpr int kSortingOrder = 30000;
// The banner's vertical position is derived from this as well, so both change together.
constexpr float kBannerHeight = 100;

// The made-up games the adverts promote, each with its colours and item.
struct Advert {
    const char* title;
    const char* tagline;
    const char* glyph;  // drawn on the game's app icon
    Color top;
    Color bottom;
};
// AdvertFor wraps round this table, so entries can be added without touching other code.
const Advert kAdverts[] = {
    {"Bubble Bakery", "Pop, bake and serve!", "\u2740", Color::Bytes(0xFF, 0x9A, 0x8B),
     Color::Bytes(0xB8, 0x3B, 0x5E)},
    {"Garden Tales", "Grow a dream garden", "\u2618", Color::Bytes(0x8B, 0xE3, 0x8B),
     Color::Bytes(0x2E, 0x7D, 0x4F)},
    {"Star Kitchen", "Cook your way to the top", "\u2605", Color::Bytes(0x8E, 0xC5, 0xFF),
     Color::Bytes(0x3A, 0x4F, 0xB8)},
    {"Pirate Merge", "Merge treasures at sea", "\u2693", Color::Bytes(0xFF, 0xD8, 0x6B),
     Color::Bytes(0xD9, 0x6A, 0x1E)},
};

// Adverts rotate with the counter: look 1 gives entry 1, look 4 wraps to entry 0 and look 5 is
// entry 1 again.
const Advert& AdvertFor(int look) {
    return kAdverts[static_cast<size_t>(look) % std::size(kAdverts)];
}

// References to what is on screen, for one application at a time. They are tested before use,
// since either kind of full-screen ad builds only its own parts.
struct Views {
    engine::Application* app = nullptr;
    engine::Ref<GameObject> root;
    engine::Ref<GameObject> fullScreen;
    engine::Ref<GameObject> banner;
    // The advert and consent the banner was drawn with; ShowBanner rebuilds it when either
    // differs. -1 stands for none drawn yet.
    int bannerLook = -1;
    bool bannerPersonalised = true;
    // Parts of the full-screen ad that move.
    engine::Ref<GameObject> icon;
    engine::Ref<GameObject> ring;
    engine::Ref<engine::Image> ringFill;
    engine::Ref<engine::Text> ringLabel;
    engine::Ref<GameObject> close;
    engine::Ref<GameObject> progress;
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::Text> progressLabel;
    engine::Ref<GameObject> endCard;
    // Makes the end card and its sound come once, though updates go on every frame while the ad is
    // held.
    bool endCardShown = false;
};

Views& V() {
    static Views views;
    return views;
}

void Play(const char* clip) {
    if (engine::Application* app = engine::Application::Current()) app->audio().PlayEffect(clip);
}

engine::Text* Label(GameObject* object, const std::string& text, float size, Color color,
                    Color outline = Color::Clear()) {
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    label->color = color;
    label->outlineColor = outline;
    // The outline follows the text size: 48 gives 4, 60 gives 5. An outline colour with zero
    // alpha, the default, means none.
    label->outlineWidth = outline.a > 0 ? size / 12 : 0;
    // Text lets touches through, so a tap on a caption reaches the button below it.
    label->raycastTarget = false;
    return label;
}

// Returns the shape so that the caller can add an outline or change its kind.
engine::Shape* Fill(GameObject* object, Color top, Color bottom, float radius) {
    auto* shape = object->AddComponent<engine::Shape>();
    shape->color = top;
    shape->gradientBottom = bottom;
    shape->cornerRadius = radius;
    return shape;
}

// The overlay's canvas, made once per application while a scene is open.
GameObject* Root() {
    engine::Application* app = engine::Application::Current();
    // Callers take null as "don't draw"; the mediation keeps its timing and events going without a
    // view.
    if (!app || !app->world().activeScene()) return nullptr;
    // References from an earlier application are all dropped at once, so nothing of it is reused
    // in the new one.
    if (V().app != app) {
        V() = Views{};
        V().app = app;
    }
    if (!V().root) {
        GameObject* root = engine::CreateCanvas("AdsOverlay", kSortingOrder);
        GameObject::DontDestroyOnLoad(root);
        V().root = root;
    }
    return V().root.Get();
}

void AddBadge(GameObject* parent, Vec2 anchor, Vec2 position) {
    GameObject* badge = engine::CreateUiObject("AdBadge", parent, anchor, position, {96, 56});
    Fill(badge, Color::Bytes(0xFF, 0xD5, 0x4F), Color::Bytes(0xF0, 0xA8, 0x1A), 16);
    Label(engine::CreateStretchedUiObject("Text", badge), "Ad", 36, Color::Bytes(0x4A, 0x2A, 0x00));
}

// The small grey tag of an ad chosen without the player's data.
void AddNonPersonalisedTag(GameObject* parent, Vec2 anchor, Vec2 position, float fontSize) {
    // The tag grows with its text: font size 20 gives 280 by 32, and 32 gives 448 by 51.2.
    GameObject* tag = engine::CreateUiObject("AdNonPersonalised", parent, anchor, position,
                                             {fontSize * 14, fontSize * 1.6f});
    Fill(tag, Color::Bytes(0x30, 0x30, 0x38, 0xC0), Color::Bytes(0x18, 0x18, 0x20, 0xC0),
         fontSize * 0.5f);
    Label(engine::CreateStretchedUiObject("Text", tag), "Non-personalised ad", fontSize,
          Color::Bytes(0xE8, 0xE8, 0xF0));
}

// The advertised game's icon: a rounded tile in its colours with its glyph.
void AddAppIcon(GameObject* icon, const Advert& ad, float glyphSize) {
    // The two colours are swapped against the card or strip behind, which uses the same pair, so
    // the tile stands out from it. Corner and border scale with the glyph: size 300 gives a radius
    // of 100 and a border of 15.
    auto* tile = Fill(icon, ad.bottom, ad.top, glyphSize / 3);
    tile->outlineWidth = glyphSize / 20;
    tile->outlineColor = Color::White();
    Label(engine::CreateStretchedUiObject("Glyph", icon), ad.glyph, glyphSize, Color::White(),
          Color::Bytes(0x20, 0x18, 0x30, 0x90));
}

// The handler is moved into the button, which then owns it.
engine::Button* AddButton(GameObject* object, std::function<void()> onClick) {
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.Add(std::move(onClick));
    return button;
}

GameObject* AddRoundClose(GameObject* parent) {
    GameObject* close = engine::CreateUiObject("AdClose", parent, {1, 1}, {-90, -90}, {110, 110});
    auto* disc =
        Fill(close, Color::Bytes(0x30, 0x30, 0x38, 0xE0), Color::Bytes(0x10, 0x10, 0x14, 0xE0), 0);
    disc->shape = engine::Shape::Kind::Ellipse;
    disc->outlineWidth = 5;
    disc->outlineColor = Color::White();
    Label(engine::CreateStretchedUiObject("Cross", close), "\u2715", 60, Color::White());
    // Only a request: CloseShownAd decides whether the ad may close now and, if so, gets the view
    // removed through CloseFullScreen.
    AddButton(close, [] { AdMediation::CloseShownAd(); });
    return close;
}

// The app-open ad's way back: a white pill at the bottom of the screen.
GameObject* AddContinueToApp(GameObject* parent) {
    GameObject* close = engine::CreateUiObject("AdClose", parent, {0.5f, 0}, {0, 190}, {620, 110});
    // A radius of 55 is half the height of 110, which rounds the ends fully.
    auto* pill = Fill(close, Color::White(), Color::Bytes(0xE4, 0xE8, 0xF0), 55);
    pill->outlineWidth = 4;
    pill->outlineColor = Color::Bytes(0x9A, 0xA4, 0xB8);
    Label(engine::CreateStretchedUiObject("Text", close), "Continue to app  \u276F", 52,
          Color::Bytes(0x2A, 0x34, 0x50));
    AddButton(close, [] { AdMediation::CloseShownAd(); });
    return close;
}

// Objects are created from back to front: the backdrop first, then the card and its parts, then
// the controls. The rewarded format gets a progress bar and an end card, the others a countdown
// ring and a late close button.
void BuildFullScreen(GameObject* root, AdFormat format, int look, bool personalised) {
    const Advert& ad = AdvertFor(look);
    GameObject* screen = engine::CreateStretchedUiObject("AdScreen", root);
    // The backdrop takes every touch while the ad is up.
    auto* backdrop = screen->AddComponent<engine::Shape>();
    backdrop->shape = engine::Shape::Kind::Rectangle;
    backdrop->color = Color::Bytes(0x0E, 0x12, 0x24);
    backdrop->gradientBottom = Color::Bytes(0x05, 0x06, 0x10);
    // Stored as the parent of all other parts, so destroying this one object takes the whole ad
    // down.
    V().fullScreen = screen;

    GameObject* card = engine::CreateUiObject("AdCard", screen, {0.5f, 0.5f}, {0, 40}, {940, 1480});
    auto* cardShape = Fill(card, ad.top, ad.bottom, 48);
    cardShape->outlineWidth = 6;
    cardShape->outlineColor = Color::Bytes(0xFF, 0xFF, 0xFF, 0xB0);
    GameObject* glow = engine::CreateUiObject("Glow", card, {0.5f, 0.5f}, {0, 220}, {820, 820});
    engine::AddImage(glow, engine::art::kUiAtlas, ui::kGlow)->color =
        Color::Bytes(0xFF, 0xFF, 0xFF, 0x90);
    GameObject* icon = engine::CreateUiObject("AdIcon", card, {0.5f, 0.5f}, {0, 220}, {520, 520});
    AddAppIcon(icon, ad, 300);
    V().icon = icon;
    Label(engine::CreateUiObject("Title", card, {0.5f, 0.5f}, {0, -160}, {880, 140}), ad.title, 100,
          Color::White(), Color::Bytes(0x20, 0x18, 0x30));
    Label(engine::CreateUiObject("Tagline", card, {0.5f, 0.5f}, {0, -270}, {880, 80}), ad.tagline,
          52, Color::Bytes(0xFF, 0xF6, 0xE0), Color::Bytes(0x20, 0x18, 0x30, 0xA0));
    GameObject* action = engine::CreateUiObject("AdAction", card, {0.5f, 0}, {0, 230}, {560, 150});
    engine::AddImage(action, engine::art::kUiAtlas, ui::kButtonGreen, engine::Image::Type::Sliced);
    Label(engine::CreateStretchedUiObject("Text", action), "Play Now", 68, Color::White(),
          Color::Bytes(0x1E, 0x5A, 0x1E));
    // Reports a click and leaves the ad open.
    AddButton(action, [] {
        Play("sfx_ad_click");
        AdMediation::Click();
    });
    AddBadge(card, {0, 1}, {80, -50});
    if (!personalised) AddNonPersonalisedTag(card, {1, 1}, {-270, -50}, 32);

    if (format == AdFormat::Rewarded) {
        GameObject* bar =
            engine::CreateUiObject("AdProgress", screen, {0.5f, 0}, {0, 120}, {860, 56});
        engine::AddImage(bar, engine::art::kUiAtlas, ui::kBarBack, engine::Image::Type::Sliced);
        // The fill of 848 by 44 leaves a margin of 6 on each side of the 860 by 56 bar.
        GameObject* fill = engine::CreateUiObject("Fill", bar, {0, 0.5f}, {6, 0}, {848, 44});
        // With the pivot on the left edge, the offset of 6 is measured from the left end of the
        // bar.
        fill->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
        auto* fillImage = engine::AddImage(fill, engine::art::kUiAtlas, ui::kBarFill,
                                           engine::Image::Type::Filled);
        // Empty at the start; UpdateFullScreen sets the amount from the progress.
        if (fillImage) fillImage->fillAmount = 0;
        V().progressFill = fillImage;
        V().progressLabel =
            Label(engine::CreateUiObject("Label", screen, {0.5f, 0}, {0, 200}, {860, 70}), "", 50,
                  Color::White(), Color::Bytes(0x10, 0x10, 0x20));
        V().progress = bar;
        // Visible from the start, because a rewarded ad may be closed at any time, though closing
        // early gives no reward.
        V().close = AddRoundClose(screen);

        // The end card covers the advert once the reward is earned.
        GameObject* end =
            engine::CreateUiObject("AdEndCard", screen, {0.5f, 0.5f}, {0, 40}, {940, 1480});
        auto* endShape =
            Fill(end, Color::Bytes(0xFF, 0xF8, 0xE8), Color::Bytes(0xFF, 0xE2, 0xB0), 48);
        endShape->outlineWidth = 8;
        endShape->outlineColor = Color::Bytes(0xE0, 0x9A, 0x2A);
        GameObject* shine = engine::CreateUiObject("Glow", end, {0.5f, 0.5f}, {0, 160}, {760, 760});
        engine::AddImage(shine, engine::art::kUiAtlas, ui::kGlow)->color =
            Color::Bytes(0xFF, 0xD5, 0x4F, 0xC0);
        GameObject* medal =
            engine::CreateUiObject("Medal", end, {0.5f, 0.5f}, {0, 160}, {360, 360});
        auto* disc = Fill(medal, Color::Bytes(0xFF, 0xE0, 0x6A), Color::Bytes(0xF0, 0x9A, 0x1A), 0);
        disc->shape = engine::Shape::Kind::Ellipse;
        disc->outlineWidth = 10;
        disc->outlineColor = Color::Bytes(0xB8, 0x6A, 0x10);
        Label(engine::CreateStretchedUiObject("Star", medal), "\u2605", 220, Color::White(),
              Color::Bytes(0xB8, 0x6A, 0x10));
        Label(engine::CreateUiObject("Text", end, {0.5f, 0.5f}, {0, -190}, {880, 130}),
              "Reward earned!", 96, Color::Bytes(0x8A, 0x3A, 0x10));
        Label(engine::CreateUiObject("Hint", end, {0.5f, 0.5f}, {0, -310}, {880, 80}),
              "Close the ad to collect it", 52, Color::Bytes(0xB0, 0x6A, 0x30));
        // Built in advance and kept hidden until UpdateFullScreen sees that the ad has played.
        end->SetActive(false);
        V().endCard = end;
        V().endCardShown = false;
    } else {
        // A dark disc with a ring that runs out, and the seconds left.
        GameObject* ring =
            engine::CreateUiObject("AdCountdown", screen, {1, 1}, {-90, -90}, {110, 110});
        auto* back = Fill(ring, Color::Bytes(0x30, 0x30, 0x38, 0xE0),
                          Color::Bytes(0x10, 0x10, 0x14, 0xE0), 0);
        back->shape = engine::Shape::Kind::Ellipse;
        GameObject* sweep = engine::CreateStretchedUiObject("Ring", ring, {8, 8, 8, 8});
        auto* disc = engine::AddImage(sweep, engine::art::kUiAtlas, "ring_47_10",
                                      engine::Image::Type::Filled);
        if (disc) {
            // The ring empties around the circle as UpdateFullScreen lowers its fill amount.
            disc->fillMethod = engine::Image::FillMethod::Radial360;
            disc->fillOrigin = 2;
            disc->color = Color::Bytes(0xFF, 0xD5, 0x4F);
            disc->raycastTarget = false;
        }
        V().ringFill = disc;
        V().ringLabel =
            Label(engine::CreateStretchedUiObject("Seconds", ring), "", 52, Color::White());
        V().ring = ring;
        GameObject* close =
            format == AdFormat::AppOpen ? AddContinueToApp(screen) : AddRoundClose(screen);
        // Hidden until the ad has played, in step with CloseShownAd, which refuses to close these
        // formats before then.
        close->SetActive(false);
        V().close = close;
    }
}

}  // namespace

// The look selects the advert and `personalised` whether the tag is drawn; both are fixed until
// the ad closes.
void OpenFullScreen(AdFormat format, int look, bool personalised) {
    GameObject* root = Root();
    if (!root) return;
    // A full-screen view that is still there is removed first, so two are never stacked.
    if (V().fullScreen) GameObject::Destroy(V().fullScreen.Get());
    BuildFullScreen(root, format, look, personalised);
    Play("sfx_ad_open");
}

// Called each frame while the ad stays up, and also after its end when it is held. Ads that close
// by themselves are closed before they get here with `played` set, so the end card and the late
// close button appear for held ads.
void UpdateFullScreen(AdFormat format, double progress, double secondsLeft, bool played) {
    // Nothing was built if the ad opened without a scene; the show still runs in the mediation.
    if (!V().fullScreen) return;
    if (GameObject* icon = V().icon.Get()) {
        // The advert's item bobs and breathes while the ad plays.
        const double t = V().app ? V().app->unscaledTime() : 0;
        // The scale swings between 0.94 and 1.06, and the tilt below between -6 and 6 at a slower
        // pace.
        const auto breath = static_cast<float>(1 + 0.06 * std::sin(t * 5));
        icon->transform().localScale = {breath, breath};
        icon->transform().localRotation = static_cast<float>(6 * std::sin(t * 3));
    }
    // Rounded up, so 0.3 s left still reads as 1 and 0 appears only when the time has run out.
    const int seconds = static_cast<int>(std::ceil(secondsLeft));
    if (format == AdFormat::Rewarded) {
        if (auto* fill = V().progressFill.Get()) fill->fillAmount = static_cast<float>(progress);
        if (auto* label = V().progressLabel.Get())
            label->text = played ? "Reward earned" : "Reward in " + std::to_string(seconds) + " s";
        // Guarded by the flag, as `played` stays true on every later frame and the sound would
        // otherwise repeat.
        if (played && !V().endCardShown && V().endCard) {
            V().endCardShown = true;
            V().endCard->SetActive(true);
            Play("sfx_ad_reward");
        }
        return;
    }
    if (auto* ring = V().ring.Get()) {
        // The ring gives way to the close control once the countdown is over.
        ring->SetActive(!played);
        // The ring shows the time left, the reverse of progress: 0.25 played leaves 0.75 filled.
        if (auto* disc = V().ringFill.Get()) disc->fillAmount = static_cast<float>(1 - progress);
        if (auto* label = V().ringLabel.Get()) label->text = std::to_string(seconds);
    }
    // The active check limits this to the first frame after the end.
    if (played && V().close && !V().close->activeSelf()) V().close->SetActive(true);
}

void CloseFullScreen() {
    // Without a view there is no closing sound either, matching an open that drew nothing.
    if (!V().fullScreen) return;
    GameObject::Destroy(V().fullScreen.Get());
    // Cleared so that later updates stop at their first check and a second close does nothing.
    V().fullScreen = nullptr;
    Play("sfx_ad_close");
}

// Called each frame while the banner is up, so the usual case must stay cheap: the same advert and
// consent only switch the existing strip on. A new look or a changed consent builds a new one.
void ShowBanner(int look, bool personalised) {
    if (V().banner && V().bannerLook == look && V().bannerPersonalised == personalised) {
        V().banner->SetActive(true);
        return;
    }
    GameObject* root = Root();
    if (!root) return;
    if (V().banner) GameObject::Destroy(V().banner.Get());
    const Advert& ad = AdvertFor(look);
    // Half the height as offset keeps the strip on the bottom edge if kBannerHeight changes.
    GameObject* banner = engine::CreateUiObject("AdBanner", root, {0.5f, 0}, {0, kBannerHeight / 2},
                                                {1080, kBannerHeight});
    auto* strip = Fill(banner, ad.top, ad.bottom, 0);
    strip->shape = engine::Shape::Kind::Rectangle;
    // The whole strip is the button, so a tap anywhere on it counts as a click on the ad.
    AddButton(banner, [] {
        Play("sfx_ad_click");
        AdMediation::Click();
    });
    GameObject* icon = engine::CreateUiObject("Icon", banner, {0, 0.5f}, {70, 0}, {84, 84});
    AddAppIcon(icon, ad, 56);
    GameObject* title = engine::CreateUiObject("Title", banner, {0, 0.5f}, {440, 14}, {620, 56});
    Label(title, ad.title, 44, Color::White(), Color::Bytes(0x20, 0x18, 0x30))->alignment =
        engine::TextAnchor::MiddleLeft;
    GameObject* tagline =
        engine::CreateUiObject("Tagline", banner, {0, 0.5f}, {440, -26}, {620, 40});
    Label(tagline, ad.tagline, 30, Color::Bytes(0xFF, 0xF6, 0xE0))->alignment =
        engine::TextAnchor::MiddleLeft;
    GameObject* play = engine::CreateUiObject("Play", banner, {1, 0.5f}, {-220, 0}, {200, 70});
    // Lets touches through to the strip, whose button handles the click.
    engine::AddImage(play, engine::art::kUiAtlas, ui::kButtonGreen, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    Label(engine::CreateStretchedUiObject("Text", play), "Play", 40, Color::White(),
          Color::Bytes(0x1E, 0x5A, 0x1E));
    AddBadge(banner, {1, 0.5f}, {-62, 0});
    if (!personalised) AddNonPersonalisedTag(banner, {0, 1}, {160, 18}, 20);
    // A full-screen ad stays over the banner.
    banner->SetAsFirstSibling();
    // Recorded only after the build, so a call that found no canvas leaves the old values and the
    // next frame tries again.
    V().banner = banner;
    V().bannerLook = look;
    V().bannerPersonalised = personalised;
}

// Switches the strip off but keeps it, so showing the same advert again needs no rebuild.
void HideBanner() {
    if (GameObject* banner = V().banner.Get()) banner->SetActive(false);
}

// Forgets the references and destroys no object; the next draw goes through Root and starts with a
// new canvas.
void Reset() {
    V() = Views{};
}

}  // namespace platform::ad_views
