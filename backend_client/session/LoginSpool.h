#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "backend_client/session/LoginInfo.h"
#include "engine/AsyncOperation.h"
#include "engine/Routine.h"

// The spool of failed logins: one file a UTC day in "LoginData", holding the
// JSON of the login that failed first that day, sent again later.
namespace ZTR {

// The file of the running application's current UTC day ("2024-03-09.jsonl").
std::filesystem::path LoginSpoolFile(const std::filesystem::path& applicationFolder);

class SaveLoginService {
public:
    // Spools `loginInfo` unless today's file exists; written atomically.
    // False when the record is not valid or the write failed.
    static bool WriteFileSync(const std::filesystem::path& applicationFolder,
                              const LoginInfo& loginInfo);
};

class ReadLoginService {
public:
    // Posts one spooled login; its result holds true when it may be forgotten.
    using Sender = std::function<std::shared_ptr<engine::AsyncResult<bool>>(const LoginInfo&)>;

    // A step routine: posts every spooled login of an earlier day and deletes
    // those the sender took. Today's file is deleted unsent once
    // `loggedInToday` (this run reached the server), and kept otherwise. A
    // file without a login becomes "<name>.corrupt", deleted after
    // `fileLimitDays`. `*result` (when given) is false when there was no
    // folder or it could not be listed.
    static engine::Routine ReadFile(std::filesystem::path applicationFolder, Sender sender,
                                    bool loggedInToday, int fileLimitDays, bool* result = nullptr);
};

}  // namespace ZTR
