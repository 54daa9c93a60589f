// The boss practice screen, driven by touches where its buttons stand.
#include "assets/asset_pack.h"
#include "play/game_layer.h"
#include "practice_test_util.h"
#include "screens/boss_practice.h"
#include "screens/game_over_layer.h"
#include "screens/spell_practice.h"
#include "screens/title_layer.h"

using namespace practicetest;
using screentest::childrenTagged;
using screentest::ScreenTest;
using Call = eng::RecordingAudioEngine::Call;

namespace {

// The selection goes through the key-value store. It has to be written before the screen opens,
// because the screen takes its stage and boss from there while opening and writes the corrected
// values back.
class BossPracticeTest : public ScreenTest {
public:
    BossPractice* openAt(int stage, int boss)
    {
        set("BossPracticeSelectStage", stage);
        set("BossPracticeSelectBoss", boss);
        return open<BossPractice>();
    }
    void tapHidden(BossPractice* s, int times)
    {
        for (int i = 0; i < times; ++i) tapOn(hiddenButton(s));
    }
};

}  // namespace

TEST_F(BossPracticeTest, PicturesPerBossWithTheirPlacesAndScales)
{
    set(metKey(11, 21, 11, 11, 12), 1);
    set(metKey(11, 22, 11, 11, 12), 1);
    struct Picture { const char* file; float fx, fy, scale; };
    struct Case { int stage, boss, chara; std::vector<Picture> pictures; };
    // Stages, bosses and characters are numbered from 11. Up to stage 20 the file's first number
    // is the stage less 10, so stage 12 boss 14 shows boss_02_41 to boss_02_43; stages 21 and 22
    // use 20 and 30. The second number does not always follow the boss: on stage 11, boss 16 shows
    // 71 and boss 17 shows 61.
    const Case cases[] = {
        {11, 11, 11, {{"boss_01_11.png", 0.5f, 0.42f, 0.63f}}},
        {11, 16, 11, {{"boss_01_71.png", 0.5f, 0.42f, 0.595f}}},
        {11, 17, 11, {{"boss_01_61.png", 0.5f, 0.42f, 0.7f}}},
        {12, 14, 11, {{"boss_02_41.png", 0.25f, 0.3f, 0.7f}, {"boss_02_42.png", 0.75f, 0.33f, 0.7f},
                      {"boss_02_43.png", 0.5f, 0.44f, 0.7f}}},
        {12, 18, 11, {{"boss_02_81.png", 0.5f, 0.42f, 0.77f}}},
        {13, 14, 15, {{"boss_03_42.png", 0.5f, 0.42f, 0.7f}}},  // an odd-numbered character
        {13, 14, 18, {{"boss_03_41.png", 0.5f, 0.42f, 0.7f}}},  // an even-numbered one
        {18, 14, 11, {{"boss_08_41.png", 0.25f, 0.42f, 0.7f}, {"boss_08_42.png", 0.75f, 0.42f, 0.7f}}},
        {20, 15, 11, {{"boss_10_51.png", 0.25f, 0.42f, 0.7f}, {"boss_10_52.png", 0.75f, 0.42f, 0.7f}}},
        {20, 11, 11, {{"boss_10_11.png", 0.5f, 0.42f, 0.56f}}},
        {21, 11, 11, {{"boss_20_11.png", 0.5f, 0.42f, 0.63f}}},
        {22, 11, 11, {{"boss_30_11.png", 0.5f, 0.42f, 0.77f}}},
        {11, 18, 11, {{"boss_01_61.png", 0.5f, 0.42f, 0.7f}}},  // boss 18 of a seven-boss stage is its last
    };
    for (const Case& c : cases) {
        set("SelectChara", c.chara);
        set(metKey(11, 21, c.chara, 11, 12), 1);
        set(metKey(11, 22, c.chara, 11, 12), 1);
        // The records for stages 21 and 22 must be in the store by now, since a stored stage that
        // is not open falls back to stage 11.
        BossPractice* s = openAt(c.stage, c.boss);
        // Tags 13 to 15 are the picture slots, filled from 13 upward. Stage 18 boss 14 has two
        // pictures, so tag 13 takes index 0, tag 14 takes index 1 and tag 15 must hold no node.
        for (int tag = 13; tag <= 15; ++tag) {
            const size_t i = static_cast<size_t>(tag - 13);
            auto nodes = childrenTagged(s, tag);
            // Has to be an ASSERT: with a node too many, the index below would run past the end of
            // c.pictures.
            ASSERT_EQ(nodes.size(), i < c.pictures.size() ? 1u : 0u) << c.stage << "/" << c.boss << " tag " << tag;
            if (nodes.empty()) continue;
            const Picture& p = c.pictures[i];
            EXPECT_TRUE(screentest::showsImage(nodes[0], p.file)) << c.stage << "/" << c.boss << " " << p.file;
            EXPECT_EQ(nodes[0]->getPosition(), screenPoint(p.fx, p.fy)) << p.file;
            EXPECT_FLOAT_EQ(nodes[0]->getScale(), p.scale) << p.file;
            EXPECT_EQ(nodes[0]->getOpacity(), 190);
            EXPECT_EQ(nodes[0]->getLocalZOrder(), 1);
        }
    }
    // A character, boss or stage out of range gives an empty list, not a neighbour's picture.
    EXPECT_TRUE(BossPractice::bossPictureFiles(13, 14, 40).empty());
    EXPECT_TRUE(BossPractice::bossPictureFiles(11, 19, 11).empty());
    EXPECT_TRUE(BossPractice::bossPictureFiles(9, 11, 11).empty());
}

