#pragma once

#include "platform/AdMediation.h"

// The stand-in mediation's own views, drawn over every scene: the full-screen
// ads and the banner strip, in a new generated look for each `look` number.
namespace platform::ad_views {

// A non-personalised ad wears a tag saying so.
void OpenFullScreen(AdFormat format, int look, bool personalised);
// `progress` 0 to 1 of the play time; `played` once it has run out.
void UpdateFullScreen(AdFormat format, double progress, double secondsLeft, bool played);
void CloseFullScreen();
void ShowBanner(int look, bool personalised);
void HideBanner();
// Forgets the views (a new application builds its own).
void Reset();

}  // namespace platform::ad_views
