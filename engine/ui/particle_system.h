#pragma once
// Particle emitters from particle-definition files: gravity and radius
// modes, free / relative / grouped positions, endless (duration -1) or
// finite emission (the emitter removes itself once its last particle is
// gone, unless told otherwise), the texture by file name or embedded in the
// definition, and the blend function the file gives. Each emitter draws
// from its own random stream, so effects never change what the game draws.
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/resources/particle_config.h"
#include "engine/scene/sprite.h"

namespace eng {

class ParticleSystem : public Node {
public:
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

    // Null when the file is missing or no particle definition, which is said
    // once (load_report.h).
    static RefPtr<ParticleSystem> create(const std::string& plistFile);
    // baseDir: where the texture file name is looked for. textureKey names an
    // embedded picture in the picture cache; `file`, the definition it came
    // from, is named if that picture does not decode.
    static RefPtr<ParticleSystem> createWithConfig(const ParticleConfig& config, const std::string& baseDir = "",
                                                   const std::string& textureKey = "", const std::string& file = "");

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, Color3B color) override;

    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    float getDuration() const { return config_.duration; }
    void setDuration(float d) { config_.duration = d; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setAutoRemoveOnFinish(bool r) { autoRemove_ = r; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType t) { positionType_ = t; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* t) { texture_ = t; }
    float getEmissionRate() const { return emissionRate_; }
    const ParticleConfig& getConfig() const { return config_; }
    void setRandomSeed(uint64_t seed) { random_.seed(seed); }
    // Starts the emitters' seed sequence afresh: the emitters made after it
    // draw the same streams in the same order, so a run that is started again
    // with the same game seed removes its finished effects on the same frames.
    static void reseedEmitters(uint64_t seed);

    struct Particle {
        Vec2 pos, startPos;
        ParticleColor color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // gravity mode
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };
    const std::vector<Particle>& getParticles() const { return particles_; }

private:
    ParticleSystem();
    void emit();
    float spread() { return random_.nextFloat() * 2 - 1; }  // -1 .. 1
    // A definition written with y growing downwards ("yCoordFlipped" -1)
    // moves its gravity-mode particles as the mirror image in y.
    float yFlip() const { return config_.yCoordFlipped.value_or(1) == -1 ? -1.0f : 1.0f; }

    ParticleConfig config_;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_;
    PositionType positionType_ = PositionType::Free;
    std::vector<Particle> particles_;
    Random random_;
    float emissionRate_ = 0, emitCounter_ = 0, elapsed_ = 0;
    bool active_ = true, autoRemove_ = true;
    std::vector<Vertex> verts_;
    std::vector<int> indices_;
};

}  // namespace eng
