#include "engine/Core/Random.h"

#include <random>

namespace Engine {

namespace {
struct RandomState {
    std::mt19937_64 Engine{Random::DefaultSeed};
    std::uint64_t Seed = Random::DefaultSeed;
    std::uint64_t Seedings = 0;
};
RandomState& State() {
    static RandomState s;
    return s;
}
} // namespace

void Random::Seed(std::uint64_t seed) {
    State().Engine.seed(seed);
    State().Seed = seed;
    ++State().Seedings;
}

std::uint64_t Random::Seedings() { return State().Seedings; }

std::uint64_t Random::CurrentSeed() { return State().Seed; }

std::uint64_t Random::EntropySeed() {
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

std::uint64_t Random::Next64() { return State().Engine(); }

std::uint64_t Random::Below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Reject the top partial block so every residue is equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t x;
    do {
        x = Next64();
    } while (x >= limit);
    return x % bound;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps: exact in a float, and both 0 and 1 can come out.
    constexpr std::uint32_t kSteps = (1u << 24) - 1u;
    auto bits = static_cast<std::uint32_t>(Next64() >> 40);
    return static_cast<float>(bits) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) {
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    float v = lo + (hi - lo) * Value();
    // Rounding may push a hair past the top.
    return v > hi ? hi : (v < lo ? lo : v);
}

} // namespace Engine
