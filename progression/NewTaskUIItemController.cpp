/*
 * Builds one order card from code, binds an order to it, keeps it in step with the saved boards
 * and pays the order out. Creation makes each widget once and hidden; binding copies the order,
 * shows what it needs and works out its token and dice amounts, which the payout later reads back.
 * A re-check compares the boards with the order again and reacts when the result differs from the
 * remembered one. A press on the finish button may pass through an ad, then a short delay and a
 * second check, before items are taken and rewards paid. One flag, set at the press, blocks
 * further presses until the card is gone or the finish is called off.
 */
#include "progression/NewTaskUIItemController.h"

#include <algorithm>
#include <map>

#include "board/GamePlayController.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/DeveloperTools.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/ScreenArt.h"
#include "core/ServiceCalls.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/DisplayItem.h"
#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/AdsController.h"
#include "online/APIController.h"
#include "progression/CustomerArt.h"
#include "progression/DailyMissionsController.h"
#include "progression/DailytaskUIController.h"
#include "progression/NewTaskUIController.h"
#include "progression/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kCardSize{380, 270};
constexpr float kRequireSize = 92;
constexpr float kRewardSize = 52;
// 52 for the frame plus a gap of 6. Four frames take 4 * 58 = 232, the width of the reward row,
// and the first centre at -87 puts such a row in the middle: -87, -29, 29, 87.
constexpr float kRewardStep = 58;
constexpr Vec2 kCustomerPosition{-112, -8};
const Color kAmountOutline = Color::Bytes(0x5A, 0x33, 0x12);
constexpr int kRankingTokenScoreDivisorMain = 3;
constexpr int kRankingTokenScoreDivisorDaily = 4;
constexpr const char* kRankingToken = "5001_4_1";
constexpr const char* kDiceIcon = "1001_1_1";
constexpr int kMissionOrdersFinished = 5;

// The rush score types and their tokens.
const std::map<std::string, std::string> kRushTokens = {
    {"RU01", "3001_4_1"}, {"RU02", "3002_4_1"}, {"RU03", "3003_4_1"}, {"RU04", "3004_4_1"}};

// The user-guide step of the first orders, sent when the finish is pressed.
const std::map<std::string, std::string> kGuideSteps = {
    {"0_1_1", "5_order_level1"},     {"0_2_1", "9_1storder_level2"},
    {"0_2_2", "10_2ndorder_level2"}, {"0_3_2", "14_1storder_level3"},
    {"0_3_1", "15_2ndorder_level3"}, {"0_3_3", "16_3rdorder_level3"},
    {"0_3_4", "17_4thorder_level3"}};

// The funnel step of a finished first order.
struct FunnelStep {
    int priority;
    const char* key;
};
// Looked up by the whole task id; an order that is not listed sends no funnel step.
const std::map<std::string, FunnelStep> kFinishFunnels = {
    {"0_2_1", {24, "lv2_task1"}}, {"0_2_2", {27, "lv2_task2"}}, {"0_3_2", {35, "lv3_donetask1"}}};

// The third number of a task id, the card's customer; 0 when missing.
int CustomerNumber(const std::string& taskID) {
    // Reads whatever follows the last underscore, so "0_3_2" gives 2. An id that ends in an
    // underscore, or has no digits there, makes stoi throw, and the catch turns that into 0.
    const size_t last = taskID.rfind('_');
    if (last == std::string::npos) return 0;
    try {
        return std::stoi(taskID.substr(last + 1));
    } catch (const std::exception&) {
        return 0;
    }
}

// The icon of a reward key: the coin's is "icon_gold".
std::string RewardIcon(const std::string& key) {
    return key == "Coin" ? "icon_gold" : "icon_" + key;
}

// What the saved boards hold of an item: from `counts` when counted there.
int Owned(const std::string& id, const std::unordered_map<std::string, int>* counts) {
    // An id that `counts` does not list is not taken as zero: it falls through to the data
    // controller, so a partial map still gives the right answer.
    if (counts) {
        if (auto it = counts->find(id); it != counts->end()) return it->second;
    }
    DataController* data = DataController::Instance();
    return data ? data->CountItem(id) : 0;
}

