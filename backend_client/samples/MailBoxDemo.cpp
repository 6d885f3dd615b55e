/*
 * Builds the mail box screens in code and runs the flow from login to an open panel. The loading
 * scene logs in and, on success, loads the mail box scene, whose button makes a SampleMailBoxPanel
 * from a prefab. The prefab builders create the widgets, collect them in a parts component and
 * give that to the logic component through uiManager. BuildPanel also hands the row and reward
 * templates to the panel. ShowMailBox sets the panel's callbacks before it calls Show.
 */
#include "backend_client/samples/MailBoxDemo.h"

#include <memory>
#include <string>

#include "backend_client/samples/CallDemos.h"
#include "backend_client/samples/SampleUi.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LayoutGroup.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "platform/Device.h"

namespace ZTR::Samples {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kRowSize{860, 110};

// The text takes no raycasts, so a tap on it reaches what lies behind, such as the row that
// carries the button.
engine::Text* AddLine(GameObject* parent, const char* name, Vec2 at, Vec2 size, float fontSize) {
    auto* text =
        engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, size)->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->color = kInk;
    text->raycastTarget = false;
    return text;
}

// BuildRow calls this four times and all four icons land on the same spot, so they cover one
// another unless all but one are hidden.
GameObject* AddIcon(GameObject* row, const char* name, const char* sprite) {
    GameObject* icon = engine::CreateUiObject(name, row, {0, 0.5f}, {70, 0}, {80, 80});
    engine::AddImage(icon, engine::art::kUiAtlas, sprite)->raycastTarget = false;
    return icon;
}

void BuildRow(GameObject& row) {
    row.AddComponent<engine::RectTransform>()->Anchor({0.5f, 1}, {}, kRowSize);
    engine::AddImage(&row, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced);
    auto* parts = row.AddComponent<ZTRMailBoxItemUI>();
    parts->canvasGroup = row.AddComponent<engine::CanvasGroup>();
    parts->iconBox = AddIcon(&row, "IconBox", ui::kSparkle);
    parts->iconInfo = AddIcon(&row, "IconInfo", ui::kBadge);
    parts->iconLink = AddIcon(&row, "IconLink", ui::kGlow);
    parts->iconInput = AddIcon(&row, "IconInput", ui::kInput);
    parts->textTitle = AddLine(&row, "Title", {40, 18}, {620, 50}, 38);
    parts->textTitle->bold = true;
    parts->textTitle->alignment = engine::TextAnchor::MiddleLeft;
    parts->textDate = AddLine(&row, "Date", {40, -28}, {620, 40}, 28);
    parts->textDate->alignment = engine::TextAnchor::MiddleLeft;
    GameObject* done = engine::CreateUiObject("Done", &row, {1, 0.5f}, {-60, 0}, {64, 64});
    engine::AddImage(done, engine::art::kUiAtlas, ui::kCheck)->raycastTarget = false;
    parts->highlight = done;
    // The button sits on the row itself. The icons and lines inside take no raycasts, so a tap on
    // them still counts for the row.
    row.AddComponent<engine::Button>();
    row.AddComponent<ZTRMailBoxItem>()->uiManager = parts;
}

void BuildRewardView(GameObject& view) {
    view.AddComponent<engine::RectTransform>()->Stretch();
    auto* parts = view.AddComponent<MaiBoxRewardPanelUI>();
    parts->rewardContentText = AddLine(&view, "Reward", {}, {800, 80}, 34);
    view.AddComponent<MailBoxRewardContent>()->uiManager = parts;
}

