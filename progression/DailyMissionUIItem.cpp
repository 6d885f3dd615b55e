/*
 * Builds one row of the daily missions popup, fills it from the mission's data and saved state,
 * and handles its two buttons. Create only lays out the parts; SetUpData must run afterwards to
 * set the texts and choose between Claim, Find and the claimed tick. OnBtnClaimClick marks the
 * mission, pays its reward, then refreshes the row, the save and the panel's chests in that order.
 * OnBtnFindClick closes the popup and opens the place where the mission can be played.
 */
#include "progression/DailyMissionUIItem.h"

#include "board/GamePlayState.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/Numbers.h"
#include "core/ResourceHelper.h"
#include "core/SceneNames.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "monetization/offers/RelaxCornerIcon.h"
#include "platform/FirebaseAnalytics.h"
#include "progression/DailyMissionPanelController.h"
#include "progression/DailyMissionsController.h"
#include "progression/RewardRule.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::art::ui;

const Color kBrown = Color::Bytes(0x6B, 0x4A, 0x2E);
const Color kGrey = Color::Bytes(0x9A, 0x9A, 0x9A);
constexpr const char* kStartPref = "LogDailyMissionStart";

bool SceneOpen(const char* name) {
    return engine::SceneManager::GetSceneByName(name) != nullptr;
}

// The restaurant's play button, pressed for the player.
void PlayAction() {
    UIController* hub = UIController::Instance();
    GameObject* play = hub ? hub->goBtnPlay.Get() : nullptr;
    // Without the hub, its play button or the open restaurant scene, the press is simply dropped.
    if (!play || !SceneOpen(scene_names::kDecoration)) return;
    if (auto* button = play->GetComponent<engine::Button>()) button->onClick.Invoke();
}

void OpenShop(const char* region) {
    if (TopBarController* top = TopBarController::Instance()) top->OnClickOpenShop(region);
}

// The reward icons share one spot and start hidden; SetUpData shows the one that fits the reward's
// key.
GameObject* AddIcon(GameObject* row, const std::string& name, const std::string& icon) {
    GameObject* object = engine::CreateUiObject(name, row, {0, 0.5f}, {76, 4}, {84, 84});
    engine::AddImage(object, art::ItemIconAtlas(), icon)->raycastTarget = false;
    object->SetActive(false);
    return object;
}

}  // namespace

DailyMissionUIItem* DailyMissionUIItem::Create(GameObject* parent, int id, float width) {
    auto& texts = engine::Texts();
    GameObject* row = engine::CreateUiObject("Mission_" + std::to_string(id), parent, {0.5f, 0.5f},
                                             {}, {width, kRowHeight});
    engine::AddImage(row, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)->color =
        Color::Bytes(0xFF, 0xF6, 0xE4);
    auto* item = row->AddComponent<DailyMissionUIItem>();
    item->ID = id;
    item->iconCash = AddIcon(row, "IconCoin", "icon_gold");
    item->iconGem = AddIcon(row, "IconGem", "icon_Gem");
    item->iconEnergy = AddIcon(row, "IconEnergy", "icon_Energy");
    item->txtReward = AddLabel(engine::CreateUiObject("Reward", row, {0, 0}, {76, 20}, {130, 40}),
                               "", 30, Color::White(), kBrown);

    GameObject* info = engine::CreateUiObject("Info", row, {0, 0.5f}, {400, 0}, {460, kRowHeight});
    item->goInfo = info;
    item->txtName = AddBodyText(info, "Name", "", {0, 20}, {460, 56}, 34);
    item->txtCount = AddBodyText(info, "Count", "", {0, -28}, {460, 44}, 30);

    GameObject* claimed = engine::CreateUiObject("Claimed", row, {1, 0.5f}, {-110, 0}, {170, 90});
    engine::AddImage(claimed, engine::art::kUiAtlas, ui::kCheck)->raycastTarget = false;
    claimed->SetActive(false);
    item->goClaimed = claimed;

    engine::Button* claim =
        AddLabelledButton(row, "Claim_" + std::to_string(id), texts.Get("txt_claim"),
                          ui::kButtonGreen, {0, 0}, {190, 84});
    // Claim and Find are anchored to the same place at the row's right edge, which works because
    // SetUpData never shows both.
    claim->gameObject().GetComponent<engine::RectTransform>()->Anchor({1, 0.5f}, {-120, 0},
                                                                      {190, 84});
    claim->onClick.Add([item] { item->OnBtnClaimClick(); }, item);
    item->btnClaim = &claim->gameObject();
    engine::Button* find = AddLabelledButton(row, "Find_" + std::to_string(id), texts.Get("txt_go"),
                                             ui::kButtonBlue, {0, 0}, {190, 84});
    find->gameObject().GetComponent<engine::RectTransform>()->Anchor({1, 0.5f}, {-120, 0},
                                                                     {190, 84});
    find->onClick.Add([item] { item->OnBtnFindClick(); }, item);
    item->btnFind = &find->gameObject();
    return item;
}

