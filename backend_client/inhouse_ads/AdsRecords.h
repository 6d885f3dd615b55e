#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZTR {

// The media slots of in-house ads.
enum class ZTRAdsType : int32_t {
    Icon = 1,
    Banner = 2,
    Square = 3,
    AdFullPortrait = 4,
    AdFullLandscape = 5,
    VideoAdPortrait = 6,
    VideoAdLandscape = 7,
};

// The type's name ("VideoAdPortrait"), or its number for one outside the slots.
std::string ZTRAdsTypeName(ZTRAdsType type);
bool IsVideoSlot(ZTRAdsType type);

// Which source should serve an ad request.
enum class AdSourceType : int32_t { InHouse = 0, OutHouse = 1 };

// The screen counts as landscape when it is at least as wide as tall.
bool IsLandscapeScreen();

// An interaction report.
struct ActionAdsData {
    enum class AdsActionType : int32_t { Show = 1, Click = 2 };

    std::string campId;
    int32_t act = 0;
    int32_t type = 0;
};

void to_json(nlohmann::ordered_json& json, const ActionAdsData& data);

// One medium of a campaign.
struct AdsItem {
    int32_t type = 0;
    std::string url;
    std::string name;  // the file name in the media folder
    std::string installLink;

    // The file `name` is in `folder` (never for a name that is no plain file name).
    bool IsAdsAvaiable(const std::filesystem::path& folder) const;
};

struct Campaign {
    std::string id;
    std::vector<AdsItem> ads;
};

void from_json(const nlohmann::json& json, AdsItem& item);
void from_json(const nlohmann::json& json, Campaign& campaign);

// One stored medium.
struct ZTRAdsData {
    std::string id;  // the campaign id
    ZTRAdsType type = ZTRAdsType::Icon;
    std::string fileName;
    std::string urlRedirect;  // the install link
    std::string filePath;

    bool IsAdsAvaiable() const;
    const std::string& GetAdsPath() const { return filePath; }
};

void to_json(nlohmann::ordered_json& json, const ZTRAdsData& data);
void from_json(const nlohmann::json& json, ZTRAdsData& data);

// The stored media, one optional record per slot.
struct ZTRAdsStore {
    std::optional<ZTRAdsData> icon;
    std::optional<ZTRAdsData> banner;
    std::optional<ZTRAdsData> square;
    std::optional<ZTRAdsData> adFullPortrait;
    std::optional<ZTRAdsData> adFullLandscape;
    std::optional<ZTRAdsData> videoPortrait;
    std::optional<ZTRAdsData> videoLandscape;

    std::optional<ZTRAdsData> GetIconAd() const { return Available(icon); }
    std::optional<ZTRAdsData> GetBannerAd() const { return Available(banner); }
    std::optional<ZTRAdsData> GetSquareAd() const { return Available(square); }
    // The slot of the current orientation.
    std::optional<ZTRAdsData> GetInterstitialAd() const;
    std::optional<ZTRAdsData> GetVideoAd() const;
    static bool IsLandScape() { return IsLandscapeScreen(); }
    // The full-screen and video types give the current orientation's slot.
    std::optional<ZTRAdsData> GetAdsData(ZTRAdsType type) const;
    void ResetAds(ZTRAdsType type);
    // Puts the item into the slot of its type; other types are ignored.
    void UpdateAdsData(const Campaign& campaign, const AdsItem& item,
                       const std::filesystem::path& folder);

    // The slot of `type`, or null for a number that is no slot.
    std::optional<ZTRAdsData>* Slot(ZTRAdsType type);
    const std::optional<ZTRAdsData>* Slot(ZTRAdsType type) const;

    // The stored text: the seven slots, each null or a record.
    std::string ToText() const;
    // Reads the stored text (throws std::exception with the reason). A record
    // whose path is not `folder` joined with its file name, or whose type is
    // not its slot's, is dropped with an error.
    static ZTRAdsStore FromText(std::string_view text, const std::filesystem::path& folder);

private:
    static std::optional<ZTRAdsData> Available(const std::optional<ZTRAdsData>& slot);
};

}  // namespace ZTR
