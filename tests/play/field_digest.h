#pragma once
// The state of a running play scene folded into 64-bit digests, one per part
// of the field, so a replay that plays differently says where: the enemies,
// the enemy bullets (with their warning markers), lasers, beams, items, the
// player's ship with its shots and bombs, the run's counters (score, graze,
// lives, bombs, the phase clock), the rest of the scene (the HUD, the
// backdrop, effects) and the sounds asked for. Floats are folded by their bits.
#include <array>
#include <cstdint>
#include <string>

#include "engine/platform/audio_engine.h"

class GameLayer;

namespace fielddigest {

enum Part : int { kEnemies, kBullets, kLasers, kBeams, kItems, kPlayer, kCounters, kScene, kSound, kPartCount };

const char* partName(int part);

using Digests = std::array<uint64_t, kPartCount>;

// The digests before anything is folded.
Digests start();

// Folds the whole play scene as it stands now into the digests.
void fold(GameLayer& game, Digests& digests);

// Folds one more value into a part (a count the caller keeps).
void fold(Digests& digests, Part part, int64_t value);

// A silent audio engine that folds every request into a digest: what plays,
// looped or not and how loud, the volume changes and the stops.
class AudioDigest : public eng::NullAudioEngine {
public:
    int play(const std::string& file, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void setVolume(int id, float volume) override;
    uint64_t digest() const { return digest_; }

private:
    uint64_t digest_ = 1469598103934665603ull;
};

}  // namespace fielddigest
