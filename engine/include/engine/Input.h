#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A raw pointer event in logical screen coordinates (1080x1920). Mouse buttons
// and fingers are pointers; the wheel stands for a two-finger pinch.
struct PointerEvent {
    enum class Type { Down, Move, Up, Wheel };
    Type type = Type::Down;
    int pointerId = 0;
    Vec2 position;
    float wheelDelta = 0;  // Wheel: positive zooms in
};

// Pointer events waiting for the input system, which drains them at the start
// of each frame. The window and the script both feed it.
class InputQueue {
public:
    void Push(const PointerEvent& event);
    std::vector<PointerEvent> Drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<PointerEvent> events_;
};

// Something a tester can press by name (`press NAME`, `hold NAME SECONDS`):
// buttons and tappable scene objects.
class IPressable {
public:
    virtual ~IPressable() = default;
    virtual bool CanPress() const { return true; }
    virtual void PressDown() = 0;
    // `click`: released over the object, so the press counts as a click.
    virtual void PressUp(bool click) = 0;
};

// Keys a component can read; the letters stand for themselves.
enum class Key {
    Escape,
    Backspace,
    Return,
    Space,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

// "Escape", "Backspace", "Return", "Space" or one letter (either case);
// nothing for any other name.
std::optional<Key> KeyFromName(std::string_view name);

// Keys pressed outside a text field. A press made between two frames reads
// as down for the whole of the next frame (GetKeyDown), like a tap.
class Keyboard {
public:
    void Press(Key key) { pending_.insert(key); }
    // Called at the start of each frame: the waiting presses become this
    // frame's.
    void NextFrame();
    bool GetKeyDown(Key key) const { return down_.contains(key); }

private:
    std::set<Key> pending_;
    std::set<Key> down_;
};

class GameObject;
// The first active pressable of the object, else of its active subtree depth
// first (a piece pressed through its picture); null when there is none.
IPressable* FindPressable(const GameObject& object);

}  // namespace engine
