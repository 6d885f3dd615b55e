// Every remote-configuration check: the input is a key, a line break and the
// value ("Item_Data\n[...]"); the seeds name every key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/RemoteConfigChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    if (newline == std::string_view::npos) return 0;
    CheckRemotePayload(std::string(input.substr(0, newline)), input.substr(newline + 1));
    return 0;
}
