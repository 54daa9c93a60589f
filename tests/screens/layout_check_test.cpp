// The layout check over every screen of the game, in the five languages and
// every state a tap reaches (see layout_check.h for how a screen joins).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/backend/offscreen.h"
#include "engine/ui/label.h"
#include "catalogue/boss_names.h"
#include "catalogue/text_lang.h"
#include "engine/ui/menu.h"
#include "layout_check.h"
#include "play/game_layer.h"
#include "screens/boss_practice.h"
#include "screens/boss_rush_retry.h"
#include "screens/chara_layer.h"
#include "screens/ending_layer.h"
#include "screens/game_over_layer.h"
#include "screens/level_layer.h"
#include "screens/pause_menu.h"
#include "screens/retry_menu.h"
#include "screens/spell_practice.h"
#include "screens/stage_select.h"
#include "screens/title_layer.h"

using layoutcheck::Env;

namespace {

// A game of the main mode as the running scene: Normal, stage 1, the first character.
void startMainGame(Env& env, int bombStyle)
{
    env.set("SelectLevel", 12), env.set("SelectStage", 11), env.set("SelectChara", 11);
    env.set("BombStyleVal", bombStyle);
    env.startGame();
}

// The HUD's top row: score and graze pictures, the three numbers and the
// pause button stay apart and on the screen.
std::vector<std::string> hudTopRow(eng::Scene* scene)
{
    std::vector<layoutcheck::Box> row = layoutcheck::picturesNamed(
        scene, {"img_score.png", "img_score_rs.png", "img_graze.png", "img_graze_rs.png", "img_count.png",
                "img_count_rs.png", "btn_pause.png", "btn_bomb.png"});
    if (GameLayer* game = GameLayer::getGameLayer()) {
        for (int tag : {GameLayer::kTagScoreLabel, GameLayer::kTagTimeLabel, GameLayer::kTagGrazeLabel,
                        GameLayer::kTagInfCountLabel}) {
            if (auto* label = dynamic_cast<eng::Label*>(game->getChildByTag(tag))) {
                const eng::Rect ink = label->getInkBounds();
                row.push_back({"number \"" + label->getString() + "\"", layoutcheck::worldBox(label, ink),
                               layoutcheck::worldQuad(label, ink), true, {}, nullptr});
            }
        }
    }
    return layoutcheck::apartAndOnScreen(row, screenSize());
}

// The character select: the portrait leaves the texts over it readable.
std::vector<std::string> charaScreen(eng::Scene* scene)
{
    std::vector<std::string> faults = layoutcheck::headerBarClear(scene);
    for (int n = 1; n <= 13; ++n) {
        const std::string file = std::string("player_") + (n < 10 ? "0" : "") + std::to_string(n) + ".png";
        for (std::string& f : layoutcheck::textsOverPicture(scene, file)) faults.push_back(std::move(f));
    }
    return faults;
}

// A menu pushed over a game of the main mode, with the store set first.
template <class Menu>
layoutcheck::Screen overGame(const char* name, int bombStyle, void (*prepare)(Env&) = nullptr)
{
    return {name,
            [=](Env& env) {
                if (prepare) prepare(env);
                startMainGame(env, bombStyle);
                env.pushOverGame<Menu>();
            },
            2, layoutcheck::headerBarClear};
}

const layoutcheck::Join kJoinGameScreens{
    {"title", [](Env& env) { layoutcheck::runScene(env, TitleLayer::scene()); }},
    {"difficulty select", [](Env& env) { layoutcheck::runScene(env, LevelLayer::scene()); }, 2,
     layoutcheck::headerBarClear},
    {"character select", [](Env& env) {
         env.set("SelectLevel", 12), env.set("SelectChara", 11);
         layoutcheck::runScene(env, CharaLayer::scene());
     }, 2, charaScreen},
    {"character select stored 0", [](Env& env) {
         env.set("SelectLevel", 12), env.set("SelectChara", 0);
         layoutcheck::runScene(env, CharaLayer::scene());
     }, 1, charaScreen},
    {"character select stored 37", [](Env& env) {
         env.set("SelectLevel", 12), env.set("SelectChara", 37);
         layoutcheck::runScene(env, CharaLayer::scene());
     }, 1, charaScreen},
    {"stage select", [](Env& env) {
         env.set("SelectLevel", 12), env.set("SelectChara", 11), env.set("SelectStage", 11);
         layoutcheck::runScene(env, StageSelect::scene());
     }, 2, layoutcheck::headerBarClear},
    {"play bomb button", [](Env& env) { startMainGame(env, 2); }, 1, hudTopRow},
    {"play bomb button of no place", [](Env& env) {
         env.set("BombButtonPosVal", 7);
         startMainGame(env, 2);
     }, 1, hudTopRow},
    {"play double tap", [](Env& env) { startMainGame(env, 1); }, 1, hudTopRow},
    overGame<PauseMenu>("pause bomb button", 2),
    overGame<PauseMenu>("pause double tap", 1),
    overGame<PauseMenu>("pause no bombs", 3),
    overGame<PauseMenu>("pause spell practice", 2,
                        [](Env& env) { env.set("SpellPracticeFlg", 1), env.set("SelectBoss", 11), env.set("SelectPhase", 12); }),
    overGame<PauseMenu>("pause all mode", 2, [](Env& env) { env.set("BossRushFlg", 1), env.set("BossRushMode", 11); }),
    overGame<RetryMenu>("continue", 2),
    {"game over", [](Env& env) {
         env.set("SelectLevel", 12), env.set("SelectStage", 11), env.set("SelectChara", 11);
         layoutcheck::runScene(env, GameOverLayer::scene());
     }, 2, layoutcheck::headerBarClear},
    {"ending", [](Env& env) {
         env.set("SelectLevel", 12), env.set("SelectStage", 11), env.set("SelectChara", 11);
         layoutcheck::runScene(env, EndingLayer::scene());
     }, 2, layoutcheck::headerBarClear},
};

// The character select opened on each of the other twelve characters (the
// first is walked above), each with its own name, feature line and shots.
std::vector<layoutcheck::Screen> everyCharacter()
{
    std::vector<layoutcheck::Screen> screens;
    for (int n = 2; n <= 13; ++n) {
        screens.push_back({"character select " + std::to_string(n),
                           [n](Env& env) {
                               env.set("SelectLevel", 12), env.set("SelectChara", 9 + 2 * n);
                               layoutcheck::runScene(env, CharaLayer::scene());
                           },
                           0, charaScreen});
    }
    return screens;
}
const layoutcheck::Join kJoinEveryCharacter{everyCharacter()};

// --- what the fitting must leave alone -------------------------------------
//
// Sizes and places the screens are drawn with on purpose, whether or not a
// fit could make a text smaller or move it: each row opens a screen in one
// language and says what it must show.

using StateCheck = std::function<std::vector<std::string>(eng::Scene*)>;

// The text is shown, as written (on the lines it was written on), at the size.
StateCheck showsAt(std::function<std::string()> text, float size)
{
    return [=](eng::Scene* scene) -> std::vector<std::string> {
        const std::string want = text();
        std::vector<std::string> faults;
        bool found = false;
        for (const layoutcheck::Box& b : layoutcheck::snapshot(scene).labels) {
            if (labelText(b.drawn) != want) continue;
            found = true;
            if (labelFontSize(b.drawn) != size) {
                faults.push_back("\"" + want + "\" is drawn at " + std::to_string(labelFontSize(b.drawn)) + ", not "
                                 + std::to_string(size));
            }
        }
        if (!found) faults.push_back("no text reads \"" + want + "\" as written");
        return faults;
    };
}
StateCheck showsAt(const char* text, float size)
{
    return showsAt([text] { return std::string(text); }, size);
}

// The character select shows no character and no bomb panel.
std::vector<std::string> noCharaPanel(eng::Scene* scene)
{
    for (auto& child : scene->getChildrenSnapshot()) {
        auto* chara = dynamic_cast<CharaLayer*>(child.get());
        if (!chara) continue;
        std::vector<std::string> faults;
        chara->forEachChildWithTagIn(1, 15, [&](eng::Node* n) {
            faults.push_back("panel node tagged " + std::to_string(n->getTag()) + " is shown");
        });
        if (chara->charaNum != 1) faults.push_back("the arrows step from character " + std::to_string(chara->charaNum));
        return faults;
    }
    return {"no character select"};
}

// The bomb button stands where a new menu stands, whole on the screen.
std::vector<std::string> bombButtonWhereANewMenuStands(eng::Scene*)
{
    GameLayer* game = GameLayer::getGameLayer();
    eng::Node* button = game ? game->getChildByTag(GameLayer::kTagBombButton) : nullptr;
    if (!button) return {"no bomb button"};
    std::vector<std::string> faults;
    const eng::Vec2 at = button->getPosition(), fresh = eng::Menu::create()->getPosition();
    if (at != fresh) {
        faults.push_back("the bomb button stands at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
    }
    for (const layoutcheck::Box& box : layoutcheck::picturesNamed(game, {"btn_bomb.png"})) {
        if (!layoutcheck::inside(box.rect, screenSize())) faults.push_back("the bomb button runs off the screen");
    }
    return faults;
}

void openChara(Env& env, int stored)
{
    env.set("SelectLevel", 12), env.set("SelectChara", stored);
    layoutcheck::runScene(env, CharaLayer::scene());
}
void openBossPractice(Env& env, int stage, int boss)
{
    env.set("BossPracticeSelectStage", stage), env.set("BossPracticeSelectBoss", boss);
    layoutcheck::runScene(env, BossPractice::scene());
}
void openSpellPractice(Env& env, int stage, int boss)
{
    env.set("SelectStage", stage), env.set("SelectBoss", boss);
    layoutcheck::runScene(env, SpellPractice::scene());
}
StateCheck bossNameAt18(int textLang, int stage, int boss)
{
    return showsAt([=] { return bossNameLabelText(textLang, stage, boss, 11); }, 18);
}

struct Kept {
    std::string what;
    eng::Language device;
    std::function<void(Env&)> open;
    StateCheck check;
};

const Kept kKeptRows[] = {
    // The character select's Russian lines and buttons at their own sizes.
    {"ru character 3 feature", eng::kLanguageRussian, [](Env& e) { openChara(e, 15); },
     showsAt("Бонус:\nВысокий балл предметов во время бомбы", 12)},
    {"ru character 3 B button", eng::kLanguageRussian, [](Env& e) { openChara(e, 15); }, showsAt("[B:Одуванчик]", 12)},
    {"ru character 4 feature", eng::kLanguageRussian, [](Env& e) { openChara(e, 17); },
     showsAt("Бонус:\nБомба с высоким уроном на верхнем экране", 12)},
    {"ru character 5 feature", eng::kLanguageRussian, [](Env& e) { openChara(e, 19); },
     showsAt("Бонус:\nДополнительный урон при попадании(держа бомбы)", 10)},
    {"ru character 7 A description", eng::kLanguageRussian, [](Env& e) { openChara(e, 23); },
     showsAt("Выстрел В направлении Спереди‐назад", 9)},
    {"ru character 10 A button", eng::kLanguageRussian, [](Env& e) { openChara(e, 29); },
     showsAt("[A:Бесёнок-гонец]", 10)},
    {"ru character 10 B description", eng::kLanguageRussian, [](Env& e) { openChara(e, 29); },
     showsAt("Деформация Правого и левого выстрела", 8)},
    {"ru character 13 feature", eng::kLanguageRussian, [](Env& e) { openChara(e, 35); },
     showsAt("Бонус:\nПолучите бомбу,когда враг будет побежден", 12)},
    {"en character 3 feature", eng::kLanguageEnglish, [](Env& e) { openChara(e, 15); },
     showsAt("Special:\nHigh score item during the bomb", 14)},
    // A stored character code of no character opens on no panel.
    {"stored character 0", eng::kLanguageEnglish, [](Env& e) { openChara(e, 0); }, noCharaPanel},
    {"stored character 37", eng::kLanguageEnglish, [](Env& e) { openChara(e, 37); }, noCharaPanel},
    // The resume screen's character value is a value label like the others.
    {"ru resume character", eng::kLanguageRussian,
     [](Env& e) {
         e.set("BossRushAllRetryDataSetFlg11", 1), e.set("BossRushAllRetryDataChara11", 33);
         layoutcheck::runScene(e, BossRushRetry::scene());
     },
     showsAt([] { return retryCharaText(33, kTextLangRussian); }, 16)},
    // A bomb button of no stored place is left where a new menu stands.
    {"bomb button of no place", eng::kLanguageEnglish,
     [](Env& e) {
         e.set("BombButtonPosVal", 7);
         startMainGame(e, 2);
     },
     bombButtonWhereANewMenuStands},
};

// The boss name at 18 on one line on both practice screens, in every
// language, on the fight with the longest names and on one of the longest
// Japanese ones.
std::vector<Kept> keptRows()
{
    std::vector<Kept> rows(std::begin(kKeptRows), std::end(kKeptRows));
    struct Lang {
        eng::Language device;
        int textLang;
        const char* name;
    };
    const Lang langs[5] = {{eng::kLanguageEnglish, kTextLangEnglish, "en"}, {eng::kLanguageJapanese, kTextLangJapanese, "ja"},
                           {eng::kLanguageChinese, kTextLangChinese, "zh"}, {eng::kLanguageRussian, kTextLangRussian, "ru"},
                           {eng::kLanguageSpanish, kTextLangSpanish, "es"}};
    struct Fight {
        const char* what;
        void (*open)(Env&, int, int);
        int stage, boss;
    };
    const Fight fights[] = {{"boss practice 20/17", openBossPractice, 20, 17},
                            {"spell practice 20/17", openSpellPractice, 20, 17},
                            {"spell practice 13/13", openSpellPractice, 13, 13}};
    for (const Lang& lang : langs) {
        for (const Fight& f : fights) {
            rows.push_back({std::string(lang.name) + " " + f.what, lang.device,
                            [f](Env& e) { f.open(e, f.stage, f.boss); }, bossNameAt18(lang.textLang, f.stage, f.boss)});
        }
    }
    return rows;
}

TEST_F(Env, FittingLeavesTheScreensOwnSizesAndPlaces)
{
    for (const Kept& k : keptRows()) {
        SCOPED_TRACE(k.what);
        TearDown();
        SetUp();
        eng::setDeviceLanguageOverride(k.device);
        k.open(*this);
        runner->step(60);
        eng::Scene* scene = eng::Director::shared().getRunningScene();
        ASSERT_NE(scene, nullptr);
        for (const std::string& f : k.check(scene)) ADD_FAILURE() << k.what << ": " << f;
    }
}

// The check itself: a screen made to go wrong in each way is caught, and the
// same screen laid out apart passes.
TEST_F(Env, LayoutCheckCatchesOverflowAndOverlaps)
{
    struct Case {
        const char* what;
        eng::Vec2 labelA, labelB, itemA, itemB;
        size_t faults;
    };
    const Case cases[] = {
        {"apart", {100, 300}, {100, 200}, {60, 100}, {200, 100}, 0},
        {"texts overlap", {100, 300}, {110, 305}, {60, 100}, {200, 100}, 1},
        {"text off the right edge", {300, 300}, {100, 200}, {60, 100}, {200, 100}, 1},
        {"items overlap", {100, 300}, {100, 200}, {60, 100}, {70, 110}, 1},
        {"item off the bottom", {100, 300}, {100, 200}, {60, 100}, {200, 5}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto scene = eng::Scene::create();
        for (eng::Vec2 at : {c.labelA, c.labelB}) {
            auto label = makeSystemLabel("Overlap", 20);
            label->setPosition(at);
            scene->addChild(label);
        }
        auto a = makeImageItem("img_menu_arrow_01.png", nullptr);
        auto b = makeImageItem("img_menu_arrow_01.png", nullptr);
        a->setPosition(c.itemA), b->setPosition(c.itemB);
        scene->addChild(makeMenuAtOrigin({a.get(), b.get()}));
        const layoutcheck::Snapshot shot = layoutcheck::snapshot(scene.get());
        EXPECT_EQ(shot.labels.size(), 2u);
        EXPECT_EQ(shot.items.size(), 2u);
        const std::vector<std::string> faults = layoutcheck::layoutFaults(shot, {320, 480});
        EXPECT_EQ(faults.size(), c.faults) << (faults.empty() ? "" : faults.front());
    }
}

// Texts are judged by their letters: a word set in the gap between two
// others' letters overlaps their box but none of their letters.
TEST_F(Env, LayoutCheckJudgesTextsByTheirLetters)
{
    struct Case {
        const char* what;
        float x;
        size_t faults;
    };
    for (const Case& c : {Case{"in the gap", 100, 0}, Case{"on a letter", 62, 1}}) {
        SCOPED_TRACE(c.what);
        auto scene = eng::Scene::create();
        auto wide = makeSystemLabel("I          I", 20);
        wide->setAnchorPoint({0, 0.5f});
        wide->setPosition(60, 300);
        auto inner = makeSystemLabel("I", 20);
        inner->setAnchorPoint({0, 0.5f});
        inner->setPosition(c.x, 300);
        scene->addChild(wide);
        scene->addChild(inner);
        const layoutcheck::Snapshot shot = layoutcheck::snapshot(scene.get());
        ASSERT_EQ(shot.labels.size(), 2u);
        EXPECT_EQ(shot.labels[0].glyphs.size(), 2u);
        EXPECT_TRUE(layoutcheck::overlaps(shot.labels[0].rect, shot.labels[1].rect));
        const std::vector<std::string> faults = layoutcheck::layoutFaults(shot, {320, 480});
        EXPECT_EQ(faults.size(), c.faults) << (faults.empty() ? "" : faults.front());
    }
}

using layoutcheck::kLanguages;
using layoutcheck::Language;

using layoutcheck::testName;

class Screens : public Env, public ::testing::WithParamInterface<size_t> {
protected:
    // With VELMORA_LAYOUT_SHOTS naming a folder, every state walked is also
    // written there as a picture, for looking at the screens.
    static void saveShot(const layoutcheck::Screen& screen, const Language& lang, int n,
                         const std::vector<layoutcheck::Tap>& taps)
    {
        const char* dir = std::getenv("VELMORA_LAYOUT_SHOTS");
        if (!dir || !*dir) return;
        const std::string base = std::string(dir) + "/" + testName(screen.name) + "_" + lang.name + "_" + std::to_string(n);
        eng::saveScreenshot(base + ".png");
        std::ofstream(base + ".txt") << layoutcheck::stateName(taps) << "\n";
    }

    // Checks every state the walk reaches; a fault is told once, in the first
    // state that shows it.
    std::vector<std::string> walk(const layoutcheck::Screen& screen, const Language& lang, int* states)
    {
        std::vector<std::string> faults;
        std::set<std::string> told;
        int n = 0;
        layoutcheck::Visitor visitor;
        visitor.state = [&](const std::vector<layoutcheck::Tap>& taps, eng::Scene* scene, const layoutcheck::Snapshot& shot) {
            saveShot(screen, lang, ++n, taps);
            std::vector<std::string> found = layoutcheck::layoutFaults(shot, screenSize());
            if (screen.extraCheck) {
                for (std::string& f : screen.extraCheck(scene)) found.push_back(std::move(f));
            }
            for (const std::string& f : found) {
                if (told.insert(f).second) faults.push_back(std::string(lang.name) + ", " + layoutcheck::stateName(taps) + ": " + f);
            }
        };
        *states = layoutcheck::walk(*this, screen, lang, visitor);
        return faults;
    }
};

TEST_P(Screens, Fit)
{
    const layoutcheck::Screen& screen = layoutcheck::registry().at(GetParam());
    for (const Language& lang : kLanguages) {
        if (!layoutcheck::walksIn(screen, lang)) continue;
        int states = 0;
        const std::vector<std::string> faults = walk(screen, lang, &states);
        EXPECT_GT(states, 0) << screen.name << " in " << lang.name << " never opened";
        for (const std::string& f : faults) ADD_FAILURE() << screen.name << ", " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(LayoutCheck, Screens, ::testing::Range(size_t(0), layoutcheck::registry().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return testName(layoutcheck::registry()[info.param].name);
                         });

}  // namespace
