#pragma once

#include <functional>
#include <string>

namespace ZTR {

// Redeems gift codes on the library's server.
class ValidatorGiftCode {
public:
    struct GiftCodeData {
        std::string gift;  // the pack the code grants
        int giftType = 1;
        std::string message = "This giftcode out of quota";
    };
    struct GiftCodeResult {
        int code = 0;
        GiftCodeData result;
    };
    using SuccessCallback = std::function<void(const std::string& gift)>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    // Asks the server to redeem `giftCode` (needs a login; nothing happens
    // without a core). Only code 0 with a gift succeeds; code 1 gives the
    // server's reason; any other answer gives "Server error!".
    static void RedeemGiftCode(const std::string& giftCode, SuccessCallback successCallback,
                               ErrorCallback errorCallback = {});
};

}  // namespace ZTR
