// The bomb schedule of every character: on which frames of a running bomb the
// waves start, the sounds and the screen shake. The waves build bomb parts.
#include <algorithm>

#include "app/my_math_util.h"
#include "play/game_layer.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "player/player_world.h"

namespace {

constexpr int kZOrderMyBomb = 12;
// The tag is the one thing addPart chooses by its colliding argument; depth and set-up are the
// same for both groups.
constexpr int kTagMyBomb = 5;
constexpr int kTagMyBombEffect = 6;
// Sound effects of the bombs.
constexpr int kSeShot1 = 8;
constexpr int kSeBomb = 14;
constexpr int kSeBomb2 = 16;
constexpr int kSeBomb3 = 17;
constexpr int kSeBomb5 = 19;
constexpr int kSeBombBeam = 20;

// A bomb part at `at`, added to the play scene: colliding parts under the
// bomb tag, the others only drawn. Null when it could not be made or placed.
MyBomb* addPart(kMyBullet kind, int damage, float angle, int remain, int variant, eng::Vec2 at, bool colliding,
                int param1 = 0, int param2 = 0) {
    auto part = MyBomb::spriteWithFile(kind, damage, angle, remain, variant, param1, param2, 0);
    if (!part) return nullptr;
    part->setPosition(at);
    if (!PlayerWorld::add(part, kZOrderMyBomb, colliding ? kTagMyBomb : kTagMyBombEffect)) return nullptr;
    // The caller gets a borrowed pointer: the local RefPtr gives up its reference on return. Use
    // it at once for the finishing touches and do not store it.
    return part.get();
}

// Hands the pointer through, null included, so it can wrap addPart and the result can still be
// tested. The parts hidden here are colliding ones: they start undrawn while other parts supply
// the picture.
MyBomb* hidden(MyBomb* part) {
    if (part) part->setVisible(false);
    return part;
}

// Accepts null, so a failed addPart needs no check before it. Opacity is written even when left
// out, as 255, and must stay within 0 to 255 because the cast to eight bits would turn 256 into 0.
void tint(MyBomb* part, eng::Color3B colour, int opacity = 255) {
    if (!part) return;
    part->setColor(colour);
    part->setOpacity(static_cast<uint8_t>(opacity));
}

// The angle is in degrees, with 90 pointing up the screen: length 20 at 90 gives the point 20
// above `from`.
eng::Vec2 offsetAt(eng::Vec2 from, float angle, float length) {
    return from + eng::Vec2(MyMathUtil::cos(angle), MyMathUtil::sin(angle)) * length;
}

// The two draws are separate statements, which fixes their order, x before y. As arguments of one
// call their order would be left to the compiler.
eng::Vec2 randomOffset(eng::Vec2 from, int xLow, int xHigh, int yLow, int yHigh) {
    const int dx = MyMathUtil::random(xLow, xHigh);
    const int dy = MyMathUtil::random(yLow, yHigh);
    return from + eng::Vec2(static_cast<float>(dx), static_cast<float>(dy));
}

// The twelfth character's bomb hits harder the more often the player was hit.
int pellaneBombDamage(int hits) {
    // Each hit adds a tenth, up to 1.8 times the base of 60: no hit gives 60, five hits give 90,
    // and from eight hits on the factor no longer grows.
    const float f = hits == 0 ? 1.0f : std::min(1.0f + 0.1f * static_cast<float>(hits), 1.8f);
    return static_cast<int>(60.0f * f);
}

// The first character's orbs: three colour groups of three.
constexpr eng::Color3B kTolvieOrbColours[9] = {
    {239, 117, 152}, {255, 36, 78}, {255, 129, 25},  {254, 251, 60}, {64, 249, 68},
    {161, 211, 74},  {0, 255, 255}, {0, 0, 255},     {248, 35, 251},
};

// The tenth character's rings, blue to red, and the sparks of each wave.
struct OstridRing {
    float scale;
    eng::Color3B colour;
    eng::Color3B sparkColour;
};
// The row number is the wave number given to createBombOstrid, for the ring and for its sparks
// alike. Row 3 is also the ring that deals damage, so reordering the rows changes which look the
// damaging ring has.
constexpr OstridRing kOstridRings[4] = {
    {0.8f, {0, 0, 255}, {151, 0, 207}},
    {0.9f, {92, 0, 163}, {174, 0, 161}},
    {1.1f, {161, 0, 94}, {197, 0, 115}},
    {1.2f, {255, 0, 0}, {220, 0, 69}},
};

}  // namespace

