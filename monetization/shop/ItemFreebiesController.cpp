/*
 * Chooses what the six shop slots sell, stores the choice in preferences and hands it to the slot
 * views. GenerateItems is the centre: it reads the saved ids, asks NeedsNewRoll whether they still
 * hold, then calls Roll or RestoreSaved to fill `slots_`, from which the views are set up. Paid
 * refreshes, by gems or by a watched ad, go through ForgetSlots first so that the same path rolls
 * anew. SetUpData and OnTick look after the separate refresh-by-ad button and its countdown.
 */
#include "monetization/shop/ItemFreebiesController.h"

#include <algorithm>
#include <cmath>

#include "core/ConfigTables.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/PlayerPrefController.h"
#include "core/ToolHelper.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/ItemFreebiesElement.h"
#include "monetization/shop/ShopArt.h"
#include "monetization/shop/ShopPanelController.h"
#include "online/APIController.h"
#include "progression/DailyTasksManager.h"

namespace {

constexpr double kDaySeconds = 86400;
constexpr double kNoonSeconds = 12 * 3600;

// Stamps count local wall-clock seconds from 2000-01-01 00:00, so whole days
// divide them evenly.
double DayOf(double stamp) {
    return std::floor(stamp / kDaySeconds);
}
// Seconds since midnight: a stamp of 90000 lies in day 1, and 90000 - 86400 leaves 3600, which is
// 01:00.
double TimeOfDay(double stamp) {
    return stamp - DayOf(stamp) * kDaySeconds;
}

}  // namespace

std::string ItemFreebiesController::SlotItemKey(int slot) {
    return "active_freebies_" + std::to_string(slot);
}

std::string ItemFreebiesController::SlotRemainKey(int slot) {
    return "active_freebies_slot_" + std::to_string(slot) + "_remain";
}

std::string ItemFreebiesController::OfferedItem(int slot) {
    return engine::Prefs().GetString(SlotItemKey(slot));
}

int ItemFreebiesController::RemainingCount(int slot) {
    return engine::Prefs().GetInt(SlotRemainKey(slot));
}

void ItemFreebiesController::Start() {
    // Paired with the unsubscription in OnDestroy; the timer drives OnTick.
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
    // A table that can't be read becomes an empty list, so the shop opens with empty slots instead
    // of stopping here.
    itemsConfig = ReadConfigTable<std::vector<ShopItemConfig>>(
                      "Shop_Item_Config", &FirebaseServiceController::GetShopItemConfig)
                      .value_or(std::vector<ShopItemConfig>{});
    GenerateItems();
    SetUpData();
}

void ItemFreebiesController::OnDestroy() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

bool ItemFreebiesController::NeedsNewRoll(const std::vector<std::string>& saved) const {
    // Roll deletes the key of a slot it can't fill, so one empty slot makes the saved list short
    // and the next opening rolls again.
    if (saved.size() < kSlotCount) return true;
    const double rolled = PlayerPrefController::TimeStamp(ITEM_FREE_TIMESTAMP);
    const double now = ToolHelper::ConvertToUnixTimeNow();
    if (DayOf(rolled) != DayOf(now)) return true;
    // Rolled at 09:00 and opened at 13:00 the same day gives a new roll; rolled at 12:30, the
    // slots last until the date changes.
    return TimeOfDay(rolled) < kNoonSeconds && TimeOfDay(now) >= kNoonSeconds;
}

void ItemFreebiesController::GenerateItems() {
    engine::Preferences& prefs = engine::Prefs();
    std::vector<std::string> saved;
    for (int i = 0; i < kSlotCount; ++i) {
        if (prefs.HasKey(SlotItemKey(i))) saved.push_back(prefs.GetString(SlotItemKey(i)));
    }
    // A changed rules version drops the saved ids, which forces a roll. The new version is stored
    // at once, so this happens a single time per version.
    if (prefs.GetInt(kRulesKey, 0) != kRulesVersion) {
        saved.clear();
        prefs.SetInt(kRulesKey, kRulesVersion);
    }
    // RestoreSaved indexes the list by slot, so it needs all six ids; NeedsNewRoll returns true
    // for a shorter list and keeps it away from there.
    if (NeedsNewRoll(saved)) {
        Roll();
    } else {
        RestoreSaved(saved);
    }
    for (int i = 0; i < kSlotCount; ++i) {
        if (ItemFreebiesElement* element = itemElements[i].Get())
            element->Init(slots_[i], currencies[i]);
    }
    prefs.Save();
    MessageManager::Send(Message(RuvoMessageType::OnItemInShopChange));
}

// Turns ids back into full records, so prices and limits come from the present table. The
// preferences aren't touched: an id missing from the table keeps its key and can fill the slot
// again once the table lists it.
void ItemFreebiesController::RestoreSaved(const std::vector<std::string>& saved) {
    for (int j = 0; j < kSlotCount; ++j) {
        auto found = std::find_if(itemsConfig.begin(), itemsConfig.end(),
                                  [&](const ShopItemConfig& c) { return c.ID == saved[j]; });
        if (found == itemsConfig.end()) {
            engine::log::Warning("item shop slot " + std::to_string(j) + " keeps '" + saved[j] +
                                 "', which \"Shop_Item_Config\" lacks: the slot stays empty");
            slots_[j].reset();
        } else {
            slots_[j] = *found;
        }
    }
}

