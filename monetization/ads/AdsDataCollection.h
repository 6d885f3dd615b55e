#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "monetization/ads/AdsData.h"
#include "monetization/ads/AdsSetting.h"

// The per-placement view records, kept in the counters file "ads_data.dat".
struct AdsDataCollection {
    std::vector<AdsData> adsCollection;

    AdsDataCollection() = default;
    // One fresh record per setting, in the settings' order.
    explicit AdsDataCollection(const std::vector<AdsSetting>& settings);

    // Adds a fresh record for every configured name that has none; records of
    // names no longer configured stay, so no placement loses its count.
    void UpdateAdsCollection(const std::vector<AdsSetting>& settings);
    // The last record of that name, or none.
    AdsData* Find(const std::string& adsName);
    // The last record of that name; a fresh one is added when there is none.
    AdsData& FindOrAdd(const std::string& adsName);
    // A copy of the record; a fresh "default" one when there is none.
    AdsData GetAdsDataByName(const std::string& adsName) const;
};

// The counters file: the compact JSON text of the collection (keys in
// declaration order) inside a serialization header, one length-prefixed text
// record and an end record.
namespace ads_data_file {

struct Error {
    std::string what;
    size_t offset = 0;
};

std::string Encode(const AdsDataCollection& collection);
// Reads the records up to the end record and ignores what follows it.
std::optional<AdsDataCollection> Decode(std::string_view bytes, Error& error);
// The JSON text the file holds.
std::string ToJsonText(const AdsDataCollection& collection);

}  // namespace ads_data_file
