// Screen effects of a real play scene: hit markers, bomb pictures, control
// effects of the charge-effect library, the spell-card start and the cut-in.
#include "app/game_data.h"
#include "hud_test_util.h"
#include "play/fight_pictures.h"

namespace playtest {
namespace {

// Base for the tests that call the play scene's effects directly. node() looks only among the
// scene's direct children and gives null once the tagged child is gone, so the tests use it to see
// whether an effect still stands.
class Effects : public ShowTest {
protected:
    eng::Node* node(int tag) { return show->getChildByTag(tag); }
    // The position comes last here so that most calls can leave it at the default, while
    // BossChargeEffect takes it first. a, b, f1 and f2 mean something different for each type.
    void charge(int type, int a = 0, int b = 0, float f1 = 0, float f2 = 0, eng::Vec2 pos = {160, 240}) {
        show->BossChargeEffect(pos, type, a, b, f1, f2);
    }
};

// A ship whose invulnerability the test sets.
class HitShip : public MyShip {
public:
    // The scene reads the time since the last hit through the virtual getSinceDamaged(), so
    // setting since is enough to put the ship at any point of its recovery.
    HitShip() : MyShip(kMyBullet{}, 1, 1) {}
    int since = 0;
    int getSinceDamaged() const override { return since; }
};

// The rows run in order on the same markers. The count has to reach 100 for them to come back: 101
// still hides them, 100 shows them, 99 keeps them. The last two rows jump from 240 to 50, past
// 100, and the markers stay hidden.
TEST_F(Effects, HitMarkersVanishOnAHitAndReturnAt100FramesLeft) {
    startShow();
    eng::Node* marker = node(GameLayer::kTagHitMarker);
    eng::Node* marker2 = node(GameLayer::kTagHitMarker2);
    ASSERT_TRUE(marker && marker2);
    auto ship = eng::makeRef<HitShip>();
    ship->setPosition(100, 120);
    show->myShip = ship.get();
    // Starts the first marker fully visible, so the 0 of the first row can only come from
    // updateHitMarkers().
    marker->setOpacity(255);
    for (auto [since, opacity] : {std::pair{240, 0}, {101, 0}, {100, 255}, {99, 255}, {240, 0}, {50, 0}}) {
        ship->since = since;
        show->updateHitMarkers();
        EXPECT_EQ(marker->getOpacity(), opacity) << since;
        EXPECT_EQ(marker2->getOpacity(), opacity) << since;
    }
    EXPECT_EQ(marker2->getPosition(), eng::Vec2(100, 120));
    // Taken after the loop has turned the marker, so the frozen update below is compared with the
    // last angle and not with a fresh one.
    const float turned = marker->getRotation();
    show->setGameEffect(4);  // frozen: follows, does not turn
    ship->setPosition(90, 110);
    show->updateHitMarkers();
    EXPECT_FLOAT_EQ(marker->getRotation(), turned);
    EXPECT_EQ(marker->getPosition(), eng::Vec2(90, 110));
    // The ship belongs to this test's local reference, so the scene lets go of it before that
    // reference ends.
    show->myShip = nullptr;
}

// The background's expected opacity is 3 times the smallest of its age, 60 and the frames left of
// 300. Age 59 gives 177, ages 60 to 240 hold 180, and age 299 has one frame left and gives 3. The
// cut-in has its own, shorter run and is last seen at age 179.
TEST_F(Effects, BombBackgroundAndCutInAgeAndGo) {
    set("SelectChara", 28);
    startShow();
    show->myShip->setBombRemainTime(300);
    show->createBombBG();
    show->showBombCutIn();
    eng::Node* bg = node(GameLayer::kTagBombBG);
    eng::Node* portrait = node(GameLayer::kTagBombCutIn);
    ASSERT_TRUE(bg && portrait);
    EXPECT_EQ(bg->getOpacity(), 0);
    EXPECT_EQ(bg->getColor(), (eng::Color3B{0, 255, 255}));
    EXPECT_FLOAT_EQ(portrait->getScale(), 1.4f);
    std::map<int, int> bgAt, cutAt;
    for (int age = 1; age <= 300; ++age) {
        show->updateImage();
        // The lookup by tag comes before the read because bg and portrait are plain pointers: once
        // the scene removes the node they must not be used. An age without an entry in the map
        // therefore means the picture was gone.
        if (node(GameLayer::kTagBombBG)) bgAt[age] = bg->getOpacity();
        if (node(GameLayer::kTagBombCutIn)) cutAt[age] = portrait->getOpacity();
    }
    EXPECT_EQ(bgAt[1], 3);
    EXPECT_EQ(bgAt[59], 177);
    EXPECT_EQ(bgAt[239], 180);
    EXPECT_EQ(bgAt[240], 180);
    EXPECT_EQ(bgAt[299], 3);
    // count() is used because operator[] would insert the age it asks for. An inserted 180 in
    // cutAt would also spoil the rbegin() check below, which takes the last key as the last age
    // seen.
    EXPECT_EQ(bgAt.count(300), 0u);
    EXPECT_EQ(cutAt[29], 203);
    EXPECT_EQ(cutAt[30], 200);
    EXPECT_EQ(cutAt.count(180), 0u);
    EXPECT_EQ(cutAt.rbegin()->first, 179);
    EXPECT_EQ(show->bombBgCount, 0);
    EXPECT_EQ(show->cutInCount, 0);
}

TEST_F(Effects, BombNameLabelStandsByLanguage) {
    set("SelectChara", 16);
    set("SystemLangVal", 3);
    startShow();
    show->showBombCutIn();
    ASSERT_NE(node(GameLayer::kTagBombNameLabel), nullptr);
    EXPECT_EQ(node(GameLayer::kTagBombNameLabel)->getPosition(), eng::Vec2(0, 313));
    EXPECT_EQ(node(GameLayer::kTagBombNamePlate)->getPosition(), eng::Vec2(16, 300));
    // The plate is drawn without smoothing (its own texture: see the spell practice's marker).
    auto* plate = dynamic_cast<eng::Sprite*>(node(GameLayer::kTagBombNamePlate));
    ASSERT_TRUE(plate && plate->getTexture());
    EXPECT_EQ(plate->getTexture()->getSampling(), eng::Sampling::Nearest);
    // Plate and label run their slide and remove themselves after 4.22 s.
    step(260);
    // At 60 frames a second 4.22 s come to about 253 frames, so 260 steps leave a few to spare.
    EXPECT_EQ(node(GameLayer::kTagBombNameLabel), nullptr);
    EXPECT_EQ(node(GameLayer::kTagBombNamePlate), nullptr);
}

// Each row starts from the effect the row before left behind, so rows can't be moved or dropped
// alone. Type 3 shows it: with effect 5 running it clears to 0, and sent again it sets 1. Types 15
// and 35 come while 28 runs and leave it in place.
TEST_F(Effects, ControlEffectsSwitchAndClear) {
    startShow();
    struct Step {
        int type, a, b;
        int effect;
        bool shotFlg;
    } steps[] = {
        {9, 1, 0, 4, false}, {9, 2, 0, 4, false}, {9, 0, 0, 0, true},  {10, 1, 0, 5, true}, {3, 0, 0, 0, true},
        {3, 0, 0, 1, true},  {11, 0, 0, 0, true}, {11, 0, 0, 6, true}, {8, 0, 0, 0, true},  {8, 1, 0, 3, true},
        {21, 1, 0, 21, true}, {21, 0, 0, 0, true}, {18, 40, 0, 18, true}, {18, 255, 1, 0, true}, {28, 1, 0, 28, true},
        {15, 1, 0, 28, true}, {35, 1, 0, 28, true}, {30, 0, 0, 0, true},
    };
    for (const Step& s : steps) {
        charge(s.type, s.a, s.b);
        EXPECT_EQ(show->getGameEffect(), s.effect) << "type " << s.type << " a " << s.a;
        EXPECT_EQ(show->getMyshipShotFlg(), s.shotFlg) << "type " << s.type;
    }
    // Type 33 with 99 leaves neither an effect nor a wall. Type 34 then sets the wall from f1, cut
    // to a whole number: 123.7 becomes 123.
    charge(33, 99, 0, 0);
    EXPECT_EQ(show->getGameEffect(), 0);
    EXPECT_EQ(show->effectWallX, 0);
    charge(34, 1, 0, 123.7f);
    EXPECT_EQ(show->getGameEffect(), 34);
    EXPECT_EQ(show->effectWallX, 123);
}

TEST_F(Effects, ShipMovesAndBossVitalityChanges) {
    startShow();
    const eng::Vec2 pos(316, 50);
    // The plain sum of (316, 50) and (10, -20) would be (326, 30). The ship is expected at (316,
    // 44) instead: x stays at 316 and y stops at 44.
    charge(19, 0, 0, 10, -20, pos);
    EXPECT_EQ(show->myShip->getPosition(), eng::Vec2(316, 44));
    // Type 17 takes f1 and f2 as the new place itself; the default position passed along has no
    // part in the result.
    charge(17, 0, 0, 30, 90);
    EXPECT_EQ(show->myShip->getPosition(), eng::Vec2(30, 90));

    TestEnemy* one = show->addEnemy(75, {100, 300}, 1, 10000);
    TestEnemy* two = show->addEnemy(76, {200, 300}, 1, 10000);
    TestEnemy* other = show->addEnemy(77, {200, 300}, 0, 10000);
    // a picks the pattern and b is added to the vitality: both enemies of pattern 1 go from 10000
    // to 6000, and the one of pattern 0 keeps its 10000.
    charge(22, 1, -4000);
    EXPECT_EQ(one->getVitality(), 6000);
    EXPECT_EQ(two->getVitality(), 6000);
    EXPECT_EQ(other->getVitality(), 10000);
    other->vitality = 10001;  // above its initial vitality: not restored
    charge(22, 0, 500);
    EXPECT_EQ(other->getVitality(), 10001);
}

TEST_F(Effects, OverlaysAndGradientsComeAndGo) {
    startShow();
    show->removeChildByTag(GameLayer::kTagBackGround3);
    charge(31, 1, 0);  // one overlay only: nothing changes
    EXPECT_FALSE(node(GameLayer::kTagBackGround2)->isVisible());
    // Now neither overlay stands, which is the state in which type 31 makes a new one; b = 3 gives
    // it the tag of the third background. The later call with b = 2 finds that one standing and
    // adds nothing.
    show->removeChildByTag(GameLayer::kTagBackGround2);
    charge(31, 1, 3);
    ASSERT_NE(node(GameLayer::kTagBackGround3), nullptr);
    EXPECT_EQ(show->spellBgCount, 1);
    charge(31, 1, 2);
    EXPECT_EQ(node(GameLayer::kTagBackGround2), nullptr);

    // For type 32, a tells the step: 0 makes the gradient, 1 sets its opacity from f1 cut to a
    // whole number (99.9 becomes 99), and 99 removes it.
    charge(32, 0, 1, 0, 0, {40, 200});
    ASSERT_NE(node(GameLayer::kTagBossEffect4), nullptr);
    charge(32, 1, 1, 99.9f, 0, {50, 210});
    EXPECT_EQ(node(GameLayer::kTagBossEffect4)->getOpacity(), 99);
    charge(32, 99, 1);
    EXPECT_EQ(node(GameLayer::kTagBossEffect4), nullptr);

    // Type 99 moves the play layer itself, not a sprite in it.
    charge(99, 0, 0, 0, 0, {3, -2});
    EXPECT_EQ(show->getPosition(), eng::Vec2(3, -2));
}

// The emitter has no end of its own: it lasts as long as game effect 2 does. After the effect is
// cleared it may take up to 600 frames to leave the particle layer.
TEST_F(Effects, EndlessEmittersStopOnceTheirEffectEnds) {
    startShow();
    eng::Node* particles = show->getChildByTag(GameLayer::kTagParticleLayer);
    ASSERT_NE(particles, nullptr);
    const size_t before = particles->getChildrenCount();
    charge(4);
    ASSERT_EQ(particles->getChildrenCount(), before + 1);
    EXPECT_EQ(show->getGameEffect(), 2);
    step(30);
    EXPECT_EQ(particles->getChildrenCount(), before + 1);
    show->setGameEffect(0);
    EXPECT_TRUE(runner->stepUntil([&] { return particles->getChildrenCount() == before; }, 600));
}

class SpellStart : public Effects {
protected:
    // The count lives in the GameData singleton and may already hold cards from earlier runs, so
    // the tests compare it with a value taken before and never with a fixed number.
    int met() const { return GameData::getInstance()->getSpellTotalCount(); }
    // Sprites showing one of the fight's portraits: the portraits' tag is the
    // particle layer's and the charge effects' one-shot sprites' too.
    int portraits() const {
        int n = 0;
        show->forEachChild([&](eng::Node* c) {
            auto* sprite = dynamic_cast<eng::Sprite*>(c);
            n += sprite && sprite->getTexture() &&
                 std::find(portraitFiles.begin(), portraitFiles.end(), sprite->getTexture()->getName()) !=
                     portraitFiles.end();
        });
        return n;
    }
    std::vector<std::string> portraitFiles;
    int starts() const { return playsOf("se_e_spell_start.m4a"); }
    // A spell practice of one card with its real bosses, one frame in.
    void startPractice(int stage, int boss, int phase) {
        // Drops the old scene and resets the director before a new runner is made, so a test can
        // call this several times and each practice starts without the last one's scene.
        holder = nullptr;
        eng::Director::shared().reset();
        runner = std::make_unique<eng::HeadlessRunner>(11);
        set("SpellPracticeFlg", 1);
        set("SelectStage", stage);
        set("SelectBoss", boss);
        set("SelectPhase", phase);
        set("SelectChara", 11);
        set("CheatFlg", 1);
        portraitFiles = velmora::bossPortraitFiles(stage, boss, 11);
        auto layer = eng::makeRef<ShowLayer>();
        show = layer.get();
        holder = ShowLayer::buildScene(layer);
        eng::Director::shared().runWithScene(holder);
        step();
        // Forgets the sounds of the opening frame, so that later counts cover the fight alone.
        audio->clearEvents();
    }
    // Steps to the card's start; the frames it took, or -1.
    int stepToStart() {
        // The start is recognised by the met count changing. The frame in which it changes is
        // counted too, so a card that starts on the very next step gives 1.
        const int before = met();
        for (int frames = 1; frames <= 900; ++frames) {
            step();
            if (met() != before) return frames;
        }
        return -1;
    }
};

// The bosses of a group start their card in one frame: the start sounds
// once, each boss's portrait sweeps once, one banner comes up, and the card
// is met once; a single boss's card starts just the same.
TEST_F(SpellStart, AGroupStartsItsCardOnce) {
    // The last number is how many bosses share the card. It is also the number of portraits
    // expected, while sound, banner and met count stay at one whatever the group's size.
    struct Case {
        int stage, boss, phase, bosses;
    } cases[] = {{12, 14, 12, 3}, {18, 14, 12, 2}, {20, 15, 12, 2}, {12, 12, 14, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + "/" + std::to_string(c.boss) + "/" + std::to_string(c.phase));
        startPractice(c.stage, c.boss, c.phase);
        const int before = met();
        ASSERT_GT(stepToStart(), 0) << "the card never started";
        EXPECT_EQ(show->getBossExistCount(), c.bosses);
        EXPECT_EQ(met(), before + 1);
        EXPECT_EQ(starts(), 1);
        EXPECT_EQ(portraits(), c.bosses);
        EXPECT_EQ(childrenWithTag(GameLayer::kTagSpellName), 1);
        EXPECT_EQ(childrenWithTag(GameLayer::kTagSpellNamePlate), 1);
        EXPECT_EQ(childrenWithTag(GameLayer::kTagSpellEffect1), 1);
        // A few more frames show that no boss of the group starts the card again after the first
        // frame.
        step(5);
        EXPECT_EQ(met(), before + 1);
        EXPECT_EQ(starts(), 1);
    }
}

// A card that begins 100 frames after the last start, while that start's
// sprites still run, shows nothing of its own: no sound, no portrait, no
// banner. It is met once all the same, though three sisters start it.
TEST_F(SpellStart, ACardDuringTheLastStartShowsNothingAndIsMetOnce) {
    // The first run only measures when the card starts. The second is set up the same way and
    // stopped 100 frames short of that moment, which relies on both runs taking the same number of
    // frames.
    startPractice(12, 14, 12);
    const int cardAt = stepToStart();
    // With 100 or less there would be no frames left to step before the start made by hand.
    ASSERT_GT(cardAt, 100);
    startPractice(12, 14, 12);
    step(cardAt - 100);
    show->setSpellCardEffect();  // the last card's start
    show->deleteSpellCardEffect();  // its phase ended
    // Deleting the banner must not end the running start: this flag still being set is what keeps
    // the coming card silent.
    ASSERT_TRUE(show->spellEffectFlg);
    ASSERT_EQ(starts(), 1);
    // Both values are read after the start made by hand, so only what the real card adds shows up
    // below.
    const int before = met(), shown = portraits();
    ASSERT_EQ(stepToStart(), 100);
    EXPECT_EQ(met(), before + 1);
    EXPECT_EQ(starts(), 1) << "only the last start sounded";
    EXPECT_EQ(portraits(), shown);
    EXPECT_EQ(childrenWithTag(GameLayer::kTagSpellName), 0);
    // The one sprite left is the earlier start's, still running; a second would mean the card had
    // drawn its own.
    EXPECT_EQ(childrenWithTag(GameLayer::kTagSpellEffect1), 1);
    step(5);
    EXPECT_EQ(met(), before + 1);
}

// The caution of stage 5's last boss, and the lines of every other card.
TEST_F(SpellStart, LinesOrCaution) {
    startShow();
    show->setSelectStageNum(12);
    show->setSelectBossNum(14);
    show->setBossExistCount(3);
    show->setSpellCardEffect();
    ASSERT_NE(node(GameLayer::kTagSpellEffect4), nullptr);
    EXPECT_EQ(node(GameLayer::kTagSpellEffect1)->getPosition(), eng::Vec2(0, 192));
    EXPECT_EQ(node(GameLayer::kTagSpellEffect2)->getPosition(), eng::Vec2(320, 336));
    EXPECT_EQ(node(GameLayer::kTagSpellEffect1)->getLocalZOrder(), 59);
    auto* plate = dynamic_cast<eng::Sprite*>(node(GameLayer::kTagSpellNamePlate));
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(plate->getTexture(), nullptr);
    EXPECT_EQ(plate->getTexture()->getSampling(), eng::Sampling::Nearest);  // drawn unsmoothed

    // These 161 updates carry the start to its end, where the flag falls and the sprites go. The
    // second card below needs that, as one begun during a running start shows nothing.
    for (int i = 0; i <= 160; ++i) show->updateImage();
    EXPECT_FALSE(show->spellEffectFlg);
    EXPECT_EQ(node(GameLayer::kTagSpellEffect1), nullptr);

    show->setSelectStageNum(15);
    show->setSelectBossNum(17);
    show->setBossExistCount(1);
    audio->clearEvents();
    step();  // a card of a later frame
    show->setSpellCardEffect();
    // The caution differs in three ways: the alert replaces the usual start sound, its sprites lie
    // at order 61 and not 59, and there is no fourth sprite.
    EXPECT_EQ(playsOf("se_e_nc_alert.m4a"), 1);
    EXPECT_EQ(starts(), 0);
    EXPECT_EQ(node(GameLayer::kTagSpellEffect3)->getLocalZOrder(), 61);
    EXPECT_EQ(node(GameLayer::kTagSpellEffect4), nullptr);
}

TEST_F(SpellStart, TheBannerLeavesOnlyWhole) {
    startShow();
    show->showBossSpellName();
    // Takes away one half of the banner. deleteSpellCardEffect() then finds the name gone and
    // leaves the plate standing.
    show->removeChildByTag(GameLayer::kTagSpellName);
    show->deleteSpellCardEffect();
    EXPECT_NE(node(GameLayer::kTagSpellNamePlate), nullptr);
}

}  // namespace
}  // namespace playtest
