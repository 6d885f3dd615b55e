#pragma once

#include <string>

// The duration trackers the core loads, pauses and stops with itself. Until
// they are written each operation records its call (platform::ServiceCalls).
namespace ZTR {

class ZTRDuration {
public:
    explicit ZTRDuration(std::string className) : className_(std::move(className)) {}
    virtual ~ZTRDuration() = default;

    void OnLoadGame();
    void OnPauseChanged(bool paused);
    void OnQuitting();

private:
    std::string className_;
};

// One instance each, made on first use.
template <class Tracker>
class ZTRDurationOf : public ZTRDuration {
public:
    static Tracker& GetInstance() {
        static Tracker instance;
        return instance;
    }

protected:
    using ZTRDuration::ZTRDuration;
};

class ZTRLevelDuration final : public ZTRDurationOf<ZTRLevelDuration> {
public:
    ZTRLevelDuration() : ZTRDurationOf("ZTRLevelDuration") {}
};
class ZTRLevelMiniGameDuration final : public ZTRDurationOf<ZTRLevelMiniGameDuration> {
public:
    ZTRLevelMiniGameDuration() : ZTRDurationOf("ZTRLevelMiniGameDuration") {}
};
class ZTRTaskQuestDuration final : public ZTRDurationOf<ZTRTaskQuestDuration> {
public:
    ZTRTaskQuestDuration() : ZTRDurationOf("ZTRTaskQuestDuration") {}
};
class DurationWatcher final : public ZTRDurationOf<DurationWatcher> {
public:
    DurationWatcher() : ZTRDurationOf("DurationWatcher") {}
};
class SingleDurationWatcher final : public ZTRDurationOf<SingleDurationWatcher> {
public:
    SingleDurationWatcher() : ZTRDurationOf("SingleDurationWatcher") {}
};

class ZTRSessionTime final : public ZTRDurationOf<ZTRSessionTime> {
public:
    ZTRSessionTime() : ZTRDurationOf("ZTRSessionTime") {}
    void OnResume();
    void MarkApplicationPause();
};

class ZTRTotalTimePlay final : public ZTRDurationOf<ZTRTotalTimePlay> {
public:
    ZTRTotalTimePlay() : ZTRDurationOf("ZTRTotalTimePlay") {}
    void MarkApplicationPause();
    void OnApplicationResume();
    // Seconds played in all, pauses left out.
    float GetTotalTimePlay();
};

}  // namespace ZTR
