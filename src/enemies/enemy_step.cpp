// One frame of an enemy: death countdown, script, movement timeline, screen
// test, decorations, volleys, life gauge.
#include <cassert>
#include <cmath>

#include "app/my_math_util.h"
#include "enemies/enemy.h"
#include "enemies/enemy_pictures.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"
#include "shots/shot_math.h"

namespace {

constexpr int kShakeEffect = 99;

// Advances a record's direction (and, for bullets, its speed) after a volley.
void advanceVolley(Enemy::CreateBulletCommand& c) {
    c.moveAngle += static_cast<float>(c.volleyAngleStep);
    c.speed += c.volleySpeedStep;
}
void advanceVolley(Enemy::CreateLaserCommand& c) { c.moveAngle += static_cast<float>(c.volleyAngleStep); }
void advanceVolley(Enemy::CreateBeamCommand& c) { c.aimAngle += static_cast<float>(c.volleyAngleStep); }
void advanceVolley(Enemy::CreateItemCommand& c) { c.moveAngle += static_cast<float>(c.volleyAngleStep); }

// Angle in degrees of a vector, in [0, 360).
float angleOf(float dx, float dy) {
    float a = std::atan2(dy, dx) * 57.29578f;
    if (a < 0) a += 360.0f;
    return a;
}

}  // namespace

// Runs one frame for each record in the list. The wait is counted down before firing, so an
// interval of 16 puts 17 frames between volleys: fire, 16 waiting frames, fire. The
// create...ByCommand methods below share this and differ in the list and in how one volley is
// fired.
template <class Command, class Fire>
void Enemy::runVolleys(std::list<Command>& list, Fire fire) {
    for (auto it = list.begin(); it != list.end();) {
        Command& c = *it;
        if (c.volleyWait != 0) {
            --c.volleyWait;
            ++it;
            continue;
        }
        // A record whose count drops to 0 is erased in the same frame as its last volley, without
        // waiting out the interval set here.
        if (c.volleyCount >= 1) {
            fire(c);
            --c.volleyCount;
            // Advanced after firing, so the first volley leaves with the values the script pushed.
            advanceVolley(c);
            c.volleyWait = c.volleyInterval;
        }
        // A negative count never fires and is never erased.
        it = c.volleyCount == 0 ? list.erase(it) : std::next(it);
    }
}

void Enemy::createBulletsByCommand() {
    runVolleys(bulletCommandList, [this](const CreateBulletCommand& c) { createBullets1(c); });
}
void Enemy::createLasersByCommand() {
    runVolleys(laserCommandList, [this](const CreateLaserCommand& c) { createLasers1(c); });
}
void Enemy::createBeamsByCommand() {
    runVolleys(beamCommandList, [this](const CreateBeamCommand& c) { createBeams1(c); });
}
void Enemy::createItemsByCommand() {
    runVolleys(itemCommandList, [this](const CreateItemCommand& c) { createItems1(c); });
}

// Velocity is a distance per frame, and the elapsed time is ignored. update2() comes before the
// moves and volleys, so commands it queues can act in this same frame, and the move comes before
// the volleys, so shots leave from the new position. age goes up last, so the whole step sees one
// value.
void Enemy::update(float /*dt*/) {
    GameLayer* game = GameLayer::getGameLayer();
    // While this holds the enemy is frozen: script, moves, volleys, death countdown and age all
    // stand still.
    if (game->getHitAcceptFlg() && game->getHitAcceptTime() > 0) return;
    if (finished) return;

    if (finishSetFlg) {
        stepDeathCountdown();
    } else {
        // Follows the enemy until the countdown starts and then keeps the last position, which a
        // boss would otherwise lose when it is parked off the field.
        distroyPoint = getPosition();
    }

    update2();
    setDxDyByMoveCommand();

    const eng::Vec2 next = getPosition() + velocity;
    const eng::Size& content = getContentSize();
    // The enemy counts as outside once it is a full content size past an edge. The lower edge is y
    // 40, so with a height of 32 the limit there is y 8.
    const bool outside = next.y > winSize.height + content.height || next.y < 40.0f - content.height ||
                         next.x > winSize.width + content.width || next.x < -content.width;
    // A step that would end outside is not taken: the enemy keeps its last position and its
    // decorations are not updated. With noVanishTime left it waits there until the time runs out
    // or its velocity leads back in.
    if (!outside) {
        setPosition(next);
        stepDecorations();
    } else if ((noVanishTime == 0 && !isBossKind(enemyType)) ||
               (isBossKind(enemyType) && finishSetFlg && finishCount == 0)) {
        // The volleys below still run in this last step; the next update() returns early.
        finished = true;
    }

    createBulletsByCommand();
    createLasersByCommand();
    createBeamsByCommand();
    createItemsByCommand();

    if (isBossKind(enemyType)) setBossLifeGage();

    ++age;
    if (noVanishTime > 0) --noVanishTime;
}

