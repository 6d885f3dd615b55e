#pragma once

#include <memory>
#include <string>

#include "backend_client/mail/MailBoxItem.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace ZTR {

// A mail shared by the rows and panels that show it: a flag one of them sets
// is seen by all. Null stands for no mail.
using MailPtr = std::shared_ptr<MailBoxItem>;

// A view that draws the reward of a mail.
class IMailBoxRewardContent {
public:
    virtual ~IMailBoxRewardContent() = default;
    virtual void RenderReward(const MailBoxItem& mail) = 0;
};

// Marks a component as a row view of the mail list.
class IMailBoxElement {
public:
    virtual ~IMailBoxElement() = default;
};

// The parts of a mail box panel, filled by its template.
class MailBoxPanelUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> elementHolder;        // receives the rows
    engine::Ref<engine::GameObject> rewardContentHolder;  // receives the reward view
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Button> buttonClaimAll;
    engine::Ref<engine::Button> buttonDeleteRead;
    engine::Ref<engine::Button> buttonDeleteMail;
    engine::Ref<engine::GameObject> panelEmptyContent;  // the detail area while none is open
    engine::Ref<engine::GameObject> panelEmpty;         // shown while the list has no rows
    engine::Ref<engine::GameObject> detailPanel;
    engine::Ref<engine::GameObject> buttonSubmitPanel;
    engine::Ref<engine::GameObject> inputPanel;
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Button> buttonSubmit;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::InputField> inputText;
};

// The parts of a row of the mail list.
class ZTRMailBoxItemUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> highlight;  // marks a done mail
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textDate;
    engine::Ref<engine::GameObject> iconBox;    // Reward
    engine::Ref<engine::GameObject> iconInfo;   // Normal
    engine::Ref<engine::GameObject> iconLink;   // OpenLink
    engine::Ref<engine::GameObject> iconInput;  // Input
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

// The part of the plain reward view: one label for the reward's text.
class MaiBoxRewardPanelUI : public engine::Component {
public:
    engine::Ref<engine::Text> rewardContentText;

    void RenderReward(const std::string& rewardData);
};

// A mail a row shows as done: a Reward mail once used, any other once read.
bool IsMailDone(const MailBoxItem& mail);
// The day a mail was created as "5/3/2025" (day/month/year, no leading
// zeros); empty when its time is out of range.
std::string MailDateText(const MailBoxItem& mail);
// The reward of a Reward mail can be claimed only when it reads as a list.
bool HasRewardList(const MailBoxItem& mail);

}  // namespace ZTR