void MyShip::shake(bool still) { MyBomb::shakeScreen(still); }

// One wandering part for the whole bomb, in a random direction.
void MyShip::addNerthBombPart() {
    // bombPos was taken when createBomb ran, so the part starts there even if the ship has moved
    // since.
    const int angle = MyMathUtil::random(1, 360);
    addPart(kMyBulletNerthBomb, 12, static_cast<float>(angle), bombRemainTime, 0, bombPos, true);
}

// A big part in mid-field.
void MyShip::addMurrowFirstPart() { addPart(kMyBulletMurrowBomb1, 24, 90, bombRemainTime, 0, {160, 260}, true); }

// update calls this once per unfrozen frame while a bomb runs, with d from 0 up to and including
// bombRemainTime; hence the tests for d < remain. The division pairs the two shot types of a
// character: ids 11 and 12 both give 1, ids 35 and 36 both give 13.
void MyShip::runBombSchedule(int d) {
    const int remain = bombRemainTime;
    switch ((charaFlg - 9) / 2) {
        case 1:  // Tolvie: eight quick waves, then a strike on the nearest boss
            if (d == 0) {
                PlayerWorld::soundEffect(kSeBombBeam);
                createBombTolvie(0, 0);
            }
            // The strike point is taken late, from where the ship is now, and left in eOldPoint0
            // for getEOldPoint0. Clamping keeps it 20 from the sides and the top and 60 from the
            // bottom; the window must be at least 40 by 80, or the clamp bounds would cross.
            if (d == 179) {
                eng::Vec2 t = PlayerWorld::shortestEnemyForBombPos(getPosition());
                t.x = std::clamp(t.x, 20.0f, winSize.width - 20.0f);
                t.y = std::clamp(t.y, 60.0f, winSize.height - 20.0f);
                eOldPoint0 = t;
            }
            // Frames 0, 3, up to 21 give eight waves. bombSubCount is not reset when a bomb
            // starts, but eight steps bring the remainder back to where it was, so a different
            // number of waves would shift the next bomb's first wave.
            if (d <= 23 && d % 3 == 0) {
                createBombTolvie(1, bombSubCount % 8);
                bombSubCount += 1;
            }
            break;
        case 2:  // Grenda
            if (d == 0) {
                PlayerWorld::soundEffect(kSeBombBeam);
                createBombGrenda(0, 0);
            }
            // With a length of 200 the streaks come on frames 0, 20, up to 160, nine in all.
            if (d % 20 == 0 && d < remain - 20) createBombGrenda(1, d);
            // The closing call with true comes on frame remain - 2, which only an even length can
            // reach: 200 gives 198, but 201 would give 199, a frame the even test skips.
            if (d < remain && d % 2 == 0) shake(d == remain - 2);
            break;
        case 3:  // Ovlin
            if (d == 0) {
                PlayerWorld::soundEffect(kSeBomb2);
                createBombOvlin(0, 0);
            }
            if (d >= 100 && d <= 269 && d % 2 == 0) shake(d == 268);
            break;
        case 4:  // Delphe
            if (d == 0) {
                PlayerWorld::soundEffect(kSeBomb);
                createBombDelphe(0, 0);
            }
            if (d <= 179 && d % 3 == 0) createBombDelphe(1, 0);
            if (d <= 59 && d % 2 == 0) shake(d == 58);
            break;
        case 5:  // Quilla
            if (d == 0) {
                PlayerWorld::soundEffect(kSeBomb5);
                createBombQuilla(0, 0);
            }
            break;
        case 6:  // Bastre
            // A length of 260 gives 33 parts, on frames 0 to 256. The count is used for its parity
            // only, so it may run on from bomb to bomb.
            if (d < remain && d % 8 == 0) {
                PlayerWorld::soundEffect(kSeShot1);
                createBombBastre(bombSubCount, 0);
                bombSubCount += 1;
            }
            break;
        case 7:  // Nerth: one wandering part for the whole bomb
            if (d == 0) {
                PlayerWorld::soundEffect(kSeBomb2);
                addNerthBombPart();
            }
            break;
        case 8:  // Valko
            // Four blasts, on frames 0, 30, 60 and 90.
            if (d <= 119 && d % 30 == 0) {
                PlayerWorld::soundEffect(kSeBomb);
                createBombValko(0, 0);
            }
            break;
        case 9:  // Himbel
            if (d == 0) {
                PlayerWorld::soundEffect(kSeBomb3);
                createBombHimbel(0, 0);
                createBombHimbel(1, 0);
            }
            break;
        case 10:  // Ostrid
            if (d == 0) {
                PlayerWorld::soundEffect(kSeBomb2);
                for (int i = 0; i < 4; ++i) createBombOstrid(0, i);
            }
            if (d >= 30 && d <= 309 && (d - 30) % 20 == 0) {
                createBombOstrid(1, bombSubCount % 4);
                bombSubCount += 1;
            }
            if (d <= 59 && d % 2 == 0) shake(d == 58);
            break;
        case 11:  // Murrow: a big part in mid-field, then waves
            if (d == 0) {
                PlayerWorld::soundEffect(kSeBomb2);
                addMurrowFirstPart();
            }
            if (d >= 60 && d <= 139 && (d - 60) % 20 == 0) {
                createBombMurrow(1, bombSubCount);
                bombSubCount += 1;
            }
            if (d <= 59 && d % 2 == 0) shake(d == 58);
            break;
        case 12:  // Pellane
            if (d == 0) {
                PlayerWorld::soundEffect(kSeBomb2);
                createBombPellane(0, 0);
            }
            // Frame 0 gets both the damaging zone and the first burst; the zone has to come from
            // phase 0 because the bursts deal no damage.
            if (d < remain && d % 3 == 0) createBombPellane(1, 0);
            break;
        case 13:  // Drossa
            if (d == 0) {
                PlayerWorld::soundEffect(kSeBomb2);
                createBombDrossa(0, 0);
            }
            if (d <= 149 && d % 50 == 0) createBombDrossa(1, 0);
            break;
        default:
            break;
    }
}

