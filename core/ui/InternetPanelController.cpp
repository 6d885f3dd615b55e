/*
 * Assembles the no-connection popup from the shared popup parts, an icon, a message and a settings
 * button, then binds both buttons to the panel. The settings button ends in an immediate destroy,
 * the close button in the animated one.
 */
#include "core/ui/InternetPanelController.h"

#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "platform/Device.h"

InternetPanelController* InternetPanelController::Spawn() {
    auto& texts = engine::Texts();
    PopupParts popup = CreatePopup("InternetPanel", {880, 760}, texts.Get("txt_no_internet"));
    auto* panel = popup.root->AddComponent<InternetPanelController>();
    engine::GameObject* icon =
        engine::CreateUiObject("Icon", popup.window, {0.5f, 0.5f}, {0, 150}, {240, 216});
    engine::AddImage(icon, engine::art::kUiAtlas, engine::art::ui::kNoWifi)->raycastTarget = false;
    AddBodyText(popup.window, "Message", texts.Get("txt_no_internet_message"), {0, -40}, {720, 160},
                46);
    engine::Button* wifi =
        AddLabelledButton(popup.window, "OpenWifi", texts.Get("txt_wifi_settings"),
                          engine::art::ui::kButtonBlue, {0, -245}, {580, 150});
    wifi->onClick.Add([panel] { panel->OnClickOpenWifi(); }, panel);
    popup.close->onClick.Add([panel] { panel->OnClose(); }, panel);
    return panel;
}

void InternetPanelController::OnClickOpenWifi() {
    std::string error;
    // A refusal comes back as false with its reason in `error`, so the flag is set only once the
    // settings were really started.
    if (platform::Device::StartActivity("android.settings.WIFI_SETTINGS", error)) {
        isClickOpenWifi = true;
    } else {
        engine::log::Warning("cannot open the Wi-Fi settings: " + error);
    }
    // Reached on both outcomes. It bypasses PlayDisappearAndDestroy, so there is no exit animation
    // and no 0.5 s wait.
    engine::Object::Destroy(&gameObject());
}

void InternetPanelController::OnClose() {
    PlayDisappearAndDestroy(gameObject());
}
