/*
 * Grants rewards and sends props flying to the places on the HUD where they are counted; also runs
 * the toast, the permission prompt and the side regions. In SpawnTaskReward and SpawnReward the
 * balance or the item queue changes before the flight begins, so a fly-in shows a grant that has
 * already happened. SpawnTaskReward handles the three currencies itself and hands other keys to
 * SpawnReward unit by unit, which asks GetFlyAnimationTarget where to send the prop. The event and
 * pooled fly-ins grant nothing themselves and leave any effect to the caller's callback.
 */
#include "progression/UIController.h"

#include <algorithm>

#include "board/GamePlayController.h"
#include "board/InfoDetailController.h"
#include "board/ListItemInfoPanelController.h"
#include "core/ConfigRecords.h"
#include "core/DataController.h"
#include "core/PlayerPrefController.h"
#include "core/ScreenArt.h"
#include "core/ServiceCalls.h"
#include "core/SmartPool.h"
#include "core/ToolHelper.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "liveops/dice/Event1001Controller.h"
#include "online/APIController.h"
#include "online/NotificationPermissionPanelController.h"
#include "platform/Permissions.h"
#include "progression/BuyEnergyController.h"
#include "progression/CurveMove.h"
#include "progression/ItemDoneTaskController.h"
#include "progression/RewardRule.h"
#include "progression/TopBarController.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kPermissionPref = "permission_notification";

// Shifts the point by up to kFlyUnit on each axis, drawn separately, so props of one burst spread
// over a square instead of lying on top of each other.
Vec2 Scattered(Vec2 at) {
    engine::Random& random = engine::Random::Shared();
    return at + Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * kFlyUnit;
}

// An absent animator is skipped here, which lets the Show and Hide methods below call without
// checks of their own.
void Play(const engine::Ref<engine::Animator>& animator, const char* state) {
    if (engine::Animator* a = animator.Get()) a->Play(state);
}

}  // namespace

GameObject* UIController::AddToast(GameObject* screen, Vec2 position) {
    GameObject* toast =
        engine::CreateUiObject("Notification", screen, {0.5f, 0.5f}, position, {820, 120});
    engine::AddImage(toast, engine::art::kUiAtlas, engine::art::ui::kPill,
                     engine::Image::Type::Sliced)
        ->color = engine::Color(0.12f, 0.1f, 0.16f, 0.85f);
    // The label stays empty until ShowNotification, which finds it by its type among the toast's
    // children rather than by the object name.
    AddLabel(engine::CreateStretchedUiObject("Text", toast, {30, 30, 10, 10}), "", 44,
             engine::Color::White(), engine::Color::Clear());
    // Must start inactive: ShowNotification takes an active toast for one still on display and
    // drops the new text.
    toast->SetActive(false);
    return toast;
}

// --- rewards ---

void UIController::OnRewards(const std::vector<KeyValue>& rewards, const std::string& source,
                             bool isRewardWithBox) {
    // The grant and the popup both work on this copy, so the caller's list stays as it was.
    Pack pack;
    pack.Items = rewards;
    // Has to come before the std::move below, after which the pack's list can no longer be relied
    // on.
    reward_rule::GrantAll(pack.Items, source, reward_rule::Path::Popup);
    RewardPanelController::Spawn(isRewardWithBox ? RewardWithBoxPanel : RewardPanel,
                                 std::move(pack), true);
}

void UIController::SpawnTaskReward(const GameTask& gameTask, GameObject* tf) {
    // Tasks of these two types get neither a grant nor an effect from this method.
    if (gameTask.TaskType == 4 || gameTask.TaskType == 5) return;
    TopBarController* top = TopBarController::Instance();
    GameObject* from = tf ? tf : &gameObject();
    const Vec2 at = from->transform().Position();
    for (const KeyValue& entry : gameTask.Rewards) {
        const bool currency = entry.Key == "Coin" || entry.Key == "Gem" || entry.Key == "Energy";
        // The last flag is off for currencies and on for other keys. An entry without a readable
        // amount is skipped, and the rest of the list is still granted.
        const std::optional<int> v = reward_rule::ReadAmount(entry, "task", !currency);
        if (!v) continue;
        if (entry.Key == "Coin") {
            // The balance changes whether or not there is a top bar; a missing bar costs just the
            // effect. Gems and energy follow the same order.
            reward_rule::AddGold(*v);
            if (top) top->SpawnEarnGoldEffect(Scattered(at), *v);
            reward_rule::ReportEarn("coin", *v, "coin_earn_Task", "gameplay", "task");
        } else if (entry.Key == "Gem") {
            reward_rule::AddGem(*v);
            if (top) top->SpawnEarnRubyEffect(Scattered(at), *v);
            reward_rule::ReportEarn("gem", *v, "gem_earn_Task", "gameplay", "task");
        } else if (entry.Key == "Energy") {
            reward_rule::AddEnergy(*v, true);
            if (top) top->SpawnEarnEnergyEffect(Scattered(at), *v);
        } else {
            // An entry of amount 3 makes three calls, each with its own prop and its own grant;
            // zero or less makes none.
            for (int unit = 0; unit < *v; ++unit)
                SpawnReward(entry.Key, at, "gameplay", "task", true);
        }
    }
}

