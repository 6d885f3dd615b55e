#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Text;

// Keeps the Text on its object showing the localised text of `key` with its
// arguments ("{0}", "{1}", ...), read again whenever the language changes.
class LocalizedText : public Component {
public:
    const std::string& key() const { return key_; }
    const std::vector<std::string>& arguments() const { return arguments_; }

    // Shows `key` with `arguments` from now on.
    void Set(std::string key, std::vector<std::string> arguments = {});

protected:
    void Awake() override;

private:
    void Refresh();

    std::string key_;
    std::vector<std::string> arguments_;
};

// Makes `text` show `key` in the current language and follow every switch.
LocalizedText* Localize(Text* text, std::string key, std::vector<std::string> arguments = {});

}  // namespace engine
