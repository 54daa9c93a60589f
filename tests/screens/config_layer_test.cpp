// The options screen driven by touches: its defaults, the arrows' wrap and
// toggle steps, the page tabs, the language arrow, the volume sliders, and a
// changed setting reaching the next game.
#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "app/settings.h"
#include "engine/backend/offscreen.h"
#include "engine/backend/sdl_window.h"
#include "engine/platform/simple_audio.h"
#include "engine/ui/font_library.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "layout_check.h"
#include "player/my_ship.h"
#include "result_test_util.h"
#include "screens/config_layer.h"
#include "screens/title_layer.h"

using resulttest::ResultTest;
using Call = eng::RecordingAudioEngine::Call;

namespace {

// The heights of a page's three value rows and of the tabs, in the 320 x 480 window.
constexpr float kValueY[3] = {273.6f, 182.4f, 91.2f};
constexpr float kTabY = 58.8f;
constexpr float kTabX[3] = {64, 160, 256};

enum class Arrow { Left, Right };

class Options : public ResultTest {
public:
    void SetUp() override
    {
        ResultTest::SetUp();
        auto simple = std::make_unique<eng::RecordingAudioEngine>();
        simpleAudio = simple.get();
        eng::SimpleAudio::setShared(std::make_unique<eng::SimpleAudio>(std::move(simple)));
        labelScaleBefore_ = eng::Label::getRenderScale();
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) driverBefore_ = driver;
    }
    // The window tests set the labels' scale and SDL's video driver: both go
    // back to what they were, whether the test got to its end or not.
    void TearDown() override
    {
        eng::Label::setRenderScale(labelScaleBefore_);
        if (driverBefore_)
            setenv("SDL_VIDEODRIVER", driverBefore_->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        eng::SimpleAudio::setShared(std::make_unique<eng::SimpleAudio>(nullptr));
        ResultTest::TearDown();
    }

    ConfigLayer* options() { return screen<ConfigLayer>(); }
    void tapTab(int page) { tapAt(eng::Vec2(kTabX[page - 1], kTabY)); }
    // The arrows stand 4 units above their row's value.
    void tapArrow(int row, Arrow a) { tapAt(eng::Vec2(a == Arrow::Left ? 64.0f : 256.0f, kValueY[row] + 4)); }
    std::string value(int tag) { return textOf(options(), tag); }
    float sizeOf(int tag)
    {
        eng::Node* n = options()->getChildByTag(tag);
        return n ? labelFontSize(n) : 0;
    }
    // The tags present among the page ranges and the volume rows.
    std::set<int> pageTags()
    {
        std::set<int> tags;
        options()->forEachChildWithTagIn(101, 319, [&](eng::Node* c) { tags.insert(c->getTag()); });
        return tags;
    }
    static std::set<int> range(int from, int to, std::set<int> plus = {})
    {
        for (int t = from; t <= to; ++t) plus.insert(t);
        return plus;
    }
    // Drags a volume slider's thumb from its left end to the fraction given of its track.
    void dragSlider(int tag, float fraction)
    {
        eng::Node* slider = options()->getChildByTag(tag);
        ASSERT_NE(slider, nullptr);
        const eng::Size s = slider->getContentSize();
        const float left = slider->getPosition().x - s.width * slider->getAnchorPoint().x;
        const float y = slider->getPosition().y;
        uint64_t f = runner->frame() + 1;
        runner->touchDown(f, {left + 1, y});
        for (int i = 1; i <= 10; ++i) runner->touchMove(++f, {left + s.width * fraction * static_cast<float>(i) / 10, y});
        runner->touchUp(++f, {left + s.width * fraction, y});
        runner->step(f - runner->frame() + 1);
    }

    eng::RecordingAudioEngine* simpleAudio = nullptr;

private:
    float labelScaleBefore_ = 1;
    std::optional<std::string> driverBefore_;
};

// Every page in the layout check, with either set of bomb rows and the
// longer cut-in text.
// Every value of every option on its page: seven stores that between them
// give each setting each of its values (the numbers at both ends and in the
// middle), each shown on page 1 as the screen opens and as its tab builds
// it, and on pages 2 and 3.
std::vector<layoutcheck::Screen> everyOptionValue()
{
    struct Values {
        int style, tap, pos, opa, slide, icon, lang, shot, cutIn;
    };
    const Values values[] = {
        {1, 1, 1, 1, 1, 1, 0, 0, 1},  {1, 30, 1, 1, 15, 2, 1, 1, 0}, {1, 60, 1, 1, 30, 3, 2, 0, 0},
        {2, 1, 1, 1, 1, 4, 3, 1, 1},  {2, 1, 2, 2, 15, 1, 4, 0, 1},  {2, 1, 3, 3, 30, 2, 5, 1, 0},
        {3, 1, 1, 1, 15, 3, 0, 0, 1},
    };
    std::vector<layoutcheck::Screen> screens;
    for (size_t i = 0; i < std::size(values); ++i) {
        for (int page : {0, 1, 2, 3}) {  // 0: page 1 as the screen opens
            const Values v = values[i];
            screens.push_back(
                {"options values " + std::to_string(i + 1) + " page " + std::to_string(page),
                 [v, page](layoutcheck::Env& env) {
                     const std::pair<Setting, int> stored[] = {
                         {Setting::BombStyle, v.style}, {Setting::DoubleTap, v.tap},  {Setting::BombButtonPos, v.pos},
                         {Setting::BombButtonOpa, v.opa}, {Setting::Slide, v.slide}, {Setting::IconPos, v.icon},
                         {Setting::SystemLang, v.lang},   {Setting::MyShotValid, v.shot},
                         {Setting::BombCutInValid, v.cutIn}};
                     for (const auto& [setting, value] : stored) env.set(settingKey(setting), value);
                     layoutcheck::runScene(env, ConfigLayer::scene());
                     ConfigLayer* options = env.screen<ConfigLayer>();
                     if (page == 1) options->gameDescription1(nullptr);
                     if (page == 2) options->gameDescription2(nullptr);
                     if (page == 3) options->gameDescription3(nullptr);
                 },
                 0});
        }
    }
    return screens;
}
const layoutcheck::Join kJoinEveryOptionValue{everyOptionValue()};

const layoutcheck::Join kJoinOptions{
    {"options bomb button", [](layoutcheck::Env& env) {
         env.set("BombStyleVal", 2), env.set("BombCutInValidVal", 1);
         layoutcheck::runScene(env, ConfigLayer::scene());
     }},
    {"options double tap", [](layoutcheck::Env& env) {
         env.set("BombStyleVal", 1), env.set("SystemLangVal", 0);
         layoutcheck::runScene(env, ConfigLayer::scene());
     }, 1},
};

}  // namespace

