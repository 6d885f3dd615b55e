/*
 * Builds the mail box popup in code and runs the hand-over between its list panel and a detail
 * panel. Both templates come from BuildPanel; the list's one also carries the template for
 * details. A row click starts the list's delayed hide and opens a second panel, whose callbacks
 * grant rewards, open links and pass deletions back to the list. When that panel closes or is
 * destroyed, ReturnToList cancels the hide and shows the list. The panels refer to each other
 * through engine::Ref, tested before use because either may be gone first.
 */
#include "online/MailBoxPanel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend_client/mail/ZTRMailBox.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/Message.h"
#include "core/MessageManager.h"
#include "core/ScreenArt.h"
#include "core/ui/DisplayItem.h"
#include "core/ui/Popup.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "online/MailArt.h"
#include "platform/Device.h"
#include "progression/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ZTR::MailBoxItem;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{960, 1640};
constexpr float kRowWidth = 860;
constexpr float kRowHeight = 124;
constexpr float kRowSpacing = 10;
constexpr Vec2 kListSize{kRowWidth + 20, 560};
// Offsets are from the window's centre. Taken as middles, the list reaches down to 330 - 280 = 50
// and the detail area up to -300 + 330 = 30, which leaves a gap of 20; change heights and offsets
// together.
constexpr float kListY = 330;
constexpr Vec2 kDetailSize{880, 660};
constexpr float kDetailY = -300;
constexpr float kRewardIcon = 110;
const Color kInk = Color::Bytes(0x5A, 0x36, 0x1E);
const Color kDateGrey = Color::Bytes(0x8C, 0x74, 0x5E);

