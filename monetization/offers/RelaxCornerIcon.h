#pragma once

#include "core/SceneInstance.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

// The relax corner's icon on the restaurant screen ("RelaxCornerIcon"),
// shown from level 5 with a dot while a view is possible, and the rules of
// when the corner is offered.
class RelaxCornerIcon : public engine::Component, public SceneInstance<RelaxCornerIcon> {
public:
    static constexpr const char* kAdsName = "Ad_Relax";
    static constexpr int kLeastLevel = 5;

    engine::Ref<engine::GameObject> notification;

    // The icon under `parent`, pinned at `at` from the anchor.
    static RelaxCornerIcon* Create(engine::GameObject* parent, engine::Vec2 anchor,
                                   engine::Vec2 at);

    // An ad may show and today's ladder is not closed.
    static bool CanShowAds();
    // Opens the relax corner panel.
    void OnClick();
    // Opens it only while today's ladder is not closed.
    void OnLinkClick();
    // The corner may offer an ad now and the level task "0_1_9" is done; the
    // shop consults it when it closes.
    static bool CanShowRelaxCornerAds();
    // Opens the relax corner panel.
    static void SpawnPanel();

protected:
    void Awake() override { TakeInstancePlace(); }
    void Start() override;

private:
    engine::Routine RefreshDot();
};