void PlaySound(const std::string& name) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(name);
}

GameObject* AddRow(GameObject* card, const std::string& name, Vec2 position, float width,
                   float height) {
    return engine::CreateUiObject(name, card, {0.5f, 0.5f}, position, {width, height});
}

// Makes the widgets that main and daily cards share. Nearly all optional parts start inactive,
// because the order is not known yet; SetUpData switches on the ones it needs.
void BuildCard(NewTaskUIItemController& card, bool daily) {
    GameObject* root = &card.gameObject();
    engine::AddImage(root, engine::art::kUiAtlas, ui::kPanel, engine::Image::Type::Sliced)->color =
        daily ? Color::Bytes(0xE4, 0xF2, 0xFF) : Color::White();
    auto* rect = root->GetComponent<engine::RectTransform>();
    rect->SetSize(kCardSize);

    card.SkeletonGraphicCustomer = customer_art::CreateCustomer(root, 0, daily);

    for (int k = 0; k < NewTaskUIItemController::kRequireSlots; ++k) {
        // Slots are 92 wide with a gap of 8, so their centres run rightwards from -22 in steps of
        // 100: -22, 78, 178 and so on.
        DisplayItem* slot =
            DisplayItem::Create(root, "Require" + std::to_string(k),
                                {-22 + k * (kRequireSize + 8), 56}, {kRequireSize, kRequireSize});
        // A tap opens the item's chain in the catalogue.
        slot->gameObject().AddComponent<engine::Button>()->onClick.Add(
            [slot] {
                // The item id is read from the slot at the moment of the tap, so one handler
                // serves whichever item the slot shows after a later SetUpData.
                if (UIController* hub = UIController::Instance()) {
                    hub->ShowLisItemByItemTypeID(slot->iid);
                }
            },
            slot);
        // The card has no room for names; the catalogue shows them.
        slot->iconNameText->gameObject().SetActive(false);
        slot->iconNameText = nullptr;
        slot->gameObject().SetActive(false);
        card.TaskRequireItems.emplace_back(slot);
    }
    GameObject* rewards = AddRow(root, "Rewards", {74, -28}, 232, kRewardSize + 8);
    engine::AddImage(rewards, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)
        ->color = Color::Bytes(0xF6, 0xE3, 0xC0);
    // The `<=` is deliberate in effect: it makes one frame more than kRewardSlots, which leaves
    // room for the experience icon that main orders show after their rewards.
    for (int r = 0; r <= NewTaskUIItemController::kRewardSlots; ++r) {
        GameObject* frame = AddRow(rewards, "Frame" + std::to_string(r), {-87 + r * kRewardStep, 0},
                                   kRewardSize, kRewardSize);
        GameObject* icon = engine::CreateStretchedUiObject("Icon", frame);
        auto* image = icon->AddComponent<engine::Image>();
        image->raycastTarget = false;
        auto* display = icon->AddComponent<DisplayItem>();
        display->image = image;
        frame->SetActive(false);
        // Frames and icons are added in pairs, so the same index in both lists belongs to the same
        // reward; SetUpData relies on that.
        card.TaskRewardFrames.emplace_back(frame);
        card.TaskRewardItems.emplace_back(display);
    }

    GameObject* token = AddRow(root, "EventToken", {-150, 100}, 60, 60);
    auto* tokenImage = token->AddComponent<engine::Image>();
    tokenImage->raycastTarget = false;
    auto* tokenDisplay = token->AddComponent<DisplayItem>();
    tokenDisplay->image = tokenImage;
    tokenDisplay->txtText =
        AddLabel(engine::CreateUiObject("Amount", token, {0.5f, 0}, {0, 0}, {90, 36}), "", 30,
                 Color::White(), kAmountOutline);
    token->SetActive(false);
    card.EventToken = tokenDisplay;

    GameObject* dice = AddRow(root, "Dice", {138, 100}, 120, 50);
    engine::AddImage(dice, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)->color =
        Color::Bytes(0x5C, 0xA8, 0xE8);
    engine::AddImage(engine::CreateUiObject("Icon", dice, {0, 0.5f}, {24, 0}, {56, 56}),
                     art::ItemIconAtlas(), std::string("icon_") + kDiceIcon)
        ->raycastTarget = false;
    card.txtDice = AddLabel(engine::CreateStretchedUiObject("Amount", dice, {44, 0, 0, 0}), "", 30,
                            Color::White(), kAmountOutline);
    dice->SetActive(false);
    card.tagDice = dice;

    auto& texts = engine::Texts();
    engine::Button* finish = AddLabelledButton(root, "BtnFinish", texts.Get("txt_serve"),
                                               ui::kButtonGreen, {80, -98}, {210, 74});
    finish->onClick.Add([&card] { card.OnBtnFinishClick(); }, &card);
    finish->gameObject().SetActive(false);
    card.BtnFinish = &finish->gameObject();
    engine::Button* fast =
        AddLabelledButton(root, "BtnFastFinish", ">>", ui::kButtonOrange, {-112, -98}, {110, 64});
    fast->onClick.Add([&card] { card.OnBtnFastFinishClick(); }, &card);
    fast->gameObject().SetActive(false);
    card.BtnFastFinish = &fast->gameObject();
}

}  // namespace

