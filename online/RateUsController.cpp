/*
 * Asks the player for one to five stars and sends five to the store page, fewer to a feedback
 * popup. Spawn builds the panel, and Start sets off a wave of light over the stars that runs until
 * one is tapped. The animator carries no motion of its own: StarRowLook listens for its state
 * changes and does the drawing with tweens. Continue and close both leave through OnHide, which at
 * one particular level also brings up the starter pack offer.
 */
#include "online/RateUsController.h"

#include <memory>

#include "core/DataController.h"
#include "core/ui/Popup.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/LocalizedText.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "monetization/shop/StarterPackIcon.h"
#include "online/SettingLinks.h"
#include "online/SettingsArt.h"

namespace {

namespace ui = engine::art::ui;
const engine::Color kLit = engine::Color::Bytes(0xFF, 0xC8, 0x2E);
const engine::Color kUnlit = engine::Color::Bytes(0xC8, 0xBC, 0xAC);
constexpr int kStarterPackLevel = 4;

// The label is created empty and filled through Localize, so the button must contain a Text for
// the key to attach to.
engine::Button* AddButton(engine::GameObject* parent, const std::string& name,
                          const std::string& key, const char* sprite, engine::Vec2 at) {
    engine::Button* button = AddLabelledButton(parent, name, "", sprite, at, {500, 140});
    engine::Localize(button->gameObject().GetComponentInChildren<engine::Text>(), key);
    return button;
}

// The look of the stars' animator: on "StarFlash" a golden wave runs over
// the stars again and again, each swelling and lighting up in turn; on
// "StarIdle" the wave stops and the stars show what was given.
class StarRowLook : public engine::Component {
public:
    static constexpr double kStepSeconds = 0.12;
    static constexpr double kFlashSeconds = 0.18;
    static constexpr double kPauseSeconds = 0.9;

    // Set by Spawn after AddComponent has returned, so it can still be null in Awake. That is why
    // Play fetches it at each state change.
    engine::Ref<RateUsController> panel;

protected:
    void Awake() override {
        // The animator has to be on the same object already when this component is added, or the
        // stars will never react to a state.
        if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
            animator->stateEntered.Add([this](const std::string& state) { Play(state); }, this);
        }
    }

private:
    void Play(const std::string& state) {
        RateUsController* rate = panel.Get();
        if (!rate) return;
        auto& tweens = engine::Tweens();
        // Running tweens are stopped before scale and colour are reset, otherwise they would write
        // over the reset values. A star stopped in mid-swell would also stay enlarged without the
        // loop below.
        tweens.KillOwner(this);
        for (const auto& image : rate->stars) {
            if (image) image->gameObject().transform().localScale = {1, 1};
        }
        // Colours come from the panel's currentStar, so the caller must set it before it plays a
        // state.
        rate->ShowLitStars();
        if (state == "StarFlash") Flash(*rate);
    }

    void Flash(RateUsController& rate) {
        auto& tweens = engine::Tweens();
        // The length of one round, the same for all five stars: 0.48 + 0.36 + 0.9 = 1.74 seconds.
        const double wave = kStepSeconds * 4 + kFlashSeconds * 2 + kPauseSeconds;
        for (size_t i = 0; i < rate.stars.size(); ++i) {
            engine::Image* image = rate.stars[i].Get();
            if (!image) continue;
            engine::Transform& shape = image->gameObject().transform();
            // Shared between the reading and the writing callback of the tweens, which outlive
            // this pass of the loop.
            auto glow = std::make_shared<float>(0);
            auto shine = [image, glow](float t) {
                *glow = t;
                image->color = engine::Color::Lerp(kUnlit, kLit, t);
            };
            auto get = [glow] { return *glow; };
            engine::Sequence flash = tweens.NewSequence();
            flash.AppendInterval(kStepSeconds * static_cast<double>(i));
            flash.Append(tweens.Scale(shape, 1.18f, kFlashSeconds));
            flash.Join(tweens.To(image, get, shine, 1, kFlashSeconds));
            flash.Append(tweens.Scale(shape, 1.0f, kFlashSeconds));
            flash.Join(tweens.To(image, get, shine, 0, kFlashSeconds));
            // Fills each star's sequence up to the full round so that the stars keep their spacing
            // when looping. The third star waits 0.24 seconds, flashes for 0.36 and rests for
            // 1.14, again 1.74 in all.
            flash.AppendInterval(wave - kStepSeconds * static_cast<double>(i) - kFlashSeconds * 2);
            // Loops without end; the owner set here is what lets KillOwner in Play stop it.
            flash.SetLoops(-1).SetOwner(this);
        }
    }
};

engine::Routine OfferStarterPack() {
    co_await engine::WaitForSeconds(0.45);
    DataController* data = DataController::Instance();
    // The level is read after the wait, because it may have changed since OnHide checked it.
    if (!data || data->Level() != kStarterPackLevel) co_return;
    if (StarterPackIcon* icon = StarterPackIcon::Instance()) icon->OnClick({});
}

}  // namespace

