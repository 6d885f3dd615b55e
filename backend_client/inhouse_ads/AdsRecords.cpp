/*
 * Converts campaigns and ads to and from JSON and keeps at most one ad for each slot type. Parsed
 * campaign items enter the store through UpdateAdsData, which records where their file belongs in
 * the media folder. The getters then hand out an ad only while its file is on disk, so a filled
 * slot can still yield nothing. ToText and FromText carry the whole store through text, and
 * entries that do not fit their slot or folder are dropped on the way in.
 */
#include "backend_client/inhouse_ads/AdsRecords.h"

#include <array>
#include <stdexcept>
#include <system_error>

#include "backend_client/inhouse_ads/MediaCache.h"
#include "backend_client/transport/JsonFields.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/Screen.h"

namespace ZTR {
namespace {

// Indexed by the numeric type minus one, so the order must follow the enum.
constexpr std::array<const char*, 7> kTypeNames{"Icon",
                                                "Banner",
                                                "Square",
                                                "AdFullPortrait",
                                                "AdFullLandscape",
                                                "VideoAdPortrait",
                                                "VideoAdLandscape"};

// The stored form's member of each slot, in slot order.
constexpr std::array<const char*, 7> kSlotMembers{
    "icon",          "banner",        "square", "adFullPortrait", "adFullLandscape",
    "videoPortrait", "videoLandscape"};

bool FileExists(const std::string& path) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing; a directory
    // also gives false.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string ZTRAdsTypeName(ZTRAdsType type) {
    auto index = static_cast<int32_t>(type) - 1;
    // Numbers outside the table come back as digits: 4 reads entry 3, "AdFullPortrait", while 0
    // gives index -1 and returns "0".
    if (index >= 0 && index < static_cast<int32_t>(kTypeNames.size())) return kTypeNames[index];
    return std::to_string(static_cast<int32_t>(type));
}

bool IsVideoSlot(ZTRAdsType type) {
    return type == ZTRAdsType::VideoAdPortrait || type == ZTRAdsType::VideoAdLandscape;
}

bool IsLandscapeScreen() {
    // A square screen counts as landscape.
    return engine::Screen::width() >= engine::Screen::height();
}

void to_json(nlohmann::ordered_json& json, const ActionAdsData& data) {
    json = nlohmann::ordered_json{{"campId", data.campId}, {"act", data.act}, {"type", data.type}};
}

bool AdsItem::IsAdsAvaiable(const std::filesystem::path& folder) const {
    // The name is checked before it is joined to the folder, so a rejected name never reaches the
    // disk lookup.
    return MediaCache::IsPlainFileName(name) && FileExists((folder / name).string());
}

void from_json(const nlohmann::json& json, AdsItem& item) {
    JsonFields::Read(json, "type", item.type);
    JsonFields::Read(json, "url", item.url);
    JsonFields::Read(json, "name", item.name);
    JsonFields::Read(json, "installLink", item.installLink);
}

void from_json(const nlohmann::json& json, Campaign& campaign) {
    JsonFields::Read(json, "id", campaign.id);
    auto ads = json.find("ads");
    // A campaign without an ads array keeps its list unchanged. Otherwise entries are appended, so
    // parsing twice into one object would add them twice.
    if (ads == json.end() || !ads->is_array()) return;
    for (const auto& entry : *ads) {
        if (!entry.is_object()) continue;
        AdsItem item;
        from_json(entry, item);
        campaign.ads.push_back(std::move(item));
    }
}

bool ZTRAdsData::IsAdsAvaiable() const {
    return !filePath.empty() && FileExists(filePath);
}

void to_json(nlohmann::ordered_json& json, const ZTRAdsData& data) {
    // The type is written as its number, under the same keys that from_json reads back.
    json = nlohmann::ordered_json{{"id", data.id},
                                  {"type", static_cast<int32_t>(data.type)},
                                  {"fileName", data.fileName},
                                  {"urlRedirect", data.urlRedirect},
                                  {"filePath", data.filePath}};
}

void from_json(const nlohmann::json& json, ZTRAdsData& data) {
    JsonFields::Read(json, "id", data.id);
    JsonFields::Read(json, "type", data.type);
    JsonFields::Read(json, "fileName", data.fileName);
    JsonFields::Read(json, "urlRedirect", data.urlRedirect);
    JsonFields::Read(json, "filePath", data.filePath);
}

std::optional<ZTRAdsData> ZTRAdsStore::Available(const std::optional<ZTRAdsData>& slot) {
    // Checks the disk on each call and leaves the slot filled when the file is missing, so the ad
    // becomes available once the file is there.
    if (slot && slot->IsAdsAvaiable()) return slot;
    return std::nullopt;
}

std::optional<ZTRAdsData> ZTRAdsStore::GetInterstitialAd() const {
    return Available(IsLandScape() ? adFullLandscape : adFullPortrait);
}

std::optional<ZTRAdsData> ZTRAdsStore::GetVideoAd() const {
    return Available(IsLandScape() ? videoLandscape : videoPortrait);
}

std::optional<ZTRAdsData> ZTRAdsStore::GetAdsData(ZTRAdsType type) const {
    switch (type) {
        case ZTRAdsType::Icon:
            return GetIconAd();
        case ZTRAdsType::Banner:
            return GetBannerAd();
        case ZTRAdsType::Square:
            return GetSquareAd();
        case ZTRAdsType::AdFullPortrait:
        case ZTRAdsType::AdFullLandscape:
            // The orientation asked for is not used: a request for AdFullPortrait while
            // IsLandScape() is true returns the landscape ad. Callers should read the type of the
            // returned data. Video works the same way.
            return GetInterstitialAd();
        case ZTRAdsType::VideoAdPortrait:
        case ZTRAdsType::VideoAdLandscape:
            return GetVideoAd();
    }
    return std::nullopt;
}

// Gives the slot itself, with no check of the file, and null for a number that is no known type.
// The pointer is valid only as long as the store.
std::optional<ZTRAdsData>* ZTRAdsStore::Slot(ZTRAdsType type) {
    switch (type) {
        case ZTRAdsType::Icon:
            return &icon;
        case ZTRAdsType::Banner:
            return &banner;
        case ZTRAdsType::Square:
            return &square;
        case ZTRAdsType::AdFullPortrait:
            return &adFullPortrait;
        case ZTRAdsType::AdFullLandscape:
            return &adFullLandscape;
        case ZTRAdsType::VideoAdPortrait:
            return &videoPortrait;
        case ZTRAdsType::VideoAdLandscape:
            return &videoLandscape;
    }
    return nullptr;
}

const std::optional<ZTRAdsData>* ZTRAdsStore::Slot(ZTRAdsType type) const {
    // The cast is sound because the other overload only takes an address and changes nothing; the
    // result is const again.
    return const_cast<ZTRAdsStore*>(this)->Slot(type);
}

void ZTRAdsStore::ResetAds(ZTRAdsType type) {
    if (auto* slot = Slot(type)) slot->reset();
}

void ZTRAdsStore::UpdateAdsData(const Campaign& campaign, const AdsItem& item,
                                const std::filesystem::path& folder) {
    // The number comes from parsed JSON, so an unknown type is ignored. A known one replaces what
    // the slot held, and the last item of a type wins.
    auto* slot = Slot(static_cast<ZTRAdsType>(item.type));
    if (!slot) return;
    *slot = ZTRAdsData{campaign.id, static_cast<ZTRAdsType>(item.type), item.name, item.installLink,
                       (folder / item.name).string()};
}

std::string ZTRAdsStore::ToText() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (size_t i = 0; i < kSlotMembers.size(); ++i) {
        // Types 1 to 7 match the seven members, so the pointer is never null here: i = 3 reads
        // type 4 and writes "adFullPortrait". Empty slots are written as null.
        const auto& slot = *Slot(static_cast<ZTRAdsType>(i + 1));
        json[kSlotMembers[i]] = slot ? nlohmann::ordered_json(*slot) : nullptr;
    }
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ZTRAdsStore ZTRAdsStore::FromText(std::string_view text, const std::filesystem::path& folder) {
    const nlohmann::json json = JsonFields::ParseBody(text);
    // Text that is not an object fails as a whole, whereas a bad entry further down costs only its
    // own slot.
    if (!json.is_object()) throw std::runtime_error("the stored in-house ads are no object");
    ZTRAdsStore store;
    for (size_t i = 0; i < kSlotMembers.size(); ++i) {
        auto member = json.find(kSlotMembers[i]);
        // Skips the nulls that ToText writes for empty slots.
        if (member == json.end() || !member->is_object()) continue;
        const auto slotType = static_cast<ZTRAdsType>(i + 1);
        ZTRAdsData data;
        from_json(*member, data);
        // The stored path must equal the one built from the current folder, character by
        // character, so ads saved under another media folder are dropped. Whether the file exists
        // is left to the getters.
        if (data.type != slotType || !MediaCache::IsPlainFileName(data.fileName) ||
            data.filePath != (folder / data.fileName).string()) {
            LogUtil::LogError(std::string("dropped the stored in-house ad of ") + kSlotMembers[i] +
                              ": its file is not in the media folder");
            continue;
        }
        *store.Slot(slotType) = std::move(data);
    }
    return store;
}

}  // namespace ZTR
