#include "engine/platform/simple_audio.h"

namespace eng {

namespace {
std::unique_ptr<SimpleAudio>& sharedSlot() {
    static std::unique_ptr<SimpleAudio> player = std::make_unique<SimpleAudio>(nullptr);
    return player;
}
}  // namespace

SimpleAudio::SimpleAudio(std::unique_ptr<AudioEngine> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioEngine>()) {}

SimpleAudio& SimpleAudio::shared() { return *sharedSlot(); }

SimpleAudio& SimpleAudio::setShared(std::unique_ptr<SimpleAudio> player) {
    if (player) sharedSlot() = std::move(player);
    return *sharedSlot();
}

int SimpleAudio::playEffect(const std::string& file, bool loop) { return backend_->play(file, loop, 1.0f); }

void SimpleAudio::playBackgroundMusic(const std::string& file, bool loop) {
    stopBackgroundMusic();
    musicId_ = backend_->play(file, loop, 1.0f);
}

void SimpleAudio::stopBackgroundMusic() {
    if (musicId_ != 0) backend_->stop(musicId_);
    musicId_ = 0;
}

void SimpleAudio::stopAll() {
    backend_->stopAll();
    musicId_ = 0;
}

}  // namespace eng