// The waves of each character's bomb. Phase 0 is the bomb's first wave,
// phase 1 the later ones.
void MyShip::createBombTolvie(int phase, int wave) {
    if (phase == 0) {
        hidden(addPart(kMyBulletTolvieBomb, 45, 90, bombRemainTime, 0, getPosition(), true));
    } else if (phase == 1) {
        // Each wave turns 51 degrees clockwise: wave 0 is at 90, wave 1 at 39, wave 7 at -267,
        // which is the direction 93. Eight waves so go round the ship about once.
        const float c = static_cast<float>((90 - 45 * wave) + static_cast<double>(wave) * -6.0);
        for (int i = 0; i < 3; ++i) {
            const int dx = MyMathUtil::random(-10, 10);
            const int dy = MyMathUtil::random(-10, 10);
            // Two steps: 20 out from the bomb's start, then 10 around that point at 0, 120 and 240
            // degrees from c, which makes a small triangle of orbs.
            const eng::Vec2 at = offsetAt(offsetAt(bombPos, c, 20), c + 120.0f * static_cast<float>(i), 10);
            MyBomb* orb = addPart(kMyBulletTolvieBomb, 0, c, bombRemainTime, 1, at, false, dx, dy);
            // Orb i draws from its own three colours, orb 2 from entries 6 to 8, so the index
            // stays inside the nine entries.
            const int colour = MyMathUtil::random(3 * i, 3 * i + 2);
            tint(orb, kTolvieOrbColours[colour]);
        }
    }
}

