#include "board/LuckyGiftRoll.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Preferences.h"

namespace {

constexpr const char* kFirstGiftPref = "first_lucky_gift";
// Upper bounds of the gem, coin and energy rolls; the rest is the time skip.
constexpr std::array<int, 3> kAfterAd{15, 55, 95};
constexpr std::array<int, 3> kAfterGems{0, 45, 90};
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
    if (roll < table[0]) return {"Gem", random(3, 6)};
    if (roll < table[1]) return {"Coin", random(80, 120)};
    if (roll < table[2]) return {"Energy", random(18, 22)};
    return {"209_4_1", 1};
}
