#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "backend_client/mail/MailBoxItemViews.h"
#include "backend_client/mail/MailBoxParts.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace ZTR {

// The mail box screen without its row and reward view types: loads the
// player's mail, shows one row per mail, opens a mail in the detail area and
// offers the action of its kind (claim, open link, submit a typed value), and
// deletes the selected mail or every used one. What follows a successful
// action is up to the owner's callbacks. Rows share the mail objects, so a
// flag set through one panel is seen by every panel showing that mail.
class MailBoxPanelBase : public engine::Component {
public:
    using MailCallback = std::function<void(const MailBoxItem&)>;
    using MailErrorCallback = std::function<void(const MailBoxItem&, const std::string& error)>;
    using InputCallback = std::function<void(const MailBoxItem&, const std::string& text)>;
    using InputErrorCallback =
        std::function<void(const MailBoxItem&, const std::string& text, const std::string& error)>;

    // How long a closing panel stays before it is destroyed.
    static constexpr float kCloseSeconds = 0.5f;

    engine::Ref<MailBoxPanelUI> uiManager;
    std::vector<engine::Ref<BaseMailBoxItem>> mailItems;  // in creation order
    MailPtr CurrentMail;                                  // the mail in the detail area
    MailCallback onMailDeleted;
    MailCallback onMailItemClick;
    InputCallback onSubmitInputSuccess;
    InputErrorCallback onSubmitInputError;
    MailCallback onClaimSuccess;
    MailErrorCallback onClaimError;
    MailCallback onOpenLinkSuccess;
    MailErrorCallback onOpenLinkError;
    std::function<void()> onClose;  // runs once, when the panel closes
    std::string forceDetailID;      // set on detail panels only
    std::vector<MailPtr> mailBoxData;

    void SetOnMailItemClick(MailCallback callback) { onMailItemClick = std::move(callback); }
    void SetOnSubmitInputSuccess(InputCallback callback) {
        onSubmitInputSuccess = std::move(callback);
    }
    void SetOnSubmitInputError(InputErrorCallback callback) {
        onSubmitInputError = std::move(callback);
    }
    void SetOnClaimRewardSuccess(MailCallback callback) { onClaimSuccess = std::move(callback); }
    void SetOnClaimRewardError(MailErrorCallback callback) { onClaimError = std::move(callback); }
    void SetOnOpenLinkSuccess(MailCallback callback) { onOpenLinkSuccess = std::move(callback); }
    void SetOnOpenLinkError(MailErrorCallback callback) { onOpenLinkError = std::move(callback); }
    void SetOnClose(std::function<void()> callback) { onClose = std::move(callback); }
    void SetOnMailDeleted(MailCallback callback) { onMailDeleted = std::move(callback); }

    // Opens the panel and loads the mail from the server.
    virtual void Show();
    // Opens the panel on `data` and opens the mail `detailId` in it.
    void ForceShowDetail(std::vector<MailPtr> data, std::string detailId);
    // Closes the panel ("Disappear"), destroyed kCloseSeconds later.
    virtual void Close();

    virtual void LoadMail();
    virtual void LoadMailFromServer();
    virtual void RenderMail(std::vector<MailPtr> data);
    virtual void SetUIEventHandler();
    // Opens `mail` in the detail area and marks it read (a Normal mail also
    // used) at once, on the server too.
    virtual void MailBoxItemClick(const MailPtr& mail);
    virtual void ShowTitleText(engine::Text* label, const MailBoxItem& mail);
    virtual void ShowContentText(engine::Text* label, const MailBoxItem& mail);
    virtual void SetButtonSubmitText(engine::Text* label, const MailBoxItem& mail);
    virtual void SetActiveButtonPanel(engine::GameObject* area, const MailBoxItem& mail);
    virtual void SetActiveInputPanel(engine::GameObject* area, const MailBoxItem& mail);
    virtual void SetActiveRewardPanel(engine::GameObject* area, const MailBoxItem& mail);
    virtual void SetRewardText(engine::Text* label, const MailBoxItem& mail);
    virtual void ShowReward(const MailBoxItem& mail);

