#pragma once

#include <cstdint>

namespace Engine {

// The one process-wide random generator (64-bit Mersenne Twister, whose output the C++
// standard fixes) with our own arithmetic on top, so a seed gives the same numbers everywhere.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t CurrentSeed();
    // How many times Seed was called: systems with sequences of their own derived from the
    // seed start those over when it changes.
    static std::uint64_t Seedings();
    // A seed from the system's entropy source, for runs without a fixed seed.
    static std::uint64_t EntropySeed();

    // Integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Float in [min, max], both ends included (also when min > max: then in [max, min]).
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float Value();
    // Uniform over the full 64 bits.
    static std::uint64_t Next64();
    // Uniform integer in [0, bound) without bias; 0 when bound is 0.
    static std::uint64_t Below(std::uint64_t bound);

    static constexpr std::uint64_t DefaultSeed = 5489;
};

} // namespace Engine
