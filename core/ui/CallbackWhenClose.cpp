#include "core/ui/CallbackWhenClose.h"

void CallbackWhenClose::OnDisable() {
    // A copy: the action may set another.
    if (auto action = callBackWhenClose) action();
}
