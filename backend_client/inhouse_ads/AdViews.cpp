/*
 * Builds and runs the in-house ad views: a small icon and two full-screen views, one for an image
 * and one for a video. Build functions assemble each full-screen view inside a prefab template;
 * Spawn copies a template, hands it the ad and the callbacks through Init, and activates it. Start
 * then loads the medium and begins a countdown in real time, after which the close button takes
 * the place of the ring. Taps on a medium report a click and go on to AdInhouseController. A
 * separate component writes the controller's events to the log.
 */
#include "backend_client/inhouse_ads/AdViews.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backend_client/inhouse_ads/AdInhouseController.h"
#include "backend_client/inhouse_ads/ZTRAds.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/ImageCodec.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine/VideoPlayer.h"

namespace ZTR {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr int kViewSortingOrder = 900;
// Layout in reference units: the medium keeps kMargin free at each side, kTopBar above it for the
// badge and countdown, and kBottomBar below it for the install button.
constexpr float kMargin = 60;
constexpr float kTopBar = 200;
constexpr float kBottomBar = 320;
constexpr float kRingSize = 124;
const Color kBackdrop{0.03f, 0.04f, 0.08f, 0.82f};
const Color kBadgeInk = Color::Bytes(0x4A, 0x2C, 0x06);
const Color kBadgeFill = Color::Bytes(0xFF, 0xD1, 0x4A);

void PlaySound(const char* clip) {
    engine::App().audio().PlayEffect(clip);
}

Vec2 ReferenceSize(bool landscape) {
    return landscape ? Vec2{1920, 1080} : Vec2{1080, 1920};
}

// The texture of an image file, or null when it is missing or does not decode.
std::shared_ptr<engine::Sprite> LoadSprite(const ZTRAdsData& data) {
    if (!data.IsAdsAvaiable()) return nullptr;
    // The file can vanish after the check above or hold no image, so the read and the decode may
    // each come back empty.
    auto bytes = engine::ReadFile(data.GetAdsPath());
    auto bitmap = bytes ? engine::DecodeImage(*bytes) : std::nullopt;
    if (!bitmap) return nullptr;
    // The texture takes a callback instead of pixels. Capturing the shared pointer keeps the
    // bitmap alive as long as that callback exists, and each call returns a copy.
    auto shared = std::make_shared<engine::Bitmap>(std::move(*bitmap));
    auto texture = std::make_shared<engine::Texture>(shared->width, shared->height,
                                                     [shared] { return *shared; });
    return engine::Sprite::Whole(data.fileName, texture);
}

// Sizes `object` to the largest rectangle of the medium's shape inside `room`.
void FitInto(GameObject& object, Vec2 medium, Vec2 room) {
    // A medium without a size would divide by zero below, so the object keeps the size it has.
    if (medium.x <= 0 || medium.y <= 0) return;
    // The smaller ratio lets both sides fit. A 1920x1080 clip in the portrait room of 960x1400
    // gets min(0.5, 1.296) = 0.5 and becomes 960x540; small media are scaled up the same way.
    float scale = std::min(room.x / medium.x, room.y / medium.y);
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        rect->SetSize({medium.x * scale, medium.y * scale});
    }
}

Vec2 MediumRoom(bool landscape) {
    Vec2 size = ReferenceSize(landscape);
    // Portrait leaves 1080 - 120 by 1920 - 520, which is 960x1400; landscape leaves 1800x560.
    return {size.x - 2 * kMargin, size.y - kTopBar - kBottomBar};
}

