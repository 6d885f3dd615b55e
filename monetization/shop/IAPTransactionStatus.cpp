/*
 * Shows the state of a purchase above everything else and keeps the overlay alive between scenes.
 * Create builds a root object carrying the component and a dimmed child, held in `panel`, that is
 * switched on and off. OpenTransactionOverlay starts a purchase's display, ShowStatus ends it, and
 * a failure stays up until the timed close or a double tap calls Hide. The `autoClose` flag links
 * these paths: it marks a failure on display, blocks further results and lets taps count.
 */
#include "monetization/shop/IAPTransactionStatus.h"

#include "core/AudioController.h"
#include "core/ScreenArt.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace {

IAPTransactionStatus* g_instance = nullptr;
constexpr int kOverlaySortingOrder = 200;  // above every popup
constexpr float kDegreesPerSecond = 100;

float Now() {
    return static_cast<float>(engine::App().time());
}

void PlaySound(const char* clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

}  // namespace

IAPTransactionStatus* IAPTransactionStatus::Instance() {
    return g_instance;
}

IAPTransactionStatus* IAPTransactionStatus::Create() {
    using engine::Color;
    engine::GameObject* root = engine::CreateCanvas("PurchaseStatus", kOverlaySortingOrder);
    engine::GameObject::DontDestroyOnLoad(root);
    // The component sits on the root, not on the dimmed child, so hiding the child leaves the
    // object that runs the closing routine active.
    auto* status = root->AddComponent<IAPTransactionStatus>();
    engine::GameObject* dim = engine::CreateStretchedUiObject("PurchaseDim", root);
    dim->AddComponent<engine::Image>()->color = Color(0.04f, 0.05f, 0.1f, 0.7f);
    status->panel = dim;
    engine::GameObject* spinner =
        engine::CreateUiObject("Spinner", dim, {0.5f, 0.5f}, {0, 170}, {190, 190});
    engine::AddImage(spinner, engine::art::kUiAtlas, engine::art::ui::kClockFrame)->raycastTarget =
        false;
    spinner->AddComponent<Rotate>();
    status->transactionStatus =
        AddLabel(engine::CreateUiObject("PurchaseState", dim, {0.5f, 0.5f}, {0, -20}, {900, 110}),
                 "Processing", 72, Color::White(), Color::Bytes(0x1C, 0x2A, 0x4A));
    status->buyStatus = AddLabel(
        engine::CreateUiObject("PurchaseDetails", dim, {0.5f, 0.5f}, {0, -230}, {960, 300}), "", 40,
        Color::White(), Color());
    status->buyStatus->bold = false;
    dim->SetActive(false);
    return status;
}

void IAPTransactionStatus::Awake() {
    // The first instance stays registered; a later one destroys its own object and leaves the
    // pointer alone.
    if (g_instance && g_instance != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    g_instance = this;
}

void IAPTransactionStatus::OnDestroy() {
    // A rejected duplicate also ends up here, so the pointer is cleared only by the instance that
    // holds it.
    if (g_instance == this) g_instance = nullptr;
}

void IAPTransactionStatus::OpenTransactionOverlay() {
    autoClose = false;
    if (transactionStatus) transactionStatus->text = "Processing";
    if (buyStatus) buyStatus->text.clear();
    Shown().SetActive(true);
    PlaySound("sfx_purchase_buy");
}

void IAPTransactionStatus::ShowStatus(bool isSuccess, const std::string& productId,
                                      const std::string& reasonName) {
    if (autoClose) return;
    timeStamp = Now();
    if (isSuccess) {
        Hide();
        PlaySound("sfx_purchase_success");
        return;
    }
    if (transactionStatus) transactionStatus->text = "Failed";
    // Without a product id the details keep their text, which is empty after
    // OpenTransactionOverlay.
    if (buyStatus && !productId.empty()) {
        buyStatus->text =
            productId + "\n" + reasonName + "\n\n<color=#005ed2>Double tap to close.</color>";
    }
    PlaySound("sfx_purchase_fail");
    SetAutoClose();
}

void IAPTransactionStatus::SetAutoClose() {
    if (autoClose) return;
    autoClose = true;
    timeStamp = Now();
    StartRoutine([](IAPTransactionStatus* self) -> engine::Routine {
        // The wait ends early when Hide or OpenTransactionOverlay clears the flag. Armed at 10 s
        // and left alone, the overlay hides once the clock passes 14 s.
        co_await engine::WaitUntil(
            [self] { return !self->autoClose || Now() - self->timeStamp > kAutoCloseSeconds; });
        if (self->autoClose) self->Hide();
    }(this));
}

void IAPTransactionStatus::OnPointerDown(engine::PointerEventData&) {
    if (!autoClose) return;
    const float now = Now();
    // A negative stamp means no tap yet. Taps at 10.0 s and 10.2 s are 0.2 s apart and close the
    // overlay; at 10.0 s and 10.3 s they don't, but the second tap can begin a new pair.
    if (clickTimeStamp >= 0 && now - clickTimeStamp < kDoubleTapSeconds) Hide();
    clickTimeStamp = now;
}

engine::GameObject& IAPTransactionStatus::Shown() {
    engine::GameObject* overlay = panel.Get();
    return overlay ? *overlay : gameObject();
}

void IAPTransactionStatus::Hide() {
    autoClose = false;
    Shown().SetActive(false);
}

void Rotate::Update() {
    engine::Transform& t = gameObject().transform();
    t.localRotation -= static_cast<float>(engine::App().deltaTime()) * kDegreesPerSecond;
}
