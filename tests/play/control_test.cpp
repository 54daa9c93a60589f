// Touch control, lives and bombs, and the death-bomb window.
#include "app/game_data.h"
#include "app/my_math_util.h"
#include "play_test_util.h"

namespace playtest {
namespace {

class Control : public PlayTest {};

// For one to three lives, each bomb up to the fourth adds 6 frames and each further life takes 8
// away: one life and two bombs give 36 + 12 = 48, two lives and two bombs 40. From four lives on
// the rows all give 26, even without a bomb. With no life, or with two lives and no bomb, nothing
// is computed.
TEST_F(Control, DeathBombWindowLengthByLivesAndBombs) {
    struct Case {
        int lives, bombs, frames;  // frames -1: the last length stays
    };
    const Case cases[] = {
        {1, 1, 42}, {1, 2, 48}, {1, 3, 54}, {1, 4, 60}, {1, 9, 60}, {2, 1, 34}, {2, 2, 40}, {2, 4, 52},
        {3, 1, 26}, {3, 3, 38}, {3, 4, 44}, {4, 1, 26}, {7, 4, 26}, {4, 0, 26}, {2, 0, -1}, {0, 3, -1}, {-1, 2, -1},
    };
    ProbeLayer* g = startGame();
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.lives << " lives, " << c.bombs << " bombs");
        // No row expects 77, so finding it afterwards proves that the length was left alone.
        g->hitAcceptTimeMax = 77;
        g->lifeCount = c.lives;
        g->bombCount = c.bombs;
        g->setHitAcceptTime();
        const int expected = c.frames < 0 ? 77 : c.frames;
        EXPECT_EQ(g->hitAcceptTimeMax, expected);
        EXPECT_EQ(g->getHitAcceptTime(), expected);
    }
}

class DeathBomb : public PlayTest {
protected:
    // Two lives and two bombs: a 40-frame window, opened as the collision pass opens it.
    ProbeLayer* openWindow() {
        ProbeLayer* g = startGame();
        g->lifeCount = 2;
        g->bombCount = 2;
        // Lives and bombs must be set first, because the length is worked out from them at this
        // call.
        g->setHitAcceptTime();
        g->setHitAcceptFlg(true);
        return g;
    }
};

TEST_F(DeathBomb, ABombOnTheLastFrameDropsTheHit) {
    ProbeLayer* g = openWindow();
    const int frames = g->frameCount;
    // Uses up 39 of the 40 frames, leaving the window open with one to go.
    step(39);
    EXPECT_TRUE(g->getHitAcceptFlg());
    EXPECT_EQ(g->getHitAcceptTime(), 1);
    EXPECT_NE(g->getChildByTag(GameLayer::kTagHitFlash), nullptr);
    ASSERT_NE(g->getChildByTag(GameLayer::kTagHitCircle), nullptr);
    // The circle shrinks with the time left: 1 frame of 40 gives a scale of 1/40.
    EXPECT_NEAR(g->getChildByTag(GameLayer::kTagHitCircle)->getScale(), 1.0f / 40.0f, 1e-6);
    // The scene's own frame count stands still while the window is open, and moves on by one in
    // the first step after the bomb.
    EXPECT_EQ(g->frameCount, frames);
    // The flag is set while the hit is still pending, before any life is lost.
    EXPECT_TRUE(g->getUsedLifeInSpellFlg());

    g->bombFireButton(nullptr);
    EXPECT_FALSE(g->getHitAcceptFlg());
    // Two lives and two bombs give 40; counted after the bomb was taken, it would have been 34.
    EXPECT_EQ(g->hitAcceptTimeMax, 40);  // computed with the bomb not yet taken
    EXPECT_EQ(g->bombCount, 1);
    EXPECT_EQ(g->getMyBombUsedCnt(), 1);
    EXPECT_TRUE(g->getUsedBombInSpellFlg());
    EXPECT_TRUE(g->myShip->getBombFlg());
    EXPECT_EQ(g->getChildByTag(GameLayer::kTagHitFlash), nullptr);
    EXPECT_EQ(g->getChildByTag(GameLayer::kTagHitCircle), nullptr);
    // One more step shows that the hit is really dropped and not just put off.
    step();
    EXPECT_EQ(g->lifeCount, 2);
    EXPECT_EQ(g->myShip->getSinceDamaged(), 0);
    EXPECT_EQ(g->frameCount, frames + 1);
}

TEST_F(DeathBomb, AWindowThatRunsOutCostsALife) {
    ProbeLayer* g = openWindow();
    step(40);
    EXPECT_FALSE(g->getHitAcceptFlg());
    EXPECT_EQ(g->lifeCount, 1);
    EXPECT_EQ(g->bombCount, 3);  // a lost life refills the bombs
    EXPECT_EQ(g->getMyShipHitCnt(), 1);
    // 54 is the length for one life and three bombs, so it is worked out again after the life is
    // taken and the bombs are refilled.
    EXPECT_EQ(g->hitAcceptTimeMax, 54);
    EXPECT_EQ(g->myShip->getSinceDamaged(), 240);
    EXPECT_EQ(g->getChildByTag(GameLayer::kTagHitFlash), nullptr);
    // The ship waits below the field for its re-entry, and refuses bombs meanwhile.
    EXPECT_FLOAT_EQ(g->myShip->getPositionX(), 160.0f);
    EXPECT_LT(g->myShip->getPositionY(), 40.0f);
    g->bombFireButton(nullptr);
    EXPECT_EQ(g->bombCount, 3);
}