std::vector<ShopItemConfig> ItemFreebiesController::PreferTaskItems(
    const std::vector<ShopItemConfig>& gems) const {
    DailyTasksManager* tasks = DailyTasksManager::Instance();
    DataController* data = DataController::Instance();
    if (!tasks) return gems;
    std::vector<ShopItemConfig> needed;
    for (const ShopItemConfig& record : gems) {
        bool need = tasks->IsMainTaskRequiredItemID(record.ID);
        if (!need && data) {
            const ItemDataBase* item = data->GetItemDataBase(record.ID);
            // An empty or "0" MergeID counts as having no merge result, so it is never looked up
            // among the tasks.
            need = item && !item->MergeID.empty() && item->MergeID != "0" &&
                   tasks->IsMainTaskRequiredItemID(item->MergeID);
        }
        if (need) needed.push_back(record);
    }
    return needed.empty() ? gems : needed;
}

void ItemFreebiesController::Roll() {
    // The stamp is what NeedsNewRoll later compares with the clock, so it has to be renewed with
    // the roll.
    PlayerPrefController::SetTimeStamp(ITEM_FREE_TIMESTAMP, ToolHelper::ConvertToUnixTimeNow());
    DataController* data = DataController::Instance();
    const int level = data ? data->Level() : 1;
    itemAdsConfig.clear();
    itemsGoldConfig.clear();
    itemsRubyConfig.clear();
    for (const ShopItemConfig& record : itemsConfig) {
        // The lists may overlap: a record with Ads set to 1 and both a coin and a gem cost enters
        // all three. Without player data the level counts as 1.
        if (level < record.LevelThreshold) continue;
        if (record.Ads == 1) itemAdsConfig.push_back(record);
        if (record.GetCost("Coin")) itemsGoldConfig.push_back(record);
        if (record.GetCost("Gem")) itemsRubyConfig.push_back(record);
    }
    // Narrows the gem list only. Both gem slots then draw from it independently, so with one
    // needed record left they both offer that record.
    itemsRubyConfig = PreferTaskItems(itemsRubyConfig);

    engine::Random& random = engine::Random::Shared();
    auto draw =
        [&random](const std::vector<ShopItemConfig>& list) -> std::optional<ShopItemConfig> {
        if (list.empty()) return std::nullopt;
        return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
    };
    slots_[0] = draw(itemAdsConfig);
    slots_[1] = draw(itemsRubyConfig);
    slots_[2] = draw(itemsRubyConfig);
    // The count is shared by the three coin slots and bounds the search when chains run out. If
    // all coin records have one Type_ID that slots 0 to 2 lack, slot 3 takes draw 1, slot 4
    // repeats until draw 99 and accepts it, and slot 5 accepts draw 100 at once.
    int coinDraws = 0;
    for (int j = 3; j < kSlotCount; ++j) {
        std::optional<ShopItemConfig> pick;
        while (true) {
            pick = draw(itemsGoldConfig);
            if (!pick) break;
            ++coinDraws;
            // Compares with all earlier slots, the ad and gem ones included, not just the coin
            // slots.
            const bool sameChain = std::any_of(slots_.begin(), slots_.begin() + j, [&](auto& s) {
                return s && s->Type_ID == pick->Type_ID;
            });
            if (!sameChain || coinDraws >= kMostCoinDraws) break;
        }
        slots_[j] = pick;
    }

    engine::Preferences& prefs = engine::Prefs();
    for (int j = 0; j < kSlotCount; ++j) {
        if (!slots_[j]) {
            engine::log::Warning("item shop slot " + std::to_string(j) + " has no item for level " +
                                 std::to_string(level) +
                                 " in \"Shop_Item_Config\": it stays empty");
            // Deleting both keys keeps an id and count of an earlier roll from standing for a slot
            // that is now empty.
            prefs.DeleteKey(SlotItemKey(j));
            prefs.DeleteKey(SlotRemainKey(j));
            continue;
        }
        prefs.SetString(SlotItemKey(j), slots_[j]->ID);
        prefs.SetInt(SlotRemainKey(j), slots_[j]->Limit);
    }
}

void ItemFreebiesController::ForgetSlots(const std::string& adSlotPlacement) {
    // A stamp exactly 86400 seconds back always falls on the previous day, so the date check in
    // NeedsNewRoll asks for a roll as well as the missing keys do.
    PlayerPrefController::SetTimeStamp(ITEM_FREE_TIMESTAMP,
                                       ToolHelper::ConvertToUnixTimeNow() - kDaySeconds);
    if (AdsController* ads = AdsController::Instance()) ads->ResetAdsCoolDown(adSlotPlacement);
    engine::Preferences& prefs = engine::Prefs();
    for (int i = 0; i < kSlotCount; ++i) {
        prefs.DeleteKey(SlotItemKey(i));
        prefs.DeleteKey(SlotRemainKey(i));
    }
    prefs.Save();
}