void BuildDetail(GameObject* window, MailBoxPanelUI& parts) {
    GameObject* area =
        engine::CreateUiObject("DetailArea", window, {0.5f, 0.5f}, {0, -300}, {900, 760});
    engine::AddImage(area, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    // The placeholder and the detail fill the same area, and both are handed on through parts so
    // that one can be hidden while the other shows.
    GameObject* placeholder = engine::CreateStretchedUiObject("NoMailOpen", area);
    AddLine(placeholder, "Text", {}, {800, 80}, 40)->text = "Tap a mail to read it";
    parts.panelEmptyContent = placeholder;

    GameObject* detail = engine::CreateStretchedUiObject("Detail", area);
    parts.detailPanel = detail;
    parts.titleText = AddLine(detail, "Title", {0, 310}, {820, 70}, 46);
    parts.titleText->bold = true;
    parts.contentText = AddLine(detail, "Body", {0, 170}, {820, 200}, 34);
    GameObject* reward = engine::CreateUiObject("Reward", detail, {0.5f, 0.5f}, {0, 0}, {820, 140});
    parts.rewardPanel = reward;
    parts.rewardText = AddLine(reward, "Label", {0, 50}, {820, 40}, 30);
    parts.rewardContentHolder =
        engine::CreateUiObject("Holder", reward, {0.5f, 0.5f}, {0, -20}, {820, 90});
    // The wrapper has no height of its own; it groups the field so that it can be switched as one
    // through inputPanel. The action wrapper below works the same way.
    GameObject* input = engine::CreateUiObject("Input", detail, {0.5f, 1}, {0, -520}, {900, 0});
    parts.inputText = AddInput(input, "inputText", "Type your answer", 0);
    parts.inputPanel = input;
    GameObject* action = engine::CreateUiObject("Action", detail, {0.5f, 0}, {0, 0}, {900, 0});
    // No click handler is given here: the button is handed on through parts, and acting on a click
    // is left to the code that receives them.
    GameObject* submit = AddButton(action, "buttonSubmit", "Claim", {160, 60}, ui::kButtonGreen,
                                   nullptr, {380, 120});
    parts.buttonSubmit = submit->GetComponent<engine::Button>();
    // AddButton has to name its caption child "Label" and give it a Text, since the result is used
    // directly. The caption starts as "Claim".
    parts.buttonText = submit->Find("Label")->GetComponent<engine::Text>();
    parts.buttonSubmitPanel = action;
    parts.buttonDeleteMail = AddButton(detail, "buttonDeleteMail", "Delete", {-230, 60},
                                       ui::kButtonRed, nullptr, {300, 120})
                                 ->GetComponent<engine::Button>();
}

void BuildPanel(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->Stretch();
    engine::AddImage(&root, engine::art::kUiAtlas, ui::kPanel, engine::Image::Type::Sliced);
    auto* parts = root.AddComponent<MailBoxPanelUI>();
    AddLine(&root, "Heading", {0, 800}, {700, 90}, 60)->text = "Mail";

    GameObject* list = engine::CreateUiObject("Mails", &root, {0.5f, 0.5f}, {0, 380}, {900, 640});
    list->AddComponent<engine::Image>()->color = Color::Clear();
    list->AddComponent<engine::RectMask>();
    GameObject* content = engine::CreateUiObject("Content", list, {0.5f, 1}, {}, {900, 640});
    // With the pivot on the top edge, the column keeps its top in place and grows downwards as
    // rows are added.
    content->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    // With rows of 110 and gaps of 14, five rows need 5 * 110 + 4 * 14 = 606 of the window's 640.
    // A sixth brings it to 730, and the mask cuts off what lies outside.
    column->spacing = 14;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    parts->elementHolder = content;
    GameObject* empty = engine::CreateStretchedUiObject("NoMail", list);
    AddLine(empty, "Text", {}, {800, 80}, 44)->text = "No mail yet";
    parts->panelEmpty = empty;

    BuildDetail(&root, *parts);
    parts->buttonDeleteRead = AddButton(&root, "buttonDeleteRead", "Delete read", {-230, 90},
                                        ui::kButtonOrange, nullptr, {400, 120})
                                  ->GetComponent<engine::Button>();
    parts->buttonClaimAll = AddButton(&root, "buttonClaimAll", "Claim all", {230, 90},
                                      ui::kButtonGreen, nullptr, {400, 120})
                                ->GetComponent<engine::Button>();
    GameObject* close =
        engine::CreateUiObject("buttonClose", &root, {1, 1}, {-70, -70}, {100, 100});
    engine::AddImage(close, engine::art::kUiAtlas, ui::kClose);
    parts->buttonClose = close->AddComponent<engine::Button>();

    auto* panel = root.AddComponent<SampleMailBoxPanel>();
    panel->uiManager = parts;
    // The templates are static, so they are made with the first panel and shared by later ones.
    // Their builders must therefore not depend on a particular panel.
    static const auto row = std::make_shared<engine::Prefab>("MailRow", BuildRow);
    static const auto rewardView = std::make_shared<engine::Prefab>("RewardView", BuildRewardView);
    panel->mailboxItemTemplate = row;
    panel->mailBoxRewardContentTemplate = rewardView;
}

void BuildLoadingScene(engine::Scene&) {
    GameObject* panel = MakeScreen("Mail Box");
    AddLabel(panel, "Status", -240)->text = "Logging in...";
    GameObject::Create("Loading")->AddComponent<LoadingController>();
}

void BuildMailBoxScene(engine::Scene&) {
    GameObject* panel = MakeScreen("Mail Box");
    GameObject* holder = engine::CreateStretchedUiObject("MailBox", panel);
    engine::Ref<MailBoxController> box(holder->AddComponent<MailBoxController>());
    AddButton(panel, "ShowMailBox", "Show Mail Box", {0, 340}, ui::kButtonGreen, [box] {
        if (box) box->ShowMailBox();
    });
    panel->AddComponent<MailBoxUIManager>()->buttonClose =
        AddBackButton(panel)->GetComponent<engine::Button>();
}

}  // namespace