engine::Text* AddLabel(GameObject* parent, const std::string& name, const std::string& text,
                       float fontSize, Color color) {
    auto* label = engine::CreateStretchedUiObject(name, parent)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = true;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

// The dimmed backdrop that keeps touches from the game under the view.
void AddBackdrop(GameObject& root) {
    GameObject* backdrop = engine::CreateStretchedUiObject("Backdrop", &root);
    backdrop->AddComponent<engine::Image>()->color = kBackdrop;
    backdrop->AddComponent<engine::ModalBlocker>();
}

void AddBadge(GameObject& root) {
    GameObject* badge = engine::CreateUiObject("AdBadge", &root, {0, 1}, {120, -96}, {128, 68});
    auto* fill =
        engine::AddImage(badge, engine::art::kUiAtlas, "rounded_24", engine::Image::Type::Sliced);
    fill->color = kBadgeFill;
    fill->raycastTarget = false;
    AddLabel(badge, "Label", "Ad", 44, kBadgeInk);
}

struct Countdown {
    engine::Text* text;
    engine::Image* circle;
};

// A ring that empties clockwise from the top around the seconds left.
Countdown AddCountdown(GameObject& root) {
    GameObject* holder =
        engine::CreateUiObject("CountDown", &root, {1, 1}, {-110, -106}, {kRingSize, kRingSize});
    auto* back = engine::AddImage(holder, engine::art::kUiAtlas, "circle");
    back->color = Color{0, 0, 0, 0.55f};
    back->raycastTarget = false;
    // Ring and text are siblings under the holder, so hiding the ring's object leaves the text
    // showing, and the countdown routines have to hide both.
    GameObject* ring = engine::CreateStretchedUiObject("countDownCircle", holder);
    auto* circle = engine::AddImage(ring, engine::art::kUiAtlas, "ring_60_12");
    circle->type = engine::Image::Type::Filled;
    circle->fillMethod = engine::Image::FillMethod::Radial360;
    circle->fillOrigin = 2;
    circle->color = kBadgeFill;
    circle->raycastTarget = false;
    auto* text = AddLabel(holder, "countDownText", "", 56, Color::White());
    return {text, circle};
}

GameObject* AddCloseButton(GameObject& root, std::function<void()> onClick) {
    // Anchor, offset and size equal those of the countdown holder, so the button appears exactly
    // where the ring was. Change both together.
    GameObject* close =
        engine::CreateUiObject("closeBtn", &root, {1, 1}, {-110, -106}, {kRingSize, kRingSize});
    engine::AddImage(close, engine::art::kUiAtlas, ui::kClose);
    close->AddComponent<engine::Button>()->onClick.Add(std::move(onClick), close);
    close->SetActive(false);
    return close;
}

GameObject* AddInstallButton(GameObject& root, std::function<void()> onClick) {
    GameObject* install =
        engine::CreateUiObject("installBtn", &root, {0.5f, 0}, {0, 170}, {560, 150});
    engine::AddImage(install, engine::art::kUiAtlas, ui::kButtonGreen, engine::Image::Type::Sliced);
    auto* label = AddLabel(install, "Label", "Install", 64, Color::White());
    label->outlineWidth = 3;
    label->outlineColor = Color::Bytes(0x1E, 0x6B, 0x1E);
    install->AddComponent<engine::Button>()->onClick.Add(std::move(onClick), install);
    install->SetActive(false);
    return install;
}

// The medium's object: centred, tappable, grown in with a small pop.
GameObject* AddMedium(GameObject& root, const char* name, bool landscape,
                      std::function<void()> onClick) {
    // The centre moves up by (320 - 200) / 2 = 60 because the bottom bar is the taller one. In
    // portrait the room then spans 320 to 1720, exactly between the bars.
    GameObject* medium = engine::CreateUiObject(
        name, &root, {0.5f, 0.5f}, {0, (kBottomBar - kTopBar) / 2}, MediumRoom(landscape));
    medium->AddComponent<engine::Button>()->onClick.Add(std::move(onClick), medium);
    return medium;
}

void PopIn(engine::Component& owner, GameObject& object) {
    // Starts slightly small and grows to full scale; OutBack overshoots a little before it
    // settles. Unscaled time lets this run while the game's time scale is zero.
    object.transform().localScale = {0.85f, 0.85f};
    engine::App()
        .tweens()
        .Scale(object.transform(), 1.0f, 0.25)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled()
        .SetOwner(&owner);
}

GameObject& MakeCanvasRoot(GameObject& root, bool landscape) {
    root.AddComponent<engine::CanvasScaler>()->referenceResolution = ReferenceSize(landscape);
    root.AddComponent<engine::Canvas>()->sortingOrder = kViewSortingOrder;
    // The backdrop has to be the first child, so that the medium and buttons added by the callers
    // come after it and lie on top.
    AddBackdrop(root);
    return root;
}

// 15 as "15", 2.5 as "2.5".
std::string DecimalText(float value) {
    // Whole values skip the stream, which would turn large ones into exponent form: 1000000 would
    // print as 1e+06.
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    std::ostringstream text;
    text << value;
    return text.str();
}

void ReportClick(const ZTRAdsData& data) {
    ZTRAds::ActionAds(ActionAdsData::AdsActionType::Click, data.type, data.id);
}

void OpenInstallLink(const std::optional<ZTRAdsData>& data) {
    if (!data) return;
    PlaySound("sfx_ad_click");
    // The click is reported before the controller is looked up, so without a controller only the
    // OnClickAd step is skipped.
    ReportClick(*data);
    if (auto* controller = AdInhouseController::Instance()) controller->OnClickAd(*data);
}

void BuildInterstitial(GameObject& root, bool landscape) {
    MakeCanvasRoot(root, landscape);
    auto* view = root.AddComponent<ZTRInterstitialAds>();
    // The callbacks hold a Ref instead of the raw pointer and test it on each tap, so a tap that
    // arrives after the view is gone does nothing.
    engine::Ref<ZTRInterstitialAds> self(view);
    GameObject* medium = AddMedium(root, "adsImage", landscape, [self] {
        if (self) self->OnClickAds();
    });
    view->adsImage = medium->AddComponent<engine::Image>();
    AddBadge(root);
    Countdown countdown = AddCountdown(root);
    view->countDownText = countdown.text;
    view->countDownCircle = countdown.circle;
    view->closeBtn = AddCloseButton(root, [self] {
        if (self) self->OnClickClose();
    });
}

void BuildVideo(GameObject& root, bool landscape) {
    MakeCanvasRoot(root, landscape);
    auto* view = root.AddComponent<ZTRVideoAds>();
    engine::Ref<ZTRVideoAds> self(view);
    GameObject* medium = AddMedium(root, "videoPlayer", landscape, [self] {
        if (self) self->OnClickAds();
    });
    auto* image = medium->AddComponent<engine::Image>();
    // Black until Start has the clip playing. If the clip does not start, the panel stays black at
    // the full size of MediumRoom.
    image->color = Color{0, 0, 0, 1};
    auto* player = medium->AddComponent<engine::VideoPlayer>();
    player->targetImage = image;
    view->videoPlayer = player;
    AddBadge(root);
    Countdown countdown = AddCountdown(root);
    view->countDownText = countdown.text;
    view->countDownCircle = countdown.circle;
    view->closeBtn = AddCloseButton(root, [self] {
        if (self) self->OnClickClose();
    });
    view->installBtn = AddInstallButton(root, [self] {
        if (self) self->OnClickAds();
    });
}

void SetImageActive(const engine::Ref<engine::Image>& image, bool active) {
    if (engine::Image* shown = image.Get()) shown->gameObject().SetActive(active);
}

// The portrait and landscape templates of one view, built once.
template <void (*Build)(GameObject&, bool)>
std::shared_ptr<const engine::Prefab> Templates(const char* portraitName, const char* wideName,
                                                bool landscape) {
    // Build is a template argument, so each view gets its own pair of statics and the lambdas need
    // no capture. The first call makes both prefabs, whichever orientation it asks for; later
    // calls return the same objects and ignore the names passed.
    static const auto portrait = std::make_shared<engine::Prefab>(
        portraitName, [](GameObject& root) { Build(root, false); });
    static const auto wide =
        std::make_shared<engine::Prefab>(wideName, [](GameObject& root) { Build(root, true); });
    return landscape ? wide : portrait;
}

// A copy of `view`, kept across scene changes, initialised with the
// arguments and shown.
template <class View, class... Arguments>
View* SpawnView(const engine::Prefab& view, const char* what, Arguments&&... arguments) {
    GameObject* copy = view.Instantiate(nullptr, false);
    GameObject::DontDestroyOnLoad(copy);
    auto* shown = copy->GetComponent<View>();
    // A caller may pass its own template, so the view component has to be looked for; without it
    // there is nothing to initialise.
    if (!shown)
        throw std::runtime_error(std::string("the ") + what + " view template has no " + what +
                                 " view");
    // Init fills in the ad and the callbacks before the copy is activated, because Start reads
    // adsData at once and would show no medium without it.
    shown->Init(std::forward<Arguments>(arguments)...);
    copy->SetActive(true);
    return shown;
}

}  // namespace

