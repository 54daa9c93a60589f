// The scrolling stage tiles and the spell-card overlays of a real play scene.
#include "hud_test_util.h"

namespace playtest {
namespace {

// Drives the background of a real play scene by hand: each test builds the scene with startShow,
// writes the scroll counter, spell flag or selected stage, boss and phase into it, calls one
// background method and reads the tagged nodes back. Tiles take their height from bgScrollCount,
// while spellBgFlg and spellBgCount decide how far the overlays have faded in and whether the
// tiles are hidden. Options passed through set must come before startShow, which builds the scene
// from them.
class Background : public ShowTest {
protected:
    eng::Node* node(int tag) { return show->getChildByTag(tag); }
};

TEST_F(Background, TilesScrollAndWrapEvery1024Frames) {
    startShow();
    // Both tiles fall one unit a frame from 752, half a cycle apart: the first stands at 752 - (f
    // + 512) % 1024, so frame 1000 gives 752 - 488 = 264, and the second at 752 - 1000 = -248.
    for (auto [f, y0, y1] : {std::tuple{0, 240.0f, 752.0f}, {1000, 264.0f, -248.0f}, {1024, 240.0f, 752.0f}}) {
        show->bgScrollCount = f;
        show->updateBackgroundImage();
        EXPECT_FLOAT_EQ(node(GameLayer::kTagBackGround0)->getPositionY(), y0) << f;
        EXPECT_FLOAT_EQ(node(GameLayer::kTagBackGround1)->getPositionY(), y1) << f;
    }
}

TEST_F(Background, SpellCardOverlaysFadeInThenHideTheTiles) {
    set("SpellPracticeFlg", 1);
    set("SelectBoss", 11);
    set("SelectPhase", 12);
    startShow();
    ASSERT_TRUE(show->spellBgFlg);
    // Zeroed so that the fade counter and the loop's run start together and the frame numbers
    // below can be read as counts.
    show->spellBgCount = 0;
    ASSERT_EQ(show->spellBgDelay, 60);
    eng::Node* over = node(GameLayer::kTagBackGround2);
    eng::Node* tile = node(GameLayer::kTagBackGround0);
    std::map<int, int> opacityAt;
    for (int run = 0; run < 60 + 131; ++run) {
        show->bgScrollCount = run;
        show->updateBackgroundImage();
        opacityAt[run] = over->getOpacity();
        if (run == 59) {
            EXPECT_FALSE(over->isVisible());
        }
        if (run == 100) {
            EXPECT_FLOAT_EQ(tile->getPositionY(), 752 - (100 + 512) % 1024);  // still scrolling
        }
    }
    EXPECT_TRUE(over->isVisible());
    // Opacity is twice the frames since the delay, capped at 255: run 61 gives 2, run 187 gives
    // 254, and run 188 would give 256.
    EXPECT_EQ(opacityAt[61], 2);
    EXPECT_EQ(opacityAt[187], 254);
    EXPECT_EQ(opacityAt[188], 255);
    EXPECT_FALSE(tile->isVisible());
    // The 191 updates leave the count at 189, because it stops once the fade is over; the rotation
    // follows bgScrollCount instead and so keeps turning, the two overlays in opposite directions.
    EXPECT_EQ(show->spellBgCount, 60 + 129);
    EXPECT_FLOAT_EQ(over->getRotation(), 190 * 0.25f);
    EXPECT_FLOAT_EQ(node(GameLayer::kTagBackGround3)->getRotation(), -190 * 0.25f);
}

TEST_F(Background, LeavingTheSpellShowsTheTilesAgainExceptAtTheFirstPhase) {
    startShow();
    show->spellBgFlg = true;
    // 129 is the count at which the fade ends, here without the delay, so one update hides the
    // tiles.
    show->spellBgCount = 129;
    show->updateBackgroundImage();
    ASSERT_FALSE(node(GameLayer::kTagBackGround0)->isVisible());
    // The order matters: phase 11 must leave the tiles hidden, so that phase 13 is what brings
    // them back and restarts the count at 1.
    for (auto [boss, phase, reset] : {std::tuple{11, 11, false}, {11, 13, true}}) {
        show->spellBgFlg = false;
        show->spellBgCount = 129;
        show->setSelectBossNum(boss);
        show->setSelectPhaseNum(phase);
        show->updateBackgroundImage();
        EXPECT_EQ(show->spellBgCount == 1, reset) << phase;
        EXPECT_EQ(node(GameLayer::kTagBackGround0)->isVisible(), reset) << phase;
    }
}

TEST_F(Background, TheSpellTableSetsClearsOrLeavesTheFlag) {
    startShow();
    struct Case {
        int stage, boss, phase;
        bool before, after;
    } cases[] = {
        {11, 11, 12, false, true}, {11, 11, 13, true, false}, {11, 11, 17, true, true},  {12, 11, 17, false, true},
        {12, 18, 19, true, false}, {13, 18, 17, false, true}, {11, 18, 12, false, false}, {22, 12, 11, false, true},
        {22, 11, 29, false, true}, {21, 11, 29, true, true},  {14, 14, 15, false, true},
    };
    // Rows whose flag differs before and after prove that setBackground writes it; rows with equal
    // values show only that it isn't flipped.
    for (const Case& c : cases) {
        show->spellBgFlg = c.before;
        show->setSelectStageNum(c.stage);
        show->setSelectBossNum(c.boss);
        show->setSelectPhaseNum(c.phase);
        show->setBackground();
        EXPECT_EQ(show->spellBgFlg, c.after) << c.stage << " " << c.boss << " " << c.phase;
    }
}

TEST_F(Background, StagePhantasmHasOverlaysOnlyThroughAReset) {
    set("SelectStage", 22);
    startShow();
    EXPECT_EQ(node(GameLayer::kTagBackGround2), nullptr);
    show->setSelectBossNum(12);
    show->bgScrollCount = 50;
    show->resetBackGround();
    EXPECT_EQ(show->bgScrollCount, 0);
    ASSERT_NE(node(GameLayer::kTagBackGround3), nullptr);
    EXPECT_FALSE(node(GameLayer::kTagBackGround3)->isVisible());
    // A reset that added new tiles without removing the old ones would leave two under this tag.
    EXPECT_EQ(childrenWithTag(GameLayer::kTagBackGround0), 1);
    // Boss 13 follows boss 12 so that the overlays exist and the reset has to remove them.
    show->setSelectBossNum(13);
    show->resetBackGround();
    EXPECT_EQ(node(GameLayer::kTagBackGround2), nullptr);
}

TEST_F(Background, AnEndedBossRushKeepsItsBackground) {
    set("BossRushFlg", 1);
    startShow();
    show->setGameEndFlg(true);
    // Any value but 0 would do, since a reset that goes through puts the counter back to 0.
    show->bgScrollCount = 77;
    show->resetBackGround();
    EXPECT_EQ(show->bgScrollCount, 77);
}

}  // namespace
}  // namespace playtest
