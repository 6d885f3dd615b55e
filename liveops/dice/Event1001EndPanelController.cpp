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

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{900, 1040};
const Color kInk = Color::Bytes(0x3E, 0x24, 0x1A);
const Color kBrown = Color::Bytes(0x6B, 0x3E, 0x1E);

std::string Text(const std::string& key, const std::string& fallback) {
    return engine::Texts().Has(key) ? engine::Texts().Get(key) : fallback;
}

GameObject* Ui(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    return engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, size);
}

}  // namespace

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
    engine::Tweens()
        .RotateLocal(rays->transform(), -360, 12)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);
    engine::AddImage(Ui("Point", window, {0, 200}, {220, 220}), dice_art::kAtlas, dice_art::kPoint)
        ->raycastTarget = false;
    AddBodyText(window, "Caption", Text("txt_dice_end_points", "Festival points made"), {0, 30},
                {760, 60}, 40);
    panel->txtPoint = AddLabel(Ui("Points", window, {0, -50}, {600, 100}), "0", 84,
                               Color::Bytes(0xFF, 0xE0, 0x5A), kInk);

    GameObject* energy = Ui("Energy", window, {0, -190}, {460, 110});
    engine::AddImage(energy, engine::art::kUiAtlas, ui::kPill, Image::Type::Sliced)->color =
        Color(0.42f, 0.24f, 0.12f, 0.85f);
    engine::AddImage(Ui("Icon", energy, {-170, 0}, {110, 110}), art::ItemIconAtlas(), "icon_Energy")
        ->raycastTarget = false;
    panel->txtEnergy =
        AddLabel(Ui("Value", energy, {40, 2}, {320, 90}), "", 60, Color::White(), kInk);

    engine::Button* collect =
        AddLabelledButton(window, "BtnEndCollect", Text("txt_dice_claim", "Claim"),
                          ui::kButtonGreen, {0, -380}, {420, 140});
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
    if (closing_) return;
    closing_ = true;
    if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>()) {
        animator->Play("Disappear");
    }
    StartRoutine(CloseLater());
}

engine::Routine Event1001EndPanelController::CloseLater() {
    co_await engine::WaitForSeconds(kPopupCloseSeconds);
    if (callBack) callBack();
    engine::Object::Destroy(&gameObject());
}