// Runs once a step while finishSetFlg is set. The count drops before it is tested, so a start
// value of 60 is first seen as 59. Bosses finish at 0 and kEnemy01 at 30; for other types this
// method does nothing but count.
void Enemy::stepDeathCountdown() {
    GameLayer* game = GameLayer::getGameLayer();
    --finishCount;
    if (isBossKind(enemyType)) {
        // Parked above the screen while the field shakes.
        setPosition(160, 600);
        if (finishCount >= 26 && finishCount % 2 == 0) {
            eng::Vec2 offset;
            // The last shake, at 26, passes a zero offset; the earlier ones move up to 5 each way.
            if (finishCount != 26) {
                const int ox = MyMathUtil::random(-5, 5);
                const int oy = MyMathUtil::random(-5, 5);
                offset = {static_cast<float>(ox), static_cast<float>(oy)};
            }
            game->BossChargeEffect(offset, kShakeEffect, 0, 0, 0, 0);
        }
        // One step of the countdown, so the music changes once. The two PhB types change it in
        // boss rush mode 12 alone, and both practice modes skip it.
        if (finishCount == 30 && !spellPracticeFlg && !bossPracticeFlg) {
            // The next fight's music starts while the explosion fades.
            if (enemyType != kEnemyBossPhB1 && enemyType != kEnemyBossPhB2) {
                if (bossRushFlg) {
                    game->setGameBGM(game->getSelectStageNum(), game->getSelectBossNum());
                } else if (!game->getGameEndFlg()) {
                    game->setGameBGM(selectStageNum, selectBossNum + 1);
                }
            } else if (bossRushFlg && bossRushMode == 12) {
                game->setGameBGM(game->getSelectStageNum(), game->getSelectBossNum());
            }
        }
        if (finishCount == 0) finished = true;
    } else if (enemyType == kEnemy01) {
        // An enemy that ends with vitality at 0 or above fades out without the break sound.
        if (finishCount == 59 && vitality < 0) game->ExeSoundEffect(kSeBreak2);
        if (finishCount >= 30 && finishCount <= 59) {
            // Grows from a sixteenth to 1.875 times its size while it fades out.
            setScale(static_cast<float>(60 - finishCount) * 0.0625f);
            // Runs from 248 at count 59 down to 16 at count 30. Below 28 the result would be
            // negative and wrap round in uint8_t, so the range test above must hold.
            setOpacity(static_cast<uint8_t>(8 * finishCount - 224));
        }
        if (finishCount == 30) finished = true;
    }
}

void Enemy::stepDecorations() {
    GameLayer* game = GameLayer::getGameLayer();
    if (game->getGameMode() == 1) setOpacity(patternId == 1957 ? 255 : 200);
    if (shadow) {
        shadow->setPosition(getPosition());
        if (age < 60) {
            shadow->setScale(0);
        } else if (age < 135) {
            // Hidden for 60 frames, then grows over 75 frames towards 0.85.
            shadow->setScale(static_cast<float>(age - 60) * 0.0113333f);
        } else {
            // At age 135 the sine is 0, so the scale goes on from 0.85 without a jump. After that
            // it swings between 0.68 and 1.02 every 180 frames.
            shadow->setScale(0.85f + 0.17f * MyMathUtil::sin(static_cast<float>(2 * age - 270)));
        }
        shadow->setRotation(shadow->getRotation() + 0.5f);
    }
    // shadow2 answers for the whole set: shadow3 and enemyMarker are used without a test of their
    // own, so all three must exist together.
    if (shadow2) {
        stepSpellCircles();
        if (game->getGameMode() == 1) {
            if (enemyMarker->getOpacity() == 255) enemyMarker->setOpacity(0);
        } else if (enemyMarker->getOpacity() == 0) {
            enemyMarker->setOpacity(255);
        }
        enemyMarker->setPosition(getPositionX(), 40);
    }
}

