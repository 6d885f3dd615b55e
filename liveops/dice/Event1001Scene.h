#pragma once

// The content of the dice event's scene "Event1001": the festival backdrop of
// the zone, the ring of 24 tiles around the dice tray, the chef pawn, the
// event's counters and buttons, the roll button with its power bar and the
// chest's reward popup, run by the scene's Event1001Controller.
void BuildEvent1001Scene();