TEST_F(DeathBomb, InfinityModeBombsKeepTheCardClean) {
    set("BossRushFlg", 1);
    set("BossRushMode", 12);
    ProbeLayer* g = startGame();
    g->setHitAcceptFlg(true);
    step(5);
    g->bombFireButton(nullptr);
    // In an ordinary game an open window has already set this flag. Here it is clear after the
    // bomb, while the bomb itself still counts as used.
    EXPECT_FALSE(g->getUsedLifeInSpellFlg());
    EXPECT_TRUE(g->getUsedBombInSpellFlg());
}

TEST_F(DeathBomb, WithNoWayToBombTheHitLandsOnTheNextStep) {
    struct Case {
        const char* name;
        const char* key;
        int value;
        bool noBombs;
    };
    // Each case closes a different way to bomb: an empty stock, a practice game, or an input
    // style. The last two are settings, so they must be stored before the game starts.
    for (Case c : {Case{"no bombs", nullptr, 0, true}, Case{"spell practice", "SpellPracticeFlg", 1, false},
                   Case{"no bomb input", "BombStyleVal", 3, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.key) set(c.key, c.value);
        ProbeLayer* g = startGame();
        if (c.noBombs) g->bombCount = 0;
        g->setHitAcceptFlg(true);
        // A single step is enough, where a window with a bomb at hand would have stayed open for
        // many frames.
        step();
        EXPECT_FALSE(g->getHitAcceptFlg());
        EXPECT_EQ(g->myShip->getSinceDamaged(), 240);
        EXPECT_EQ(g->getChildByTag(GameLayer::kTagHitFlash), nullptr);
        EXPECT_EQ(g->getMyShipHitCnt(), 1);
        const bool practice = c.key && std::string(c.key) == "SpellPracticeFlg";
        EXPECT_EQ(g->getCheckHitToMyshipFlg(), practice);
        // A spell practice ends at its first hit, without taking the life.
        EXPECT_EQ(g->count("gameOver"), practice ? 1 : 0);
        EXPECT_EQ(g->lifeCount, practice ? 3 : 2);
    }
}

TEST_F(Control, TheAbsorbingShipLosesALifeEverySecondHit) {
    set("SelectChara", 26);  // Valko B
    ProbeLayer* g = startGame();
    // The first hit only raises firstHitFlg. The second lowers it again, takes the life and
    // refills the bombs.
    g->setMyShipLifeNum(-1);
    EXPECT_TRUE(g->firstHitFlg);
    EXPECT_EQ(g->lifeCount, 3);
    // Emptied so that the refill shows.
    g->bombCount = 0;
    g->setMyShipLifeNum(-1);
    EXPECT_FALSE(g->firstHitFlg);
    EXPECT_EQ(g->lifeCount, 2);
    EXPECT_EQ(g->bombCount, 3);
    // With no life left but a hit absorbed, the game goes on spawning.
    g->lifeCount = 0;
    g->firstHitFlg = true;
    EXPECT_EQ(stepLogged()[3], "createEnemies");

    g->setMyShipLifeNum(1);
    EXPECT_EQ(g->lifeCount, 1);
    // Zero does not mean no change: it puts the count back to three, here from one.
    g->setMyShipLifeNum(0);
    EXPECT_EQ(g->lifeCount, 3);
}

TEST_F(Control, DragMovesTheShipByEachControlEffect) {
    const eng::Vec2 d(10, 20);
    // The angle of the drag in degrees, for effect 14, which adds 5 units along it to the plain
    // drag.
    const float a = std::atan2(20.0f, 10.0f) * 57.29578f;
    struct Case {
        int effect;
        eng::Vec2 delta;
        eng::Vec2 expected;
    };
    // Effects 1 and 4 hold the ship still, 3 halves the drag and 6 triples it, so (10, 20) becomes
    // (30, 60). The long drags show the limits: x stays within 4 to 316 and y within 44 to 476.
    const Case cases[] = {
        {0, d, {170, 120}},
        {1, d, {160, 100}},
        {4, d, {160, 100}},
        {3, d, {165, 110}},
        {6, d, {190, 160}},
        {14, d, {170 + 5 * MyMathUtil::cos(a), 120 + 5 * MyMathUtil::sin(a)}},
        {21, d, {170, 120}},
        {0, {500, -500}, {316, 44}},
        {6, {-100, 200}, {4, 476}},
        {29, {500, 0}, {660, 100}},  // the wrap effect leaves x free away from the edges
    };
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.effect << " delta " << c.delta.x << "," << c.delta.y);
        ProbeLayer* g = startGame();
        g->setGameEffect(c.effect);
        g->myShip->setPosition(160, 100);
        drag(c.delta);
        EXPECT_FLOAT_EQ(g->myShip->getPositionX(), c.expected.x);
        EXPECT_FLOAT_EQ(g->myShip->getPositionY(), c.expected.y);
        // Effect 21 moves the ship like a plain drag but also keeps the drag as a push.
        if (c.effect == 21) {
            EXPECT_FLOAT_EQ(g->effectPushX, 10);
            EXPECT_FLOAT_EQ(g->effectPushY, 20);
        }
    }
}