// Places, scales and turns the two circles by the frames since phaseStartDelay: hidden before it,
// opening up to 74, shrinking after that.
void Enemy::stepSpellCircles() {
    GameLayer* game = GameLayer::getGameLayer();
    const eng::Vec2 p = getPosition();
    eng::Vec2 trail = eOldPoint;
    if (std::fabs(p.x - trail.x) > 0.1f || std::fabs(p.y - trail.y) > 0.1f) {
        // The trail closes a sixtieth of the gap in each step, so the circles lag softly behind
        // the boss. It is kept in eOldPoint, which createItems1 also reads.
        trail = trail + (p - trail) * (1.0f / 60.0f);
    }
    const int d = phaseFrame - phaseStartDelay;
    if (!game->getSpellModeFlg() || d < 0) {
        shadow2->setScale(0);
        shadow3->setScale(0);
    } else if (d <= 74) {
        // They open with an overshoot.
        shadow2->setPosition(p);
        shadow3->setPosition(p);
        shadow2->setScale(1.5f * MyMathUtil::sin(1.2f * static_cast<float>(d)));
        // shadow2 reaches 1.5 as d nears 75. shadow3 peaks at 2.8 when d is 45 and is back near
        // 1.58 at 74, so both join the shrinking that starts from 1.5.
        shadow3->setScale(0.2f + 2.6f * MyMathUtil::sin(2.0f * static_cast<float>(d)));
    } else {
        // They shrink from 1.5 to 0.9 as the card's time runs out.
        if (d == 75) limitTimeStart = game->limitTime;
        shadow2->setPosition(trail);
        shadow3->setPosition(trail);
        const int mode = game->getGameMode();
        const float s = (mode == 0 || mode == 1)
                            ? 0.9f + 0.6f * guardedDivide(static_cast<float>(game->limitTime),
                                                          static_cast<float>(limitTimeStart), 0.0f)
                            : 0.0f;
        shadow2->setScale(s);
        shadow3->setScale(s);
    }
    shadow2->setRotation(shadow2->getRotation() - 2.0f);
    shadow3->setRotation(shadow3->getRotation() + 2.0f);
    eOldPoint = trail;
}

void Enemy::setBossLifeGage() {
    GameLayer* game = GameLayer::getGameLayer();
    auto percent = [this](int shown) {
        return vitality < 1 ? 0.0f
                            : guardedDivide(static_cast<float>(shown), static_cast<float>(vitalityIni), 0.0f) * 100.0f;
    };
    // From 0 to a vitality of 2000 the gauge shows 600, 1200, 1800, 2000 on successive frames.
    if (vitality > dispVitality) {
        // The gauge refills at 600 a frame after a phase change.
        const int shown = vitality < dispVitality + 600 ? vitality : dispVitality + 600;
        game->setEnemyLifeGage(percent(shown), patternId);
        dispVitality = shown;
    } else {
        // Damage shows at once. dispVitality stays as it is, so the refill above resumes only when
        // vitality exceeds it.
        game->setEnemyLifeGage(percent(vitality), patternId);
    }
}