TEST(SettingRules, StepsWrapAtBothEndsAndBringOutOfRangeValuesBack)
{
    struct Case {
        Setting setting;
        int stored, down, up;
    };
    const Case cases[] = {
        {Setting::BombStyle, 1, 3, 2},       {Setting::BombStyle, 3, 2, 1},     {Setting::BombStyle, 7, 6, 1},
        {Setting::BombStyle, -2, 3, -1},     {Setting::DoubleTap, 1, 60, 2},    {Setting::DoubleTap, 60, 59, 1},
        {Setting::BombButtonPos, 2, 1, 3},   {Setting::BombButtonOpa, 3, 2, 1}, {Setting::Slide, 1, 30, 2},
        {Setting::Slide, 30, 29, 1},         {Setting::Slide, 45, 44, 1},       {Setting::IconPos, 1, 4, 2},
        {Setting::IconPos, 4, 3, 1},         {Setting::SystemLang, 0, 5, 1},    {Setting::SystemLang, 5, 4, 0},
        {Setting::SystemLang, 9, 8, 0},      {Setting::MyShotValid, 0, 1, 1},   {Setting::MyShotValid, 1, 0, 0},
        {Setting::MyShotValid, 5, 4, 0},     {Setting::MyShotValid, -3, 1, -2}, {Setting::BombCutInValid, 0, 1, 1},
        {Setting::BombCutInValid, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << settingKey(c.setting) << " " << c.stored);
        EXPECT_EQ(stepSettingDown(c.setting, c.stored), c.down);
        EXPECT_EQ(stepSettingUp(c.setting, c.stored), c.up);
    }
}

