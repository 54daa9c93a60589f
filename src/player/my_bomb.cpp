/*
 * Builds bomb parts from a table of looks and reaches, and runs the frame loop they share. The
 * factory copies a table row into a new part; update then hands the frame's starting point to the
 * character's step, which moves the part and returns the point to test against the screen edges. A
 * part leaves either through that test or through endFlg, which a step raises by way of endAt.
 * Both rely on frameCount, which advances once per unfrozen frame, after the step.
 */
#include "player/my_bomb.h"

#include <algorithm>

#include "app/my_math_util.h"
#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "player/player_world.h"

namespace {

constexpr int kChargeEffectShake = 99;

// What each bomb part kind looks like and how far it reaches.
struct BombKindInfo {
    const char* frame;
    float hitRadius;  // 0: the part's own step sets it, if ever
    int outCheckDelay;
    float scale;      // extra scale applied at creation, 1 for none
    float scaleX;     // the beam of the second character opens from nothing
    bool additive;
};

constexpr int kFirstBombKind = kMyBulletTolvieBomb;
constexpr int kLastBombKind = kMyBulletDrossaBomb2;

// Rows are found by position, kind minus kFirstBombKind, so they must stay in the order of the
// kinds: kind 65 reads row 3.
constexpr BombKindInfo kBombKinds[] = {
    /* 62 */ {"mybomb_tolvie_01.png", 40, 320, 1, 1, true},
    /* 63 */ {"mybomb_grenda_01.png", 128, 200, 1, 0, true},
    /* 64 */ {"mybomb_grenda_02.png", 0, 200, 1, 1, true},
    /* 65 */ {"mybomb_ovlin_01.png", 24, 0, 1, 1, true},
    /* 66 */ {"mybomb_delphe_01.png", 80, 0, 1, 1, false},
    /* 67 */ {"mybomb_delphe_02.png", 80, 0, 1, 1, false},
    /* 68 */ {"mybomb_quilla_01.png", 110, 0, 1, 1, true},
    /* 69 */ {"mybomb_quilla_02.png", 110, 0, 1, 1, true},
    /* 70 */ {"mybomb_quilla_03.png", 110, 0, 1, 1, true},
    /* 71 */ {"mybomb_bastre_01.png", 64, 0, 1, 1, true},
    /* 72 */ {"mybomb_nerth_01.png", 100, 0, 1, 1, true},
    /* 73 */ {"mybomb_valko_01.png", 160, 0, 1, 1, true},
    /* 74 */ {"mybomb_himbel_01.png", 100, 0, 1, 1, true},
    /* 75 */ {"mybomb_himbel_02.png", 0, 0, 1, 1, true},
    /* 76 */ {"mybomb_ostrid_01.png", 160, 0, 1, 1, true},
    /* 77 */ {"mybomb_ostrid_02.png", 160, 0, 1, 1, true},
    /* 78 */ {"mybomb_murrow_01.png", 100, 0, 1, 1, true},
    /* 79 */ {"mybomb_murrow_01.png", 0, 0, 1, 1, true},
    /* 80 */ {"mybomb_pellane_01.png", 120, 0, 1, 1, true},
    /* 81 */ {"mybomb_drossa_01.png", 30, 500, 2, 2, true},
    /* 82 */ {"mybomb_drossa_02.png", 30, 500, 2, 2, true},
};
// Stops the build when a kind is added without its row, which would let bombKindInfo read past the
// table.
static_assert(sizeof(kBombKinds) / sizeof(kBombKinds[0]) == kLastBombKind - kFirstBombKind + 1);

const BombKindInfo* bombKindInfo(int kind) {
    if (kind < kFirstBombKind || kind > kLastBombKind) return nullptr;
    return &kBombKinds[kind - kFirstBombKind];
}

}  // namespace

