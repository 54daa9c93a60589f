// How every character's bomb parts live, frame by frame: t is the part's own
// frame count, "remain" the bomb length it was given.
#include <algorithm>

#include "app/my_math_util.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "player/player_world.h"

namespace {

constexpr int kSeShot3 = 10;

// k x t worked out in double precision and kept as a float, as every timeline
// below does it.
float times(double k, int t) { return static_cast<float>(k * static_cast<double>(t)); }

uint8_t opacityOf(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

eng::Vec2 shipPos() {
    GameLayer* g = GameLayer::getGameLayer();
    return g ? g->getMyShipPos() : eng::Vec2();
}

eng::Vec2 shipTarget() {
    MyShip* s = PlayerWorld::ship();
    return s ? s->getEOldPoint0() : eng::Vec2(160, 100);
}

eng::Vec2 unit(float degrees) { return {MyMathUtil::cos(degrees), MyMathUtil::sin(degrees)}; }

// Fade in by `rise` per frame up to full, hold, then fade out over the last
// `tail` frames by `fall` per frame.
uint8_t fadeInHoldOut(int t, int remain, int rise, int tail, int fall) {
    if (t <= 255 / rise) return opacityOf(rise * t);
    if (t < remain - tail) return 255;
    return opacityOf(fall * (remain - t) - 1);
}

}  // namespace

eng::Vec2 MyBomb::advance(eng::Vec2 start, float angle, float length) {
    const eng::Vec2 next = start + unit(angle) * length;
    setPosition(next);
    return next;
}

eng::Vec2 MyBomb::stepBehaviour(eng::Vec2 start) {
    switch ((charaId - 9) / 2) {
        case 1: return stepTolvie(start);
        case 2: return stepGrenda(start);
        case 3: return stepOvlin(start);
        case 4: return stepDelphe(start);
        case 5: return stepQuilla(start);
        case 6: return stepBastre(start);
        case 7: return stepNerth(start);
        case 8: return stepValko(start);
        case 9: return stepHimbel(start);
        case 10: return stepOstrid(start);
        case 11: return stepMurrow(start);
        case 12: return stepPellane(start);
        case 13: return stepDrossa(start);
        default: return start;
    }
}

// The one colliding blast (variant 0) follows the ship, flies to the chosen
// target and explodes there; the orbs (variant 1) circle the ship, scatter
// around the target and burst one after another.
eng::Vec2 MyBomb::stepTolvie(eng::Vec2 start) {
    const int t = frameCount;
    eng::Vec2 tested = start;
    const float opening = MyMathUtil::sin(times(1.5, t));
    if (variant == 0) {
        bombDamage = t <= 227 ? 5 : (t <= 275 ? 201 : 0);
        if (t <= 179) {
            setPosition(shipPos());
            hitBombDiag = t <= 59 ? 20.0f + 80.0f * opening : 100.0f;
        }
        if (t == 180) {
            workPoint = shipTarget() - start;
            extraDelay = 20;
            hitBombDiag = 100;
        }
    } else {
        bombDamage = 0;
        if (t <= 179) {
            const float r = t <= 59 ? 10.0f + 90.0f * opening : 100.0f;
            const eng::Vec2 around = unit(bombAngle - times(2.0, t)) * r;
            setPosition(shipPos() + around +
                        eng::Vec2(static_cast<float>(bombParam1), static_cast<float>(bombParam2)));
        }
        if (t == 180) {
            const int dx = MyMathUtil::random(-60, 60);
            const int dy = MyMathUtil::random(-60, 60);
            workPoint = shipTarget() + eng::Vec2(static_cast<float>(dx), static_cast<float>(dy)) - start;
            extraDelay = MyMathUtil::random(0, 20);
        }
    }
    if (t >= 180 && t <= 239) {
        // A smooth start-and-stop path that covers the whole way in 60 frames.
        const float k = 0.5f * (MyMathUtil::sin(times(3.0, t) - 267.0f) - MyMathUtil::sin(times(3.0, t) - 270.0f));
        tested = start + workPoint * k;
        setPosition(tested);
    }
    if (variant != 0 && t >= extraDelay + 240) {
        if (t == extraDelay + 240) PlayerWorld::soundEffect(kSeShot3);
        setScale(std::min(1.0f + 0.05f * static_cast<float>(growCount), 2.0f));
        growCount += 1;
        if (t == extraDelay + 240) shakeScreen(false);
        if (t == extraDelay + 242) shakeScreen(true);
    }
    endAt(extraDelay + 256);
    return tested;
}

// Six invisible hit zones and two beams stand on the ship; the streaks rise
// from it and all narrow together in the bomb's last 20 frames.
eng::Vec2 MyBomb::stepGrenda(eng::Vec2 start) {
    const int t = frameCount;
    const int remain = bombRemainTime;
    const eng::Vec2 ship = shipPos();
    if (variant == 0) {
        if (bombParam2 == 0) {
            hitBombDiag = 128;
        } else {
            float sx = t <= 19 ? times(0.05, t) : 1.0f;
            if (t >= remain - 20) sx = 1.0f - times(0.05, t - (remain - 20));
            setScaleX(sx);
        }
        setPosition({ship.x, ship.y + static_cast<float>(bombParam1)});
        endAt(remain);
    } else {
        float sx = t <= 19 ? times(0.1, t) : 1.0f;
        if (t + bombParam1 > remain - 20) sx = 1.0f - times(0.05, t + bombParam1 - (remain - 20));
        setScaleX(std::clamp(sx, 0.0f, 1.0f));
        setPosition({ship.x, ship.y + times(10.0, t)});
    }
    return start;
}

// Three coloured spheres swell slowly, then burst to a huge size and fade.
eng::Vec2 MyBomb::stepOvlin(eng::Vec2 start) {
    const int t = frameCount;
    const int remain = bombRemainTime;
    float s = 30.0f;
    if (t <= 99) s = 1.0f + times(0.03, t);
    else if (t <= 199) s = 4.0f + times(0.6, t - 100);
    setScale(s);
    hitBombDiag = 24.0f * s;
    if (t >= remain - 64) setOpacity(opacityOf(4 * remain - 4 * t - 56));
    endAt(remain);
    return start;
}

// An invisible growing blast where the bomb went off, and knives that curl
// away from the ship.
eng::Vec2 MyBomb::stepDelphe(eng::Vec2 start) {
    const int t = frameCount;
    if (variant == 0) {
        const float s = std::min(1.0f + times(0.2, t), 12.0f);
        setScale(s);
        hitBombDiag = 80.0f * s;
        if (GameLayer* g = GameLayer::getGameLayer()) setPosition(g->getMyBombPos());
        endAt(bombRemainTime);
        return start;
    }
    if (t == 0) {
        setScaleY(1.2f);
        setRotation(450.0f - bombAngle);
    }
    const float b = bombParam1 == 0 ? bombAngle + times(0.4, t) : bombAngle - times(0.4, t);
    setRotation(450.0f - b);
    setOpacity(t <= 3 ? opacityOf(64 * t) : 255);
    return advance(start, b, 8.0f);
}

// Three wheels turning on the ship, fading in and out.
eng::Vec2 MyBomb::stepQuilla(eng::Vec2 start) {
    const int t = frameCount;
    const float a = variant == 1 ? bombAngle + times(1.8, t) : bombAngle - times(1.8, t);
    setRotation(450.0f - a);
    setOpacity(fadeInHoldOut(t, bombRemainTime, 16, 32, 8));
    setPosition(shipPos());
    endAt(bombRemainTime);
    return start;
}

// A slash somewhere on the field: it shows from its second frame and fades.
eng::Vec2 MyBomb::stepBastre(eng::Vec2 start) {
    const int t = frameCount;
    if (t >= 1) setVisible(true);
    setOpacity(t < 30 ? 255 : opacityOf(735 - 16 * t));
    if (t == 0) shakeScreen(false);
    if (t == 2) shakeScreen(true);
    endAt(46);
    return start;
}

// A flickering aura on the ship that takes a new angle every fourth frame.
eng::Vec2 MyBomb::stepNerth(eng::Vec2 start) {
    const int t = frameCount;
    if (t % 4 == 0) setRotation(450.0f - static_cast<float>(MyMathUtil::random(1, 360)));
    setPosition(shipPos());
    setOpacity(fadeInHoldOut(t, bombRemainTime, 32, 8, 32));
    endAt(bombRemainTime);
    return start;
}

// A blast that grows where the bomb went off and fades.
eng::Vec2 MyBomb::stepValko(eng::Vec2 start) {
    const int t = frameCount;
    const float s = std::min(0.2f + times(0.03, t), 1.2f);
    setScale(s);
    hitBombDiag = 160.0f * s;
    setOpacity(t < 40 ? 255 : opacityOf(575 - 8 * t));
    if (t <= 10 && t % 2 == 0) shakeScreen(t == 10);
    endAt(72);
    return start;
}

// Two turning circles that drift slowly up the field.
eng::Vec2 MyBomb::stepHimbel(eng::Vec2 start) {
    const int t = frameCount;
    const int remain = bombRemainTime;
    const eng::Vec2 tested = start + eng::Vec2(0.0f, 0.4f);
    setPosition(tested);
    const float s = std::min(1.0f + times(0.003, t), 2.0f);
    setScale(s);
    if (variant == 1) {
        setRotation(450.0f - (bombAngle - times(4.0, t)));
    } else {
        setRotation(450.0f - (bombAngle + times(4.0, t)));
        hitBombDiag = 100.0f * s;
    }
    setOpacity(fadeInHoldOut(t, remain, 32, 64, 4));
    if (t == remain - 30) hitBombDiag = 0;
    endAt(remain);
    return tested;
}

// Four rings turning in turn, blue to red, and sparks that open and fade.
eng::Vec2 MyBomb::stepOstrid(eng::Vec2 start) {
    const int t = frameCount;
    const int remain = bombRemainTime;
    if (variant == 0) {
        if (t == 0) workPoint.x = bombAngle;
        else workPoint.x += bombParam1 % 2 == 0 ? 1.5f : -1.5f;
        setRotation(450.0f - workPoint.x);
        setOpacity(fadeInHoldOut(t, remain, 16, 64, 4));
        endAt(remain);
    } else {
        if (t == 0) setRotation(450.0f - bombAngle);
        setScale(times(0.02, t));
        if (t >= 60) setOpacity(opacityOf(495 - 4 * t));
        endAt(120);
    }
    return start;
}

// A pulse in mid-field: the first one lasts 150 frames, the later ones 120.
eng::Vec2 MyBomb::stepMurrow(eng::Vec2 start) {
    const int t = frameCount;
    const bool first = variant == 0;
    const int last = first ? 150 : 120;
    const float s = t < last ? 2.0f * MyMathUtil::sin(times(first ? 1.2 : 1.5, t)) : 0.0f;
    setScale(s);
    hitBombDiag = 100.0f * s;
    endAt(last);
    return start;
}

// A wide invisible hit zone on the ship and crosses flying out straight.
eng::Vec2 MyBomb::stepPellane(eng::Vec2 start) {
    if (variant == 0) {
        setScaleX(4.0f);
        setPosition(shipPos());
        endAt(bombRemainTime);
        return start;
    }
    setRotation(450.0f - bombAngle);
    return advance(start, bombAngle, 16.0f);
}

// An invisible growing blast and butterflies on widening spirals.
eng::Vec2 MyBomb::stepDrossa(eng::Vec2 start) {
    const int t = frameCount;
    if (variant == 0) {
        const float s = 1.0f + times(0.07, t);
        setScale(s);
        hitBombDiag = 30.0f * s;
    } else {
        if (t == 0) workPoint = start;
        const bool left = bombParam1 == 1;
        const float b = left ? bombAngle + times(0.5, t) : bombAngle - times(0.5, t);
        setRotation(450.0f - (left ? b + 45.0f : b - 45.0f));
        setPosition(workPoint + unit(b) * static_cast<float>(2 * t + 10));
    }
    if (t <= 58 && t % 2 == 0) shakeScreen(t == 58);
    endAt(bombRemainTime);
    return start;
}
