#include "player/my_ship.h"

#include <algorithm>

#include "app/my_math_util.h"
#include "app/settings.h"
#include "app/stored_values.h"
#include "play/selection.h"
#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/platform/audio_engine.h"
#include "play/play_assets.h"
#include "play/play_files.h"
#include "player/my_bullet.h"
#include "player/player_world.h"

namespace {

// "Every k frames from s": frame n is s, s + k, s + 2k, ...
bool every(int n, int k, int s) { return n >= s && (n - s) % k == 0; }

template <class... Ids>
bool isOneOf(int id, Ids... ids) {
    return ((id == ids) || ...);
}

constexpr int kZOrderGrazeSpark = 60;
constexpr int kTagGrazeSpark = 11;

}  // namespace

MyShip::BombTiming MyShip::bombTimingFor(int chara) {
    // Both shot types of a character share the bomb.
    switch ((chara - 9) / 2) {
        case 1: return {320, 440};   // Tolvie
        case 2: return {200, 320};   // Grenda
        case 3: return {250, 370};   // Ovlin
        case 4: return {200, 320};   // Delphe
        case 5: return {400, 520};   // Quilla
        case 6: return {260, 380};   // Bastre
        case 7: return {400, 520};   // Nerth
        case 8: return {200, 320};   // Valko
        case 9: return {300, 420};   // Himbel
        case 10: return {200, 440};  // Ostrid
        case 11: return {200, 320};  // Murrow
        case 12: return {200, 320};  // Pellane
        case 13: return {300, 420};  // Drossa
        default: return {200, 320};
    }
}

eng::RefPtr<MyShip> MyShip::spriteWithFile(const char* frameName, kMyBullet bullet, int bulletDamage, int vitality) {
    eng::RefPtr<eng::SpriteFrame> frame = frameName ? PlayAssets::findFrame(frameName) : nullptr;
    if (!frame) return nullptr;
    auto ship = eng::makeRef<MyShip>(bullet, bulletDamage, vitality);
    ship->setSpriteFrame(frame);
    ship->scheduleUpdate();
    return ship;
}

MyShip::MyShip(kMyBullet bullet_, int bulletDamage_, int vitality_)
    : bulletDamage(bulletDamage_), vitality(vitality_), bullet(bullet_),
      winSize(eng::Director::shared().getWinSize()) {
    setCharaFlg(velmora::readStoredCode("SelectChara", kCharaTolvieA, kCharaDrossaB));
    setMyShotValidFlg(readSetting(Setting::MyShotValid));
    if (charaFlg >= 11 && charaFlg <= 36) bombRemainTime = bombTimingFor(charaFlg).remainTime;
    seVolume = readSettingVolume(Setting::SeVolume);
}

void MyShip::update(float /*dt*/) {
    // Nothing moves, not even the clocks, while the death-bomb window is open.
    if (PlayerWorld::frozen()) return;

    const int n = shotFrameCount;
    if (myShotValidFlg == 0 && activeFlg >= 1 && sinceDamaged <= 59 && PlayerWorld::shotsEnabled() && n >= 120)
        fireShots(n);

    if (sinceDamaged >= 1 && activeFlg >= 1) runReentry();

    if (bombFlg) {
        runBombSchedule(bombDurationCnt);
        if (bombDurationCnt == bombRemainTime) {
            bombFlg = false;
            bombDurationCnt = 0;
        } else {
            bombDurationCnt += 1;
        }
    }

    if (bombMutekiCnt > 0 && --bombMutekiCnt == 0) bombNoDamageFlg = false;
    if (afterDamagedCnt > 0) afterDamagedCnt -= 1;
    shotFrameCount += 1;
}

