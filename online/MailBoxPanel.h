#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend_client/mail/BaseMailBoxPanel.h"
#include "core/KeyValue.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

// The game's reward view of a mail: one item icon with its amount per reward.
class CustomRewardContent : public engine::Component, public ZTR::IMailBoxRewardContent {
public:
    std::shared_ptr<const engine::Prefab> pfRewardItem;  // a DisplayItem template

    void RenderReward(const ZTR::MailBoxItem& mail) override;
};

// The game's mail box: the list panel opens each clicked mail in a detail
// panel of its own, hidden while that shows. Claimed rewards, in either
// panel, are granted through the reward popup (source "mail_box") and saved
// at once.
class MailBoxPanel : public ZTR::BaseMailBoxPanel<ZTR::ZTRMailBoxItem, CustomRewardContent> {
public:
    static constexpr const char* kRewardSource = "mail_box";
    // How long after a detail panel closes the list shows again (real time).
    static constexpr double kListReturnSeconds = 0.3;

    std::shared_ptr<const engine::Prefab> pfMailBoxDetailPanel;

    // The list panel's template, whose rows open the detail template.
    static std::shared_ptr<const engine::Prefab> ListTemplate();
    static std::shared_ptr<const engine::Prefab> DetailTemplate();
    // Opens the mail box as the settings panel does: on close the mail
    // count is fetched again and sent to the badges (OnUpdateMailBox).
    static MailBoxPanel* OpenMailBox();
    // The reward list of a mail; entries that are no {Key, Value} pair are
    // skipped.
    static std::vector<KeyValue> ReadRewards(const std::string& reward);

    void OnMailItemClicked(const ZTR::MailBoxItem& mail);
    void ShowMailBoxDetail(const std::string& id);

protected:
    void Start() override;
    // Also fits the scrolled column to the rows.
    void RenderMail(std::vector<ZTR::MailPtr> data) override;
    void OnDestroy() override;

private:
    // Grants and saves the reward of a claimed (or answered) mail.
    static void GrantReward(const ZTR::MailBoxItem& mail);
    // After a detail panel closed: the list panel shows again shortly.
    void ShowListAgain();
    void ReturnToList();

    // The list panel a detail panel brings back when it goes.
    engine::Ref<MailBoxPanel> listPanel_;
    // The list's pending hide after a row click.
    engine::RoutineHandle hideList_;
};
