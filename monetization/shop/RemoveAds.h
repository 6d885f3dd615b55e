#pragma once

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
