#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

namespace engine {

// A random source. With a global seed (the `--seed` option) every source is
// reproducible: each is seeded from the global seed and its stream name, so
// adding a source does not change the numbers another one draws.
class Random {
public:
    explicit Random(uint64_t seed) : engine_(seed) {}

    static void SetGlobalSeed(std::optional<uint64_t> seed);
    static std::optional<uint64_t> GlobalSeed();
    static Random ForStream(std::string_view name);
    // The shared source for code that needs no stream of its own.
    static Random& Shared();

    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    float Range(float min, float max);
    // Double in [0, 1).
    double Value();
    uint64_t NextU64() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
