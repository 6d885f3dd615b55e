#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace app {

// One line of a `--script` file.
struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
};

// What a script command can do to the running game.
class ScriptContext {
public:
    virtual ~ScriptContext() = default;
    virtual void RunFrames(long frames) = 0;
    // Lets this much time pass: frames run unless the game is paused.
    virtual void RunSeconds(double seconds) = 0;
    virtual void Tap(engine::Vec2 at) = 0;
    virtual void Drag(engine::Vec2 from, engine::Vec2 to, double seconds) = 0;
};

// A command: its argument count and, for game-level commands, the action.
// `run` returns false with `error` set when the command cannot be carried out.
struct ScriptCommand {
    int minArgs = 0;
    int maxArgs = 0;
    std::function<bool(const std::vector<std::string>& args, std::string& error)> validate;
    std::function<bool(ScriptContext& context, const std::vector<std::string>& args,
                       std::string& error)>
        run;
};

// The commands a script may use: the engine's own plus those the game adds as
// its features land (`tap-cell`, `drag-cell`, ...).
class ScriptCommands {
public:
    static ScriptCommands& Instance();
    void Add(const std::string& name, ScriptCommand command);
    const ScriptCommand* Find(const std::string& name) const;

private:
    std::map<std::string, ScriptCommand> commands_;
};

// Number parsing shared by commands (locale-independent).
bool ParseDouble(const std::string& text, double& out);
bool ParseLong(const std::string& text, long& out);

// Parses a whole script. Blank lines and lines starting with '#' are skipped.
// An unknown or malformed line fails with "line N: ..." in `error`.
bool ParseScript(const std::string& text, const ScriptCommands& commands,
                 std::vector<ScriptLine>& lines, std::string& error);

}  // namespace app
