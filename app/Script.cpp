/*
 * Turns script text into a list of checked lines before anything is run. ParseScript splits the
 * text into lines and words, looks each command up in the registry, checks its argument count and
 * then lets the command's own validate judge the words. Commands therefore have to be registered
 * before a script that uses them is parsed. The first bad line ends the parse with its number in
 * the error.
 */
#include "Script.h"

#include <charconv>
#include <sstream>

namespace app {

ScriptCommands& ScriptCommands::Instance() {
    static ScriptCommands commands;
    return commands;
}

void ScriptCommands::Add(const std::string& name, ScriptCommand command) {
    commands_[name] = std::move(command);
}

const ScriptCommand* ScriptCommands::Find(const std::string& name) const {
    auto it = commands_.find(name);
    // The pointer aims into the map's own node, so adding other commands later does not invalidate
    // it.
    return it == commands_.end() ? nullptr : &it->second;
}

bool ParseDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "12x" stops at the x and is refused, although out already
    // holds 12 by then.
    return ec == std::errc() && ptr == end;
}

bool ParseLong(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseScript(const std::string& text, const ScriptCommands& commands,
                 std::vector<ScriptLine>& lines, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream words(raw);
        ScriptLine line;
        line.number = number;
        // Blank and comment lines are skipped after being counted, so error numbers match the
        // text. A '#' matters only at the start of the first word; further on it is an ordinary
        // argument.
        if (!(words >> line.command) || line.command[0] == '#') continue;
        for (std::string w; words >> w;) line.args.push_back(w);
        const ScriptCommand* command = commands.Find(line.command);
        if (!command) {
            error = "line " + std::to_string(number) + ": unknown command '" + line.command + "'";
            return false;
        }
        int n = static_cast<int>(line.args.size());
        if (n < command->minArgs || n > command->maxArgs) {
            error =
                "line " + std::to_string(number) + ": '" + line.command + "' takes " +
                (command->minArgs == command->maxArgs ? std::to_string(command->minArgs)
                                                      : std::to_string(command->minArgs) + " to " +
                                                            std::to_string(command->maxArgs)) +
                " arguments";
            return false;
        }
        std::string why;
        // The count check comes first so that validate can index up to minArgs words without
        // testing the size.
        if (command->validate && !command->validate(line.args, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        lines.push_back(std::move(line));
    }
    return true;
}

}  // namespace app
