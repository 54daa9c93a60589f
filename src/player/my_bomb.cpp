#include "player/my_bomb.h"

eng::RefPtr<MyBomb> MyBomb::spriteWithFile(kMyBullet, int, float, int, int, int, int, int) { return nullptr; }
