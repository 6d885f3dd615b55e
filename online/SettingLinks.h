#pragma once

#include <string>

// The settings' doors out of the game: the feedback mail, the store page
// and the privacy policy. The addresses are settings ("links" section; the
// store page takes "app"."package_id").
namespace setting_links {

// "mailto:" + the feedback address + "?subject=Tarnvale%20Feedback_id_" and
// the player's id, device id, model, app version and "Type:" + player type,
// joined by `separator`, then "&body=" + the localised contact text. Every
// inserted value and separator is percent-encoded; the address, a
// setting, is written as it stands.
std::string FeedbackMail(const std::string& separator);
std::string StorePage();
std::string PrivacyPolicy();

// Opens `link` through the device; a refusal is logged as a warning.
void Open(const std::string& link);

}  // namespace setting_links
