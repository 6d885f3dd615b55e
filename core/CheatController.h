#pragma once

#include <string>

#include "engine/Component.h"

// The testers' cheat bar of the board screen. Until its controls are built
// it keeps the text of its item-id field, which board items fill when they
// are tapped or merged.
class CheatController : public engine::Component {
public:
    std::string inputField;

    void SetCheatText(const std::string& id) { inputField = id; }
};
