#pragma once

#include "engine/Manager.h"

// The restaurant's furniture and skins. Until the restaurant is built, a
// reload of its data is recorded in ServiceCalls.
class DecorationDataController : public engine::Manager<DecorationDataController> {
public:
    // Reads the restaurant's decoration data again.
    void LoadData();
};
