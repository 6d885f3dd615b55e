#pragma once

// The player is short of gems: the starter or progress pack opens when one is
// on offer, else the shop on its gem tab.
void OpenGemOffer();
