/*
 * Builds the log line for an answer that could not be deserialized, naming the wanted type in
 * readable form.
 */
#include "backend_client/transport/ZTRSerializer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "backend_client/transport/LogUtil.h"

namespace ZTR {
namespace {

std::string FullName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it; if demangling
    // fails, the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void ZTRSerializer::LogFailure(const std::type_info& type, std::string_view message) {
    LogUtil::LogError("Failed to ZTRSerializer Deserialize " + FullName(type) + " error: $" +
                      std::string(message));
}

}  // namespace ZTR
