/*
 * Runs a capped pool of particles for one scene node: a definition is read once, then a frame
 * timer emits, moves and ages particles, and draw() turns the living ones into one batch of
 * triangles. load() fills config_ and starts the timer through resetSystem(), which does nothing
 * until a definition has been read. update() emits first and then steps the pool, so a newborn
 * already ages by that frame's dt. Once emission is off and the pool is empty, finish() drops the
 * timer. spawn() stores each origin in the frame that frameFor() later expects, so their switches
 * must agree.
 */
#include "engine/widgets/particle_system.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/canvas.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/plist.h"
#include "engine/resources/plist_value.h"
#include "engine/resources/texture_cache.h"

namespace engine {
namespace {

constexpr const char* kTimerKey = "particles";

// Base 90 with variance 10 gives 80..100. Each call takes one random number, so adding, dropping
// or reordering calls changes what follows in a seeded run.
float spread(const Spread& s) { return s.base + s.variance * randomSigned(); }
float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

Color4F spreadColor(const ColorSpread& c) {
    const float r = unit(c.base.r + c.variance.r * randomSigned());
    const float g = unit(c.base.g + c.variance.g * randomSigned());
    const float b = unit(c.base.b + c.variance.b * randomSigned());
    const float a = unit(c.base.a + c.variance.a * randomSigned());
    return {r, g, b, a};
}

// Alpha going from 1 to 0 over 2 seconds gives -0.5 per second. A life of 0 gives no change
// instead of a division by zero.
Color4F perSecond(Color4F from, Color4F to, float life) {
    if (life <= 0) return {0, 0, 0, 0};
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

// Drops the translation, because a particle's origin already holds the emitter's place and would
// otherwise be shifted twice.
AffineTransform linearPart(AffineTransform t) {
    t.tx = t.ty = 0;
    return t;
}

// Maps a particle's local points into the world, per position type.
struct ParticleFrame {
    AffineTransform toWorld;  // from the frame the origin is in
    AffineTransform linear;   // the system's scale and rotation in that frame
    Vec2 apply(const Particle& p, Vec2 local) const {
        return toWorld.apply(p.origin + linear.apply(p.position + local));
    }
};

ParticleFrame frameFor(ParticleSystem::PositionType type, const AffineTransform& world,
                       const AffineTransform& toParent) {
    switch (type) {
        case ParticleSystem::PositionType::Free:
            // Origins are already in world coordinates. Moving the node leaves living particles
            // where they are, but its present scale and rotation still apply around each origin.
            return {AffineTransform::identity(), linearPart(world)};
        case ParticleSystem::PositionType::Relative:
            // The world transform is the parent's applied after toParent, so undoing toParent
            // first leaves the parent's own transform, which suits origins kept in parent
            // coordinates.
            return {world.after(toParent.inverse()), linearPart(toParent)};
        case ParticleSystem::PositionType::Grouped:
            break;
    }
    // Grouped origins stay at zero, so the full world transform supplies place, scale and rotation
    // together.
    return {world, AffineTransform::identity()};
}

}  // namespace

ParticleSystem* ParticleSystem::create(std::string_view plistFile) {
    ParticleSystem* system = createAutoreleased<ParticleSystem>();
    if (system) system->load(plistFile);
    return system;
}

ParticleSystem::ParticleSystem() { setAnchorPoint({0.5f, 0.5f}); }

void ParticleSystem::load(std::string_view plistFile) {
    fileName_ = plistFile;
    if (!FileUtils::instance().isFileExist(plistFile)) {
        warnOnce("particles:" + fileName_, "particle file \"" + fileName_ + "\" not found; no particles");
        return;
    }
    const PlistValue root = loadPlist(plistFile);
    if (root.asDict() == nullptr || root.size() == 0) {
        warnOnce("particles:" + fileName_ + ":empty",
                 "particle file \"" + fileName_ + "\" holds no definition; no particles");
        return;
    }
    config_ = readParticleConfig(root, plistFile);
    resolveTexture();
    // Has to be set before resetSystem(), which returns at once while it is false.
    loaded_ = true;
    resetSystem();
}

// A picture named by the file is looked for beside the file first.
void ParticleSystem::resolveTexture() {
    if (config_.texture.empty()) return;
    // For "fx/fire.plist" naming "fire.png" this tries "fx/fire.png", then "fire.png". A candidate
    // counts only if it exists and the texture cache can tell its size.
    const std::string beside = (std::filesystem::path(fileName_).parent_path() / config_.texture).generic_string();
    for (const std::string& name : {beside, config_.texture}) {
        if (FileUtils::instance().isFileExist(name) && TextureCache::instance().pictureSize(name)) {
            texture_ = PictureHandle(name);
            return;
        }
    }
    warnOnce("particles:" + fileName_ + ":texture",
             "particle file \"" + fileName_ + "\": picture \"" + config_.texture + "\" not usable; drawing soft dots");
}

void ParticleSystem::setDuration(float seconds) {
    // Zero is a valid duration: the first step with a positive dt still emits, then stops. A new
    // value is compared with the time already run, so setting 2 after 3 seconds ends emission at
    // the next update.
    config_.duration = std::isfinite(seconds) && seconds >= 0 ? seconds : ParticleConfig::kEndless;
}

void ParticleSystem::setTotalParticles(int total) {
    if (total > ParticleConfig::kMaxParticles) {
        warnOnce("particles-total-cap", "particle total capped at " + std::to_string(ParticleConfig::kMaxParticles));
    }
    config_.maxParticles = std::clamp(total, 0, ParticleConfig::kMaxParticles);
    if (particles_.size() > static_cast<std::size_t>(config_.maxParticles)) {
        // Cuts the tail of the vector, which need not hold the youngest particles, since update()
        // moves the last one into gaps.
        particles_.resize(static_cast<std::size_t>(config_.maxParticles));
        drawChanged();
    }
}

void ParticleSystem::setEmissionRate(float perSecond) {
    // The upper bound keeps the interval in emit() above zero. A rate of 0 halts births while the
    // duration keeps running.
    config_.emissionRate = std::isfinite(perSecond) && perSecond > 0 ? std::min(perSecond, 1e6f) : 0;
}

// Both counters restart so that no earlier run time or saved emission time carries over. The timer
// is scheduled again because finish() may have removed it.
void ParticleSystem::resetSystem() {
    if (!loaded_) return;
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
    drawChanged();
    schedule(kTimerKey, [this](float dt) { update(dt); });
}

void ParticleSystem::stopSystem() {
    active_ = false;
    // For an endless system this stores -1, which goes unread: emit() returns early while
    // inactive, and resetSystem() zeroes it.
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::update(float dt) {
    // Living particles move, and new ones may come.
    if (!particles_.empty() || active_) drawChanged();
    emit(dt);
    std::size_t i = 0;
    while (i < particles_.size()) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, and i stays put because that particle has not been
            // stepped yet. This avoids shifting the vector but changes the draw order.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (config_.mode == ParticleConfig::Mode::Gravity) {
            const float distance = p.position.length();
            // A particle exactly on the emitter has no outward direction; the zero vector avoids
            // dividing by zero and leaves only gravity to act.
            const Vec2 radial = distance > 0 ? p.position * (1 / distance) : Vec2{};
            // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
            const Vec2 tangential{-radial.y, radial.x};
            p.velocity += (radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity) * dt;
            // Uses the velocity just updated: from rest, with gravity -100 and dt 0.1, velocity
            // becomes -10 and the particle moves by -1 in the same step.
            p.position += p.velocity * dt;
        } else {
            p.angle += p.angularSpeed * dt;
            // Stops at the centre; a negative radius would put the particle on the opposite side.
            p.radius = std::max(0.0f, p.radius + p.radiusPerSecond * dt);
            p.position = Vec2{std::cos(p.angle), std::sin(p.angle)} * p.radius;
        }
        p.color = {p.color.r + p.colorPerSecond.r * dt, p.color.g + p.colorPerSecond.g * dt,
                   p.color.b + p.colorPerSecond.b * dt, p.color.a + p.colorPerSecond.a * dt};
        p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
        p.spin += p.spinPerSecond * dt;
        ++i;
    }
    // Must stay the last statement: finish() may release the last reference to this system, so no
    // member may be touched after it.
    if (!active_ && particles_.empty()) finish();
}

void ParticleSystem::emit(float dt) {
    if (!active_) return;
    const auto capacity = static_cast<std::size_t>(config_.maxParticles);
    if (config_.emissionRate > 0) {
        const float interval = 1 / config_.emissionRate;
        emitCounter_ += dt;
        // At 20 particles per second the interval is 0.05; a counter of 0.12 makes 2 due and
        // leaves 0.02 for the next frame.
        const float due = std::floor(emitCounter_ / interval);
        const std::size_t room = capacity > particles_.size() ? capacity - particles_.size() : 0;
        const std::size_t count = std::min(room, static_cast<std::size_t>(due));
        for (std::size_t k = 0; k < count; ++k) particles_.push_back(spawn());
        // Pays only for particles really born, not for those that were due but found no room.
        emitCounter_ -= static_cast<float>(count) * interval;
        // A full system does not save up a burst for later.
        if (particles_.size() >= capacity) emitCounter_ = std::min(emitCounter_, interval);
    }
    elapsed_ += dt;
    // Endless (-1) fails the first test. The check follows emission, so the step that passes the
    // duration still emits.
    if (config_.duration >= 0 && elapsed_ > config_.duration) stopSystem();
}

Particle ParticleSystem::spawn() const {
    const ParticleConfig& c = config_;
    Particle p;
    // With a life of 0 the rates below are 0, and update() removes the particle in the same step,
    // before it can be drawn.
    p.timeToLive = std::max(0.0f, spread(c.life));
    p.position = {c.sourceVariance.x * randomSigned(), c.sourceVariance.y * randomSigned()};
    switch (c.positionType) {
        case PositionType::Free:
            p.origin = getNodeToWorldTransform().apply(Vec2{});
            break;
        case PositionType::Relative:
            p.origin = getNodeToParentTransform().apply(Vec2{});
            break;
        case PositionType::Grouped:
            break;
    }
    p.color = spreadColor(c.startColor);
    p.colorPerSecond = perSecond(p.color, spreadColor(c.endColor), p.timeToLive);
    p.size = std::max(0.0f, spread(c.startSize));
    // The marker is compared before any spread is applied; the size then stays constant and no
    // random number is taken for it.
    const float endSize = c.endSize.base == ParticleConfig::kSameAsStart ? p.size : std::max(0.0f, spread(c.endSize));
    p.sizePerSecond = p.timeToLive > 0 ? (endSize - p.size) / p.timeToLive : 0;
    p.spin = spread(c.startSpin);
    p.spinPerSecond = p.timeToLive > 0 ? (spread(c.endSpin) - p.spin) / p.timeToLive : 0;
    const float angle = degreesToRadians(spread(c.angle));
    if (c.mode == ParticleConfig::Mode::Gravity) {
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * spread(c.speed);
        p.radialAccel = spread(c.radialAccel);
        p.tangentialAccel = spread(c.tangentialAccel);
    } else {
        p.radius = std::max(0.0f, spread(c.startRadius));
        const float endRadius = std::max(0.0f, spread(c.endRadius));
        p.radiusPerSecond = p.timeToLive > 0 ? (endRadius - p.radius) / p.timeToLive : 0;
        p.angle = angle;
        p.angularSpeed = degreesToRadians(spread(c.rotatePerSecond));
        // Replaces the source offset chosen above, so the source variance has no effect in radius
        // mode.
        p.position = Vec2{std::cos(angle), std::sin(angle)} * p.radius;
    }
    return p;
}

void ParticleSystem::finish() {
    unschedule(kTimerKey);
    if (!autoRemove_) return;
    RefPtr<Node> keep(this);  // the parent may hold the last reference
    removeFromParent();
}

void ParticleSystem::draw(Canvas& canvas, const AffineTransform& world) const {
    if (particles_.empty()) return;
    const ParticleFrame frame = frameFor(config_.positionType, world, getNodeToParentTransform());
    std::vector<Vertex>& vertices = vertices_;
    vertices.clear();
    for (const Particle& p : particles_) {
        if (p.size <= 0) continue;
        const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(unit(v) * 255)); };
        // Alpha 0.5 at node opacity 128 gives 64; the clamp in unit() keeps rounding drift within
        // a byte.
        const Color4B colour{byte(p.color.r), byte(p.color.g), byte(p.color.b),
                             static_cast<std::uint8_t>(std::lround(unit(p.color.a) * getOpacity()))};
        const float h = p.size / 2;
        // Spin counts clockwise but the rotation below is counter-clockwise, hence the minus: a
        // spin of 90 takes the point (0, h) to (h, 0).
        const float a = -degreesToRadians(p.spin), cs = std::cos(a), sn = std::sin(a);
        const auto corner = [&](float x, float y, Vec2 uv) {
            return Vertex{frame.apply(p, Vec2{x * cs - y * sn, x * sn + y * cs}), uv, colour};
        };
        // Texture v runs downwards while y runs up, so the bottom corners take v = 1.
        const Vertex bl = corner(-h, -h, {0, 1}), br = corner(h, -h, {1, 1});
        const Vertex tr = corner(h, h, {1, 0}), tl = corner(-h, h, {0, 0});
        vertices.insert(vertices.end(), {bl, br, tr, bl, tr, tl});
    }
    if (vertices.empty()) return;
    const TextureRef texture =
        texture_.empty() ? TextureRef{TextureRef::Kind::SoftDot} : TextureRef::ofPicture(texture_.id());
    canvas.drawTriangles(texture, vertices, config_.additive ? BlendMode::Additive : BlendMode::Alpha);
}

}  // namespace engine
