/*
 * Asks for confirmation and, on Yes, resets the game data and loads the restart scene. Spawn
 * builds the popup and ties its three buttons to two handlers, the close button sharing the one
 * for No.
 */
#include "core/devtools/ClearAllDataController.h"

#include "core/DataController.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ui/Popup.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"

namespace ui = engine::art::ui;

ClearAllDataController* ClearAllDataController::Spawn() {
    auto& texts = engine::Texts();
    PopupParts popup = CreatePopup("ClearAllData", {880, 640}, texts.Get("txt_clear_data"));
    auto* panel = popup.root->AddComponent<ClearAllDataController>();
    AddBodyText(popup.window, "Question", texts.Get("txt_clear_data_question"), {0, 40}, {740, 260},
                50);
    AddLabelledButton(popup.window, "Yes", texts.Get("txt_yes"), ui::kButtonRed, {-190, -200},
                      {320, 140})
        ->onClick.Add([panel] { panel->OnClickYes(); }, panel);
    AddLabelledButton(popup.window, "No", texts.Get("txt_no"), ui::kButtonGreen, {190, -200},
                      {320, 140})
        ->onClick.Add([panel] { panel->OnClickNo(); }, panel);
    popup.close->onClick.Add([panel] { panel->OnClickNo(); }, panel);
    return panel;
}

void ClearAllDataController::OnClickYes() {
    engine::Object::Destroy(&gameObject());
    // The reset comes before the scene load, so the restart begins from the new data. Each step is
    // skipped by itself if its controller is absent.
    if (DataController* data = DataController::Instance()) data->ResetData();
    if (SceneController* scenes = SceneController::Instance()) {
        scenes->ForceLoadScene(scene_names::kReset, true, false);
    }
}

void ClearAllDataController::OnClickNo() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play("Disappear");
    // The delay leaves the animation time to play; without an animator the popup still goes after
    // the same 0.4 seconds.
    engine::Object::Destroy(&gameObject(), kCloseSeconds);
}