// The card comes back without an order and with `strip` not set here, which is why the other
// methods test `strip` for null. SetUpData has to run before the card shows anything useful.
NewTaskUIItemController* NewTaskUIItemController::Create(GameObject* parent, bool daily) {
    GameObject* object = engine::CreateUiObject(daily ? "DailyTaskItem" : "TaskItem", parent,
                                                {0.5f, 0.5f}, {}, kCardSize);
    NewTaskUIItemController* card = daily ? object->AddComponent<DailytaskUIController>()
                                          : object->AddComponent<NewTaskUIItemController>();
    card->IsDailyTask = daily;
    BuildCard(*card, daily);
    // The cast holds because `daily` chose the component type above. The daily parts are built
    // last, once the shared ones exist.
    if (daily) static_cast<DailytaskUIController*>(card)->BuildDailyParts();
    return card;
}

void NewTaskUIItemController::Awake() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnItemInShopChange, this);
    }
}

// Mirrors Awake: the bus was handed a raw pointer to this card, so it must be taken back before
// the card is gone.
void NewTaskUIItemController::OnDestroy() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::OnItemInShopChange, this);
    }
}

void NewTaskUIItemController::Handle(const Message& message) {
    if (message.type != RuvoMessageType::OnItemInShopChange) return;
    // Only active slots belong to the current order; inactive ones may still hold an item from an
    // earlier one.
    for (auto& slot : TaskRequireItems) {
        if (DisplayItem* item = slot.Get(); item && item->gameObject().activeSelf()) {
            item->CheckCanBuyInShop();
        }
    }
}

// Returns one flag per condition entry, in the same order. The need is summed per item across the
// list, so the same stock is not counted twice: with 2 of an item owned, entries asking for 2 and
// then 1 of it give true (2 >= 2) and false (2 < 3). An empty condition gives an empty list, which
// callers treat as finishable.
std::vector<bool> NewTaskUIItemController::CoveredEntries(
    const std::vector<KeyValue>& condition, const std::unordered_map<std::string, int>* counts) {
    std::vector<bool> covered;
    std::map<std::string, int> running;
    for (const KeyValue& entry : condition) {
        const int needed = running[entry.Key] += entry.GetValueToInt();
        covered.push_back(Owned(entry.Key, counts) >= needed);
    }
    return covered;
}

