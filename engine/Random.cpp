#include "engine/Random.h"

namespace Engine {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(gen_);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Draw on a 2^24 grid so that both ends can be hit exactly.
  constexpr uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<uint32_t> dist(0, kSteps);
  const double t = static_cast<double>(dist(gen_)) / kSteps;
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace Engine
