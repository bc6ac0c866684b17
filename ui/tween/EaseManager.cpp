/*
 * Computes eased values: s is the start, e the end and t the progress from 0 to 1. EasingFromType
 * picks a curve from a table by the number of its EaseType. Out curves mostly work on a = t - 1,
 * which runs from -1 to 0, and in-out curves double t to u and join two halves at the midpoint.
 * The functions keep no state. Back, elastic and spring curves leave the range between s and e on
 * their way.
 */
#include "ui/tween/EaseManager.h"

#include <array>
#include <cmath>

#include "engine/Mathf.h"

namespace OriUI {
namespace {

using Engine::Mathf::PI;

// Sets how far the back curves overshoot: easeInBack dips about 10% of the distance below s, near
// t = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticShift = kElasticPeriod / 4;  // a quarter period

float Pow2(float exponent) { return std::pow(2.0f, exponent); }

// The shift makes the wave exactly -1 at t = 0, which lets easeOutElastic start at s: d * 1 * -1 +
// d + s.
float ElasticWave(float t) { return std::sin((t - kElasticShift) * (2 * PI) / kElasticPeriod); }

using Equation = float (*)(float, float, float);

// In EaseType order, easeInQuad 0 to easeInOutElastic 31.
constexpr std::array<Equation, 32> kEquations = {
    &EaseManager::easeInQuad,     &EaseManager::easeOutQuad,     &EaseManager::easeInOutQuad,
    &EaseManager::easeInCubic,    &EaseManager::easeOutCubic,    &EaseManager::easeInOutCubic,
    &EaseManager::easeInQuart,    &EaseManager::easeOutQuart,    &EaseManager::easeInOutQuart,
    &EaseManager::easeInQuint,    &EaseManager::easeOutQuint,    &EaseManager::easeInOutQuint,
    &EaseManager::easeInSine,     &EaseManager::easeOutSine,     &EaseManager::easeInOutSine,
    &EaseManager::easeInExpo,     &EaseManager::easeOutExpo,     &EaseManager::easeInOutExpo,
    &EaseManager::easeInCirc,     &EaseManager::easeOutCirc,     &EaseManager::easeInOutCirc,
    &EaseManager::linear,         &EaseManager::spring,          &EaseManager::easeInBounce,
    &EaseManager::easeOutBounce,  &EaseManager::easeInOutBounce, &EaseManager::easeInBack,
    &EaseManager::easeOutBack,    &EaseManager::easeInOutBack,   &EaseManager::easeInElastic,
    &EaseManager::easeOutElastic, &EaseManager::easeInOutElastic,
};

}  // namespace

float EaseManager::EasingFromType(float start, float end, float t, EaseType type) {
  const auto index = static_cast<int32_t>(type);
  // A type outside the table, negative ones included, falls back to linear.
  if (index < 0 || index >= static_cast<int32_t>(kEquations.size())) return linear(start, end, t);
  return kEquations[static_cast<size_t>(index)](start, end, t);
}

float EaseManager::easeInQuad(float s, float e, float t) { return (e - s) * t * t + s; }

float EaseManager::easeOutQuad(float s, float e, float t) { return -(e - s) * t * (t - 2) + s; }

float EaseManager::easeInOutQuad(float s, float e, float t) {
  const float d = e - s;
  const float u = 2 * t;
  if (u < 1) return d / 2 * u * u + s;
  // Both halves give d / 2 at u = 1. At t = 0.75, u is 1.5 and the result is 0.875 of the way.
  return -d / 2 * ((u - 1) * (u - 3) - 1) + s;
}

float EaseManager::easeInCubic(float s, float e, float t) { return (e - s) * t * t * t + s; }

float EaseManager::easeOutCubic(float s, float e, float t) {
  const float a = t - 1;
  // The odd power keeps a's sign, so 1 is added: t = 0.5 gives -0.125 + 1 = 0.875.
  return (e - s) * (a * a * a + 1) + s;
}

float EaseManager::easeInOutCubic(float s, float e, float t) {
  const float d = e - s;
  const float u = 2 * t;
  if (u < 1) return d / 2 * u * u * u + s;
  const float a = u - 2;
  return d / 2 * (a * a * a + 2) + s;
}

float EaseManager::easeInQuart(float s, float e, float t) { return (e - s) * t * t * t * t + s; }

float EaseManager::easeOutQuart(float s, float e, float t) {
  const float a = t - 1;
  // An even power loses a's sign, so the term is subtracted from 1 instead: t = 0.5 gives 1 -
  // 0.0625 = 0.9375.
  return -(e - s) * (a * a * a * a - 1) + s;
}

float EaseManager::easeInOutQuart(float s, float e, float t) {
  const float d = e - s;
  const float u = 2 * t;
  if (u < 1) return d / 2 * u * u * u * u + s;
  const float a = u - 2;
  return -d / 2 * (a * a * a * a - 2) + s;
}

float EaseManager::easeInQuint(float s, float e, float t) { return (e - s) * t * t * t * t * t + s; }

float EaseManager::easeOutQuint(float s, float e, float t) {
  const float a = t - 1;
  return (e - s) * (a * a * a * a * a + 1) + s;
}

float EaseManager::easeInOutQuint(float s, float e, float t) {
  const float d = e - s;
  const float u = 2 * t;
  if (u < 1) return d / 2 * u * u * u * u * u + s;
  const float a = u - 2;
  return d / 2 * (a * a * a * a * a + 2) + s;
}

float EaseManager::easeInSine(float s, float e, float t) {
  const float d = e - s;
  return -d * std::cos(t * (PI / 2)) + d + s;
}

float EaseManager::easeOutSine(float s, float e, float t) { return (e - s) * std::sin(t * (PI / 2)) + s; }

float EaseManager::easeInOutSine(float s, float e, float t) { return -(e - s) / 2 * (std::cos(PI * t) - 1) + s; }

// At t = 0 the power is 2^-10, so the curve starts d / 1024 away from s; it meets e exactly at t =
// 1.
float EaseManager::easeInExpo(float s, float e, float t) { return (e - s) * Pow2(10 * (t - 1)) + s; }

// Mirrors easeInExpo: exact at t = 0, and d / 1024 short of e at t = 1.
float EaseManager::easeOutExpo(float s, float e, float t) { return (e - s) * (-Pow2(-10 * t) + 1) + s; }

float EaseManager::easeInOutExpo(float s, float e, float t) {
  const float d = e - s;
  const float u = 2 * t;
  if (u < 1) return d / 2 * Pow2(10 * (u - 1)) + s;
  return d / 2 * (-Pow2(-10 * (u - 1)) + 2) + s;
}

// Needs t within -1 to 1; beyond that the root of a negative number gives NaN.
float EaseManager::easeInCirc(float s, float e, float t) { return -(e - s) * (std::sqrt(1 - t * t) - 1) + s; }

float EaseManager::easeOutCirc(float s, float e, float t) {
  const float a = t - 1;
  return (e - s) * std::sqrt(1 - a * a) + s;
}

float EaseManager::easeInOutCirc(float s, float e, float t) {
  const float d = e - s;
  const float u = 2 * t;
  if (u < 1) return -d / 2 * (std::sqrt(1 - u * u) - 1) + s;
  const float a = u - 2;
  return d / 2 * (std::sqrt(1 - a * a) + 1) + s;
}

float EaseManager::linear(float s, float e, float t) { return Engine::Mathf::Lerp(s, e, t); }

float EaseManager::spring(float s, float e, float t) {
  // The clamp keeps 1 - c from going negative, where the fractional power would give NaN.
  const float c = Engine::Mathf::Clamp01(t);
  // The sine term fades to nothing at c = 1, so the curve ends on e. It gets past e early: t = 0.5
  // gives k of about 1.05.
  const float k = (std::sin(c * PI * (0.2f + 2.5f * c * c * c)) * std::pow(1 - c, 2.2f) + c) * (1 + 1.2f * (1 - c));
  return s + (e - s) * k;
}

float EaseManager::easeInBounce(float s, float e, float t) {
  const float d = e - s;
  // The out curve run backwards. It is asked for 0 to d, so that s is added just once.
  return d - easeOutBounce(0, d, 1 - t) + s;
}

float EaseManager::easeOutBounce(float s, float e, float t) {
  const float d = e - s;
  // The last threshold is compared in double precision, the others in single.
  if (t < 1 / 2.75f) return d * (7.5625f * t * t) + s;
  if (t < 2 / 2.75f) {
    const float a = t - 1.5f / 2.75f;
    return d * (7.5625f * a * a + 0.75f) + s;
  }
  if (t < 2.5 / 2.75) {
    const float a = t - 2.25f / 2.75f;
    return d * (7.5625f * a * a + 0.9375f) + s;
  }
  const float a = t - 2.625f / 2.75f;
  return d * (7.5625f * a * a + 0.984375f) + s;
}

float EaseManager::easeInOutBounce(float s, float e, float t) {
  const float d = e - s;
  // At t = 0.25 the out curve is read at 0.5, giving (1 - 0.765625) / 2, about 0.117 of the way.
  if (t < 0.5f) return (d - easeOutBounce(0, d, 1 - 2 * t)) * 0.5f + s;
  return easeOutBounce(0, d, 2 * t - 1) * 0.5f + d * 0.5f + s;
}

float EaseManager::easeInBack(float s, float e, float t) { return (e - s) * t * t * ((kBack + 1) * t - kBack) + s; }

float EaseManager::easeOutBack(float s, float e, float t) {
  const float a = t - 1;
  return (e - s) * (a * a * ((kBack + 1) * a + kBack) + 1) + s;
}

float EaseManager::easeInOutBack(float s, float e, float t) {
  // Each half covers only d / 2, so the larger factor keeps the overshoot at about 10% of the full
  // distance.
  constexpr float k = kBack * 1.525f;
  const float d = e - s;
  const float u = 2 * t;
  if (u < 1) return d / 2 * (u * u * ((k + 1) * u - k)) + s;
  const float a = u - 2;
  return d / 2 * (a * a * ((k + 1) * a + k) + 2) + s;
}

float EaseManager::easeInElastic(float s, float e, float t) {
  const float d = e - s;
  // The formula itself would give about d / 2048 off s here, so the end points are returned
  // directly.
  if (t == 0) return s;
  if (t == 1) return s + d;
  return -(d * Pow2(10 * (t - 1)) * ElasticWave(t - 1)) + s;
}

float EaseManager::easeOutElastic(float s, float e, float t) {
  const float d = e - s;
  if (t == 0) return s;
  if (t == 1) return s + d;
  return d * Pow2(-10 * t) * ElasticWave(t) + d + s;
}

float EaseManager::easeInOutElastic(float s, float e, float t) {
  const float d = e - s;
  const float u = 2 * t;
  if (t == 0) return s;
  if (u == 2) return s + d;
  // Centred on the midpoint: at u = 1 the wave is -1 and both branches give d / 2.
  const float a = u - 1;
  const float w = ElasticWave(a);
  if (u < 1) return -0.5f * (d * Pow2(10 * a) * w) + s;
  return d * Pow2(-10 * a) * w * 0.5f + d + s;
}

// Gives an offset around 0, not a value between two ends. It peaks near 0.6 of the amplitude and
// fades out; the sine is not 0 at value 1, hence the explicit return.
float EaseManager::punch(float amplitude, float value) {
  if (value == 0 || value == 1) return 0;
  return amplitude * Pow2(-10 * value) * std::sin(value * (2 * PI) / kElasticPeriod);
}

// Interpolates degrees the short way round. From 350 to 10 it adds 20 * value, so 0.5 gives 360;
// the result is not wrapped back. A difference of exactly 180 takes the plain path.
float EaseManager::clerp(float start, float end, float value) {
  if (end - start < -180) return start + (360 - start + end) * value;
  if (end - start > 180) return start - (360 - end + start) * value;
  return start + (end - start) * value;
}

}  // namespace OriUI
