#pragma once

#include "core/SceneInstance.h"
#include "engine/Component.h"

// The relax corner's icon on the restaurant screen. Until the relax corner
// is built, opening it is recorded.
class RelaxCornerIcon : public engine::Component, public SceneInstance<RelaxCornerIcon> {
public:
    void OnClick();

protected:
    void Awake() override { TakeInstancePlace(); }
};
