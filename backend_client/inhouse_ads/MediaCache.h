#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "backend_client/inhouse_ads/AdsRecords.h"

// The rules for the downloaded media of in-house ads: what a campaign may
// name, where it may be fetched from, how big it may be and what it must hold.
namespace ZTR::MediaCache {

// The leftovers of downloads cut short end in this.
inline constexpr std::string_view kPartSuffix = ".part";
// A file limit outside 0..kMaxFileLimit counts as kDefaultFileLimit.
inline constexpr int kDefaultFileLimit = 60;
inline constexpr int kMaxFileLimit = 500;
inline constexpr int kMaxImageSide = 4096;
inline constexpr int kMaxVideoSide = 1920;
inline constexpr long long kMaxVideoPixels = 64LL * 1000 * 1000;

// The byte caps, from the settings' "inhouse_ads" section.
struct Caps {
    size_t maxImageBytes = 2 * 1024 * 1024;
    size_t maxVideoBytes = 16 * 1024 * 1024;

    static Caps FromSettings();
    size_t For(int32_t type) const;
};

// 1 to 100 of [A-Za-z0-9._-], not starting with a dot.
bool IsPlainFileName(std::string_view name);
// https, or http to this machine only.
bool IsAllowedMediaUrl(std::string_view url);
// http, https or a store ("market:") address.
bool IsAllowedInstallLink(std::string_view url);
int EffectiveFileLimit(int fileLimitCount);

// Why `bytes` cannot fill a slot of `type`, or "" when they can: image slots
// take PNG or JPEG up to kMaxImageSide a side, video slots an animated GIF up
// to kMaxVideoSide a side and kMaxVideoPixels over all frames. Only headers
// are read.
std::string CheckMedium(int32_t type, std::string_view bytes);

// Deletes the ".part" files downloads cut short left behind.
void RemoveUnfinished(const std::filesystem::path& folder);
// Deletes every file of `folder` when it holds at least `limit` files (and at
// least one). Failures are logged.
void Purge(const std::filesystem::path& folder, int limit);
// Writes `bytes` as `name` in `folder` (created when missing) through a
// ".part" file renamed when whole. False (logged) on failure.
bool Write(const std::filesystem::path& folder, const std::string& name, std::string_view bytes);

}  // namespace ZTR::MediaCache
