#pragma once

// The player's level as the service code reports it: the highest level this
// device has reached, kept by the save record in the preference
// "CURRENT_PLAYER_LEVEL" (1 before any).
int CurrentPlayerLevel();