eng::RefPtr<MyBomb> MyBomb::spriteWithFile(kMyBullet bombType, int bombDamage, float bombAngle, int bombRemainTime,
                                           int variant, int bombParam1, int bombParam2, int bombParam3) {
    const BombKindInfo* info = bombKindInfo(bombType);
    if (!info) return nullptr;
    eng::RefPtr<eng::SpriteFrame> frame = PlayAssets::findFrame(info->frame);
    if (!frame) return nullptr;
    auto part = eng::makeRef<MyBomb>(bombDamage, bombAngle, bombRemainTime, variant, bombParam1, bombParam2,
                                     bombParam3);
    part->setSpriteFrame(frame);
    part->bombType = bombType;
    if (info->hitRadius > 0) part->hitBombDiag = info->hitRadius;
    part->outCheckDelay = info->outCheckDelay;
    if (info->scale != 1.0f) part->setScale(info->scale);
    // Must follow setScale, which would overwrite the width. Only the row with scale 1 and scaleX
    // 0 differs, so that beam starts with no width and its step widens it.
    if (info->scaleX != info->scale) part->setScaleX(info->scaleX);
    part->scheduleUpdate();
    if (info->additive) part->setBlendFunc(eng::BlendFunc::additive());
    if (bombType == kMyBulletBastreBomb && variant == 1) part->runAction(eng::FlipX::create(true));
    return part;
}

MyBomb::MyBomb(int bombDamage_, float bombAngle_, int bombRemainTime_, int variant_, int bombParam1_,
               int bombParam2_, int bombParam3_)
    : bombDamage(bombDamage_),
      winSize(eng::Director::shared().getWinSize()),
      bombAngle(bombAngle_),
      bombRemainTime(bombRemainTime_),
      variant(variant_),
      bombParam1(bombParam1_),
      bombParam2(bombParam2_),
      bombParam3(bombParam3_) {
    // Turns a counter-clockwise angle into a clockwise rotation: 90, straight up, gives 360 and
    // leaves the picture as drawn.
    setRotation(450.0f - bombAngle);
    if (GameLayer* g = GameLayer::getGameLayer()) charaId = g->getSelectCharaNum();
}

void MyBomb::update(float /*dt*/) {
    if (PlayerWorld::frozen()) return;
    // Checked before the step, so a part flagged on one frame still finishes that frame and goes
    // on the next unfrozen one.
    if (endFlg) {
        removeFromParent(true);
        return;
    }
    const eng::Vec2 start = getPosition();
    const eng::Vec2 tested = stepBehaviour(start);
    // The edge test waits until the delay has run out; a part with delay 0 is tested from its
    // first frame.
    if (outCheckDelay > 0) {
        outCheckDelay -= 1;
    } else if (offScreen(tested)) {
        removeFromParent(true);
        return;
    }
    frameCount += 1;
}

// The left, right and top edges allow one picture size of slack, the bottom edge none.
bool MyBomb::offScreen(eng::Vec2 p) const {
    const eng::Size& c = getContentSize();
    return p.x > winSize.width + c.width || p.x < -c.width || p.y > winSize.height + c.height || p.y < 0.0f;
}

void MyBomb::endAt(int n) {
    // An exact match is enough because frameCount rises by one; a negative n would never match.
    if (frameCount == n) endFlg = true;
}

void MyBomb::vanish() {
    // The clamp matters at step 29, where 255 - 261 is -6 and would wrap to a bright 250.
    setOpacity(static_cast<uint8_t>(std::clamp(255 - 9 * vanishStep, 0, 255)));
    vanishStep += 1;
}

// A shake holds its offset until the next call, so the steps finish with still = true to bring the
// scene back.
void MyBomb::shakeScreen(bool still) {
    eng::Vec2 offset;
    if (!still) {
        const int dx = MyMathUtil::random(-5, 5);
        const int dy = MyMathUtil::random(-5, 5);
        offset = {static_cast<float>(dx), static_cast<float>(dy)};
    }
    PlayerWorld::chargeEffect(offset, kChargeEffectShake, 0, 0, 0.0f, 0.0f);
}
