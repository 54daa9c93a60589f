#pragma once
// Every picture, label and frame list the play scene makes goes through here,
// on top of the engine's caches. Frames are registered by name when their
// frame list is loaded; sprites take the frame's untrimmed size.
#include <functional>
#include <string>

#include "engine/scene/sprite.h"
#include "engine/ui/particle_system.h"

// A text that only keeps its words: what a label falls back to when its font
// is missing.
class PlayLabel : public eng::Node {
public:
    static eng::RefPtr<PlayLabel> create(const std::string& text);
    void setString(const std::string& text) { text_ = text; }
    const std::string& getString() const { return text_; }

private:
    std::string text_;
};

class PlayAssets {
public:
    // Where the asset pack lies: the folder set here, else the audio engine's
    // asset folder, else the build's pack.
    static void setAssetDirectory(const std::string& dir);
    static std::string assetDirectory();
    // A file of the pack by its full path, the same whether the folder was
    // given relative to the working folder or from the root.
    static std::string assetFile(const std::string& file);

    // Registers the frames of a frame list (once per file); false when the
    // file cannot be read.
    static bool loadFrameList(const std::string& plist);
    // Forgets the frames a frame list registered (a later load reads it again).
    static void forgetFrameList(const std::string& plist);
    // A registered frame, or null: then said once when a frame list the
    // scene loaded should hold it (playfiles::frameListsOf) or none would.
    static eng::RefPtr<eng::SpriteFrame> findFrame(const std::string& name);
    // A sprite showing a registered frame, or null (said as above).
    static eng::RefPtr<eng::Sprite> createSpriteFromFrame(const std::string& name);
    // A sprite showing a registered frame, else the picture file of that
    // name, else null (the picture said missing).
    static eng::RefPtr<eng::Sprite> createSpriteFromFrameOrFile(const std::string& name);
    // A sprite showing a whole image file, or null when there is no such picture.
    static eng::RefPtr<eng::Sprite> createSpriteFromFile(const std::string& file,
                                                         eng::Sampling sampling = eng::Sampling::Smooth);
    // The picture of an image file, read into the picture cache, or null.
    static eng::Texture2D* loadPicture(const std::string& file);
    // A particle system of a definition in the pack, or null when there is
    // no such definition (said once, as the launch check says it).
    static eng::RefPtr<eng::ParticleSystem> createParticle(const std::string& plist);
    // A number or text in the game's bitmap font (playfiles::kNumberFont); a
    // text-only node when the font is missing.
    static eng::RefPtr<eng::Node> createLabel(const std::string& text);
    // The words a label made here shows.
    static std::string labelText(const eng::Node* label);

    // Forgets every registered frame (tests).
    static void clear();
    // Called with every frame name findFrame is asked for, and whether it
    // was found (none: no call). For tests that ask which frames a scene draws.
    static void setFrameAskListener(std::function<void(const std::string& name, bool found)> listener);
};