// The size of an order, from which tokens and dice are derived. Each entry adds its item level
// once, whatever amount it asks for: entries of level 4 and 6 give 10. Items the data controller
// does not know add nothing.
int NewTaskUIItemController::RequiredLevels(const std::vector<KeyValue>& condition) {
    DataController* data = DataController::Instance();
    int levels = 0;
    for (const KeyValue& entry : condition) {
        if (const ItemDataBase* item = data ? data->GetItemDataBase(entry.Key) : nullptr) {
            levels += item->ItemLevel;
        }
    }
    return levels;
}

// Binds the card to an order and can be called again for another one. Everything optional is
// hidden first, so nothing of the previous order stays visible when the new one has fewer items or
// rewards.
void NewTaskUIItemController::SetUpData(const GameTask& task) {
    if (GameObject* fast = BtnFastFinish.Get()) fast->SetActive(DeveloperTools::IsCheatActive());
    for (auto& slot : TaskRequireItems) slot->gameObject().SetActive(false);
    for (auto& frame : TaskRewardFrames) frame->SetActive(false);
    EventToken->gameObject().SetActive(false);
    gameTask = task;
    const std::string& taskID = gameTask.TaskID;
    gameObject().SetName((IsDailyTask ? "DailyTask_" : "Task_") + taskID);
    BtnFinish->SetName("BtnFinish_" + taskID);
    BtnFastFinish->SetName("BtnFastFinish_" + taskID);

    const std::vector<bool> covered = CoveredEntries(gameTask.CompleteCondition);
    bool finishable = true;
    // Entries beyond the available slots are not drawn, but `covered` still has a flag for them,
    // so they keep counting towards whether the order can be finished.
    const size_t slots = std::min(gameTask.CompleteCondition.size(), TaskRequireItems.size());
    if (gameTask.CompleteCondition.size() > slots) {
        engine::log::Error("order " + taskID + " asks for more items than its card shows");
    }
    for (size_t k = 0; k < slots; ++k) {
        const std::string& itemID = gameTask.CompleteCondition[k].Key;
        DisplayItem* slot = TaskRequireItems[k].Get();
        slot->gameObject().SetActive(true);
        slot->SetUpDataTask("icon_" + itemID, "", covered[k], false, itemID, false);
    }
    finishable = std::all_of(covered.begin(), covered.end(), [](bool c) { return c; });
    const int levels = RequiredLevels(gameTask.CompleteCondition);

    size_t frame = 0;
    // Rewards that find no free frame are left out of the display only; the payout works from the
    // order itself.
    for (const KeyValue& reward : gameTask.Rewards) {
        if (frame >= TaskRewardFrames.size()) break;
        TaskRewardFrames[frame]->SetActive(true);
        TaskRewardItems[frame]->SetUpData(RewardIcon(reward.Key));
        ++frame;
    }
    // Experience is not part of the reward list. FinishMainTask spawns it separately, so main
    // cards announce it with an icon of its own.
    if (!IsDailyTask && frame < TaskRewardFrames.size()) {
        TaskRewardFrames[frame]->SetActive(true);
        TaskRewardItems[frame]->SetUpData("icon_Exp");
    }

    SetUpEventToken(levels);
    BtnFinish->SetActive(finishable);
    if (finishable) gameObject().SetSiblingIndex(kFinishableSiblingIndex);

    DataController* data = DataController::Instance();
    // Adding the player's level varies the customer for the same order number: "0_3_2" at level 3
    // asks for customer 2 + 3 = 5.
    const int customer = CustomerNumber(taskID) + (data ? data->Level() : 0);
    if (engine::SkeletonAnimation* figure = SkeletonGraphicCustomer.Get()) {
        customer_art::SetLook(*figure, GetSkeletonDataAssetCustomer(customer), IsDailyTask);
        figure->SetAnimation("idle", true);
    }
    ResetPositionSkeletonGraphicCustomer();
    // Remembers the starting state, so the next CheckCanCompleteTask does not take an order that
    // was finishable from the start for one that has just become so, and plays no sound and asks
    // for no scroll.
    PreCheckFinish = finishable;
    if (finishable) {
        // Because PreCheckFinish is already true, the next check will see no change and will not
        // ask the board to re-mark its items, so it is asked here.
        if (GamePlayController* board = GamePlayController::Instance()) {
            board->CheckItemOnBoardCanDone();
        }
    }
    SetUpDice(levels);
}

