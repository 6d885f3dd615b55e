#pragma once

#include <memory>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace engine {

// A burst of particles from the object (sparkles on a merge, coins popping):
// each flies off at a random speed and direction within the spread, falls
// with gravity, shrinks and fades from `color` to `endColor` over its life.
// Particles live in the object's space. Draws nothing and catches nothing
// when idle.
class ParticleBurst : public Graphic {
public:
    int count = 16;
    float minSpeed = 300;  // local units per second
    float maxSpeed = 700;
    float lifetime = 0.7f;        // seconds
    float directionDegrees = 90;  // 0: right, 90: up
    float spreadDegrees = 360;
    Vec2 gravity{0, -1200};
    float startSize = 28;
    float endSize = 6;
    Color endColor = Color::Clear();
    bool playOnEnable = false;
    bool unscaledTime = false;
    std::shared_ptr<Sprite> sprite;  // the soft dot of the "UI" atlas when unset

    ParticleBurst();

    // Emits `count` new particles (those still flying stay).
    void Play();
    bool isPlaying() const { return !particles_.empty(); }

    DrawKind kind() const override { return DrawKind::Particles; }
    void WriteDetail(std::string& out) const override;
    void Populate(DrawContext& context) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
    };
    std::vector<Particle> particles_;
};

// A touch target without a picture: its rectangle (the RectTransform's, or
// `size` centred on the object) catches pointers for the object's handlers.
// The way world objects (which draw with no hit area) become tappable.
class HitBox : public Component {
public:
    Vec2 size{100, 100};
    Rect LocalRect() const;
};

}  // namespace engine
