// The bomb schedule of every character: on which frames of a running bomb the
// waves start, the sounds and the screen shake. The waves build bomb parts.
#include <algorithm>

#include "app/my_math_util.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "player/player_world.h"

namespace {

constexpr int kZOrderMyBomb = 12;
constexpr int kTagMyBomb = 5;
// Sound effects of the bombs.
constexpr int kSeShot1 = 8;
constexpr int kSeBomb = 14;
constexpr int kSeBomb2 = 16;
constexpr int kSeBomb3 = 17;
constexpr int kSeBomb5 = 19;
constexpr int kSeBombBeam = 20;
// The play scene's screen shake.
constexpr int kChargeEffectShake = 99;

}  // namespace

// Shakes the play scene by a random offset, or puts it back in place.
void MyShip::shake(bool still) {
    eng::Vec2 offset;
    if (!still) {
        const int dx = MyMathUtil::random(-5, 5);
        const int dy = MyMathUtil::random(-5, 5);
        offset = {static_cast<float>(dx), static_cast<float>(dy)};
    }
    PlayerWorld::chargeEffect(offset, kChargeEffectShake, 0, 0, 0.0f, 0.0f);
}

void MyShip::addBombPart(kMyBullet kind, int damage, float angle, eng::Vec2 at) {
    auto part = MyBomb::spriteWithFile(kind, damage, angle, bombRemainTime, 0, 0, 0, 0);
    if (!part) return;
    part->setPosition(at);
    PlayerWorld::add(part, kZOrderMyBomb, kTagMyBomb);
}

void MyShip::runBombSchedule(int d) {
    const int remain = bombRemainTime;
    switch ((charaFlg - 9) / 2) {
        case 1:  // Tolvie: eight quick waves, then a strike on the nearest boss
            if (d == 0) {
                PlayerWorld::soundEffect(kSeBombBeam);
                createBombTolvie(0, 0);
            }
            if (d == 179) {
                eng::Vec2 t = PlayerWorld::shortestEnemyForBombPos(getPosition());
                t.x = std::clamp(t.x, 20.0f, winSize.width - 20.0f);
                t.y = std::clamp(t.y, 60.0f, winSize.height - 20.0f);
                eOldPoint0 = t;
            }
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
            if (d % 20 == 0 && d < remain - 20) createBombGrenda(1, d);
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
            if (d < remain && d % 8 == 0) {
                PlayerWorld::soundEffect(kSeShot1);
                createBombBastre(bombSubCount, 0);
                bombSubCount += 1;
            }
            break;
        case 7:  // Nerth: one wandering part for the whole bomb
            if (d == 0) {
                PlayerWorld::soundEffect(kSeBomb2);
                addBombPart(kMyBulletNerthBomb, 12, static_cast<float>(MyMathUtil::random(1, 360)), bombPos);
            }
            break;
        case 8:  // Valko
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
                addBombPart(kMyBulletMurrowBomb1, 24, 90, {160, 260});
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

// The waves of each character's bomb. They come with the bomb parts; until
// then a wave builds nothing.
void MyShip::createBombTolvie(int, int) {}
void MyShip::createBombGrenda(int, int) {}
void MyShip::createBombOvlin(int, int) {}
void MyShip::createBombDelphe(int, int) {}
void MyShip::createBombQuilla(int, int) {}
void MyShip::createBombBastre(int, int) {}
void MyShip::createBombValko(int, int) {}
void MyShip::createBombHimbel(int, int) {}
void MyShip::createBombOstrid(int, int) {}
void MyShip::createBombMurrow(int, int) {}
void MyShip::createBombPellane(int, int) {}
void MyShip::createBombDrossa(int, int) {}
