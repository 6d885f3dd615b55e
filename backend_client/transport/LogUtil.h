#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace ZTR {

class RequestInfo;
class ZTRCoreBase;

// The library's log lines, written to the engine's log.
class LogUtil {
public:
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogException(const std::exception& exception);

    // With the core's runtime logging on, one line: the address, the answer's
    // status, the body's size and the JSON body. Personal values (emails,
    // tokens, passwords, ids) in the query and the body are masked.
    static void LogRequestInfo(const ZTRCoreBase& core, const RequestInfo& requestInfo,
                               int64_t responseCode);

    // `json` with the values of personal members masked; a text that is not
    // JSON is not shown at all.
    static std::string MaskPersonalJson(std::string_view json);
    // `address` with the values of personal query keys masked.
    static std::string MaskPersonalQuery(std::string_view address);
};

// Runs a caller's callback. An exception it throws is logged as an error and
// goes no further, so one callback cannot turn a result into a second outcome.
template <class Callback, class... Args>
void SafeCall(std::string_view what, const Callback& callback, Args&&... args) {
    if (!callback) return;
    try {
        callback(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string(what) + " threw: " + e.what());
    } catch (...) {
        LogUtil::LogError(std::string(what) + " threw an unknown exception");
    }
}

}  // namespace ZTR