// --- icon ---

ZTRAdsIcon* ZTRAdsIcon::Create(GameObject* parent) {
    // The component sits on the holder while everything visible hangs below iconBackground. The
    // icon can therefore hide its picture and badge without deactivating the object that runs its
    // routine.
    GameObject* holder = engine::CreateUiObject("AdsIcon", parent, {0, 0.5f}, {120, 0}, {180, 180});
    auto* icon = holder->AddComponent<ZTRAdsIcon>();
    GameObject* background = engine::CreateStretchedUiObject("iconBackground", holder);
    engine::AddImage(background, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced);
    GameObject* picture = engine::CreateStretchedUiObject("adsImage", background, {14, 14, 14, 14});
    icon->adsImage = picture->AddComponent<engine::Image>();
    engine::Ref<ZTRAdsIcon> self(icon);
    picture->AddComponent<engine::Button>()->onClick.Add(
        [self] {
            if (self) self->OnClickAds();
        },
        picture);
    GameObject* badge = engine::CreateUiObject("AdBadge", background, {1, 1}, {-26, -20}, {72, 40});
    auto* fill =
        engine::AddImage(badge, engine::art::kUiAtlas, "rounded_24", engine::Image::Type::Sliced);
    fill->color = kBadgeFill;
    fill->raycastTarget = false;
    AddLabel(badge, "Label", "Ad", 26, kBadgeInk);
    icon->iconBackground = background;
    return icon;
}

