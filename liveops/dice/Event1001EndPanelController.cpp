/*
 * Builds the panel shown when a zone closes, fills in its points and energy, and hands control
 * back once it is dismissed. Spawn makes the popup and its labels, then Init sets the texts and
 * stores the callback. Both buttons lead to OnClickClose, which starts a delayed close that runs
 * the callback and destroys the panel. The energy is shown here, not paid.
 */
#include "liveops/dice/Event1001EndPanelController.h"

#include <algorithm>

#include "core/ScreenArt.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/Popup.h"
#include "engine/Animator.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "liveops/dice/DiceArt.h"
#include "liveops/dice/DicePanel.h"

namespace {

using dice_ui::Picture;
using dice_ui::Text;
using dice_ui::Ui;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{900, 1040};

}  // namespace

// Whole-number division comes before the limits: 250 points give 2, raised to 10; 12345 give 123;
// 90000 give 900, cut to 500. LiveopsController::ReSetEvent1001 pays by the same formula written
// out again, so change both together.
int Event1001EndPanelController::EnergyOf(int point) {
    return std::clamp(point / 100, 10, 500);
}

Event1001EndPanelController* Event1001EndPanelController::Spawn(int point,
                                                                std::function<void()> callBack) {
    dice_art::Register();
    PopupParts popup =
        CreatePopup("Event1001EndPanel", kWindowSize, Text("txt_dice_end", "Zone Complete!"));
    auto* panel = popup.root->AddComponent<Event1001EndPanelController>();
    engine::Ref<Event1001EndPanelController> self = panel;
    GameObject* window = popup.window;

    GameObject* rays = Ui("Rays", window, {0, 180}, {520, 520});
    engine::AddImage(rays, dice_art::kAtlas, dice_art::kRays)->raycastTarget = false;
    // A full turn at a steady speed ends where it began, so the endless loop shows no jump.
    engine::Tweens()
        .RotateLocal(rays->transform(), -360, 12)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);
    Picture(window, "Point", dice_art::kAtlas, dice_art::kPoint, {0, 200}, {220, 220});
    AddBodyText(window, "Caption", Text("txt_dice_end_points", "Festival points made"), {0, 30},
                {760, 60}, 40);
    panel->txtPoint = AddLabel(Ui("Points", window, {0, -50}, {600, 100}), "0", 84, dice_ui::kGold,
                               dice_ui::kInk);

    GameObject* energy = Ui("Energy", window, {0, -190}, {460, 110});
    engine::AddImage(energy, engine::art::kUiAtlas, ui::kPill, Image::Type::Sliced)->color =
        dice_ui::kPill;
    Picture(energy, "Icon", art::ItemIconAtlas(), "icon_Energy", {-170, 0}, {110, 110});
    panel->txtEnergy =
        AddLabel(Ui("Value", energy, {40, 2}, {320, 90}), "", 60, Color::White(), dice_ui::kInk);

    engine::Button* collect =
        AddLabelledButton(window, "BtnEndCollect", Text("txt_dice_claim", "Claim"),
                          ui::kButtonGreen, {0, -380}, {420, 140});
    // The popup's own close button takes the same path as Claim, so the callback runs either way.
    for (engine::Button* button : {collect, popup.close}) {
        button->onClick.Add([self] {
            if (self) self->OnClickClose();
        });
    }
    panel->Init(point, std::move(callBack));
    return panel;
}

void Event1001EndPanelController::Init(int point, std::function<void()> onClose) {
    if (engine::Text* label = txtPoint.Get()) label->text = std::to_string(point);
    if (engine::Text* label = txtEnergy.Get()) label->text = "+" + std::to_string(EnergyOf(point));
    callBack = std::move(onClose);
}

void Event1001EndPanelController::OnClickClose() {
    // A second press during the wait would start another close and run the callback twice.
    if (closing_) return;
    closing_ = true;
    if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>()) {
        animator->Play("Disappear");
    }
    StartRoutine(CloseLater());
}

engine::Routine Event1001EndPanelController::CloseLater() {
    // The wait leaves time for the Disappear animation. The callback runs before Destroy because
    // it is stored in this panel.
    co_await engine::WaitForSeconds(kPopupCloseSeconds);
    if (callBack) callBack();
    engine::Object::Destroy(&gameObject());
}
