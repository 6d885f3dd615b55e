/*
 * Writes each log message to stderr, an optional file and the registered sinks, all guarded by one
 * mutex in a shared state.
 */
#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {

// The limit counts bytes and excludes the suffix: "naïve" cut at 3 falls inside "ï" and gives
// "na... (6 bytes)".
std::string Excerpt(std::string_view text, size_t maxChars) {
    if (text.size() <= maxChars) return std::string(text);
    size_t cut = maxChars;
    // Not inside a character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

namespace log {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    int nextSinkId = 1;
    std::map<int, Sink> sinks;
};

LogState& State() {
    // Built on first use, so logging already works while other globals are being initialised.
    static LogState state;
    return state;
}

}  // namespace

std::string_view LevelName(Level level) {
    switch (level) {
        case Level::Log:
            return "LOG";
        case Level::Warning:
            return "WARNING";
        case Level::Error:
            return "ERROR";
    }
    return "LOG";
}

void Write(Level level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::string line = Cat("[", LevelName(level), "] ", message, "\n");
    if (s.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (s.file.is_open()) {
        s.file << line;
        s.file.flush();
    }
    // Sinks run with the lock held, and the mutex is not recursive, so a sink must not call any
    // function here that takes it.
    for (auto& [id, sink] : s.sinks) sink(level, message);
}

bool SetFile(const std::filesystem::path& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    // An empty path turns file logging off and counts as success.
    if (path.empty()) return true;
    s.file.open(path, std::ios::out | std::ios::app | std::ios::binary);
    return s.file.is_open();
}

void SetEchoToStderr(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

int AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextSinkId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

// Once this returns, the sink is not running and will not run again, because Write calls sinks
// under the same lock.
void RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

}  // namespace log
}  // namespace engine
