#pragma once

// Fills the first scene: the managers of the run, which register in the
// order added (the game clock before the components that subscribe to it)
// and outlive every scene change, and the loading screen with its bar.
void BuildStartScene();
