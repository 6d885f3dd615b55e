#pragma once

#include <optional>
#include <string>

#include "core/Message.h"
#include "core/Utils.h"
#include "engine/Manager.h"
#include "engine/Routine.h"

// The local notifications: three daily reminders, reminders 3, 7 and 15
// days ahead, the energy-full notice and the producer-recharged notice, each
// on the phone's notification service under a fixed id. Texts are read from
// the localisation when a notification is scheduled.
class PushNotificationController : public engine::Manager<PushNotificationController>,
                                   public IMessageHandle {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* ReminderChannelId = "reminder_channel1";
    static constexpr const char* NewsChannelId = "news_channel2";
    static constexpr int kEnergyFullId = 1;
    static constexpr int kItemRechargedId = 9;
    static constexpr int kMorningId = 8;

    bool isInit = false;
    // The daily and day-ahead reminders went out at least once in this run.
    bool isInitLocalPush = false;

    // On the restaurant's loading: the energy notice, the morning notice and
    // the producer notice again.
    void Handle(const Message& message) override;
    // The daily reminders due at least 180 minutes from now, and the three
    // day-ahead reminders.
    void InitLocalPush();
    // After a language change: the reminders again in the new language.
    void ReInitLocalPush();
    // Notification 1 again: when energy is full by regeneration, unless that
    // falls at night (before 08:00 or after 22:59) or lies in the past.
    void ResetNoti_Energy();
    // Notification 9 again: for the first producer on the board that has no
    // charge left and is recharging, a notice when its recharge completes.
    void ReSetNoti_ItemRecharged();
    // Notification 8 at today's 08:30 with the morning texts.
    void PushNormalMorningNotification();
    // Takes back the notification of that id, scheduled or shown.
    void CancelNotification(int id);
    // Schedules `deliveryTime` (local); an empty channel is the game channel.
    void SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                          std::optional<int> badgeNumber, bool reschedule, int id,
                          const std::string& channelId, const std::string& smallIcon = "icon_small",
                          const std::string& largeIcon = "icon_big");

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    // Whether the morning notice goes out on this restaurant load.
    bool ShouldSendMorningNotice() const;
    void SendTexts(const std::string& key, int id, DateTime at, const std::string& channel);
};
