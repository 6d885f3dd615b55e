/*
 * Schedules the game's local notifications through the platform service. A start-up routine
 * registers the channels, waits, schedules the daily and day-ahead reminders, and only then
 * subscribes to OnLoadingCompleted. From there on, each finished load of the restaurant scene
 * works out the energy, morning and producer notices anew from the player record. All of them end
 * in SendNotification, and the fixed ids tie a new notice to the one it takes over from.
 */
#include "online/PushNotificationController.h"

#include <chrono>

#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/SceneNames.h"
#include "core/ToolHelper.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/Notifications.h"

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr int kEnergyMax = 100;
// Regenerating from 0 to 100 at this rate takes 12000 seconds, or 3 hours 20 minutes.
constexpr int kEnergySecondsPerPoint = 120;
constexpr int kProducerKind = 2;
constexpr minutes kLeastReminderLead{180};

struct DailyReminder {
    int id;
    int hour;
    int minute;
    const char* key;
};

// The ids share one number space with the day-ahead reminders and the ids in the class. The
// piggy-bank entry has the same id as kMorningId on purpose of replacement: the morning notice
// takes its slot.
constexpr DailyReminder kDailyReminders[] = {
    {8, 8, 30, "PushNotificationType_Noti_Piggy_Bank"},
    {12, 11, 55, "PushNotificationType_Noti_Noon"},
    {20, 20, 30, "PushNotificationType_Noti_Night"},
};

// `days` is both the distance from today and the notification id, so a new entry must avoid the
// ids in use: 1, 8, 9, 12 and 20.
struct DaysAheadReminder {
    int days;
    const char* key;
};

constexpr DaysAheadReminder kDaysAheadReminders[] = {
    {3, "PushNotificationType_noti_D3"},
    {7, "PushNotificationType_noti_D7"},
    {15, "PushNotificationType_noti_D15"},
};

DateTime LocalNow() {
    return ToolHelper::LocalNow();
}

// The local day of `time` at hour:minute.
DateTime AtTimeOfDay(DateTime time, int hour, int minute) {
    // The time is already local, so flooring it to whole days gives local midnight, to which hour
    // and minute are added.
    return std::chrono::floor<days>(time) + hours(hour) + minutes(minute);
}

// The whole hour since midnight, 0 to 23; minutes are cut off, so 22:59 gives 22.
int HourOf(DateTime time) {
    return static_cast<int>(
        std::chrono::duration_cast<hours>(time - std::chrono::floor<days>(time)).count());
}

std::vector<platform::NotificationChannel> Channels() {
    auto channel = [](const char* id, const char* name, const char* description) {
        platform::NotificationChannel c;
        c.id = id;
        c.name = name;
        c.description = description;
        c.showsBadge = true;
        c.enableLights = false;
        c.enableVibration = true;
        c.vibrationPatternMs = {0, 100};
        c.highPriority = false;
        c.publicOnLockScreen = true;
        return c;
    };
    // These ids have to match the ones handed to SendNotification, which is why both sides use the
    // class constants.
    return {
        channel(PushNotificationController::ChannelId, "Default Game Channel",
                "Generic notifications"),
        channel(PushNotificationController::NewsChannelId, "News Channel",
                "News feed notifications"),
        channel(PushNotificationController::ReminderChannelId, "Reminder Channel",
                "Reminder notifications"),
    };
}

// False as well while there is no active scene.
bool InRestaurant() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->name() == scene_names::kDecoration;
}

}  // namespace

void PushNotificationController::Start() {
    StartRoutine(StartUp());
}

void PushNotificationController::OnDestroy() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::OnLoadingCompleted, this);
    }
}

// Runs over about seven seconds. The flags mark how far it has come: isInit after the first wait,
// isInitLocalPush once the reminders are scheduled.
engine::Routine PushNotificationController::StartUp() {
    platform::Notifications::Initialize(Channels());
    platform::Notifications::DismissAll();
    co_await engine::WaitForSeconds(0.5);
    isInit = true;
    co_await engine::WaitForSeconds(6.5);
    InitLocalPush();
    isInitLocalPush = true;
    // Subscribing comes last so that Handle follows InitLocalPush. The other way round, the
    // piggy-bank reminder would be scheduled after the morning notice under the same id 8.
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnLoadingCompleted, this);
    }
}

void PushNotificationController::Handle(const Message& message) {
    // The message arrives for other scenes too, but the notices are only worked out in the
    // restaurant.
    if (message.type != RuvoMessageType::OnLoadingCompleted || !InRestaurant()) return;
    ResetNoti_Energy();
    if (ShouldSendMorningNotice()) PushNormalMorningNotification();
    ReSetNoti_ItemRecharged();
}

// The morning notice stands in for the piggy-bank reminder on a day whose
// free gift has not been taken yet, under the reminders' lead rule.
bool PushNotificationController::ShouldSendMorningNotice() const {
    const DateTime now = LocalNow();
    // "Get_Free" is compared with today's day of the year; a match means the gift has been taken.
    if (engine::Prefs().GetInt("Get_Free") == ToolHelper::DayOfYear(now)) return false;
    // At 05:30 the lead is exactly 180 minutes and the notice goes out; at 05:31 it does not.
    // After 08:30 the difference is negative, which rules it out as well.
    return AtTimeOfDay(now, 8, 30) - now >= kLeastReminderLead;
}