// metKey takes difficulty, stage, character, boss and card, with 12 as a boss's first card. Boss
// 13 is open through character 30 although character 11 is selected.
TEST_F(BossPracticeTest, ABossMetByAnyCharacterCanBeStartedOthersAreLocked)
{
    set("BossPracticeFlg", 1);
    set("SelectLevel", 12);
    set("SelectChara", 11);
    set(metKey(12, 15, 30, 13, 12), 1);   // another character met boss 13's first card
    set(metKey(12, 15, 11, 14, 14), 1);   // a later card of boss 14 does not count
    set(metKey(11, 15, 11, 14, 12), 1);   // nor another difficulty
    set(makeRecordKey("BossHighScore", {12, 15, 11, 13}), 900);
    set(makeRecordKey("BossGetCount", {12, 15, 11, 13}), 2);
    // Boss 14 stays locked: at difficulty 12 only its card 14 was met, and its first card was met
    // only at difficulty 11.
    BossPractice* s = openAt(15, 14);
    EXPECT_EQ(s->nullityFlg, 1);
    auto lock = childrenTagged(s, 16);
    ASSERT_EQ(lock.size(), 1u);
    EXPECT_TRUE(screentest::showsImage(lock[0], "img_nullity_mark.png"));
    EXPECT_EQ(lock[0]->getPosition(), eng::Vec2(160, 230));
    EXPECT_EQ(lock[0]->getRotation(), -15);
    audio->clearEvents();
    // A locked boss swallows the start: the same screen stays and no sound is played.
    tapAt(startButton());
    EXPECT_EQ(screen<BossPractice>(), s);
    EXPECT_EQ(count(Call::Play), 0u);

    tapAt(bossMinus());
    EXPECT_EQ(s->selectBossNum, 13);
    EXPECT_EQ(s->nullityFlg, 0);
    EXPECT_TRUE(childrenTagged(s, 16).empty());
    EXPECT_EQ(get("BossPracticeSelectBoss"), 13);
    // The records are those of the selected character 11, not of character 30 who opened the boss.
    // Tag 8 is the high score, tag 10 the clear count and tag 12 the number of tries.
    EXPECT_EQ(taggedText(s, 8), "900");
    EXPECT_EQ(taggedText(s, 10), "2");
    EXPECT_EQ(taggedText(s, 12), "0");
    EXPECT_EQ(taggedText(s, 9), "Clear Count:");
    tapAt(startButton());
    GameLayer* game = screen<GameLayer>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getSelectStageNum(), 15);
    EXPECT_EQ(game->getSelectBossNum(), 13);
    // Starting the fight already counts as a try, so the missing record, shown as 0 above, becomes
    // 1.
    EXPECT_EQ(get(makeRecordKey("BossRetryCount", {12, 15, 11, 13})), 1);
}