void MyShip::createBombGrenda(int phase, int frame) {
    if (phase == 0) {
        for (int k = 0; k < 6; ++k) {
            // Heights 160, 224, up to 480 above the bomb's start. The same number goes along as
            // param1, so each part carries its own offset.
            const int up = 160 + 64 * k;
            hidden(addPart(kMyBulletGrendaBomb2, 24, 0, bombRemainTime, 0,
                           {bombPos.x, bombPos.y + static_cast<float>(up)}, true, up));
        }
        const struct {
            float angle;
            eng::Color3B colour;
        } beams[2] = {{88, {254, 251, 60}}, {92, {248, 35, 251}}};
        for (const auto& beam : beams) {
            MyBomb* part = addPart(kMyBulletGrendaBomb1, 0, beam.angle, bombRemainTime, 0,
                                   offsetAt(bombPos, beam.angle, 20), false, 0, 1);
            if (!part) continue;
            // The anchor is the middle of the lower edge, so the beam turns and stretches from its
            // foot at the ship.
            part->setAnchorPoint({0.5f, 0.0f});
            tint(part, beam.colour);
        }
    } else if (phase == 1) {
        if (MyBomb* streak = addPart(kMyBulletGrendaBomb2, 0, 90, bombRemainTime, 1, getPosition(), false, frame))
            streak->setScaleX(0);
    }
}

void MyShip::createBombOvlin(int, int) {
    const struct {
        float angle;
        int damage;
        eng::Color3B colour;
    } spheres[3] = {{90, 95, {49, 211, 172}}, {210, 0, {150, 136, 233}}, {330, 0, {165, 158, 212}}};
    // Damage decides the collision tag: only the sphere at 90 degrees, with 95, collides, and the
    // other two are drawn for show.
    for (const auto& s : spheres)
        tint(addPart(kMyBulletOvlinBomb, s.damage, s.angle, bombRemainTime, 0, offsetAt(bombPos, s.angle, 10),
                     s.damage > 0),
             s.colour, 200);
}

void MyShip::createBombDelphe(int phase, int) {
    if (phase == 0) {
        // A ship higher than 260 gets the stronger bomb; exactly 260 still gives 63. The height is
        // read once, when the bomb starts.
        const int damage = getPositionY() > 260.0f ? 81 : 63;
        hidden(addPart(kMyBulletDelpheBomb1, damage, 90, bombRemainTime, 0, getPosition(), true));
    } else if (phase == 1) {
        for (int i = 0; i < 8; ++i) {
            const int a = MyMathUtil::random(1, 360);
            const eng::Vec2 at = randomOffset(getPosition(), -30, 30, -30, 30);
            // Two of the eight knives use the first kind and param1 0, the other six the second
            // kind and param1 1.
            const bool first = i < 2;
            MyBomb* knife = addPart(first ? kMyBulletDelpheBomb1 : kMyBulletDelpheBomb2, 0, static_cast<float>(a),
                                    bombRemainTime, 1, at, false, first ? 0 : 1);
            if (!knife) continue;
            knife->setAnchorPoint({0.5f, 0.0f});
            knife->setOpacity(0);
        }
    }
}

void MyShip::createBombQuilla(int, int) {
    const struct {
        kMyBullet kind;
        int damage;
    } wheels[3] = {{kMyBulletQuillaBomb1, 0}, {kMyBulletQuillaBomb2, 0}, {kMyBulletQuillaBomb3, 33}};
    // The loop index is also the variant. Only the third wheel deals damage; it starts visible,
    // while the other two start at opacity 0.
    for (int v = 0; v < 3; ++v) {
        const int a = MyMathUtil::random(1, 360);
        const bool colliding = wheels[v].damage > 0;
        MyBomb* part = addPart(wheels[v].kind, wheels[v].damage, static_cast<float>(a), bombRemainTime, v,
                               getPosition(), colliding);
        if (!part) continue;
        part->setScale(2);
        if (!colliding) part->setOpacity(0);
    }
}

void MyShip::createBombBastre(int wave, int) {
    const int dx = MyMathUtil::random(-120, 120);
    const int dy = MyMathUtil::random(-180, 180);
    // Scattered around mid-field, not the ship: x from 40 to 280, y from 80 to 440.
    hidden(addPart(kMyBulletBastreBomb, 36, 90, bombRemainTime, wave % 2,
                   {160.0f + static_cast<float>(dx), 260.0f + static_cast<float>(dy)}, true));
}

