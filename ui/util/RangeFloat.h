#pragma once
// A float range, editable in scenes.
namespace KezUtility {

struct RangeFloat {
  float min = 0;
  float max = 1;

  RangeFloat() = default;
  RangeFloat(float min_, float max_) : min(min_), max(max_) {}

  bool InsideRange(float value) const { return min <= value && value < max; }
  // Uniform between min and max, both included.
  float Random() const;
};

}  // namespace KezUtility
