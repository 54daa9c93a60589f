/*
 * Turns names of frames, pictures, particle definitions and texts into engine objects. Loads by
 * file name first put the current pack folder among the engine's search paths, while a label's
 * font is given by its full path instead. A frame list has to be loaded before findFrame is asked
 * for its frames, since findFrame only looks in the sprite frame cache. The chosen folder and the
 * frame listener are the only state kept here; frames and pictures stay in the engine's shared
 * caches.
 */
#include "play/play_assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/resources/texture_cache.h"
#include "engine/platform/audio_engine.h"
#include "engine/resources/asset_check.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/load_report.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/ui/label.h"
#include "play/play_files.h"

#ifndef VELMORA_DEFAULT_ASSETS_DIR
#define VELMORA_DEFAULT_ASSETS_DIR "assets"
#endif

namespace {

struct AssetState {
    std::string directory;
    std::function<void(const std::string&, bool)> frameAsked;
};

AssetState& state() {
    static AssetState s;
    return s;
}

// The engine's caches look through the search paths: make sure the pack is
// among them.
void ensureSearchPath() {
    // Worked out anew on each call, so a folder changed by setAssetDirectory joins the search
    // paths at the next load. Folders added earlier are not taken out here.
    const std::string dir = PlayAssets::assetDirectory();
    const auto& paths = eng::FileUtils::shared().getSearchPaths();
    if (std::find(paths.begin(), paths.end(), dir) == paths.end()) eng::FileUtils::shared().addSearchPath(dir, true);
}

}  // namespace

eng::RefPtr<PlayLabel> PlayLabel::create(const std::string& text) {
    auto label = eng::makeRef<PlayLabel>();
    label->setString(text);
    return label;
}

void PlayAssets::setAssetDirectory(const std::string& dir) { state().directory = dir; }

std::string PlayAssets::assetDirectory() {
    if (!state().directory.empty()) return state().directory;
    const std::string& audioDir = eng::AudioEngine::current().assetDirectory();
    if (!audioDir.empty()) return audioDir;
    return VELMORA_DEFAULT_ASSETS_DIR;
}

std::string PlayAssets::assetFile(const std::string& file) {
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::absolute(assetDirectory(), ec);
    // When the absolute path cannot be worked out, the folder is used as given. Normalising works
    // on the text alone: working folder /game, asset folder ../pack and file fonts/ascii01.fnt
    // give /pack/fonts/ascii01.fnt.
    return ((ec ? std::filesystem::path(assetDirectory()) : dir) / file).lexically_normal().string();
}

bool PlayAssets::loadFrameList(const std::string& plist) {
    ensureSearchPath();
    return eng::SpriteFrameCache::shared().addSpriteFramesWithFile(plist);
}

void PlayAssets::forgetFrameList(const std::string& plist) {
    ensureSearchPath();
    eng::SpriteFrameCache::shared().removeSpriteFramesFromFile(plist);
}

eng::RefPtr<eng::SpriteFrame> PlayAssets::findFrame(const std::string& name) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::shared().getSpriteFrameByName(name);
    if (state().frameAsked) state().frameAsked(name, frame != nullptr);
    if (frame) return frame;
    // Said once, as the launch check says it, when a list the scene loaded
    // should hold it; one a list not loaded holds (a boss of another stage,
    // whose damage flash every scene sets up) is not missed.
    const eng::SpriteFrameCache& cache = eng::SpriteFrameCache::shared();
    const std::vector<std::string> lists = playfiles::frameListsOf(name);
    if (lists.empty()) eng::reportMissingFrame(name);
    for (const std::string& list : lists) {
        if (!cache.isSpriteFramesWithFileLoaded(list)) continue;
        eng::reportLoadFailure(eng::FileUtils::shared().fullPathForFilename(list), eng::missingFramesReason({name}));
        // The first loaded list is enough: spirit_circle_01.png is in all four enemy sheets, and a
        // boss rush loads them all.
        break;
    }
    return nullptr;
}

eng::RefPtr<eng::Sprite> PlayAssets::createSpriteFromFrame(const std::string& name) {
    // The temporary reference lives to the end of the whole expression, so the frame stays held
    // while the sprite is made from it.
    return eng::Sprite::createWithSpriteFrame(findFrame(name).get());
}

eng::RefPtr<eng::Sprite> PlayAssets::createSpriteFromFrameOrFile(const std::string& name) {
    // Asks the cache directly rather than through findFrame: a miss is expected here and leads to
    // the file, so it must not be reported, and the frame listener does not hear of it.
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::shared().getSpriteFrameByName(name))
        return eng::Sprite::createWithSpriteFrame(frame);
    return createSpriteFromFile(name);
}

eng::RefPtr<eng::Sprite> PlayAssets::createSpriteFromFile(const std::string& file, eng::Sampling sampling) {
    ensureSearchPath();
    return eng::Sprite::create(file, sampling);
}

eng::Texture2D* PlayAssets::loadPicture(const std::string& file) {
    ensureSearchPath();
    return eng::TextureCache::shared().addImage(file);
}

eng::RefPtr<eng::ParticleSystem> PlayAssets::createParticle(const std::string& plist) {
    ensureSearchPath();
    return eng::ParticleSystem::create(plist);
}

eng::RefPtr<eng::Node> PlayAssets::createLabel(const std::string& text) {
    if (auto label = eng::Label::createWithBMFont(assetFile(playfiles::kNumberFont), text)) return label;
    return PlayLabel::create(text);
}

std::string PlayAssets::labelText(const eng::Node* label) {
    // A cast of a null node gives null, so a null label, like a node of another kind, ends in the
    // empty string below.
    if (auto* l = dynamic_cast<const eng::Label*>(label)) return l->getString();
    if (auto* l = dynamic_cast<const PlayLabel*>(label)) return l->getString();
    return std::string();
}

void PlayAssets::setFrameAskListener(std::function<void(const std::string&, bool)> listener) {
    state().frameAsked = std::move(listener);
}

// Leaves the asset folder and the listener as they are.
void PlayAssets::clear() { eng::SpriteFrameCache::shared().removeSpriteFrames(); }