// The title opens the fonts the options screen draws in, and the window's
// scale opens them again at its size before any frame: the screen's first
// frame in a window, its texts drawn at that scale, opens none itself.
TEST_F(Options, FirstFrameInAWindowOpensNoFont)
{
    eng::FontLibrary& fonts = eng::FontLibrary::shared();
    for (eng::Language lang : {eng::kLanguageJapanese, eng::kLanguageEnglish, eng::kLanguageRussian}) {
        SCOPED_TRACE(lang);
        eng::setDeviceLanguageOverride(lang);
        fonts.closeAll();
        eng::Label::setRenderScale(1);
        open<TitleLayer>();
        eng::Label::setRenderScale(2);  // the window opens
        auto window = eng::OffscreenRenderer::create(640, 960);
        ASSERT_TRUE(window);
        window->renderRunningScene();
        const size_t before = fonts.facesOpened();
        ASSERT_TRUE(open<ConfigLayer>());
        window->renderRunningScene();
        EXPECT_EQ(fonts.facesOpened(), before);
    }
}

// A window draws the pictures of the texts preloaded so far (the options
// screen's, by the title) at its own scale as it opens: the screen's labels
// take them instead of drawing their own on its first frame.
TEST_F(Options, AWindowDrawsThePreloadedTextsAsItOpens)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    open<TitleLayer>();
    eng::SdlWindowRunner window;
    eng::WindowConfig config;
    config.width = 640;
    config.height = 960;
    config.forceSoftware = true;
    config.maxFrames = 0;
    std::string error;
    ASSERT_TRUE(window.open(config, error)) << error;
    ASSERT_EQ(eng::Label::getRenderScale(), 2.0f);
    ASSERT_TRUE(open<ConfigLayer>());
    auto* bgm = dynamic_cast<eng::Label*>(options()->getChildByTag(101));
    ASSERT_TRUE(bgm);
    // A label of its own of the same text takes the same picture: the prepared one.
    auto again = eng::Label::createWithSystemFont(bgm->getString(), kSystemFont, bgm->getSystemFontSize());
    ASSERT_TRUE(again);
    again->enableOutline(eng::Color4B(0, 0, 0, 255), kSystemLabelOutline);
    ASSERT_TRUE(bgm->getTexture());
    EXPECT_EQ(again->getTexture(), bgm->getTexture());
    window.close();
    eng::Label::dropPreparedPictures();
}

TEST_F(Options, FreshInstallShowsEveryDefaultAndWritesNoKey)
{
    ConfigLayer* layer = open<ConfigLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(count(Call::Play, "se_select.m4a"), 0u);  // opening plays no tab sound
    for (int tag : {102, 104}) {
        auto* slider = dynamic_cast<eng::Slider*>(layer->getChildByTag(tag));
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->getPercent(), 50);
    }
    EXPECT_EQ(value(101), "BGM:");
    EXPECT_EQ(value(120), "Bomb Button");
    EXPECT_EQ(value(124), "Bottom Right");
    EXPECT_EQ(value(134), "Normal");
    tapTab(2);
    EXPECT_EQ(value(204) + value(205) + value(206), "1.0");
    EXPECT_EQ(value(210), "Bottom Left");
    EXPECT_EQ(value(214), "DEFAULT");
    tapTab(3);
    EXPECT_EQ(value(304), "Shot ON");
    EXPECT_EQ(value(308), "Cut-In OFF");
    EXPECT_EQ(value(301), "Plyater's Shot ON/OFF:");
    EXPECT_EQ(value(305), "Cut IN ON/OFF:");
    for (const SettingRule& rule : kSettingRules) EXPECT_FALSE(store().hasKey(rule.key)) << rule.key;
}

