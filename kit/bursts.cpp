/*
 * Loads a particle system from a plist, marks it to remove itself once finished and adds it to the
 * parent.
 */
#include "kit/bursts.h"

#include "engine/widgets/particle_system.h"

namespace kit {

engine::ParticleSystem* addBurst(engine::Node* parent, std::string_view plist, engine::Vec2 at, int z) {
    auto* burst = engine::ParticleSystem::create(plist);
    if (burst == nullptr) return nullptr;
    burst->setPosition(at);
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst, z);
    return burst;
}

}  // namespace kit
