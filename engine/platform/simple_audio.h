#pragma once
// The simple effect player: a few screens and boss patterns play their
// effects through it at full gain, whatever the effect-volume setting. It has
// a backend of its own, so the audio engine's stopAll() leaves its sounds
// alone and its stopAll() leaves the audio engine's.
#include <memory>
#include <string>

#include "engine/platform/audio_engine.h"

namespace eng {

class SimpleAudio {
public:
    // A null backend is replaced by a silent one.
    explicit SimpleAudio(std::unique_ptr<AudioEngine> backend);

    // The process-wide player; silent until the launcher sets another.
    static SimpleAudio& shared();
    // Takes ownership; null is ignored. Returns the player now shared.
    static SimpleAudio& setShared(std::unique_ptr<SimpleAudio> player);

    // Plays once (or looped) at full gain; returns the effect's id.
    int playEffect(const std::string& file, bool loop = false);
    void stopEffect(int id) { backend_->stop(id); }
    void preloadEffect(const std::string& file) { backend_->preload(file); }

    // One background track at a time, at full gain; a new one replaces the old.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return musicId_ != 0 && backend_->isPlaying(musicId_); }

    // Stops every effect and the background music of this player.
    void stopAll();

    AudioEngine& backend() { return *backend_; }

private:
    std::unique_ptr<AudioEngine> backend_;
    int musicId_ = 0;
};

}  // namespace eng
