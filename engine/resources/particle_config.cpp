/*
 * Turns a particle plist into a ParticleConfig, failing as a whole rather than returning a
 * half-filled one. Text is parsed into a value tree, the few required keys are checked first, and
 * the rest is then copied over with zero for whatever is absent or not numeric. An embedded
 * texture is unpacked last, through base64 and, unless it is already a PNG, inflation. Loading
 * from a path only adds reading the file in front of the same parse.
 */
#include "engine/resources/particle_config.h"

#include "engine/resources/codec.h"
#include "engine/resources/image_decode.h"
#include "engine/resources/plist.h"
#include "engine/resources/text_util.h"

namespace eng {

namespace {

// A missing key and a value that is no number both give 0, so a caller that must tell them apart
// has to use find or integerAt instead.
float num(const PlistValue& d, std::string_view key) {
    return static_cast<float>(d.numberAt(key, 0));
}

ParticleColor color(const PlistValue& d, const std::string& prefix) {
    return {num(d, prefix + "Red"), num(d, prefix + "Green"), num(d, prefix + "Blue"), num(d, prefix + "Alpha")};
}

// Takes whatever asInteger accepts: a real 500.0 or the text "500" both give 500, while 0.5 gives
// nothing, just as an absent key does.
std::optional<int64_t> integerAt(const PlistValue& d, std::string_view key) {
    const PlistValue* v = d.find(key);
    return v ? v->asInteger() : std::nullopt;
}

// Leaves `out` empty when the key is absent; false when it holds no whole number.
bool optionalInteger(const PlistValue& d, std::string_view key, std::optional<int>& out) {
    if (!d.find(key)) return true;
    auto v = integerAt(d, key);
    // The range is checked on the 64-bit value, since narrowing first would let 4294967296 pass as
    // 0.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return false;
    out = static_cast<int>(*v);
    return true;
}

// Plain float fields, by their key in the file.
struct FloatField {
    // Both the key looked up in the dict and, through the member pointer beside it, the field it
    // fills.
    const char* key;
    float ParticleConfig::*member;
};

// A plain float field needs only a row here to be read. Fields built from several keys, such as
// colours and points, and those with their own checks are set in readConfig.
constexpr FloatField kFloatFields[] = {
    {"angle", &ParticleConfig::angle},
    {"angleVariance", &ParticleConfig::angleVariance},
    {"startParticleSize", &ParticleConfig::startParticleSize},
    {"startParticleSizeVariance", &ParticleConfig::startParticleSizeVariance},
    {"finishParticleSize", &ParticleConfig::finishParticleSize},
    {"finishParticleSizeVariance", &ParticleConfig::finishParticleSizeVariance},
    {"rotationStart", &ParticleConfig::rotationStart},
    {"rotationStartVariance", &ParticleConfig::rotationStartVariance},
    {"rotationEnd", &ParticleConfig::rotationEnd},
    {"rotationEndVariance", &ParticleConfig::rotationEndVariance},
    {"particleLifespan", &ParticleConfig::particleLifespan},
    {"particleLifespanVariance", &ParticleConfig::particleLifespanVariance},
    {"speed", &ParticleConfig::speed},
    {"speedVariance", &ParticleConfig::speedVariance},
    {"radialAcceleration", &ParticleConfig::radialAcceleration},
    {"radialAccelVariance", &ParticleConfig::radialAccelVariance},
    {"tangentialAcceleration", &ParticleConfig::tangentialAcceleration},
    {"tangentialAccelVariance", &ParticleConfig::tangentialAccelVariance},
    {"maxRadius", &ParticleConfig::maxRadius},
    {"maxRadiusVariance", &ParticleConfig::maxRadiusVariance},
    {"minRadius", &ParticleConfig::minRadius},
    {"minRadiusVariance", &ParticleConfig::minRadiusVariance},
    {"rotatePerSecond", &ParticleConfig::rotatePerSecond},
    {"rotatePerSecondVariance", &ParticleConfig::rotatePerSecondVariance},
};

// Nothing is stored until the required keys have passed. maxParticles must be whole and from 0 to
// 1000000, which also makes its cast to int exact; emitterType must be whole; duration may have a
// fraction or be negative, but must be there and numeric.
std::optional<ParticleConfig> readConfig(const PlistValue& d) {
    if (!d.isDict()) return std::nullopt;
    auto maxParticles = integerAt(d, "maxParticles");
    auto emitterType = integerAt(d, "emitterType");
    const PlistValue* duration = d.find("duration");
    if (!maxParticles || *maxParticles < 0 || *maxParticles > 1'000'000 || !emitterType || !duration ||
        !duration->asNumber())
        return std::nullopt;
    // Only 0 and 1 have an EmitterMode name, so other numbers are refused before the cast below
    // can make an unnamed value.
    if (*emitterType != 0 && *emitterType != 1) return std::nullopt;

    ParticleConfig c;
    c.maxParticles = static_cast<int>(*maxParticles);
    c.emitterType = static_cast<EmitterMode>(*emitterType);
    c.duration = static_cast<float>(*duration->asNumber());
    for (const FloatField& f : kFloatFields) c.*f.member = num(d, f.key);
    c.blendFuncSource = static_cast<uint32_t>(integerAt(d, "blendFuncSource").value_or(0));
    c.blendFuncDestination = static_cast<uint32_t>(integerAt(d, "blendFuncDestination").value_or(0));
    c.startColor = color(d, "startColor");
    c.startColorVariance = color(d, "startColorVariance");
    c.finishColor = color(d, "finishColor");
    c.finishColorVariance = color(d, "finishColorVariance");
    c.sourcePosition = Vec2(num(d, "sourcePositionx"), num(d, "sourcePositiony"));
    c.sourcePositionVariance = Vec2(num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey"));
    c.gravity = Vec2(num(d, "gravityx"), num(d, "gravityy"));
    // Text or a number works here too, as asBool reads "YES" and 1 as true; a value it cannot read
    // counts as false.
    if (const PlistValue* v = d.find("rotationIsDir")) c.rotationIsDir = v->asBool().value_or(false);

    // An absent key is no failure and leaves the optional empty, so users can tell "not given"
    // from a given 0. A value that is present but not a whole int rejects the whole definition.
    if (!optionalInteger(d, "positionType", c.positionType) ||
        !optionalInteger(d, "yCoordFlipped", c.yCoordFlipped))
        return std::nullopt;

    if (const std::string* name = d.stringAt("textureFileName")) c.textureFileName = *name;
    if (const std::string* embedded = d.stringAt("textureImageData")) {
        // An element holding only white space counts as no embedded texture, so such a file still
        // loads and can draw with the picture it names. Any other text must decode.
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
    // The signature is looked for before inflating, because a bare PNG is not itself a gzip or
    // zlib stream and would fail there. The inflated bytes are not checked to be an image at this
    // point.
    if (hasPngSignature(*raw)) return raw;
    return inflateStream(*raw);
}

std::optional<ParticleConfig> parseParticleConfig(std::string_view plistXml) {
    auto root = parsePlist(plistXml);
    if (!root) return std::nullopt;
    return readConfig(*root);
}

std::optional<ParticleConfig> loadParticleConfig(const std::string& path) {
    auto text = readFileText(path);
    return text ? parseParticleConfig(*text) : std::nullopt;
}

}  // namespace eng
