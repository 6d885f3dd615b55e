/*
 * Creates random engines seeded from an optional global seed mixed with a hash of the stream's
 * name, or from the system's random device when no seed is set.
 */
#include "engine/Random.h"

#include <functional>
#include <string>

namespace engine {
namespace {
std::optional<uint64_t> g_seed;

uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

uint64_t Fnv1a(std::string_view s) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
    return h;
}
}  // namespace

void Random::SetGlobalSeed(std::optional<uint64_t> seed) {
    g_seed = seed;
    // The shared stream restarts at once; streams handed out earlier keep their own engines.
    Shared() = ForStream("shared");
}

std::optional<uint64_t> Random::GlobalSeed() {
    return g_seed;
}

Random Random::ForStream(std::string_view name) {
    if (g_seed) return Random(Mix(*g_seed ^ Fnv1a(name)));
    std::random_device device;
    return Random((static_cast<uint64_t>(device()) << 32) ^ device());
}

Random& Random::Shared() {
    static Random shared = ForStream("shared");
    return shared;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range gives its lower bound: Range(5, 5) is 5.
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(engine_);
}

double Random::Value() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

}  // namespace engine