TEST_F(Options, ArrowsStepStoreAndRedrawEveryRow)
{
    struct Case {
        int page, row;
        Arrow arrow;
        Setting setting;
        int stored, next;
        std::string shown;  // the value row's text after the tap
        int valueTag;
    };
    const Case cases[] = {
        {1, 0, Arrow::Left, Setting::BombStyle, 1, 3, "Bomb Invalid", 120},
        {1, 0, Arrow::Right, Setting::BombStyle, 3, 1, "Double Tap", 120},
        {1, 0, Arrow::Left, Setting::BombStyle, 7, 6, "", 120},  // out of range: empty, no rows below
        {1, 0, Arrow::Right, Setting::BombStyle, 7, 1, "Double Tap", 120},
        {1, 1, Arrow::Left, Setting::DoubleTap, 1, 60, "60", 124},
        {1, 1, Arrow::Right, Setting::DoubleTap, 60, 1, "1", 124},
        {1, 1, Arrow::Left, Setting::BombButtonPos, 1, 3, "Upper Right", 124},
        {1, 2, Arrow::Right, Setting::BombButtonOpa, 3, 1, "Normal", 134},
        {1, 2, Arrow::Left, Setting::BombButtonOpa, 1, 3, "Transparence", 134},
        {2, 0, Arrow::Left, Setting::Slide, 1, 30, "3.0", 204},
        {2, 0, Arrow::Right, Setting::Slide, 30, 1, "0.1", 204},
        {2, 0, Arrow::Left, Setting::Slide, 45, 44, "4.4", 204},
        {2, 1, Arrow::Left, Setting::IconPos, 1, 4, "Upper Right", 210},
        {2, 1, Arrow::Right, Setting::IconPos, 4, 1, "Bottom Left", 210},
        {2, 2, Arrow::Right, Setting::SystemLang, 2, 3, "CHINESE", 214},
        {2, 2, Arrow::Left, Setting::SystemLang, 2, 1, "JAPANESE", 214},
        {3, 0, Arrow::Left, Setting::MyShotValid, 0, 1, "Shot OFF", 304},
        {3, 0, Arrow::Right, Setting::MyShotValid, 0, 1, "Shot OFF", 304},
        {3, 0, Arrow::Left, Setting::MyShotValid, 5, 4, "", 304},
        {3, 1, Arrow::Right, Setting::BombCutInValid, 1, 0, "Cut-In OFF", 308},
        {3, 1, Arrow::Left, Setting::BombCutInValid, 0, 1, "Cut-In ON", 308},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << settingKey(c.setting) << " " << c.stored << (c.arrow == Arrow::Left ? " left" : " right"));
        set("SystemLangVal", 2);
        set("BombStyleVal", c.setting == Setting::DoubleTap ? 1 : 2);
        set(settingKey(c.setting), c.stored);
        open<ConfigLayer>();
        if (c.page != 1) tapTab(c.page);
        audio->clearEvents();
        tapArrow(c.row, c.arrow);
        EXPECT_EQ(get(settingKey(c.setting), -99), c.next);
        std::string shown = value(c.valueTag);
        if (c.setting == Setting::Slide) shown += value(205) + value(206);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(screentest::childrenTagged(options(), c.valueTag).size(), 1u);
        const size_t engineSounds = c.setting == Setting::BombCutInValid ? 0u : 1u;
        EXPECT_EQ(count(Call::Play, "se_select.m4a"), engineSounds);
    }
}

TEST_F(Options, BombSystemDecidesTheRowsBelowIt)
{
    set("BombStyleVal", 2);
    open<ConfigLayer>();
    const std::set<int> bombRow = {110, 111, 112, 120};
    const std::set<int> button = range(121, 124, range(131, 134, bombRow));
    const std::set<int> doubleTap = range(121, 124, bombRow);
    EXPECT_EQ(pageTags(), range(101, 104, button));
    tapArrow(0, Arrow::Right);  // 2 -> 3: nothing below
    EXPECT_EQ(pageTags(), range(101, 104, bombRow));
    tapArrow(0, Arrow::Right);  // 3 -> 1: the double-tap window
    EXPECT_EQ(pageTags(), range(101, 104, doubleTap));
    EXPECT_EQ(value(121), "Double Tap Sensitivity of Bomb:");
    EXPECT_EQ(value(124), "10");
    tapArrow(0, Arrow::Right);  // 1 -> 2: the button's corner and opacity
    EXPECT_EQ(pageTags(), range(101, 104, button));
    EXPECT_EQ(value(121), "Display Position of Bomb Button:");
    EXPECT_EQ(get("BombStyleVal"), 2);
}

