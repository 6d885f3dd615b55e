#pragma once

#include <string>

#include "core/Message.h"
#include "core/SceneInstance.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

class DataController;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The top bar of the restaurant and board screens: the player's level with
// the level's task progress, the coin, gem and energy counters with the
// energy countdown (or the unlimited-energy countdown), the rewarded gem-ad
// badge and the mail badge. It runs the energy regeneration while its scene
// shows, opens the energy, level, exchange and shop panels, and flies earned
// currency to its counters, which count up as the icons land.
class TopBarController : public engine::Component,
                         public IMessageHandle,
                         public SceneInstance<TopBarController> {
public:
    engine::Ref<engine::GameObject> goStarterPackIcon;
    engine::Ref<engine::GameObject> goEnergyNormal;
    engine::Ref<engine::GameObject> goUnlimitedEnergy;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> rubyText;
    engine::Ref<engine::Text> energyText;
    engine::Ref<engine::Text> energyCountDownText;
    engine::Ref<engine::Text> unlimitedEnergyCountDownText;
    // Fly-in targets.
    engine::Ref<engine::GameObject> tfGold;
    engine::Ref<engine::GameObject> tfRuby;
    engine::Ref<engine::GameObject> tfEnergy;
    engine::Ref<engine::GameObject> tfUnlimitEnergy;
    // Its fill is the part of the level's tasks still to do.
    engine::Ref<engine::Image> TaskLevelProgress;
    engine::Ref<engine::GameObject> effCanLevelUp;
    engine::Ref<engine::GameObject> gemNotification;
    std::string sfxCollectExperience = "sfx_collect_experience";
    std::string sfxLvUpAvailable = "sfx_lv_up_available";
    // Game time of the last energy check and badge check.
    double timeStamp = 0;
    double notiTimeStamp = 0;
    engine::Tween EnergyTweentext;
    engine::Tween CoinTweentext;
    engine::Tween GemTweentext;
    // The mail count; its parent object is the mail badge.
    engine::Ref<engine::Text> txtAmount;

    static constexpr double kEnergyCheckSeconds = 1;
    static constexpr double kBadgeCheckSeconds = 30;
    // The level past the game's last level.
    static constexpr int kEndOfContentLevel = 169;

    // A bar across the top of `screen`, with every part wired.
    static TopBarController* Create(engine::GameObject* screen);

    void Handle(const Message& message) override;
    // Writes every counter afresh.
    void UpdateStatus();
    // The rewarded gem-ad badge.
    void CheckNotification();
    void UpdateTextEnergyCountTime(bool active, const std::string& text);
    // Shows the unlimited look of the energy counter, or the normal one.
    void ActiveUnlimitedEnergyUI(bool active);

    // Buttons ("BtnEnergy", "BtnCoin", "BtnLevel", "BtnGem").
    void OnClickEnergyBtn();
    void OnClickCashExchange();
    void OnClickLevelBtn();
    // Opens the shop on the tab named `focusRegion` ("CoinShop", "GemsShop",
    // "ItemsShop").
    void OnClickOpenShop(const std::string& focusRegion);

    // Currency fly-ins from a world position: up to five icons to the bar's
    // counter (with its sound), or silently to `desPos`; the counter counts
    // up from what it shows as they land.
    void SpawnEarnGoldEffect(engine::Vec2 spawnPos, int amount);
    void SpawnEarnGoldEffect(engine::Vec2 spawnPos, engine::Vec2 desPos, int amount);
    void SpawnEarnRubyEffect(engine::Vec2 spawnPos, int amount);
    void SpawnEarnRubyEffect(engine::Vec2 spawnPos, engine::Vec2 desPos, int amount);
    void SpawnEarnEnergyEffect(engine::Vec2 spawnPos, int amount);
    void SpawnEarnEnergyEffect(engine::Vec2 spawnPos, engine::Vec2 desPos, int amount);
    // One unlimited-energy icon; the counter takes its unlimited look as it lands.
    void SpawnEarnUnlimitEnergyEffect(engine::Vec2 spawnPos);
    void SpawnEarnUnlimitEnergyEffect(engine::Vec2 spawnPos, engine::Vec2 desPos);

    // Icons of one currency fly-in, and their delays.
    static constexpr int kMostCurrencyProps = 5;
    static constexpr float kFirstPropDelay = 0.3f;
    static constexpr float kPropDelayStep = 0.15f;
    // The counter counts after this delay, over this time.
    static constexpr float kCountDelay = 0.8f;
    static constexpr float kCountSeconds = 0.5f;

    // One currency's counter in the bar, for its fly-ins.
    struct Counter {
        const char* key;  // the reward key, for the icon
        engine::Ref<engine::Text> TopBarController::*text;
        engine::Tween TopBarController::*tween;
        int (DataController::*amount)();
        float countSeconds;
    };

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FlyCurrency(const Counter& counter, engine::Vec2 spawnPos, engine::Vec2 desPos,
                     int amount);
    void CheckEnergy();
    void ShowMailCount(int total);

    bool countDownShown_ = true;
};
