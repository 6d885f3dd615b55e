/*
 * Fills the list rows and the plain reward view from a mail, and holds the rules for when a mail
 * is done, how its date reads and whether its reward is a list. A row's Init stores the shared
 * mail and its click handler, then sets the labels and icon; a later click hands that same mail
 * object to the handler. Unset parts are skipped.
 */
#include "backend_client/mail/MailBoxItemViews.h"

#include <nlohmann/json.hpp>

#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace ZTR {
namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->text = text;
}

// At most one icon ends up visible; a type outside the four kinds, such as the initial 0, hides
// them all.
void ShowIcons(MailContentType type, engine::GameObject& box, engine::GameObject& info,
               engine::GameObject& link, engine::GameObject& input) {
    box.SetActive(type == MailContentType::Reward);
    link.SetActive(type == MailContentType::OpenLink);
    info.SetActive(type == MailContentType::Normal);
    input.SetActive(type == MailContentType::Input);
}

}  // namespace

void MaiBoxRewardPanelUI::RenderReward(const std::string& rewardData) {
    SetText(rewardContentText, rewardData);
}

// Opening a reward mail marks it read but leaves the reward unclaimed, so read alone does not
// finish it.
bool IsMailDone(const MailBoxItem& mail) {
    return mail.type == MailContentType::Reward ? mail.used : mail.read;
}

std::string MailDateText(const MailBoxItem& mail) {
    auto created = mail.GetCreatedAtTime();
    if (!created) return "";
    return std::to_string(created->day) + "/" + std::to_string(created->month) + "/" +
           std::to_string(created->year);
}

// With exceptions off, empty or malformed text parses to a discarded value, which is not an array.
// An empty list "[]" still counts as a list.
bool HasRewardList(const MailBoxItem& mail) {
    auto reward = nlohmann::json::parse(mail.reward, nullptr, /*allow_exceptions=*/false);
    return reward.is_array();
}

// With null data the row is still activated and takes the new handler, but its name, labels and
// icon stay as they were.
void BaseMailBoxItem::Init(MailPtr data, MailClick click) {
    gameObject().SetActive(true);
    data_ = std::move(data);
    onClick = std::move(click);
    if (!data_) return;
    gameObject().SetName("MailRow_" + data_->id);
    SetTitleText(data_->title);
    SetDateText(MailDateText(*data_));
    SetMailIcon(data_->type);
    if (IsMailDone(*data_)) {
        TurnOnHighlight();
    } else {
        TurnOffHighlight();
    }
}

void BaseMailBoxItem::SetOnClickEvent() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick.Add([this] { OnClick(); }, this);
    }
}

void BaseMailBoxItem::SetTitleText(const std::string& title) {
    if (title.empty() || !uiManager) return;
    SetText(uiManager->textTitle, title);
}

void BaseMailBoxItem::SetDateText(const std::string& date) {
    if (uiManager) SetText(uiManager->textDate, date);
}

void BaseMailBoxItem::SetMailIcon(MailContentType type) {
    ZTRMailBoxItemUI* ui = uiManager.Get();
    // ShowIcons takes references, so all four icons must exist before they are dereferenced.
    if (!ui || !ui->iconBox || !ui->iconInfo || !ui->iconLink || !ui->iconInput) return;
    ShowIcons(type, *ui->iconBox, *ui->iconInfo, *ui->iconLink, *ui->iconInput);
}

void BaseMailBoxItem::TurnOffHighlight() {
    if (uiManager) engine::SetActive(uiManager->highlight, false);
}

void BaseMailBoxItem::TurnOnHighlight() {
    if (uiManager) engine::SetActive(uiManager->highlight, true);
}

void BaseMailBoxItem::OnClick() {
    // The row is used again after the handler returns, so the handler must not destroy it on the
    // spot. It may also receive null, since SetDataNull clears the mail.
    if (onClick) onClick(data_);
    TurnOnHighlight();
}

void MailBoxElement::Init(MailPtr data, MailClick click) {
    gameObject().SetActive(true);
    Data = std::move(data);
    onClick = std::move(click);
    if (!Data) return;
    SetText(textTitle, Data->title);
    SetText(textDate, MailDateText(*Data));
    if (iconBox && iconInfo && iconLink && iconInput) {
        ShowIcons(Data->type, *iconBox, *iconInfo, *iconLink, *iconInput);
    }
    engine::SetActive(highlight, false);
    // Here the reward text, not the type, picks the flag: a mail with reward text that is read but
    // unused stays at alpha 1.0, while a read one without a reward fades to 0.3.
    const bool done = Data->reward.empty() ? Data->read : Data->used;
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = done ? 0.3f : 1.0f;
}

void MailBoxRewardContent::RenderReward(const MailBoxItem& mail) {
    if (MaiBoxRewardPanelUI* ui = uiManager.Get()) ui->RenderReward(mail.reward);
}

}  // namespace ZTR