    // The actions. A mail is used once: while its use request is in flight,
    // or once it is used, a further claim, link or input sends nothing.
    void Claim(const MailPtr& mail);
    void OpenLink(const MailPtr& mail);
    void SubmitInput(const MailPtr& mail);
    // The selected mail's action, by its kind.
    void SubmitCurrentMail();
    // Claims every unclaimed reward mail of the list, all at once.
    void ClaimAll();
    void DeleteCurrentMail();
    // Deletes every used mail in one request.
    void DeleteReadMails();
    // Hides the row of a deleted mail and drops the mail from the list.
    void OnMailDeleted(const MailBoxItem& mail);

    static MailPtr CloneMailBoxItem(const MailPtr& source);
    MailPtr CloneCurrentMail() const { return CloneMailBoxItem(CurrentMail); }
    // The first row showing a mail of that id, or null.
    BaseMailBoxItem* GetMailItem(const std::string& mailBoxId) const;
    BaseMailBoxItem* GetMailItem(const MailBoxItem& mail) const { return GetMailItem(mail.id); }

    // Whether every part the panel needs is set; logs the first missing one.
    bool CheckUI() const;

protected:
    void Awake() override;
    void Start() override;

    // A new row from the row template inside the element holder, or null.
    virtual BaseMailBoxItem* AddMailElement() = 0;
    // Creates the reward view unless it exists.
    virtual void AddRewardContent() = 0;
    virtual void RenderRewardView(const MailBoxItem& mail) = 0;

    void SetActivePanelEmptyContent(bool active);
    void RefreshPanelEmpty();

private:
    using SuccessSlot = MailCallback MailBoxPanelBase::*;
    using ErrorSlot = MailErrorCallback MailBoxPanelBase::*;

    // The mail object the rows share for `mail`'s id, or `mail` itself.
    MailPtr SharedMail(const MailPtr& mail) const;
    void Use(const MailPtr& mail, SuccessSlot success, ErrorSlot error);
    void MarkUsed(const MailPtr& mail);
    void HideRow(const std::string& mailId);
};

// The panel with its row view `TItem` (a BaseMailBoxItem) and reward view
// `TRewardContent` (a component implementing IMailBoxRewardContent), both
// made from templates.
template <class TItem, class TRewardContent>
class BaseMailBoxPanel : public MailBoxPanelBase {
    static_assert(std::is_base_of_v<BaseMailBoxItem, TItem>);
    static_assert(std::is_base_of_v<engine::Component, TRewardContent> &&
                  std::is_base_of_v<IMailBoxRewardContent, TRewardContent>);

public:
    std::shared_ptr<const engine::Prefab> mailboxItemTemplate;
    std::shared_ptr<const engine::Prefab> mailBoxRewardContentTemplate;
    engine::Ref<TRewardContent> mailBoxRewardContent;  // made on first need
    std::function<void(TRewardContent&, const MailBoxItem&)> onRenderReward;

    void SetOnRenderReward(std::function<void(TRewardContent&, const MailBoxItem&)> callback) {
        onRenderReward = std::move(callback);
    }

protected:
    BaseMailBoxItem* AddMailElement() override {
        MailBoxPanelUI* ui = uiManager.Get();
        if (!ui || !ui->elementHolder || !mailboxItemTemplate) return nullptr;
        engine::GameObject* row = mailboxItemTemplate->Instantiate(ui->elementHolder.Get());
        auto* item = row->GetComponent<TItem>();
        if (!item) return nullptr;
        mailItems.emplace_back(item);
        return item;
    }

    void AddRewardContent() override {
        MailBoxPanelUI* ui = uiManager.Get();
        if (mailBoxRewardContent || !ui || !ui->rewardContentHolder ||
            !mailBoxRewardContentTemplate) {
            return;
        }
        engine::GameObject* view =
            mailBoxRewardContentTemplate->Instantiate(ui->rewardContentHolder.Get());
        mailBoxRewardContent = view->GetComponent<TRewardContent>();
    }

    void RenderRewardView(const MailBoxItem& mail) override {
        AddRewardContent();
        if (onRenderReward && mailBoxRewardContent) onRenderReward(*mailBoxRewardContent, mail);
    }
};

}  // namespace ZTR
