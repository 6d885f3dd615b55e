// The analytics half of FirebaseServiceController: Firebase events and the
// attribution events, with their backend counterparts.

#include <cstdint>
#include <cstdio>

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/PlayerLevel.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "monetization/ads/InMobiPPSController.h"
#include "online/APIController.h"
#include "online/NotificationLoging.h"
#include "platform/Attribution.h"
#include "platform/FirebaseAnalytics.h"

namespace {

using Parameters = nlohmann::json;

// The nested braces callers pass, such as {{"source", adsName}}, become a JSON object because each
// inner pair starts with a string. An event without parameters sends an empty object, not null.
void Send(const std::string& name, Parameters parameters = Parameters::object()) {
    platform::FirebaseAnalytics::LogEvent(name, std::move(parameters));
}

void SendWithLevel(const std::string& name, Parameters parameters = Parameters::object()) {
    // Adds the level at the moment of sending and overwrites a "Level" the caller may have set.
    // `parameters` must be an object, since indexing an array by name throws.
    parameters["Level"] = CurrentPlayerLevel();
    Send(name, std::move(parameters));
}

// What may be said of a saved text: its length and a short hash, enough to
// tell reports apart without sending the player's data.
std::string Digest(const std::string& text) {
    uint32_t hash = 2166136261u;  // FNV-1a
    // The unsigned char keeps bytes above 127 from being sign-extended, which would change the
    // hash. The multiplication is meant to wrap at 32 bits. The text "a" gives "length 1, hash
    // e40c292c".
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    // The longest result has 42 characters: 7 for "length ", 20 digits for a 64-bit size, 7 for ",
    // hash " and 8 hex digits. It fits with its terminator.
    char out[48];
    std::snprintf(out, sizeof out, "length %zu, hash %08x", text.size(), hash);
    return out;
}

void TrackAttribution(const std::string& token) {
    // Attribution gets the level as text, while SendWithLevel puts it into the event as a number.
    platform::Attribution::TrackEvent(token, {{"level", std::to_string(CurrentPlayerLevel())}});
}

std::string AttributionToken(const char* setting) {
    return engine::GameSettings().GetString("attribution", setting);
}

void Currency(const char* event, const std::string& name, int amount, const std::string& source) {
    Send(event, {{"virtual_currency_name", name}, {"value", amount}, {"item_name", source}});
}

}  // namespace

void FirebaseServiceController::OnApplicationPause(bool paused) {
    NotificationLoging::OnPause(paused);
}

void FirebaseServiceController::LogEvent(const std::string& name) {
    Send(name);
}

void FirebaseServiceController::SetUserProperty(const std::string& name, const std::string& value) {
    platform::FirebaseAnalytics::SetUserProperty(name, value);
}

void FirebaseServiceController::LogErrorBoard() {
    Send("NoItemOnBoard");
}

void FirebaseServiceController::LogErrorDeserializeData(const std::string& data,
                                                        const std::string& error) {
    // Only the saved text is reduced to a digest; the error text is sent as it was given.
    Send("ErrorDeserializeData", {{"item_name", error}, {"value", Digest(data)}});
}

void FirebaseServiceController::LogUsingBackUpData(const std::string& data) {
    Send("UsingBackUpData", {{"value", Digest(data)}});
}

void FirebaseServiceController::LogEarn(const std::string& name, int amount,
                                        const std::string& source) {
    Currency("earn_virtual_currency", name, amount, source);
}

void FirebaseServiceController::LogSpend(const std::string& name, int amount,
                                         const std::string& source) {
    Currency("spend_virtual_currency", name, amount, source);
    // The name is compared exactly, so only "gem" reaches the backend counter. Energy has its own
    // counter call in LogSpendEnergy.
    if (name == "gem") APIController::CounterLogEvent1001(EEvent1001Tracking::Gem_spend, amount);
}

// Called once per energy spent, but reports in batches at most every 15 seconds. If a report goes
// out at 100 s, calls at 105 and 110 only raise the counter, and a call at 116 reports 3.
void FirebaseServiceController::LogSpendEnergy() {
    DataController* data = DataController::Instance();
    if (!data) return;
    // A reference into the live record, so units not yet reported stay with the player's data, and
    // the reset at the end takes effect there.
    int& count = data->GetGameData().EnergyLogCount;
    count += 1;
    const double now = engine::Time::time();
    // Without a controller there is no time stamp to compare with, so the batch is skipped and
    // each call reports at once.
    if (FirebaseServiceController* self = Instance()) {
        if (now - self->timeStampLogEnergy < 15) return;
        self->timeStampLogEnergy = now;
    }
    const int spent = count;
    LogSpend("energy", spent, "energy_spend_spawn_item");
    APIController::LogResourceSpend("energy", spent, "gameplay", "item_spawn");
    APIController::CounterLogEvent1001(EEvent1001Tracking::Energy_spend, spent);
    // Reset only after all three reports have used the amount, then saved so that reported units
    // are not counted again after a restart.
    count = 0;
    data->SaveData(false);
}

