#pragma once

#include "TestWorld.h"

class AdsController;
class MAXAdsController;

namespace testing_support {

struct StartedAds {
    AdsController* ads;
    MAXAdsController* mediation;
};

// An AdsController with the mediation stand-in under it as its ad source,
// started, after the half second its start and first loads take. Level gates
// and other ad settings in the preferences are read at the start, so set them
// before.
StartedAds StartAdsWithMediation(TestWorld& world);

}  // namespace testing_support