TEST_F(Options, AnyTabSequenceLeavesOnePageAndTheVolumeRows)
{
    const std::set<int> pages[4] = {{},
                                    range(101, 104, {110, 111, 112, 120, 121, 122, 123, 124, 131, 132, 133, 134}),
                                    range(101, 104, range(201, 214)),
                                    range(101, 104, range(301, 308))};
    open<ConfigLayer>();
    size_t sounds = 0;
    for (int page : {1, 2, 2, 3, 1, 3, 3, 2, 1, 1}) {
        SCOPED_TRACE(page);
        tapTab(page);
        EXPECT_EQ(count(Call::Play, "se_select.m4a"), ++sounds);
        EXPECT_EQ(pageTags(), pages[page]);
        for (int tag : pages[page]) EXPECT_EQ(screentest::childrenTagged(options(), tag).size(), 1u) << tag;
    }
}

TEST_F(Options, LanguageArrowNamesTheNewLanguageInTheOldUntilATabRebuilds)
{
    set("SystemLangVal", 2);
    open<ConfigLayer>();
    tapTab(2);
    tapArrow(2, Arrow::Right);
    EXPECT_EQ(get("SystemLangVal"), 3);
    EXPECT_EQ(options()->systemLangVal, 3);
    EXPECT_EQ(value(214), "CHINESE");
    EXPECT_EQ(value(211), "Language Setting:");  // the rest stays in English
    EXPECT_EQ(value(210), "Bottom Left");
    EXPECT_EQ(value(120), "");
    tapTab(2);
    EXPECT_EQ(value(211), "语言设置:");
    EXPECT_EQ(value(214), "中文");
    EXPECT_EQ(value(210), "左下");

    // A step to 0 from Japanese, and the Russian default name at 18 points.
    struct Case {
        int stored;
        eng::Language device;
        Arrow arrow;
        const char* shown;
        float size;
    };
    for (Case c : {Case{1, eng::kLanguageEnglish, Arrow::Left, "デフォルト", 20},
                   Case{5, eng::kLanguageEnglish, Arrow::Right, "POR DEFECTO", 20},
                   Case{4, eng::kLanguageEnglish, Arrow::Right, "Испания", 20},
                   // drawn at 18, then a little smaller to stand clear of its arrows
                   Case{9, eng::kLanguageRussian, Arrow::Right, "ПО УМОЛЧАНИЮ", 17}}) {
        SCOPED_TRACE(c.shown);
        eng::setDeviceLanguageOverride(c.device);
        set("SystemLangVal", c.stored);
        open<ConfigLayer>();
        tapTab(2);
        tapArrow(2, c.arrow);
        EXPECT_EQ(value(214), c.shown);
        EXPECT_EQ(sizeOf(214), c.size);
    }
}

TEST_F(Options, PageOneDrawsItsFewOwnTextsAndSizesAtCreation)
{
    struct Case {
        int setting;
        int tag;
        std::string atCreation, afterTab;
        float sizeAtCreation, sizeAfterTab;
    };
    const Case cases[] = {
        {3, 111, "※选择Bomb触发方法:", "※选择Bomb触发方法", 12, 12},
        {4, 111, "※Измените систему бомб:", "※Измените систему бомб", 12, 12},
        {5, 110, "Sistema de Bombas:", "Sistema de Bombas:", 14, 16},
        {5, 122, "※Cambia la posición del Botón de Bomba:", "※Cambia la posición del Botón de Bomba", 12, 12},
        {3, 132, "※更改Bomb按钮透明度:", "※更改Bomb按钮透明度", 12, 12},
        {4, 132, "※Измените отображения кнопки бомб:", "※Измените отображения кнопки бомб", 12, 12},
        {5, 134, "Normal", "Normal", 18, 16},
        {4, 134, "Обычная", "Обычная", 16, 16},
        {4, 110, "Бомбовая система:", "Бомбовая система:", 14, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " tag " << c.tag);
        set("SystemLangVal", c.setting);
        set("BombStyleVal", 2);
        open<ConfigLayer>();
        EXPECT_EQ(value(c.tag), c.atCreation);
        EXPECT_EQ(sizeOf(c.tag), c.sizeAtCreation);
        tapTab(1);
        EXPECT_EQ(value(c.tag), c.afterTab);
        EXPECT_EQ(sizeOf(c.tag), c.sizeAfterTab);
    }
    // The bomb-system arrows' rebuild: the Russian colon and the Spanish 18 points again.
    set("SystemLangVal", 4);
    open<ConfigLayer>();
    tapTab(1);
    tapArrow(0, Arrow::Right);  // 2 -> 3
    tapArrow(0, Arrow::Left);   // 3 -> 2
    EXPECT_EQ(value(132), "※Измените отображения кнопки бомб:");
    set("SystemLangVal", 5);
    open<ConfigLayer>();
    tapTab(1);
    EXPECT_EQ(sizeOf(134), 16);
    tapArrow(0, Arrow::Right);
    tapArrow(0, Arrow::Left);
    EXPECT_EQ(sizeOf(134), 18);
    tapArrow(2, Arrow::Right);  // the opacity arrows draw at 16
    EXPECT_EQ(sizeOf(134), 16);
}