// Works out the event token for an order of `levels`. The amount is cleared first, so each early
// return leaves PayTokens with nothing to pay; SetUpData has already hidden the token.
void NewTaskUIItemController::SetUpEventToken(int levels) {
    TokenAmount = 0;
    APIController* api = APIController::Instance();
    LiveopsController* live = LiveopsController::Instance();
    if (!api || !live || !api->IsLoadedLBData || !(live->IsInLBEvent || live->IsInRushEvent)) {
        return;
    }
    if (api->ScoreType == "TR01") {
        // Integer division rounds down: 10 levels give 3 tokens on a main order (10 / 3) and 2 on
        // a daily one (10 / 4). Small orders can come out at 0 and then show no token.
        tokenID = kRankingToken;
        TokenAmount =
            levels / (IsDailyTask ? kRankingTokenScoreDivisorDaily : kRankingTokenScoreDivisorMain);
    } else if (auto rush = kRushTokens.find(api->ScoreType);
               rush != kRushTokens.end() && !live->IsEndRush()) {
        // Rush tokens multiply instead of dividing: 10 levels give 30 on a main order and 20 on a
        // daily one. A rush that has ended leaves the amount at 0.
        tokenID = rush->second;
        TokenAmount = (IsDailyTask ? 2 : 3) * levels;
    }
    if (TokenAmount <= 0) return;
    DisplayItem* token = EventToken.Get();
    token->gameObject().SetActive(true);
    token->SetUpData("icon_" + tokenID, "x" + std::to_string(TokenAmount), false);
    const float side = tokenID == kRankingToken ? 120 : 60;
    token->gameObject().GetComponent<engine::RectTransform>()->SetSize({side, side});
}

// Works out the dice for an order of `levels`; outside the event the amount stays 0, which hides
// the tag and makes PayDice do nothing.
void NewTaskUIItemController::SetUpDice(int levels) {
    DiceAmount = 0;
    LiveopsController* live = LiveopsController::Instance();
    DataController* data = DataController::Instance();
    if (live && data && live->IsInEvent1001) {
        const MultiplierConfig& multipliers = data->MultiplierConfig;
        // A main order counts double its levels, a daily one a fifth of them but at least 1: 12
        // levels give 24 and 2, while 3 levels on a daily order give 1 instead of 0.
        const float factor = IsDailyTask ? static_cast<float>(std::max(levels / 5, 1))
                                         : static_cast<float>(2 * levels);
        const float multiplier = IsDailyTask ? multipliers.Event_1001_DailyTask_Reward
                                             : multipliers.Event_1001_Task_Reward;
        // The cast drops the fraction, so a factor of 3 with a multiplier of 1.5 pays 4 dice.
        DiceAmount = static_cast<int>(factor * multiplier);
    }
    tagDice->SetActive(DiceAmount > 0);
    if (DiceAmount > 0) txtDice->text = "x" + std::to_string(DiceAmount);
}

int NewTaskUIItemController::GetSkeletonDataAssetCustomer(int CustomerIndex) {
    ResourceHelper* resources = ResourceHelper::Instance();
    // Without the resource helper the index is passed on unchanged.
    return resources ? resources->GetSkeletonDataAssetCustomer(CustomerIndex) : CustomerIndex;
}

void NewTaskUIItemController::ResetPositionSkeletonGraphicCustomer() {
    if (engine::SkeletonAnimation* figure = SkeletonGraphicCustomer.Get()) {
        figure->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            kCustomerPosition);
    }
}

void NewTaskUIItemController::PlayCustomer(const std::string& clip) {
    engine::SkeletonAnimation* figure = SkeletonGraphicCustomer.Get();
    // Re-checks happen often; starting a clip that is already playing would throw the customer
    // back to its first frame each time.
    if (figure && figure->CurrentAnimation() != clip) figure->SetAnimation(clip, true);
}

