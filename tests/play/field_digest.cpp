/*
 * Boils a running play scene down to one 64-bit hash for each part of the field. The scene-wide
 * fold() walks the play layer's children; foldChild() picks a child's part by its type and mixes
 * in its game state, then foldTree() mixes what it and its descendants show into the same part.
 * The counters, the layer itself, the rest of the scene and the number of children per part
 * follow. Digests carry on from call to call, so two runs compare equal only if they fold the same
 * things in the same order from start(). Sounds go into AudioDigest's own hash, apart from
 * Digests.
 */
#include "field_digest.h"

#include <bit>
#include <string>

#include "enemies/enemy.h"
#include "engine/scene/sprite.h"
#include "engine/ui/label.h"
#include "play/game_layer.h"
#include "player/laser.h"
#include "player/my_bomb.h"
#include "player/my_bullet.h"
#include "player/my_ship.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet.h"
#include "shots/enemy_delay.h"
#include "shots/enemy_laser.h"
#include "shots/game_item.h"

namespace fielddigest {
namespace {

// One digest being folded into: every value changes it, and the same values
// in another order give another digest.
class Fold {
public:
    // Keeps a reference and writes each step straight into the digest, so several Folds on one
    // digest, even temporary ones, simply carry on from each other. The digest must outlive them.
    explicit Fold(uint64_t& h) : h_(h) {}
    Fold& operator<<(uint64_t v) {
        // Multiplying by an odd constant loses nothing but carries changes only towards the high
        // bits; the shift below brings them back down. Both steps can be undone, so from the same
        // state two different values always give different digests.
        h_ = (h_ ^ v) * 0x100000001b3ull;
        h_ ^= h_ >> 29;
        return *this;
    }
    // Goes through 32 bits first, so a negative number isn't sign-extended: -1 is folded as
    // 4294967295. Enums, sizes and colour channels are cast to int by the callers to land here.
    Fold& operator<<(int v) { return *this << static_cast<uint64_t>(static_cast<uint32_t>(v)); }
    Fold& operator<<(bool v) { return *this << static_cast<uint64_t>(v ? 1 : 2); }
    // Bits are stricter than ==: a difference in the last place shows, and 0.0 and -0.0 count as
    // different.
    Fold& operator<<(float v) { return *this << static_cast<uint64_t>(std::bit_cast<uint32_t>(v)); }
    Fold& operator<<(eng::Vec2 v) { return *this << v.x << v.y; }
    // The length after the characters marks where a string ends: "ab" then "c" folds a, b, 2, c,
    // 1, but "a" then "bc" folds a, 1, b, c, 2. An empty string still folds its 0.
    Fold& operator<<(const std::string& s) {
        for (unsigned char c : s) *this << static_cast<uint64_t>(c);
        return *this << static_cast<uint64_t>(s.size());
    }

private:
    uint64_t& h_;
};

// What every node shows: where and how it is drawn, its picture or text.
void foldNode(Fold& f, eng::Node& n) {
    f << n.getNodeKind() << n.getTag() << n.getLocalZOrder() << n.getPosition() << n.getRotation()
      << n.getScaleX() << n.getScaleY() << n.isVisible() << static_cast<int>(n.getOpacity())
      << static_cast<int>(n.getColor().r) << static_cast<int>(n.getColor().g) << static_cast<int>(n.getColor().b)
      << n.getAnchorPoint();
    if (auto* s = dynamic_cast<eng::Sprite*>(&n)) {
        // The picture is told by its frame's rectangle, not by a texture name. A sprite without a
        // frame adds only its flips.
        if (const eng::SpriteFrame* frame = s->getSpriteFrame()) {
            const eng::Rect& r = frame->getRect();
            f << r.origin << r.size.width << r.size.height;
        }
        f << s->isFlippedX() << s->isFlippedY();
    } else if (auto* l = dynamic_cast<eng::Label*>(&n)) {
        // The text colour is kept apart from the node colour folded above, and has an alpha of its
        // own.
        const eng::Color4B& c = l->getTextColor();
        f << l->getString() << static_cast<int>(c.r) << static_cast<int>(c.g) << static_cast<int>(c.b)
          << static_cast<int>(c.a);
    }
}

void foldTree(Fold& f, eng::Node& n) {
    foldNode(f, n);
    // The count comes before the children so that the tree's shape matters: a node with two
    // children differs from a chain of three nodes. Children are folded in the order they are
    // visited, so a changed order shows too.
    f << static_cast<int>(n.getChildrenCount());
    n.forEachChild([&](eng::Node* c) { foldTree(f, *c); });
}

void foldEnemy(Fold& f, const Enemy& e) {
    // Position and scale are left to foldTree(), as for the other kinds below. Of the command
    // lists only the lengths are folded, so a changed command shows once it changes the enemy or
    // what it fires.
    f << e.enemyType << e.patternId << e.vitality << e.vitalityIni << e.score << e.bossPhase << e.finished
      << e.finishSetFlg << e.finishCount << e.moveAngle << e.speed << e.age << e.velocity << e.rotateAngle
      << e.hitDis << e.hitIs << e.hitByShotIs << e.hitByBombIs << e.noVanishTime << e.phaseFrame
      << e.patternFrame << e.dispVitality << e.wallMode << e.wallCount << e.laserLocked
      << static_cast<int>(e.moveCommandList.size()) << static_cast<int>(e.bulletCommandList.size())
      << static_cast<int>(e.laserCommandList.size()) << static_cast<int>(e.beamCommandList.size())
      << static_cast<int>(e.delayCommandList.size()) << static_cast<int>(e.itemCommandList.size());
}

void foldBullet(Fold& f, const EnemyBullet& b) {
    f << static_cast<int>(b.getBulletType()) << b.getBlend() << b.getMoveAngle() << b.getSpeed() << b.getVelocity()
      << b.getFrameCount() << b.getRotateFlg() << b.getRotateAngle() << b.getFinished() << b.getGrazeFlg()
      << b.getHitHantei() << b.getHitDis() << b.getBombNoVanishFlg() << b.getPenetrate() << b.getVanishStep()
      << b.getColorNo() << b.getSpinAngle() << b.getAppearCount() << b.getFuncParam(1) << b.getFuncParam(2)
      << b.getFuncParam(3) << b.getBulletScale();
}

void foldStretched(Fold& f, const StretchedShot& s) {
    // The four corner points are folded besides the node's own place, so a change in the shot's
    // stretched shape shows by itself.
    f << s.getFinished() << s.getGrazeFlg() << s.getHitHantei() << s.getFrameCount() << s.getVanishStep()
      << s.getStructX1() << s.getStructY1() << s.getStructX2() << s.getStructY2() << s.getStructX3()
      << s.getStructY3() << s.getStructX4() << s.getStructY4();
}

void foldLaser(Fold& f, const EnemyLaser& l) {
    foldStretched(f, l);
    f << static_cast<int>(l.getLaserType()) << l.getMoveAngle() << l.getSpeed() << l.getMoveDelay()
      << l.getCurWidthScale() << l.getCurLengthScale();
}

void foldBeam(Fold& f, const EnemyBeam& b) {
    foldStretched(f, b);
    f << static_cast<int>(b.getBeamType()) << b.getAimAngle() << b.getMoveAngle() << b.getCurWidthScale()
      << b.getBeamLength() << b.getFuncParam(1) << b.getFuncParam(2) << b.getFuncParam(3);
}

void foldItem(Fold& f, const GameItem& i) {
    f << static_cast<int>(i.getItemType()) << i.getRotateAngle() << i.getFinished() << i.getCollectFlg()
      << i.getHitHantei() << i.getHitDis() << i.getCloseFlg() << i.getSpeed() << i.getMoveAngle()
      << i.getFrameCount();
}

void foldDelay(Fold& f, const EnemyDelay& d) {
    f << d.getFinished() << d.getCurScale() << d.getFrameCount() << d.getMoveAngle();
}

void foldMyBullet(Fold& f, const MyBullet& b) {
    f << static_cast<int>(b.getBulletType()) << b.getBulletDamage() << b.getPenetrate() << b.getPenetrateCnt()
      << b.getHitDis() << b.getFinished() << b.getHitHantei() << b.getMoveAngle() << b.getSpeed()
      << b.getMoveType() << b.getVariant() << b.getAge() << b.getBreakColour() << b.getVanishStep()
      << b.getOldPoint1();
}

void foldMyBomb(Fold& f, const MyBomb& b) {
    f << static_cast<int>(b.getBombType()) << b.getBombDamage() << b.getFinished() << b.getHitHantei()
      << b.getHitBombDiag() << b.getOldPoint() << b.getTarPoint() << b.getFrameCount() << b.getVariant()
      << b.getBombRemainTime() << b.getBombParam1() << b.getBombParam2() << b.getBombAngle() << b.getEndFlg()
      << b.getOutCheckDelay() << b.getCharaId() << b.getExtraDelay();
}

void foldShip(Fold& f, const MyShip& s) {
    f << static_cast<int>(s.getBullet()) << s.getIsMoved() << s.getCharaFlg() << s.getTouchPos()
      << s.getTouchDelta() << s.getBulletDamage() << s.getVitality() << s.getSinceDamaged() << s.getBombFlg()
      << s.getBombNoDamageFlg() << s.getBombDurationCnt() << s.getBombRemainTime() << s.getBombMutekiCnt()
      << s.getMyShotValidFlg() << s.getNoBombInReturnFlg() << s.getAfterDamagedCnt() << s.getShotFrameCount()
      << s.getShotCounter() << s.getSlashCycleCount() << s.getSubShotAngle() << s.getBombPos()
      << s.getBombSubCount();
}

void foldCounters(Fold& f, GameLayer& g) {
    // Score and displayed score are both folded, so a difference in the counting-up of the display
    // alone also shows.
    f << g.getScore() << g.getDispScore() << g.getGrazeCount() << g.getLifeCount() << g.getMyShipBombNum()
      << g.getLimitTime() << g.getLimitTimeMax() << g.getFrameCount() << g.getPlayClock()
      << g.getSelectBossNum() << g.getSelectPhaseNum() << g.getMyShipHitCnt() << g.getMyBombUsedCnt()
      << g.getItemBonusCount() << g.getBossExistCount() << g.getGameEffect() << g.getSpellModeFlg()
      << g.getEBulettFlg() << g.getBulettClearFlg() << g.getMyshipShotFlg() << g.getHitAcceptFlg()
      << g.getHitAcceptTime() << g.getMyBombCutInFlg() << g.getUsedBombInSpellFlg() << g.effectWallX
      << g.effectPushX << g.effectPushY;
}

// T is deduced from both the function and the node and must come out the same. A derived shot
// therefore needs a function taking exactly its type: foldStretched() with an EnemyLaser would not
// compile.
template <class T>
Part foldAs(Digests& d, Part part, void (*how)(Fold&, const T&), const T& node) {
    Fold f(d[part]);
    how(f, node);
    return part;
}

void foldPlayerLaser(Fold& f, const Laser& l) { f << l.getCanceled() << l.getStreakTag() << l.hasStreak(); }

// Folds what a child of the play scene is beyond a node into its part, and
// returns the part.
Part foldChild(Digests& d, eng::Node& n) {
    // The first match returns, so a child belongs to one part only. A new kind of node without a
    // line here falls through to the scene part, with nothing folded beyond what foldTree() sees.
    if (auto* e = eng::nodeCast<Enemy>(&n)) return foldAs(d, kEnemies, foldEnemy, *e);
    if (auto* b = eng::nodeCast<EnemyBullet>(&n)) return foldAs(d, kBullets, foldBullet, *b);
    if (auto* l = eng::nodeCast<EnemyLaser>(&n)) return foldAs(d, kLasers, foldLaser, *l);
    if (auto* b = eng::nodeCast<EnemyBeam>(&n)) return foldAs(d, kBeams, foldBeam, *b);
    if (auto* i = eng::nodeCast<GameItem>(&n)) return foldAs(d, kItems, foldItem, *i);
    if (auto* b = eng::nodeCast<MyBullet>(&n)) return foldAs(d, kPlayer, foldMyBullet, *b);
    if (auto* m = dynamic_cast<EnemyDelay*>(&n)) return foldAs(d, kBullets, foldDelay, *m);
    if (auto* b = dynamic_cast<MyBomb*>(&n)) return foldAs(d, kPlayer, foldMyBomb, *b);
    if (auto* s = dynamic_cast<MyShip*>(&n)) return foldAs(d, kPlayer, foldShip, *s);
    if (auto* l = dynamic_cast<Laser*>(&n)) return foldAs(d, kPlayer, foldPlayerLaser, *l);
    const int tag = n.getTag();
    // Bomb pictures that are no MyBomb are known only by their tag; they count for the player but
    // have no state of their own to fold.
    if (tag == GameLayer::kTagMyBomb || tag == GameLayer::kTagMyBombEffect) return kPlayer;
    return kScene;
}

}  // namespace

const char* partName(int part) {
    // The names stand in the order of Part. A part added there without a name here would leave a
    // null pointer at the end of the array.
    static const char* const kNames[kPartCount] = {"enemies", "bullets",  "lasers", "beams", "items",
                                                   "player",  "counters", "scene",  "sound"};
    return part >= 0 && part < kPartCount ? kNames[part] : "?";
}

Digests start() {
    Digests d;
    // Every part starts from the same value; since it isn't zero, even a first folded 0 changes
    // the digest.
    d.fill(1469598103934665603ull);
    return d;
}

void fold(GameLayer& game, Digests& d) {
    std::array<int, kPartCount> counts{};
    game.forEachChild([&](eng::Node* c) {
        // This has to come first, as it tells which digest the child's tree goes into.
        const Part p = foldChild(d, *c);
        ++counts[p];
        Fold f(d[p]);
        foldTree(f, *c);
    });
    Fold counters(d[kCounters]);
    foldCounters(counters, game);
    // The play scene's own place (the bombs shake it) and whatever else the scene holds.
    Fold scene(d[kScene]);
    // Only the layer's own node, not its tree: its children are already in their parts.
    foldNode(scene, game);
    if (eng::Node* root = game.getParent()) {
        root->forEachChild([&](eng::Node* c) {
            // Skips the play layer among its siblings, or its whole tree would be folded a second
            // time, into the scene part.
            if (c != &game) foldTree(scene, *c);
        });
    }
    // Every part gets its count, even a zero, so all digests move on with each call. No child is
    // ever sorted into the counters or the sound part, so those two always get 0.
    for (int p = 0; p < kPartCount; ++p) Fold(d[p]) << counts[p];
}

// The cast keeps all 64 bits, so -1 folds differently here than through the int overload.
void fold(Digests& d, Part part, int64_t value) { Fold(d[part]) << static_cast<uint64_t>(value); }

int AudioDigest::play(const std::string& file, bool loop, float volume) {
    // The base class hands out the id, which is folded last. Equal digests therefore also need the
    // same ids, not just the same sounds.
    const int id = NullAudioEngine::play(file, loop, volume);
    Fold(digest_) << 1 << file << loop << volume << id;
    return id;
}

// The leading number, 1 to 4, tells the four requests apart, so a stop and a volume change for the
// same id can't be mistaken for each other.
void AudioDigest::stop(int id) { Fold(digest_) << 2 << id; }

void AudioDigest::stopAll() { Fold(digest_) << 3; }

void AudioDigest::setVolume(int id, float volume) { Fold(digest_) << 4 << id << volume; }

}  // namespace fielddigest
