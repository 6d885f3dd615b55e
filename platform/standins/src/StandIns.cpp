/*
 * Brings the platform services back to a starting state in one call, through each service's own
 * Reset or, where a service is only cleared of its records, through its journals.
 */
#include "platform/StandIns.h"

#include "platform/AdMediation.h"
#include "platform/Attribution.h"
#include "platform/AttributionSdk.h"
#include "platform/Device.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/FirebaseApp.h"
#include "platform/FirebaseAuth.h"
#include "platform/FirebaseDatabase.h"
#include "platform/Notifications.h"
#include "platform/Permissions.h"
#include "platform/PublisherSignals.h"
#include "platform/RemoteConfig.h"
#include "platform/SignIn.h"
#include "platform/Store.h"

namespace platform {

void ResetStandIns() {
    AdMediation::Reset();
    Attribution::Events().Clear();
    AttributionSdk::Reset();
    FirebaseAnalytics::Events().Clear();
    FirebaseAnalytics::UserProperties().Clear();
    FirebaseApp::Reset();
    FirebaseAuth::DefaultInstance().Reset();
    FirebaseDatabase::DefaultInstance().Reset();
    Notifications::Reset();
    Permissions::Reset();
    PublisherSignals::Reset();
    RemoteConfig::DefaultInstance().Reset();
    SignInDialogs::Reset();
    Store::Reset();
    // Reachability gets a definite value here, so a test that needs another one has to set it
    // after this call, not before.
    Device::SetNetworkReachability(Reachability::ViaLocalArea);
    Device::ResetActivities();
}

}  // namespace platform
