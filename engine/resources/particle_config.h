#pragma once
// Particle-emitter definitions in the Particle Designer plist layout.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types.h"

namespace eng {

struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const ParticleColor&) const = default;
};

enum class EmitterMode { Gravity = 0, Radius = 1 };

struct ParticleConfig {
    int maxParticles = 0;
    float angle = 0, angleVariance = 0;
    float duration = -1;  // seconds; -1 emits for ever
    uint32_t blendFuncSource = 0, blendFuncDestination = 0;  // GL blend factors, e.g. 770 / 1

    ParticleColor startColor, startColorVariance;
    ParticleColor finishColor, finishColorVariance;
    float startParticleSize = 0, startParticleSizeVariance = 0;
    float finishParticleSize = 0, finishParticleSizeVariance = 0;

    Vec2 sourcePosition;
    Vec2 sourcePositionVariance;
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    float particleLifespan = 0, particleLifespanVariance = 0;

    EmitterMode emitterType = EmitterMode::Gravity;

    // Gravity mode
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelVariance = 0;
    bool rotationIsDir = false;

    // Radius mode
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    std::optional<int> positionType;   // only when the file has it
    std::optional<int> yCoordFlipped;  // only when the file has it

    std::string textureFileName;
    // Encoded image (usually PNG) inflated from the embedded textureImageData;
    // empty when the file embeds no texture.
    std::vector<uint8_t> textureImageData;
};

// Fails on malformed XML, a root that is not a dict, missing maxParticles /
// duration / emitterType, an unknown emitter type, or an embedded texture that
// is not valid base64 of a gzip, zlib or plain PNG stream (or inflates past 16 MiB).
// Other missing numbers default to 0.
std::optional<ParticleConfig> loadParticleConfig(const std::string& path);
std::optional<ParticleConfig> parseParticleConfig(std::string_view plistXml);

// Whether a particle system of the definition draws with the picture file it
// names (which `namedThere` says is there or not) rather than the picture it
// embeds: when it names one, unless it embeds one and the file is not there.
inline bool drawsNamedPicture(const ParticleConfig& config, bool namedThere) {
    return !config.textureFileName.empty() && (config.textureImageData.empty() || namedThere);
}

// The bytes inside a textureImageData string: base64, then gzip or zlib
// (detected); a PNG stored uncompressed is passed through.
std::optional<std::vector<uint8_t>> decodeEmbeddedTexture(std::string_view base64Text);

}  // namespace eng