void PlaySound(const char* clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

engine::Text* AddLine(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                      Vec2 size, float fontSize, Color color, engine::TextAnchor alignment) {
    auto* text =
        engine::CreateUiObject(name, parent, anchor, position, size)->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = alignment;
    // Text lets touches through, so a tap on a row's title still reaches the row's button.
    text->raycastTarget = false;
    return text;
}

GameObject* AddIcon(GameObject* parent, const std::string& name, const char* sprite, Vec2 anchor,
                    Vec2 position, Vec2 size) {
    GameObject* icon = engine::CreateUiObject(name, parent, anchor, position, size);
    engine::AddImage(icon, mail_art::kAtlas, sprite)->raycastTarget = false;
    return icon;
}

void BuildRow(GameObject& row) {
    mail_art::Register();
    row.AddComponent<engine::RectTransform>()->Anchor({0.5f, 1}, {}, {kRowWidth, kRowHeight});
    engine::AddImage(&row, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced);
    auto* parts = row.AddComponent<ZTR::ZTRMailBoxItemUI>();
    parts->canvasGroup = row.AddComponent<engine::CanvasGroup>();
    const Vec2 iconSize{92, 92};
    // The four icons share one spot and are all left active here; showing only the one that fits
    // the mail is up to the code that fills the row through these references.
    parts->iconBox = AddIcon(&row, "IconBox", mail_art::kGift, {0, 0.5f}, {70, 0}, iconSize);
    parts->iconInfo = AddIcon(&row, "IconInfo", mail_art::kInfo, {0, 0.5f}, {70, 0}, iconSize);
    parts->iconLink = AddIcon(&row, "IconLink", mail_art::kLink, {0, 0.5f}, {70, 0}, iconSize);
    parts->iconInput = AddIcon(&row, "IconInput", mail_art::kPencil, {0, 0.5f}, {70, 0}, iconSize);
    parts->textTitle = AddLine(&row, "Title", {0, 0.5f}, {410, 20}, {540, 56}, 40, kInk,
                               engine::TextAnchor::MiddleLeft);
    parts->textTitle->bold = true;
    parts->textTitle->wrap = false;
    parts->textDate = AddLine(&row, "Date", {0, 0.5f}, {410, -30}, {540, 40}, 30, kDateGrey,
                              engine::TextAnchor::MiddleLeft);
    GameObject* done = engine::CreateUiObject("Done", &row, {1, 0.5f}, {-62, 0}, {64, 64});
    engine::AddImage(done, engine::art::kUiAtlas, ui::kCheck)->raycastTarget = false;
    done->SetActive(false);
    parts->highlight = done;
    auto* button = row.AddComponent<engine::Button>();
    button->onClick.Add([] { PlaySound("ui_click"); }, button);
    row.AddComponent<ZTR::ZTRMailBoxItem>()->uiManager = parts;
}

void BuildRewardView(GameObject& view) {
    view.AddComponent<engine::RectTransform>()->Stretch();
    auto* line = view.AddComponent<engine::HorizontalLayoutGroup>();
    line->spacing = 24;
    line->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* content = view.AddComponent<CustomRewardContent>();
    // Static, so the reward views share one item template. It hides the item's name text, which
    // leaves the icon and its amount.
    static const auto rewardItem = std::make_shared<engine::Prefab>("RewardItem", [](GameObject&
                                                                                         item) {
        item.AddComponent<engine::RectTransform>()->Anchor({0.5f, 0.5f}, {},
                                                           {kRewardIcon, kRewardIcon});
        DisplayItem* display = DisplayItem::Create(&item, "Icon", {}, {kRewardIcon, kRewardIcon});
        display->iconNameText->gameObject().SetActive(false);
    });
    content->pfRewardItem = rewardItem;
}

// The list at the top of the window: rows in a scrolling column, and the
// envelope shown while there are none.
void BuildList(GameObject* window, ZTR::MailBoxPanelUI& parts) {
    GameObject* view =
        engine::CreateUiObject("Mails", window, {0.5f, 0.5f}, {0, kListY}, kListSize);
    // Draws nothing, but its raycast target is not switched off as the icons' are, so touches in
    // the gaps between rows can still land on the list.
    view->AddComponent<engine::Image>()->color = Color::Clear();
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollView>();
    GameObject* content = GameObject::Create("Content", view);
    auto* rect = content->AddComponent<engine::RectTransform>();
    // Anchored across the top edge with a top pivot: the zero width delta follows the view's
    // width, and a larger height grows downwards only. RenderMail relies on this when it changes
    // sizeDelta.y.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, kListSize.y};
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = kRowSpacing;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    scroll->content = rect;
    parts.elementHolder = content;

    GameObject* empty =
        engine::CreateUiObject("NoMail", window, {0.5f, 0.5f}, {0, kListY}, kListSize);
    AddIcon(empty, "Envelope", mail_art::kEnvelope, {0.5f, 0.5f}, {0, 60}, {200, 200});
    AddBodyText(empty, "Text", "No mail yet", {0, -110}, {700, 80}, 46);
    parts.panelEmpty = empty;
}

// The opened mail under the list, and the placeholder while none is open.
void BuildDetail(GameObject* window, ZTR::MailBoxPanelUI& parts) {
    GameObject* area =
        engine::CreateUiObject("DetailArea", window, {0.5f, 0.5f}, {0, kDetailY}, kDetailSize);
    engine::AddImage(area, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    GameObject* placeholder = engine::CreateStretchedUiObject("NoMailOpen", area);
    AddBodyText(placeholder, "Text", "Tap a mail to read it", {}, {760, 100}, 42);
    parts.panelEmptyContent = placeholder;

    GameObject* detail = engine::CreateStretchedUiObject("Detail", area);
    parts.detailPanel = detail;
    parts.titleText = AddLine(detail, "Title", {0.5f, 1}, {0, -60}, {800, 70}, 48, kInk,
                              engine::TextAnchor::MiddleCenter);
    parts.titleText->bold = true;
    parts.contentText = AddBodyText(detail, "Body", "", {0, 160}, {800, 170}, 36);

    GameObject* reward =
        engine::CreateUiObject("Reward", detail, {0.5f, 0.5f}, {0, -10}, {800, 190});
    parts.rewardPanel = reward;
    parts.rewardText = AddLine(reward, "Label", {0.5f, 1}, {0, -20}, {800, 44}, 32, kDateGrey,
                               engine::TextAnchor::MiddleCenter);
    parts.rewardContentHolder =
        engine::CreateUiObject("Items", reward, {0.5f, 0.5f}, {0, -30}, {800, kRewardIcon + 20});

    GameObject* input = engine::CreateUiObject("Input", detail, {0.5f, 0.5f}, {0, -140}, {640, 96});
    AddTextField(input, "Field", "Type your answer", {}, {640, 96});
    parts.inputText = input->GetComponentInChildren<engine::InputField>(true);
    parts.inputPanel = input;

    GameObject* action =
        engine::CreateUiObject("Action", detail, {0.5f, 0.5f}, {110, -255}, {360, 120});
    parts.buttonSubmit =
        AddLabelledButton(action, "buttonSubmit", "Claim", ui::kButtonGreen, {}, {360, 120});
    // The caption is found by name and used without a check, so the button's text object has to be
    // called "Label".
    parts.buttonText = parts.buttonSubmit->gameObject().Find("Label")->GetComponent<engine::Text>();
    parts.buttonSubmitPanel = action;
    parts.buttonDeleteMail = AddLabelledButton(detail, "buttonDeleteMail", "Delete", ui::kButtonRed,
                                               {-270, -255}, {240, 110});
}

// Both kinds of panel get the full set of parts, list and detail area alike. The flag alone makes
// a list panel: without the detail template OnMailItemClicked does nothing, so a detail panel
// never opens a further one.
void BuildPanel(GameObject& root, bool withDetailTemplate) {
    PopupParts popup = BuildPopup(root, kWindowSize, "Mail");
    auto* parts = root.AddComponent<ZTR::MailBoxPanelUI>();
    BuildList(popup.window, *parts);
    BuildDetail(popup.window, *parts);
    const float barY = -kWindowSize.y / 2 + 95;
    parts->buttonDeleteRead = AddLabelledButton(popup.window, "buttonDeleteRead", "Delete read",
                                                ui::kButtonOrange, {-220, barY}, {380, 120});
    parts->buttonClaimAll = AddLabelledButton(popup.window, "buttonClaimAll", "Claim all",
                                              ui::kButtonGreen, {220, barY}, {380, 120});
    popup.close->gameObject().SetName("buttonClose");
    parts->buttonClose = popup.close;

    auto* panel = root.AddComponent<MailBoxPanel>();
    panel->uiManager = parts;
    static const auto row = std::make_shared<engine::Prefab>("MailRow", BuildRow);
    static const auto rewardView = std::make_shared<engine::Prefab>("RewardView", BuildRewardView);
    panel->mailboxItemTemplate = row;
    panel->mailBoxRewardContentTemplate = rewardView;
    if (withDetailTemplate) panel->pfMailBoxDetailPanel = MailBoxPanel::DetailTemplate();
}

}  // namespace

// Earlier icons are destroyed first, so showing another mail does not add to them; this happens
// even when there is no item template. A reward with Key "5" and Value "3" gets the sprite name
// "icon_5" and the amount "3".
void CustomRewardContent::RenderReward(const MailBoxItem& mail) {
    for (const auto& child : gameObject().children()) engine::Object::Destroy(child.get());
    if (!pfRewardItem) return;
    for (const KeyValue& reward : MailBoxPanel::ReadRewards(mail.reward)) {
        GameObject* item = pfRewardItem->Instantiate(&gameObject());
        if (auto* display = item->GetComponentInChildren<DisplayItem>()) {
            display->SetUpData("icon_" + reward.Key, reward.Value, false);
        }
    }
}

std::shared_ptr<const engine::Prefab> MailBoxPanel::ListTemplate() {
    static const auto list = std::make_shared<engine::Prefab>(
        "MailBoxPanel", [](GameObject& root) { BuildPanel(root, true); });
    return list;
}

std::shared_ptr<const engine::Prefab> MailBoxPanel::DetailTemplate() {
    static const auto detail = std::make_shared<engine::Prefab>(
        "MailBoxDetailPanel", [](GameObject& root) { BuildPanel(root, false); });
    return detail;
}

MailBoxPanel* MailBoxPanel::OpenMailBox() {
    auto* panel = ListTemplate()->Instantiate()->GetComponent<MailBoxPanel>();
    // The handler captures nothing, so the count can arrive after the panel is gone.
    panel->onClose = [] {
        ZTR::ZTRMailBox::GetMailNumber([](const ZTR::ZTRMailBox::MailNumnberInfo& counts) {
            MessageManager::Send(Message(RuvoMessageType::OnUpdateMailBox, {counts.Total}));
        });
    };
    panel->Show();
    return panel;
}

// Text that is empty or no valid JSON parses to a discarded value instead of throwing, fails the
// array test and gives an empty list. Values may be strings, taken as they are, or integers,
// turned into text; fractions, booleans and nulls are skipped. So
// [{"Key":"5","Value":3},{"Key":"","Value":1},{"Key":"6","Value":1.5}] yields just ("5", "3").
// Repeated keys stay separate entries in their original order.
std::vector<KeyValue> MailBoxPanel::ReadRewards(const std::string& reward) {
    std::vector<KeyValue> rewards;
    auto list = nlohmann::json::parse(reward, nullptr, /*allow_exceptions=*/false);
    if (!list.is_array()) return rewards;
    for (const auto& entry : list) {
        if (!entry.is_object()) continue;
        auto key = entry.find("Key");
        auto value = entry.find("Value");
        if (key == entry.end() || !key->is_string() || key->get<std::string>().empty() ||
            value == entry.end()) {
            continue;
        }
        if (value->is_string()) {
            rewards.emplace_back(key->get<std::string>(), value->get<std::string>());
        } else if (value->is_number_integer()) {
            rewards.emplace_back(key->get<std::string>(), value->dump());
        }
    }
    return rewards;
}

// Called after a successful claim or answer. It does not remember which mails it has granted, so a
// second call for the same mail would grant again. Without a readable reward it returns before the
// save; otherwise the save follows OnRewards so that it can include what was granted.
void MailBoxPanel::GrantReward(const MailBoxItem& mail) {
    if (mail.reward.empty()) return;
    std::vector<KeyValue> rewards = ReadRewards(mail.reward);
    if (rewards.empty()) return;
    if (UIController* screen = UIController::Instance()) {
        screen->OnRewards(rewards, kRewardSource, false);
    }
    // The server has marked the mail used: the grant must outlive a kill.
    if (DataController* data = DataController::Instance()) data->SaveData(false);
}

// The click handler is set after the base class's Start, so it is the one that stays. The claim
// handler is filled in only when empty, because ShowMailBoxDetail may already have given a detail
// panel its own, which also logs.
void MailBoxPanel::Start() {
    BaseMailBoxPanel::Start();
    onMailItemClick = [this](const MailBoxItem& mail) { OnMailItemClicked(mail); };
    // The list's own Claim all grants as a detail panel's claim does.
    if (!onClaimSuccess) onClaimSuccess = GrantReward;
}

void MailBoxPanel::RenderMail(std::vector<ZTR::MailPtr> data) {
    BaseMailBoxPanel::RenderMail(std::move(data));
    // The scrolled column holds every row shown, from its top.
    engine::GameObject* holder = uiManager ? uiManager->elementHolder.Get() : nullptr;
    auto* content = holder ? holder->GetComponent<engine::RectTransform>() : nullptr;
    auto* scroll =
        holder && holder->parent() ? holder->parent()->GetComponent<engine::ScrollView>() : nullptr;
    if (!content || !scroll) return;
    const float rows = static_cast<float>(mailBoxData.size());
    // Never shorter than the view: four rows need 4 * 134 = 536 and get 560, five get 670 and
    // scroll. The count comes from mailBoxData because the argument was moved into the base call.
    content->sizeDelta = {0, std::max(kListSize.y, rows * (kRowHeight + kRowSpacing))};
    // Has to follow the resize, since a normalized position depends on the content's height.
    scroll->SetNormalizedPosition({0, 1});
}

// The detail panel opens at once while the list is still fading; the list object is switched off
// only after the wait.
void MailBoxPanel::OnMailItemClicked(const MailBoxItem& mail) {
    if (!pfMailBoxDetailPanel) return;
    if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>()) {
        animator->Play("Disappear");
    }
    // The panel is passed as a parameter, not captured: the lambda object is a temporary that dies
    // with this statement, while a coroutine's parameters live on in its frame. The handle is kept
    // so that ReturnToList can stop a hide that is still pending.
    hideList_ = StartRoutine([](engine::Ref<MailBoxPanel> list) -> engine::Routine {
        co_await engine::WaitForSeconds(kCloseSeconds);
        if (MailBoxPanel* panel = list.Get()) panel->gameObject().SetActive(false);
    }(engine::Ref<MailBoxPanel>(this)));
    ShowMailBoxDetail(mail.id);
}

