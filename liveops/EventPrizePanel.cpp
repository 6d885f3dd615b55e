/*
 * Keeps an event's prize panel current: from Start to OnDestroy it is subscribed to the game
 * clock, and OnTick rewrites the time left until the end that the subclass supplies through
 * EndTime. AddInfoBox builds the rules box and the two buttons that toggle it through infoPanel.
 * Play and close both leave through OnHide, whose flag lets the closing start only once.
 */
#include "liveops/EventPrizePanel.h"

#include "core/GlobalTimer.h"
#include "core/ToolHelper.h"
#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "liveops/LiveopsController.h"
#include "progression/MainMenuState.h"

void EventPrizePanel::Start() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
    ShowCountdown();
}

void EventPrizePanel::OnDestroy() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

void EventPrizePanel::OnClickPlay() {
    // The panel closes even when no menu is there to take the click.
    if (MainMenuState* menu = MainMenuState::Current()) menu->OnClickStartBtn();
    OnHide();
}

void EventPrizePanel::OnHide() {
    if (hiding_) return;
    // Set before the animation and not reset, so a second tap while the panel fades does not start
    // another closing.
    hiding_ = true;
    PlayDisappearAndDestroy(gameObject());
}

void EventPrizePanel::OnClickInfo(bool show) {
    engine::SetActive(infoPanel, show);
}

void EventPrizePanel::AddInfoBox(engine::GameObject* window, const std::string& prefix,
                                 const std::string& textKey, engine::Vec2 buttonAt) {
    namespace ui = engine::art::ui;
    auto& texts = engine::Texts();
    engine::GameObject* info = engine::CreateUiObject("Info", window, {0.5f, 0.5f}, {}, {900, 600});
    engine::AddImage(info, engine::art::kUiAtlas, ui::kPanel, engine::Image::Type::Sliced);
    AddBodyText(info, "Text", texts.Get(textKey), {0, 40}, {820, 400}, 40);
    AddLabelledButton(info, prefix + "InfoClose", texts.Get("txt_event_got_it"), ui::kButtonGreen,
                      {0, -220}, {300, 100})
        ->onClick.Add([this] { OnClickInfo(false); }, this);
    info->SetActive(false);
    infoPanel = info;
    AddLabelledButton(window, prefix + "Info", "?", ui::kButtonBlue, buttonAt, {90, 90})
        ->onClick.Add([this] { OnClickInfo(true); }, this);
}

void EventPrizePanel::ShowCountdown() {
    LiveopsController* hub = LiveopsController::Instance();
    engine::Text* time = txtTime.Get();
    if (!hub || !time) return;
    const double left =
        Utils::ConvertToUnixTime(EndTime(*hub)) - Utils::ConvertToUnixTime(ToolHelper::LocalNow());
    // At -1 nothing is written: the last text stays, and the panel remains open until the player
    // closes it.
    if (left >= 0) time->text = ToolHelper::GetTextTime(left);
}
