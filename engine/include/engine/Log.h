#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// Joins any streamable values into one string: Cat("level ", 3, " done").
template <class... Args>
std::string Cat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

// At most `maxChars` bytes of a value from outside, for a log line: a longer
// one is cut (at a UTF-8 character boundary) and followed by its full length,
// "abc... (5000000 bytes)", so no line ever holds a whole payload.
inline constexpr size_t kLoggedValueChars = 120;
std::string Excerpt(std::string_view text, size_t maxChars = kLoggedValueChars);

// Plain-text log with three levels, to stderr and an optional file.
// Thread-safe; sinks are called under the log's lock, so they must not log.
namespace log {

enum class Level { Log, Warning, Error };

void Write(Level level, std::string_view message);
inline void Info(std::string_view message) {
    Write(Level::Log, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

// Copies every line to `path` (appending); an empty path stops the copy.
bool SetFile(const std::filesystem::path& path);
// Turns the stderr copy off or on (tests keep their output short).
void SetEchoToStderr(bool echo);

using Sink = std::function<void(Level, std::string_view)>;
int AddSink(Sink sink);
void RemoveSink(int id);

std::string_view LevelName(Level level);

}  // namespace log
}  // namespace engine
