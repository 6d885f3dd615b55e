#include "online/RateUsController.h"

#include "core/DataController.h"
#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/LocalizedText.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "monetization/shop/StarterPackIcon.h"
#include "online/SettingLinks.h"
#include "online/SettingsArt.h"

namespace {

namespace ui = engine::art::ui;
const engine::Color kLit = engine::Color::Bytes(0xFF, 0xC8, 0x2E);
const engine::Color kUnlit = engine::Color::Bytes(0xC8, 0xBC, 0xAC);
constexpr int kStarterPackLevel = 4;

engine::Button* AddButton(engine::GameObject* parent, const std::string& name,
                          const std::string& key, const char* sprite, engine::Vec2 at) {
    engine::Button* button = AddLabelledButton(parent, name, "", sprite, at, {500, 140});
    engine::Localize(button->gameObject().GetComponentInChildren<engine::Text>(), key);
    return button;
}

engine::Routine OfferStarterPack() {
    co_await engine::WaitForSeconds(0.45);
    DataController* data = DataController::Instance();
    if (!data || data->Level() != kStarterPackLevel) co_return;
    if (StarterPackIcon* icon = StarterPackIcon::Instance()) icon->OnClick({});
}

}  // namespace

RateUsController* RateUsController::Spawn(bool forceSpawn) {
    if (!forceSpawn && engine::Prefs().GetInt(kRatingKey) >= 5) return nullptr;
    settings_art::Register();
    PopupParts popup = CreatePopup("RateUsPanel", {900, 880}, "");
    engine::Localize(popup.title, "txt_rate_us");
    auto* panel = popup.root->AddComponent<RateUsController>();
    popup.close->gameObject().SetName("RateUsClose");
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    engine::Localize(AddBodyText(popup.window, "Question", "", {0, 230}, {760, 140}, 46),
                     "txt_rate_us_question");
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* star =
            engine::CreateUiObject("RateStar" + std::to_string(i + 1), popup.window, {0.5f, 0.5f},
                                   {(i - 2) * 150.0f, 40}, {140, 140});
        panel->stars[i] = engine::AddImage(star, settings_art::kAtlas, settings_art::kStar);
        panel->stars[i]->color = kUnlit;
        const int given = i + 1;
        star->AddComponent<engine::Button>()->onClick.Add(
            [panel, given] { panel->OnClickStar(given); }, panel);
    }
    engine::Button* go =
        AddButton(popup.window, "RateUsGo", "txt_rate_us_go", ui::kButtonGreen, {0, -230});
    go->onClick.Add([panel] { panel->OnClickContinue(); }, panel);
    engine::Button* feedback = AddButton(popup.window, "RateUsFeedback", "txt_rate_us_feedback",
                                         ui::kButtonBlue, {0, -230});
    feedback->onClick.Add([panel] { panel->OnClickContinue(); }, panel);
    panel->goBtn = &go->gameObject();
    panel->feedBackBtn = &feedback->gameObject();
    go->gameObject().SetActive(false);
    feedback->gameObject().SetActive(false);
    return panel;
}

void RateUsController::Start() {
    currentStar = 0;
    OnShow(PanelType::RateUsController);
}

void RateUsController::OnClickStar(int star) {
    currentStar = star;
    for (int i = 0; i < 5; ++i) {
        if (stars[i]) stars[i]->color = i < star ? kLit : kUnlit;
    }
    if (goBtn) goBtn->SetActive(star == 5);
    if (feedBackBtn) feedBackBtn->SetActive(star < 5);
}

void RateUsController::OnClickContinue() {
    if (currentStar < 1) return;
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

void FeedbackController::OnClickSendEmail() {
    setting_links::Open(setting_links::FeedbackMail("###"));
    OnClickClose();
}

void FeedbackController::OnClickClose() {
    PlayDisappearAndDestroy(gameObject());
}
