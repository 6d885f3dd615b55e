#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/SubscriberList.h"

// The message types of the bus. The values are fixed: saved scenes and tools
// refer to them by number.
enum class RuvoMessageType {
    OnGameStart = 0,
    OnGameEnd = 1,
    OnWinGame = 2,
    OnLoseGame = 3,
    OnDataChange = 4,
    OnGamePlay = 7,
    OnGamePause = 8,
    OnCollectibleSpend = 12,
    OnWatchAds = 13,
    OnUpgrade = 14,
    OnShareScreenShot = 15,
    OnBuyFurniture = 16,
    OnRelaxProgressChange = 17,
    OnGainExp = 18,
    OnItemServed = 19,
    OnSceneLoaded = 20,
    OnChangeFurnitureSkin = 21,
    OnDecorationStateEnable = 22,
    OnDecorationStateDisable = 23,
    OnLoadingCompleted = 24,
    OnItemMerged = 25,
    OnItemSpawned = 26,
    OnTutorialFocus = 27,
    ShowTaskPopUp = 28,
    HideTaskPopUp = 29,
    TutorialDialog = 30,
    OnBannerStateChange = 31,
    OnItemOnBoardChange = 32,
    OnBackToMergeScene = 33,
    ActiveSelectSkin = 34,
    OnTutorial20000000 = 35,
    OnBuyDailyPack = 36,
    OnFocusFurniture = 37,
    OnItemInShopChange = 39,
    OnUpdatePlayerProfile = 41,
    OnFocusFurnitureBackEvent = 43,
    OnUpdateInventory = 44,
    OnUpdateMailBox = 45,
};

// A bus message: its type and, for some types, data by position (each type's
// layout is written in its payload kind, core/MessagePayloads.h).
struct Message {
    RuvoMessageType type;
    std::vector<std::any> data;

    explicit Message(RuvoMessageType type) : type(type) {}
    Message(RuvoMessageType type, std::vector<std::any> data) : type(type), data(std::move(data)) {}

    // The data entry at `index` as a T. A missing entry or one of another
    // type is logged as an error and gives none, so a sender's mistake never
    // crashes a receiver.
    template <class T>
    std::optional<T> Get(size_t index) const {
        if (index < data.size()) {
            if (const T* value = std::any_cast<T>(&data[index])) return *value;
        }
        LogBadData(index, typeid(T));
        return std::nullopt;
    }

private:
    void LogBadData(size_t index, const std::type_info& wanted) const;
};

// A subscriber of the bus.
class IMessageHandle {
public:
    virtual ~IMessageHandle() = default;
    virtual void Handle(const Message& message) = 0;

    const LifeMark& lifeMark() const { return lifeMark_; }

private:
    LifeMark lifeMark_;
};
