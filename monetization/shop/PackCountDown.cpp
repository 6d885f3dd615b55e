/*
 * Shows the time left of a pack offer. Start reads the clock and the offer's stamp once through
 * SecondsLeft, then the routine takes a second at a time off its own copy until it runs out and
 * hides the root. OnEnable settles packId beforehand, because the catalogue lookup and the stamp's
 * key both depend on it.
 */
#include "monetization/shop/PackCountDown.h"

#include <cmath>

#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/ToolHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "monetization/shop/PackController.h"
#include "monetization/shop/Packs.h"

// fmod keeps the sign of its first argument, so once the first window is over the value is 0 or
// less and needs one lifeTime added. With 86400, start 0 and now 100000, fmod(-13600, 86400) is
// -13600 and the result 72800; exactly on a boundary it is the full 86400.
double RepeatingWindowLeft(double lifeTime, double start, double now) {
    const double left = std::fmod(lifeTime + start - now, lifeTime);
    return left > 0 ? left : left + lifeTime;
}

void PackCountDown::OnEnable() {
    if (auto* button = gameObject().GetComponentInChildren<StorePurchaseButton>())
        packId = button->productId;
}

double PackCountDown::SecondsLeft() const {
    const double now = GlobalTimer::GameNow();
    DataController* data = DataController::Instance();
    switch (packType) {
        case PACK_TYPE::normal: {
            const std::optional<Pack> pack = IAPPackHelper::GetPack(packId);
            if (!pack || pack->packLifeTime <= 0) {
                engine::log::Error("the countdown of '" + packId +
                                   "' has no window: the catalogue lacks the pack or its "
                                   "lifetime is not positive");
                return 0;
            }
            if (!data) return 0;
            const double lifeTime = pack->packLifeTime;
            const double start = data->GetTimeStamp(IAPPackHelper::GetTimeStampKey(packId));
            if (shouldResetPackCountdown) return RepeatingWindowLeft(lifeTime, start, now);
            return std::max(lifeTime + start - now, 0.0);
        }
        case PACK_TYPE::progress: {
            if (!data) return 0;
            const double left =
                data->GetGameData().ProgressPackTimeStamp + kProgressPackSeconds - now;
            return left > 0 ? left : left + kProgressPackSeconds;
        }
    }
    return packLifeTime;
}

void PackCountDown::Start() {
    packLifeTime = static_cast<float>(SecondsLeft());
    StartRoutine(CountDown());
}

void PackCountDown::Show() {
    if (engine::Text* text = coundownText.Get()) text->text = ToolHelper::GetTextTime(packLifeTime);
}

// A count of 0 skips the loop, so the clock disappears at once.
engine::Routine PackCountDown::CountDown() {
    while (packLifeTime > 0) {
        Show();
        co_await engine::WaitForSeconds(1);
        packLifeTime -= 1;
    }
    engine::SetActive(countDownRoot, false);
}
