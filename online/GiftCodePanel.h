#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

struct Pack;
namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

// The gift-code popup: the code input and its redeem button, a waiting look
// while the backend checks the code, and a fail look with the reason. The
// grant itself is APIController's, so a code that succeeds after the panel
// closed is still granted once.
class GiftCodePanel : public engine::Component {
public:
    enum class State { Input, Waiting, Fail };
    // The input must be longer than this to redeem.
    static constexpr size_t kShortestCode = 4;

    engine::Ref<engine::Button> redeemBtn;
    engine::Ref<engine::Text> failMessage;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::GameObject> waitingLook;
    float timeStamp = -1;  // game time of the last button check

    static GiftCodePanel* Spawn();

    State state() const { return state_; }
    void OnClickRedeem();
    void OnClickClose();
    void OnRedeemSuccess(const Pack& pack);
    void OnRedeemFailed(const std::string& message);

protected:
    void Update() override;

private:
    void Show(State state);
    State state_ = State::Input;
};
