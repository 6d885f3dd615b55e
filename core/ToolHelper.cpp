/*
 * Turns clock readings into stamps, calendar answers and countdown text. The present time comes
 * from LocalNow, so the day check and the current stamp follow the running application's clock, or
 * the system clock when no application runs. The stamp arithmetic itself sits in Utils; this layer
 * adds the fallback for stamps that cannot be converted.
 */
#include "core/ToolHelper.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/FirebaseServiceController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"

DateTime ToolHelper::LocalNow() {
    if (engine::Application* app = engine::Application::Current()) return app->clock().LocalNow();
    return engine::SystemClock().LocalNow();
}

double ToolHelper::ConvertToUnixTimeNow() {
    return Utils::ConvertToUnixTime(LocalNow());
}

double ToolHelper::ConvertToUnixTime(DateTime time) {
    return Utils::ConvertToUnixTime(time);
}

DateTime ToolHelper::ConvertFromUnixTime(double seconds) {
    if (auto time = Utils::ConvertFromUnixTime(seconds)) return *time;
    FirebaseServiceController::LogEvent("ErrorConvertFromUnixTime");
    // Stamp 0 is the epoch itself, which converts without fail, so the optional can be
    // dereferenced.
    return *Utils::ConvertFromUnixTime(0);
}

bool ToolHelper::IsPassNextDay(DateTime time) {
    using std::chrono::days;
    // 23:59 yesterday counts as passed at 00:01 today, though only two minutes lie between.
    return std::chrono::floor<days>(time) < std::chrono::floor<days>(LocalNow());
}

bool ToolHelper::IsPassNextDay(double seconds) {
    return IsPassNextDay(ConvertFromUnixTime(seconds));
}

int ToolHelper::DayOfYear(DateTime time) {
    using namespace std::chrono;
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    // 1 January gives 0 + 1 = 1; 1 March gives 60, or 61 in a leap year.
    return static_cast<int>((day - sys_days{date.year() / January / 1}).count()) + 1;
}

std::string ToolHelper::GetTextTime(double seconds) {
    // Written so that NaN counts as no time left.
    if (!(seconds > 0)) return "00:00";
    constexpr double kLongest = 1e15;  // about 31 million years; keeps the cast defined
    // The fraction is cut off, so 59.9 shows as "00:59".
    const auto total = static_cast<int64_t>(seconds < kLongest ? seconds : kLongest);
    const int64_t days = total / 86400;
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t secs = total % 60;
    // Smaller units are dropped, not rounded: 93784 seconds is 1 day, 2 hours, 3 minutes and 4
    // seconds, and shows as "1d 2h".
    if (days >= 1) return std::to_string(days) + "d " + std::to_string(hours) + "h";
    if (hours >= 1) return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes),
                  static_cast<int>(secs));
    return text;
}

void ToolHelper::SetDefaultTransform(engine::Transform& transform) {
    transform.gameObject().SetActive(true);
    transform.localPosition = {0, 0};
    transform.localScale = {1, 1};
}

double ToolHelper::NextMidnightAfter(double stamp) {
    // Stamps count local wall-clock seconds from a midnight, so days divide them.
    constexpr double kDay = 86400;
    // Adding 1 after the floor makes the result strictly later: 86399 gives 86400, but 86400 gives
    // 172800.
    return (std::floor(stamp / kDay) + 1) * kDay;
}
