#include "backend_client/analytics/Trackers.h"

#include "backend_client/session/LibraryCalls.h"

namespace ZTR {

void ZTRDuration::OnLoadGame() {
    LibraryCalls::Record(className_ + "::OnLoadGame");
}

void ZTRDuration::OnPauseChanged(bool paused) {
    LibraryCalls::Record(className_ + "::OnPauseChanged", {{"paused", paused}});
}

void ZTRDuration::OnQuitting() {
    LibraryCalls::Record(className_ + "::OnQuitting");
}

void ZTRSessionTime::OnResume() {
    LibraryCalls::Record("ZTRSessionTime::OnResume");
}

void ZTRSessionTime::MarkApplicationPause() {
    LibraryCalls::Record("ZTRSessionTime::MarkApplicationPause");
}

void ZTRTotalTimePlay::MarkApplicationPause() {
    LibraryCalls::Record("ZTRTotalTimePlay::MarkApplicationPause");
}

void ZTRTotalTimePlay::OnApplicationResume() {
    LibraryCalls::Record("ZTRTotalTimePlay::OnApplicationResume");
}

float ZTRTotalTimePlay::GetTotalTimePlay() {
    LibraryCalls::Record("ZTRTotalTimePlay::GetTotalTimePlay");
    return 0;
}

}  // namespace ZTR
