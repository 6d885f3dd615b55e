#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InhouseAdsFixture.h"
#include "backend_client/inhouse_ads/AdViews.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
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
        auto* source = StartSource();
        if (!source) return nullptr;
        std::filesystem::create_directories(Folder());
        EXPECT_TRUE(engine::WriteFileAtomic(Folder() / name, bytes));
        source->adsStore.UpdateAdsData(
            {"camp-1", {}}, {static_cast<int>(type), "", name, "https://store.example/app"},
            Folder());
        AnswerCampaign("next", nlohmann::json::array());
        return source;
    }

    struct Tick {
        std::string label;
        float fill;
        bool closeShown;
    };

    template <class View>
    Tick Read(View& view) {
        return {view.countDownText->text, view.countDownCircle->fillAmount,
                view.closeBtn->activeSelf()};
    }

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
    EXPECT_EQ(view->adsImage->sprite->size().x, 90);
    std::vector<std::string> labels;
    std::vector<float> fills;
    world.RunFor(0.5);  // read between the one-second steps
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
    EXPECT_THAT(reports, testing::UnorderedElementsAre(
                             nlohmann::json{{"campId", "camp-1"}, {"act", 1}, {"type", 4}},
                             nlohmann::json{{"campId", "camp-1"}, {"act", 2}, {"type", 4}}));
}

TEST_F(AdViews, WithNoWaitTheCloseButtonShowsAtOnceAndAMissingFileHidesTheImage) {
    world.OpenEmptyScene();
    ZTR::ZTRAdsData data{"c2", ZTRAdsType::AdFullLandscape, "gone.png", "", "/nowhere/gone.png"};
    auto* view = ZTR::ZTRInterstitialAds::Spawn(*ZTR::ZTRInterstitialAds::DefaultTemplate(true),
                                                data, nullptr);
    view->waitTime = 0;
    world.Frame();
    EXPECT_TRUE(view->closeBtn->activeSelf());
    EXPECT_FALSE(view->adsImage->gameObject().activeSelf());
}

TEST_F(AdViews, AnUndecodableImageCountsAsMissing) {
    auto* source = SourceWith(ZTRAdsType::AdFullPortrait, "bad.png", "\x89PNG not really");
    ASSERT_TRUE(source);
    source->ShowInterstitial(nullptr);
    world.Frame();
    auto* view = world.world()
                     .FindActiveObject("InterstitialAdsPortrait")
                     ->GetComponent<ZTR::ZTRInterstitialAds>();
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
    world.RunFor(14.5);
    EXPECT_EQ(view->countDownText->text, "1");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(view->installBtn->activeSelf());
    world.RunFor(1);
    EXPECT_THAT(calls, ElementsAre("reward"));
    EXPECT_TRUE(view->closeBtn->activeSelf());
    EXPECT_TRUE(view->installBtn->activeSelf());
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

}  // namespace
