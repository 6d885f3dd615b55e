#pragma once

// The player's level as the service code reports it: the loaded record's
// level, and before the record is loaded the highest level this device has
// reached (the preference "CURRENT_PLAYER_LEVEL", 1 before any).
int CurrentPlayerLevel();