// One shown ad is reported to Firebase, to the backend, as a second Firebase event with the level,
// and to InMobiPPSController when there is one.
void FirebaseServiceController::LogAdsShow(const std::string& adsName) {
    Send("ads_show", {{"source", adsName}});
    APIController::TrackingAdsShow(adsName);
    SendWithLevel("level_adreward");
    if (InMobiPPSController* pps = InMobiPPSController::Instance()) pps->OnAdShow(PPSAdType::Rew);
}

void FirebaseServiceController::LogAdsView(const std::string& adsName) {
    Send("ads_viewed", {{"source", adsName}});
    APIController::TrackingAdsViewed(adsName);
}

void FirebaseServiceController::LogEventBoosterUsed(const std::string& boosterID) {
    SendWithLevel("level_skiptime", {{"source", boosterID}});
}

void FirebaseServiceController::LogEventLevelBubble() {
    SendWithLevel("level_break_bubble");
}

void FirebaseServiceController::LogEventLevelRecharge() {
    SendWithLevel("level_recharged");
}

void FirebaseServiceController::LogEventLevelAdInter() {
    SendWithLevel("level_inter");
}

void FirebaseServiceController::LogEventLevelStartDay(int level, int day) {
    // Level and day are joined into one value: level 7 on day 3 is sent as "7_3".
    Send("level_start_day", {{"Level_Day", std::to_string(level) + "_" + std::to_string(day)}});
}

void FirebaseServiceController::LogEventLevelEndDay(int level, int day) {
    Send("level_end_day", {{"Level_Day", std::to_string(level) + "_" + std::to_string(day)}});
}

void FirebaseServiceController::LogEventTaskStart(const std::string& taskID) {
    engine::Preferences& prefs = engine::Prefs();
    // The key's presence marks a task as already reported, so its start is sent once; the stored
    // value is not read here. ReloadAfterDeleteAcc clears the preferences, after which the same
    // tasks report their start again.
    const std::string key = taskID + "start";
    if (prefs.HasKey(key)) return;
    prefs.SetString(key, "");
    APIController::TrackTask(taskID, TaskQuestStatus::start);
    SendWithLevel("level_start", {{"TaskID", taskID}});
}

// Has no marker like LogEventTaskStart, so each call sends an event.
void FirebaseServiceController::LogEventTaskEnd(const std::string& taskID) {
    SendWithLevel("level_end", {{"TaskID", taskID}});
}

void FirebaseServiceController::LogStartDailyMission() {
    Send("StartDailyMission");
}

void FirebaseServiceController::LogFinishDailyMission(int index) {
    Send("FinishDailyMission", {{"source", index}});
}

void FirebaseServiceController::LogFinishDailyMission() {
    Send("FinishDailyMission");
}

void FirebaseServiceController::LogUserGuideByStep(const std::string& step) {
    Send("UserGuideByStep", {{"source_user_guide", step}});
}

void FirebaseServiceController::LogSkipStory(const std::string& storyKey) {
    // Here "item_name" carries the current language, and the story itself is in "value".
    Send("SkipStory", {{"item_name", engine::Texts().language()}, {"value", storyKey}});
}

void FirebaseServiceController::TrackingEventRanking(const std::string& status) {
    Send("event_ranking", {{"source", status}});
}

void FirebaseServiceController::TrackingEventCollect(const std::string& status) {
    Send("event_collect", {{"source", status}});
}

void FirebaseServiceController::TrackingEvenAchievement(const std::string& status) {
    Send("event_achievement", {{"source", status}});
}

void FirebaseServiceController::TrackingEventRush(const std::string& status) {
    Send("event_rush", {{"source", status}});
}

void FirebaseServiceController::LogEventIAPOnTask(const std::string& packID) {
    DataController* data = DataController::Instance();
    // The check also guards back() below, which is undefined on an empty list. A purchase made
    // with no current task sends nothing.
    if (!data || data->ListGameCurrentTasks.empty()) return;
    // The last task in the list stands for the one being played. This is a reference into the
    // list, so the list must not change before both calls below are done.
    const std::string& task = data->ListGameCurrentTasks.back().TaskID;
    SetUserProperty("task_played", task);
    Send("iap_on_task", {{"source_iap_on_task", packID}, {"level_name", task}});
}

void FirebaseServiceController::LogEventLevel(const std::string& eventKey) {
    // `eventKey` is used as the attribution token itself. The functions below pass the name of a
    // setting instead and look their token up through AttributionToken.
    TrackAttribution(eventKey);
}

void FirebaseServiceController::LogLevelComplete() {
    TrackAttribution(AttributionToken("level_complete_token"));
}

void FirebaseServiceController::LogTutorialComplete() {
    TrackAttribution(AttributionToken("tutorial_complete_token"));
}

void FirebaseServiceController::LogFirstIAPAdjust() {
    TrackAttribution(AttributionToken("first_iap_token"));
}

void FirebaseServiceController::LogAdsFull5() {
    TrackAttribution(AttributionToken("ads_full5_token"));
}

void FirebaseServiceController::LogAdsFull10() {
    TrackAttribution(AttributionToken("ads_full10_token"));
}
