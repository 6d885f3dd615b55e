#pragma once

namespace ZTR::Utilities {

// Tunables of the library; the login answer replaces each number that it
// gives above zero.
struct Constants {
    static inline int LogBatchSize = 10;        // events per posted batch
    static inline int DelayTimeSendScore = 20;  // seconds between ranking score sends
    static inline int DelaySendTimePlay = 0;    // seconds between play-time reports; 0 is off
    static constexpr const char* EventFolder = "EventData";
    static constexpr const char* LoginFolder = "LoginData";

    static void SetLogBatchSize(int value) { LogBatchSize = value; }
    static void SetDelayTimeSendScore(int value) { DelayTimeSendScore = value; }
    static void SetDelaySendTimePlay(int value) { DelaySendTimePlay = value; }
};

}  // namespace ZTR::Utilities