// Returns null when five stars were already given and the call is not forced, so callers must
// check the result. A lower rating does not stop the panel from coming back.
RateUsController* RateUsController::Spawn(bool forceSpawn) {
    if (!forceSpawn && engine::Prefs().GetInt(kRatingKey) >= 5) return nullptr;
    // Comes before the stars are built, since their images are taken from the settings atlas.
    settings_art::Register();
    PopupParts popup = CreatePopup("RateUsPanel", {900, 880}, "");
    engine::Localize(popup.title, "txt_rate_us");
    auto* panel = popup.root->AddComponent<RateUsController>();
    popup.close->gameObject().SetName("RateUsClose");
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    engine::Localize(AddBodyText(popup.window, "Question", "", {0, 230}, {760, 140}, 46),
                     "txt_rate_us_question");
    engine::GameObject* row =
        engine::CreateUiObject("Stars", popup.window, {0.5f, 0.5f}, {0, 40}, {760, 160});
    auto* animator = row->AddComponent<engine::Animator>();
    animator->AddState({"StarIdle", 1, ""});
    animator->AddState({"StarFlash", 1, ""});
    panel->star = animator;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* star =
            engine::CreateUiObject("RateStar" + std::to_string(i + 1), row, {0.5f, 0.5f},
                                   {(i - 2) * 150.0f, 0}, {140, 140});
        panel->stars[i] = engine::AddImage(star, settings_art::kAtlas, settings_art::kStar);
        panel->stars[i]->color = kUnlit;
        // A copy made for the lambda, counting from 1, so the handler receives the number of stars
        // and not an index.
        const int given = i + 1;
        star->AddComponent<engine::Button>()->onClick.Add(
            [panel, given] { panel->OnClickStar(given); }, panel);
    }
    engine::Button* go =
        AddButton(popup.window, "RateUsGo", "txt_rate_us_go", ui::kButtonGreen, {0, -230});
    go->onClick.Add([panel] { panel->OnClickContinue(); }, panel);
    engine::Button* feedback = AddButton(popup.window, "RateUsFeedback", "txt_rate_us_feedback",
                                         ui::kButtonBlue, {0, -230});
    // Both buttons sit in the same place and run the same handler, which decides by currentStar.
    // OnClickStar makes sure that only one of them is showing.
    feedback->onClick.Add([panel] { panel->OnClickContinue(); }, panel);
    panel->goBtn = &go->gameObject();
    panel->feedBackBtn = &feedback->gameObject();
    // Neither button shows until a star is tapped, as there is nothing to submit before that.
    go->gameObject().SetActive(false);
    feedback->gameObject().SetActive(false);
    // Added after the animator and its states, which its Awake relies on.
    row->AddComponent<StarRowLook>()->panel = panel;
    return panel;
}

void RateUsController::Start() {
    if (star) star->Play("StarFlash");
    currentStar = 0;
    OnShow(PanelType::RateUsController);
}

void RateUsController::ShowLitStars() {
    // With currentStar at 3, the indices 0, 1 and 2 are lit; at 0 all five are unlit.
    for (int i = 0; i < 5; ++i) {
        if (stars[i]) stars[i]->color = i < currentStar ? kLit : kUnlit;
    }
}

void RateUsController::OnClickStar(int given) {
    currentStar = given;
    // Painted directly as well, so the choice shows even without an animator.
    ShowLitStars();
    if (goBtn) goBtn->SetActive(given == 5);
    if (feedBackBtn) feedBackBtn->SetActive(given < 5);
    // Entering "StarIdle" ends the wave, and StarRowLook then repaints from the currentStar set
    // above.
    if (star) star->Play("StarIdle");
}

void RateUsController::OnClickContinue() {
    if (currentStar < 1) return;
    // This is the value Spawn checks, and it is stored only here. Stars that were tapped but not
    // confirmed are lost when the panel is closed.
    engine::Prefs().SetInt(kRatingKey, currentStar);
    if (currentStar < 5) {
        FeedbackController::Spawn();
    } else {
        setting_links::Open(setting_links::StorePage());
    }
    OnHide();
}

void RateUsController::OnClickClose() {
    OnHide();
}

void RateUsController::OnHide() {
    BasePanel::OnHide();
    PlayDisappearAndDestroy(gameObject());
    DataController* data = DataController::Instance();
    // The routine runs on DataController and not on this panel, whose object is about to be
    // destroyed while the routine is still waiting.
    if (data && data->Level() == kStarterPackLevel) data->StartRoutine(OfferStarterPack());
}

FeedbackController* FeedbackController::Spawn() {
    PopupParts popup = CreatePopup("FeedbackPanel", {880, 700}, "");
    engine::Localize(popup.title, "txt_feedback");
    auto* panel = popup.root->AddComponent<FeedbackController>();
    popup.close->gameObject().SetName("FeedbackClose");
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    engine::Localize(AddBodyText(popup.window, "Ask", "", {0, 100}, {760, 200}, 44),
                     "txt_feedback_ask");
    AddButton(popup.window, "FeedbackSend", "txt_feedback_send", ui::kButtonGreen, {0, -180})
        ->onClick.Add([panel] { panel->OnClickSendEmail(); }, panel);
    return panel;
}

// Closes the popup right after opening the mail link, whether or not the player goes on to send
// anything.
void FeedbackController::OnClickSendEmail() {
    setting_links::Open(setting_links::FeedbackMail("###"));
    OnClickClose();
}

void FeedbackController::OnClickClose() {
    PlayDisappearAndDestroy(gameObject());
}
