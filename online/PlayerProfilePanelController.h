#pragma once

#include <array>

#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class InputField;
}  // namespace engine

// The avatar button of the head-up display ("PlayerAvatar"): the player's
// avatar, shown again on every profile update; a tap opens the profile.
class PlayerAvatarController : public engine::Component, public IMessageHandle {
public:
    engine::Ref<engine::Image> imgPlayer;

    static PlayerAvatarController* Create(engine::GameObject* parent);
    void OnOpenProfilePanel();
    void Handle(const Message& message) override;

protected:
    void Start() override;
    void OnDisable() override;
};

// The profile panel: the name input, the Facebook picture and the fifteen
// built-in avatars. Choices change the record at once; closing saves them
// and sends the profile.
class PlayerProfilePanelController : public engine::Component {
public:
    static constexpr int kAvatars = 15;

    engine::Ref<engine::Image> avatar;     // the current choice
    engine::Ref<engine::Image> avatarBtn;  // the Facebook choice
    engine::Ref<engine::InputField> ipfName;
    engine::Ref<engine::GameObject> goFBSelected;
    std::array<engine::Ref<engine::GameObject>, kAvatars> goSelecteds;

    static PlayerProfilePanelController* Spawn();

    void OnClickFacebookBtn();
    void OnClickAvatarBtn(int id);
    void OnClickClose();

protected:
    void Start() override;

private:
    void ShowMarks(int builtIn);  // -1: the Facebook mark
    bool closing_ = false;
};
