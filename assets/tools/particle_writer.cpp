/*
 * Turns a style into the XML property list of one particle effect. The values pass through layers,
 * each overwriting the one before: the shared base, the preset chosen by the style's kind, the
 * style's colours, then options given by key name. They live in a vector of pairs rather than a
 * map, so the file lists its keys in the order of the base table. The emission rate is worked out
 * last, because it depends on the final duration and particle count. An unknown preset ends the
 * work before any text is built.
 */
#include "assets/tools/particle_writer.h"

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace assets {
namespace {

using Values = std::vector<std::pair<std::string, double>>;

// Shared starting point: a short gravity burst of soft dots, additive blend.
Values baseValues() {
    // The order here is the order of keys in the written file. A key also has to be present here
    // or in the chosen preset before a style option can override it.
    return {
        {"maxParticles", 60},
        {"duration", 0.3},
        {"emitterType", 0},
        {"particleLifespan", 0.9},
        {"particleLifespanVariance", 0.3},
        {"angle", 90},
        {"angleVariance", 180},
        {"speed", 200},
        {"speedVariance", 70},
        {"gravityx", 0},
        {"gravityy", -220},
        {"radialAcceleration", 0},
        {"radialAccelVariance", 0},
        {"tangentialAcceleration", 0},
        {"tangentialAccelVariance", 0},
        {"sourcePositionx", 0},
        {"sourcePositiony", 0},
        {"sourcePositionVariancex", 12},
        {"sourcePositionVariancey", 12},
        {"startParticleSize", 26},
        {"startParticleSizeVariance", 10},
        {"finishParticleSize", 6},
        {"finishParticleSizeVariance", 4},
        {"rotationStart", 0},
        {"rotationStartVariance", 0},
        {"rotationEnd", 0},
        {"rotationEndVariance", 0},
        {"startColorRed", 1},
        {"startColorGreen", 1},
        {"startColorBlue", 1},
        {"startColorAlpha", 1},
        {"startColorVarianceRed", 0.15},
        {"startColorVarianceGreen", 0.15},
        {"startColorVarianceBlue", 0.15},
        {"startColorVarianceAlpha", 0},
        {"finishColorRed", 1},
        {"finishColorGreen", 1},
        {"finishColorBlue", 1},
        {"finishColorAlpha", 0},
        {"finishColorVarianceRed", 0.1},
        {"finishColorVarianceGreen", 0.1},
        {"finishColorVarianceBlue", 0.1},
        {"finishColorVarianceAlpha", 0},
        {"maxRadius", 0},
        {"maxRadiusVariance", 0},
        {"minRadius", 0},
        {"minRadiusVariance", 0},
        {"rotatePerSecond", 0},
        {"rotatePerSecondVariance", 0},
        {"blendFuncSource", 770},
        {"blendFuncDestination", 1},
        {"emissionRate", 200},
        {"positionType", 0},
    };
}

// Overwrites the first pair with this key, in its place, or appends a new pair. Appending can move
// the vector's storage, so a caller that is looping over the same vector may pass only keys
// already in it.
void set(Values& values, const std::string& key, double value) {
    for (auto& [k, v] : values) {
        if (k == key) {
            v = value;
            return;
        }
    }
    values.emplace_back(key, value);
}

// A missing key reads as 0, the same as a stored 0.
double get(const Values& values, const std::string& key) {
    for (const auto& [k, v] : values) {
        if (k == key) return v;
    }
    return 0;
}

// Presets change only what makes them what they are.
const std::map<std::string, Values, std::less<>>& presets() {
    // Built on the first call and kept until the program ends, so the iterators that particlePlist
    // takes from separate calls belong to the same map. "burst" is empty because it is the base
    // unchanged.
    static const std::map<std::string, Values, std::less<>> table = {
        {"burst", {}},
        {"stars",
         {{"emitterType", 1},
          {"maxRadius", 130},
          {"maxRadiusVariance", 30},
          {"minRadius", 0},
          {"rotatePerSecond", 160},
          {"rotatePerSecondVariance", 60},
          {"duration", 0.5},
          {"maxParticles", 70},
          {"emissionRate", 140},
          {"startParticleSize", 20}}},
        {"stream",
         {{"duration", -1},
          {"maxParticles", 45},
          {"emissionRate", 30},
          {"particleLifespan", 1.5},
          {"angleVariance", 35},
          {"speed", 60},
          {"speedVariance", 25},
          {"gravityy", 0},
          {"sourcePositionVariancex", 40},
          {"sourcePositionVariancey", 20},
          {"startParticleSize", 18}}},
        {"spray",
         {{"duration", -1},
          {"maxParticles", 90},
          {"emissionRate", 80},
          {"particleLifespan", 1.0},
          {"angle", 100},
          {"angleVariance", 14},
          {"speed", 280},
          {"speedVariance", 40},
          {"gravityy", -420},
          {"sourcePositionVariancex", 4},
          {"sourcePositionVariancey", 4},
          {"startParticleSize", 16},
          {"finishParticleSize", 10},
          {"blendFuncDestination", 771}}},
        {"confetti",
         {{"duration", 1.0},
          {"maxParticles", 150},
          {"emissionRate", 150},
          {"particleLifespan", 2.0},
          {"particleLifespanVariance", 0.5},
          {"angle", 270},
          {"angleVariance", 25},
          {"speed", 120},
          {"gravityy", -80},
          {"sourcePositionVariancex", 480},
          {"sourcePositionVariancey", 10},
          {"startColorVarianceRed", 0.5},
          {"startColorVarianceGreen", 0.5},
          {"startColorVarianceBlue", 0.5},
          {"finishColorAlpha", 0.3},
          {"blendFuncDestination", 771},
          {"rotationEnd", 360},
          {"rotationEndVariance", 180}}},
    };
    return table;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// Keys listed here are written as <integer>, the others as <real>. A new whole-number key has to
// be added here as well as to the values.
bool isIntegerKey(const std::string& key) {
    return key == "maxParticles" || key == "emitterType" || key == "blendFuncSource" || key == "blendFuncDestination" ||
           key == "positionType";
}

}  // namespace

// Without an emissionRate option, a positive duration replaces the rate from the base or preset:
// burst with duration=0.5 gives 60 / 0.5 = 120 per second. A duration of -1, as in stream and
// spray, keeps the preset's rate, here 30 and 80.
std::string particlePlist(const Style& style, std::string& error) {
    const auto preset = presets().find(style.kind);
    if (preset == presets().end()) {
        error = "unknown particle preset '" + style.kind + "'";
        return {};
    }
    Values values = baseValues();
    for (const auto& [k, v] : preset->second) set(values, k, v);
    // The start colour serves as the fallback for the finish colour. Only red, green and blue are
    // taken from the style's colours; both alphas stay as the base or preset set them, so confetti
    // still ends at 0.3.
    const Colour start = style.colour(0, {1, 1, 1, 1});
    const Colour finish = style.colour(1, start);
    set(values, "startColorRed", start.r);
    set(values, "startColorGreen", start.g);
    set(values, "startColorBlue", start.b);
    set(values, "finishColorRed", finish.r);
    set(values, "finishColorGreen", finish.g);
    set(values, "finishColorBlue", finish.b);
    // Calling set inside this loop is sound because each key comes from the vector itself, so
    // nothing is appended and the iterators stay valid. Options whose names match no key are
    // passed over without an error.
    for (const auto& [key, value] : values) {
        if (style.options.contains(key)) set(values, key, style.number(key, value));
    }
    // A burst gives out all its particles within its duration.
    if (!style.options.contains("emissionRate") && get(values, "duration") > 0) {
        set(values, "emissionRate", get(values, "maxParticles") / get(values, "duration"));
    }

    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : values) {
        xml += "    <key>" + key + "</key>\n";
        if (isIntegerKey(key))
            xml += "    <integer>" + number(value) + "</integer>\n";
        else
            xml += "    <real>" + number(value) + "</real>\n";
    }
    xml += "</dict>\n</plist>\n";
    return xml;
}

}  // namespace assets
