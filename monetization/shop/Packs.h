#pragma once

#include <optional>
#include <string>
#include <vector>

#include "monetization/shop/Pack.h"

// The store catalogue: every product the game sells, with its price and
// contents.
struct Packs {
    std::vector<Pack> packs;
    int ItemOfferCooldown = 0;
    int InventoryOfferCooldown = 0;  // seconds between two inventory-pack offers

    // The first pack of that id, or null.
    const Pack* GetPackById(const std::string& packId) const;
    float GetPackPrice(const std::string& packId) const;
};

void ReadRecord(const nlohmann::json& j, Packs& packs);

// Static access to the catalogue asset "config/IAP_Config", read on first
// use and kept for the run. An unreadable asset gives an empty catalogue
// (logged once).
class IAPPackHelper {
public:
    static std::optional<Pack> GetPack(const std::string& packId);
    // The pack's price, 0 when the catalogue lacks it.
    static float GetPackPrice(const std::string& packId);
    static int GetInventoryOfferCooldown();
    static int GetItemOfferCooldown();
    // Where an offer's start time is kept among the record's named stamps.
    static std::string GetTimeStampKey(const std::string& packId);
    // The whole catalogue.
    static const Packs& Catalogue();
    // For tests: the next access reads the asset again.
    static void Unload();
};
