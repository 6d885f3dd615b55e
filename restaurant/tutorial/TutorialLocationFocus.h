#pragma once

// The places a tutorial raises above its dim layer (OnTutorialFocus).
enum class TutorialLocationFocus {
    None = 0,
    Task112 = 1,         // the task bubble of furniture 112 in the restaurant
    PanelLevelPlay = 2,  // the play button of the level panel
};
