/*
 * Gives the keyed stopwatches their clock, their saved JSON form and their rounding, and adds
 * measured pauses to the session and total play time. On a pause the base class folds and stops
 * the counted seconds. If the pause was marked, its wall-clock length is gathered on resume in
 * totalPauseTime, and reading the session or play time takes it from there once. The trackers are
 * process-wide single instances without locks.
 */
#include "backend_client/analytics/Trackers.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/Engine.h"

namespace ZTR {
namespace {

constexpr const char* kFirstSessionKey = "is_first_session_time";
constexpr const char* kCacheError = "ZTRDuration From Cache: ";

}  // namespace

std::optional<float> TrackerSecondCount() {
    if (ZTRCoreBase* core = ZTRCoreBase::GetInstance())
        return static_cast<float>(core->TimeCount());
    LogUtil::LogError("ZTRDuration: there is no core, so no clock; the duration is 0");
    return std::nullopt;
}

std::vector<std::pair<std::string, float>> ParseSavedDurations(const std::string& text) {
    std::vector<std::pair<std::string, float>> durations;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string(kCacheError) + e.what());
        return durations;
    }
    if (!json.is_object()) {
        LogUtil::LogError(std::string(kCacheError) + "the saved text is no JSON object");
        return durations;
    }
    for (auto& [key, value] : json.items()) {
        // is_number comes first because get would throw on another type. The upper limit matters
        // as well: 1e39 fits a double but not a float.
        const bool usable = value.is_number() && std::isfinite(value.get<double>()) &&
                            value.get<double>() >= 0 &&
                            value.get<double>() <= std::numeric_limits<float>::max();
        if (!usable) {
            LogUtil::LogError(std::string(kCacheError) + "the seconds of \"" + key +
                              "\" are no finite number of at least 0; the key is dropped");
            continue;
        }
        durations.emplace_back(key, value.get<float>());
    }
    return durations;
}

std::string WriteSavedDurations(const std::vector<std::pair<std::string, float>>& durations) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, seconds] : durations) json[key] = seconds;
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string LoadPreference(const std::string& key) {
    return engine::Prefs().GetString(key);
}

void SavePreference(const std::string& key, const std::string& text) {
    try {
        engine::Prefs().SetString(key, text);
    } catch (const std::exception& e) {
        LogUtil::LogWarning(std::string("a duration tracker was not saved: ") + e.what());
    }
}

int RoundHalfToEven(double seconds) {
    // nearbyint follows the default rounding mode, which is to nearest, ties to even.
    const double rounded = std::nearbyint(seconds);
    // 2.5 gives 2 and 3.5 gives 4. The test is negated so that NaN, which fails each comparison,
    // also gives 0 rather than an undefined conversion to int.
    if (!(rounded >= std::numeric_limits<int>::min() &&
          rounded <= std::numeric_limits<int>::max())) {
        return 0;
    }
    return static_cast<int>(rounded);
}

// --- pause measurement ---

void PauseMeasuringDuration::OnPauseChanged(bool paused) {
    isApplicationPaused = paused;
    ZTRDuration::OnPauseChanged(paused);
    // A pause marked beforehand starts the measurement here, and the resume ends it: from 10:00:00
    // to 10:00:30.4 adds 30 seconds. An unmarked pause leaves timeStartPause at Zero, so the
    // resume adds nothing.
    if (paused && isMarkApplicationPause) {
        StartPause();
    } else if (!paused && !isMarkApplicationPause) {
        CaculaTimePause();
    }
}

void PauseMeasuringDuration::MarkPause() {
    isMarkApplicationPause = true;
    if (isApplicationPaused) StartPause();
}

void PauseMeasuringDuration::StartPause() {
    timeStartPause = GetCurrentTime();
    isMarkApplicationPause = false;
}

void PauseMeasuringDuration::CaculaTimePause() {
    // Anything up to the end of 1970 means no pause is being measured.
    if (timeStartPause < Zero + std::chrono::days(365)) return;
    const auto paused =
        std::chrono::duration_cast<std::chrono::seconds>(GetCurrentTime() - timeStartPause);
    // A clock set back gives no negative pause: play time never shrinks.
    if (paused.count() > 0) {
        totalPauseTime += static_cast<int>(
            std::min<int64_t>(paused.count(), std::numeric_limits<int>::max() - totalPauseTime));
    }
    // Makes a second call for the same pause add nothing, as when both OnPauseChanged and
    // OnApplicationResume end it.
    timeStartPause = Zero;
}

PauseMeasuringDuration::DateTime PauseMeasuringDuration::GetCurrentTime() const {
    if (auto* app = engine::Application::Current()) return app->clock().UtcNow();
    return std::chrono::system_clock::now();
}

void PauseMeasuringDuration::Reset() {
    ClearAll();
    isApplicationPaused = false;
    isMarkApplicationPause = false;
    timeStartPause = Zero;
    totalPauseTime = 0;
}

// --- session ---

void ZTRSessionTime::OnLoadGame() {
    ZTRDuration::OnLoadGame();
    Restart();
}

void ZTRSessionTime::Start() {
    ZTRSessionTime& session = GetInstance();
    session.Start(session.key);
}

void ZTRSessionTime::Restart() {
    GetInstance().RemoveKey(GetInstance().key);
    Start();
}

int ZTRSessionTime::GetDuration() {
    ZTRSessionTime& session = GetInstance();
    // Read before the key is removed, since a missing key gives 0: 120 counted and 30 paused
    // seconds return 150.
    const int seconds = session.GetDuration(session.key);
    const int paused = session.TakePauseTime();
    session.RemoveKey(session.key);
    return seconds + paused;
}

bool ZTRSessionTime::IsFirstSessionTime() {
    engine::Preferences& prefs = engine::Prefs();
    // The key's presence is the flag, not its value. Asking sets it, so a caller has to keep the
    // answer.
    if (prefs.HasKey(kFirstSessionKey)) return false;
    prefs.SetInt(kFirstSessionKey, 0);
    return true;
}

// --- total play time ---

void ZTRTotalTimePlay::OnLoadGame() {
    ZTRDuration::OnLoadGame();
    // Start would set loaded play time back to 0, so it runs only when the key is not there.
    if (!Exist(key)) Start(key);
}

int ZTRTotalTimePlay::GetDuration(const std::string& durationKey) {
    const int seconds = ZTRDuration::GetDuration(durationKey);
    if (durationKey != key) return seconds;
    // Before the play time starts the pauses wait for it.
    if (!Exist(key)) return seconds + totalPauseTime;
    const int total = seconds + TakePauseTime();
    // Taking the pauses empties them, so the sum has to be stored: 100 and 30 seconds set 130, and
    // a read 5 seconds later gives 135. SaveAllData reads through this override, so saved time
    // holds the pauses too.
    Set(key, total);
    return total;
}

void ZTRTotalTimePlay::OnApplicationResume() {
    isMarkApplicationPause = false;
    if (!isApplicationPaused) CaculaTimePause();
}

void ResetTrackers() {
    ZTRLevelDuration::GetInstance().ClearAll();
    ZTRLevelMiniGameDuration::GetInstance().ClearAll();
    ZTRTaskQuestDuration::GetInstance().ClearAll();
    DurationWatcher::GetInstance().ClearAll();
    SingleDurationWatcher::GetInstance().ClearAll();
    // ClearAll alone would leave the pause fields as they were. Saved preferences are not touched.
    ZTRSessionTime::GetInstance().Reset();
    ZTRTotalTimePlay::GetInstance().Reset();
}

}  // namespace ZTR
