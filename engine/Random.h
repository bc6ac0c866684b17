#pragma once
// Seedable uniform random source. One engine-wide instance; components that
// need their own draws (the computer opponent, the answer delay) take a
// reference so tests can hand them a seeded one.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
 public:
  explicit Random(uint64_t seed = std::random_device{}()) : gen_(seed) {}

  void Seed(uint64_t seed) { gen_.seed(seed); }
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive], both ends included.
  float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

  // The engine-wide source.
  static Random& Shared();

 private:
  std::mt19937_64 gen_;
};

}  // namespace Engine