// Reads the id into a type and an amount, creates the prop at its start, then grants by type and
// lets the prop fly. Currencies go straight to the balance, anything else joins the item queue.
void UIController::SpawnReward(const std::string& rewardID, Vec2 spawnPosition,
                               const std::string& source, const std::string& sourceDetail,
                               bool ajustSpawnPos) {
    const std::optional<reward_rule::RewardItem> item = reward_rule::ReadItem(rewardID, source);
    DataController* data = DataController::Instance();
    // Checked before the prop is created, so an unreadable id leaves no stray object on the fly-in
    // layer. The data controller is required for currencies too, although just the queue branch
    // uses it.
    if (!item || !data) return;
    engine::GameObject* prop = ItemDoneTaskController::Template()->Instantiate(FlyInLayer());
    prop->transform().SetPosition(spawnPosition);
    // A point read now, not an object to track: the prop heads for where the target stands at this
    // moment.
    const Vec2 target = WorldPositionOf(GetFlyAnimationTarget(item->typeId));
    // Borrows the locals by reference, which holds because every use runs before this method
    // returns. The arrival it passes on runs later, so that one must not capture locals by
    // reference.
    auto fly = [&](std::function<void()> arrival) {
        prop->GetComponent<ItemDoneTaskController>()->SetUpData(
            rewardID, target, std::move(arrival), ajustSpawnPos, false);
    };
    switch (item->typeId) {
        case reward_rule::kGemItem:
            reward_rule::AddGem(*item->amount);
            fly({});
            reward_rule::ReportEarn("gem", *item->amount, "gem_earn_reward", source, sourceDetail);
            return;
        case reward_rule::kGoldItem:
            reward_rule::AddGold(*item->amount);
            fly({});
            reward_rule::ReportEarn("coin", *item->amount, "coin_earn_reward", source,
                                    sourceDetail);
            return;
        case reward_rule::kEnergyItem:
            reward_rule::AddEnergy(*item->amount, true);
            fly({});
            return;
        default: {
            auto queued = std::make_shared<IngameItemData>();
            queued->ID = rewardID;
            // Queued before the flight, so the item is kept even if the scene closes while the
            // prop is in the air.
            data->AddItemInQueue(std::move(queued), false);
            // Looks the board up on arrival instead of capturing it, as it may be gone by then.
            // Without a board the arrival does nothing and the item is already in the queue.
            fly([] {
                if (GamePlayController* board = GamePlayController::Instance()) {
                    board->InitInQueueItem();
                }
            });
            // Of the types that reach this branch, this is the one reported as an earned resource,
            // with a quantity of 1.
            if (item->typeId == 209) {
                APIController::LogResourceEarn("time_skip", 1, source, sourceDetail);
            }
        }
    }
}

void UIController::ShowDiscoveryReward(const std::string& ItemID, int Level) {
    DiscoveryRewardsPanel::Spawn()->SetUpData(ItemID, Level);
}

// --- services ---

void UIController::ShowNotification(const std::string& text) {
    engine::GameObject* toast = goNotification.Get();
    // A text that comes while the toast is up is dropped, not kept for later.
    if (!toast || toast->activeSelf()) return;
    // Set before the toast is activated, so it doesn't appear with the previous message.
    if (auto* label = toast->GetComponentInChildren<engine::Text>(true)) label->text = text;
    toast->SetActive(true);
    StartRoutine(HideNotification());
}

engine::Routine UIController::HideNotification() {
    // Real time keeps the toast from hanging when game time is slowed or stopped.
    co_await engine::WaitForSecondsRealtime(kNotificationSeconds);
    // The reference is read again because the toast may be gone after the wait. Switching it off
    // also lets ShowNotification accept the next text.
    if (engine::GameObject* toast = goNotification.Get()) toast->SetActive(false);
}