// Segments run back to back on the phaseFrame clock: with durations 10 and 20 the second is active
// from frame 10 to 29. This sets velocity, and update() applies it. A segment with speed 0 covers
// a distance, one with sineFlg weaves, and the rest fly by angle and speed under the wall rules.
void Enemy::setDxDyByMoveCommand() {
    if (moveCommandList.empty()) return;  // a script may steer by velocity itself
    // With segments queued but none active, the enemy stands still.
    velocity = {0, 0};

    // Find the segment active at phaseFrame. In debug builds, complain about a
    // segment appended since the last step that ended before this frame (one
    // that ends on it, like the one-frame wait road enemies open with, is fine).
    // A boss's pattern may queue moves faster than the clock runs them (the
    // wander of stage 5's second boss falls behind by design): those segments
    // are passed over, never run.
    int start = 0;
    size_t index = 0;
    // A list shorter than last time has been cleared, so its segments count as new again.
    if (moveCommandList.size() < movesSeen_) movesSeen_ = 0;
    MoveCommand* active = nullptr;
    int i = 0;
    for (MoveCommand& m : moveCommandList) {
        assert(index < movesSeen_ || m.duration <= 0 || start + m.duration >= phaseFrame || isBossKind(enemyType));
        // A segment of zero length matches no frame, so m.duration is above 0 in the divisions
        // below.
        if (!active && phaseFrame >= start && phaseFrame < start + m.duration) {
            active = &m;
            i = phaseFrame - start;
        }
        start += m.duration;
        ++index;
    }
    movesSeen_ = moveCommandList.size();
    if (!active) return;
    const MoveCommand& m = *active;

    if (m.speed == 0) {
        if (i == 0) {
            // A wait has no direction, so it keeps the angle of the move before it.
            if (m.dx != 0 || m.dy != 0) moveAngle = angleOf(m.dx, m.dy);
            speed = 0;
        }
        if (!m.easeFlg) {
            velocity = {m.dx / static_cast<float>(m.duration), m.dy / static_cast<float>(m.duration)};
        } else {
            // A half-cosine curve that covers exactly (dx, dy).
            const int a = 180 * i / m.duration + 270;
            // b on one frame equals a on the next, even after integer division. The sine
            // differences therefore add up without a gap from sin 270 = -1 to sin 450 = 1, and
            // half of that total is exactly 1.
            const int b = (180 * i + 180) / m.duration + 270;
            const float k = (MyMathUtil::sin(static_cast<float>(b)) - MyMathUtil::sin(static_cast<float>(a))) / 2.0f;
            velocity = {m.dx * k, m.dy * k};
        }
        return;
    }

    // Copied once, because the frames that follow change moveAngle and wallCount on the enemy and
    // leave the segment as it was queued.
    if (i == 0) {
        speed = m.speed;
        moveAngle = m.moveAngle;
        wallMode = m.wallMode;
        wallCount = m.wallCount;
        moveExtraParam = m.extraParam;
        moveStopFlg = m.stopFlg;
    }
    if (m.sineFlg) {
        // Here angleStep is the speed of the wobble and does not turn moveAngle: a step of 6
        // repeats every 60 frames.
        const float wobble = MyMathUtil::sin(static_cast<float>(phaseFrame) * m.angleStep);
        velocity = {speed * MyMathUtil::cos(moveAngle) + m.dx * wobble,
                    speed * MyMathUtil::sin(moveAngle) + m.dy * wobble};
        return;
    }
    // The first frame flies at the given angle; with a step of 2 it has turned 20 degrees by i =
    // 10.
    if (i > 0) moveAngle += m.angleStep;
    const eng::Vec2 p = getPosition();
    if (wallMode == 2 && wallCount >= 1) {
        if (p.x > 320 || p.x < 0) {
            // Mirrors left and right: 30 becomes 150. The top and bottom below mirror up and down:
            // 30 becomes 330.
            moveAngle = 180.0f - moveAngle;
            --wallCount;
        }
        if (p.y > 480 || p.y < 40) {
            moveAngle = 360.0f - moveAngle;
            --wallCount;
        }
        if (moveAngle < 0) moveAngle += 360.0f;
    }
    velocity = {speed * MyMathUtil::cos(moveAngle), speed * MyMathUtil::sin(moveAngle)};
    // Replaces the velocity of that axis for one frame with a jump across the field: x 321 lands
    // on 1, and y 481 on 41.
    if (wallMode == 3 && wallCount >= 1) {
        // Reappears at the opposite edge of the field.
        if (p.x > 320) { velocity.x = -320; --wallCount; }
        else if (p.x < 0) { velocity.x = 320; --wallCount; }
        if (p.y > 480) { velocity.y = -440; --wallCount; }
        else if (p.y < 40) { velocity.y = 440; --wallCount; }
    }
    // The first six frames ignore the edge, so an enemy that starts outside can fly in. After that
    // it is held where it crossed, since the test holds again on the following frames.
    if (wallMode == 1 && i >= 6) {
        if (p.x < 0 || p.x > winSize.width || p.y < 40 || p.y > winSize.height) {
            velocity = {0, 0};
            moveStopFlg = 1;
        }
    }
}