TEST_F(Options, DoubleTapRightArrowDrawsInTheOtherSystemFont)
{
    set("BombStyleVal", 1);
    open<ConfigLayer>();
    const auto fontOf = [&] {
        auto* label = dynamic_cast<eng::Label*>(options()->getChildByTag(124));
        return label ? label->getFontFile() : std::string("no label");
    };
    auto& fonts = eng::FontLibrary::shared();
    EXPECT_EQ(fontOf(), fonts.systemFontFile("Arial-BoldMT", "10"));
    tapArrow(1, Arrow::Right);
    EXPECT_EQ(value(124), "11");
    EXPECT_EQ(fontOf(), fonts.systemFontFile("HiraKakuProN-W6", "11"));
    tapArrow(1, Arrow::Left);
    EXPECT_EQ(value(124), "10");
    EXPECT_EQ(fontOf(), fonts.systemFontFile("Arial-BoldMT", "10"));
}

TEST_F(Options, RussianAndSpanishValueSizes)
{
    struct Case {
        int setting, page, tag;
        float size;
    };
    // (308, drawn at 10, is set a little smaller to stand clear of its arrows)
    for (Case c : {Case{4, 3, 304, 16}, Case{4, 3, 308, 9}, Case{4, 3, 301, 14}, Case{5, 3, 301, 11},
                   Case{5, 3, 305, 14}, Case{5, 3, 306, 10}, Case{5, 3, 302, 12}, Case{5, 2, 211, 12},
                   Case{5, 2, 201, 16}, Case{5, 2, 210, 16}, Case{4, 2, 201, 14}, Case{4, 2, 214, 20}}) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " tag " << c.tag);
        set("SystemLangVal", c.setting);
        open<ConfigLayer>();
        tapTab(c.page);
        EXPECT_EQ(sizeOf(c.tag), c.size);
    }
    // Before and after an arrow tap.
    set("SystemLangVal", 4);
    open<ConfigLayer>();
    tapTab(3);
    tapArrow(0, Arrow::Left);
    tapArrow(1, Arrow::Left);
    EXPECT_EQ(sizeOf(304), 16);
    EXPECT_EQ(sizeOf(308), 10);
    EXPECT_EQ(value(308), "Отображение Спрайтов ВКЛ");
}