// Passes three gates in turn: the stored flag, the time since the last prompt and the system's own
// answer. Each of them can end the call with false.
bool UIController::ShowNotificationPermissionPanel(const std::string& itemID, float percent) {
    engine::Preferences& prefs = engine::Prefs();
    if (prefs.GetInt(kPermissionPref, 0) != 0) return false;
    const double now = ToolHelper::ConvertToUnixTimeNow();
    // A gap of 43,199 seconds still returns false, 43,200 goes on. A device clock set back behind
    // the stored time gives a negative gap and returns false as well.
    if (now - PlayerPrefController::SuggestNotiTimeStamp() < kPermissionPromptSeconds) return false;
    if (platform::Permissions::HasUserAuthorizedPermission(kPermission)) {
        // Remembers the granted permission, so later calls end at the first gate.
        prefs.SetInt(kPermissionPref, 1);
        return false;
    }
    // Stamped as the panel opens, not when it is answered, so a prompt closed without a choice
    // still starts the waiting time.
    PlayerPrefController::SetSuggestNotiTimeStamp(static_cast<float>(now));
    GameObject::Create("NotificationPermissionPanel")
        ->AddComponent<NotificationPermissionPanelController>()
        ->Init(itemID, percent);
    return true;
}

void UIController::ShowBuyEnergy() {
    BuyEnergyController::Spawn(true);
}

void UIController::OnShowInfo(const std::shared_ptr<IngameItemData>& iid) {
    // The member hides the class of the same name here. It is null on a screen without the info
    // bar, and the call then does nothing.
    if (InfoDetailController) InfoDetailController->SetUpData(iid);
}

void UIController::ShowLisItemByItemTypeID(const std::string& itemID) {
    ListItemInfoPanelController::Spawn(itemID);
}

// --- the side regions ---

void UIController::ShowAllMainMenuUI(bool) {
    // Each region has its own animator, so the order is free and an absent one doesn't hold back
    // the others.
    ShowLeft();
    ShowRight();
    ShowBottomLeft();
    ShowBottomRight();
    ShowTopRight();
}

void UIController::HideAllMainMenuUI(bool) {
    HideLeft();
    HideRight();
    HideBottomRight();
    HideBottomLeft();
    HideTopRight();
}

void UIController::SetUpUI() {
    ShowAllMainMenuUI(false);
}

void UIController::ShowLeft() {
    Play(AniLeft, "LeftOn");
}
void UIController::ShowRight() {
    Play(AniRight, "RightOn");
}
void UIController::ShowBottomLeft() {
    Play(AniBotLeft, "BottomLeftOn");
}
void UIController::ShowBottomRight() {
    Play(AniBotRight, "BottomRightOn");
}
void UIController::ShowTopRight() {
    Play(AniTopRight, "TopLeftOn");
}
void UIController::HideLeft() {
    Play(AniLeft, "LeftOff");
}
void UIController::HideRight() {
    Play(AniRight, "RightOff");
}
void UIController::HideBottomRight() {
    Play(AniBotRight, "BottomRightOff");
}
void UIController::HideBottomLeft() {
    Play(AniBotLeft, "BottomLeftOff");
}
void UIController::HideTopRight() {
    Play(AniTopRight, "TopLeftOff");
}

// --- fly-ins ---

void UIController::SpawnEventItemReward(const std::string& rewardID, int amount, Vec2 spawnPos,
                                        Vec2 desPos, const std::function<void()>& callBack) {
    if (amount <= 0) return;
    // An amount of 25 gives 10 props and so 10 arrivals, an amount of 3 gives 3. A callback must
    // therefore not count one unit per arrival.
    for (int i = 0; i < std::min(amount, kMostEventProps); ++i) {
        engine::GameObject* prop = ItemDoneTaskController::Template()->Instantiate(FlyInLayer());
        prop->transform().SetPosition(Scattered(spawnPos));
        prop->GetComponent<ItemDoneTaskController>()->SetUpData(rewardID, desPos, callBack, true,
                                                                false);
    }
}

void UIController::SpawnEventToken(const std::string& tokenID, GameObject* tf,
                                   const std::string& source, const std::string& sourceDetail) {
    // Goes through SpawnReward, so unlike SpawnEventItemReward this also grants the item.
    SpawnReward(tokenID, (tf ? tf : &gameObject())->transform().Position(), source, sourceDetail,
                true);
}

