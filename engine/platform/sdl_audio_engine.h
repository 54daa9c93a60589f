#pragma once
// Audio through SDL2_mixer. The sound device is opened on the first play or
// preload; without a device every call still works and plays silence.
//
// Several engines may exist at once (the audio engine and the simple effect
// player each have one); they share the device but each stops, re-levels and
// stops-all only the sounds it started itself.
#include "engine/platform/audio_engine.h"

namespace eng {

class SdlAudioEngine : public AudioEngine {
public:
    SdlAudioEngine() = default;
    ~SdlAudioEngine() override;

    int play(const std::string& file, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void setVolume(int id, float volume) override;
    void preload(const std::string& file) override;
    bool isPlaying(int id) const override;

    // Whether a sound device is open (opens it if not tried yet).
    static bool deviceAvailable();
};

}  // namespace eng
