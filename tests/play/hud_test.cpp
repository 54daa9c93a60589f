// The HUD of a real play scene: what each mode shows, the counters' corner,
// the bomb button, the numbers, the spell icons and the boss gauges.
#include "engine/ui/menu.h"
#include "engine/ui/progress_timer.h"
#include "engine/platform/device_language.h"
#include "hud_test_util.h"
#include "play/play_nodes.h"

namespace playtest {
namespace {

// These tests start the real play scene, find its HUD nodes by tag and check their presence,
// place, text, opacity or percentage. Settings are stored before startShow. Later changes go
// straight into the running scene and reach the nodes through updateLabel, updateImage, setBombBtn
// or a frame step. Tests with a table that needs a new scene for each row call TearDown and SetUp
// themselves, because gtest runs those once per test and not per row.
class Hud : public ShowTest {};

TEST_F(Hud, EachModeShowsItsPieces) {
    struct Case {
        const char* mode;
        // The four numbers go into the stored practice and rush settings, and the flags after them
        // say which nodes must exist. Rush mode 12 swaps the graze number for the count, while
        // spell practice drops the lives, the bombs and the bomb button even though BombStyleVal
        // is the same in each row.
        int spell, boss, rush, rushMode;
        bool graze, count, counters, spellIcons;
    } cases[] = {
        {"main game", 0, 0, 0, 11, true, false, true, true},
        {"boss practice", 0, 1, 0, 11, true, false, true, true},
        {"boss rush, all", 0, 0, 1, 11, true, false, true, false},
        {"boss rush, infinity", 0, 0, 1, 12, false, true, true, false},
        {"spell practice", 1, 0, 0, 11, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TearDown();
        SetUp();
        set("SpellPracticeFlg", c.spell);
        set("BossPracticeFlg", c.boss);
        set("BossRushFlg", c.rush);
        set("BossRushMode", c.rushMode);
        set("BombStyleVal", 2);
        startShow();
        EXPECT_NE(show->getChildByTag(GameLayer::kTagScoreLabel), nullptr);
        EXPECT_NE(show->getChildByTag(GameLayer::kTagTimeLabel), nullptr);
        EXPECT_NE(show->getChildByTag(GameLayer::kTagPauseButton), nullptr);
        EXPECT_EQ(show->getChildByTag(GameLayer::kTagGrazeLabel) != nullptr, c.graze);
        EXPECT_EQ(show->getChildByTag(GameLayer::kTagInfCountLabel) != nullptr, c.count);
        EXPECT_EQ(show->getChildByTag(GameLayer::kTagLifeLabel) != nullptr, c.counters);
        EXPECT_EQ(show->getChildByTag(GameLayer::kTagBombLabel) != nullptr, c.counters);
        EXPECT_EQ(show->getChildByTag(GameLayer::kTagBombButton) != nullptr, c.counters);
        // Icon tags count up from kTagSpellIcon, so asking for three fills +0 to +2 and the last
        // one is looked for. In boss rush and spell practice the same call must leave that tag
        // unused.
        show->setSpellCountIcon(3);
        EXPECT_EQ(show->getChildByTag(GameLayer::kTagSpellIcon + 2) != nullptr, c.spellIcons);
    }
}

// Stage matters as well as corner: with value 3 the lives stand at y 416 in stage 11 but at 406 in
// stages 21 and 22. Value 9 names no corner, and both places then stay at {0, 0}.
TEST_F(Hud, IconPosValPicksTheCountersCorner) {
    struct Case {
        int value, stage;
        eng::Vec2 life, bomb;
    } cases[] = {
        {1, 11, {10, 66}, {10, 50}},   {2, 11, {282, 66}, {282, 50}},   {3, 11, {10, 416}, {10, 400}},
        {3, 21, {10, 406}, {10, 390}}, {3, 22, {10, 406}, {10, 390}},   {4, 21, {282, 418}, {282, 402}},
        {9, 11, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "IconPosVal " << c.value << " stage " << c.stage);
        TearDown();
        SetUp();
        set("IconPosVal", c.value);
        set("SelectStage", c.stage);
        startShow();
        EXPECT_EQ(show->lifeIconPos, c.life);
        EXPECT_EQ(show->bombIconPos, c.bomb);
        // The number stands 16 points right of the stored place at the same height, so {10, 66}
        // puts it at {26, 66}.
        EXPECT_EQ(show->getChildByTag(GameLayer::kTagLifeLabel)->getPosition(), eng::Vec2(c.life.x + 16, c.life.y));
    }
}

TEST_F(Hud, ABossPracticeOfARoadStageUsesTheSelectedStagesCorner) {
    set("IconPosVal", 3);
    set("SelectStage", 11);
    set("BossPracticeFlg", 1);
    set("BossPracticeSelectStage", 21);
    startShow();
    EXPECT_EQ(show->getSelectStageNum(), 21);
    // The practised stage is 21, yet the height is that of the stored SelectStage 11. Choosing the
    // corner by getSelectStageNum would give 406 here.
    EXPECT_EQ(show->lifeIconPos, eng::Vec2(10, 416));
}

TEST_F(Hud, BombButtonFollowsItsTable) {
    set("BombStyleVal", 2);
    startShow();
    eng::Node* button = show->getChildByTag(GameLayer::kTagBombButton);
    ASSERT_NE(button, nullptr);
    // Values past the table act like the last row: 7 gives the same place and the same opacity 0
    // as 3.
    struct Case {
        int pos, opa;
        eng::Vec2 at;
        int opacity;
    } cases[] = {{1, 1, {27, 64}, 255}, {2, 2, {293, 64}, 128}, {3, 3, {293, 456}, 0}, {7, 7, {293, 456}, 0}};
    for (const Case& c : cases) {
        show->setBombBtnPosValue(c.pos);
        show->setBombBtnOpaValue(c.opa);
        // The button was looked up once, before the loop, so setBombBtn is held to changing the
        // node already in the scene, not to putting a new one in its place.
        show->setBombBtn();
        EXPECT_EQ(button->getPosition(), c.at) << c.pos;
        EXPECT_EQ(button->getOpacity(), c.opacity) << c.opa;
    }
}

// A stored place of no row leaves the new button where a new menu stands:
// whole, in the middle of the screen.
TEST_F(Hud, BombButtonOfNoStoredPlaceStandsWhereANewMenuDoes) {
    // Building the button treats an unknown place differently from setBombBtn: a stored 4 leaves
    // it in the middle, whereas setBombBtn with 7 moves it to the place of row 3.
    for (int stored : {0, 4, -1}) {
        SCOPED_TRACE(stored);
        TearDown();
        SetUp();
        set("BombStyleVal", 2);
        set("BombButtonPosVal", stored);
        startShow();
        eng::Node* button = show->getChildByTag(GameLayer::kTagBombButton);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getPosition(), eng::Menu::create()->getPosition());
        // The line above follows whatever default a menu has; this one pins the number, half of
        // the 320 by 480 screen.
        EXPECT_EQ(button->getPosition(), eng::Vec2(160, 240));
    }
}

// The middle of a button's drawn box in the play scene.
eng::Vec2 buttonCentre(eng::Node* menu) {
    const auto& items = menu->getChildrenSnapshot();
    // A menu that does not hold exactly one item has no single middle. The negative point then
    // fails the callers' checks, whose expected places are all positive.
    if (items.size() != 1) return {-1, -1};
    const eng::Node* item = items.front().get();
    const eng::Size s = item->getContentSize();
    const eng::AffineTransform t = item->nodeToWorldTransform();
    // Two opposite corners go through the item's full transform, so the place, anchor and scale of
    // the item and its parents all count. Corners at (9, 438) and (45, 474) would average to (27,
    // 456).
    const eng::Vec2 a = t.apply({0, 0}), b = t.apply({s.width, s.height});
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// A finger lands where the button is placed: the place is the button's middle.
TEST_F(Hud, ButtonsAreCentredOnTheirPlaces) {
    set("BombStyleVal", 2);
    startShow();
    eng::Node* pause = show->getChildByTag(GameLayer::kTagPauseButton);
    eng::Node* bomb = show->getChildByTag(GameLayer::kTagBombButton);
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(bomb, nullptr);
    const eng::Vec2 p = buttonCentre(pause);
    EXPECT_NEAR(p.x, 27, 0.01f);
    EXPECT_NEAR(p.y, 456, 0.01f);
    for (int pos : {1, 2, 3}) {
        show->setBombBtnPosValue(pos);
        show->setBombBtn();
        const eng::Vec2 b = buttonCentre(bomb);
        EXPECT_NEAR(b.x, bomb->getPosition().x, 0.01f) << pos;
        EXPECT_NEAR(b.y, bomb->getPosition().y, 0.01f) << pos;
    }
}

// The top row has room for the buttons: the pause button ends clear of the
// graze caption, the top edge and the spell icons below it; in the upper right the bomb button
// stands on the score number's row (its place is fixed), so the number is
// drawn over it and both stay on the screen, clear of the score caption.
TEST_F(Hud, ButtonsLeaveTheTopRowReadable) {
    set("BombStyleVal", 2);
    set("BombButtonPosVal", 3);
    startShow();
    const eng::Rect pause = drawnBox(show->getChildByTag(GameLayer::kTagPauseButton)->getChildrenSnapshot().front().get());
    eng::Node* bombMenu = show->getChildByTag(GameLayer::kTagBombButton);
    const eng::Rect bomb = drawnBox(bombMenu->getChildrenSnapshot().front().get());
    eng::Rect grazeCaption, scoreCaption;
    for (const auto& child : show->getChildrenSnapshot()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child.get());
        if (!sprite || !sprite->getTexture()) continue;
        const std::string& name = sprite->getTexture()->getName();
        // Matching part of the name also finds a language variant such as img_score_rs.png.
        if (name.find("img_graze") != std::string::npos) grazeCaption = drawnBox(sprite);
        if (name.find("img_score") != std::string::npos) scoreCaption = drawnBox(sprite);
    }
    // A width of zero means that no sprite matched. Without these two checks the comparisons below
    // would run against an empty box and could pass for nothing.
    ASSERT_GT(grazeCaption.size.width, 0);
    ASSERT_GT(scoreCaption.size.width, 0);
    EXPECT_LE(pause.maxX(), grazeCaption.minX());
    EXPECT_LE(pause.maxY(), 480);
    show->setSpellCountIcon(5);  // the first row of remaining-spell icons, under the button
    ASSERT_NE(show->getChildByTag(GameLayer::kTagSpellIcon), nullptr);
    EXPECT_GE(pause.minY(), drawnBox(show->getChildByTag(GameLayer::kTagSpellIcon)).maxY());
    EXPECT_GE(pause.size.width, 36) << "a finger-sized button";
    EXPECT_LE(bomb.maxX(), 320);
    EXPECT_LE(bomb.maxY(), 480);
    EXPECT_GE(bomb.minX(), scoreCaption.maxX());
    // The score number is drawn after the button at the same depth: on top.
    eng::Node* score = show->getChildByTag(GameLayer::kTagScoreLabel);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getLocalZOrder(), bombMenu->getLocalZOrder());
    const auto children = show->getChildrenSnapshot();
    // Gives a node's place in the child list. At equal z the later child is drawn on top, which is
    // why the z orders are compared first.
    auto indexOf = [&](const eng::Node* n) {
        return std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == n; }) -
               children.begin();
    };
    EXPECT_GT(indexOf(score), indexOf(bombMenu));
}

