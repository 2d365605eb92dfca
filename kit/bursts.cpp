#include "kit/bursts.h"

#include "engine/widgets/particle_system.h"

namespace kit {

engine::ParticleSystem* addBurst(engine::Node* parent, std::string_view plist, engine::Vec2 at, int z) {
    auto* burst = engine::ParticleSystem::create(plist);
    if (burst == nullptr) return nullptr;
    burst->setPosition(at);
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst, z);
    // Nothing to show (the file could not be read): it would never be spent,
    // so it leaves now instead of staying in the tree for good. The pool
    // keeps it alive until the frame ends.
    if (!burst->isActive()) burst->removeFromParent();
    return burst;
}

}  // namespace kit
