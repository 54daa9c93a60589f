// Screen effects of a real play scene: hit markers, bomb pictures, control
// effects of the charge-effect library, the spell-card start and the cut-in.
#include "app/game_data.h"
#include "hud_test_util.h"

namespace playtest {
namespace {

class Effects : public ShowTest {
protected:
    eng::Node* node(int tag) { return show->getChildByTag(tag); }
    void charge(int type, int a = 0, int b = 0, float f1 = 0, float f2 = 0, eng::Vec2 pos = {160, 240}) {
        show->BossChargeEffect(pos, type, a, b, f1, f2);
    }
};

// A ship whose invulnerability the test sets.
class HitShip : public MyShip {
public:
    HitShip() : MyShip(kMyBullet{}, 1, 1) {}
    int since = 0;
    int getSinceDamaged() const override { return since; }
};

TEST_F(Effects, HitMarkersVanishOnAHitAndReturnAt100FramesLeft) {
    startShow();
    eng::Node* marker = node(GameLayer::kTagHitMarker);
    eng::Node* marker2 = node(GameLayer::kTagHitMarker2);
    ASSERT_TRUE(marker && marker2);
    auto ship = eng::makeRef<HitShip>();
    ship->setPosition(100, 120);
    show->myShip = ship.get();
    marker->setOpacity(255);
    for (auto [since, opacity] : {std::pair{240, 0}, {101, 0}, {100, 255}, {99, 255}, {240, 0}, {50, 0}}) {
        ship->since = since;
        show->updateHitMarkers();
        EXPECT_EQ(marker->getOpacity(), opacity) << since;
        EXPECT_EQ(marker2->getOpacity(), opacity) << since;
    }
    EXPECT_EQ(marker2->getPosition(), eng::Vec2(100, 120));
    const float turned = marker->getRotation();
    show->setGameEffect(4);  // frozen: follows, does not turn
    ship->setPosition(90, 110);
    show->updateHitMarkers();
    EXPECT_FLOAT_EQ(marker->getRotation(), turned);
    EXPECT_EQ(marker->getPosition(), eng::Vec2(90, 110));
    show->myShip = nullptr;
}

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
        if (node(GameLayer::kTagBombBG)) bgAt[age] = bg->getOpacity();
        if (node(GameLayer::kTagBombCutIn)) cutAt[age] = portrait->getOpacity();
    }
    EXPECT_EQ(bgAt[1], 3);
    EXPECT_EQ(bgAt[59], 177);
    EXPECT_EQ(bgAt[239], 180);
    EXPECT_EQ(bgAt[240], 180);
    EXPECT_EQ(bgAt[299], 3);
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
    EXPECT_EQ(node(GameLayer::kTagBombNameLabel), nullptr);
    EXPECT_EQ(node(GameLayer::kTagBombNamePlate), nullptr);
}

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
    charge(19, 0, 0, 10, -20, pos);
    EXPECT_EQ(show->myShip->getPosition(), eng::Vec2(316, 44));
    charge(17, 0, 0, 30, 90);
    EXPECT_EQ(show->myShip->getPosition(), eng::Vec2(30, 90));

    TestEnemy* one = show->addEnemy(75, {100, 300}, 1, 10000);
    TestEnemy* two = show->addEnemy(76, {200, 300}, 1, 10000);
    TestEnemy* other = show->addEnemy(77, {200, 300}, 0, 10000);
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
    show->removeChildByTag(GameLayer::kTagBackGround2);
    charge(31, 1, 3);
    ASSERT_NE(node(GameLayer::kTagBackGround3), nullptr);
    EXPECT_EQ(show->spellBgCount, 1);
    charge(31, 1, 2);
    EXPECT_EQ(node(GameLayer::kTagBackGround2), nullptr);

    charge(32, 0, 1, 0, 0, {40, 200});
    ASSERT_NE(node(GameLayer::kTagBossEffect4), nullptr);
    charge(32, 1, 1, 99.9f, 0, {50, 210});
    EXPECT_EQ(node(GameLayer::kTagBossEffect4)->getOpacity(), 99);
    charge(32, 99, 1);
    EXPECT_EQ(node(GameLayer::kTagBossEffect4), nullptr);

    charge(99, 0, 0, 0, 0, {3, -2});
    EXPECT_EQ(show->getPosition(), eng::Vec2(3, -2));
}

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

class SpellStart : public Effects {};

TEST_F(SpellStart, LinesOrCautionAndTheCardIsAlwaysCounted) {
    startShow();
    const int met = GameData::getInstance()->getSpellTotalCount();
    show->setSelectStageNum(12);
    show->setSelectBossNum(14);
    show->setBossExistCount(3);
    audio->clearEvents();
    show->setSpellCardEffect();
    EXPECT_EQ(playsOf("se_e_spell_start.m4a"), 1);
    EXPECT_EQ(GameData::getInstance()->getSpellTotalCount(), met + 1);
    ASSERT_NE(node(GameLayer::kTagSpellEffect4), nullptr);
    EXPECT_EQ(node(GameLayer::kTagSpellEffect1)->getPosition(), eng::Vec2(0, 192));
    EXPECT_EQ(node(GameLayer::kTagSpellEffect1)->getLocalZOrder(), 59);
    EXPECT_NE(node(GameLayer::kTagSpellName), nullptr);
    auto* plate = dynamic_cast<eng::Sprite*>(node(GameLayer::kTagSpellNamePlate));
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(plate->getTexture(), nullptr);
    EXPECT_EQ(plate->getTexture()->getSampling(), eng::Sampling::Nearest);  // drawn unsmoothed
    EXPECT_EQ(childrenWithTag(166) - 1, 3);  // three portraits beside the particle layer

    // The other two sisters start the same card in the same frame: one
    // banner, and the card is met once.
    show->setSpellCardEffect();
    show->setSpellCardEffect();
    EXPECT_EQ(GameData::getInstance()->getSpellTotalCount(), met + 1);
    EXPECT_EQ(childrenWithTag(GameLayer::kTagSpellName), 1);
    EXPECT_EQ(childrenWithTag(GameLayer::kTagSpellNamePlate), 1);
    audio->clearEvents();

    // A next card while the first start still runs lays out no sprites, but
    // it sounds and the card still counts as met.
    show->deleteSpellCardEffect();
    show->setSpellCardEffect();
    EXPECT_EQ(GameData::getInstance()->getSpellTotalCount(), met + 2);
    EXPECT_EQ(childrenWithTag(GameLayer::kTagSpellEffect1), 1);
    EXPECT_EQ(playsOf("se_e_spell_start.m4a"), 1);

    for (int i = 0; i <= 160; ++i) show->updateImage();
    EXPECT_FALSE(show->spellEffectFlg);
    EXPECT_EQ(node(GameLayer::kTagSpellEffect1), nullptr);

    show->setSelectStageNum(15);
    show->setSelectBossNum(17);
    show->setBossExistCount(1);
    show->setSpellCardEffect();
    EXPECT_EQ(playsOf("se_e_nc_alert.m4a"), 1);
    EXPECT_EQ(node(GameLayer::kTagSpellEffect3)->getLocalZOrder(), 61);
    EXPECT_EQ(node(GameLayer::kTagSpellEffect4), nullptr);
}

TEST_F(SpellStart, TheBannerLeavesOnlyWhole) {
    startShow();
    show->showBossSpellName();
    show->removeChildByTag(GameLayer::kTagSpellName);
    show->deleteSpellCardEffect();
    EXPECT_NE(node(GameLayer::kTagSpellNamePlate), nullptr);
}

}  // namespace
}  // namespace playtest
