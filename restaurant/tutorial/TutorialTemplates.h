#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Prefab;
}

// The authored tutorials: one JSON asset per done-key ("tutorials/KEY"),
// listing the steps in order. A step has a "kind" (a dialog line, a story
// page, a wait or a board step), its fields, and optional "parts": the
// pieces set on the step (focus messages, board pointers, forwarders). A
// dialog step goes on at a tap anywhere, or ("tap": "button") only through
// its button placed over the control it points at (at a point, or "over"
// the active control of that name, following it), or only through the
// controls raised above it ("tap": "raised"); a tap first runs the step's
// (or button's) "press" operations. A tutorial holds the panel stack while
// one of its steps waits. "dialogTop" puts the lines at the top of the
// screen.
class TutorialTemplates {
public:
    static constexpr int kSortingOrder = 150;  // above popups, below the raised targets

    // The template of `key`, or null (logged) when the assets hold none or
    // it is not sound. Parsed once per run.
    static std::shared_ptr<const engine::Prefab> Get(const std::string& key);
    // The template named `key` from its JSON text, or null (logged) when it
    // does not parse or is not sound.
    static std::shared_ptr<const engine::Prefab> Parse(const std::string& key,
                                                       const std::string& text);
    // Every fault of a template: unknown step kinds, parts, fields and
    // press operations, fields of the wrong type, and text keys `hasText`
    // does not know. Empty when sound.
    static std::vector<std::string> Check(const nlohmann::json& tutorial,
                                          const std::function<bool(const std::string&)>& hasText);
    // Forgets the parsed templates (tests that change the assets).
    static void Reset();

    // The tutorials in the loaded scenes: key, step shown (-1 before the
    // first) and that step's kind ("" for none), in scene order.
    struct Live {
        std::string key;
        int step = -1;
        std::string kind;
    };
    static std::vector<Live> LiveTutorials();
    // Ends every live tutorial at once, as a tester skips them; the game's
    // time runs on. Returns how many there were.
    static int EndAll();
};