TEST_F(Hud, NumbersShowTimeScoreGrazeAndLives) {
    startShow();
    struct Case {
        // Modes 0 and 1 show limitTime as seconds at 60 steps each: 90 reads 1.50, and 7800, which
        // is 130 seconds, is held at 99.99. Mode 2 shows playClock in whole seconds padded to four
        // digits, so the 59 steps beyond 125 seconds are dropped.
        int mode, limit, clock;
        const char* text;
    } times[] = {{0, 7800, 0, "99.99"}, {0, 5999, 0, "99.98"}, {1, 90, 0, "1.50"}, {2, 0, 125 * 60 + 59, "0125"}};
    for (const Case& c : times) {
        show->setGameMode(c.mode);
        show->limitTime = c.limit;
        show->playClock = c.clock;
        show->updateLabel();
        EXPECT_EQ(textOf(GameLayer::kTagTimeLabel), c.text);
    }
    show->setOnWayFlg(true);
    show->updateLabel();
    // On the road part the time label stays in the scene and is only made transparent, so a lookup
    // by tag still finds it.
    EXPECT_EQ(show->getChildByTag(GameLayer::kTagTimeLabel)->getOpacity(), 0);

    show->lifeCount = 3;
    show->bombCount = 2;
    show->grazeCount = 77;
    show->dispScore = 1234;
    show->updateLabel();
    // The lives number is one less than lifeCount, while bombs are shown as they are. With
    // lifeCount 0 the number stops at 0 instead of reading -1.
    EXPECT_EQ(textOf(GameLayer::kTagLifeLabel), "2");
    EXPECT_EQ(textOf(GameLayer::kTagBombLabel), "2");
    EXPECT_EQ(textOf(GameLayer::kTagGrazeLabel), "77");
    EXPECT_EQ(textOf(GameLayer::kTagScoreLabel), "1234");
    show->lifeCount = 0;
    show->updateLabel();
    EXPECT_EQ(textOf(GameLayer::kTagLifeLabel), "0");
}