void MyShip::createBombValko(int phase, int) {
    const int a = MyMathUtil::random(1, 360);
    if (MyBomb* blast = addPart(kMyBulletValkoBomb, 67, static_cast<float>(a), bombRemainTime, phase, bombPos, true))
        blast->setScale(0.2f);
}

void MyShip::createBombHimbel(int phase, int) {
    if (phase == 0) tint(addPart(kMyBulletHimbelBomb1, 48, 90, bombRemainTime, 0, getPosition(), true), {0, 255, 255});
    else if (phase == 1) addPart(kMyBulletHimbelBomb2, 0, 90, bombRemainTime, 1, getPosition(), false);
}

void MyShip::createBombOstrid(int phase, int wave) {
    // Guards the ring table. A wave outside 0 to 3 makes no ring in phase 0, but in phase 1 still
    // makes a spark, without a tint.
    const bool known = wave >= 0 && wave < 4;
    if (phase == 0) {
        if (!known) return;
        const bool red = wave == 3;
        MyBomb* ring = addPart(kMyBulletOstridBomb1, red ? 60 : 0, 90, bombRemainTime, 0, bombPos, red, wave);
        if (!ring) return;
        ring->setScale(kOstridRings[wave].scale);
        tint(ring, kOstridRings[wave].colour);
    } else if (phase == 1) {
        const int a = MyMathUtil::random(1, 360);
        // Sparks live 50 frames instead of the whole bomb, and the wave is handed on as param1.
        MyBomb* spark = addPart(kMyBulletOstridBomb2, 0, static_cast<float>(a), 50, 1, bombPos, false, wave);
        if (spark && known) spark->setColor(kOstridRings[wave].sparkColour);
    }
}

void MyShip::createBombNerth(int, int) { addNerthBombPart(); }

void MyShip::createBombMurrow(int phase, int wave) {
    if (phase == 0) {
        addMurrowFirstPart();
    } else if (phase == 1) {
        // Waves 0 to 3 get 165, 195, 225 and 255; other numbers get 255, which keeps the value
        // inside tint's range.
        const int opacity = wave >= 0 && wave < 4 ? 165 + 30 * wave : 255;
        tint(addPart(kMyBulletMurrowBomb2, 24, 90, bombRemainTime, 1, {160, 260}, true), {255, 0, 0}, opacity);
    }
}

void MyShip::createBombPellane(int phase, int) {
    if (phase == 0) {
        GameLayer* g = GameLayer::getGameLayer();
        // Without a game layer the hit count is taken as 0, which gives the base damage of 60.
        const int damage = pellaneBombDamage(g ? g->getMyShipHitCnt() : 0);
        if (MyBomb* zone = hidden(addPart(kMyBulletPellaneBomb, damage, 90, bombRemainTime, 0, bombPos, true)))
            zone->setScale(0);
        return;
    }
    for (int i = 0; i < 12; ++i) {
        // Angles run from 90 to 540 in quarter turns and repeat for the second six, so 450 and 540
        // point the same way as 90 and 180.
        const float a = static_cast<float>(90 * (i % 6 + 1));
        const eng::Vec2 at = i < 6 ? randomOffset(getPosition(), -60, 60, -50, 60)
                                   : randomOffset(getPosition(), -60, 60, -60, 60);
        addPart(kMyBulletPellaneBomb, 0, a, bombRemainTime, phase, at, false);
    }
}

void MyShip::createBombDrossa(int phase, int) {
    if (phase == 0) {
        if (MyBomb* zone = hidden(addPart(kMyBulletDrossaBomb1, 57, 90, bombRemainTime, 0, bombPos, true)))
            zone->setScale(0);
        return;
    }
    for (int i = 0; i < 12; ++i) {
        // Twelve directions 30 degrees apart, each with a pair of parts facing opposite ways: i =
        // 3 gives 270 for the first kind and 90 for the second.
        const float a = static_cast<float>(30 * i);
        if (MyBomb* b = addPart(kMyBulletDrossaBomb1, 0, 180.0f + a, bombRemainTime, phase, bombPos, false, 0))
            b->setScale(1.5f);
        if (MyBomb* b = addPart(kMyBulletDrossaBomb2, 0, a, bombRemainTime, phase, bombPos, false, 1))
            b->setScale(1.5f);
    }
}
