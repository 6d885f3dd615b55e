/*
 * Builds a popup in the shared style, adds an endlessly turning hourglass and an animated loading
 * line to its window, and returns the panel component. The close button and OnHide share one way
 * out, the animated close with its delayed destroy.
 */
#include "core/ui/HourglassCanvas.h"

#include "core/ui/Popup.h"
#include "core/ui/TextAnimation.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

HourglassCanvas* HourglassCanvas::Spawn() {
    PopupParts popup =
        CreatePopup("HourglassCanvas", {760, 640}, engine::Texts().Get("txt_please_wait"));
    auto* panel = popup.root->AddComponent<HourglassCanvas>();
    engine::GameObject* hourglass =
        engine::CreateUiObject("Hourglass", popup.window, {0.5f, 0.5f}, {0, 40}, {200, 250});
    engine::AddImage(hourglass, engine::art::kUiAtlas, engine::art::ui::kHourglass)->raycastTarget =
        false;
    // Turns over every second, resting between turns.
    auto& tweens = engine::Tweens();
    engine::Transform& turning = hourglass->transform();
    // One loop lasts 0.6 + 0.4 + 0.6 + 0.4 = 2 s. The second turn ends at 360, which looks the
    // same as 0, so the restart shows no jump.
    tweens.NewSequence()
        .AppendInterval(0.6)
        .Append(tweens.RotateLocal(turning, 180, 0.4).SetEase(engine::Ease::InOutBack))
        .AppendInterval(0.6)
        .Append(tweens.RotateLocal(turning, 360, 0.4).SetEase(engine::Ease::InOutBack))
        .SetLoops(-1)
        .SetOwner(panel);
    // Starts empty because TextAnimation writes the whole string, label and dots together, at each
    // step.
    engine::Text* loading = AddBodyText(popup.window, "Loading", "", {0, -200}, {500, 90}, 52);
    auto* dots = loading->gameObject().AddComponent<TextAnimation>();
    dots->isUseLanguage = true;
    dots->Label = "txt_loading";
    popup.close->onClick.Add([panel] { panel->OnHide(); }, panel);
    return panel;
}

void HourglassCanvas::OnHide() {
    PlayDisappearAndDestroy(gameObject());
}