void ZTRAdsIcon::Start() {
    StartRoutine(ShowAfterDelay());
}

engine::Routine ZTRAdsIcon::ShowAfterDelay() {
    engine::SetActive(iconBackground, false);
    co_await engine::WaitForSecondsRealtime(delay);
    AdInhouseController* controller = AdInhouseController::Instance();
    if (!controller) co_return;
    adsData = controller->GetAdsData(ZTRAdsType::Icon);
    // With no usable icon ad this asks for one to be loaded and ends. The routine does not come
    // back for the result, so the background stays hidden.
    if (!adsData) {
        controller->LoadIconAd();
        co_return;
    }
    controller->OnShowIconAd([this](const ZTRAdsData& data) {
        // The sprite goes in before the background is activated. If the file does not load, the
        // frame and badge stay hidden along with the picture.
        auto sprite = LoadSprite(data);
        if (engine::Image* image = adsImage.Get(); image && sprite) image->sprite = sprite;
        engine::SetActive(iconBackground, sprite != nullptr);
    });
}

void ZTRAdsIcon::OnClickAds() {
    if (!adsData) return;
    PlaySound("sfx_ad_click");
    ReportClick(*adsData);
    // Calls a static function of the controller, so unlike the full-screen views the icon needs no
    // instance here and does not pass through OnClickAd.
    AdInhouseController::OpenInstallLink(*adsData);
}

// --- full-screen image ---

std::shared_ptr<const engine::Prefab> ZTRInterstitialAds::DefaultTemplate(bool landscape) {
    return Templates<BuildInterstitial>("InterstitialAdsPortrait", "InterstitialAdsLandscape",
                                        landscape);
}