TEST_F(Hud, ScoreRollsUpInSteps) {
    startShow();
    show->score = show->dispScore = 0;
    show->limitTime = 6000;
    show->score = 100000;
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        step();
        shown.push_back(show->dispScore);
    }
    // The clock adds 110 every 10 frames, so the last step may carry it.
    EXPECT_EQ(shown[0], 22340);
    // Four steps of 22340 make 89360. The 10640 left is less than a full step, so the fifth closes
    // the gap exactly, even with a clock bonus added.
    EXPECT_EQ(shown[3], 89360);
    EXPECT_EQ(shown[4], show->score);
}

TEST_F(Hud, SpellIconsCountDownThroughACard) {
    startShow();
    show->setSpellCountIcon(12);
    for (int i = 0; i < 10; ++i) EXPECT_NE(show->getChildByTag(GameLayer::kTagSpellIcon + i), nullptr) << i;
    show->setSpellCountIcon(-1);
    show->setSpellCountIcon(-1);
    // The count starts at 12 but only ten icons are drawn, so going down to 10 removes no node.
    // The next call makes it 9 and takes away the icon with the highest tag.
    EXPECT_EQ(show->spellIconCount, 10);
    EXPECT_NE(show->getChildByTag(GameLayer::kTagSpellIcon + 9), nullptr);
    show->setSpellCountIcon(-1);
    EXPECT_EQ(show->spellIconCount, 9);
    EXPECT_EQ(show->getChildByTag(GameLayer::kTagSpellIcon + 9), nullptr);
    EXPECT_EQ(show->getChildByTag(GameLayer::kTagSpellIcon + 0)->getPosition(), eng::Vec2(10, 430));
    // Five icons make a row: index 5 starts the second one, at the same x and ten points lower.
    EXPECT_EQ(show->getChildByTag(GameLayer::kTagSpellIcon + 5)->getPosition(), eng::Vec2(10, 420));

    // The next boss's icons replace the old ones instead of piling up.
    show->setSpellCountIcon(2);
    // Nodes are counted per tag because getChildByTag would return one node and hide a duplicate.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(childrenWithTag(GameLayer::kTagSpellIcon + i), i < 2 ? 1 : 0) << i;
}

