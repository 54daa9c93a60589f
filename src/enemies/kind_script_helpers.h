#pragma once
// What the scripts of kinds 1..7 share beyond the script kit.
#include "enemies/stage_script_kit.h"
#include "engine/platform/simple_audio.h"
#include "play/play_files.h"

namespace kit {

inline bool lunatic(const Enemy& e) { return level(e) == 3; }
// The play field, edges included.
inline bool inField(const Enemy& e) {
    const float x = e.getPositionX(), y = e.getPositionY();
    return x >= 0 && x <= 320 && y >= 40 && y <= 480;
}
// A sound through the simple effect player, at full gain.
inline void plainSe(playfiles::Sound sound) { eng::SimpleAudio::shared().playEffect(playfiles::soundFile(sound)); }
// Turns the picture to face along the direction.
inline void faceAlong(Enemy& e, float deg) { e.setRotation(360 - deg + 90); }

}  // namespace kit
