/*
 * Turns gameplay, ad, economy and user-data calls into named events and hands them to the core's
 * log queue. The typed calls convert their enumerations to text or numbers, and the level and task
 * calls can also take a duration from the shared timers. They all end in LogEvent, which checks
 * names, adds the SDK version and time stamp and queues the item. The level and impression calls
 * first notify any subscribers. Session time is the exception: it goes out as a GET request on the
 * core and bypasses the queue.
 */
#include "backend_client/analytics/ZTRAnalytics.h"

#include <algorithm>
#include <cctype>

#include "backend_client/analytics/Trackers.h"
#include "backend_client/session/Ticks.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/DomainHelper.h"
#include "engine/Engine.h"

namespace ZTR {
namespace {

constexpr const char* kSessionTimePath = "/api/analytic/log/sessiontime";

// An empty string counts as blank too, because all_of is true over an empty range. The lambda
// takes unsigned char because isspace is undefined for negative values, which UTF-8 bytes can be
// where char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// The server's clock when there is a core, else the device's UTC.
int64_t UtcTicks() {
    if (ZTRCoreBase* core = ZTRCoreBase::GetInstance()) {
        return Ticks::FromTime(core->GetServerUtcTime());
    }
    if (auto* app = engine::Application::Current()) return Ticks::FromTime(app->clock().UtcNow());
    // Reached only with neither a core nor an application, so an event still gets a time stamp.
    return Ticks::FromTime(std::chrono::system_clock::now());
}

// Scoped enumerations don't convert to int by themselves. The enumerator's number is what gets
// sent, for example 4 for AdActionType::end and 3 for view, so renumbering an enumeration changes
// the reported data.
int AsInt(auto value) {
    return static_cast<int>(value);
}

}  // namespace

std::string_view ToString(LevelTrackingStatus status) {
    switch (status) {
        case LevelTrackingStatus::start:
            return "start";
        case LevelTrackingStatus::win:
            return "win";
        case LevelTrackingStatus::lose:
            return "lose";
        case LevelTrackingStatus::quit:
            return "quit";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int. With no
    // default label in the switch, compilers can warn when a new enumerator has no case.
    return "start";
}

std::string_view ToString(TaskQuestStatus status) {
    switch (status) {
        case TaskQuestStatus::start:
            return "start";
        case TaskQuestStatus::candone:
            return "candone";
        case TaskQuestStatus::done:
            return "done";
    }
    return "start";
}

// These spellings go out as the "adPlatform" text of an impression event, so changing one changes
// the reported data.
std::string_view ToString(AdPlatform platform) {
    switch (platform) {
        case AdPlatform::Ironsource:
            return "Ironsource";
        case AdPlatform::Applovin:
            return "Applovin";
        case AdPlatform::GoogleMobileAds:
            return "GoogleMobileAds";
    }
    return "Ironsource";
}

void ZTRAnalytics::LogEvent(const std::string& eventName,
                            const std::vector<Parameter>& parameters) {
    // The name is tested before anything is built, so a rejected call queues nothing.
    if (IsBlank(eventName)) {
        LogUtil::LogError("eventName is null or empty!!");
        return;
    }
    EventItem item(eventName);
    item.AddParameter(Parameter("sdkVersion", ZTRCoreBase::GetZtrSDKVersion()));
    for (const Parameter& parameter : parameters) {
        // Only the faulty parameter is dropped and the rest of the event still goes out. The test
        // is for empty, not blank: a name made of spaces passes.
        if (parameter.name.empty()) {
            LogUtil::LogError("Parameter name is null or empty!!");
            continue;
        }
        item.AddParameter(parameter);
    }
    // Read while the event is being built, so time spent waiting in the queue doesn't shift the
    // stamp.
    item.AddParameter(Parameter("utcTime", UtcTicks()));
    ZTRCoreBase::AddLogRequestToQueue(std::move(item));
}

// A start is reported with duration 0, and win, lose and quit with the value EndLevel returns. The
// timer is touched before the event is raised and queued.
void ZTRAnalytics::LevelLog(const std::string& currentLevel, LevelTrackingStatus levelStatus,
                            const std::string& group, const std::string& userType,
                            const std::string& subGroup) {
    int duration = 0;
    if (levelStatus == LevelTrackingStatus::start) {
        ZTRLevelDuration::StartLevel(currentLevel);
    } else {
        duration = ZTRLevelDuration::EndLevel(currentLevel);
    }
    // Six arguments fit only the overload with an explicit duration, so this doesn't call itself.
    LevelLog(currentLevel, levelStatus, duration, group, userType, subGroup);
}

void ZTRAnalytics::LevelLog(const std::string& currentLevel, LevelTrackingStatus levelStatus,
                            int duration, const std::string& group, const std::string& userType,
                            const std::string& subGroup) {
    // Both overloads pass through here, so subscribers are notified once per logged level whether
    // the duration was measured or supplied.
    if (OnMainLevelLog.HasSubscribers()) OnMainLevelLog.Invoke(currentLevel, levelStatus);
    // The event lists subGroup before userType, while the function takes them the other way round.
    // All are strings, so the compiler would not notice a swap.
    LogEvent("level_log", {{"currentLevel", currentLevel},
                           {"levelStatus", std::string(ToString(levelStatus))},
                           {"duration", duration},
                           {"group", group},
                           {"subGroup", subGroup},
                           {"userType", userType}});
}

void ZTRAnalytics::TaskQuestLog(const std::string& targetLevel, const std::string& taskName,
                                int taskPriority, TaskQuestStatus status, const std::string& group,
                                const std::string& userType, const std::string& subGroup) {
    // Checked before the timers are touched, so a blank name never starts, reads or removes one.
    if (IsBlank(taskName)) {
        LogUtil::LogError("taskName is null or empty!!");
        return;
    }
    int duration = 0;
    switch (status) {
        case TaskQuestStatus::start:
            ZTRTaskQuestDuration::StartTask(taskName);
            break;
        case TaskQuestStatus::candone:
            // The timer is left running, so a later done still measures from the start: candone
            // after 40 seconds and done after 60 are both counted from the start, not as 40 and
            // then 20.
            duration = ZTRTaskQuestDuration::GetTaskDuration(taskName);
            break;
        case TaskQuestStatus::done:
            // The duration has to be read before RemoveTask discards the timer it comes from.
            duration = ZTRTaskQuestDuration::GetTaskDuration(taskName);
            ZTRTaskQuestDuration::RemoveTask(taskName);
            break;
    }
    TaskQuestLog(targetLevel, taskName, taskPriority, status, duration, group, userType, subGroup);
}

void ZTRAnalytics::TaskQuestLog(const std::string& targetLevel, const std::string& taskName,
                                int taskPriority, TaskQuestStatus status, int duration,
                                const std::string& group, const std::string& userType,
                                const std::string& subGroup) {
    // Repeated because callers with their own duration enter here directly, without passing the
    // check in the timed overload.
    if (IsBlank(taskName)) {
        LogUtil::LogError("taskName is null or empty!!");
        return;
    }
    LogEvent("task_quest_log", {{"targetLevel", targetLevel},
                                {"taskName", taskName},
                                {"taskPriority", taskPriority},
                                {"status", std::string(ToString(status))},
                                {"duration", duration},
                                {"group", group},
                                {"subGroup", subGroup},
                                {"userType", userType}});
}

void ZTRAnalytics::AdImpressionLog(const std::string& targetLevel, const std::string& adPlatform,
                                   const std::string& adSource, const std::string& adType,
                                   double value, const std::string& group,
                                   const std::string& userType, const std::string& subGroup) {
    // Subscribers get only the level and the ad type; the value and source are found only in the
    // queued event.
    if (OnAdimpressionLog.HasSubscribers()) OnAdimpressionLog.Invoke(targetLevel, adType);
    LogEvent("ad_impression_log", {{"targetLevel", targetLevel},
                                   {"adPlatform", adPlatform},
                                   {"adSource", adSource},
                                   {"adType", adType},
                                   {"value", value},
                                   {"group", group},
                                   {"subGroup", subGroup},
                                   {"userType", userType}});
}

void ZTRAnalytics::AdImpressionLog(const std::string& targetLevel, AdPlatform adPlatform,
                                   const std::string& adSource, const std::string& adType,
                                   double value, const std::string& group,
                                   const std::string& userType, const std::string& subGroup) {
    // The explicit std::string is required, since a string_view doesn't convert to one implicitly.
    // It also selects the text overload, so AdPlatform::Applovin arrives there as "Applovin".
    AdImpressionLog(targetLevel, std::string(ToString(adPlatform)), adSource, adType, value, group,
                    userType, subGroup);
}

void ZTRAnalytics::AdsLog(const std::string& targetLevel, int adType, const std::string& adWhere,
                          const std::string& group, const std::string& userType,
                          AdActionType actionType, const std::string& subGroup) {
    // Both adType and actionType travel as numbers. A caller who omits the action sends 3, the
    // value of AdActionType::view.
    LogEvent("ads_log", {{"targetLevel", targetLevel},
                         {"adType", adType},
                         {"adWhere", adWhere},
                         {"group", group},
                         {"subGroup", subGroup},
                         {"userType", userType},
                         {"actionType", AsInt(actionType)}});
}

void ZTRAnalytics::AdsLog(const std::string& targetLevel, AdType adType, const std::string& adWhere,
                          const std::string& group, const std::string& userType,
                          AdActionType actionType, const std::string& subGroup) {
    // The conversion to int picks the overload above; passing adType unchanged would make this
    // function call itself without end. AdType::MREC is sent as 8.
    AdsLog(targetLevel, AsInt(adType), adWhere, group, userType, actionType, subGroup);
}

void ZTRAnalytics::ResourceLog(const std::string& targetLevel, FlowType flowType,
                               const std::string& currency, const std::string& source,
                               const std::string& sourceDetail, int64_t amount,
                               const std::string& group, const std::string& userType,
                               const std::string& subGroup) {
    // The amount is sent exactly as given, and the direction is carried by flowType alone: 1 for
    // earn, 2 for spend.
    LogEvent("resource_log", {{"targetLevel", targetLevel},
                              {"flowType", AsInt(flowType)},
                              {"currency", currency},
                              {"source", source},
                              {"sourceDetail", sourceDetail},
                              {"amount", amount},
                              {"group", group},
                              {"subGroup", subGroup},
                              {"userType", userType}});
}

void ZTRAnalytics::FunnelLog(const std::string& funnelName, int priority,
                             const std::string& actionName, const std::string& group,
                             const std::string& subGroup, const std::string& userType) {
    // The event puts actionName before priority, the reverse of the argument order.
    LogEvent("funnel_log", {{"funnelName", funnelName},
                            {"actionName", actionName},
                            {"priority", priority},
                            {"group", group},
                            {"subGroup", subGroup},
                            {"userType", userType}});
}

void ZTRAnalytics::CounterLog(const std::vector<CounterItem>& counters,
                              const std::string& counterType, const std::string& group,
                              const std::string& subGroup, const std::string& userType,
                              const std::string& mainLevel) {
    // With no counters at all, the event is still queued with just these five texts.
    std::vector<Parameter> parameters = {{"counterType", counterType},
                                         {"group", group},
                                         {"subGroup", subGroup},
                                         {"userType", userType},
                                         {"mainLevel", mainLevel}};
    // A vector with a linear search keeps that order, which a sorted or hashed map would lose. The
    // cost grows with the number of distinct names, so it suits short lists.
    std::vector<std::pair<std::string, int64_t>> sums;  // in order of first appearance
    for (const CounterItem& counter : counters) {
        auto same = std::find_if(sums.begin(), sums.end(), [&](const auto& sum) {
            return sum.first == counter.paramterName;
        });
        // For the counters a=2, b=1, a=3 the first two add entries and the third finds a, leaving
        // a=5, b=1.
        if (same == sums.end()) {
            sums.emplace_back(counter.paramterName, counter.value);
        } else {
            same->second += counter.value;
        }
    }
    // An entry with an empty name is still summed, but LogEvent then logs and drops it.
    for (const auto& [name, sum] : sums) parameters.emplace_back(name, sum);
    LogEvent("counter_log", parameters);
}

// The range test is written as a negated "inside" check so that NaN, for which both comparisons
// are false, is rejected too. The upper bound is 2 to the power 31, the first float too large for
// an int.
void ZTRAnalytics::TimePlayRealTimeLog(float timePlay) {
    // Only whole seconds that fit an int are reported.
    if (!(timePlay >= 1.0f && timePlay < 2147483648.0f)) return;
    // The cast truncates, so 59.9 is reported as 59; the range check above keeps it well defined.
    const int seconds = static_cast<int>(timePlay);
    LogUtil::Log("TimePlayRealTimeLog: " + std::to_string(seconds));
    LogEvent("time_play_realtime_log", {{"duration", seconds}});
}

void ZTRAnalytics::LogUserData(const std::string& label, const std::string& jsonContent) {
    // Both tests are for empty only; text made of spaces is accepted, and the content is not
    // parsed as JSON.
    if (label.empty()) {
        LogUtil::LogError("the label is Null or Empty");
        return;
    }
    if (jsonContent.empty()) {
        LogUtil::LogError("the jsonContent is Null or Empty");
        return;
    }
    LogEvent("user_data_log", {{"label", label}, {"content", jsonContent}});
}

void ZTRAnalytics::SessionTimeLog(bool isNewUser) {
    // Read before the checks below, so the session's timer ends even when nothing is sent.
    const int duration = ZTRSessionTime::GetDuration();
    ZTRCoreBase* core = ZTRCoreBase::GetInstance();
    if (duration <= 0 || !core) return;
    // Asked on its own line rather than inside the condition below, so it runs for returning users
    // as well.
    const bool first = ZTRSessionTime::IsFirstSessionTime();
    // A new user's first session of 90 seconds ends in "?duration=90&isFirstSessionTime=True".
    // Digits and these two words need no URL escaping.
    const std::string address =
        DomainHelper::FormatUrl(DomainHelper::domainSessionTime, kSessionTimePath) +
        "?duration=" + std::to_string(duration) +
        "&isFirstSessionTime=" + (isNewUser && first ? "True" : "False");
    core->StartRoutine(core->SendRequest<std::string>(RequestInfo(address, "GET"), {}, {}, true));
}

}  // namespace ZTR
