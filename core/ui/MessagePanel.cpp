/*
 * Shows a given message in a shared-style popup whose OK and close buttons run the same handler,
 * so either way of leaving also informs the purchase status overlay.
 */
#include "core/ui/MessagePanel.h"

#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Text.h"
#include "monetization/shop/IAPTransactionStatus.h"

MessagePanel* MessagePanel::Spawn(const std::string& message) {
    auto& texts = engine::Texts();
    PopupParts popup = CreatePopup("MessagePanel", {880, 580}, texts.Get("txt_notice"));
    auto* panel = popup.root->AddComponent<MessagePanel>();
    panel->messageText = AddBodyText(popup.window, "Message", message, {0, 30}, {740, 260}, 50);
    engine::Button* ok = AddLabelledButton(popup.window, "OK", texts.Get("txt_ok"),
                                           engine::art::ui::kButtonGreen, {0, -175}, {380, 150});
    ok->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    return panel;
}

void MessagePanel::OnClickClose() {
    // The destroy is delayed, so this panel still exists while the next line runs.
    PlayDisappearAndDestroy(gameObject());
    // There may be no status overlay; then only the popup closes.
    if (IAPTransactionStatus* status = IAPTransactionStatus::Instance()) status->SetAutoClose();
}