// Needs pfMailBoxDetailPanel to be set, which OnMailItemClicked checks before calling. The
// callbacks are attached before ForceShowDetail, so the first rendering already finds the reward
// view's handler.
void MailBoxPanel::ShowMailBoxDetail(const std::string& id) {
    auto* detail = pfMailBoxDetailPanel->Instantiate()->GetComponent<MailBoxPanel>();
    if (!detail) return;
    engine::Ref<MailBoxPanel> self(this);
    detail->listPanel_ = self;
    detail->onRenderReward = [](CustomRewardContent& view, const MailBoxItem& mail) {
        view.RenderReward(mail);
    };
    // The list keeps its own mail data, so it has to be told of the deletion; it may be gone by
    // then.
    detail->onMailDeleted = [self](const MailBoxItem& mail) {
        engine::log::Info(mail.title + " is deleted");
        PlaySound("ui_popup_close");
        if (MailBoxPanel* list = self.Get()) list->OnMailDeleted(mail);
    };
    // An answered mail pays out here and a claimed one in onClaimSuccess; opening a link grants
    // nothing.
    detail->onSubmitInputSuccess = [](const MailBoxItem& mail, const std::string&) {
        GrantReward(mail);
    };
    detail->onSubmitInputError = [](const MailBoxItem&, const std::string&,
                                    const std::string& error) { engine::log::Error(error); };
    detail->onClaimSuccess = [](const MailBoxItem& mail) {
        engine::log::Info(mail.title + " is claimed");
        GrantReward(mail);
    };
    detail->onOpenLinkSuccess = [](const MailBoxItem& mail) {
        engine::log::Info("OpenLink: " + mail.link);
        std::string error;
        if (!platform::Device::OpenURL(mail.link, error)) {
            engine::log::Error("mail " + mail.id + ": " + error);
        }
    };
    // The raw pointer is enough here, as the handler belongs to the very panel it points to.
    detail->onClose = [detail] { detail->ShowListAgain(); };
    detail->ForceShowDetail(mailBoxData, id);
}

