// The end of a spell card: the capture decision, the bonus and its records.
#include "collision_test_util.h"
#include "play/capture.h"

namespace collisiontest {
namespace {

// Checks how a spell card ends, first through the free functions that decide the capture and
// compute the bonus, then through setSpellBonus on a play scene. That method takes the decision
// from the bomb flag and the time left, and on a capture pays the score, counts the card, plays a
// sound, shows a label and stores records. Captured or failed, it clears the card's grazes and
// shows a result picture. The flags, time and grazes must therefore be set before the call.
TEST(SpellCapture, Decision) {
    // In mode 0 a capture needs time left, in mode 1 the time must have run out, and in mode 2
    // neither case captures. A bomb or a lost life spoils a card that would otherwise count.
    struct Case {
        int gameMode;
        bool bomb, life;
        int limitTime;
        bool captured;
    } cases[] = {
        {0, false, false, 1800, true},  {0, false, false, 0, false},    {0, true, false, 1800, false},
        {0, false, true, 1800, false},  {1, false, false, 0, true},     {1, false, false, 60, false},
        {1, true, false, 0, false},     {1, false, true, 0, false},     {2, false, false, 1800, false},
        {2, false, false, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spellCaptured(c.gameMode, c.bomb, c.life, c.limitTime), c.captured)
            << c.gameMode << c.bomb << c.life << " " << c.limitTime;
    }
}

TEST(SpellCapture, WorkedBonuses) {
    EXPECT_EQ(spellCaptureBonus(1800, 11, 40), 1542000);
    // No time left still pays, because the bonus doesn't repeat the decision; a mode 1 capture
    // ends at exactly this 0.
    EXPECT_EQ(spellCaptureBonus(0, 14, 0), 2200000);
}

TEST_F(CollisionTest, ACapturePaysAndCountsOnce) {
    g->setSelectBossNum(11);
    g->limitTime = 1800;
    g->spellGrazeCount = 40;
    const int gotBefore = GameData::getInstance()->getSpellGetCount();
    // Logging has to be on before the call, or playsOf would have no sound to count.
    audio->logging = true;
    g->setSpellBonus();
    // The same 1800 and 40 grazes as in WorkedBonuses, so the scene must pay what the free
    // function computes.
    EXPECT_EQ(g->score, 1542000);
    EXPECT_EQ(g->getItemBonusCount(), 1);
    EXPECT_EQ(g->spellGrazeCount, 0);
    EXPECT_EQ(GameData::getInstance()->getSpellGetCount(), gotBefore + 1);
    EXPECT_EQ(playsOf("se_p_spell_get.m4a"), 1);
    eng::Node* label = g->getChildByTag(GameLayer::kTagSpellBonusLabel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(PlayAssets::labelText(label), "1542000");
    // The record keys join their codes without separators, so the order of the parts must match
    // the one used when storing.
    const std::string codes = "11" + std::to_string(g->getSelectStageNum()) + "17" + "11" +
                              std::to_string(g->getSelectPhaseNum());
    EXPECT_EQ(stored("SpellHighScore" + codes), 1542000);
    EXPECT_EQ(stored("SpellGetCount" + codes), 1);
}

TEST_F(CollisionTest, AFailedCardPaysNothingButResetsTheGrazes) {
    // The bomb alone fails the card. The grazes must still go back to 0, or these 12 would raise
    // the bonus of the next card.
    g->setUsedBombInSpellFlg(true);
    g->spellGrazeCount = 12;
    g->setSpellBonus();
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->getItemBonusCount(), 0);
    EXPECT_EQ(g->spellGrazeCount, 0);
    EXPECT_EQ(g->getChildByTag(GameLayer::kTagSpellBonusLabel), nullptr);
}

// The result picture (drawn with nearest sampling) and the bonus label show,
// fold away and then leave the scene: a captured card after 1.7 seconds, a
// failed one after 2.7.
TEST_F(CollisionTest, TheResultPictureAndBonusLabelLeaveOnceFolded) {
    struct Case {
        bool captured;
        int framesShown;
    };
    // At 60 frames a second, 1.7 seconds are 102 frames and 2.7 are 162.
    for (const Case c : {Case{true, 102}, Case{false, 162}}) {
        SCOPED_TRACE(c.captured);
        // Set in both directions, since the scene is shared by the two cases and the flag decides
        // which one is played.
        g->setUsedBombInSpellFlg(!c.captured);
        g->limitTime = 1800;
        g->setSpellBonus();
        eng::Node* picture = g->getChildByTag(GameLayer::kTagSpellBonusImage);
        ASSERT_NE(picture, nullptr);
        auto* sprite = dynamic_cast<eng::Sprite*>(picture);
        ASSERT_TRUE(sprite && sprite->getTexture());
        EXPECT_EQ(sprite->getTexture()->getSampling(), eng::Sampling::Nearest);
        EXPECT_EQ(g->getChildByTag(GameLayer::kTagSpellBonusLabel) != nullptr, c.captured);
        // The check brackets the moment of leaving by ten frames each way: a captured card's
        // picture is still there after 92 frames and gone after 112.
        step(uint64_t(c.framesShown - 10));
        EXPECT_NE(g->getChildByTag(GameLayer::kTagSpellBonusImage), nullptr);
        step(20);
        EXPECT_EQ(g->getChildByTag(GameLayer::kTagSpellBonusImage), nullptr);
        EXPECT_EQ(g->getChildByTag(GameLayer::kTagSpellBonusLabel), nullptr);
    }
}

TEST_F(CollisionTest, SpellPracticeCountsTheCaptureButKeepsItsScoreKey) {
    g->setSpellPracticeFlg(true);
    // Time left, so that the card counts as captured.
    g->limitTime = 100;
    g->setSpellBonus();
    const std::string codes = "11" + std::to_string(g->getSelectStageNum()) + "17" +
                              std::to_string(g->getSelectBossNum()) + std::to_string(g->getSelectPhaseNum());
    EXPECT_EQ(stored("SpellGetCount" + codes), 1);
    // The capture raises the count under these codes, but no bonus is written as the high score
    // beside it.
    EXPECT_EQ(stored("SpellHighScore" + codes), -999);
}

}  // namespace
}  // namespace collisiontest
