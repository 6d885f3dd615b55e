#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// What one impression earned, as the app-open ads' SDK reports it.
struct AdValue {
    int64_t valueMicros = 0;  // millionths of the currency
    std::string currencyCode;
};

// The adapter of the ad network that filled the ad. On a device reading its
// source name can fail; `adSourceNameError` then holds why.
struct AdapterResponseInfo {
    std::string adSourceName;
    std::string adSourceNameError;
};

struct ResponseInfo {
    std::string responseId;
    std::optional<AdapterResponseInfo> loadedAdapterResponseInfo;
};

// An ad request: whether the ad may be chosen from the player's data.
struct AdRequest {
    bool personalised = false;
};

// The app-open ads' SDK: one full-screen ad loaded for an ad unit, shown at
// most once. The stand-in plays it through the mediation stand-in's app-open
// format (its fill, next-show outcome, revenue and the "LoadAppOpen" and
// "ShowAppOpen" journal entries); its events arrive on the main thread.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    // Answers with the ad, or with null and the error text.
    using LoadCallback =
        std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);

    bool CanShowAd() const;
    void Show();
    // Drops the ad; it raises no more events.
    void Destroy();
    const ResponseInfo* GetResponseInfo() const { return &response_; }

    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const std::string& error)> OnAdFullScreenContentFailed;

    AppOpenAd(std::string adUnitId, ResponseInfo response);

private:
    std::string adUnitId_;
    ResponseInfo response_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace platform
