/*
 * Drives the in-house ad views (full-screen image, video and icon) through simulated time and
 * checks what they show, call back, report to the backend and paint. A view comes either from a
 * started source that holds one stored medium and is asked to show it, or straight from Spawn with
 * hand-made data whose file does not exist. Tests then step the shared world past the countdown
 * and press buttons by calling the view's click methods. The painting checks compare two
 * screenshots of the frozen screen, one with an object and one without it, so that layout is
 * judged by pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "InhouseAdsFixture.h"
#include "backend_client/inhouse_ads/AdViews.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ImageCodec.h"
#include "engine/Prefab.h"
#include "engine/Rect.h"
#include "engine/Text.h"
#include "engine/VideoPlayer.h"

using testing::ElementsAre;
using testing_support::InhouseAdsFixture;
using ZTR::ZTRAdsType;

namespace {

class AdViews : public InhouseAdsFixture {
protected:
    // A started source holding `type`'s medium `name` made of `bytes`.
    ZTR::AdInhouseController* SourceWith(ZTRAdsType type, const std::string& name,
                                         const std::string& bytes) {
        // StartSource may give null, and the null is passed on, so a test must assert the result
        // before it uses the source.
        auto* source = StartSource();
        if (!source) return nullptr;
        std::filesystem::create_directories(Folder());
        EXPECT_TRUE(engine::WriteFileAtomic(Folder() / name, bytes));
        // The campaign id and the link set here are what the tests look for later: "camp-1" in the
        // events and the interact reports, the link among the opened URLs.
        source->adsStore.UpdateAdsData(
            {"camp-1", {}}, {static_cast<int>(type), "", name, "https://store.example/app"},
            Folder());
        AnswerCampaign("next", nlohmann::json::array());
        return source;
    }
    // The portrait image view `source` shows a frame after it is asked.
    ZTR::ZTRInterstitialAds* ShowPortraitImage(ZTR::AdInhouseController& source) {
        // Call this only with a source that holds a portrait image: the lookup below goes straight
        // on to GetComponent, and FindActiveObject gives null when no such object is active.
        source.ShowInterstitial(nullptr);
        world.Frame();
        return world.world()
            .FindActiveObject("InterstitialAdsPortrait")
            ->GetComponent<ZTR::ZTRInterstitialAds>();
    }

    // One reading of the countdown, copied out of the view so that later frames cannot change it.
    struct Tick {
        std::string label;
        float fill;
        bool closeShown;
    };

    // A template because it needs just three members, which the image view and the video view both
    // have under the same names.
    template <class View>
    Tick Read(View& view) {
        return {view.countDownText->text, view.countDownCircle->fillAmount,
                view.closeBtn->activeSelf()};
    }

    // The pixel checks paint a half-size screen: a quarter of the pixels.
    static constexpr engine::Vec2 kPaintedScreen{540, 960};

    // The screen as the headless renderer paints it, after a frame in which
    // no time passes.
    engine::Bitmap Painted() {
        // A frame of zero seconds redraws the screen after a SetActive without moving the
        // countdown, so two paintings differ by the toggled object and not by time.
        world.Frame(0);
        const auto file = world.dataDir() / "painted.png";
        EXPECT_TRUE(world.presentation().SaveScreenshot(file));
        // A screenshot that cannot be read or decoded becomes a 1x1 bitmap. If that happens to one
        // of two paintings, their sizes differ and PaintOf returns an empty paint instead of
        // reading out of range.
        return engine::DecodeImage(engine::ReadFile(file).value_or(""))
            .value_or(engine::Bitmap(1, 1));
    }

    struct Paint {
        engine::Rect area;  // around the pixels the object paints
        int pixels = 0;
    };

    // What `object` adds to the screen: the pixels that change when it is hidden.
    Paint PaintOf(engine::GameObject& object) {
        // The object must be active on entry, because it is left active on return. The closing
        // zero-second frame makes the screen and the draw list show it again for the caller.
        const engine::Bitmap shown = Painted();
        object.SetActive(false);
        const engine::Bitmap hidden = Painted();
        object.SetActive(true);
        world.Frame(0);
        Paint paint;
        if (shown.width != hidden.width || shown.height != hidden.height) return paint;
        // The bounds start inside out, so the first differing pixel sets all four. A lone pixel at
        // (3, 7) gives left = right = 3 and top = bottom = 7, and the + 1 below turns that into a
        // 1x1 rect.
        int left = shown.width, top = shown.height, right = -1, bottom = -1;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                // Four bytes a pixel, row after row: at width 540 the pixel x = 2, y = 1 starts at
                // byte (540 + 2) * 4 = 2168.
                const size_t at = (static_cast<size_t>(y) * shown.width + x) * 4;
                if (std::equal(&shown.rgba[at], &shown.rgba[at] + 4, &hidden.rgba[at])) continue;
                ++paint.pixels;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (paint.pixels > 0) {
            paint.area = engine::Rect(left, top, right + 1 - left, bottom + 1 - top);
        }
        return paint;
    }

    // The object's paint lies inside the rect its layout gives it and fills
    // most of it.
    void ExpectPaintedInItsRect(engine::GameObject& object) {
        SCOPED_TRACE(object.name());
        world.Frame(0);
        const engine::DrawCommand* drawn = world.drawn().Find(object.name());
        // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
        ASSERT_TRUE(drawn);
        // The bounds are copied before PaintOf runs frames of its own, which may rebuild the list
        // that `drawn` points into.
        const engine::Rect rect = drawn->bounds;
        const engine::Rect area = PaintOf(object).area;
        constexpr float kEdge = 2;  // a smoothed edge may spill a pixel or two
        EXPECT_GE(area.x, rect.x - kEdge);
        EXPECT_GE(area.y, rect.y - kEdge);
        EXPECT_LE(area.max().x, rect.max().x + kEdge);
        EXPECT_LE(area.max().y, rect.max().y + kEdge);
        // The limits above would also accept a tiny speck inside the rect. This one asks that a
        // rect 100 wide has paint spanning at least 70.
        EXPECT_GE(area.width, rect.width * 0.7f);
        EXPECT_GE(area.height, rect.height * 0.7f);
    }

    // Callbacks push their names here, so one list proves both their order and that none ran
    // twice.
    std::vector<std::string> calls;
};

TEST_F(AdViews, TheImageViewCountsDownFiveSecondsThenCloses) {
    auto* source = SourceWith(ZTRAdsType::AdFullPortrait, "tall.png", Png(90, 160));
    ASSERT_TRUE(source);
    source->ShowInterstitial([this] { calls.push_back("closed"); });
    world.Frame();
    auto* root = world.world().FindActiveObject("InterstitialAdsPortrait");
    ASSERT_TRUE(root);
    auto* view = root->GetComponent<ZTR::ZTRInterstitialAds>();
    ASSERT_TRUE(view->adsImage->sprite);
    // The width of 90 is that of the PNG given above, which proves the sprite was made from the
    // stored file.
    EXPECT_EQ(view->adsImage->sprite->size().x, 90);
    std::vector<std::string> labels;
    std::vector<float> fills;
    world.RunFor(0.5);  // read between the one-second steps
    // Readings fall at 0.5, 1.5, 2.5, 3.5 and 4.5 seconds, half a second away from each step. The
    // fill is the label divided by five, so "4" goes with 0.8. The last RunFor ends at 5.5, past
    // the countdown.
    for (int second = 0; second < 5; ++second) {
        Tick tick = Read(*view);
        labels.push_back(tick.label);
        fills.push_back(tick.fill);
        EXPECT_FALSE(tick.closeShown) << second;
        world.RunFor(1);
    }
    EXPECT_THAT(labels, ElementsAre("5", "4", "3", "2", "1"));
    EXPECT_THAT(fills,
                ElementsAre(testing::FloatEq(1.0f), testing::FloatEq(0.8f), testing::FloatEq(0.6f),
                            testing::FloatEq(0.4f), testing::FloatEq(0.2f)));
    EXPECT_TRUE(view->closeBtn->activeSelf());
    EXPECT_FALSE(view->countDownCircle->gameObject().activeSelf());
    EXPECT_THAT(events, ElementsAre("opened(camp-1)"));

    view->OnClickAds();
    view->OnClickClose();
    world.Frame();
    EXPECT_THAT(events, ElementsAre("opened(camp-1)", "click(camp-1)", "close(camp-1)"));
    EXPECT_THAT(calls, ElementsAre("closed"));
    EXPECT_EQ(world.world().FindActiveObject("InterstitialAdsPortrait"), nullptr);
    EXPECT_THAT(platform::Device::OpenedURLs(), ElementsAre("https://store.example/app"));
    ASSERT_TRUE(RunUntilRequests("/api/ads/interact", 2));
    std::vector<nlohmann::json> reports;
    for (const auto& request : backend.received("/api/ads/interact")) {
        reports.push_back(nlohmann::json::parse(request.body));
    }
    // The two reports may arrive in either order. Act 1 belongs to the show, as in the icon test,
    // and act 2 to the click.
    EXPECT_THAT(reports, testing::UnorderedElementsAre(
                             nlohmann::json{{"campId", "camp-1"}, {"act", 1}, {"type", 4}},
                             nlohmann::json{{"campId", "camp-1"}, {"act", 2}, {"type", 4}}));
}

TEST_F(AdViews, WithNoWaitTheCloseButtonShowsAtOnceAndAMissingFileHidesTheImage) {
    world.OpenEmptyScene();
    ZTR::ZTRAdsData data{"c2", ZTRAdsType::AdFullLandscape, "gone.png", "", "/nowhere/gone.png"};
    // The flag picks the orientation: true for landscape here, false in the portrait video tests.
    auto* view = ZTR::ZTRInterstitialAds::Spawn(*ZTR::ZTRInterstitialAds::DefaultTemplate(true),
                                                data, nullptr);
    // Set between Spawn and the first frame, which is early enough for the countdown to use it.
    view->waitTime = 0;
    world.Frame();
    EXPECT_TRUE(view->closeBtn->activeSelf());
    EXPECT_FALSE(view->adsImage->gameObject().activeSelf());
}

TEST_F(AdViews, AnUndecodableImageCountsAsMissing) {
    // The file exists and begins like a PNG, so looking for the file or at its first bytes would
    // not be enough; decoding has to fail.
    auto* source = SourceWith(ZTRAdsType::AdFullPortrait, "bad.png", "\x89PNG not really");
    ASSERT_TRUE(source);
    auto* view = ShowPortraitImage(*source);
    EXPECT_FALSE(view->adsImage->gameObject().activeSelf());
}

TEST_F(AdViews, TheVideoRewardComesAfterFifteenSecondsEvenWithoutAFile) {
    world.OpenEmptyScene();
    ZTR::ZTRAdsData data{"c3", ZTRAdsType::VideoAdPortrait, "gone.gif", "", "/nowhere/gone.gif"};
    ZTR::ZTRVideoAds::Spawn(
        *ZTR::ZTRVideoAds::DefaultTemplate(false), data, [this] { calls.push_back("reward"); },
        [this] { calls.push_back("closed"); });
    world.Frame();
    auto* view =
        world.world().FindActiveObject("VideoAdsPortrait")->GetComponent<ZTR::ZTRVideoAds>();
    EXPECT_EQ(view->countDownText->text, "15");
    // The label rounds the remaining time up: with 0.5 seconds left it still reads "1", and the
    // reward has not been given.
    world.RunFor(14.5);
    EXPECT_EQ(view->countDownText->text, "1");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(view->installBtn->activeSelf());
    world.RunFor(1);
    EXPECT_THAT(calls, ElementsAre("reward"));
    EXPECT_TRUE(view->closeBtn->activeSelf());
    EXPECT_TRUE(view->installBtn->activeSelf());
    // Closing adds "closed" and no second "reward".
    view->OnClickClose();
    EXPECT_THAT(calls, ElementsAre("reward", "closed"));
}

TEST_F(AdViews, TheVideoPlaysItsClipIntoARenderTarget) {
    auto* source = SourceWith(ZTRAdsType::VideoAdPortrait, "tall.gif", Gif("video_portrait.gif"));
    ASSERT_TRUE(source);
    source->ShowVideoAds(nullptr, nullptr);
    world.Frame();
    auto* view =
        world.world().FindActiveObject("VideoAdsPortrait")->GetComponent<ZTR::ZTRVideoAds>();
    ASSERT_TRUE(view->renderTexture);
    EXPECT_EQ(view->renderTexture->width(), 1920);
    EXPECT_TRUE(view->videoPlayer->isPlaying());
    EXPECT_EQ(view->videoPlayer->frameCount(), 4);
    // Kept apart from the view, so the check after closing does not have to go through it.
    auto texture = view->renderTexture;
    view->OnClickClose();
    EXPECT_TRUE(texture->released());
}

TEST_F(AdViews, TheIconShowsAfterItsDelayAndReportsTheShow) {
    auto* source = SourceWith(ZTRAdsType::Icon, "icon.png", Png(64, 64));
    ASSERT_TRUE(source);
    auto* canvas = engine::CreateCanvas("Hud");
    auto* icon = ZTR::ZTRAdsIcon::Create(canvas);
    world.Frame();
    EXPECT_FALSE(icon->iconBackground->activeSelf());
    world.RunFor(10);
    world.Frame();
    EXPECT_TRUE(icon->iconBackground->activeSelf());
    ASSERT_TRUE(RunUntilRequests("/api/ads/interact", 1));
    EXPECT_EQ(nlohmann::json::parse(backend.received("/api/ads/interact")[0].body)["act"], 1);
    icon->OnClickAds();
    EXPECT_THAT(platform::Device::OpenedURLs(), ElementsAre("https://store.example/app"));
    EXPECT_THAT(events, ElementsAre("opened(camp-1)"));  // the icon raises no click event
}

TEST_F(AdViews, TheImageViewPaintsItsRingAndThenItsCloseButtonWhereTheyAreLaidOut) {
    // The size is set before the view is created, so that its layout is made for this screen.
    engine::Screen::SetSize(kPaintedScreen);
    auto* source = SourceWith(ZTRAdsType::AdFullPortrait, "tall.png", Png(90, 160));
    ASSERT_TRUE(source);
    auto* view = ShowPortraitImage(*source);
    world.RunFor(0.5);  // the medium has popped in
    engine::GameObject* countdown = view->countDownCircle->gameObject().parent();
    ExpectPaintedInItsRect(*countdown);
    // The yellow ring empties with the seconds: a fifth of it is left at "1".
    const int fullRing = PaintOf(view->countDownCircle->gameObject()).pixels;
    // This brings the time to 4.5 seconds, the middle of the last step.
    world.RunFor(4);
    ASSERT_EQ(view->countDownText->text, "1");
    const int lastRing = PaintOf(view->countDownCircle->gameObject()).pixels;
    // A ring of very few pixels would make the ratio meaningless. The tolerance accepts 0.13 to
    // 0.27, which rules out both an empty ring and the 0.4 of the step before.
    EXPECT_GT(fullRing, 200);
    EXPECT_NEAR(static_cast<double>(lastRing) / fullRing, 0.2, 0.07);

    world.RunFor(1);
    ASSERT_TRUE(view->closeBtn->activeSelf());
    EXPECT_EQ(world.drawn().Find("countDownCircle"), nullptr);
    ExpectPaintedInItsRect(*view->closeBtn);
}

TEST_F(AdViews, TheVideoViewPaintsItsCloseAndInstallButtonsWhereTheyAreLaidOut) {
    engine::Screen::SetSize(kPaintedScreen);
    world.OpenEmptyScene();
    ZTR::ZTRAdsData data{"c4", ZTRAdsType::VideoAdPortrait, "gone.gif", "", "/nowhere/gone.gif"};
    auto* view =
        ZTR::ZTRVideoAds::Spawn(*ZTR::ZTRVideoAds::DefaultTemplate(false), data, nullptr, nullptr);
    world.RunFor(0.5);
    ExpectPaintedInItsRect(*view->countDownCircle->gameObject().parent());
    // Together with the half second above this makes 15.5 seconds, just past the video countdown.
    world.RunFor(15);
    ASSERT_TRUE(view->installBtn->activeSelf());
    ExpectPaintedInItsRect(*view->closeBtn);
    ExpectPaintedInItsRect(*view->installBtn);
}

}  // namespace
