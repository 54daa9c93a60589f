/*
 * Simulates and draws a cloud of short-lived textured squares from a particle definition. Creation
 * reads the definition, finds a picture and works out how many particles to emit per second. Each
 * update() first emits new particles while the system is active, then moves, recolours and resizes
 * the live ones and removes those whose time is up. emit() rolls a particle's start values and its
 * changes per second once, so update() only has to add them up. draw() places the squares
 * according to the position type and sends them to the renderer in one call.
 */
#include "engine/ui/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/asset_file.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/load_report.h"
#include "engine/resources/texture_cache.h"

namespace eng {

namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;

// Each emitter its own stream: seeds taken in turn from one counter.
uint64_t& emitterCounter() {
    static uint64_t counter = 0x9e3779b97f4a7c15ULL;
    return counter;
}
uint64_t nextEmitterSeed() {
    // The step is odd, so the 64-bit counter, which wraps around, goes through all its values
    // before a seed comes up twice.
    emitterCounter() += 0x9e3779b97f4a7c15ULL;
    return emitterCounter();
}

ParticleColor clampColor(ParticleColor c) {
    auto k = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {k(c.r), k(c.g), k(c.b), k(c.a)};
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(nextEmitterSeed()) { anchorPoint_ = Vec2(0, 0); }

// Only systems created afterwards are affected, as each takes its seed when it is constructed. The
// same seed and the same order of creation give the same emitter seeds.
void ParticleSystem::reseedEmitters(uint64_t seed) { emitterCounter() = 0x9e3779b97f4a7c15ULL ^ seed; }

// Null when the file is not found, cannot be parsed or allows no particles. The picture's
// directory comes from the name as given, not from the resolved path. The resolved path goes into
// the key of the embedded picture, so definitions in different files get different keys.
RefPtr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    std::string path = FileUtils::shared().fullPathForFilename(plistFile);
    if (path.empty()) {
        reportMissingAsset(plistFile, "particle definition");
        return nullptr;
    }
    const auto config = parseAssetFile(path, "a particle definition", "a particle definition", parseParticleConfig);
    if (!config) return nullptr;
    return createWithConfig(*config, FileUtils::directoryOf(plistFile), path + "#textureImageData", path);
}

RefPtr<ParticleSystem> ParticleSystem::createWithConfig(const ParticleConfig& config, const std::string& baseDir,
                                                        const std::string& textureKey, const std::string& file) {
    if (config.maxParticles <= 0) return nullptr;
    RefPtr<ParticleSystem> p(new ParticleSystem);
    p->config_ = config;
    p->blend_ = BlendFunc{config.blendFuncSource, config.blendFuncDestination};
    // A definition with both factors 0 gets ordinary alpha blending.
    if (config.blendFuncSource == 0 && config.blendFuncDestination == 0) p->blend_ = BlendFunc::alpha();
    // Clamped so that the cast stays within the three position types: 7 becomes 2.
    if (config.positionType) p->positionType_ = static_cast<PositionType>(std::clamp(*config.positionType, 0, 2));
    // The rate that keeps the system about full: 100 particles living 2 seconds each give 50 per
    // second. Without a positive lifespan there is nothing to divide by, so the limit is
    // multiplied by 60 instead.
    p->emissionRate_ = config.particleLifespan > 0
                           ? static_cast<float>(config.maxParticles) / config.particleLifespan
                           : static_cast<float>(config.maxParticles) * 60.0f;
    p->particles_.reserve(size_t(config.maxParticles));
    p->setPosition(config.sourcePosition);
    // The named file first; else the picture embedded in the definition.
    const std::string named = config.textureFileName.empty() ? "" : FileUtils::joinPath(baseDir, config.textureFileName);
    if (drawsNamedPicture(config, FileUtils::shared().isFileExist(named)))
        p->texture_ = TextureCache::shared().addImage(named);
    // Also reached when the named picture failed to load. With no picture at all the system still
    // runs, but draw() returns early.
    if (!p->texture_ && !config.textureImageData.empty())
        p->texture_ = TextureCache::shared().addImageData(
            config.textureImageData, textureKey.empty() ? "particle:" + config.textureFileName : textureKey, file);
    p->scheduleUpdate();
    return p;
}

// Ends emission only; particles already out live on in update() until their time is up.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

// Starts emitting again from an empty cloud: the live particles vanish at once.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    particles_.clear();
}