TEST_F(BossPracticeTest, ArrowsAndTheStoredSelection)
{
    struct Case { int storedStage, storedBoss; bool extra, phantasm; int stage, boss, maxStage; };
    // A boss past the end of its stage becomes the last one: 40 gives 18 on stage 12, and 18 gives
    // 17 on stage 14. A stage outside the open range sends both numbers to 11. The range ends at
    // 20, at 21 with an extra stage record, and at 22 with a phantasm one even if the extra stage
    // has none.
    for (Case c : {Case{-1, -1, false, false, 11, 11, 20}, Case{12, 40, false, false, 12, 18, 20},
                   Case{14, 18, false, false, 14, 17, 20}, Case{3, 5, false, false, 11, 11, 20},
                   Case{22, 15, false, false, 11, 11, 20}, Case{22, 15, false, true, 22, 11, 22},
                   Case{21, 13, true, false, 21, 11, 21}}) {
        // The screen writes its corrected selection back, so without a fresh store one case would
        // leak into the next.
        eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
        if (c.storedStage >= 0) set("BossPracticeSelectStage", c.storedStage);
        if (c.storedBoss >= 0) set("BossPracticeSelectBoss", c.storedBoss);
        if (c.extra) set(metKey(11, 21, 11, 11, 12), 1);
        if (c.phantasm) set(metKey(11, 22, 11, 11, 12), 1);
        BossPractice* s = open<BossPractice>();
        EXPECT_EQ(s->selectStageNum, c.stage) << c.storedStage;
        EXPECT_EQ(s->selectBossNum, c.boss) << c.storedStage;
        EXPECT_EQ(s->maxStageNum, c.maxStage) << c.storedStage;
        EXPECT_EQ(get("BossPracticeSelectStage"), c.stage);
        EXPECT_EQ(get("BossPracticeSelectBoss"), c.boss);
    }
    // On the extra and phantasm stages both boss arrows keep boss 11, with the sound and a redraw.
    BossPractice* s = screen<BossPractice>();
    audio->clearEvents();
    tapAt(bossPlus());
    tapAt(bossMinus());
    EXPECT_EQ(s->selectBossNum, 11);
    EXPECT_EQ(count(Call::Play, kSeSelect), 2u);
    EXPECT_EQ(taggedText(s, 1), "Kvell");
    // Stages wrap at both ends: 21 goes up to 11, 11 goes down to 21, and one more step down
    // reaches 20. Bosses wrap too, from 11 down to 17 on stage 20 and up again to 11.
    tapAt(stagePlus());
    EXPECT_EQ(s->selectStageNum, 11);
    tapAt(stageMinus());
    EXPECT_EQ(s->selectStageNum, 21);
    tapAt(stageMinus());
    tapAt(bossMinus());
    EXPECT_EQ(s->selectStageNum, 20);
    EXPECT_EQ(s->selectBossNum, 17);
    EXPECT_EQ(get("BossPracticeSelectBoss"), 17);
    tapAt(bossPlus());
    EXPECT_EQ(s->selectBossNum, 11);
}

TEST_F(BossPracticeTest, TheTenthHiddenTapTurnsOnTheSpecialMode)
{
    // 't' a hidden tap, 'a' a boss arrow; the count and "CheatFlg" after the script.
    struct Case { const char* script; int taps; int cheat; };
    // A boss arrow clears a count of one but keeps a count of two or more, so one tap and an arrow
    // end at 0, while two taps and an arrow stay at 2. An arrow after the tenth tap does not turn
    // the mode off.
    for (Case c : {Case{"ttttttttt", 9, 0}, Case{"tttttttttt", 10, 1}, Case{"ta", 0, 0}, Case{"tta", 2, 0},
                   Case{"tattttttttt", 9, 0}, Case{"ttatttttttt", 10, 1}, Case{"tttttttttta", 10, 1}}) {
        set("CheatFlg", 1);
        BossPractice* s = openAt(11, 11);
        // The flag was set to 1 just before, so the 0 shows that opening the screen clears it.
        EXPECT_EQ(get("CheatFlg"), 0);
        audio->clearEvents();
        for (const char* p = c.script; *p; ++p) {
            if (*p == 't') tapHidden(s, 1);
            else tapAt(bossPlus());
        }
        EXPECT_EQ(s->specialTapCount, c.taps) << c.script;
        EXPECT_EQ(get("CheatFlg"), c.cheat) << c.script;
        // A script has one arrow at most, so the comparison yields 0 or 1 as the expected number
        // of select sounds; hidden taps make none.
        EXPECT_EQ(count(Call::Play, kSeSelect), static_cast<size_t>(std::string(c.script).find('a') != std::string::npos));
    }
    // The mode stays on into the fight; a new visit starts from nothing.
    set(metKey(11, 11, 11, 11, 12), 1);
    BossPractice* s = openAt(11, 11);
    tapHidden(s, 10);
    tapAt(startButton());
    ASSERT_NE(screen<GameLayer>(), nullptr);
    EXPECT_EQ(get("CheatFlg"), 1);
    s = open<BossPractice>();
    EXPECT_EQ(s->specialTapCount, 0);
    EXPECT_EQ(get("CheatFlg"), 0);
}

