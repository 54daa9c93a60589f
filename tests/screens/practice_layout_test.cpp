// The practice and boss rush screens in the layout check, each in the states
// that show its longest texts: met cards with their names, the pages of the
// extra and phantasm bosses, three boss pictures, both rush modes and a
// saved run on the resume screen.
#include <map>
#include <optional>
#include <utility>

#include "catalogue/spell_comment_check.h"
#include "catalogue/spell_comment_label.h"
#include "engine/ui/label.h"
#include "catalogue/spell_practice_list.h"
#include "catalogue/wenlo_spell_set.h"
#include "engine/platform/device_language.h"
#include "layout_check.h"
#include "practice_test_util.h"
#include "screens/boss_practice.h"
#include "screens/boss_rush.h"
#include "screens/boss_rush_retry.h"
#include "screens/spell_practice.h"

using practicetest::metKey;

namespace {

// Every card of a fight met by the default character at Easy, so the list shows names.
void meetFight(layoutcheck::Env& env, int stage, int keyBoss, std::initializer_list<int> phases)
{
    for (int phase : phases) env.set(metKey(11, stage, 11, keyBoss, phase), 1);
}

// How a comment is measured for choosing one: its drawn size and its text.
struct CommentMeasure {
    eng::Size size;
    size_t letters = 0;
};
// Whether a comment is a better choice than the best so far.
using CommentChoice = bool (*)(const CommentMeasure& candidate, const CommentMeasure& best);

bool tallestThenWidest(const CommentMeasure& c, const CommentMeasure& b)
{
    return c.size.height > b.size.height || (c.size.height == b.size.height && c.size.width > b.size.width);
}
bool longer(const CommentMeasure& c, const CommentMeasure& b) { return c.letters > b.letters; }

size_t letterCount(const std::string& text)
{
    size_t n = 0;
    for (unsigned char ch : text) n += (ch & 0xC0) != 0x80;
    return n;
}

// The captured card whose comment in the run's language is the one chosen
// (the most lines and of those the widest, or the most letters), chosen on
// the screen.
void showComment(layoutcheck::Env& env, CommentChoice better)
{
    const int column = velmora::textLangColumn(eng::deviceLanguage());
    // Chosen once per language and rule: every state of the walk opens the same card.
    struct Chosen {
        velmora::SpellCommentKey key;
        int level;
    };
    static std::map<std::pair<int, CommentChoice>, std::optional<Chosen>> chosen;
    auto [at, fresh] = chosen.try_emplace({column, better});
    if (fresh) {
        const velmora::SpellCommentFile file = velmora::parseSpellComments(velmora::builtInSpellComments(column));
        const velmora::SpellCommentCard* best = nullptr;
        int bestLevel = 0;
        CommentMeasure bestMeasure;
        for (const auto& card : file.cards) {
            for (int level = 0; level < velmora::kCommentLevels; ++level) {
                const CommentMeasure m{velmora::measureSpellComment(card.text[level]), letterCount(card.text[level])};
                if (!best || better(m, bestMeasure)) best = &card, bestLevel = level, bestMeasure = m;
            }
        }
        if (best) at->second = Chosen{best->key, bestLevel};
    }
    if (!at->second) return;
    const int bestLevel = at->second->level;
    const velmora::SpellCommentKey key = at->second->key;
    // A character and phase that meet the body, or a character of the group.
    int chara = key.group == velmora::kCommentGroupEven ? 13 : 11;
    int phase = key.phase;
    for (int c = 11; c <= 36 && key.body != 0; ++c) {
        for (int p : {12, 14, 15}) {
            if (wenloSpellSet(p, c) == key.body) chara = c, phase = p;
        }
    }
    int row = 11;
    while (row < 15 && velmora::spellPracticePhase(key.stage, key.page, row) != phase) ++row;
    const int keyBoss = velmora::spellPracticeKeyBoss(key.stage, key.page);
    env.set(metKey(11 + bestLevel, key.stage, chara, keyBoss, phase), 1);
    env.set(makeRecordKey("SpellGetCount", {11 + bestLevel, key.stage, chara, keyBoss, phase}), 1);
    env.set(metKey(11, 21, 11, 11, 12), 1);  // the extra and phantasm stages open
    env.set(metKey(11, 22, 11, 11, 12), 1);
    env.set("SelectLevel", 11 + bestLevel), env.set("SelectChara", chara);
    env.set("SelectStage", key.stage), env.set("SelectBoss", keyBoss);
    env.set("SelectPhase", phase), env.set("SelectSpellNum", row);
}

// The comment stands clear under its heading, however many lines it has
// (letters of the two may not merely touch), and the header bar is clear.
std::vector<std::string> commentUnderItsHeading(eng::Scene* scene)
{
    std::vector<std::string> faults = layoutcheck::headerBarClear(scene);
    SpellPractice* practice = nullptr;
    for (auto& child : scene->getChildrenSnapshot()) {
        if (auto* p = dynamic_cast<SpellPractice*>(child.get())) practice = p;
    }
    eng::Node* heading = practice ? practice->getChildByTag(kCommentHeadingTag) : nullptr;
    eng::Node* comment = practice ? practice->getChildByTag(kCommentTag) : nullptr;
    auto* headingLabel = dynamic_cast<eng::Label*>(heading);
    auto* commentLabel = dynamic_cast<eng::Label*>(comment);
    if (!headingLabel || !commentLabel) return faults;
    const float headingBottom = layoutcheck::worldBox(headingLabel, headingLabel->getInkBounds()).minY();
    const float commentTop = layoutcheck::worldBox(commentLabel, commentLabel->getInkBounds()).maxY();
    if (commentTop > headingBottom - 1) {
        faults.push_back("comment \"" + commentLabel->getString() + "\" reaches up to its heading (top " +
                         std::to_string(commentTop) + ", heading bottom " + std::to_string(headingBottom) + ")");
    }
    return faults;
}

void saveRun(layoutcheck::Env& env)
{
    env.set("BossRushAllRetryDataSetFlg11", 1);
    env.set("BossRushAllRetryDataScore11", 1234567890);
    env.set("BossRushAllRetryDataChara11", 19);
    env.set("BossRushAllRetryDataClearBoss11", 73);
    env.set("BossRushAllRetryDataChallengeBossSt11", 13);
    env.set("BossRushAllRetryDataChallengeBossBs11", 14);
    env.set("BossRushAllRetryDataSpell11", 74);
    env.set("BossRushAllRetryDataGraze11", 99999);
    env.set("BossRushAllRetryDataHit11", 999);
    env.set("BossRushAllRetryDataBomb11", 999);
}

const layoutcheck::Join kJoinPracticeScreens{
    {"spell practice", [](layoutcheck::Env& env) {
         meetFight(env, 12, 18, {12, 14, 16, 17, 18});
         env.set("SelectStage", 12), env.set("SelectBoss", 18);
         env.set(makeRecordKey("SpellHighScore", {11, 12, 11, 18, 12}), 2000000000);
         layoutcheck::runScene(env, SpellPractice::scene());
     }, 2, layoutcheck::headerBarClear},
    {"spell practice extra page", [](layoutcheck::Env& env) {
         meetFight(env, 21, 11, {12, 14, 16, 18, 20, 22, 24, 26, 27, 28});
         env.set("SelectStage", 21), env.set("SelectPhase", 22);
         layoutcheck::runScene(env, SpellPractice::scene());
     }, 2, layoutcheck::headerBarClear},
    {"spell practice phantasm", [](layoutcheck::Env& env) {
         meetFight(env, 21, 11, {12});
         meetFight(env, 22, 11, {12, 14, 16, 18, 20});
         meetFight(env, 22, 12, {11});
         env.set("SelectStage", 22), env.set("SelectBoss", 11), env.set("SelectPhase", 12);
         layoutcheck::runScene(env, SpellPractice::scene());
     }, 2, layoutcheck::headerBarClear},
    {"spell practice comment", [](layoutcheck::Env& env) {
         showComment(env, tallestThenWidest);
         layoutcheck::runScene(env, SpellPractice::scene());
     }, 1, commentUnderItsHeading},
    {"spell practice longest comment", [](layoutcheck::Env& env) {
         showComment(env, longer);
         layoutcheck::runScene(env, SpellPractice::scene());
     }, 1, commentUnderItsHeading},
    {"boss practice", [](layoutcheck::Env& env) {
         env.set("BossPracticeSelectStage", 12), env.set("BossPracticeSelectBoss", 14);
         env.set(makeRecordKey("BossHighScore", {11, 12, 11, 14}), 2000000000);
         layoutcheck::runScene(env, BossPractice::scene());
     }, 2, layoutcheck::headerBarClear},
    {"boss practice true boss", [](layoutcheck::Env& env) {
         env.set("BossPracticeSelectStage", 20), env.set("BossPracticeSelectBoss", 17);
         layoutcheck::runScene(env, BossPractice::scene());
     }, 1, layoutcheck::headerBarClear},
    {"spell practice true boss", [](layoutcheck::Env& env) {
         meetFight(env, 20, 17, {12, 14, 16, 17});
         env.set("SelectStage", 20), env.set("SelectBoss", 17);
         layoutcheck::runScene(env, SpellPractice::scene());
     }, 1, layoutcheck::headerBarClear},
    {"boss practice locked", [](layoutcheck::Env& env) {
         env.set("BossPracticeSelectStage", 20), env.set("BossPracticeSelectBoss", 15);
         layoutcheck::runScene(env, BossPractice::scene());
     }, 2, layoutcheck::headerBarClear},
    {"boss rush", [](layoutcheck::Env& env) {
         env.set("BossRushAllEachHighScore1111", 2000000000);
         env.set("BossRushAllTotalHighScoreChara1111", 20);
         layoutcheck::runScene(env, BossRush::scene());
     }, 2, layoutcheck::headerBarClear},
    {"boss rush infinity", [](layoutcheck::Env& env) {
         env.set("BossRushMode", 12);
         env.set("BossRushInfEachHighScore1111", 2000000000);
         layoutcheck::runScene(env, BossRush::scene());
     }, 2, layoutcheck::headerBarClear},
    {"boss rush resume", [](layoutcheck::Env& env) {
         saveRun(env);
         layoutcheck::runScene(env, BossRushRetry::scene());
     }, 2, layoutcheck::headerBarClear},
};

}  // namespace
