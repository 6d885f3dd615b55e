/*
 * Keeps failed logins on disk and offers them to a sender again later. The write side creates the
 * day's file once and leaves it alone afterwards. The read side walks the folder and sorts files
 * by extension and name: set-aside files age out, temporary ones go, the current day's is not
 * sent, and the rest are parsed and posted one at a time. Both sides take today's path from the
 * same function, so they agree on which file is the current one.
 */
#include "backend_client/session/LoginSpool.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "backend_client/session/Constants.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/Engine.h"
#include "engine/JsonInput.h"
#include "engine/Storage.h"

namespace ZTR {
namespace {

namespace fs = std::filesystem;
constexpr const char* kCorruptSuffix = ".corrupt";

fs::path Folder(const fs::path& applicationFolder) {
    return applicationFolder / Utilities::Constants::LoginFolder;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The login a spooled text holds, or nothing when it holds none.
std::optional<LoginInfo> Parse(const std::string& text) {
    if (IsBlank(text)) return std::nullopt;
    std::string error;
    auto json = engine::ParseJsonInput(text, engine::JsonSource::BackendBody, error);
    if (!json || !json->is_object()) return std::nullopt;
    LoginInfo info;
    // Members the text lacks keep LoginInfo's defaults, so an object with gaps still counts as a
    // login, while an array or a bare number does not.
    from_json(*json, info);
    return info;
}

void SetAside(const fs::path& file) {
    std::error_code error;
    // The suffix is appended, not swapped: "2024-03-09.jsonl" becomes "2024-03-09.jsonl.corrupt",
    // whose extension is the one ReadFile tests for. A failed rename does not throw; the file is
    // simply met again on the next read.
    fs::rename(file, fs::path(file).concat(kCorruptSuffix), error);
    LogUtil::LogWarning("a spooled login file holds no login and is set aside: " +
                        file.filename().string());
}

// The application clock's time as the file system's clock reads it.
fs::file_time_type FileTimeNow() {
    auto now = engine::App().clock().UtcNow();
    // The two clocks may count from different epochs, so the time is converted before it is
    // compared with a file's write time.
    return fs::file_time_type::clock::from_sys(now);
}

void DeleteIfOlder(const fs::path& file, int days) {
    std::error_code error;
    auto written = fs::last_write_time(file, error);
    if (error) return;
    // With a limit of 7 days, a file exactly 168 hours old stays.
    if (FileTimeNow() - written > std::chrono::days(days)) fs::remove(file, error);
}

}  // namespace

fs::path LoginSpoolFile(const fs::path& applicationFolder) {
    auto day = std::chrono::floor<std::chrono::days>(engine::App().clock().UtcNow());
    std::chrono::year_month_day date{day};
    char name[32];
    std::snprintf(name, sizeof name, "%04d-%02u-%02u.jsonl", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return Folder(applicationFolder) / name;
}

bool SaveLoginService::WriteFileSync(const fs::path& applicationFolder,
                                     const LoginInfo& loginInfo) {
    if (!loginInfo.IsValid()) return false;
    try {
        fs::create_directories(Folder(applicationFolder));
        fs::path file = LoginSpoolFile(applicationFolder);
        // An existing file counts as success, so true means that a login for today is on disk, not
        // that this one was written.
        if (fs::exists(file)) return true;
        if (!engine::WriteFileAtomic(file, nlohmann::ordered_json(loginInfo).dump())) {
            LogUtil::LogError("Write file Login error: cannot write " + file.filename().string());
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("Write file Login error: ") + e.what());
        return false;
    }
}

// Folder and sender are taken by value because the coroutine outlives the caller's temporaries.
// `result` must stay valid until the routine ends.
engine::Routine ReadLoginService::ReadFile(fs::path applicationFolder, Sender sender,
                                           bool loggedInToday, int fileLimitDays, bool* result) {
    if (result) *result = false;
    fs::path folder = Folder(applicationFolder);
    // The listing is complete before any file is renamed or removed, so the iterator never walks a
    // folder that this routine is changing.
    std::vector<fs::path> files;
    try {
        if (!fs::is_directory(folder)) co_return;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("Write file error: ") + e.what());
        co_return;
    }
    // Fixed once for the whole run, so a run that crosses midnight keeps treating the same file as
    // today's.
    const fs::path today = LoginSpoolFile(applicationFolder);
    for (const fs::path& file : files) {
        std::error_code error;
        if (file.extension() == kCorruptSuffix) {
            DeleteIfOlder(file, fileLimitDays);
            continue;
        }
        // What an interrupted write left behind.
        if (file.extension() == ".tmp") {
            fs::remove(file, error);
            continue;
        }
        if (file == today) {
            if (loggedInToday) fs::remove(file, error);
            continue;
        }
        std::optional<LoginInfo> login;
        try {
            auto text = engine::ReadFile(file);
            // A file that cannot be read stays for the next run; only one that was read and holds
            // no login is set aside.
            if (!text) continue;
            login = Parse(*text);
        } catch (const std::exception& e) {
            LogUtil::LogWarning("Deserialize line failed in file " + file.string() + ": " +
                                e.what());
            continue;
        }
        if (!login) {
            SetAside(file);
            continue;
        }
        std::shared_ptr<engine::AsyncResult<bool>> sent;
        try {
            sent = sender(*login);
        } catch (const std::exception& e) {
            LogUtil::LogWarning("Deserialize line failed in file " + file.string() + ": " +
                                e.what());
            continue;
        }
        if (!sent) continue;
        auto answered = engine::WaitFor(sent);
        co_await answered;
        // An answer without a value counts as a refusal. Deleting only after the answer means an
        // interrupted run sends the login again instead of losing it.
        if (sent->value().value_or(false)) fs::remove(file, error);
    }
    if (result) *result = true;
}

}  // namespace ZTR
