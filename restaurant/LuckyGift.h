#pragma once

#include <optional>
#include <string>

#include "board/IngameItemData.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The lucky-gift bubble beside the restaurant's character: offered every
// 10 s while the ad placement allows it and the player is above level 4; a
// tap shows a rewarded ad whose reward is one lucky-gift roll.
class CharacterGift : public engine::Component {
public:
    static constexpr float kOfferSeconds = 10;
    static constexpr int kLastLevelWithout = 4;
    engine::Ref<engine::GameObject> giftPopUp;  // the bubble; its first child is the gift picture
    std::string adsName = "Ad_Luckygift_Map";
    engine::Ref<engine::GameObject> goTagDice;
    engine::Vec2 originGiftScale{1, 1};
    RandomRange random = DropRandom();

    virtual void OnClickFreeGift();
    void OnRewardGift();
    void OnAdsClose() {}

protected:
    void Start() override;
    virtual engine::Routine StartRoutineBody();
    engine::Routine DelayRewardGift();
    // The placement may show an ad now, a video is ready and the level allows it.
    bool AdOffered() const;
    // Shows the dice tag during the dice event and keeps the picture's scale.
    void SetUpLook();
    void PopIn();
    void ShowAd();

private:
    bool loggedOffer_ = false;
};

// The lucky-gift icon of the board screen: shown for 20 s, then resting for
// the placement's cooldown; both stamps outlive the run in preferences.
class IngameLuckyGift : public CharacterGift {
public:
    static constexpr double kShowSeconds = 20;
    static constexpr const char* kActivePref = "TimeStampIGLGLastActive";
    static constexpr const char* kRestPref = "TimeStampIGLGLastDeactive";
    enum class State { Idle, Showing, Resting };

    engine::Ref<engine::GameObject> goGift;
    engine::Ref<engine::Text> txtCoolDown;
    engine::Ref<engine::Image> MaskClock;
    double TimeStampIGLGLastActive = 0;
    double TimeStampIGLGLastDeactive = 0;
    State state = State::Idle;

    void OnClickFreeGift() override;

protected:
    engine::Routine StartRoutineBody() override;

private:
    void Tick();
    // A stamp from its preference; a text that is not a number is absent
    // (logged), and a stamp later than now counts as now.
    std::optional<double> ReadStamp(const char* key) const;
    void WriteStamp(const char* key, double stamp);
    void ShowIcon();
    bool loggedCycle_ = false;
};

// The views: the bubble beside the character, and the board's icon with its
// countdown, under `parent` at `position`.
CharacterGift* CreateCharacterGift(engine::GameObject* parent, engine::Vec2 position);
IngameLuckyGift* CreateIngameLuckyGift(engine::GameObject* parent, engine::Vec2 position);
