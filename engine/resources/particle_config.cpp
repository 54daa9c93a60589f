#include "engine/resources/particle_config.h"

#include "engine/resources/codec.h"
#include "engine/resources/image_decode.h"
#include "engine/resources/plist.h"
#include "engine/resources/text_util.h"

namespace eng {

namespace {

float num(const PlistValue& d, std::string_view key) {
    return static_cast<float>(d.numberAt(key, 0));
}

ParticleColor color(const PlistValue& d, const std::string& prefix) {
    return {num(d, prefix + "Red"), num(d, prefix + "Green"), num(d, prefix + "Blue"), num(d, prefix + "Alpha")};
}

std::optional<int64_t> integerAt(const PlistValue& d, std::string_view key) {
    const PlistValue* v = d.find(key);
    return v ? v->asInteger() : std::nullopt;
}

std::optional<ParticleConfig> readConfig(const PlistValue& d) {
    if (!d.isDict()) return std::nullopt;
    auto maxParticles = integerAt(d, "maxParticles");
    auto emitterType = integerAt(d, "emitterType");
    const PlistValue* duration = d.find("duration");
    if (!maxParticles || *maxParticles < 0 || *maxParticles > 1'000'000 || !emitterType || !duration ||
        !duration->asNumber())
        return std::nullopt;
    if (*emitterType != 0 && *emitterType != 1) return std::nullopt;

    ParticleConfig c;
    c.maxParticles = static_cast<int>(*maxParticles);
    c.emitterType = static_cast<EmitterMode>(*emitterType);
    c.duration = static_cast<float>(*duration->asNumber());
    c.angle = num(d, "angle");
    c.angleVariance = num(d, "angleVariance");
    c.blendFuncSource = static_cast<uint32_t>(integerAt(d, "blendFuncSource").value_or(0));
    c.blendFuncDestination = static_cast<uint32_t>(integerAt(d, "blendFuncDestination").value_or(0));

    c.startColor = color(d, "startColor");
    c.startColorVariance = color(d, "startColorVariance");
    c.finishColor = color(d, "finishColor");
    c.finishColorVariance = color(d, "finishColorVariance");
    c.startParticleSize = num(d, "startParticleSize");
    c.startParticleSizeVariance = num(d, "startParticleSizeVariance");
    c.finishParticleSize = num(d, "finishParticleSize");
    c.finishParticleSizeVariance = num(d, "finishParticleSizeVariance");

    c.sourcePosition = Vec2(num(d, "sourcePositionx"), num(d, "sourcePositiony"));
    c.sourcePositionVariance = Vec2(num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey"));
    c.rotationStart = num(d, "rotationStart");
    c.rotationStartVariance = num(d, "rotationStartVariance");
    c.rotationEnd = num(d, "rotationEnd");
    c.rotationEndVariance = num(d, "rotationEndVariance");
    c.particleLifespan = num(d, "particleLifespan");
    c.particleLifespanVariance = num(d, "particleLifespanVariance");

    c.gravity = Vec2(num(d, "gravityx"), num(d, "gravityy"));
    c.speed = num(d, "speed");
    c.speedVariance = num(d, "speedVariance");
    c.radialAcceleration = num(d, "radialAcceleration");
    c.radialAccelVariance = num(d, "radialAccelVariance");
    c.tangentialAcceleration = num(d, "tangentialAcceleration");
    c.tangentialAccelVariance = num(d, "tangentialAccelVariance");
    if (const PlistValue* v = d.find("rotationIsDir")) c.rotationIsDir = v->asBool().value_or(false);

    c.maxRadius = num(d, "maxRadius");
    c.maxRadiusVariance = num(d, "maxRadiusVariance");
    c.minRadius = num(d, "minRadius");
    c.minRadiusVariance = num(d, "minRadiusVariance");
    c.rotatePerSecond = num(d, "rotatePerSecond");
    c.rotatePerSecondVariance = num(d, "rotatePerSecondVariance");

    if (d.find("positionType")) {
        auto v = integerAt(d, "positionType");
        if (!v) return std::nullopt;
        c.positionType = static_cast<int>(*v);
    }
    if (d.find("yCoordFlipped")) {
        auto v = integerAt(d, "yCoordFlipped");
        if (!v) return std::nullopt;
        c.yCoordFlipped = static_cast<int>(*v);
    }

    if (const std::string* name = d.stringAt("textureFileName")) c.textureFileName = *name;
    if (const std::string* embedded = d.stringAt("textureImageData")) {
        if (!trimText(*embedded).empty()) {
            auto bytes = decodeEmbeddedTexture(*embedded);
            if (!bytes) return std::nullopt;
            c.textureImageData = std::move(*bytes);
        }
    }
    return c;
}

}  // namespace

std::optional<std::vector<uint8_t>> decodeEmbeddedTexture(std::string_view base64Text) {
    auto raw = decodeBase64(base64Text);
    if (!raw) return std::nullopt;
    if (hasPngSignature(*raw)) return raw;
    return inflateStream(*raw);
}

std::optional<ParticleConfig> parseParticleConfig(std::string_view plistXml) {
    auto root = parsePlist(plistXml);
    if (!root) return std::nullopt;
    return readConfig(*root);
}

std::optional<ParticleConfig> loadParticleConfig(const std::string& path) {
    auto root = loadPlist(path);
    if (!root) return std::nullopt;
    return readConfig(*root);
}

}  // namespace eng
