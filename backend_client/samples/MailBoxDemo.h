#pragma once

#include "backend_client/mail/BaseMailBoxPanel.h"
#include "backend_client/mail/MailBoxItemViews.h"
#include "engine/Component.h"

namespace engine {
class Button;
class World;
}  // namespace engine

// The mail box demo: "MailBoxLoading" logs in and then opens "MailBoxScene",
// whose button shows the library's mail box panel.
namespace ZTR::Samples {

inline constexpr const char* kMailBoxLoadingScene = "MailBoxLoading";
inline constexpr const char* kMailBoxScene = "MailBoxScene";

void RegisterMailBoxDemo(engine::World& world);

// Logs in, then loads the mail box scene.
class LoadingController : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    int _loginListener = 0;
};

// The library's panel with its plain row and reward views.
class SampleMailBoxPanel : public BaseMailBoxPanel<ZTRMailBoxItem, MailBoxRewardContent> {};

// The mail box scene's parts: the button that leaves the demo.
class MailBoxUIManager : public engine::Component {
public:
    engine::Ref<engine::Button> buttonClose;
};

// Opens the mail box panel inside itself; grants nothing.
class MailBoxController : public engine::Component {
public:
    void ShowMailBox();
};

}  // namespace ZTR::Samples