// Compares the order with the boards again and updates ticks, button, customer and Score, by which
// the strip sorts. Score is the number of covered entries, plus kFinishableScore when all are
// covered: 2 of 3 gives 2, 3 of 3 gives 3 + kFinishableScore.
void NewTaskUIItemController::CheckCanCompleteTask() {
    isFinish = true;
    Score = 0;
    // While the strip goes through all its cards it lends them one shared count; called at any
    // other time, the card asks the data controller for each item.
    const std::vector<bool> covered =
        CoveredEntries(gameTask.CompleteCondition, strip ? strip->CountsInRecheck() : nullptr);
    for (size_t k = 0; k < covered.size(); ++k) {
        // `covered` can be longer than the row of slots, hence the bounds test.
        if (k < TaskRequireItems.size()) TaskRequireItems[k]->SetActiveSub(covered[k]);
        if (covered[k]) {
            ++Score;
        } else {
            isFinish = false;
        }
    }
    BtnFinish->SetActive(isFinish);
    if (isFinish) {
        gameObject().SetSiblingIndex(kFinishableSiblingIndex);
        Score += kFinishableScore;
        PlayCustomer("happy");
        engine::Preferences& prefs = engine::Prefs();
        const std::string seen = gameTask.TaskID + "CheckTask";
        // The preference marks that this order's "candone" event has been sent. Only the presence
        // of the key is tested, so repeated checks and later sessions with the same preferences do
        // not send it again.
        if (!prefs.HasKey(seen)) {
            prefs.SetString(seen, "");
            APIController::TrackTask(gameTask.TaskID, TaskQuestStatus::candone);
            prefs.Save();
        }
    } else {
        PlayCustomer(CalmClip());
    }
    GamePlayController* board = GamePlayController::Instance();
    // Only a change of state matters here. The board re-marks its items in both directions, but
    // the sound and the request to scroll belong to an order becoming finishable, not to one that
    // loses an item.
    if (!PreCheckFinish && isFinish) {
        if (board) board->CheckItemOnBoardCanDone();
        PreCheckFinish = true;
        if (!sfx_task_can_done.empty()) PlaySound(sfx_task_can_done);
        if (strip) strip->IsFocusTask = true;
    } else if (PreCheckFinish && !isFinish) {
        if (board) board->CheckItemOnBoardCanDone();
        PreCheckFinish = false;
    }
}

// Starts the finish but takes and pays nothing yet; that waits until after the ad and the delay in
// FinishMainRoutine.
void NewTaskUIItemController::OnBtnFinishClick() {
    // A card that is finishing takes no second press: no order finishes twice.
    if (isDailyTaskFinishing) return;
    // Set before the ad is opened, so presses during the ad or the delay are ignored. Only
    // ReopenFinish clears it in this code; a card that finishes keeps it until it is destroyed.
    isDailyTaskFinishing = true;
    PlaySound("sfx_task_done");
    AdsController* ads = AdsController::Instance();
    if (ads) ++ads->currentToMapCount;
    if (auto step = kGuideSteps.find(gameTask.TaskID); step != kGuideSteps.end()) {
        FirebaseServiceController::LogUserGuideByStep(step->second);
    }
    // The card may be destroyed while the ad or the timer is showing. The callbacks hold this
    // reference instead of `this` and do nothing once it is empty.
    engine::Ref<NewTaskUIItemController> self(this);
    if (ads && ads->IsInterstitialReady()) {
        ads->ShowInterstitial([self, ads] {
            ads->ShowRemoveAdsTimer([self] {
                if (NewTaskUIItemController* card = self.Get()) card->DoFinish();
            });
        });
    } else {
        DoFinish();
    }
}