// Shared body of the two pooled fly-ins; `exactStart` picks both the starting point and the setup
// call of the prop.
void UIController::SpawnPooled(const std::string& rewardID, int amount, GameObject* parent,
                               Vec2 spawnPos, Vec2 desPos, const std::function<void()>& callBack,
                               bool exactStart) {
    SmartPool* pool = SmartPool::Instance();
    // Without a pool, or with nothing to show, `callBack` does not run at all, so a caller can't
    // count on it for the grant itself.
    if (!pool || amount <= 0) return;
    // An amount of 9 gives 9 props. From 10 upwards the count is drawn from 7 with 13 + 1 passed
    // as the upper end, so 10 and 500 look alike.
    const int props = amount > kMostExactPooledProps
                          ? engine::Random::Shared().Range(kFewestPooledProps, kMostPooledProps + 1)
                          : amount;
    const auto& prefab = ItemDoneTaskController::PooledTemplate();
    for (int i = 0; i < props; ++i) {
        GameObject* prop = pool->Spawn(prefab, parent ? parent : FlyInLayer());
        engine::Ref<GameObject> self = prop;
        // Captures copies, because it runs after this method has returned.
        auto arrive = [callBack, self] {
            if (callBack) callBack();
            // Pool and prop are tested after the callback, since either may have gone during the
            // flight or through the callback itself.
            if (SmartPool* p = SmartPool::Instance(); p && self) p->Despawn(self.Get());
        };
        auto* controller = prop->GetComponent<ItemDoneTaskController>();
        // A pooled prop may still stand where its last flight ended, so both branches place it
        // before setting it up.
        if (exactStart) {
            prop->transform().SetPosition(spawnPos);
            controller->SetUpDataAjust(rewardID, desPos, arrive);
        } else {
            prop->transform().SetPosition(Scattered(spawnPos));
            controller->SetUpData(rewardID, desPos, arrive, true, false);
        }
    }
}

void UIController::SpawnItemRewardPool(const std::string& rewardID, int amount, GameObject* parent,
                                       Vec2 spawnPos, Vec2 desPos,
                                       const std::function<void()>& callBack) {
    SpawnPooled(rewardID, amount, parent, spawnPos, desPos, callBack, false);
}

void UIController::SpawnItemRewardPoolAjust(const std::string& rewardID, int amount,
                                            GameObject* parent, Vec2 spawnPos, Vec2 desPos,
                                            const std::function<void()>& callBack) {
    SpawnPooled(rewardID, amount, parent, spawnPos, desPos, callBack, true);
}

// Purely visual: no experience is added here, and the arrival callback is empty.
void UIController::SpawnRewardExp(Vec2 spawnPosition, bool ajustSpawnPos) {
    TopBarController* top = TopBarController::Instance();
    engine::GameObject* prop = ItemDoneTaskController::Template()->Instantiate(FlyInLayer());
    prop->transform().SetPosition(spawnPosition);
    // Without a top bar or level text the prop flies to a default Vec2 instead of being left out.
    const Vec2 target = top && top->levelText ? top->levelText->transform().Position() : Vec2{};
    prop->GetComponent<ItemDoneTaskController>()->SetUpData("Exp", target, {}, ajustSpawnPos,
                                                            false);
}

// May return null, when the top bar, its counter or the chosen button is absent.
GameObject* UIController::GetFlyAnimationTarget(int TypeItemID) const {
    TopBarController* top = TopBarController::Instance();
    auto objectOf = [](const engine::Ref<engine::Text>& text) -> GameObject* {
        engine::Text* t = text.Get();
        return t ? &t->gameObject() : nullptr;
    };
    switch (TypeItemID) {
        case reward_rule::kGemItem:
            return top ? objectOf(top->rubyText) : nullptr;
        case reward_rule::kGoldItem:
            return top ? objectOf(top->goldText) : nullptr;
        case reward_rule::kEnergyItem:
            return top ? objectOf(top->energyText) : nullptr;
        default:
            // The choice rests on whether a board exists, not on IsInGameplay; an unset queue
            // button is not replaced by the play button.
            return GamePlayController::Instance() ? tfInQueue.Get() : goBtnPlay.Get();
    }
}

GameObject* UIController::GetTransformDice(int type) const {
    if (TfDice.empty()) return nullptr;
    // Outside the event the first entry serves for every type.
    if (!IsInEvent1001) return TfDice[0].Get();
    Event1001Controller* dice = Event1001Controller::Instance();
    const bool current = dice && type == static_cast<int>(dice->CurrentDice);
    // With two entries and a current dice of 2, type 2 gets the first entry and type 1 the second.
    // A single entry serves both; without the event's controller no type counts as current.
    return (current || TfDice.size() < 2 ? TfDice[0] : TfDice[1]).Get();
}
