#pragma once

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Keyed stopwatches of foreground time, read on the core's second counter so
// that time in the background does not count. Saved trackers keep their
// seconds in the preferences and count on from the next start. Main thread
// only.
namespace ZTR {

enum class ZTRDurationMode {
    MultipleKey = 1,  // any number of keys run at once
    SingleKey = 2,    // starting a key first forgets all keys
};

// The tracker clock: the core's second counter, or nothing (logged) without a core.
std::optional<float> TrackerSecondCount();
// Reads the saved text of a tracker into seconds per key: a text that is no
// JSON object, or keys whose value is no finite number of at least 0, are
// logged with "ZTRDuration From Cache: " and left out.
std::vector<std::pair<std::string, float>> ParseSavedDurations(const std::string& text);
// Writes seconds per key as a JSON object, keys in the given order.
std::string WriteSavedDurations(const std::vector<std::pair<std::string, float>>& durations);
std::string LoadPreference(const std::string& key);
void SavePreference(const std::string& key, const std::string& text);
// Whole seconds rounded to the nearest, ties to even.
int RoundHalfToEven(double seconds);

template <class TKey>
class ZTRDuration {
public:
    ZTRDuration(std::string keyData, ZTRDurationMode mode = ZTRDurationMode::MultipleKey,
                bool hasSave = true)
        : mode(mode), keyData(std::move(keyData)), hasSave(hasSave) {}
    virtual ~ZTRDuration() = default;

    virtual void OnLoadGame() { LoadDataFromCache(); }

    virtual void LoadDataFromCache() {
        if (!hasSave) return;
        const std::string text = LoadPreference(keyData);
        if (text.empty()) return;
        ClearAll();
        for (auto& [key, seconds] : ParseSavedDurations(text)) {
            duration[key] = seconds;
            keys.push_back(key);
        }
        InitStartTime();
    }

    // Every key counts on from now.
    virtual void InitStartTime() {
        for (const TKey& key : keys) InitStartTime(key);
    }
    void InitStartTime(const TKey& key) {
        if (auto now = TrackerSecondCount()) dictStartTime[key] = *now;
    }

    virtual bool Exist(const TKey& key) const {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    virtual void ClearAll() {
        duration.clear();
        keys.clear();
        dictStartTime.clear();
    }

    // Starts `key` at 0 (restarting it when it runs already).
    virtual void Start(const TKey& key) {
        if (mode == ZTRDurationMode::SingleKey) ClearAll();
        duration[key] = 0;
        if (!Exist(key)) keys.push_back(key);
        InitStartTime(key);
    }

    // The key's seconds, then the key is forgotten.
    virtual int End(const TKey& key) {
        int seconds = GetDuration(key);
        RemoveKey(key);
        return seconds;
    }

    // 0 for a key that is not there, or without a core.
    virtual int GetDuration(const TKey& key) {
        auto stored = duration.find(key);
        if (stored == duration.end()) return 0;
        double seconds = stored->second;
        if (auto start = dictStartTime.find(key); start != dictStartTime.end()) {
            auto now = TrackerSecondCount();
            if (!now) return 0;
            seconds += *now - start->second;
        }
        return RoundHalfToEven(seconds);
    }

    virtual void RemoveKey(const TKey& key) {
        std::erase(keys, key);
        duration.erase(key);
        dictStartTime.erase(key);
    }

    virtual void SaveData() {
        if (!hasSave) return;
        std::vector<std::pair<std::string, float>> saved;
        for (const TKey& key : keys) {
            if (auto stored = duration.find(key); stored != duration.end()) {
                saved.emplace_back(key, stored->second);
            }
        }
        SavePreference(keyData, WriteSavedDurations(saved));
    }

    // The key holds `value` seconds and counts on from now.
    virtual void Set(const TKey& key, int value) {
        duration[key] = static_cast<float>(value);
        InitStartTime(key);
    }

    // Folds every key's running time into its seconds, stops them all, saves.
    virtual void SaveAllData() {
        const std::vector<TKey> running = keys;
        for (const TKey& key : running) Set(key, GetDuration(key));
        dictStartTime.clear();
        SaveData();
    }

    virtual void OnPauseChanged(bool paused) {
        if (paused) {
            SaveAllData();
        } else {
            InitStartTime();
        }
    }

    virtual void OnQuitting() { SaveAllData(); }

protected:
    std::map<TKey, float> duration;
    std::vector<TKey> keys;  // in order of first start
    std::map<TKey, float> dictStartTime;
    ZTRDurationMode mode = ZTRDurationMode::MultipleKey;
    std::string keyData;
    bool hasSave = true;
};

// One instance of `Tracker` for the process, made on first use.
template <class Tracker>
class SingleTracker {
public:
    static Tracker& GetInstance() {
        static Tracker instance;
        return instance;
    }
};

class ZTRLevelDuration final : public ZTRDuration<std::string>,
                               public SingleTracker<ZTRLevelDuration> {
public:
    ZTRLevelDuration() : ZTRDuration("ztr_level_duration", ZTRDurationMode::SingleKey) {}
    static void StartLevel(const std::string& level) { GetInstance().Start(level); }
    static int EndLevel(const std::string& level) { return GetInstance().End(level); }
};

class ZTRLevelMiniGameDuration final : public ZTRDuration<std::string>,
                                       public SingleTracker<ZTRLevelMiniGameDuration> {
public:
    ZTRLevelMiniGameDuration()
        : ZTRDuration("ztr_level_mini_game_duration", ZTRDurationMode::SingleKey) {}
};

class ZTRTaskQuestDuration final : public ZTRDuration<std::string>,
                                   public SingleTracker<ZTRTaskQuestDuration> {
public:
    ZTRTaskQuestDuration() : ZTRDuration("ztr_task_duration", ZTRDurationMode::MultipleKey) {}
    static void StartTask(const std::string& taskname) { GetInstance().Start(taskname); }
    static int GetTaskDuration(const std::string& taskname) {
        return GetInstance().GetDuration(taskname);
    }
    static void RemoveTask(const std::string& taskname) { GetInstance().RemoveKey(taskname); }
};

class DurationWatcher final : public ZTRDuration<std::string>,
                              public SingleTracker<DurationWatcher> {
public:
    DurationWatcher() : ZTRDuration("DurationWatcher", ZTRDurationMode::MultipleKey) {}
    static void StartWatch(const std::string& key) { GetInstance().Start(key); }
    static int StopWatch(const std::string& key) { return GetInstance().End(key); }
};

class SingleDurationWatcher final : public ZTRDuration<std::string>,
                                    public SingleTracker<SingleDurationWatcher> {
public:
    SingleDurationWatcher()
        : ZTRDuration("SingleDurationWatcher", ZTRDurationMode::SingleKey, false) {}
};

// A single-key tracker that can also add the wall-clock length of a pause
// asked for beforehand (a full-screen ad covering the game, say). The wall
// clock is UTC, so a daylight-saving change during the pause adds nothing.
class PauseMeasuringDuration : public ZTRDuration<std::string> {
public:
    using DateTime = std::chrono::system_clock::time_point;
    static constexpr DateTime Zero{};  // 1970-01-01 00:00: no pause is being measured

