/*
 * Turns the words of an `ads` script line into settings of the ad mediation, or into a press of a
 * game ad button. Validate checks the words and Run acts on them without checking again, so Run
 * must only be given words that Validate accepted. The `watch` verb goes through AdsController
 * instead of straight to AdMediation, and its outcome appears in the log, partly from callbacks
 * that can run after the command has returned.
 */
#include "AdsCommand.h"

#include <cmath>
#include <memory>
#include <optional>

#include "Script.h"
#include "engine/Log.h"
#include "monetization/ads/AdsController.h"
#include "platform/AdMediation.h"

namespace app {
namespace {

using platform::AdFormat;
using platform::AdMediation;
using platform::ShowOutcome;

// Compares with AdFormatName, so the accepted spellings follow the platform's names; a format left
// out of this list cannot be named in a script.
std::optional<AdFormat> ParseFormat(const std::string& text) {
    for (AdFormat f :
         {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner, AdFormat::AppOpen}) {
        if (text == platform::AdFormatName(f)) return f;
    }
    return std::nullopt;
}

std::optional<ShowOutcome> ParseOutcome(const std::string& text) {
    if (text == "watch") return ShowOutcome::Watch;
    if (text == "close") return ShowOutcome::Close;
    if (text == "fail") return ShowOutcome::Fail;
    if (text == "repeat") return ShowOutcome::Repeat;
    if (text == "hold") return ShowOutcome::Hold;
    return std::nullopt;
}

// The number of words each form takes after `ads`, and their check.
bool Validate(const std::vector<std::string>& a, std::string& error) {
    const std::string& verb = a[0];
    // `words` counts the verb but the message does not: `ads fill rewarded` has 2 words where 3
    // are needed, and the error says that it takes 2 word(s).
    auto needs = [&](size_t words) {
        if (a.size() == words) return true;
        error = "ads " + verb + " takes " + std::to_string(words - 1) + " word(s)";
        return false;
    };
    if (verb == "fill") {
        if (!needs(3)) return false;
        if (ParseFormat(a[1]) && (a[2] == "on" || a[2] == "off")) return true;
        error = "expected ads fill rewarded|interstitial|banner|app-open on|off";
        return false;
    }
    if (verb == "next") {
        if (!needs(3)) return false;
        // A banner is refused here although ParseFormat knows it.
        if (ParseFormat(a[1]) && a[1] != "banner" && ParseOutcome(a[2])) return true;
        error = "expected ads next rewarded|interstitial|app-open watch|close|fail|repeat|hold";
        return false;
    }
    if (verb == "click") return needs(1);
    if (verb == "revenue") {
        if (!needs(2)) return false;
        double usd;
        if (ParseDouble(a[1], usd)) return true;
        error = "'" + a[1] + "' is not an amount of USD";
        return false;
    }
    if (verb == "init") {
        if (!needs(2)) return false;
        if (a[1] == "fail") return true;
        error = "expected ads init fail";
        return false;
    }
    if (verb == "watch") return needs(2);
    error = "unknown ads command '" + verb + "'";
    return false;
}

// What a feature's ad button does: the placement's quota and cooldown, a ready
// ad, the reward counted in the earned callback.
bool Watch(const std::string& placement, std::string& error) {
    AdsController* ads = AdsController::Instance();
    if (!ads) {
        error = "the ads controller is not running";
        return false;
    }
    const std::string prefix = "ads watch " + placement + ": ";
    if (!ads->CanShowAds(placement)) {
        // A refusal is a result for the log, so the command still succeeds. The quota is asked
        // separately only to tell which limit refused.
        engine::log::Info(
            prefix + "refused: " + (ads->CanShowAdsWithQuota(placement) ? "cooldown" : "quota"));
        return true;
    }
    if (!ads->IsRewardVideoAdsReady()) {
        engine::log::Info(prefix + "refused: not ready");
        return true;
    }
    // Both callbacks share this flag, and the shared_ptr keeps it alive after Watch returns. Once
    // the reward is earned, the second callback logs nothing.
    auto earned = std::make_shared<bool>(false);
    ads->ShowVideoReward(
        [placement, prefix, earned] {
            *earned = true;
            // The controller is looked up anew, since it may be gone by the time the callback
            // runs.
            if (AdsController* controller = AdsController::Instance())
                controller->OnWatchAdsCompleted(placement);
            engine::log::Info(prefix + "earned");
        },
        [prefix, earned] {
            if (!*earned) engine::log::Info(prefix + "closed");
        });
    return true;
}

bool Run(ScriptContext&, const std::vector<std::string>& a, std::string& error) {
    const std::string& verb = a[0];
    if (verb == "fill") {
        // Dereferencing the parsed values relies on Validate: an empty optional here would be
        // undefined behaviour.
        AdMediation::SetFill(*ParseFormat(a[1]), a[2] == "on");
    } else if (verb == "next") {
        AdMediation::SetNextShow(*ParseFormat(a[1]), *ParseOutcome(a[2]));
    } else if (verb == "click") {
        if (!AdMediation::Click()) {
            error = "no ad is shown to click";
            return false;
        }
    } else if (verb == "revenue") {
        double usd;
        ParseDouble(a[1], usd);
        AdMediation::SetRevenue(usd);
    } else if (verb == "init") {
        AdMediation::FailNextInit();
    } else {
        // After Validate, `watch` is the one verb that can get here.
        return Watch(a[1], error);
    }
    return true;
}

}  // namespace

void RegisterAdsCommand(ScriptCommands& commands) {
    commands.Add("ads", {1, 3, Validate, Run});
}

}  // namespace app
