/*
 * Turns the parsed property list of a particle effect into a ParticleConfig. Most numbers go
 * through one table that pairs a key with its range and its field; counts, choices and values that
 * depend on others are read by hand afterwards. A bad entry does not stop the reading: it is
 * warned about and clamped or left at its default, so the caller gets a config in each case.
 */
#include "engine/widgets/particle_config.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/base/log.h"
#include "engine/resources/plist_value.h"

namespace engine {
namespace {

// The bound for numbers that have no tighter limit of their own. It is small enough that a value
// read with it can be cast to int without overflow, which choice relies on.
constexpr float kHuge = 1e6f;
constexpr float kMaxSize = 4096;
constexpr float kMaxLife = 1e4f;
constexpr float kMaxSpeed = 1e5f;

// One table row: the key in the file, the allowed range (both ends included) and the way to the
// field it fills.
struct NumberKey {
    const char* key;
    float min;
    float max;
    // Returns a reference into the config it is given, so one shared table can fill a different
    // config at each call.
    std::function<float&(ParticleConfig&)> field;
};

// The numbers whose defaults are those of ParticleConfig, with their ranges.
const std::vector<NumberKey>& numberKeys() {
    using C = ParticleConfig;
    // Built on the first call and reused. The keys must match the file's spelling exactly, uneven
    // as it is (radialAcceleration but radialAccelVariance). Note that maxRadius fills startRadius
    // and minRadius fills endRadius. Variances may be negative, while sizes, lifespans and radii
    // start at 0; the exception is finishParticleSize, which may go down to -1 and is sorted out
    // in readParticleConfig.
    static const std::vector<NumberKey> keys{
        {"particleLifespan", 0, kMaxLife, [](C& c) -> float& { return c.life.base; }},
        {"particleLifespanVariance", -kMaxLife, kMaxLife, [](C& c) -> float& { return c.life.variance; }},
        {"angle", -kHuge, kHuge, [](C& c) -> float& { return c.angle.base; }},
        {"angleVariance", -kHuge, kHuge, [](C& c) -> float& { return c.angle.variance; }},
        {"speed", -kMaxSpeed, kMaxSpeed, [](C& c) -> float& { return c.speed.base; }},
        {"speedVariance", -kMaxSpeed, kMaxSpeed, [](C& c) -> float& { return c.speed.variance; }},
        {"gravityx", -kHuge, kHuge, [](C& c) -> float& { return c.gravity.x; }},
        {"gravityy", -kHuge, kHuge, [](C& c) -> float& { return c.gravity.y; }},
        {"radialAcceleration", -kHuge, kHuge, [](C& c) -> float& { return c.radialAccel.base; }},
        {"radialAccelVariance", -kHuge, kHuge, [](C& c) -> float& { return c.radialAccel.variance; }},
        {"tangentialAcceleration", -kHuge, kHuge, [](C& c) -> float& { return c.tangentialAccel.base; }},
        {"tangentialAccelVariance", -kHuge, kHuge, [](C& c) -> float& { return c.tangentialAccel.variance; }},
        {"sourcePositionVariancex", -kMaxSpeed, kMaxSpeed, [](C& c) -> float& { return c.sourceVariance.x; }},
        {"sourcePositionVariancey", -kMaxSpeed, kMaxSpeed, [](C& c) -> float& { return c.sourceVariance.y; }},
        {"startParticleSize", 0, kMaxSize, [](C& c) -> float& { return c.startSize.base; }},
        {"startParticleSizeVariance", -kMaxSize, kMaxSize, [](C& c) -> float& { return c.startSize.variance; }},
        {"finishParticleSize", -1, kMaxSize, [](C& c) -> float& { return c.endSize.base; }},
        {"finishParticleSizeVariance", -kMaxSize, kMaxSize, [](C& c) -> float& { return c.endSize.variance; }},
        {"rotationStart", -kHuge, kHuge, [](C& c) -> float& { return c.startSpin.base; }},
        {"rotationStartVariance", -kHuge, kHuge, [](C& c) -> float& { return c.startSpin.variance; }},
        {"rotationEnd", -kHuge, kHuge, [](C& c) -> float& { return c.endSpin.base; }},
        {"rotationEndVariance", -kHuge, kHuge, [](C& c) -> float& { return c.endSpin.variance; }},
        {"startColorRed", 0, 1, [](C& c) -> float& { return c.startColor.base.r; }},
        {"startColorGreen", 0, 1, [](C& c) -> float& { return c.startColor.base.g; }},
        {"startColorBlue", 0, 1, [](C& c) -> float& { return c.startColor.base.b; }},
        {"startColorAlpha", 0, 1, [](C& c) -> float& { return c.startColor.base.a; }},
        {"startColorVarianceRed", -1, 1, [](C& c) -> float& { return c.startColor.variance.r; }},
        {"startColorVarianceGreen", -1, 1, [](C& c) -> float& { return c.startColor.variance.g; }},
        {"startColorVarianceBlue", -1, 1, [](C& c) -> float& { return c.startColor.variance.b; }},
        {"startColorVarianceAlpha", -1, 1, [](C& c) -> float& { return c.startColor.variance.a; }},
        {"finishColorRed", 0, 1, [](C& c) -> float& { return c.endColor.base.r; }},
        {"finishColorGreen", 0, 1, [](C& c) -> float& { return c.endColor.base.g; }},
        {"finishColorBlue", 0, 1, [](C& c) -> float& { return c.endColor.base.b; }},
        {"finishColorAlpha", 0, 1, [](C& c) -> float& { return c.endColor.base.a; }},
        {"finishColorVarianceRed", -1, 1, [](C& c) -> float& { return c.endColor.variance.r; }},
        {"finishColorVarianceGreen", -1, 1, [](C& c) -> float& { return c.endColor.variance.g; }},
        {"finishColorVarianceBlue", -1, 1, [](C& c) -> float& { return c.endColor.variance.b; }},
        {"finishColorVarianceAlpha", -1, 1, [](C& c) -> float& { return c.endColor.variance.a; }},
        {"maxRadius", 0, kMaxSpeed, [](C& c) -> float& { return c.startRadius.base; }},
        {"maxRadiusVariance", -kMaxSpeed, kMaxSpeed, [](C& c) -> float& { return c.startRadius.variance; }},
        {"minRadius", 0, kMaxSpeed, [](C& c) -> float& { return c.endRadius.base; }},
        {"minRadiusVariance", -kMaxSpeed, kMaxSpeed, [](C& c) -> float& { return c.endRadius.variance; }},
        {"rotatePerSecond", -kHuge, kHuge, [](C& c) -> float& { return c.rotatePerSecond.base; }},
        {"rotatePerSecondVariance", -kHuge, kHuge, [](C& c) -> float& { return c.rotatePerSecond.variance; }},
    };
    return keys;
}

// Couples the parsed root with the file name, so that each warning can name both the file and the
// key. Reading never changes the root.
class ConfigReader {
public:
    // The root is held by reference and must outlive the reader; the file name is copied.
    ConfigReader(const PlistValue& root, std::string_view fileName) : root_(root), file_(fileName) {}

