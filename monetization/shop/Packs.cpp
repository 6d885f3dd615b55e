/*
 * Loads the store catalogue from its JSON asset on first access and answers lookups from that one
 * shared copy. The IAPPackHelper getters go through Catalogue, except for the key builder, and
 * Unload empties the copy.
 */
#include "monetization/shop/Packs.h"

#include <algorithm>

#include "core/JsonRecord.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

// An empty optional means not read yet, while a held but empty Packs means the read failed or
// found nothing, so the two are told apart.
std::optional<Packs>& Loaded() {
    static std::optional<Packs> packs;
    return packs;
}

}  // namespace

const Pack* Packs::GetPackById(const std::string& packId) const {
    auto it = std::find_if(packs.begin(), packs.end(),
                           [&](const Pack& pack) { return pack.PackID == packId; });
    return it == packs.end() ? nullptr : &*it;
}

float Packs::GetPackPrice(const std::string& packId) const {
    const Pack* pack = GetPackById(packId);
    return pack ? pack->Price : 0;
}

void ReadRecord(const nlohmann::json& j, Packs& packs) {
    using json_record::Member;
    Member(j, "packs", packs.packs);
    Member(j, "ItemOfferCooldown", packs.ItemOfferCooldown);
    Member(j, "InventoryOfferCooldown", packs.InventoryOfferCooldown);
}

const Packs& IAPPackHelper::Catalogue() {
    std::optional<Packs>& packs = Loaded();
    if (packs) return *packs;
    // Set before loading, so a missing or unreadable asset leaves an empty catalogue that later
    // calls return without trying or logging again.
    packs.emplace();
    const std::optional<std::string> text = engine::Assets().LoadText("config/IAP_Config");
    if (!text) {
        engine::log::Error("the store catalogue \"config/IAP_Config\" is missing; nothing is sold");
        return *packs;
    }
    std::string error;
    if (std::optional<Packs> read = json_record::Parse<Packs>(*text, error)) {
        *packs = std::move(*read);
    } else {
        engine::log::Error("the store catalogue cannot be read (" + error + "); nothing is sold");
    }
    return *packs;
}

// Returns a copy, which stays valid after Unload; the reference from Catalogue and pointers into
// it do not.
std::optional<Pack> IAPPackHelper::GetPack(const std::string& packId) {
    const Pack* pack = Catalogue().GetPackById(packId);
    return pack ? std::optional<Pack>(*pack) : std::nullopt;
}

float IAPPackHelper::GetPackPrice(const std::string& packId) {
    return Catalogue().GetPackPrice(packId);
}

int IAPPackHelper::GetInventoryOfferCooldown() {
    return Catalogue().InventoryOfferCooldown;
}

int IAPPackHelper::GetItemOfferCooldown() {
    return Catalogue().ItemOfferCooldown;
}

std::string IAPPackHelper::GetTimeStampKey(const std::string& packId) {
    return packId + "_timestamp";
}

void IAPPackHelper::Unload() {
    Loaded().reset();
}
