/*
 * Turns the backend's reply for a gift code into rewards. ParsePack reads the text, Grantable
 * drops the entries that can't be given, and Grant hands the rest to reward_rule. Grant checks
 * nothing itself, so it has to get Grantable's result and not the parsed pack. No state is kept
 * between the calls.
 */
#include "online/GiftCodeGrant.h"

#include <string>

#include "core/JsonRecord.h"
#include "engine/JsonInput.h"
#include "engine/Log.h"
#include "monetization/shop/Pack.h"
#include "progression/RewardRule.h"

namespace gift_code {
namespace {

constexpr const char* kSource = "gift";

bool IsCurrencyKey(const std::string& key) {
    return key == "Coin" || key == "Gem" || key == "Energy";
}

// The entry with its amount as granted, or none (logged).
std::optional<KeyValue> GrantableEntry(const KeyValue& entry) {
    const bool isItem = !IsCurrencyKey(entry.Key);
    if (isItem && !reward_rule::ReadItem(entry.Key, kSource)) return std::nullopt;
    const std::optional<int> amount = reward_rule::ReadAmount(entry, kSource, isItem);
    if (!amount) return std::nullopt;
    if (*amount == 0) {
        engine::log::Error(
            engine::Cat("gift pack: entry '", entry.Key, "' grants nothing; skipped"));
        return std::nullopt;
    }
    // The amount is written back from the number ReadAmount returned, so Grant works with that
    // value and not with the backend's text.
    return KeyValue(entry.Key, std::to_string(*amount));
}

}  // namespace

std::optional<Pack> ParsePack(const std::string& text, std::string& error) {
    std::optional<nlohmann::json> json =
        engine::ParseJsonInput(text, engine::JsonSource::BackendBody, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        error = "the gift is not a pack";
        return std::nullopt;
    }
    Pack pack;
    try {
        // Read may throw with `pack` half filled; the local copy is then discarded and the caller
        // gets only the error.
        json_record::Read(*json, pack);
    } catch (const json_record::FormatError& e) {
        error = std::string("the gift is not a pack: ") + e.what();
        return std::nullopt;
    }
    return pack;
}

std::optional<Pack> Grantable(const Pack& pack) {
    // Copying first keeps the pack's other fields; only Items is rebuilt, in its old order, with
    // repeated keys left as separate entries.
    Pack grantable = pack;
    grantable.Items.clear();
    for (const KeyValue& entry : pack.Items) {
        if (std::optional<KeyValue> kept = GrantableEntry(entry)) grantable.Items.push_back(*kept);
    }
    if (grantable.Items.empty()) return std::nullopt;
    return grantable;
}

void Grant(const Pack& grantable) {
    reward_rule::GrantAll(grantable.Items,
                          reward_rule::Variant{kSource, "feature", "gift_code", false, false});
}

}  // namespace gift_code
