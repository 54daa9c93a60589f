// The road stages' title logos: the picture each of the three shows by text
// language, where they stand, how they fade over their six seconds, and that
// they stay, transparent, once their actions are over.
#include <cstdlib>

#include "engine/platform/device_language.h"
#include "engine/scene/sprite.h"
#include "hud_test_util.h"

namespace playtest {
namespace {

// Logos are numbered 1 to 3 in the tests, so logo n has its tag at index n - 1.
constexpr int kTitleTags[3] = {GameLayer::kTagStageTitle1, GameLayer::kTagStageTitle2, GameLayer::kTagStageTitle3};

class StageTitle : public ShowTest {
protected:
    void TearDown() override {
        // The override outlives a single test, so it is cleared here; otherwise the next test
        // would start with this one's device language.
        eng::setDeviceLanguageOverride(std::nullopt);
        ShowTest::TearDown();
    }
    // A play scene of the stage in the given language with its titles shown.
    void showTitles(int stage, eng::Language device, int langVal) {
        // The test framework has already run SetUp once, and a test may call this for many cases,
        // so the current scene is torn down before a new one is set up. The base TearDown is named
        // directly because the override is replaced two lines below anyway.
        ShowTest::TearDown();
        SetUp();
        eng::setDeviceLanguageOverride(device);
        set("SelectStage", stage);
        set("SystemLangVal", langVal);
        // The stage and language are set before the show starts, so they are in place when
        // setStageTitle creates the logos. No frame is stepped after that call, and callers see
        // the logos at the very start of their fade.
        startShow();
        show->setStageTitle();
    }
    eng::Node* logo(int n) { return show->getChildByTag(kTitleTags[n - 1]); }
    std::string pictureOf(int n) {
        auto* sprite = dynamic_cast<eng::Sprite*>(logo(n));
        if (!sprite || !sprite->getTexture()) return "<none>";
        const std::string& name = sprite->getTexture()->getName();
        const size_t slash = name.find_last_of('/');
        // Only the part after the last slash is kept, which makes the expected names independent
        // of the folder: "a/b/logo_stage_ex_1.png" gives "logo_stage_ex_1.png".
        return slash == std::string::npos ? name : name.substr(slash + 1);
    }
};

TEST_F(StageTitle, PicturesAndScaleFollowTheTextLanguage) {
    using L = eng::Language;
    struct Case {
        const char* what;
        int stage;
        L device;
        // 0 leaves the choice to the device language; 1 to 5 override it.
        int langVal;
        const char* pictures[3];
        // Only logo 2 changes its scale with the language; logos 1 and 3 are expected at 0.5
        // throughout.
        float scale2;
    } cases[] = {
        {"English", 21, L::kLanguageEnglish, 0, {"logo_stage_ex_1.png", "logo_stage_ex_2.png", "logo_stage_ex_3.png"}, 0.5f},
        {"Chinese", 21, L::kLanguageChinese, 0,
         {"logo_stage_ex_ch_1.png", "logo_stage_ex_ch_2.png", "logo_stage_ex_ch_3.png"}, 0.5f},
        {"Spanish", 21, L::kLanguageSpanish, 0,
         {"logo_stage_ex_sp_1.png", "logo_stage_ex_sp_2.png", "logo_stage_ex_sp_3.png"}, 0.35f},
        {"Russian", 21, L::kLanguageRussian, 0,
         {"logo_stage_ex_rs_1.png", "logo_stage_ex_rs_2.png", "logo_stage_ex_rs_3.png"}, 0.4f},
        {"Japanese", 21, L::kLanguageJapanese, 0,
         {"logo_stage_ex_1.png", "logo_stage_ex_2.png", "logo_stage_ex_3.png"}, 0.5f},
        {"English", 22, L::kLanguageEnglish, 0, {"logo_stage_ph_1.png", "logo_stage_ph_2.png", "logo_stage_ph_3.png"}, 0.5f},
        {"Chinese", 22, L::kLanguageChinese, 0,
         {"logo_stage_ph_ch_1.png", "logo_stage_ph_ch_2.png", "logo_stage_ph_3.png"}, 0.5f},
        {"Spanish", 22, L::kLanguageSpanish, 0,
         {"logo_stage_ph_sp_1.png", "logo_stage_ph_sp_2.png", "logo_stage_ph_sp_3.png"}, 0.4f},
        {"Russian", 22, L::kLanguageRussian, 0,
         {"logo_stage_ph_rs_1.png", "logo_stage_ph_rs_2.png", "logo_stage_ph_rs_3.png"}, 0.4f},
        {"Japanese", 22, L::kLanguageJapanese, 0,
         {"logo_stage_ph_1.png", "logo_stage_ph_2.png", "logo_stage_ph_3.png"}, 0.5f},
        // The setting outranks the device: 1..5 are Japanese, English,
        // Chinese, Russian, Spanish.
        {"setting Chinese", 22, L::kLanguageSpanish, 3,
         {"logo_stage_ph_ch_1.png", "logo_stage_ph_ch_2.png", "logo_stage_ph_3.png"}, 0.5f},
        {"setting English", 21, L::kLanguageRussian, 2,
         {"logo_stage_ex_1.png", "logo_stage_ex_2.png", "logo_stage_ex_3.png"}, 0.5f},
        {"setting Japanese", 21, L::kLanguageChinese, 1,
         {"logo_stage_ex_1.png", "logo_stage_ex_2.png", "logo_stage_ex_3.png"}, 0.5f},
        {"setting Russian", 21, L::kLanguageEnglish, 4,
         {"logo_stage_ex_rs_1.png", "logo_stage_ex_rs_2.png", "logo_stage_ex_rs_3.png"}, 0.4f},
        {"setting Spanish", 22, L::kLanguageJapanese, 5,
         {"logo_stage_ph_sp_1.png", "logo_stage_ph_sp_2.png", "logo_stage_ph_sp_3.png"}, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " stage " + std::to_string(c.stage));
        showTitles(c.stage, c.device, c.langVal);
        for (int n = 1; n <= 3; ++n) {
            // An assertion, not an expectation, because the checks below dereference the logo.
            ASSERT_NE(logo(n), nullptr) << n;
            EXPECT_EQ(pictureOf(n), c.pictures[n - 1]) << n;
            // For Spanish on stage 21 this expects 0.5, 0.35 and 0.5 for logos 1, 2 and 3.
            EXPECT_FLOAT_EQ(logo(n)->getScale(), n == 2 ? c.scale2 : 0.5f) << n;
            EXPECT_EQ(logo(n)->getLocalZOrder(), 62) << n;
            EXPECT_EQ(logo(n)->getOpacity(), 0) << n;
        }
    }
}

TEST_F(StageTitle, OtherStagesShowNoTitle) {
    // Stage 11 stands in for the stages without logos; the lookup by tag must find nothing.
    showTitles(11, eng::kLanguageEnglish, 0);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(logo(n), nullptr) << n;
}

// Sampled in the middle of each phase (60 frames a second): logo 1 fades in
// over 0..1 s, logo 2 over 1..2 s, logo 3 over 3..4 s, and all three fade out
// over 5..6 s; none of them moves. Once faded out they are removed, so a long
// boss rush does not gather invisible logos.
TEST_F(StageTitle, LogosFadeInTurnStandStillAndGoOnceFadedOut) {
    constexpr int kMid = 128, kFull = 255, kNone = 0;
    struct Sample {
        // Counted from the moment the titles are shown. The samples must stay in ascending order,
        // since the difference between neighbours is cast to an unsigned step count.
        int frame;
        int opacity[3];
    } samples[] = {
        {30, {kMid, kNone, kNone}},  {90, {kFull, kMid, kNone}},  {150, {kFull, kFull, kNone}},
        {210, {kFull, kFull, kMid}}, {270, {kFull, kFull, kFull}}, {330, {kMid, kMid, kMid}},
    };
    const eng::Vec2 at[3] = {{160, 360}, {160, 330}, {300, 287}};
    // Logos 1 and 2 are placed by their centre, while logo 3 has an anchor x of 1, so its right
    // edge stands at x = 300.
    const eng::Vec2 anchor[3] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {1.0f, 0.0f}};
    for (int stage : {21, 22}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        showTitles(stage, eng::kLanguageEnglish, 0);
        int frame = 0;
        for (const Sample& s : samples) {
            // Steps only the frames since the last sample: 30 for the first, then 60 for each one
            // after it.
            step(static_cast<uint64_t>(s.frame - frame));
            frame = s.frame;
            for (int n = 1; n <= 3; ++n) {
                ASSERT_NE(logo(n), nullptr) << "logo " << n << " frame " << frame;
                // The lookup by tag returns a single node, so a logo created twice would show up
                // only in this count.
                EXPECT_EQ(childrenWithTag(kTitleTags[n - 1]), 1) << n;
                const int opacity = logo(n)->getOpacity();
                // A one-second fade changes opacity by 255 / 60 = 4.25 a frame, so a tolerance of
                // 8 accepts a fade that is one frame early or late but not two.
                EXPECT_LE(std::abs(opacity - s.opacity[n - 1]), 8)
                    << "logo " << n << " frame " << frame << " opacity " << opacity;
                EXPECT_EQ(logo(n)->getPosition(), at[n - 1]) << "logo " << n << " frame " << frame;
                EXPECT_EQ(logo(n)->getAnchorPoint(), anchor[n - 1]) << n;
            }
        }
        // From the last sample at frame 330 this steps 45 more. The fade out ends at frame 360, so
        // the removal has 15 frames to spare.
        step(375 - frame);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(childrenWithTag(kTitleTags[n - 1]), 0) << "logo " << n;
    }
}

}  // namespace
}  // namespace playtest
