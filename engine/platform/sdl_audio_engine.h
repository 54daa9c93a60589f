#pragma once
// Audio through SDL2_mixer. The sound device is opened on the first play or
// preload; without a device every call still works and plays silence.
//
// Several engines may exist at once (the audio engine and the simple effect
// player each have one); they share the device but each stops, re-levels and
// stops-all only the sounds it started itself.
#include <optional>
#include <string>

#include "engine/platform/audio_engine.h"
#include "engine/resources/asset_check.h"

namespace eng {

// How far a sound file is read to tell whether the mixer can play it.
enum class SoundCheck {
    Whole,   // a WAV read whole through SDL's WAV reader, as the mixer reads it
    Header,  // a WAV's chunks before its samples read through the same reader, and
             // its length held against them: long music is not read whole at launch
};

// What the mixer would find wrong with the sound the game names `name` (its
// candidate files, see soundFileCandidates), found without a sound device:
// the first candidate that is there but cannot be played and why (a pipe is
// not a sound, and is never opened), or, when none is there, its WAV, which
// the mixer names too; nothing when a candidate can be played. A file in
// another format than WAV only has to begin as one the mixer has a decoder
// for (Ogg, FLAC, MP3, ...): what does not is said not to decode, as the
// mixer says it.
std::optional<AssetProblem> soundProblem(const std::string& assetDir, const std::string& name,
                                         SoundCheck how = SoundCheck::Whole);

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