TEST_F(Options, SlidersStoreFloatsOnEveryMoveAndLevelTheMusicAndTheNextSound)
{
    ConfigLayer* layer = open<ConfigLayer>();
    const int music = layer->menuBgmId;
    ASSERT_NE(music, 0);
    ASSERT_TRUE(audio->isPlaying(music));
    audio->clearEvents();
    dragSlider(102, 0.37f);
    const int percent = dynamic_cast<eng::Slider*>(layer->getChildByTag(102))->getPercent();
    EXPECT_NEAR(percent, 37, 2);
    EXPECT_GT(count(Call::SetVolume), 1u);  // the music followed the thumb
    EXPECT_FLOAT_EQ(audio->volumeOf(music), static_cast<float>(percent) * 0.01f);
    EXPECT_FLOAT_EQ(store().getFloatForKey("BGMVolume", -1), static_cast<float>(percent));
    EXPECT_EQ(get("BGMVolume"), percent);  // read as an integer elsewhere
    EXPECT_FLOAT_EQ(readSettingVolume(Setting::BgmVolume), static_cast<float>(percent) * 0.01f);
    EXPECT_FLOAT_EQ(layer->bgmVolume, 0.5f);

    dragSlider(104, 0);
    EXPECT_EQ(get("SEVolume", -1), 0);
    EXPECT_EQ(count(Call::Play), 0u);  // nothing sounds while dragging
    tapTab(2);
    tapArrow(1, Arrow::Right);
    for (const auto& e : audio->eventsOf(Call::Play)) EXPECT_FLOAT_EQ(e.volume, 0.0f) << e.file;
    // The cut-in arrows go through the simple effect player at full gain.
    tapTab(3);
    tapArrow(1, Arrow::Right);
    ASSERT_EQ(simpleAudio->eventsOf(Call::Play).size(), 1u);
    EXPECT_EQ(simpleAudio->eventsOf(Call::Play).front().file, "se_select.m4a");
    EXPECT_FLOAT_EQ(simpleAudio->eventsOf(Call::Play).front().volume, 1.0f);

    // Reopening places the sliders where they were left.
    open<ConfigLayer>();
    EXPECT_EQ(dynamic_cast<eng::Slider*>(options()->getChildByTag(102))->getPercent(), percent);
    EXPECT_EQ(dynamic_cast<eng::Slider*>(options()->getChildByTag(104))->getPercent(), 0);
}

TEST_F(Options, MenuMusicStartsOnlyWhenNoneIsPlayingAndBackLeavesOnce)
{
    set("BGMTitle", 1);
    set("BGMMenuId", 77);
    ConfigLayer* layer = open<ConfigLayer>();
    EXPECT_EQ(layer->menuBgmId, 77);
    EXPECT_EQ(count(Call::Play, "bgm_menu.m4a"), 0u);
    EXPECT_EQ(count(Call::StopAll), 0u);

    set("BGMTitle", 0);
    layer = open<ConfigLayer>();
    EXPECT_EQ(count(Call::StopAll), 1u);
    ASSERT_EQ(count(Call::Play, "bgm_menu.m4a"), 1u);
    EXPECT_EQ(get("BGMMenuId"), layer->menuBgmId);
    EXPECT_EQ(get("BGMTitle"), 1);

    layer->backToTitle(nullptr);
    layer->backToTitle(nullptr);
    EXPECT_EQ(count(Call::Play, "se_cansel.m4a"), 1u);
    finishFade();
    EXPECT_NE(screen<TitleLayer>(), nullptr);
    EXPECT_EQ(get("BGMTitle"), 1);
}

// Changed by touch on the options screen, stored in the store's file, read
// back after a restart and in force in the next game.
TEST_F(Options, ChangedSettingsSurviveARestartAndRuleTheNextGame)
{
    const std::string dir = testing::TempDir() + "velmora_options_" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    eng::KeyValueStore::setShared(eng::KeyValueStore::openInDirectory(dir));
    open<ConfigLayer>();
    tapArrow(0, Arrow::Left);  // bomb system 2 -> 1, double tap
    tapArrow(1, Arrow::Left);  // double-tap window 10 -> 9
    tapTab(2);
    tapArrow(0, Arrow::Right);  // swipe 10 -> 11
    tapArrow(1, Arrow::Left);   // counters 1 -> 4, upper right
    tapTab(3);
    tapArrow(0, Arrow::Right);  // no shots
    tapArrow(1, Arrow::Right);  // cut-in on

    // A restart: the store is opened again from its file.
    eng::Director::shared().reset();
    eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
    eng::KeyValueStore::setShared(eng::KeyValueStore::openInDirectory(dir));
    const std::pair<Setting, int> expected[] = {{Setting::BombStyle, 1}, {Setting::DoubleTap, 9},
                                                {Setting::Slide, 11},    {Setting::IconPos, 4},
                                                {Setting::MyShotValid, 1}, {Setting::BombCutInValid, 1}};
    for (auto [setting, v] : expected) EXPECT_EQ(readSetting(setting), v) << settingKey(setting);

    GameLayer* game = startGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getSlideValue(), 11);
    EXPECT_EQ(game->getDoubleTapValue(), 9);
    EXPECT_EQ(game->getBombStyle(), 1);
    EXPECT_EQ(game->getChildByTag(GameLayer::kTagBombButton), nullptr);  // double tap: no button
    EXPECT_EQ(game->getMyBombCutInFlg(), 1);
    ASSERT_NE(game->myShip, nullptr);
    EXPECT_EQ(game->myShip->getMyShotValidFlg(), 1);
    EXPECT_EQ(game->getChildByTag(GameLayer::kTagLifeLabel)->getPosition(), eng::Vec2(282 + 16, 418));  // upper right
    eng::Director::shared().reset();
    eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
    std::filesystem::remove_all(dir);
}

