// A particle system's definition, read from the usual key-value particle
// plist. Every value is checked: a missing key takes its default, a value of
// the wrong type or not finite takes its default with a warning, and a value
// out of its sane range is clamped with a warning, so that no file can make
// a system allocate or compute without bound.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace engine {

class PlistValue;

// A value with its random spread: base + variance * r, r uniform in -1..1.
struct Spread {
    float base = 0;
    float variance = 0;
};

struct ColorSpread {
    Color4F base{0, 0, 0, 0};
    Color4F variance{0, 0, 0, 0};
};

struct ParticleConfig {
    enum class Mode { Gravity, Radius };
    // Free: particles stay where they were emitted in the world; Relative:
    // they move with the system's parent; Grouped: with the system itself.
    enum class PositionType { Free, Relative, Grouped };

    static constexpr int kMaxParticles = 10000;
    static constexpr float kEndless = -1;
    static constexpr float kSameAsStart = -1;

    int maxParticles = 0;
    float duration = kEndless;
    Mode mode = Mode::Gravity;
    PositionType positionType = PositionType::Free;
    float emissionRate = 0;  // particles per second
    Spread life;
    Spread angle;  // degrees, counter-clockwise from +x
    Vec2 sourceVariance;
    Spread startSize;
    Spread endSize{kSameAsStart, 0};
    Spread startSpin;  // degrees, clockwise
    Spread endSpin;
    ColorSpread startColor;
    ColorSpread endColor;
    // Gravity mode.
    Spread speed;
    Vec2 gravity;
    Spread radialAccel;
    Spread tangentialAccel;
    // Radius mode: particles circle the emitter from the start radius to the end radius.
    Spread startRadius;
    Spread endRadius;
    Spread rotatePerSecond;  // degrees
    bool additive = false;
    std::string texture;  // picture file on the asset path; empty: soft round dots
};

// Reads the definition; warnings name `fileName`. A root that is not a dict
// gives the defaults (no particles).
ParticleConfig readParticleConfig(const PlistValue& root, std::string_view fileName);

}  // namespace engine
