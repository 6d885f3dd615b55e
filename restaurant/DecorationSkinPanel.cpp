#include "restaurant/DecorationSkinPanel.h"

#include "core/ServiceCalls.h"

bool DecorationSkinPanel::IsOpen() {
    ServiceCalls::Record("DecorationSkinPanel::IsOpen");
    return false;  // none opens before the furniture does
}