// True when the card is still listed in its strip, or has none, and the data controller confirms
// the order against the current state. Every other outcome, a missing data controller included,
// logs the warning and returns false.
bool NewTaskUIItemController::CanStillFinish() const {
    const bool inStrip =
        !strip || std::find(strip->taskItemControllers.begin(), strip->taskItemControllers.end(),
                            this) != strip->taskItemControllers.end();
    DataController* data = DataController::Instance();
    if (inStrip && data && data->CheckTaskCanDone(gameTask)) return true;
    engine::log::Warning("order " + gameTask.TaskID +
                         " can no longer be finished: its items left the boards");
    return false;
}

// Calls the finish off: presses are accepted again, and the re-check hides the button if items are
// now missing.
void NewTaskUIItemController::ReopenFinish() {
    isDailyTaskFinishing = false;
    CheckCanCompleteTask();
}

// Takes the order's items one unit at a time. Items of the board in play go through the board, the
// others straight out of the saved data.
void NewTaskUIItemController::RemoveRequiredItems() const {
    DataController* data = DataController::Instance();
    if (!data) return;
    GamePlayController* board = GamePlayController::Instance();
    bool offBoard = false;
    for (const KeyValue& entry : gameTask.CompleteCondition) {
        for (int unit = 0; unit < entry.GetValueToInt(); ++unit) {
            std::shared_ptr<IngameItemData> item = data->GetRandomIngameItemData(entry.Key);
            // Leaves only the loop over units: the remaining units of this entry are skipped, the
            // next entry is still handled.
            if (!item) break;
            ServiceCalls::Record("InfoDetailController::CheckResetWhenDestroyItemFinishTask",
                                 {{"item", item->ID}});
            // Compares shared pointers, so it looks for this very item object, not for another one
            // with the same id.
            const bool onBoard = board && board->IIDOnBoard &&
                                 std::find(board->IIDOnBoard->begin(), board->IIDOnBoard->end(),
                                           item) != board->IIDOnBoard->end();
            if (onBoard) {
                board->DestroyItem(*item);
            } else {
                data->RemoveIngameItemData(item.get());
                // Only noted here, so the strip re-checks its cards once after the loop rather
                // than after each removed item.
                offBoard = true;
            }
        }
    }
    // The board announces its own removals; the other board's are news to the strip.
    if (offBoard && strip) strip->CheckCanCompleteTask();
}

// Pays the amount that SetUpEventToken stored. Ranking tokens are spawned one by one, so an amount
// of 3 gives three of them, and no score is posted here; rush tokens are posted as one score and
// shown as one flying reward.
void NewTaskUIItemController::PayTokens() {
    if (TokenAmount <= 0) return;
    UIController* hub = UIController::Instance();
    if (tokenID == kRankingToken) {
        for (int t = 0; t < TokenAmount && hub; ++t) {
            hub->SpawnEventToken(tokenID, &gameObject(), "event", "ranking");
        }
        return;
    }
    // The score is posted whether or not there is a hub or a rush card; those two are needed only
    // for the animation.
    if (APIController* api = APIController::Instance()) api->PostScore(TokenAmount);
    EventRushTaskController* rush = strip ? strip->EventRushTask : nullptr;
    if (hub && rush) {
        // The event card may be gone by the time the callback runs, so it is reached through a
        // reference that is tested first.
        engine::Ref<EventRushTaskController> card(rush);
        hub->SpawnEventItemReward(tokenID, TokenAmount, gameObject().transform().Position(),
                                  rush->gameObject().transform().Position(), [card] {
                                      if (EventRushTaskController* c = card.Get()) c->UpdateData();
                                  });
    }
}

// Credits the dice to the event data before any animation, so the player gets them even when there
// is no dice card to fly to. `logEarn` decides only whether the gain is logged.
void NewTaskUIItemController::PayDice(bool logEarn) {
    DataController* data = DataController::Instance();
    if (DiceAmount <= 0 || !data) return;
    data->LiveopsData().Event1001.AddDice(EEvent1001Dice::White, DiceAmount);
    UIController* hub = UIController::Instance();
    Event1001TaskController* diceCard = strip ? strip->Event1001Task : nullptr;
    if (hub && diceCard) {
        engine::Ref<Event1001TaskController> card(diceCard);
        hub->SpawnEventItemReward(kDiceIcon, DiceAmount, gameObject().transform().Position(),
                                  diceCard->gameObject().transform().Position(), [card] {
                                      if (Event1001TaskController* c = card.Get()) c->UpdateData();
                                  });
    }
    if (logEarn) APIController::LogResourceEarn("dice", DiceAmount, "gameplay", "task");
}

