/*
 * Does nothing when neither the pack icon nor the top bar exists; an active pack wins over the
 * shop.
 */
#include "board/GemOffer.h"

#include "monetization/shop/StarterPackIcon.h"
#include "progression/TopBarController.h"

void OpenGemOffer() {
    StarterPackIcon* offer = StarterPackIcon::Instance();
    if (offer && offer->IsPackActive()) {
        offer->OnClick({});
    } else if (TopBarController* top = TopBarController::Instance()) {
        top->OnClickOpenShop("GemsShop");
    }
}
