#pragma once

#include <functional>
#include <string>

#include "backend_client/mail/MailBoxParts.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace ZTR {

using MailClick = std::function<void(const MailPtr&)>;

// A row of the mail list: the title, the date, the icon of the mail's kind and
// a highlight once the mail is done. A click on the row's own button reports
// its mail. A row is named "MailRow_" and its mail's id.
class BaseMailBoxItem : public engine::Component {
public:
    engine::Ref<ZTRMailBoxItemUI> uiManager;
    MailClick onClick;

    // The mail shown, or null.
    const MailPtr& Data() const { return data_; }
    void SetDataNull() { data_.reset(); }

    virtual void Init(MailPtr data, MailClick onClick);
    virtual void SetOnClickEvent();
    // An empty title leaves the label as it is.
    virtual void SetTitleText(const std::string& title);
    virtual void SetDateText(const std::string& date);
    // Shows the icon of `type` only when all four icons are set.
    virtual void SetMailIcon(MailContentType type);
    virtual void TurnOffHighlight();
    virtual void TurnOnHighlight();
    virtual void OnClick();

protected:
    void Awake() override { SetOnClickEvent(); }

    MailPtr data_;
};

// The game's row view.
class ZTRMailBoxItem : public BaseMailBoxItem {};

// A row view that holds its parts itself and fades a done mail instead of
// highlighting it.
class MailBoxElement : public engine::Component, public IMailBoxElement {
public:
    engine::Ref<engine::GameObject> highlight;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textDate;
    engine::Ref<engine::GameObject> iconBox;
    engine::Ref<engine::GameObject> iconInfo;
    engine::Ref<engine::GameObject> iconLink;
    engine::Ref<engine::GameObject> iconInput;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    MailClick onClick;
    MailPtr Data;

    void Init(MailPtr data, MailClick onClick);
};

// The plain reward view: the reward's raw text in one label.
class MailBoxRewardContent : public engine::Component, public IMailBoxRewardContent {
public:
    engine::Ref<MaiBoxRewardPanelUI> uiManager;

    MaiBoxRewardPanelUI* GetUIManager() const { return uiManager.Get(); }
    void RenderReward(const MailBoxItem& mail) override;
};

}  // namespace ZTR