TEST_F(Control, SensitivityScalesTheDragAndAPendingHitIgnoresIt) {
    set("SlideVal", 5);
    ProbeLayer* g = startGame();
    // A SlideVal of 5 halves the drag: (10, 20) moves the ship by (5, 10).
    drag({10, 20});
    EXPECT_EQ(g->myShip->getPosition(), eng::Vec2(165, 110));
    g->setHitAcceptFlg(true);
    drag({10, 20});
    EXPECT_EQ(g->myShip->getPosition(), eng::Vec2(165, 110));
}

TEST_F(Control, TwoShotTypesWrapAroundTheField) {
    struct Case {
        int chara;
        int effect;
        eng::Vec2 from, delta, expected;
        bool sound;
    };
    // A wrapped ship lands one unit inside the opposite limit: 316 + 5 is past the right edge and
    // comes out at 5, and 10 - 20 is past the left and comes out at 315.
    const Case cases[] = {
        {25, 0, {316, 200}, {5, 0}, {5, 200}, true},     // Valko A: right edge
        {25, 0, {10, 200}, {-20, 0}, {315, 200}, true},  // left edge
        {25, 0, {160, 470}, {0, 20}, {160, 45}, true},   // top edge
        {25, 0, {160, 50}, {0, -20}, {160, 475}, true},  // bottom of the field
        {25, 1, {316, 200}, {5, 0}, {5, 200}, true},     // frozen, yet on the edge
        {30, 0, {160, 470}, {0, 20}, {160, 476}, false}, // Ostrid B: no wrap at the top
        {30, 0, {10, 200}, {-20, 0}, {315, 200}, true},
        {11, 0, {316, 200}, {5, 0}, {316, 200}, false},  // everyone else stops at the edge
        {11, 29, {316, 200}, {5, 0}, {5, 200}, true},    // unless the wrap effect runs
    };
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << "chara " << c.chara << " from " << c.from.x << "," << c.from.y);
        TearDown();
        SetUp();
        set("SelectChara", c.chara);
        ProbeLayer* g = startGame();
        g->setGameEffect(c.effect);
        g->myShip->setPosition(c.from);
        // Forgets sounds from starting the game, so only the drag can add to the count.
        audio->clearEvents();
        drag(c.delta);
        EXPECT_EQ(g->myShip->getPosition(), c.expected);
        EXPECT_EQ(playsOf("se_move_edge.m4a"), c.sound ? 1 : 0);
    }
}

TEST_F(Control, DoubleTapFiresABombWithinItsWindow) {
    set("BombStyleVal", 1);
    set("DoubleTapVal", 10);
    ProbeLayer* g = startGame();
    // Touches are booked by absolute frame. The second one goes down five frames after the first
    // tap, inside the window of 10, and the eight steps run past its release.
    const uint64_t f = runner->frame();
    runner->tap(f + 1, {100, 100});  // the first tap opens the window
    runner->touchDown(f + 6, {100, 100});
    runner->touchUp(f + 7, {100, 100});
    step(8);
    EXPECT_TRUE(g->myShip->getBombFlg());
    EXPECT_EQ(g->bombCount, 2);
    // Long after the last release a touch fires nothing.
    runner->touchDown(runner->frame() + 30, {100, 100});
    // One step more than the wait, so the late touch is sure to have been handled.
    step(31);
    EXPECT_EQ(g->bombCount, 2);
    EXPECT_EQ(g->doubleTapCount, 0);
}

TEST_F(Control, PauseIsIgnoredWhileAHitIsPending) {
    ProbeLayer* g = startGame();
    g->setHitAcceptFlg(true);
    g->menuChangeScene(nullptr);
    // A pause scene shows on the stack only after a step, so the size is checked after one.
    step();
    EXPECT_EQ(eng::Director::shared().getSceneStackSize(), 1u);
    EXPECT_EQ(playsOf("se_pause.m4a"), 0);

    g->setHitAcceptFlg(false);
    g->setBossRushInfScoreCnt(6);
    g->menuChangeScene(nullptr);
    // Score and count are handed over in the call itself, before the pause scene arrives with the
    // next step.
    EXPECT_EQ(GameData::getInstance()->getScore(), g->score);
    EXPECT_EQ(GameData::getInstance()->getBossRushInfScoreCount(), 6);
    EXPECT_EQ(playsOf("se_pause.m4a"), 1);
    step();
    EXPECT_EQ(eng::Director::shared().getSceneStackSize(), 2u);
}

}  // namespace
}  // namespace playtest
