#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

// The popup that exchanges gems for coins, opened from the coin counter: a
// slider picks from one gem up to all of them (at most kMostGems at a time).
class CashExchangeController : public engine::Component {
public:
    static constexpr int kCoinsPerGem = 25;
    static constexpr int kMostGems = 1000;

    engine::Ref<engine::GameObject> BtnConvert;
    engine::Ref<engine::GameObject> BtnConvertGray;
    engine::Ref<engine::Text> txtGem;
    engine::Ref<engine::Text> txtCash;
    engine::Ref<engine::Slider> Slider;
    int MaxGem = 0;
    int MinGem = 1;
    int CurrentGem = 1;

    // Opens the popup at the root of the scene shown.
    static CashExchangeController* Spawn();

    void OnValueChange(float t);
    void OnBtnExchangeClick();
    void OnHide();
    void SetText();

protected:
    void Start() override;

private:
    // Takes the gems owned now: the slider's range, its start at one gem.
    void Reset();

    bool hidden_ = false;
};
