#include "backend_client/analytics/Trackers.h"

#include "platform/ServiceCalls.h"

namespace ZTR {

void ZTRDuration::OnLoadGame() {
    platform::ServiceCalls::Record(className_ + "::OnLoadGame");
}

void ZTRDuration::OnPauseChanged(bool paused) {
    platform::ServiceCalls::Record(className_ + "::OnPauseChanged", {{"paused", paused}});
}

void ZTRDuration::OnQuitting() {
    platform::ServiceCalls::Record(className_ + "::OnQuitting");
}

void ZTRSessionTime::OnResume() {
    platform::ServiceCalls::Record("ZTRSessionTime::OnResume");
}

void ZTRSessionTime::MarkApplicationPause() {
    platform::ServiceCalls::Record("ZTRSessionTime::MarkApplicationPause");
}

void ZTRTotalTimePlay::MarkApplicationPause() {
    platform::ServiceCalls::Record("ZTRTotalTimePlay::MarkApplicationPause");
}

void ZTRTotalTimePlay::OnApplicationResume() {
    platform::ServiceCalls::Record("ZTRTotalTimePlay::OnApplicationResume");
}

float ZTRTotalTimePlay::GetTotalTimePlay() {
    platform::ServiceCalls::Record("ZTRTotalTimePlay::GetTotalTimePlay");
    return 0;
}

}  // namespace ZTR
