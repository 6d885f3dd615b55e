// The save reader over any bytes: as they are, and as the JSON text they would
// be once scrambled, so the mutations reach the record mapping.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameData.h"
#include "core/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static constexpr std::string_view kKey = "BorwinLux";
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string error;
    SaveFile::Decode(input, kKey, error);
    SaveFile::DecodeJson(input, kKey, error);
    // XOR scrambling is its own inverse: scrambling the text gives its file.
    if (auto bytes = SaveFile::Unscramble(input, kKey, error)) {
        if (auto record = SaveFile::Decode(*bytes, kKey, error)) {
            SaveFile::Encode(*record, kKey);
        }
        if (auto json = SaveFile::DecodeJson(*bytes, kKey, error)) json->dump();
    }
    return 0;
}