TEST_F(Hud, BossGaugesFollowTheirBossesAndStayInRange) {
    startShow();
    show->setBossExistCount(2);
    show->createEnemyLifeGage(0);
    show->createEnemyLifeGage(1);
    show->createEnemyLifeGage(3);  // no such slot
    auto* bar0 = dynamic_cast<eng::ProgressTimer*>(show->getChildByTag(GameLayer::kTagBossLifeBar0));
    ASSERT_NE(bar0, nullptr);
    EXPECT_FLOAT_EQ(bar0->getPercentage(), 99.9f);
    EXPECT_TRUE(bar0->isReverseDirection());
    // A new gauge waits above the 480-point screen until updateImage finds a boss for its slot.
    EXPECT_EQ(bar0->getPosition(), eng::Vec2(160, 600));

    // The last argument is the boss's slot, which pairs it with the gauge of the same number. One
    // slot is checked by its frame and the other by its bar.
    TestEnemy* first = show->addEnemy(75, {100, 300}, 0);
    show->addEnemy(76, {200, 350}, 1);
    show->updateImage();
    EXPECT_EQ(show->getChildByTag(GameLayer::kTagBossLifeFrame0)->getPosition(), eng::Vec2(100, 300));
    EXPECT_EQ(show->getChildByTag(GameLayer::kTagBossLifeBar1)->getPosition(), eng::Vec2(200, 350));

    // A survival card hides the gauges, which still follow.
    show->setGameMode(1);
    first->setPosition(120, 310);
    show->updateImage();
    EXPECT_EQ(bar0->getOpacity(), 0);
    EXPECT_EQ(bar0->getPosition(), eng::Vec2(120, 310));

    // Percentages are clamped to 0 through 100, and values in between pass unchanged.
    for (auto [in, out] : {std::pair{150.0f, 100.0f}, {-5.0f, 0.0f}, {42.5f, 42.5f}}) {
        show->setEnemyLifeGage(in, 0);
        EXPECT_FLOAT_EQ(bar0->getPercentage(), out);
    }

    // A finishing boss's gauge is parked above the field.
    first->FinishSelf();
    show->updateImage();
    EXPECT_EQ(bar0->getPosition(), eng::Vec2(160, 600));

    show->removeChildByTag(GameLayer::kTagBossLifeBar1);
    show->deleteEnemyLifeGage(1);  // only the frame left: nothing removed
    EXPECT_NE(show->getChildByTag(GameLayer::kTagBossLifeFrame1), nullptr);
    // Slot 0 still has both its frame and its bar, so both go, although the bar is transparent and
    // parked.
    show->deleteEnemyLifeGage(0);
    EXPECT_EQ(show->getChildByTag(GameLayer::kTagBossLifeFrame0), nullptr);
    EXPECT_EQ(show->getChildByTag(GameLayer::kTagBossLifeBar0), nullptr);
}

TEST_F(Hud, RussianHeaderPicturesFollowTheLanguageSetting) {
    // The device reads as Russian for every row, so setting 0 follows it, while setting 2 shows
    // that a stored choice wins over the device.
    eng::setDeviceLanguageOverride(eng::kLanguageRussian);
    struct Case {
        int lang;
        bool russian;
    } cases[] = {{0, true}, {2, false}, {4, true}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        set("SystemLangVal", c.lang);
        startShow();
        EXPECT_EQ(playnodes::languagePicture("img_score.png"), c.russian ? "img_score_rs.png" : "img_score.png");
    }
    // The override outlives the scene and the fixture, so it is cleared here for the tests that
    // follow. The loop uses EXPECT, which lets the test reach this line after a mismatch.
    eng::setDeviceLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace playtest