void ItemFreebiesController::RefreshItemList() {
    ItemFreebiesElement* adSlot = itemElements[0].Get();
    ForgetSlots(adSlot ? adSlot->adsName : ItemFreebiesElement::kAdsName);
    GenerateItems();
}

void ItemFreebiesController::OnClickRefreshItemList() {
    DataController* data = DataController::Instance();
    if (!data) return;
    if (data->Gem() < kRefreshGemCost) {
        shop_art::Sound(shop_art::kRefuseSound);
        if (ShopPanelController* shop = ShopPanelController::Instance())
            shop->ChooseShopElement("GemsShop");
        return;
    }
    // The gems are taken and the player's data saved before the slots change, so the payment is
    // already recorded when the new items appear.
    data->SetGem(data->Gem() - kRefreshGemCost);
    FirebaseServiceController::LogSpend("gem", kRefreshGemCost, "gem_shop_refresh");
    APIController::LogResourceSpend("gem", kRefreshGemCost, "gameplay", "shop_refresh");
    data->SaveData(false);
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    shop_art::Sound(shop_art::kBuySound);
    RefreshItemList();
}

void ItemFreebiesController::ClickWatchAd() {
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    // The ad may end after the shop has closed; the reference then yields null and the callback
    // does nothing.
    engine::Ref<ItemFreebiesController> self(this);
    ads->ShowVideoReward(
        [self] {
            if (ItemFreebiesController* shop = self.Get()) shop->OnEarnReward();
        },
        [] {});
    APIController::TrackingAdsClick(adsName);
}

void ItemFreebiesController::OnEarnReward() {
    // Blocks a second reward during the 0.15 s wait, so one view can't start two rolls.
    if (earning_) return;
    earning_ = true;
    // The view pays for a new roll, so the slots are forgotten even when the
    // shop closes during the short wait.
    engine::Ref<ItemFreebiesController> self(this);
    // Copied because the callback needs the placement even when the controller, and its `adsName`,
    // no longer exist.
    const std::string placement = adsName;
    engine::Tweens().NewSequence().InsertCallback(0.15, [self, placement] {
        // Reported before SetUpData runs, since that reads the quota and cooldown of this
        // placement.
        if (AdsController* ads = AdsController::Instance()) ads->OnWatchAdsCompleted(placement);
        if (ItemFreebiesController* shop = self.Get()) {
            shop->earning_ = false;
            shop->RefreshItemList();
            shop->SetUpData();
            return;
        }
        ForgetSlots(ItemFreebiesElement::kAdsName);  // the next opening rolls
    });
}

void ItemFreebiesController::SetUpData() {
    AdsController* ads = AdsController::Instance();
    if (engine::Text* quota = refreshQuotaLeft.Get(); quota && ads) {
        const int left =
            ads->GetAdsSettingByName(adsName).adsQuota - ads->GetAdsDataByName(adsName).adsCount;
        // With a quota of 5 and 3 views used the text gets 2; a count above the quota, such as 6,
        // shows 0 and not -1.
        quota->text = engine::Texts().Format("txt_ads_left", std::max(0, left));
    }
    engine::Button* button = watchAdsBtn.Get();
    if (!button) return;
    // No quota or no loaded ad hides the button entirely, while a cooldown keeps it visible but
    // unavailable, with the countdown in place of the free label.
    if (!ads || !ads->CanShowAdsWithQuota(adsName) || !ads->IsRewardVideoAdsReady()) {
        button->gameObject().SetActive(false);
        return;
    }
    button->gameObject().SetActive(true);
    const bool cooling = ads->HasCooldown(adsName);
    engine::SetActive(getFreeText, !cooling);
    engine::SetActive(adsCountDownText, cooling);
    shop_art::SetAvailable(*button, WatchAdsImage.Get(), !cooling, engine::art::ui::kButtonOrange);
    if (!cooling) FirebaseServiceController::LogAdsShow(adsName);
}

void ItemFreebiesController::OnTick() {
    engine::GameObject* countDown = adsCountDownText.Get();
    // SetUpData shows the countdown object only during a cooldown, so its visibility tells whether
    // there is anything to count.
    if (!countDown || !countDown->activeInHierarchy()) return;
    AdsController* ads = AdsController::Instance();
    const int left = ads ? ads->GetAdsCooldownSecond(adsName) : 0;
    if (left <= 0) {
        SetUpData();
    } else if (engine::Text* text = refreshtxtLeft.Get()) {
        // Shows one second less than remains: with 10 seconds left the text is made from 9. At 0
        // the branch above rebuilds the button instead.
        text->text = ToolHelper::GetTextTime(left - 1);
    }
}
