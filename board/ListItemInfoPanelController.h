#pragma once

#include <string>

// The catalogue of an item chain: every level of the chain an item belongs to.
class ListItemInfoPanelController {
public:
    static void Spawn(const std::string& itemID);
};