void DailyMissionUIItem::SetUpData() {
    data = DailyMissionsController::GetDailyMissionsData(ID);
    const KeyValue* saved = DailyMissionsController::GetDailyMissionsSave(ID);
    DataController* player = DataController::Instance();
    // Without data, a save entry or a player the row keeps its previous look.
    if (!data || !saved || !player) return;
    // Only the first reward counts, here and in OnBtnClaimClick; an empty list gives a default
    // KeyValue.
    const KeyValue reward = data->Rewards.empty() ? KeyValue() : data->Rewards.front();
    iconEnergy->SetActive(reward.Key == "Energy");
    iconGem->SetActive(reward.Key == "Gem");
    iconCash->SetActive(reward.Key == "Coin");
    imgIcon = nullptr;
    for (auto* icon : {iconEnergy.Get(), iconCash.Get(), iconGem.Get()}) {
        if (icon->activeSelf()) imgIcon = icon->GetComponent<engine::Image>();
    }
    const bool claimed = saved->Value == DailyMissionsController::kClaimed;
    // Claiming overwrites the saved value with kClaimed, so the progress is no longer in it and
    // the full count is shown instead, such as 5/5.
    const int progress = claimed ? data->Count : DailyMissionsController::SavedProgress(*saved);
    goClaimed->SetActive(claimed);
    // Together with the tick above, exactly one of the three is visible: claimed, ready to claim,
    // or still to do.
    btnClaim->SetActive(!claimed && progress >= data->Count);
    btnFind->SetActive(!claimed && progress < data->Count);
    const int amount = reward.GetValueToInt();
    // Coins grow with the player's level: an amount of 20 at level 3 shows 60. OnBtnClaimClick
    // uses the same product, so the two must change together.
    txtReward->text =
        reward.Key == "Coin" ? std::to_string(amount * player->Level()) : reward.Value;
    std::string name = engine::Texts().Get("txt_Mission_Name_" + std::to_string(ID));
    // From mission 11 on, the first {0} in the name becomes the mission's count; a text without it
    // stays as it is.
    if (ID > 10) {
        const size_t slot = name.find("{0}");
        if (slot != std::string::npos) name.replace(slot, 3, std::to_string(data->Count));
    }
    txtName->text = name;
    txtCount->text = std::to_string(progress) + "/" + std::to_string(data->Count);
    if (engine::Image* icon = imgIcon.Get()) icon->color = claimed ? kGrey : Color::White();
    // Ready rows go to the top and claimed ones to the end, while the others are not moved. When
    // several are ready, the one refreshed last ends up first.
    if (claimed) {
        gameObject().SetAsLastSibling();
    } else if (progress >= data->Count) {
        gameObject().SetAsFirstSibling();
    }
}

