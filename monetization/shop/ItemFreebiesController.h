#pragma once

#include <string>

// The item shop. It offers items in six slots, kept in preferences: slot 0 is
// paid with an ad, slots 1 and 2 with gems, slots 3 to 5 with coins.
class ItemFreebiesController {
public:
    static constexpr int kSlotCount = 6;

    // The item id offered in `slot` ("active_freebies_" + slot), "" when none.
    static std::string OfferedItem(int slot);
    // How many more of it may be bought ("active_freebies_slot_" + slot + "_remain").
    static int RemainingCount(int slot);
};
