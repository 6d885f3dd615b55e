#include "monetization/offers/RelaxCornerIcon.h"

#include "core/ServiceCalls.h"

void RelaxCornerIcon::OnClick() {
    ServiceCalls::Record("RelaxCornerIcon::OnClick");
}