    void OnPauseChanged(bool paused) override;
    // Measure the next pause (or the current one, when paused already).
    void MarkPause();
    void StartPause();
    // Adds the whole seconds since the measured pause began, once.
    void CaculaTimePause();
    virtual DateTime GetCurrentTime() const;

    // Forgets the keys and any pause measurement.
    void Reset();

protected:
    PauseMeasuringDuration(std::string keyData, bool hasSave, std::string key)
        : ZTRDuration(std::move(keyData), ZTRDurationMode::SingleKey, hasSave),
          key(std::move(key)) {}

    // Takes the measured pause seconds not yet added to a duration.
    int TakePauseTime() { return std::exchange(totalPauseTime, 0); }

    std::string key;
    bool isApplicationPaused = false;
    bool isMarkApplicationPause = false;
    DateTime timeStartPause = Zero;
    int totalPauseTime = 0;
};

// The current session; reading it ends it.
class ZTRSessionTime final : public PauseMeasuringDuration, public SingleTracker<ZTRSessionTime> {
public:
    ZTRSessionTime() : PauseMeasuringDuration("ZTRSessionTime", false, "session_time") {}

    void OnLoadGame() override;
    static void Start();
    static void Restart();
    // The session's seconds plus the measured pauses; the session ends.
    static int GetDuration();
    // True the first time it is asked on this installation.
    static bool IsFirstSessionTime();

private:
    using ZTRDuration::GetDuration;
    using ZTRDuration::Start;
};

// The play time of the installation, saved across runs.
class ZTRTotalTimePlay final : public PauseMeasuringDuration,
                               public SingleTracker<ZTRTotalTimePlay> {
public:
    ZTRTotalTimePlay() : PauseMeasuringDuration("ZTRTotalTimePlay", true, "time_play_no_pause") {}

    void OnLoadGame() override;
    // The play time also takes in the measured pauses.
    int GetDuration(const std::string& key) override;
    // A pause measurement asked for and never begun is dropped; one that
    // ended is added.
    void OnApplicationResume();
    int GetCurrentTotalTimePlay() { return GetDuration(key); }
    static int GetTotalTimePlay() { return GetInstance().GetCurrentTotalTimePlay(); }
};

// Every tracker back to its state at process start (nothing loaded).
void ResetTrackers();

}  // namespace ZTR