ZTRInterstitialAds* ZTRInterstitialAds::Spawn(const engine::Prefab& view, const ZTRAdsData& adsData,
                                              std::function<void()> onClose) {
    return SpawnView<ZTRInterstitialAds>(view, "image", adsData, std::move(onClose));
}

void ZTRInterstitialAds::Init(const ZTRAdsData& data, std::function<void()> close) {
    adsData = data;
    onClose = std::move(close);
}

void ZTRInterstitialAds::Start() {
    PlaySound("sfx_ad_open");
    if (adsData) {
        auto sprite = LoadSprite(*adsData);
        if (engine::Image* image = adsImage.Get()) {
            if (sprite) {
                image->sprite = sprite;
                // The room follows the ad's slot type, not the template in use, so the template
                // given to Spawn must have the orientation of that type.
                FitInto(image->gameObject(), sprite->size(),
                        MediumRoom(adsData->type == ZTRAdsType::AdFullLandscape));
                PopIn(*this, image->gameObject());
            } else {
                // Only the medium is hidden. The countdown below still runs, so a view whose
                // picture failed to load can be closed.
                image->gameObject().SetActive(false);
            }
        }
    }
    StartRoutine(CountDown());
}

engine::Routine ZTRInterstitialAds::CountDown() {
    eslapseTime = 0;
    engine::SetActive(closeBtn, false);
    SetImageActive(countDownCircle, true);
    // eslapseTime counts finished one-second waits, not measured time. With waitTime 5 the text
    // runs 5, 4, 3, 2, 1 while the ring falls from 1 to 0.2. A waitTime of zero skips the loop, so
    // the division below never sees it.
    while (eslapseTime < waitTime) {
        if (auto* text = countDownText.Get()) {
            // Rounded down: a waitTime of 2.5 shows 2, 1, 0 and still takes three full waits.
            text->text = std::to_string(static_cast<int>(std::floor(waitTime - eslapseTime)));
        }
        if (auto* circle = countDownCircle.Get()) circle->fillAmount = 1 - eslapseTime / waitTime;
        co_await engine::WaitForSecondsRealtime(1);
        eslapseTime += 1;
    }
    SetImageActive(countDownCircle, false);
    if (auto* text = countDownText.Get()) text->gameObject().SetActive(false);
    engine::SetActive(closeBtn, true);
}

void ZTRInterstitialAds::OnClickAds() {
    OpenInstallLink(adsData);
}

void ZTRInterstitialAds::OnClickClose() {
    PlaySound("sfx_ad_close");
    if (auto* controller = AdInhouseController::Instance(); controller && adsData) {
        controller->OnCLoseAd(*adsData);
    }
    // onClose is still read after this call, so the method relies on Destroy leaving the component
    // alive until it returns.
    engine::Object::Destroy(&gameObject());
    // The exchange empties onClose before the callback runs, so a callback that leads back into
    // this method finds nothing left to repeat.
    SafeCall("the interstitial close callback", std::exchange(onClose, nullptr));
}

// --- video ---

std::shared_ptr<const engine::Prefab> ZTRVideoAds::DefaultTemplate(bool landscape) {
    return Templates<BuildVideo>("VideoAdsPortrait", "VideoAdsLandscape", landscape);
}

ZTRVideoAds* ZTRVideoAds::Spawn(const engine::Prefab& view, const ZTRAdsData& element,
                                std::function<void()> onUserEarnedReward,
                                std::function<void()> onClose) {
    return SpawnView<ZTRVideoAds>(view, "video", element, std::move(onUserEarnedReward),
                                  std::move(onClose));
}

void ZTRVideoAds::Init(const ZTRAdsData& element, std::function<void()> reward,
                       std::function<void()> close) {
    adsData = element;
    onUserEarnedReward = std::move(reward);
    onClose = std::move(close);
}

