#pragma once

#include <functional>

// The remove-ads offer's icon.
class RemoveAdsIcon {
public:
    // More than 2 interstitials shown in this run and nothing ever spent.
    static bool IsRemoveAdsActive();
};

// The remove-ads popup.
class RemoveAdsPopup {
public:
    // Not yet shown today ("remove_ads_popup_timestamp" holds the day of the
    // year it was last shown).
    static bool ShouldShowRemovePopUp();
};

// The offer shown after an interstitial: watch a rewarded video to go without
// interstitials for a while.
class RemoveAdsTimerPanel {
public:
    // Opens the panel; `onClose` runs once it is closed. Until the panel is
    // built the opening is recorded and it counts as closed at once.
    static void Spawn(const std::function<void()>& onClose);
};
