#pragma once
// A part of a bomb (beams, rings, blasts): the seam where the bomb parts plug
// in. Until they exist the factory builds nothing, so every bomb runs its
// schedule, invulnerability and sounds without any parts on the field.
#include "engine/scene/sprite.h"
#include "player/my_bullet_kind.h"

class MyBomb : public eng::Sprite {
public:
    // A bomb part, not yet added anywhere; null when it cannot be built.
    static eng::RefPtr<MyBomb> spriteWithFile(kMyBullet bombType, int bombDamage, float bombAngle,
                                              int bombRemainTime, int variant, int bombParam1, int bombParam2,
                                              int bombParam3);
};
