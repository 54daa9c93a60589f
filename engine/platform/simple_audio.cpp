/*
 * Forwards playback to the player's own backend and keeps only the current background track's id,
 * 0 meaning none.
 */
#include "engine/platform/simple_audio.h"

#include "engine/platform/process_wide.h"

namespace eng {

namespace {
ProcessWide<SimpleAudio> sharedPlayer([] { return std::make_unique<SimpleAudio>(nullptr); });
}  // namespace

SimpleAudio::SimpleAudio(std::unique_ptr<AudioEngine> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioEngine>()) {}

SimpleAudio& SimpleAudio::shared() { return sharedPlayer.get(); }
SimpleAudio& SimpleAudio::setShared(std::unique_ptr<SimpleAudio> player) { return sharedPlayer.set(std::move(player)); }

int SimpleAudio::playEffect(const std::string& file, bool loop) { return backend_->play(file, loop, 1.0f); }

void SimpleAudio::playBackgroundMusic(const std::string& file, bool loop) {
    // Must come before the id is overwritten, or a looping old track would play on beyond
    // stopBackgroundMusic's reach.
    stopBackgroundMusic();
    musicId_ = backend_->play(file, loop, 1.0f);
}

void SimpleAudio::stopBackgroundMusic() {
    if (musicId_ != 0) backend_->stop(musicId_);
    musicId_ = 0;
}

void SimpleAudio::stopAll() {
    backend_->stopAll();
    // The backend has stopped the music too, so a later stopBackgroundMusic must not pass on its
    // old id.
    musicId_ = 0;
}

}  // namespace eng
