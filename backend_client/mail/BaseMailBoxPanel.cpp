/*
 * Runs a mailbox window: it loads mails, shows them as rows, opens one in a detail area and sends
 * its claim, link, input or delete requests. Each loaded mail becomes one shared object held by
 * both the panel's list and its row, so a change of its read or used flag shows in both.
 * RenderMail fills the rows, MailBoxItemClick opens a mail, and the answers to requests come back
 * later to update row and detail area. Since the panel may be gone by then, those answers go
 * through a Ref, and a set common to all panels keeps a mail from being used twice at once.
 */
#include "backend_client/mail/BaseMailBoxPanel.h"

#include <algorithm>
#include <set>

#include "backend_client/mail/ZTRMailBox.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace ZTR {
namespace {

// The mails whose use (claim, link or input) request is in flight, over
// every panel: the shared mail objects themselves, so that an id never
// stands for a mail of another list.
std::set<MailPtr>& UsesInFlight() {
    // Shared pointers are ordered by address, so two mails with equal ids are separate entries.
    // Holding the pointer also keeps the mail alive, so its address cannot be reused while the
    // request runs.
    static std::set<MailPtr> mails;
    return mails;
}

// Marks `mail` as having a use request in flight; false when it is used or
// already has one. Without a core no request leaves, so nothing is marked.
bool BeginUse(const MailPtr& mail) {
    if (mail->used || !ZTRCoreBase::GetInstance()) return false;
    // insert reports false for a mail already in the set, which makes the test and the marking one
    // step. Whoever gets true must erase the mail in both the success and the error handler, or it
    // could not be used again.
    return UsesInFlight().insert(mail).second;
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Decides whether the submit button has anything to do. A Reward mail counts only when its reward
// can be read as a list; Normal mails have no action.
bool HasAction(const MailBoxItem& mail) {
    switch (mail.type) {
        case MailContentType::Reward:
            return HasRewardList(mail);
        case MailContentType::OpenLink:
        case MailContentType::Input:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Stops at the first missing part and logs that one alone. The order matters: `ui` must be known
// to be set before its members are looked at.
bool MailBoxPanelBase::CheckUI() const {
    const char* missing = nullptr;
    const MailBoxPanelUI* ui = uiManager.Get();
    if (!ui) {
        missing = "UIManager";
    } else if (!ui->elementHolder) {
        missing = "'Element Holder' of UIManager";
    } else if (!ui->buttonClose) {
        missing = "'Button Close' of UIManager";
    } else if (!ui->buttonClaimAll) {
        missing = "'Button ClaimAll' of UIManager";
    } else if (!ui->buttonDeleteRead) {
        missing = "'Button Delete Read' of UIManager";
    } else if (!ui->panelEmptyContent) {
        missing = "'Panel Empty Content' of UIManager";
    } else if (!ui->panelEmpty) {
        missing = "'Panel Empty' of UIManager";
    } else if (!ui->detailPanel) {
        missing = "'Detail Panel' of UIManager";
    }
    if (!missing) return true;
    engine::log::Error(std::string("Error not setup ") + missing + " in MailBoxPanel");
    return false;
}

void MailBoxPanelBase::Awake() {
    // SetUIEventHandler uses uiManager and the close button without testing them, so it may run
    // only after CheckUI has passed.
    if (CheckUI()) SetUIEventHandler();
}

void MailBoxPanelBase::SetUIEventHandler() {
    uiManager->buttonClose->onClick.Add([this] { Close(); }, this);
}

void MailBoxPanelBase::Start() {
    // Unlike the close button, these buttons are tested one by one, so a panel that failed CheckUI
    // still gets those it has.
    if (MailBoxPanelUI* ui = uiManager.Get()) {
        if (auto* button = ui->buttonDeleteMail.Get()) {
            button->onClick.Add([this] { DeleteCurrentMail(); }, this);
        }
        if (auto* button = ui->buttonSubmit.Get()) {
            button->onClick.Add([this] { SubmitCurrentMail(); }, this);
        }
        if (auto* button = ui->buttonClaimAll.Get()) {
            button->onClick.Add([this] { ClaimAll(); }, this);
        }
        if (auto* button = ui->buttonDeleteRead.Get()) {
            button->onClick.Add([this] { DeleteReadMails(); }, this);
        }
    }
    AddRewardContent();
}

void MailBoxPanelBase::Show() {
    MailBoxPanelUI* ui = uiManager.Get();
    if (!ui) return;
    CurrentMail.reset();
    gameObject().SetActive(true);
    LoadMail();
    SetActive(ui->detailPanel.Get(), false);
    SetActive(ui->rewardText ? &ui->rewardText->gameObject() : nullptr, false);
}

void MailBoxPanelBase::ForceShowDetail(std::vector<MailPtr> data, std::string detailId) {
    MailBoxPanelUI* ui = uiManager.Get();
    if (!ui) return;
    CurrentMail.reset();
    gameObject().SetActive(true);
    // Set before RenderMail, which looks for this id among the mails and opens the match.
    forceDetailID = std::move(detailId);
    SetActive(ui->detailPanel.Get(), false);
    SetActive(ui->rewardText ? &ui->rewardText->gameObject() : nullptr, false);
    RenderMail(std::move(data));
}

void MailBoxPanelBase::Close() {
    // The exchange empties onClose before calling it, so a second Close during the closing
    // animation does not report again.
    if (auto close = std::exchange(onClose, nullptr)) close();
    if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>()) {
        animator->Play("Disappear");
    }
    // The delay leaves the object alive while the "Disappear" animation plays.
    engine::Object::Destroy(&gameObject(), kCloseSeconds);
}

void MailBoxPanelBase::LoadMail() {
    LoadMailFromServer();
}

void MailBoxPanelBase::LoadMailFromServer() {
    engine::Ref<MailBoxPanelBase> self(this);
    ZTRMailBox::GetMails(
        [self](const std::vector<MailBoxItem>& mails) {
            MailBoxPanelBase* panel = self.Get();
            if (!panel) return;
            std::vector<MailPtr> shared;
            shared.reserve(mails.size());
            for (const MailBoxItem& mail : mails)
                shared.push_back(std::make_shared<MailBoxItem>(mail));
            panel->RenderMail(std::move(shared));
        },
        "en");
}

void MailBoxPanelBase::RenderMail(std::vector<MailPtr> data) {
    mailBoxData = std::move(data);
    // Rows are reused between renders. All are hidden first, so rows left over from a longer list
    // do not stay visible.
    for (auto& row : mailItems) {
        if (row) row->gameObject().SetActive(false);
    }
    while (mailItems.size() < mailBoxData.size()) {
        // A row that cannot be created ends the loop, which would otherwise never finish. With 5
        // mails and only 3 rows, `shown` is 3 and the last two mails get no row.
        if (!AddMailElement()) break;
    }
    const size_t shown = std::min(mailItems.size(), mailBoxData.size());
    for (size_t i = 0; i < shown; ++i) {
        if (!mailItems[i]) continue;
        mailItems[i]->Init(mailBoxData[i], [this](const MailPtr& mail) { MailBoxItemClick(mail); });
    }
    if (uiManager) {
        RefreshPanelEmpty();
        // Also hides the detail area and clears CurrentMail, so the forced mail may be opened only
        // after this.
        SetActivePanelEmptyContent(true);
    }
    if (forceDetailID.empty()) return;
    for (const MailPtr& mail : mailBoxData) {
        if (mail && mail->id == forceDetailID) {
            MailBoxItemClick(mail);
            break;
        }
    }
}

void MailBoxPanelBase::MailBoxItemClick(const MailPtr& mail) {
    if (!mail) return;
    CurrentMail = mail;
    if (onMailItemClick) onMailItemClick(*mail);
    if (MailBoxPanelUI* ui = uiManager.Get()) {
        SetActive(ui->panelEmptyContent.Get(), false);
        SetActive(ui->detailPanel.Get(), true);
        ShowTitleText(ui->titleText.Get(), *mail);
        ShowContentText(ui->contentText.Get(), *mail);
        SetActiveRewardPanel(ui->rewardPanel.Get(), *mail);
        SetActiveButtonPanel(ui->buttonSubmitPanel.Get(), *mail);
        SetButtonSubmitText(ui->buttonText.Get(), *mail);
        SetActiveInputPanel(ui->inputPanel.Get(), *mail);
        SetRewardText(ui->rewardText.Get(), *mail);
        if (!mail->reward.empty()) ShowReward(*mail);
    }
    // Only the first opening goes further. The flag is set before the request leaves, so clicking
    // again sends nothing more.
    if (mail->read) return;
    mail->read = true;
    ZTRMailBox::ReadMail(mail->id, {});
    // A Normal mail has nothing to claim or submit, so reading it is its use.
    if (mail->type == MailContentType::Normal) {
        mail->used = true;
        ZTRMailBox::UseMail(mail->id, {});
    }
}

void MailBoxPanelBase::ShowTitleText(engine::Text* label, const MailBoxItem& mail) {
    SetText(label, mail.title);
}

void MailBoxPanelBase::ShowContentText(engine::Text* label, const MailBoxItem& mail) {
    SetText(label, mail.body);
}

void MailBoxPanelBase::SetButtonSubmitText(engine::Text* label, const MailBoxItem& mail) {
    switch (mail.type) {
        case MailContentType::Reward:
            SetText(label, "Claim");
            break;
        case MailContentType::OpenLink:
            SetText(label, "Open link");
            break;
        case MailContentType::Input:
            SetText(label, "Submit");
            break;
        // Other types keep the previous text; HasAction hides the button area for them.
        default:
            break;
    }
}

void MailBoxPanelBase::SetActiveButtonPanel(engine::GameObject* area, const MailBoxItem& mail) {
    // Such a mail gets no button, so the log entry is the only sign of why it cannot be claimed.
    if (mail.type == MailContentType::Reward && !HasRewardList(mail)) {
        engine::log::Error("mail " + mail.id + " has a reward that is no reward list");
    }
    SetActive(area, !mail.used && HasAction(mail));
}

void MailBoxPanelBase::SetActiveInputPanel(engine::GameObject* area, const MailBoxItem& mail) {
    SetActive(area, mail.type == MailContentType::Input);
}

void MailBoxPanelBase::SetActiveRewardPanel(engine::GameObject* area, const MailBoxItem& mail) {
    SetActive(area, !mail.reward.empty());
}

void MailBoxPanelBase::SetRewardText(engine::Text* label, const MailBoxItem& mail) {
    if (!label) return;
    label->gameObject().SetActive(!mail.reward.empty());
    if (!mail.reward.empty()) {
        // MarkUsed calls this again after a claim, which switches the text.
        label->text = mail.used ? "Reward received" : "Rewards can be received";
    }
}

void MailBoxPanelBase::ShowReward(const MailBoxItem& mail) {
    RenderRewardView(mail);
}

// Callers may pass a copy of a mail. The row with the same id holds the shared object, which is
// the one to lock and to mark; without such a row the given mail stands for itself.
MailPtr MailBoxPanelBase::SharedMail(const MailPtr& mail) const {
    if (const BaseMailBoxItem* row = GetMailItem(*mail)) return row->Data();
    return mail;
}

// Common path of Claim and OpenLink. `success` and `error` are pointers to the panel's callback
// members, so the callback is looked up when the answer arrives and one set after the request
// still counts.
void MailBoxPanelBase::Use(const MailPtr& mail, SuccessSlot success, ErrorSlot error) {
    if (!mail) return;
    MailPtr shared = SharedMail(mail);
    if (!BeginUse(shared)) return;
    engine::Ref<MailBoxPanelBase> self(this);
    ZTRMailBox::UseMail(
        mail->id,
        [self, mail, shared, success] {
            // Released before the callbacks run. The mail is then marked even if this panel is
            // gone, because another holder of the object may still show it.
            UsesInFlight().erase(shared);
            shared->used = true;
            MailBoxPanelBase* panel = self.Get();
            if (!panel) return;
            panel->MarkUsed(mail);
            if (auto& callback = panel->*success) callback(*mail);
        },
        [self, mail, shared, error](int64_t, const std::string& message) {
            // `used` stays false after a failure, so the mail can be tried again, even from within
            // the error callback.
            UsesInFlight().erase(shared);
            MailBoxPanelBase* panel = self.Get();
            if (!panel) return;
            if (auto& callback = panel->*error) callback(*mail, message);
        });
}

void MailBoxPanelBase::Claim(const MailPtr& mail) {
    Use(mail, &MailBoxPanelBase::onClaimSuccess, &MailBoxPanelBase::onClaimError);
}

void MailBoxPanelBase::OpenLink(const MailPtr& mail) {
    Use(mail, &MailBoxPanelBase::onOpenLinkSuccess, &MailBoxPanelBase::onOpenLinkError);
}

void MailBoxPanelBase::SubmitInput(const MailPtr& mail) {
    MailBoxPanelUI* ui = uiManager.Get();
    if (!mail || !ui || !ui->inputText) return;
    // The text is copied now and captured, so the callbacks report what was sent even if the field
    // changes meanwhile.
    const std::string text = ui->inputText->text();
    if (text.empty()) return;
    MailPtr shared = SharedMail(mail);
    if (!BeginUse(shared)) return;
    engine::Ref<MailBoxPanelBase> self(this);
    ZTRMailBox::SubmitInput(
        mail->id, text,
        [self, mail, shared, text] {
            UsesInFlight().erase(shared);
            shared->used = true;
            MailBoxPanelBase* panel = self.Get();
            if (!panel) return;
            panel->MarkUsed(mail);
            if (panel->onSubmitInputSuccess) panel->onSubmitInputSuccess(*mail, text);
        },
        [self, mail, shared, text](int64_t, const std::string& message) {
            UsesInFlight().erase(shared);
            MailBoxPanelBase* panel = self.Get();
            if (panel && panel->onSubmitInputError) panel->onSubmitInputError(*mail, text, message);
        });
}

void MailBoxPanelBase::MarkUsed(const MailPtr& mail) {
    // Looked up again by id, because the rows may have been filled anew since the request left.
    // Without a row there is nothing on screen to update.
    BaseMailBoxItem* row = GetMailItem(*mail);
    if (!row) return;
    const MailPtr& data = row->Data();
    data->used = true;
    if (IsMailDone(*data)) row->TurnOnHighlight();
    MailBoxPanelUI* ui = uiManager.Get();
    if (!ui) return;
    SetActiveButtonPanel(ui->buttonSubmitPanel.Get(), *data);
    // The reward text belongs to the open mail, so another mail's answer must not change it.
    if (CurrentMail && CurrentMail->id == data->id) SetRewardText(ui->rewardText.Get(), *data);
}

void MailBoxPanelBase::SubmitCurrentMail() {
    MailPtr mail = CloneCurrentMail();
    if (!mail) return;
    switch (mail->type) {
        case MailContentType::Reward:
            Claim(mail);
            break;
        case MailContentType::OpenLink:
            OpenLink(mail);
            break;
        case MailContentType::Input:
            SubmitInput(mail);
            break;
        default:
            break;
    }
}

void MailBoxPanelBase::ClaimAll() {
    for (const auto& row : mailItems) {
        if (!row) continue;
        const MailPtr& mail = row->Data();
        // Each matching row sends its own request through Claim; BeginUse skips those still
        // waiting for an answer.
        if (mail && mail->type == MailContentType::Reward && !mail->used && HasRewardList(*mail)) {
            Claim(mail);
        }
    }
}

void MailBoxPanelBase::DeleteCurrentMail() {
    MailPtr mail = CloneCurrentMail();
    if (!mail) return;
    engine::Ref<MailBoxPanelBase> self(this);
    ZTRMailBox::DeleteMails({mail->id}, [self, mail] {
        MailBoxPanelBase* panel = self.Get();
        if (!panel) return;
        panel->OnMailDeleted(*mail);
        // A panel opened for one particular mail has nothing left to show once that mail is
        // deleted.
        if (!panel->forceDetailID.empty()) panel->Close();
    });
}

void MailBoxPanelBase::DeleteReadMails() {
    std::vector<std::string> ids;
    for (const auto& row : mailItems) {
        // Goes by `used`, not `read`: a mail that was opened but whose reward is still unclaimed
        // is kept.
        if (row && row->Data() && row->Data()->used) ids.push_back(row->Data()->id);
    }
    engine::Ref<MailBoxPanelBase> self(this);
    ZTRMailBox::DeleteMails(ids, [self, ids] {
        MailBoxPanelBase* panel = self.Get();
        if (!panel) return;
        // Works from the captured ids and not from row positions, since rows may show other mails
        // by the time the answer comes.
        for (const std::string& id : ids) panel->HideRow(id);
        panel->SetActivePanelEmptyContent(true);
        panel->RefreshPanelEmpty();
    });
}

void MailBoxPanelBase::OnMailDeleted(const MailBoxItem& mail) {
    HideRow(mail.id);
    SetActivePanelEmptyContent(true);
    RefreshPanelEmpty();
}

void MailBoxPanelBase::HideRow(const std::string& mailId) {
    // A later render (a detail panel's, say) must not bring the mail back.
    std::erase_if(mailBoxData, [&](const MailPtr& mail) { return mail && mail->id == mailId; });
    BaseMailBoxItem* row = GetMailItem(mailId);
    if (!row) return;
    row->gameObject().SetActive(false);
    // The listener gets a copy, made before SetDataNull takes the mail from the row. After that
    // GetMailItem no longer finds the row.
    if (onMailDeleted) onMailDeleted(*CloneMailBoxItem(row->Data()));
    row->SetDataNull();
}

MailPtr MailBoxPanelBase::CloneMailBoxItem(const MailPtr& source) {
    return source ? std::make_shared<MailBoxItem>(*source) : nullptr;
}

BaseMailBoxItem* MailBoxPanelBase::GetMailItem(const std::string& mailBoxId) const {
    // Rows without data, such as those of deleted mails, are passed over; the first match wins.
    for (const auto& row : mailItems) {
        if (row && row->Data() && row->Data()->id == mailBoxId) return row.Get();
    }
    return nullptr;
}

void MailBoxPanelBase::SetActivePanelEmptyContent(bool active) {
    MailBoxPanelUI* ui = uiManager.Get();
    if (!ui) return;
    SetActive(ui->panelEmptyContent.Get(), active);
    // The placeholder and the detail area exclude each other, so showing the one hides the other
    // and leaves no current mail.
    if (active) {
        SetActive(ui->detailPanel.Get(), false);
        CurrentMail.reset();
    }
}

void MailBoxPanelBase::RefreshPanelEmpty() {
    MailBoxPanelUI* ui = uiManager.Get();
    if (!ui) return;
    // Counts visible rows, not mails, so it has to run after rows were hidden or filled.
    const bool anyRow = std::any_of(mailItems.begin(), mailItems.end(), [](const auto& row) {
        return row && row->gameObject().activeSelf();
    });
    SetActive(ui->panelEmpty.Get(), !anyRow);
}

}  // namespace ZTR
