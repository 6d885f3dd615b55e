/*
 * Builds the links as plain strings from the game settings, player data and device info; Open then
 * hands one to the device. Building has no side effects, so a link can be made without opening it.
 */
#include "online/SettingLinks.h"

#include "backend_client/transport/RequestInfo.h"
#include "core/DataController.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "platform/Device.h"

namespace setting_links {

std::string FeedbackMail(const std::string& separator) {
    const engine::Settings& settings = engine::GameSettings();
    const platform::DeviceInfo& device = platform::Device::Info();
    // Either controller may be absent; its field is then left blank while the separators stay, so
    // the fields keep their order.
    DataController* data = DataController::Instance();
    PlayerClassifyController* classify = PlayerClassifyController::Instance();
    auto encode = [](const std::string& value) { return ZTR::EscapeDataString(value); };
    // Encoded like the values, because a raw "&" or "#" here would cut the subject short. "___"
    // passes through unchanged.
    const std::string sep = encode(separator);
    return "mailto:" + settings.GetString("links", "feedback_email", "") +
           "?subject=Tarnvale%20Feedback_id_" + encode(data ? data->GetGameData().userID : "") +
           sep + encode(device.deviceId) + sep + encode(device.deviceModel) + sep +
           encode(device.appVersion) + sep +
           "Type:" + encode(classify ? std::to_string(classify->GetPlayerType()) : "") +
           "&body=" + encode(engine::Texts().Get("setting_contactus_detail"));
}

std::string StorePage() {
    return "market://details?id=" +
           ZTR::EscapeDataString(engine::GameSettings().GetString("app", "package_id", ""));
}

std::string PrivacyPolicy() {
    return engine::GameSettings().GetString("links", "privacy_policy", "");
}

void Open(const std::string& link) {
    std::string error;
    if (!platform::Device::OpenURL(link, error)) {
        engine::log::Warning("the link could not be opened: " + error);
    }
}

}  // namespace setting_links