// The shot cadence: which volley fires on which frame of the shot clock.
void MyShip::fireShots(int n) {
    const int id = charaFlg;
    // Bastre A's slashes and Pellane B's wobblers fly from a point taken at the
    // start of each cycle.
    if (id == 21 && slashCycleCount >= 181 && (slashCycleCount - 181) % 200 == 0)
        setEOldPoint1(getPosition());
    if (id == 34 && every(n, 200, 121)) setEOldPoint1(getPosition());

    if (every(n, 8, 120) && ((id >= 11 && id <= 28) || isOneOf(id, 30, 31, 33, 34))) createMainShot();
    if (every(n, 12, 120) && isOneOf(id, 35, 36)) createMainShot();
    if (every(n, 12, 121) && isOneOf(id, 11, 15, 16, 28, 34, 35, 36)) createSubShot();
    if (every(n, 4, 123) && id == 24) createSubShot();
    if (every(n, 6, 121) && isOneOf(id, 14, 29)) createSubShot();
    if (every(n, 8, 121) && isOneOf(id, 12, 13, 18, 19, 20, 22, 23, 25, 26, 27, 33)) {
        if (id == 18) {
            // The spread leans against the ship's sideways drift.
            const float x = getPositionX();
            subShotAngle += (x - lastShipX) * -0.2f;
            lastShipX = x;
            subShotAngle = std::clamp(subShotAngle, 75.0f, 105.0f);
        }
        createSubShot();
    }
    if (id == 17) {
        // Three volleys ten frames apart in every sixty.
        const int q = n - 121;
        if (q >= 0 && q % 10 == 0 && q % 60 <= 20) createSubShot();
    }
    if (id == 21) {
        // Six slashes ten frames apart at the start of every 200-frame cycle.
        const int r = slashCycleCount - 181;
        if (r >= 0 && r % 10 == 0 && r % 200 <= 59) createSubShot();
        slashCycleCount += 1;
    } else if (id == 29 && every(n, 4, 121)) {
        createMainShot();
    }
    if (id == 32 && every(n, 5, 121)) {
        // Bursts of four, then a pause of two beats.
        if (shotCounter % 6 <= 3) createSubShot();
        shotCounter += 1;
    }
}

// Back in from below the field after a hit.
void MyShip::runReentry() {
    const int sd = sinceDamaged;
    if (sd >= 120 && sd <= 239) {
        setPosition(winSize.width * 0.5f,
                    static_cast<float>(240 - sd) * 0.5f + getContentSize().height * 0.5f - 15.0f);
    }
    if (sd == 1) {
        if (PlayerWorld::gameEffect() == 18) PlayerWorld::chargeEffect(getPosition(), 18, 0, 0, 0.0f, 0.0f);
        else setOpacity(255);
        shotCounter = 0;
        slashCycleCount = 0;
    } else if (sd == 120) {
        noBombInReturnFlg = false;
    } else if (sd >= 210 && sd <= 239) {
        PlayerWorld::clearEnemyShots();
    }
    sinceDamaged -= 1;
}

bool MyShip::damage(int amount) {
    if (sinceDamaged > 0) return false;
    vitality -= amount;
    runAction(eng::Blink::create(1.8f, 5));
    setOpacity(128);
    sinceDamaged = 240;
    noBombInReturnFlg = true;
    afterDamagedCnt = 720;

    if (isOneOf(charaFlg, 19, 20)) {
        // Quilla strikes back at the nearest boss with every bomb in stock.
        const int b = PlayerWorld::bossRushAllMode() ? 6 : PlayerWorld::bombStock();
        if (b >= 1 && PlayerWorld::gameMode() == 0 && !PlayerWorld::spellPractice()) {
            PlayerWorld::chargeEffect(getPosition(), 22, PlayerWorld::shortestEnemyNum(getPosition()), b * -4000,
                                      0.0f, 0.0f);
        }
    }

    if (vitality > 0) return false;
    PlayerWorld::loseLife();
    vitality = 1;
    return true;
}

void MyShip::createBomb() {
    if (bombFlg) return;
    bombFlg = true;
    bombPos = getPosition();
    bombNoDamageFlg = true;
    bombMutekiCnt = bombTimingFor(charaFlg).mutekiCnt;
}

void MyShip::createGraze() {
    eng::AudioEngine& audio = eng::AudioEngine::current();
    audio.play(playfiles::soundFile(playfiles::Sound::Graze), false, seVolume);
    audio.play(playfiles::soundFile(playfiles::Sound::Graze), false, seVolume);
    for (int i = 0; i < 3; ++i) {
        const int a = MyMathUtil::random(0, 360);
        const int r = MyMathUtil::random(0, 20);
        const float fa = static_cast<float>(a);
        auto spark = MyBullet::spriteWithFile(kMyBulletGrazeSpark, fa, 2, 0, 0, MyBullet::kMoveSpark, 0, 0, 0);
        if (!spark) continue;
        spark->setPosition(getPosition() +
                           eng::Vec2(MyMathUtil::cos(fa), MyMathUtil::sin(fa)) * static_cast<float>(r));
        PlayerWorld::add(spark, kZOrderGrazeSpark, kTagGrazeSpark);
    }
}

void MyShip::playShotSound() const {
    eng::AudioEngine::current().play(playfiles::soundFile(playfiles::Sound::ShotLow), false, seVolume);
}