// Measured with the fonts the labels draw with: every text of every page, in
// every language and with either set of bomb rows, stays on the screen.
TEST_F(Options, EveryTextOfEveryPageStaysOnTheScreen)
{
    const float width = screenSize().width;
    for (int setting = 1; setting <= 5; ++setting) {
        for (int bombStyle : {1, 2}) {
            set("SystemLangVal", setting);
            set("BombStyleVal", bombStyle);
            set("BombCutInValidVal", 1);
            open<ConfigLayer>();
            for (int page : {1, 2, 3}) {
                tapTab(page);
                options()->forEachChildWithTagIn(101, 319, [&](eng::Node* n) {
                    if (labelText(n).empty()) return;
                    const float left = n->getPosition().x - n->getContentSize().width * n->getAnchorPoint().x;
                    const float right = left + n->getContentSize().width;
                    EXPECT_GE(left, 0) << labelText(n);
                    EXPECT_LE(right, width) << "setting " << setting << " page " << page << " \"" << labelText(n)
                                            << "\" ends at " << right;
                });
            }
        }
    }
}

TEST_F(Options, DeviceLanguageDecidesWhenTheSettingFollowsIt)
{
    struct Case {
        eng::Language device;
        const char* shot;      // page 3's shot value
        const char* language;  // page 2's language value
        float languageSize;
        bool russianHeader;
    };
    for (Case c : {Case{eng::kLanguageOther, "Shot ON", "DEFAULT", 20, false},
                   Case{eng::kLanguageRussian, "С выстрелами", "ПО УМОЛЧАНИЮ", 17, true},  // 18, clear of the arrows
                   Case{eng::kLanguageJapanese, "ショット有り", "デフォルト", 20, false}}) {
        SCOPED_TRACE(c.shot);
        eng::setDeviceLanguageOverride(c.device);
        set("SystemLangVal", 0);
        ConfigLayer* layer = open<ConfigLayer>();
        EXPECT_EQ(screentest::hasImage(layer, "bar_config_rs.png"), c.russianHeader);
        EXPECT_EQ(value(101), "BGM:");
        tapTab(3);
        EXPECT_EQ(value(304), c.shot);
        tapTab(2);
        EXPECT_EQ(value(214), c.language);
        EXPECT_EQ(sizeOf(214), c.languageSize);
    }
}

// A long value stands between its arrows with room to spare, as the Russian
// "ПО УМОЛЧАНИЮ" of the language row, and is set no smaller than it needs.
TEST_F(Options, LongValuesStayClearOfTheirArrows)
{
    eng::setDeviceLanguageOverride(eng::kLanguageRussian);
    set("SystemLangVal", 0);
    open<ConfigLayer>();
    options()->gameDescription2(nullptr);
    eng::Node* value = options()->getChildByTag(214);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(labelText(value), "ПО УМОЛЧАНИЮ");
    const float half = value->getContentSize().width / 2;
    // The arrows' pictures (32 wide) end 16 units in from 0.2 w and 0.8 w.
    EXPECT_LE(screenPoint(0.2f, 0).x + 16 + 3, value->getPosition().x - half);
    EXPECT_GE(screenPoint(0.8f, 0).x - 16 - 3, value->getPosition().x + half);
    EXPECT_GE(labelFontSize(value), 18 * kSmallestTextShare);
}
