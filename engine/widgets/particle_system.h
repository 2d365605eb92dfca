// A particle system made from a particle definition plist. Particles are
// simulated every frame while the node runs and the director is not paused,
// with the engine's seeded random numbers, so runs repeat exactly. A system
// whose duration has run out stops emitting; once its last particle has died
// it stops its frame timer (it costs nothing per frame) and stays in the tree
// unless told to remove itself.
//
// The emitter sits at the node's position (the file's source position is the
// designer's canvas place and is not used; its variance is). Particles are
// drawn as quads of their size, with the file's picture or as soft round
// dots; the node's scale and rotation apply, its opacity scales their alpha.
//
// Bad input: a missing or unusable file gives an inactive system with no
// particles (one warning); bad values in a file are handled as
// particle_config.h says; a total past ParticleConfig::kMaxParticles is
// capped with a warning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/canvas.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/widgets/particle_config.h"

namespace engine {

struct Particle {
    Vec2 position;  // from the emitter, in the system's own units
    Vec2 origin;    // the emitter where the particle was born, in the frame its position type names
    Color4F color;
    Color4F colorPerSecond;
    float size = 0;
    float sizePerSecond = 0;
    float spin = 0;  // degrees, clockwise
    float spinPerSecond = 0;
    float timeToLive = 0;
    // Gravity mode.
    Vec2 velocity;
    float radialAccel = 0;
    float tangentialAccel = 0;
    // Radius mode.
    float angle = 0;  // radians
    float angularSpeed = 0;
    float radius = 0;
    float radiusPerSecond = 0;
};

class ParticleSystem : public Node {
public:
    using PositionType = ParticleConfig::PositionType;

    static ParticleSystem* create(std::string_view plistFile);
    ParticleSystem();
    const char* typeName() const override { return "Particles"; }

    const std::string& getFileName() const { return fileName_; }
    const ParticleConfig& getConfig() const { return config_; }

    // Seconds of emission; a negative or non-finite value means endless (-1).
    void setDuration(float seconds);
    float getDuration() const { return config_.duration; }
    // The most particles alive at once; also drops particles over the new total.
    void setTotalParticles(int total);
    int getTotalParticles() const { return config_.maxParticles; }
    void setEmissionRate(float perSecond);
    float getEmissionRate() const { return config_.emissionRate; }
    void setPositionType(PositionType type) {
        config_.positionType = type;
        drawChanged();
    }
    PositionType getPositionType() const { return config_.positionType; }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    // Emitting (its duration has not run out and it was not stopped).
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Starts emitting afresh, without the particles alive now.
    void resetSystem();
    // Stops emitting; living particles play out.
    void stopSystem();

    void draw(Canvas& canvas, const AffineTransform& world) const override;

private:
    void load(std::string_view plistFile);
    void resolveTexture();
    void update(float dt);
    void emit(float dt);
    Particle spawn() const;
    void finish();

    std::string fileName_;
    ParticleConfig config_;
    PictureHandle texture_;  // resolved picture; none: soft dots
    bool loaded_ = false;
    bool active_ = false;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    std::vector<Particle> particles_;
    mutable std::vector<Vertex> vertices_;  // the last draw's quads, kept to spare an allocation every frame
};

}  // namespace engine
