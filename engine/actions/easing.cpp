/*
 * Pure functions that map a time fraction to a progress fraction, starting at 0 and ending at 1
 * within float rounding. The back and elastic curves leave 0..1 on the way, so whoever applies the
 * result must cope with that. The elastic and exponential curves pin ends that their formulas
 * would miss.
 */
#include "engine/actions/easing.h"

#include <cmath>

#include "engine/base/geometry.h"

namespace engine::easing {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

}  // namespace

// Runs backwards first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

// Mirror image of backIn, 1 - backIn(1 - t), so t = 0.5 gives about 1.088.
float backOut(float t) {
    const float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

float backInOut(float t) {
    const float s = kBackInOutOvershoot;
    float u = t * 2;
    if (u < 1) return (u * u * ((s + 1) * u - s)) / 2;
    // Shifts the second half to -1..0; at t = 0.5 both formulas give 0.5, so the halves join.
    u -= 2;
    return (u * u * ((s + 1) * u + s)) / 2 + 1;
}

float elasticInOut(float t, float period) {
    // Without this, t = 0 with period 0.3 would give about -0.0002 instead of 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float p = period > 0 ? period : 0.3f * 1.5f;
    // A quarter-period shift makes the wave -1 at the midpoint, where both branches then give 0.5.
    const float s = p / 4;
    const float u = t * 2 - 1;
    const float wave = std::sin((u - s) * 2 * kPi / p);
    if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * wave;
    return std::pow(2.0f, -10 * u) * wave * 0.5f + 1;
}

// Four parabolas with low points at 0, 0.75, 0.9375 and 0.984375, so each rebound is a quarter as
// deep as the one before. The tests must stay in rising order.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        const float u = t - 1.5f / 2.75f;
        return 7.5625f * u * u + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        const float u = t - 2.25f / 2.75f;
        return 7.5625f * u * u + 0.9375f;
    }
    const float u = t - 2.625f / 2.75f;
    return 7.5625f * u * u + 0.984375f;
}

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

// The formula alone gives 2^-10, about 0.001, at t = 0, hence the pinned start.
float exponentialIn(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }
float exponentialOut(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }

}  // namespace engine::easing
