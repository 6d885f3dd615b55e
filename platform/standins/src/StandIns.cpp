#include "platform/StandIns.h"

#include "platform/AdMediation.h"
#include "platform/Attribution.h"
#include "platform/Device.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/FirebaseApp.h"
#include "platform/Notifications.h"
#include "platform/Permissions.h"
#include "platform/RemoteConfig.h"
#include "platform/Store.h"

namespace platform {

void ResetStandIns() {
    AdMediation::Reset();
    Attribution::Events().Clear();
    FirebaseAnalytics::Events().Clear();
    FirebaseAnalytics::UserProperties().Clear();
    FirebaseApp::Reset();
    Notifications::Reset();
    Permissions::Reset();
    RemoteConfig::DefaultInstance().Reset();
    Store::Reset();
    Device::SetNetworkReachability(Reachability::ViaLocalArea);
    Device::ResetActivities();
}

}  // namespace platform
