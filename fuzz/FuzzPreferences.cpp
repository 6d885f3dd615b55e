// The preferences file: any bytes read as the store, then written back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Preferences.h"
#include "engine/Storage.h"

namespace {

// The folder for the file: TARNVALE_FUZZ_SCRATCH when set (the fuzz script
// gives one in memory and removes it), else the system's temporary folder.
std::filesystem::path File() {
    const char* scratch = std::getenv("TARNVALE_FUZZ_SCRATCH");
    const std::filesystem::path dir =
        scratch ? std::filesystem::path(scratch) : std::filesystem::temp_directory_path();
    return dir / ("tarnvale-fuzz-prefs-" + std::to_string(getpid()) + ".json");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file = File();
    engine::WriteFileAtomic(file, std::string(reinterpret_cast<const char*>(data), size));
    engine::Preferences prefs(file);
    prefs.GetInt("level");
    prefs.GetString("name");
    prefs.Save();
    return 0;
}
