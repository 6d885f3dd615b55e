/*
 * Checks and stores ad media on disk. Names, links and file contents pass through predicates or
 * checks that return a reason text, where an empty text means acceptance. Write puts accepted
 * bytes in the folder through a temporary ".part" file, RemoveUnfinished clears such files left
 * over, and Purge empties the folder once it is full. Apart from the settings read for the byte
 * caps, the functions keep no state between calls, and disk failures are logged.
 */
#include "backend_client/inhouse_ads/MediaCache.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "backend_client/transport/LogUtil.h"
#include "engine/Application.h"
#include "engine/ImageCodec.h"
#include "engine/Settings.h"
#include "engine/Uri.h"

namespace ZTR::MediaCache {
namespace {

namespace fs = std::filesystem;

// Plain ASCII ranges keep the answer independent of the locale. Slashes, backslashes, colons and
// spaces all fail, so a name made of these characters cannot hold a path separator.
bool IsFileNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

std::string CheckImage(const engine::ImageHeader& header) {
    if (header.format == engine::ImageFormat::Gif) return "an image slot takes PNG or JPEG only";
    if (header.width > kMaxImageSide || header.height > kMaxImageSide) {
        return "the image is larger than " + std::to_string(kMaxImageSide) + " px a side";
    }
    return {};
}

std::string CheckVideo(const engine::ImageHeader& header) {
    if (header.format != engine::ImageFormat::Gif) return "a video slot takes an animated GIF only";
    if (header.width > kMaxVideoSide || header.height > kMaxVideoSide) {
        return "the video is larger than " + std::to_string(kMaxVideoSide) + " px a side";
    }
    // Widened before multiplying, since the product can pass the range of a 32-bit int. At 1920 x
    // 1920, 17 frames give 62,668,800 pixels and pass, while 18 give 66,355,200 and are refused.
    long long pixels = static_cast<long long>(header.width) * header.height * header.frames;
    if (pixels > kMaxVideoPixels) return "the video's frames hold more than 64 Mpx";
    return {};
}

}  // namespace

// Without a running application the built-in caps stay; with one, they serve as the fallback for
// each setting.
Caps Caps::FromSettings() {
    Caps caps;
    if (auto* app = engine::Application::Current()) {
        const auto& section = app->settings().Section("inhouse_ads");
        caps.maxImageBytes =
            engine::Settings::PositiveOr(section, "max_image_bytes", caps.maxImageBytes);
        caps.maxVideoBytes =
            engine::Settings::PositiveOr(section, "max_video_bytes", caps.maxVideoBytes);
    }
    return caps;
}

size_t Caps::For(int32_t type) const {
    return IsVideoSlot(static_cast<ZTRAdsType>(type)) ? maxVideoBytes : maxImageBytes;
}

bool IsPlainFileName(std::string_view name) {
    // The ban on a leading dot also rules out "." and "..", which the character test alone would
    // let through.
    return !name.empty() && name.size() <= 100 && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), IsFileNameCharacter);
}

bool IsAllowedMediaUrl(std::string_view url) {
    auto uri = engine::Uri::Parse(url);
    if (!uri) return false;
    return uri->scheme() == "https" || (uri->scheme() == "http" && uri->IsLoopback());
}

bool IsAllowedInstallLink(std::string_view url) {
    auto uri = engine::Uri::Parse(url);
    if (uri && (uri->scheme() == "http" || uri->scheme() == "https")) return true;
    // "market:" itself is 7 characters long, so at least one more must follow it.
    return url.starts_with("market:") && url.size() > 7;
}

// For example, -1 and 501 both become 60, while 0 and 500 are kept.
int EffectiveFileLimit(int fileLimitCount) {
    return fileLimitCount < 0 || fileLimitCount > kMaxFileLimit ? kDefaultFileLimit
                                                                : fileLimitCount;
}

std::string CheckMedium(int32_t type, std::string_view bytes) {
    auto header = engine::ProbeImage(bytes);
    if (!header) return "the file is no PNG, JPEG or GIF";
    return IsVideoSlot(static_cast<ZTRAdsType>(type)) ? CheckVideo(*header) : CheckImage(*header);
}

void RemoveUnfinished(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (path.filename().string().ends_with(kPartSuffix)) {
            std::error_code removeError;
            // remove also returns false for a file that is already gone; only a set error code is
            // a real failure.
            if (!fs::remove(path, removeError) && removeError) {
                LogUtil::LogError("cannot delete " + path.string() + ": " + removeError.message());
            }
        }
    }
    if (error) LogUtil::LogError("cannot read " + folder.string() + ": " + error.message());
}

void Purge(const fs::path& folder, int limit) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    // The files are gathered first and deleted afterwards, so that the count is known before
    // anything goes and no deletion disturbs the iteration.
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file()) files.push_back(it->path());
    }
    // A listing cut short gives no reliable count, so nothing is deleted.
    if (error) {
        LogUtil::LogError("cannot read " + folder.string() + ": " + error.message());
        return;
    }
    // With a limit of 60, 59 files stay and 60 are all deleted. A limit of 0 clears any folder
    // that holds a file.
    if (files.empty() || files.size() < static_cast<size_t>(limit)) return;
    for (const fs::path& file : files) {
        std::error_code removeError;
        if (!fs::remove(file, removeError) && removeError) {
            LogUtil::LogError("cannot delete " + file.string() + ": " + removeError.message());
        }
    }
}

bool Write(const fs::path& folder, const std::string& name, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        LogUtil::LogError("cannot create " + folder.string() + ": " + error.message());
        return false;
    }
    const fs::path target = folder / name;
    const fs::path part = folder / (name + std::string(kPartSuffix));
    {
        // The inner block closes the stream before the rename, which Windows may refuse for a file
        // still open.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may fail only when they reach the disk, so the flush comes before the
        // stream is tested.
        out.flush();
        if (!out) {
            LogUtil::LogError("cannot write " + part.string());
            fs::remove(part, error);
            return false;
        }
    }
    // Both paths are in one folder, so the rename replaces an older file of that name in one step
    // and `target` never holds half a download.
    fs::rename(part, target, error);
    if (error) {
        LogUtil::LogError("cannot rename " + part.string() + ": " + error.message());
        fs::remove(part, error);
        return false;
    }
    return true;
}

}  // namespace ZTR::MediaCache
