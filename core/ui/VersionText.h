#pragma once

#include "engine/Component.h"

// Shows "Ver " and the application's version on the label of its object.
class VersionText : public engine::Component {
protected:
    void Start() override;
};
