#pragma once
// The check of an asset pack at launch, before the first frame: the play
// scene cannot do without its frame lists (no ship fires without its
// character's sheet, no enemy comes without its stage's) and the frames it
// draws from each, its font with the characters its labels write, and its
// pictures, so a pack missing or breaking one of them is refused; each
// picture is decoded as the game decodes it to draw it. A missing or broken
// particle definition or sound is only said: the game plays on without it.
// Sounds are read as the mixer reads them, the music up to its samples and
// held against its length, so that a run without a window says them too.
#include <string>

namespace velmora {

// Says on stderr each file of the play scene's (see play/play_files.h) that
// the pack in `dir` lacks or holds broken, one line each ("assets: cannot use
// FILE: REASON"), and each of its particle definitions and sounds that cannot
// be used, as the game would say it. Returns how many files the pack cannot
// be played without (particle definitions and sounds not counted).
int checkPlayPack(const std::string& dir);

}  // namespace velmora
