#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend_client/inhouse_ads/AdsRecords.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Image;
class Prefab;
class RenderTexture;
class Text;
class VideoPlayer;
}  // namespace engine

namespace ZTR {

// Shows the in-house icon a few seconds after it starts; a tap opens the
// install link.
class ZTRAdsIcon : public engine::Component {
public:
    std::optional<ZTRAdsData> adsData;
    engine::Ref<engine::Image> adsImage;
    engine::Ref<engine::GameObject> iconBackground;
    int delay = 10;  // seconds of real time

    // A finished icon view under `parent`.
    static ZTRAdsIcon* Create(engine::GameObject* parent);
    void OnClickAds();

protected:
    void Start() override;

private:
    engine::Routine ShowAfterDelay();
};

// What the full-screen views share: the ad shown, the countdown ring and
// its text, the close button that shows when the countdown ends, and the
// close callback.
class ZTRFullScreenAds : public engine::Component {
public:
    std::optional<ZTRAdsData> adsData;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::Image> countDownCircle;
    float eslapseTime = 0;
    std::function<void()> onClose;
};

// The full-screen image view: the medium over a dimmed backdrop, a countdown
// ring and then a round close button.
class ZTRInterstitialAds : public ZTRFullScreenAds {
public:
    engine::Ref<engine::Image> adsImage;
    float waitTime = 5;

    // The view template for one orientation.
    static std::shared_ptr<const engine::Prefab> DefaultTemplate(bool landscape);
    // A copy of `view`, kept across scene changes, showing `adsData`.
    static ZTRInterstitialAds* Spawn(const engine::Prefab& view, const ZTRAdsData& adsData,
                                     std::function<void()> onClose);
    void Init(const ZTRAdsData& data, std::function<void()> close);
    void OnClickAds();
    void OnClickClose();

protected:
    void Start() override;

private:
    engine::Routine CountDown();
};

// The video view: the clip plays into a render target while a countdown runs;
// when it ends the reward is earned and the close and install buttons show.
class ZTRVideoAds : public ZTRFullScreenAds {
public:
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::GameObject> installBtn;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    std::function<void()> onUserEarnedReward;
    float waitTime = 15;
    int width = 1920;
    int height = 1080;

    static std::shared_ptr<const engine::Prefab> DefaultTemplate(bool landscape);
    static ZTRVideoAds* Spawn(const engine::Prefab& view, const ZTRAdsData& element,
                              std::function<void()> onUserEarnedReward,
                              std::function<void()> onClose);
    void Init(const ZTRAdsData& element, std::function<void()> reward, std::function<void()> close);
    void OnClickAds();
    void OnClickClose();

protected:
    void Start() override;

private:
    engine::Routine CountDown();
};

// Writes the in-house ad events to the log for the rest of the run.
class ZTRAdsEventController : public engine::Component {
protected:
    void Start() override;
};

}  // namespace ZTR