void PushNotificationController::InitLocalPush() {
    const DateTime now = LocalNow();
    for (const DailyReminder& reminder : kDailyReminders) {
        DateTime at = AtTimeOfDay(now, reminder.hour, reminder.minute);
        // A time that has passed moves to tomorrow, one that is merely too close is dropped by the
        // next check. At 09:00 the 08:30 reminder is set for tomorrow, the 11:55 one is 175
        // minutes away and skipped, and the 20:30 one is set for today.
        if (now >= at) at = AtTimeOfDay(now + days(1), reminder.hour, reminder.minute);
        if (std::chrono::floor<minutes>(at - now) < kLeastReminderLead) continue;
        SendTexts(reminder.key, reminder.id, at, ChannelId);
    }
    for (const DaysAheadReminder& reminder : kDaysAheadReminders) {
        // Counted from the current day at 20:00: a run on the 1st schedules the 4th, the 8th and
        // the 16th.
        SendTexts(reminder.key, reminder.days, AtTimeOfDay(now + days(reminder.days), 20, 0),
                  ChannelId);
    }
}

void PushNotificationController::ReInitLocalPush() {
    // Before the first round there is nothing to translate, as InitLocalPush will read the texts
    // in whatever language is set by then.
    if (!isInitLocalPush) return;
    platform::Notifications::DismissAll();
    InitLocalPush();
}

void PushNotificationController::ResetNoti_Energy() {
    DataController* data = DataController::Instance();
    if (!data || data->Energy() >= kEnergyMax) return;
    // Cancelled ahead of the checks below, so that returning early from them leaves no notice with
    // an outdated time.
    CancelNotification(kEnergyFullId);
    // The missing points are counted from the stored time stamp, not from now. With 40 energy, 60
    // points are missing, so the bar is full 7200 seconds after the stamp.
    const double fullAt = data->GetGameData().EnergyTimeStamp +
                          double(kEnergyMax - data->Energy()) * kEnergySecondsPerPoint;
    const double now = ToolHelper::ConvertToUnixTimeNow();
    if (fullAt <= now) return;
    const DateTime at = ToolHelper::ConvertFromUnixTime(fullAt);
    const int hour = HourOf(at);
    if (hour < 8 || hour > 22) return;
    SendNotification(engine::Texts().Get("txt_Noti_EnergyFull_title"),
                     engine::Texts().Get("txt_Noti_EnergyFull_text"), at, kEnergyFullId, false,
                     kEnergyFullId, ReminderChannelId);
}

void PushNotificationController::ReSetNoti_ItemRecharged() {
    // Done before anything else, so each early return below leaves the player without a stale
    // notice.
    CancelNotification(kItemRechargedId);
    DataController* data = DataController::Instance();
    if (!data) return;
    // Goes by board order: the producer found first gets the notice, even if another one would
    // finish sooner.
    for (const auto& item : data->GetGameData().IIDOnBoard) {
        if (item->DropItemTimeStamp == 0 || item->CurrentItemCandrop > 0) continue;
        const ItemDataBase* kind = data->GetItemDataBase(item->ID);
        if (!kind || kind->ItemType != kProducerKind) continue;
        if (item->DropItemTimeStamp == -1) return;
        // The time for a complete refill from nothing: a MaxStack of 5 with a StackRecharge of 60
        // is ready 300 seconds after the stamp.
        const double rechargedAt =
            item->DropItemTimeStamp + double(kind->MaxStack) * kind->StackRecharge;
        if (kind->StackRecharge <= 0 || rechargedAt <= ToolHelper::ConvertToUnixTimeNow()) return;
        const engine::Localization& texts = engine::Texts();
        SendNotification(
            texts.Format("txt_Noti_ItemRecharged_title", texts.Get("name_" + item->ID)),
            texts.Get("txt_Noti_ItemRecharged_text"), ToolHelper::ConvertFromUnixTime(rechargedAt),
            kItemRechargedId, false, kItemRechargedId, NewsChannelId);
        // There is one id for all producers, so a second notice would compete with the first for
        // it.
        return;
    }
}

// Always takes today's 08:30 without looking at the clock. Callers have to ask
// ShouldSendMorningNotice first, as Handle does.
void PushNotificationController::PushNormalMorningNotification() {
    SendTexts("PushNotificationType_Noti_Morning", kMorningId, AtTimeOfDay(LocalNow(), 8, 30),
              ChannelId);
}

void PushNotificationController::CancelNotification(int id) {
    platform::Notifications::Cancel(id);
}

// Each key needs two entries in the localisation, one ending in "_title" and one in "_des". The id
// is passed on twice, as badge number and as notification id.
void PushNotificationController::SendTexts(const std::string& key, int id, DateTime at,
                                           const std::string& channel) {
    const engine::Localization& texts = engine::Texts();
    SendNotification(texts.Get(key + "_title"), texts.Get(key + "_des"), at, id, false, id,
                     channel);
}

void PushNotificationController::SendNotification(const std::string& title, const std::string& body,
                                                  DateTime deliveryTime,
                                                  std::optional<int> badgeNumber, bool reschedule,
                                                  int id, const std::string& channelId,
                                                  const std::string& smallIcon,
                                                  const std::string& largeIcon) {
    platform::LocalNotification notification;
    notification.id = id;
    notification.channel = channelId.empty() ? ChannelId : channelId;
    notification.title = title;
    notification.body = body;
    notification.smallIcon = smallIcon;
    notification.largeIcon = largeIcon;
    notification.badgeNumber = badgeNumber;
    notification.reschedule = reschedule;
    notification.fireAt = deliveryTime;
    // A notification that the platform does not accept ends here, so the log lists only those that
    // were scheduled.
    if (!platform::Notifications::Schedule(notification)) return;
    engine::log::Info("Push notification: " + platform::Notifications::LocalTimeText(deliveryTime));
}
