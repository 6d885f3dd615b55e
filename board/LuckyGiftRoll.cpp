/*
 * Rolls a weighted gift and pays it out. RollLuckyGift compares one roll with the bounds of the
 * table for the ad or gem case, and GrantLuckyGift turns the resulting key into a balance change
 * or a queued item, then logs it and lists it in the returned pack. The first-gift preference is
 * shared by both cases, so it overrides the table just once.
 */
#include "board/LuckyGiftRoll.h"

#include <array>

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "liveops/LiveopsController.h"
#include "liveops/LiveopsData.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/Pack.h"
#include "online/APIController.h"

namespace {

constexpr const char* kFirstGiftPref = "first_lucky_gift";
// Upper bounds of the gem, coin and energy rolls; the rest is the time skip.
constexpr std::array<int, 3> kAfterAd{15, 55, 95};
// A first bound of 0 can't be undercut by a roll, which rules out gems here; coins take 45 rolls,
// energy 45 and the time skip 10.
constexpr std::array<int, 3> kAfterGems{0, 45, 90};
// Lies above the last bound of both tables, so the roll falls through to the time skip.
constexpr int kFirstGiftRoll = 100;

}  // namespace

LuckyGift RollLuckyGift(bool afterAd, const RandomRange& random) {
    int roll = random(0, 100);
    engine::Preferences& prefs = engine::Prefs();
    if (prefs.GetInt(kFirstGiftPref, 0) == 0) {
        prefs.SetInt(kFirstGiftPref, 1);
        roll = kFirstGiftRoll;
    }
    const std::array<int, 3>& table = afterAd ? kAfterAd : kAfterGems;
    // The bounds are cumulative and tested in rising order: a roll of 50 gives coins after an ad
    // (15 to 54) but energy after gems (45 to 89). The upper end of random is exclusive, so gems
    // come as 3 to 5.
    if (roll < table[0]) return {"Gem", random(3, 6)};
    if (roll < table[1]) return {"Coin", random(80, 120)};
    if (roll < table[2]) return {"Energy", random(18, 22)};
    return {"209_4_1", 1};
}

Pack GrantLuckyGift(const std::string& adsName, bool afterAd, const RandomRange& random) {
    Pack pack;
    DataController* data = DataController::Instance();
    // Leaving before the roll keeps the first-gift preference unspent.
    if (!data) return pack;
    const LuckyGift gift = RollLuckyGift(afterAd, random);
    std::string currency = "time_skip";
    if (gift.key == "Gem") {
        currency = "gem";
        data->SetGem(data->Gem() + gift.amount);
    } else if (gift.key == "Coin") {
        currency = "coin";
        data->SetGold(data->Gold() + gift.amount);
    } else if (gift.key == "Energy") {
        currency = "energy";
        data->AddEnergy(gift.amount, false);
    } else {
        data->AddItemInQueue(std::make_shared<IngameItemData>(gift.key, Point{}), false);
    }
    if (currency != "time_skip") FirebaseServiceController::LogEarn(currency, gift.amount, adsName);
    APIController::LogResourceEarn(currency, gift.amount, "feature", adsName);
    if (AdsController* ads = AdsController::Instance()) ads->OnWatchAdsCompleted(adsName);
    data->SaveData(false);
    pack.Items.emplace_back(gift.key, std::to_string(gift.amount));
    LiveopsController* live = LiveopsController::Instance();
    if (live && live->IsInEvent1001) {
        const int dice = random(1, 4);
        data->LiveopsData().Event1001.AddDice(EEvent1001Dice::White, dice);
        APIController::LogResourceEarn("dice", dice, "feature", adsName);
        pack.Items.emplace_back("1001_1_1", std::to_string(dice));
    }
    return pack;
}