// Runs on the detail panel and waits in real time, so a paused or slowed game does not delay the
// list. If the panel is destroyed during the wait, OnDestroy does the work instead.
void MailBoxPanel::ShowListAgain() {
    StartRoutine([](engine::Ref<MailBoxPanel> detail) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime(kListReturnSeconds);
        if (MailBoxPanel* panel = detail.Get()) panel->ReturnToList();
    }(engine::Ref<MailBoxPanel>(this)));
}

// Taking the reference out of listPanel_ makes this work once: the delayed call and OnDestroy can
// both come here, and the second finds nothing. The pending hide is stopped before the list is
// activated; otherwise a detail panel closed quickly would see the list appear and then vanish
// again.
void MailBoxPanel::ReturnToList() {
    MailBoxPanel* list = std::exchange(listPanel_, nullptr).Get();
    if (!list) return;
    list->StopRoutine(list->hideList_);
    list->gameObject().SetActive(true);
    if (auto* animator = list->gameObject().GetComponentInChildren<engine::Animator>()) {
        animator->Play("Appear");
    }
}

// Does nothing for a list panel, whose listPanel_ is never set, or for a detail panel that has
// already returned its list.
void MailBoxPanel::OnDestroy() {
    // A detail panel gone before its list came back (a fast time scale)
    // brings it back now.
    ReturnToList();
}
