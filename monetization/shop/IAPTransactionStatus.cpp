#include "monetization/shop/IAPTransactionStatus.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace {
IAPTransactionStatus* g_instance = nullptr;
}  // namespace

IAPTransactionStatus* IAPTransactionStatus::Instance() {
    return g_instance;
}

void IAPTransactionStatus::Awake() {
    g_instance = this;
}

void IAPTransactionStatus::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void IAPTransactionStatus::SetAutoClose() {
    if (autoClose_) return;
    autoClose_ = true;
    StartRoutine([](IAPTransactionStatus* self) -> engine::Routine {
        co_await engine::WaitForSeconds(4);
        self->gameObject().SetActive(false);
    }(this));
}