    // The number at `key` within [min, max]; nothing when absent or unusable.
    std::optional<float> number(const char* key, float min, float max) const {
        const PlistValue* value = root_.find(key);
        // An absent key is normal and gives no warning; the caller keeps its default.
        if (value == nullptr) return std::nullopt;
        const std::optional<double> n = value->asNumber();
        if (!n || !std::isfinite(*n)) {
            warn(key, "is not a finite number; using the default");
            return std::nullopt;
        }
        // The comparison is done in double, before narrowing: a value such as 1e300 is clamped to
        // the range here, whereas a cast to float first would overflow.
        if (*n < min || *n > max) {
            warn(key, "is out of range; clamped");
            return static_cast<float>(std::clamp(*n, static_cast<double>(min), static_cast<double>(max)));
        }
        return static_cast<float>(*n);
    }

    // The first argument identifies the warning by file and key, for example
    // particles:fire.plist:angle. Different problems with the same key of one file therefore share
    // one identity.
    void warn(const char* key, const char* what) const {
        warnOnce("particles:" + file_ + ":" + key, "particle file \"" + file_ + "\": " + key + " " + what);
    }

    std::string string(const char* key) const { return root_.string(key); }

private:
    const PlistValue& root_;
    std::string file_;
};

// Reads an enum stored as a number. The enum's values must run from 0 to count - 1 without gaps,
// because the number is cast directly.
template <typename Enum>
Enum choice(const ConfigReader& reader, const char* key, int count, Enum fallback) {
    // Read with wide bounds on purpose: with 0 to count - 1 as the range, an unknown 7 would be
    // clamped to the last choice instead of falling back to the default.
    const auto n = reader.number(key, -kHuge, kHuge);
    if (!n) return fallback;
    const int i = static_cast<int>(*n);
    // The cast drops a fraction, and the comparison then notices it: 1.5 becomes 1, which differs
    // from 1.5, so the fallback is used.
    if (static_cast<float>(i) != *n || i < 0 || i >= count) {
        reader.warn(key, "is not a known choice; using the default");
        return fallback;
    }
    return static_cast<Enum>(i);
}

}  // namespace

// The order matters in two places: the finishing size is corrected after the table has filled it,
// and the emission rate is derived from maxParticles and life, which must both be final by then.
ParticleConfig readParticleConfig(const PlistValue& root, std::string_view fileName) {
    ParticleConfig config;
    const ConfigReader reader(root, fileName);
    // Without a dictionary at the root there are no keys to look up, so the untouched defaults go
    // back.
    if (root.asDict() == nullptr) {
        warnOnce("particles:" + std::string(fileName) + ":root",
                 "particle file \"" + std::string(fileName) + "\" holds no definition; no particles");
        return config;
    }
    // A field is written only when its key gave a usable number, so the defaults of ParticleConfig
    // survive for the rest.
    for (const NumberKey& k : numberKeys()) {
        if (const auto n = reader.number(k.key, k.min, k.max)) k.field(config) = *n;
    }
    // A fraction is dropped (150.7 gives 150). The range check comes first, so the cast cannot
    // leave the range of 0 to kMaxParticles.
    if (const auto n = reader.number("maxParticles", 0, ParticleConfig::kMaxParticles))
        config.maxParticles = static_cast<int>(*n);
    // Any negative duration means endless.
    if (const auto n = reader.number("duration", -kHuge, kHuge))
        config.duration = *n < 0 ? ParticleConfig::kEndless : *n;
    // The counts are the numbers of accepted values: emitterType may be 0 or 1, positionType 0, 1
    // or 2.
    config.mode = choice(reader, "emitterType", 2, ParticleConfig::Mode::Gravity);
    config.positionType = choice(reader, "positionType", 3, ParticleConfig::PositionType::Free);
    // A finishing size between -1 and 0 is no size but a mistake: read it as 0.
    if (config.endSize.base != ParticleConfig::kSameAsStart) config.endSize.base = std::max(0.0f, config.endSize.base);
    // A usable rate in the file wins, even 0. Otherwise the rate is the one at which births
    // balance deaths at the full count: 200 particles living 4 seconds give 50 per second. With a
    // lifespan of 0 the default rate stays, which avoids dividing by zero.
    if (const auto rate = reader.number("emissionRate", 0, kHuge)) {
        config.emissionRate = *rate;
    } else if (config.life.base > 0) {
        config.emissionRate = static_cast<float>(config.maxParticles) / config.life.base;
    }
    const auto destination = reader.number("blendFuncDestination", -kHuge, kHuge);
    // Only a destination factor of exactly 1 selects additive blending; an absent, unusable or
    // different one gives false. The source factor plays no part in this choice.
    config.additive = destination && *destination == 1;
    // Just the name is taken over; no texture is loaded here.
    config.texture = reader.string("textureFileName");
    return config;
}

}  // namespace engine