void ParticleSystem::emit() {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0f, c.particleLifespan + c.particleLifespanVariance * spread());
    p.pos = Vec2(c.sourcePositionVariance.x * spread(), c.sourcePositionVariance.y * spread());
    auto pick = [&](const ParticleColor& base, const ParticleColor& var) {
        return clampColor({base.r + var.r * spread(), base.g + var.g * spread(), base.b + var.b * spread(),
                           base.a + var.a * spread()});
    };
    const ParticleColor start = pick(c.startColor, c.startColorVariance);
    const ParticleColor end = pick(c.finishColor, c.finishColorVariance);
    // Avoids a division by zero for a particle with no lifetime, which the next pass over the
    // particles removes anyway.
    const float life = p.timeToLive > 0 ? p.timeToLive : 1;
    p.color = start;
    // Changes are per second: alpha going from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};
    p.size = std::max(0.0f, c.startParticleSize + c.startParticleSizeVariance * spread());
    // A finish size of -1 means that no size change is worked out.
    if (c.finishParticleSize != -1) {
        const float endSize = std::max(0.0f, c.finishParticleSize + c.finishParticleSizeVariance * spread());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = c.rotationStart + c.rotationStartVariance * spread();
    // The end angle is rolled separately from the start angle, and the difference is spread over
    // the life.
    p.deltaRotation = (c.rotationEnd + c.rotationEndVariance * spread() - p.rotation) / life;
    // Where the emitter stands: in the world (free), in its parent (relative), or nowhere (grouped).
    if (positionType_ == PositionType::Free)
        p.startPos = convertToWorldSpace(Vec2());
    else if (positionType_ == PositionType::Relative)
        p.startPos = getPosition();
    const float a = (c.angle + c.angleVariance * spread()) * kDegToRad;
    if (c.emitterType == EmitterMode::Gravity) {
        const float speed = c.speed + c.speedVariance * spread();
        p.dir = Vec2(std::cos(a), std::sin(a) * yFlip()) * speed;
        p.radialAccel = c.radialAcceleration + c.radialAccelVariance * spread();
        // Mirrored, the turn of the tangential push reverses too.
        p.tangentialAccel = (c.tangentialAcceleration + c.tangentialAccelVariance * spread()) * yFlip();
        // Negated because draw() negates the rotation again: a particle flying straight up gets
        // -90 here and is drawn turned 90 degrees counterclockwise.
        if (c.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) / kDegToRad;
    } else {
        // In this mode particles travel from the maximum radius to the minimum one while they
        // circle the emitter.
        const float startRadius = c.maxRadius + c.maxRadiusVariance * spread();
        const float endRadius = c.minRadius + c.minRadiusVariance * spread();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = a;
        // Kept in radians per second, since update() adds it straight to the angle.
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVariance * spread()) * kDegToRad;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        const float rate = 1.0f / emissionRate_;
        // Time is saved up only while there is room, so a full system does not release a burst
        // once particles die.
        if (particles_.size() < size_t(config_.maxParticles)) emitCounter_ += dt;
        // The remainder carries over to the next frame. At 50 per second one particle costs 0.02
        // seconds, so a step of 0.05 from zero emits two and leaves 0.01.
        while (particles_.size() < size_t(config_.maxParticles) && emitCounter_ > rate) {
            emit();
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        // A duration of -1 never ends.
        if (config_.duration != -1 && config_.duration < elapsed_) stopSystem();
    }
    const bool gravity = config_.emitterType == EmitterMode::Gravity;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which is cheap but changes the drawing order. The
            // index stays put so that the moved particle is updated in this pass too.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (gravity) {
            Vec2 radial;
            const float len = p.pos.length();
            // A particle exactly on the emitter has no direction outward, and dividing by its
            // length of 0 must be avoided.
            if (len > 0) radial = p.pos * (1.0f / len);
            // The outward direction turned a quarter: (1, 0) becomes (0, 1).
            const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
            const Vec2 gravityNow(config_.gravity.x, config_.gravity.y * yFlip());
            const Vec2 accel = radial * p.radialAccel + tangential + gravityNow;
            // Velocity changes before position, so the new speed already counts in this step;
            // swapping the two would alter the paths.
            p.dir = p.dir + accel * dt;
            p.pos = p.pos + p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The position is worked out afresh from angle and radius, which overwrites the offset
            // rolled in emit(). Angle 0 lies on the negative x side.
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color = clampColor({p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                              p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt});
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Must stay last: removal from the parent may release the final reference to this system, so
    // no member may be touched afterwards.
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) removeFromParent();
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, Color3B color) {
    if (!renderer || particles_.empty() || !texture_) return;
    // Free particles sit in the world, relative ones in the parent, grouped ones in this node.
    AffineTransform parentWorld = transform.concat(nodeToParentTransform().inverted());
    verts_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        Vec2 centre;
        if (positionType_ == PositionType::Free)
            centre = p.startPos + p.pos;
        else if (positionType_ == PositionType::Relative)
            centre = parentWorld.apply(p.startPos + p.pos);
        else
            centre = transform.apply(p.pos);
        const float half = p.size * 0.5f * getScale();
        const float r = -p.rotation * kDegToRad;  // clockwise on screen
        // The half size is folded into the sine and cosine, so the corners below are turned and
        // scaled in one step. At size 10, scale 1 and no rotation, the corner (-1, -1) lands at
        // (-5, -5) from the centre.
        const float cs = std::cos(r) * half, sn = std::sin(r) * half;
        // Particle colours are kept between 0 and 1, so each product fits in a byte.
        const Color4B c(static_cast<uint8_t>(p.color.r * static_cast<float>(color.r)),
                        static_cast<uint8_t>(p.color.g * static_cast<float>(color.g)),
                        static_cast<uint8_t>(p.color.b * static_cast<float>(color.b)),
                        static_cast<uint8_t>(p.color.a * static_cast<float>(opacity)));
        const int base = static_cast<int>(verts_.size());
        const Vec2 corner[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        const float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
        for (int k = 0; k < 4; ++k) {
            const Vec2 d(corner[k].x * cs - corner[k].y * sn, corner[k].x * sn + corner[k].y * cs);
            verts_.push_back({centre + d, c, us[k], vs[k]});
        }
        // Two triangles share the edge between corners 1 and 2. The base was taken before this
        // square's vertices were added, so it points at the first of them.
        for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + k);
    }
    renderer->drawTriangles(texture_.get(), verts_.data(), verts_.size(), indices_.data(), indices_.size(), blend_);
}

}  // namespace eng
