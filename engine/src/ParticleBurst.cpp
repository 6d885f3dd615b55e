/*
 * Simulates and draws a burst of short-lived particles around the component's origin. Play adds
 * particles, Update moves and ages them and drops the expired, and Populate draws the rest,
 * blending size and colour by age. All three share particles_, so playing again adds to a burst
 * still in flight.
 */
#include "engine/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "NineSlice.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace engine {

ParticleBurst::ParticleBurst() {
    raycastTarget = false;
}

void ParticleBurst::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleBurst::Play() {
    Random& random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        // Direction 90 with a spread of 60 gives angles from 60 to 120 degrees.
        float degrees = directionDegrees + random.Range(-spreadDegrees / 2, spreadDegrees / 2);
        float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        float speed = random.Range(minSpeed, maxSpeed);
        float life = lifetime * random.Range(0.75f, 1.0f);
        particles_.push_back({{0, 0}, Vec2{std::cos(radians), std::sin(radians)} * speed, 0, life});
    }
}

void ParticleBurst::Update() {
    if (particles_.empty()) return;
    float dt = static_cast<float>(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    for (auto& p : particles_) {
        // Velocity changes before position, so this frame's gravity already counts in the move.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleBurst::WriteDetail(std::string& out) const {
    out = std::to_string(particles_.size()) + " particles";
}

void ParticleBurst::Populate(DrawContext& context) const {
    if (particles_.empty()) return;
    // Without a sprite of its own, the burst looks up the shared dot, and draws nothing if that is
    // missing too.
    auto dot = sprite ? sprite : SpriteAtlases::Find(art::kUiAtlas, art::ui::kDot);
    if (!dot) return;
    Rect uv = SpriteUv(*dot);
    for (auto& p : particles_) {
        float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        float s = startSize + (endSize - startSize) * t;
        context.Quad(dot->texture, {p.position.x - s / 2, p.position.y - s / 2, s, s}, uv,
                     Color::Lerp(color, endColor, t));
    }
}

Rect HitBox::LocalRect() const {
    return LocalRectOf(gameObject(), size);
}

}  // namespace engine
