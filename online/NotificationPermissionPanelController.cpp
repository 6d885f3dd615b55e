/*
 * Builds the notification prompt and handles its two buttons. Awake creates both pictures, energy
 * and recharge, in the same place, and Init then shows one of them and fills in the item's icon
 * and clock. OK opens the system's notification settings for this app, while closing only
 * dismisses the prompt.
 */
#include "online/NotificationPermissionPanelController.h"

#include <algorithm>

#include "core/art/ItemIconArt.h"
#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/LocalizedText.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "platform/Device.h"

namespace {

namespace ui = engine::art::ui;
constexpr const char* kEnergyIcon = "icon_202_4_3";

engine::Text* AddLocalizedBody(engine::GameObject* parent, const char* name, const char* key) {
    engine::Text* text = AddBodyText(parent, name, "", {0, -60}, {760, 160}, 42);
    engine::Localize(text, key);
    return text;
}

}  // namespace

void NotificationPermissionPanelController::Awake() {
    PopupParts popup = BuildPopup(gameObject(), {880, 900}, "");
    engine::Localize(popup.title, "txt_notification_title");
    popup.close->gameObject().SetName("NotificationClose");
    popup.close->onClick.Add([this] { OnClickClose(); }, this);

    // The two pictures cover the same area of the window, so they overlap until Init has switched
    // one off.
    engine::GameObject* energy =
        engine::CreateUiObject("Energy", popup.window, {0.5f, 0.5f}, {}, {880, 900});
    engine::GameObject* bolt =
        engine::CreateUiObject("Icon", energy, {0.5f, 0.5f}, {0, 190}, {240, 240});
    engine::AddImage(bolt, art::ItemIconAtlas(), kEnergyIcon)->raycastTarget = false;
    AddLocalizedBody(energy, "Text", "txt_notification_energy");
    goEnergy = energy;

    engine::GameObject* recharge =
        engine::CreateUiObject("Recharge", popup.window, {0.5f, 0.5f}, {}, {880, 900});
    engine::GameObject* icon =
        engine::CreateUiObject("Icon", recharge, {0.5f, 0.5f}, {-60, 190}, {240, 240});
    // Created without a sprite name, since the item is not known until Init.
    imgIcon = engine::AddImage(icon, art::ItemIconAtlas(), "");
    imgIcon->raycastTarget = false;
    engine::GameObject* clock =
        engine::CreateUiObject("Clock", recharge, {0.5f, 0.5f}, {110, 130}, {120, 120});
    engine::AddImage(clock, engine::art::kUiAtlas, ui::kClockFrame)->raycastTarget = false;
    // The dial is a child of its frame and smaller (100 within 120), so the frame stays visible
    // around it however far it is filled.
    engine::GameObject* fill = engine::CreateUiObject("Fill", clock, {0.5f, 0.5f}, {}, {100, 100});
    imgClock =
        engine::AddImage(fill, engine::art::kUiAtlas, ui::kClock, engine::Image::Type::Filled);
    imgClock->fillMethod = engine::Image::FillMethod::Radial360;
    imgClock->fillOrigin = 2;
    imgClock->raycastTarget = false;
    AddLocalizedBody(recharge, "Text", "txt_notification_recharge");
    goRecharge = recharge;

    engine::Button* ok = AddLabelledButton(popup.window, "NotificationOK", "", ui::kButtonGreen,
                                           {0, -300}, {380, 140});
    engine::Localize(ok->gameObject().GetComponentInChildren<engine::Text>(), "txt_ok");
    ok->onClick.Add([this] { OnClickOK(); }, this);
}

// Call it after Awake: before that the references are empty, and the values would be stored
// without being shown. The fill is clamped, so 1.5 counts as 1. An empty id selects the energy
// picture and leaves the icon and clock untouched; an id of "7" looks up the sprite "icon_7".
void NotificationPermissionPanelController::Init(const std::string& id, float fill) {
    itemID = id;
    percent = std::clamp(fill, 0.0f, 1.0f);
    if (goEnergy) goEnergy->SetActive(itemID.empty());
    if (goRecharge) goRecharge->SetActive(!itemID.empty());
    if (itemID.empty()) return;
    if (imgIcon)
        imgIcon->sprite = engine::SpriteAtlases::Find(art::ItemIconAtlas(), "icon_" + itemID);
    if (imgClock) imgClock->fillAmount = percent;
}

// The prompt goes away whether or not the settings could be opened; a failure is only logged. It
// is destroyed at once here, while OnClickClose plays the disappearing animation first.
void NotificationPermissionPanelController::OnClickOK() {
    std::string error;
    if (!platform::Device::StartActivity(
            kSettingsAction, {{kPackageExtra, platform::Device::Info().packageId}}, error)) {
        engine::log::Warning("notification settings could not be opened: " + error);
    }
    engine::Object::Destroy(&gameObject());
}

void NotificationPermissionPanelController::OnClickClose() {
    PlayDisappearAndDestroy(gameObject());
}