void RegisterMailBoxDemo(engine::World& world) {
    world.RegisterScene(kMailBoxLoadingScene, BuildLoadingScene);
    world.RegisterScene(kMailBoxScene, BuildMailBoxScene);
}

void LoadingController::Start() {
    // The listener goes in before the login starts; added afterwards, it could miss a login that
    // completes at once.
    _loginListener = ZTRCoreBase::OnLoginSuccess.Add([] { LoadScene(kMailBoxScene); });
    ConfigureAndLogIn();
}

void LoadingController::OnDestroy() {
    // Without this, a login made later from another demo, such as TestEventBatch::Login, would
    // still load the mail box scene.
    ZTRCoreBase::OnLoginSuccess.Remove(_loginListener);
}

void MailBoxController::ShowMailBox() {
    static const auto panelTemplate = std::make_shared<engine::Prefab>("MailBoxPanel", BuildPanel);
    auto* panel = panelTemplate->Instantiate(&gameObject())->GetComponent<SampleMailBoxPanel>();
    // The callbacks are set before Show, so nothing that Show triggers can find them unset. They
    // capture nothing, so they stay valid however long the panel keeps them.
    panel->SetOnRenderReward(
        [](MailBoxRewardContent& view, const MailBoxItem& mail) { view.RenderReward(mail); });
    panel->SetOnMailDeleted(
        [](const MailBoxItem& mail) { LogUtil::Log(mail.title + " is deleted"); });
    panel->SetOnSubmitInputSuccess([](const MailBoxItem&, const std::string&) {});
    panel->SetOnSubmitInputError([](const MailBoxItem&, const std::string&,
                                    const std::string& error) { LogUtil::LogError(error); });
    panel->SetOnClaimRewardSuccess(
        [](const MailBoxItem& mail) { LogUtil::Log(mail.title + " is claimed"); });
    panel->SetOnOpenLinkSuccess([](const MailBoxItem& mail) {
        LogUtil::Log("OpenLink: " + mail.link);
        std::string error;
        // OpenURL tells of failure by its result and gives the reason in error. A link that can't
        // be opened ends as a warning in the log.
        if (!platform::Device::OpenURL(mail.link, error)) LogUtil::LogWarning(error);
    });
    panel->Show();
}

}  // namespace ZTR::Samples
