#pragma once
// The stage and boss codes that name a boss fight's track and its portrait
// ("01_71" is stage 11's sixth boss).
#include <string>

// The code of a main-stage boss fight (stages 11..20, bosses 11..18), or
// null when there is no such fight. Stage 13's fourth boss depends on the
// character group.
const char* bossPictureCode(int stage, int boss, int chara);

// The music file of a boss fight or of the road part; empty for none.
std::string stageMusicFile(int stage, int boss, int chara, bool spellPractice, bool onWay);