// ---------------------------------------------------------------- helpers kept with the class

// The older life bar's picture. Only this helper opens it and no fight calls
// the helper, so a pack need not hold it.
constexpr const char* kEnemyLifeBar = "e_life_bar.png";

// Returns null when the picture cannot be had. The local reference ends on return, so the pointer
// relies on the scene keeping the child.
eng::Sprite* Enemy::createLifeGage() {
    GameLayer* game = GameLayer::getGameLayer();
    eng::RefPtr<eng::Sprite> bar = enemyImage(kEnemyLifeBar);
    if (!bar) return nullptr;
    bar->setAnchorPoint({0, 0});
    bar->setScaleY(0.5f);
    bar->setPosition(10, 470);
    if (game->getGameMode() == 1) bar->setOpacity(0);
    game->addChild(bar.get(), GameLayer::kZOrderTop, GameLayer::kTagLifeGage);
    return bar.get();
}

// Speed stays 0 from the empty record, which is what makes setDxDyByMoveCommand treat dx and dy as
// a distance. The returned record is the queued one, so callers can fill in more fields.
Enemy::MoveCommand& Enemy::moveBy(float dx, float dy, int duration, bool easeFlg, int wallMode_, int wallCount_,
                                  int extraParam, int stopFlg) {
    MoveCommand m{};
    m.dx = dx;
    m.dy = dy;
    m.easeFlg = easeFlg;
    m.duration = duration;
    m.wallMode = wallMode_;
    m.wallCount = wallCount_;
    m.extraParam = extraParam;
    m.stopFlg = stopFlg;
    moveCommandList.push_back(m);
    return moveCommandList.back();
}

// The distance is measured from where the enemy is now, not where it will be when the segment
// starts. At x 100 with +50 already queued, moveTo 200 queues +100 and ends at 250.
Enemy::MoveCommand& Enemy::moveTo(float x, float y, int duration, bool easeFlg, int wallMode_, int wallCount_,
                                  int extraParam, int stopFlg) {
    return moveBy(x - getPositionX(), y - getPositionY(), duration, easeFlg, wallMode_, wallCount_, extraParam,
                  stopFlg);
}

Enemy::MoveCommand& Enemy::stopMove(int duration, int wallMode_, int wallCount_, int extraParam, int stopFlg) {
    return moveBy(0, 0, duration, false, wallMode_, wallCount_, extraParam, stopFlg);
}

Enemy::MoveCommand& Enemy::moveWithAngleSpeed(float angle, float speed_, float angleStep, int duration,
                                              int wallMode_, int wallCount_, int extraParam, int stopFlg) {
    MoveCommand& m = moveBy(0, 0, duration, false, wallMode_, wallCount_, extraParam, stopFlg);
    m.moveAngle = angle;
    m.speed = speed_;
    m.angleStep = angleStep;
    return m;
}

// The speed must not be 0: that case is tested before sineFlg and would take dx and dy as a plain
// distance.
Enemy::MoveCommand& Enemy::moveSineCurve(float angle, float speed_, float dx, float dy, float angleStep,
                                         int duration, int wallMode_, int wallCount_, int extraParam, int stopFlg) {
    MoveCommand& m = moveWithAngleSpeed(angle, speed_, angleStep, duration, wallMode_, wallCount_, extraParam, stopFlg);
    m.dx = dx;
    m.dy = dy;
    m.sineFlg = true;
    return m;
}
