/*
 * Reads the command line from left to right into an Options and stops at the first malformed
 * argument with a message. Options that take a value consume the next argument through a local
 * helper, and numbers go through one strict parser. A repeated option keeps its last value, and
 * after a failure the Options may already hold what was parsed before it.
 */
#include "CommandLine.h"

#include <charconv>

#include "engine/Clock.h"

namespace app {
namespace {

// The whole text must be the number: `12x` stops before the end and fails, as do empty text and a
// value too large for T. from_chars skips no leading space and takes no plus sign, and it takes a
// minus sign only for signed types, so `--seed -1` is refused.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string Usage() {
    return "usage: tarnvale [--headless] [--data-dir DIR] [--assets DIR] [--settings FILE]\n"
           "                [--remote-config FILE] [--seconds N] [--frames N] [--seed N]\n"
           "                [--clock YYYY-MM-DDTHH:MM:SS] [--script FILE] [--screenshot FILE.png]\n"
           "                [--log-file FILE] [--cloud-dir DIR]\n";
}

// `args` must not include the program name, which would be reported as an unknown option.
bool ParseCommandLine(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moving `i` on keeps the loop from reading the value as an option. The value is taken
            // as it stands, even if it begins with dashes.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on, so a later mistake still fails the line.
            o.help = true;
        } else if (a == "--data-dir" || a == "--assets" || a == "--settings" ||
                   a == "--remote-config" || a == "--script" || a == "--screenshot" ||
                   a == "--log-file" || a == "--cloud-dir") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = a + " needs a non-empty path";
                return false;
            }
            if (a == "--data-dir") o.dataDir = v;
            if (a == "--assets") o.assetsDir = v;
            if (a == "--settings") o.settings = v;
            if (a == "--remote-config") o.remoteConfig = v;
            if (a == "--script") o.script = v;
            if (a == "--screenshot") o.screenshot = v;
            if (a == "--log-file") o.logFile = v;
            if (a == "--cloud-dir") o.cloudDir = v;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, s) || s < 0) {
                error = "--seconds needs a number of seconds, not '" + v + "'";
                return false;
            }
            o.seconds = s;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames needs a whole number, not '" + v + "'";
                return false;
            }
            o.frames = n;
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, n)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return false;
            }
            o.seed = n;
        } else if (a == "--clock") {
            if (!value(v)) return false;
            // The parsed time only proves that the text is well formed; the text itself is stored.
            engine::Clock::WallTime t;
            if (!engine::ParseIsoLocalTime(v, t)) {
                error = "--clock needs a time like 2026-01-05T10:00:00, not '" + v + "'";
                return false;
            }
            o.clock = v;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

}  // namespace app
