#include "monetization/shop/IAPTransactionStatus.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"

void IAPTransactionStatus::SetAutoClose() {
    if (autoClose_) return;
    autoClose_ = true;
    StartRoutine([](IAPTransactionStatus* self) -> engine::Routine {
        co_await engine::WaitForSeconds(4);
        self->gameObject().SetActive(false);
    }(this));
}
