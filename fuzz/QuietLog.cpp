// Linked into every fuzz target: the log's copy on stderr would drown the
// fuzzer's own output (the lines still reach the log's sinks).
#include "engine/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetEchoToStderr(false);
    return 0;
}
