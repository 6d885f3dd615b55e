#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file I/O, binary safe. Writes that hold player data go through
// WriteFileAtomic: a temporary file beside the target, flushed to disk, then
// renamed over it, so a crash leaves either the old file or the new one.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// The temporary name WriteFileAtomic uses for `path`.
std::filesystem::path TempPathFor(const std::filesystem::path& path);

// The application's two data folders: the persistent one (saves, preferences,
// spools; created when missing) and the read-only one (assets).
class Storage {
public:
    Storage(std::filesystem::path persistentDataPath, std::filesystem::path readOnlyDataPath);

    const std::filesystem::path& persistentDataPath() const { return persistent_; }
    const std::filesystem::path& readOnlyDataPath() const { return readOnly_; }

    // The default persistent folder: $XDG_DATA_HOME/<game>, else ~/.local/share/<game>.
    static std::filesystem::path DefaultPersistentPath(const std::string& game);

private:
    std::filesystem::path persistent_;
    std::filesystem::path readOnly_;
};

}  // namespace engine
