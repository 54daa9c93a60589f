#include <gtest/gtest.h>

#include "app/game_application.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"

TEST(GameApplication, LaunchResetsThePerLaunchKeysAndOpensTheTitle) {
    eng::HeadlessRunner runner(1);
    eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
    auto& kv = eng::KeyValueStore::shared();
    for (const char* k : {"BGMTitle", "PreLoadSeAll", "AdMobHomeFlg"}) kv.setIntegerForKey(k, 1);
    auto& audio = static_cast<eng::RecordingAudioEngine&>(
        eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>()));
    GameApplication app;
    app.initGLContextAttrs();
    EXPECT_EQ(app.getGLContextAttrs().depth, 24);
    EXPECT_EQ(app.getGLContextAttrs().stencil, 8);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    // The keys were reset before the first title was built: it started the
    // menu music and preloaded the sound effects, and the ad flag stays 0.
    EXPECT_EQ(kv.getIntegerForKey("AdMobHomeFlg", -1), 0);
    EXPECT_EQ(audio.eventsOf(eng::RecordingAudioEngine::Call::Preload).size(), 41u);
    ASSERT_EQ(audio.eventsOf(eng::RecordingAudioEngine::Call::Play).size(), 1u);
    EXPECT_EQ(audio.eventsOf(eng::RecordingAudioEngine::Call::Play)[0].file, "bgm_menu.m4a");
    auto& d = eng::Director::shared();
    ASSERT_NE(d.getOpenGLView(), nullptr);
    EXPECT_EQ(d.getOpenGLView()->getName(), "VelmoraOskel02");
    runner.step();
    EXPECT_NE(d.getRunningScene(), nullptr);

    // A view the shell already made is kept.
    eng::RefPtr<eng::GLView> view = d.getOpenGLView();
    GameApplication again;
    again.applicationDidFinishLaunching();
    EXPECT_EQ(d.getOpenGLView(), view.get());

    // Background stops the frame loop; foreground starts it again.
    uint64_t f = runner.frame();
    app.applicationDidEnterBackground();
    runner.step(10);
    EXPECT_EQ(runner.frame(), f);
    app.applicationWillEnterForeground();
    runner.step(10);
    EXPECT_EQ(runner.frame(), f + 10);
    d.reset();
    d.setOpenGLView(nullptr);
}
