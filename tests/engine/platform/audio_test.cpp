/*
 * Tests sound file lookup, the id rules shared by the audio backends, the simple player on top of
 * a backend, and the real mixer. Two helpers, one for ids and one for separate stopping, take an
 * engine by reference, so the same checks run on the recording backend and on SDL. The SDL tests
 * write small files into a temporary directory and point the engine there before playing. Load
 * failures are checked through captured stderr, and since they are reported once per process,
 * those tests reset the reports first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "engine/platform/audio_engine.h"
#include "engine/platform/sdl_audio_engine.h"
#include "engine/platform/simple_audio.h"
#include "engine/platform/temp_dir.h"
#include "engine/resources/load_report.h"

namespace {

using namespace eng;
using Call = RecordingAudioEngine::Call;
using testing_support::TempDir;

// A short mono 16-bit PCM tone.
void writeWav(const std::string& path) {
    // 4410 samples at 22050 Hz last 0.2 seconds, so a test that needs the tone to be still playing
    // has to loop it.
    const uint32_t rate = 22050, samples = 4410;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 + 8820 = 8856, for a file of 8864 bytes.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    // In order: format chunk size, PCM, one channel, sample rate, bytes per second, bytes per
    // sample frame, bits per sample. The byte rate is rate * 2 because a mono frame takes 2 bytes.
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out << "data";
    u32(samples * 2);
    // A sawtooth that repeats every 50 samples, so 441 Hz. Its peak is 49 * 600 = 29400, which
    // still fits a signed 16-bit sample.
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i % 50) * 600));
}

void touch(const std::string& path) { std::ofstream(path) << "not audio"; }

TEST(SoundFiles, M4aFallsBackToOggThenWav) {
    TempDir dir;
    for (const char* f : {"both.m4a", "both.ogg", "both.wav", "ogg.ogg", "ogg.wav", "wav.wav", "named.wav"})
        touch(dir.file(f));
    struct Case {
        const char* name;
        const char* found;  // empty: nothing found
    } cases[] = {
        {"both.m4a", "both.m4a"}, {"ogg.m4a", "ogg.ogg"}, {"wav.m4a", "wav.wav"},
        {"none.m4a", ""},         {"named.ogg", "named.wav"},
    };
    for (const Case& c : cases) {
        // An empty entry has to expect an empty result; passing it to dir.file would build a path
        // instead.
        std::string want = *c.found ? dir.file(c.found) : "";
        EXPECT_EQ(resolveSoundFile(dir.path(), c.name), want) << c.name;
    }
    EXPECT_EQ(soundFileCandidates("a", "se_decide.m4a"),
              (std::vector<std::string>{"a/se_decide.m4a", "a/se_decide.ogg", "a/se_decide.wav"}));
}

// Every backend keeps the id rules: the first id is 1, ids are never 0 and
// never repeat, also across stops and missing files, and stopping or
// re-levelling an id that is unknown or already stopped does nothing.
void expectIdRules(AudioEngine& audio) {
    std::set<int> seen;
    // The very first play names a missing file on purpose: it must use up id 1 all the same. The
    // engine passed in must therefore be fresh.
    int first = audio.play("missing_track.m4a", true, 0.5f);
    EXPECT_EQ(first, 1);
    seen.insert(first);
    for (int i = 0; i < 40; ++i) {
        // Odd rounds play the tone, even rounds a missing file. The single stops fall on multiples
        // of 4, so on ids of missing files, while stopAll in rounds 7, 21 and 35 comes right after
        // a tone was started.
        int id = audio.play(i % 2 ? "tone.m4a" : "nothing_here.m4a", i % 3 == 0, 0.3f);
        EXPECT_NE(id, 0);
        EXPECT_TRUE(seen.insert(id).second) << "id " << id << " handed out twice";
        if (i % 4 == 0) audio.stop(id);
        if (i % 7 == 0) audio.stopAll();
    }
    audio.stop(0);
    audio.stop(-3);
    // Only 41 ids have been handed out by now, so 100000 is surely unknown.
    audio.stop(100000);
    audio.stop(first);
    audio.stop(first);
    audio.setVolume(100000, 1.0f);
    EXPECT_FALSE(audio.isPlaying(100000));
    // The stray stops and the volume change must not have disturbed the counter: the next id is
    // still a new one.
    EXPECT_TRUE(seen.insert(audio.play("tone.m4a", false, 1.0f)).second);
}

TEST(AudioEngine, IdsStartAtOneAndAreNeverReusedOnEveryBackend) {
    NullAudioEngine silent;
    expectIdRules(silent);
    RecordingAudioEngine recording;
    expectIdRules(recording);
}

TEST(AudioEngine, RecordingBackendRecordsWhatThePlayerWouldHear) {
    RecordingAudioEngine audio;
    int music = audio.play("bgm_menu.m4a", true, 0.5f);
    int se = audio.play("se_decide.m4a", false, 0.25f);
    audio.setVolume(music, 0.8f);
    audio.preload("se_graze.m4a");
    audio.stop(se);
    EXPECT_TRUE(audio.isPlaying(music));
    EXPECT_FALSE(audio.isPlaying(se));
    // Exact float comparison holds because the level is stored as given, with no scaling on the
    // way.
    EXPECT_EQ(audio.volumeOf(music), 0.8f);

    // Events of one kind come back in the order of the calls, so index 0 is the music and index 1
    // the effect.
    auto plays = audio.eventsOf(Call::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].file, "bgm_menu.m4a");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[0].volume, 0.5f);
    EXPECT_EQ(plays[1].id, se);
    EXPECT_FALSE(plays[1].loop);
    EXPECT_EQ(audio.eventsOf(Call::Stop).at(0).id, se);
    EXPECT_EQ(audio.eventsOf(Call::SetVolume).at(0).volume, 0.8f);
    EXPECT_EQ(audio.eventsOf(Call::Preload).at(0).file, "se_graze.m4a");

    audio.stopAll();
    EXPECT_FALSE(audio.isPlaying(music));
    EXPECT_EQ(audio.events().back().call, Call::StopAll);
}

TEST(SimpleAudio, PlaysAtFullGainAndStopsOnlyItsMusic) {
    auto backend = std::make_unique<RecordingAudioEngine>();
    // Taken before the move. The player then owns the backend, which stays at the same address, so
    // the reference is good for as long as the player lives.
    RecordingAudioEngine& rec = *backend;
    SimpleAudio simple(std::move(backend));
    simple.playBackgroundMusic("bgm_room.m4a");
    int se = simple.playEffect("se_e_boon.m4a");
    EXPECT_TRUE(simple.isBackgroundMusicPlaying());

    simple.stopBackgroundMusic();
    EXPECT_FALSE(simple.isBackgroundMusicPlaying());
    EXPECT_TRUE(rec.isPlaying(se));
    simple.stopBackgroundMusic();  // nothing left to stop: harmless
    for (const auto& p : rec.eventsOf(Call::Play)) EXPECT_EQ(p.volume, 1.0f) << p.file;
    EXPECT_FALSE(rec.eventsOf(Call::Play)[1].loop);
}

// The audio engine and the simple player each stop all of their own sounds
// only. Run on the recording backends and, below, on the real mixer.
void expectStopAllSeparate(AudioEngine& engine, SimpleAudio& simple, const std::string& sound) {
    // Both sounds loop, so neither can end by itself and pass for stopped. Each engine counts its
    // own ids and the two may be equal, so an id must be asked of the engine that gave it.
    int music = engine.play(sound, true, 0.5f);
    int effect = simple.playEffect(sound, true);
    ASSERT_TRUE(engine.isPlaying(music));
    ASSERT_TRUE(simple.backend().isPlaying(effect));

    engine.stopAll();
    EXPECT_FALSE(engine.isPlaying(music));
    EXPECT_TRUE(simple.backend().isPlaying(effect)) << "the engine's stopAll stopped the simple player";

    // The engine's first sound is gone after its stopAll; it needs a new one to show that the
    // opposite direction holds too.
    int music2 = engine.play(sound, true, 0.5f);
    simple.stopAll();
    EXPECT_FALSE(simple.backend().isPlaying(effect));
    EXPECT_TRUE(engine.isPlaying(music2)) << "the simple player's stopAll stopped the engine";
    engine.stopAll();
}

TEST(SimpleAudio, StopAllOfEitherLeavesTheOther) {
    RecordingAudioEngine engine;
    SimpleAudio simple(std::make_unique<RecordingAudioEngine>());
    expectStopAllSeparate(engine, simple, "bgm_menu.m4a");
}

TEST(SharedAudio, CurrentInstancesAreSilentUntilSet) {
    // At least 1 rather than exactly 1, since the process-wide engine may have handed out ids
    // before this test.
    EXPECT_GE(AudioEngine::current().play("x.m4a", false, 1.0f), 1);
    auto rec = std::make_unique<RecordingAudioEngine>();
    RecordingAudioEngine* raw = rec.get();
    EXPECT_EQ(&AudioEngine::setCurrent(std::move(rec)), raw);
    // Null leaves the recording engine in place, which is why the next play is recorded there. The
    // count of 1 also shows that the play before the swap went to another engine.
    EXPECT_EQ(&AudioEngine::setCurrent(nullptr), raw);
    AudioEngine::current().play("bgm_menu.m4a", true, 0.5f);
    EXPECT_EQ(raw->eventsOf(Call::Play).size(), 1u);
    // The current engine outlives the test, so a silent one goes back in; raw is not used past
    // this point.
    AudioEngine::setCurrent(std::make_unique<NullAudioEngine>());

    SimpleAudio::shared().playEffect("se_decide.m4a");  // silent, harmless
}

// --- the real mixer, on SDL's dummy device -------------------------------------

class SdlAudio : public testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver the run has already named. This must come before the device
        // is first asked for, or SDL would choose by itself.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!SdlAudioEngine::deviceAvailable()) GTEST_SKIP() << "no SDL audio driver";
        writeWav(dir.file("tone.wav"));
        touch(dir.file("broken.m4a"));  // exists, but the mixer cannot decode it
        writeWav(dir.file("broken.wav"));
    }
    TempDir dir;
};

TEST_F(SdlAudio, KeepsTheIdRulesAndFindsTheWavOfAnM4aName) {
    SdlAudioEngine audio;
    audio.setAssetDirectory(dir.path());
    // Runs first, as it needs an engine that has not handed out an id.
    expectIdRules(audio);

    int tone = audio.play("tone.m4a", true, 0.4f);
    EXPECT_TRUE(audio.isPlaying(tone));
    int broken = audio.play("broken.m4a", true, 0.4f);
    EXPECT_TRUE(audio.isPlaying(broken)) << "an undecodable .m4a falls through to the .wav";
    int missing = audio.play("missing.m4a", false, 1.0f);
    // A missing file still takes the next id, though nothing plays under it.
    EXPECT_GT(missing, broken);
    EXPECT_FALSE(audio.isPlaying(missing));
    audio.setVolume(tone, 0.9f);
    audio.stop(tone);
    EXPECT_FALSE(audio.isPlaying(tone));
    EXPECT_TRUE(audio.isPlaying(broken));
    audio.preload("tone.m4a");
}

TEST_F(SdlAudio, StopAllOfEitherLeavesTheOther) {
    SdlAudioEngine engine;
    engine.setAssetDirectory(dir.path());
    SimpleAudio simple(std::make_unique<SdlAudioEngine>());
    simple.backend().setAssetDirectory(dir.path());
    expectStopAllSeparate(engine, simple, "tone.m4a");
}

TEST_F(SdlAudio, ManySoundsAtOnceGetMoreChannels) {
    SdlAudioEngine audio;
    audio.setAssetDirectory(dir.path());
    std::vector<int> ids;
    // Looping keeps the first tones sounding until the check. If a later sound took over an
    // earlier one's channel, that earlier id would be reported as stopped.
    for (int i = 0; i < 80; ++i) ids.push_back(audio.play("tone.wav", true, 0.1f));
    for (int id : ids) EXPECT_TRUE(audio.isPlaying(id)) << id;
    audio.stopAll();
    for (int id : ids) EXPECT_FALSE(audio.isPlaying(id)) << id;
}

// A sound none of whose files decodes is said once, with the reason; one
// that falls through to a file that decodes, and one that is played again,
// say nothing (more). A WAV cut short is refused, not played up to the cut.
TEST_F(SdlAudio, SoundsThatCannotBeUsedAreSaidOnceWithTheReason) {
    resetLoadFailureReports();
    std::ofstream(dir.file("empty.ogg"));
    touch(dir.file("noise.wav"));
    std::filesystem::copy_file(dir.file("tone.wav"), dir.file("cut.wav"));
    // Leaves the 44-byte header and 28 of the 4410 samples, while the header still promises 8820
    // bytes of data.
    std::filesystem::resize_file(dir.file("cut.wav"), 100);
    SdlAudioEngine audio;
    audio.setAssetDirectory(dir.path());
    testing::internal::CaptureStderr();
    for (int round = 0; round < 3; ++round) {
        audio.play("empty.m4a", false, 1.0f);
        audio.play("noise.m4a", true, 1.0f);
        audio.play("broken.m4a", false, 1.0f);
        audio.preload("gone.m4a");
        audio.play("cut.m4a", false, 1.0f);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string want = "assets: cannot use " + dir.file("empty.ogg") + ": the file is empty\n"
                             "assets: cannot use " + dir.file("noise.wav") + ": the sound does not decode (";
    // Searching backwards from position 0 can match only at the very start, so these are the first
    // two lines, in play order. The text stops at the bracket because the decoder's own reason
    // follows.
    EXPECT_EQ(said.rfind(want, 0), 0u) << said;
    // Named by a file the pack could hold, not by the name the game plays it by.
    EXPECT_NE(said.find("\nassets: cannot use " + dir.file("gone.wav") + ": the file is missing, and so is gone.ogg\n"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("\nassets: cannot use " + dir.file("cut.wav") + ": the sound does not decode ("),
              std::string::npos)
        << said;
    // Fifteen calls give four lines: empty, noise, gone and cut. The broken name adds none, as its
    // .wav decodes.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 4) << said;
}

// The pack's own sounds are all whole: none is refused.
TEST_F(SdlAudio, EverySoundOfThePackDecodes) {
    resetLoadFailureReports();
    SdlAudioEngine audio;
    audio.setAssetDirectory(VELMORA_BINARY_DIR "/assets");
    int sounds = 0;
    testing::internal::CaptureStderr();
    for (const auto& e : std::filesystem::directory_iterator(audio.assetDirectory())) {
        if (e.path().extension() != ".wav") continue;
        audio.preload(e.path().filename().string());
        ++sounds;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Guards against an empty or wrong directory, where the silence checked above would prove
    // nothing.
    EXPECT_GT(sounds, 100);
    resetLoadFailureReports();
}

}  // namespace