TEST_F(BossPracticeTest, RussianFrameAndTheLeaveGuard)
{
    set("SystemLangVal", 4);
    BossPractice* s = openAt(13, 14);
    EXPECT_TRUE(screentest::hasImage(s, "bar_boss_practice_rs.png"));
    EXPECT_EQ(taggedText(s, 1), "Dauvo");
    EXPECT_EQ(taggedText(s, 9), "Кол-во Прохождений:");
    EXPECT_NE(screentest::findLabel(s, "＜Старт＞"), nullptr);
    EXPECT_EQ(childrenTagged(s, 9).at(0)->getPosition(), screenPoint(0.15f, 0.21f));
    EXPECT_EQ(childrenTagged(s, 10).at(0)->getPosition(), screenPoint(0.9f, 0.21f));

    set(metKey(11, 13, 11, 14, 12), 1);
    s = open<BossPractice>();
    audio->clearEvents();
    // All five run with no step between them. The first marks the screen as leaving and the rest
    // must do nothing, which leaves one cancel sound, stage 13 and no tap counted. The record
    // written before opens boss 14, so it is the guard and not the lock that stops the start.
    s->backCharaSelect(nullptr);
    s->gameStartCallback(nullptr);
    s->backTitleCallback(nullptr);
    s->stageSelectPlus(nullptr);
    s->setSpecialFlg(nullptr);
    EXPECT_EQ(count(Call::Play), 1u);
    EXPECT_EQ(count(Call::Play, kSeCancel), 1u);
    EXPECT_EQ(get("BossPracticeSelectStage"), 13);
    EXPECT_EQ(s->specialTapCount, 0);
}

TEST_F(BossPracticeTest, FromTheTitleToAFightLostAndBackToItsRecords)
{
    set(metKey(11, 11, 25, 12, 12), 1);  // someone met the second boss's first card at Easy
    open<TitleLayer>();
    tapAt(0.5f, 0.54f);                                  // Boss Practice
    tapAt(screenPoint(0.1f, 0.78f) + eng::Vec2(30, 0));  // Easy
    tapAt(0.68f, 0.66f);                                 // character 1, shot type A
    BossPractice* s = screen<BossPractice>();
    ASSERT_NE(s, nullptr);
    // The screen opens on boss 11, which nobody has met; the one record belongs to boss 12, one
    // arrow away.
    EXPECT_EQ(s->nullityFlg, 1);
    tapAt(bossPlus());
    EXPECT_EQ(s->nullityFlg, 0);
    tapAt(startButton());
    GameLayer* game = screen<GameLayer>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->getBossPracticeFlg());
    runner->step(300);
    game->gameOver();
    runner->stepUntil([&] { return screen<GameOverLayer>() != nullptr; }, 300);
    finishFade();
    GameOverLayer* over = screen<GameOverLayer>();
    ASSERT_NE(over, nullptr);
    tapOn(screentest::findLabel(over, "Back To Menu"));
    s = screen<BossPractice>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->selectBossNum, 12);
    EXPECT_EQ(taggedText(s, 12), "1");  // the try just made
    EXPECT_EQ(taggedText(s, 10), "0");
}

TEST_F(BossPracticeTest, EveryBossOfEveryStageShowsPicturesOfThePack)
{
    // Both character groups, for the boss whose picture depends on them.
    for (int stage = 11; stage <= 22; ++stage) {
        for (int boss = 11; boss <= GameLayer::lastBossOfStage(stage); ++boss) {
            // Characters hold two numbers each, one per shot type, so 11 belongs to the first
            // character and 14 to the second.
            for (int chara : {11, 14}) {
                const std::vector<std::string> files = BossPractice::bossPictureFiles(stage, boss, chara);
                EXPECT_FALSE(files.empty()) << stage << " " << boss;
                for (const std::string& f : files) {
                    // A picture counts as present either as a file of its own or as a frame entry.
                    EXPECT_TRUE(asset_pack::file_entry(f) || !asset_pack::frame_entries(f).empty())
                        << f << " of stage " << stage << " boss " << boss;
                }
            }
        }
    }
    // Makes sure that the two characters above really reach different pictures; otherwise the loop
    // would check one group twice.
    EXPECT_NE(BossPractice::bossPictureFiles(13, 14, 11), BossPractice::bossPictureFiles(13, 14, 14));
}

