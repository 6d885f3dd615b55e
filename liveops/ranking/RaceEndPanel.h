#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/KeyValue.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// What the ranking and rush end panels share: the player's portrait, name
// and place, a line of text, the rewards of the place and the claim button.
// `isClick` makes the claim happen once.
class RaceEndPanel : public engine::Component {
public:
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Text> txtRank;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::GameObject> goRewards;
    int top = 0;
    std::vector<KeyValue> keyValues;
    bool hasReward = false;
    bool isClick = false;
    std::function<void()> callBack;

    virtual void OnClickClaim() = 0;
    void OnClose();

protected:
    // Builds the panel's look on `root`, its claim button named `claimName`.
    static void Build(RaceEndPanel& panel, const std::string& title, const std::string& claimName);
    // Shows the place, the text and the rewards (from the reward text).
    void Show(int place, const std::string& description, const std::string& rewardText,
              const std::string& source);
    // Grants the rewards as the race `detail` ("ranking", "rush") grants
    // them and opens the reward popup with the chest; does not save.
    void GrantAndShowChest(const std::string& detail);

private:
    bool closing_ = false;
};