void ZTRVideoAds::Start() {
    PlaySound("sfx_ad_open");
    engine::VideoPlayer* player = videoPlayer.Get();
    if (adsData && adsData->IsAdsAvaiable() && player) {
        player->url = adsData->GetAdsPath();
        // The target takes its size from the width and height members, not from the clip, and
        // FitInto below uses the same two numbers as the medium's shape.
        renderTexture = std::make_shared<engine::RenderTexture>(width, height);
        player->targetTexture = renderTexture;
        // The address and target are set before Play. Only a clip that started turns the black
        // panel white, so that its frames show without a tint.
        if (player->Play()) {
            if (auto* image = player->targetImage.Get()) image->color = Color::White();
            FitInto(player->gameObject(), {static_cast<float>(width), static_cast<float>(height)},
                    MediumRoom(adsData->type == ZTRAdsType::VideoAdLandscape));
            PopIn(*this, player->gameObject());
        }
    }
    // Also runs when nothing plays; without it the close button would never appear.
    StartRoutine(CountDown());
}

engine::Routine ZTRVideoAds::CountDown() {
    eslapseTime = 0;
    engine::SetActive(closeBtn, false);
    while (eslapseTime < waitTime) {
        // Fractions are kept here, unlike in the image view: a waitTime of 2.5 shows 2.5, 1.5 and
        // 0.5.
        if (auto* text = countDownText.Get()) text->text = DecimalText(waitTime - eslapseTime);
        if (auto* circle = countDownCircle.Get()) circle->fillAmount = 1 - eslapseTime / waitTime;
        co_await engine::WaitForSecondsRealtime(1);
        eslapseTime += 1;
    }
    SetImageActive(countDownCircle, false);
    if (auto* text = countDownText.Get()) text->gameObject().SetActive(false);
    engine::SetActive(closeBtn, true);
    engine::SetActive(installBtn, true);
    PlaySound("sfx_ad_reward");
    // The reward depends on the countdown, not on the clip reaching its end. No wait lies between
    // showing the close button and this call, so the reward comes before a tap on that button is
    // handled.
    SafeCall("the video reward callback", onUserEarnedReward);
}

void ZTRVideoAds::OnClickAds() {
    OpenInstallLink(adsData);
}

void ZTRVideoAds::OnClickClose() {
    PlaySound("sfx_ad_close");
    // Null when Start had no available ad or no player and so made no target.
    if (renderTexture) renderTexture->Release();
    engine::Object::Destroy(&gameObject());
    if (auto* controller = AdInhouseController::Instance(); controller && adsData) {
        controller->OnCLoseAd(*adsData);
    }
    SafeCall("the video close callback", std::exchange(onClose, nullptr));
}

// --- event logger ---

void ZTRAdsEventController::Start() {
    static bool subscribed = false;
    // The flag is shared by all instances and stays set. The exchange returns false on the first
    // Start and true on later ones, so a second component does not log each event twice.
    if (std::exchange(subscribed, true)) return;
    auto json = [](const ZTRAdsData& data) {
        nlohmann::ordered_json record = data;
        // Writes one line without indentation. The replace handler swaps invalid UTF-8 for a
        // replacement character, where the default would throw inside an event handler.
        return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    // The handlers capture nothing of this component, so they keep working after it is destroyed.
    AdInhouseController::OnAdClickEvent.Add(
        [json](const ZTRAdsData& data) { LogUtil::Log("Click Ad: " + json(data)); });
    AdInhouseController::OnAdOpenedEvent.Add(
        [json](const ZTRAdsData& data) { LogUtil::Log("Opened Ad: " + json(data)); });
    AdInhouseController::OnAdCloseEvent.Add(
        [json](const ZTRAdsData& data) { LogUtil::Log("Close Ad: " + json(data)); });
    AdInhouseController::OnAdLoadFailEvent.Add(
        [](const std::runtime_error& error) { LogUtil::LogException(error); });
    AdInhouseController::OnAdOpenFailEvent.Add(
        [](const ZTRAdsData& data, const std::runtime_error& error) {
            LogUtil::LogError("Open Ad " + data.fileName + " fail: " + error.what());
        });
}

}  // namespace ZTR
