// Uniform random numbers: unseeded in the game, seedable in tests.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    Random() : generator_(std::random_device{}()) {}

    void seed(uint32_t seed) { generator_.seed(seed); }
    // Both ends included.
    int range(int minInclusive, int maxInclusive) {
        if (maxInclusive < minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(generator_);
    }
    float range(float min, float max) {
        if (!(max > min)) return min;
        return std::uniform_real_distribution<float>(min, max)(generator_);
    }
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937 generator_;
};

}  // namespace engine