void DailyMissionUIItem::OnBtnClaimClick() {
    DataController* player = DataController::Instance();
    KeyValue* saved = DailyMissionsController::GetDailyMissionsSave(ID);
    data = DailyMissionsController::GetDailyMissionsData(ID);
    // Only a mission at its count pays, whatever the save says.
    if (!player || !saved || !data || saved->Value == DailyMissionsController::kClaimed ||
        DailyMissionsController::SavedProgress(*saved) < data->Count) {
        return;
    }
    engine::Preferences& prefs = engine::Prefs();
    const std::optional<double> started = ParseDouble(prefs.GetString(kStartPref, "0"));
    // The preference holds the time of the last StartDailyMission event as text. A missing or
    // unreadable value counts as 0, and the new time is stored whenever the event is sent.
    if (ToolHelper::IsPassNextDay(started.value_or(0))) {
        prefs.SetString(kStartPref, std::to_string(GlobalTimer::GameNow()));
        FirebaseServiceController::LogEvent("StartDailyMission");
    }
    // Set before the reward is paid, so that another press stops at the check above.
    saved->Value = DailyMissionsController::kClaimed;
    const KeyValue reward = data->Rewards.empty() ? KeyValue() : data->Rewards.front();
    const int amount = reward.GetValueToInt();
    const std::string id = std::to_string(ID);
    // Taken before SetUpData, which moves the claimed row to the end of the list, so the effect
    // starts where the player pressed.
    const engine::Vec2 from = gameObject().transform().Position();
    // The top bar is needed only for the flying effects; the reward is paid without it too.
    TopBarController* top = TopBarController::Instance();
    if (reward.Key == "Gem") {
        reward_rule::AddGem(amount);
        if (top) top->SpawnEarnRubyEffect(from, amount);
        reward_rule::ReportEarn("gem", amount, "gem_earn_dailyMission_" + id, "feature",
                                "daily_mission");
    } else if (reward.Key == "Energy") {
        player->AddEnergy(amount, false);
        reward_rule::ReportEarn("energy", amount, "energy_earn_dailyMission_" + id, "feature",
                                "daily_mission");
        if (top) top->SpawnEarnEnergyEffect(from, amount);
    } else if (reward.Key == "Coin") {
        const int coins = amount * player->Level();
        reward_rule::AddGold(coins);
        reward_rule::ReportEarn("coin", coins, "coin_earn_dailyMission_" + id, "feature",
                                "daily_mission");
        if (top) top->SpawnEarnGoldEffect(from, coins);
    }
    SetUpData();
    // Saved after the mark and the reward are both in place, so one save holds the two together.
    player->SaveData(true);
    if (panel) panel->CheckDailyMissionMileStone();
    DailyMissionsController::CheckNotification();
    platform::FirebaseAnalytics::LogEvent("FinishDailyMission", {{"source", id}});
}

// The popup closes for every mission, even one whose ID has no case below, such as 1. A new
// mission needs a case here to lead anywhere.
void DailyMissionUIItem::OnBtnFindClick() {
    if (panel) panel->OnHide();
    switch (ID) {
        case 2:
        case 10:
            OpenShop("ItemsShop");
            break;
        case 12:
            OpenShop("GemsShop");
            break;
        case 3:
        case 4:
        case 5:
        case 7:
        case 8:
            PlayAction();
            break;
        case 6:
            if (TopBarController* top = TopBarController::Instance()) top->OnClickEnergyBtn();
            break;
        case 9:
            // The board's menu button is pressed only while the merge scene is open and its play
            // state exists; otherwise closing the popup is all that happens.
            if (ResourceHelper* resources = ResourceHelper::Instance();
                resources && resources->GamePlayState && SceneOpen(scene_names::kMerge)) {
                resources->GamePlayState->OnClickMenuBtn();
            }
            break;
        case 11:
            if (RelaxCornerIcon* corner = RelaxCornerIcon::Instance()) corner->OnClick();
            break;
        default:
            break;
    }
}