void NewTaskUIItemController::LeaveStrip(bool checkFinishAll) {
    if (strip) {
        // The card has to be off the list before the finish-all check, which would otherwise still
        // find this order among the strip's cards.
        strip->RemoveCard(this);
        if (checkFinishAll) strip->CheckFinishAllTask(true);
    }
    // Destruction is delayed, so the object still exists while FinishMainTask does its remaining
    // work.
    engine::Object::Destroy(&gameObject(), kDestroyDelaySeconds);
}

void NewTaskUIItemController::DoFinish() {
    StartRoutine(FinishMainRoutine());
}

// The delayed part of a normal finish. The check comes after the wait, and nothing suspends
// between it and the removal, so the items it found are the ones taken. Mission progress is added
// only once the check has passed.
engine::Routine NewTaskUIItemController::FinishMainRoutine() {
    co_await engine::WaitForSecondsRealtime(kFinishDelaySeconds);
    // The items may have left the boards while the ad showed.
    if (!CanStillFinish()) {
        ReopenFinish();
        co_return;
    }
    DailyMissionsController::OnAddDailyMissionsDataValue(kMissionOrdersFinished, 1);
    RemoveRequiredItems();
    FinishMainTask(true);
}

// Completes the order and pays it. `fromBoard` is true for a normal finish; the fast finish passes
// false, which skips the dice log, the funnel step and the ranking preload. Taking the items is
// the caller's job.
void NewTaskUIItemController::FinishMainTask(bool fromBoard) {
    DataController* data = DataController::Instance();
    if (!data) return;
    // A copy of its own, so the steps after the card has left the strip do not depend on the
    // card's field.
    const GameTask task = gameTask;
    data->OnFinishTask(task);
    // The payouts start their animations from the card's position, so they run before LeaveStrip.
    PayTokens();
    PayDice(fromBoard);
    if (UIController* hub = UIController::Instance()) {
        hub->SpawnTaskReward(task, &gameObject());
        hub->SpawnRewardExp(gameObject().transform().Position(), false);
    }
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    LeaveStrip(true);
    // Saved after the order is marked finished and the dice are added, so one save holds both.
    data->SaveData(true);
    APIController::TrackTask(task.TaskID, TaskQuestStatus::done);
    if (!fromBoard) return;
    if (auto funnel = kFinishFunnels.find(task.TaskID); funnel != kFinishFunnels.end()) {
        APIController::TrackingFunnel(funnel->second.priority, funnel->second.key);
    }
    // Asks for the ranking list on finishes at exactly level 10, and only while the data
    // controller allows the preload.
    if (data->Level() == 10 && data->CanPreLoadRanking()) {
        if (APIController* api = APIController::Instance()) api->GetListEventRanking(true);
    }
}

// Finishes at once, without an ad, a delay or a check of the items, and takes none from the
// boards. It shares the flag with the normal button, so the two cannot both finish the same order.
void NewTaskUIItemController::OnBtnFastFinishClick() {
    // The testers' tool: a preference alone grants nothing.
    if (!DeveloperTools::IsCheatActive() || isDailyTaskFinishing) return;
    isDailyTaskFinishing = true;
    DailyMissionsController::OnAddDailyMissionsDataValue(kMissionOrdersFinished, 1);
    FinishMainTask(false);
}

// Clearing the amount matters as much as hiding the icon: PayTokens reads it, so an order finished
// after the rush pays no tokens.
void NewTaskUIItemController::OnEndEventRush() {
    TokenAmount = 0;
    EventToken->gameObject().SetActive(false);
}
