#include "engine/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/Log.h"

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        log::Error(Cat("cannot write ", path.string(), ": ", std::strerror(errno)));
        return false;
    }
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        written += static_cast<size_t>(n);
    }
    bool ok = written == bytes.size() && ::fsync(fd) == 0;
    int saved = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        log::Error(Cat("cannot write ", path.string(), ": ", std::strerror(saved)));
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        log::Error(Cat("cannot replace ", path.string(), ": ", ec.message()));
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

Storage::Storage(std::filesystem::path persistentDataPath, std::filesystem::path readOnlyDataPath)
    : persistent_(std::move(persistentDataPath)), readOnly_(std::move(readOnlyDataPath)) {
    std::error_code ec;
    std::filesystem::create_directories(persistent_, ec);
    if (ec) log::Error(Cat("cannot create data folder ", persistent_.string(), ": ", ec.message()));
}

std::filesystem::path Storage::DefaultPersistentPath(const std::string& game) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / game;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / game;
    }
    return std::filesystem::temp_directory_path() / game;
}

}  // namespace engine
