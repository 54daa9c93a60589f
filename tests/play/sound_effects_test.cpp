// The numbered sound effects and the stage music of a real play scene.
#include "hud_test_util.h"
#include "play/sound_effect.h"

namespace playtest {
namespace {

// Requests sound effects and stage music from a running play scene and judges them by the play and
// stop calls that the recording audio engine collects. The scene keeps, in slot id - 1, the last
// frame and the audio id of an effect, and uses them for spacing and for stopping an earlier
// instance. The music tests clear the recorded calls, ask for a track with setGameBGM() and look
// at the last looped play. In every test startShow() comes first, since it makes the scene that
// show points to.
class Sound : public ShowTest {
protected:
    // Requests id on frame f and says whether it sounded.
    bool playAt(int id, int f) {
        // Recorded calls pile up over a test, so a new sound shows as a higher count.
        const size_t before = audio->eventsOf(eng::RecordingAudioEngine::Call::Play).size();
        // Setting the frame by hand replaces real stepping and lets a test jump ahead or back.
        show->frameCount = f;
        show->ExeSoundEffect(id);
        return audio->eventsOf(eng::RecordingAudioEngine::Call::Play).size() > before;
    }
    int stops() const { return static_cast<int>(audio->eventsOf(eng::RecordingAudioEngine::Call::Stop).size()); }
};

TEST_F(Sound, EachIdKeepsItsOwnSpacing) {
    startShow();
    // The slot starts at frame 0, and 4 frames are not more than the spacing of 4.
    EXPECT_FALSE(playAt(kSeShot2, 4));  // a fresh scene waits out the gap
    EXPECT_TRUE(playAt(kSeShot2, 100));
    EXPECT_FALSE(playAt(kSeShot2, 104));
    EXPECT_TRUE(playAt(kSeShot2, 105));
    std::vector<int> laser;
    for (int f = 200; f < 220; ++f) {
        if (playAt(kSeLaser1, f)) laser.push_back(f);
    }
    // The spacing is 7 and must be exceeded: after 200, frame 207 is still refused and 208 sounds.
    EXPECT_EQ(laser, (std::vector<int>{200, 208, 216}));
    // The player's death sounds at once, then keeps 240 frames apart.
    EXPECT_TRUE(playAt(kSeDead, 3));
    // Only 200 frames after the first; 244 is 241 frames after it and passes.
    EXPECT_FALSE(playAt(kSeDead, 203));
    EXPECT_TRUE(playAt(kSeDead, 244));
    // Ids outside the table must be refused before they are used as an index: 0 and -1 would fall
    // below slot 0.
    for (int bad : {0, 21, -1}) EXPECT_FALSE(playAt(bad, 1000)) << bad;
}

// Every spaced id: its file, its least spacing and whether it stops its own
// previous instance before playing again.
TEST_F(Sound, EverySpacedIdFollowsItsRow) {
    // gap is the largest distance still refused. For kSeBoon with 20, a sound at 1000 blocks 1020
    // and lets 1021 through.
    struct Row { int id; const char* file; int gap; bool stops; };
    const Row rows[] = {
        {kSeKugiri1, "se_e_kugiri_1.m4a", 5, true}, {kSeKugiri2, "se_e_kugiri_2.m4a", 5, true},
        {kSeKugiri3, "se_e_kugiri_3.m4a", 5, true}, {kSeJingle, "se_e_jingle.m4a", 5, true},
        {kSeLaser1, "se_e_laser_1.m4a", 7, false},  {kSeLaser2, "se_e_laser_2.m4a", 5, false},
        {kSeLaser3, "se_e_laser_3.m4a", 5, false},  {kSeShot1, "se_e_shot_01.m4a", 5, false},
        {kSeShot2, "se_e_shot_02.m4a", 4, false},   {kSeShot3, "se_e_shot_03.m4a", 5, true},
        {kSeCharge, "se_e_charge.m4a", 5, true},    {kSeBreak2, "se_e_break_2.m4a", 3, false},
        {kSeBoon, "se_e_boon.m4a", 20, true},
    };
    startShow();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        // One scene serves all rows, and all start at frame 1000, because each id has its own slot
        // and does not hold up the others.
        ASSERT_TRUE(playAt(r.id, 1000));
        EXPECT_EQ(audio->eventsOf(eng::RecordingAudioEngine::Call::Play).back().file, r.file);
        // Counted after the first play, so the check below sees the refused request and the second
        // play together: at most one stop, made by the play.
        const int before = stops();
        EXPECT_FALSE(playAt(r.id, 1000 + r.gap));
        EXPECT_TRUE(playAt(r.id, 1001 + r.gap));
        EXPECT_EQ(stops(), before + (r.stops ? 1 : 0));
    }
}

TEST_F(Sound, SomeIdsStopTheirPreviousInstance) {
    startShow();
    ASSERT_TRUE(playAt(kSeShot3, 10));
    // Saved now, because the next play puts its own audio id in the slot.
    const int first = show->seAudioId[kSeShot3 - 1];
    const int before = stops();
    ASSERT_TRUE(playAt(kSeShot3, 16));
    EXPECT_EQ(stops(), before + 1);
    EXPECT_EQ(audio->eventsOf(eng::RecordingAudioEngine::Call::Stop).back().id, first);
    // Shot 1 overlaps its earlier instances.
    playAt(kSeShot1, 10);
    const int beforeOverlap = stops();
    playAt(kSeShot1, 16);
    EXPECT_EQ(stops(), beforeOverlap);
}

TEST_F(Sound, BombSoundsShareOneSlotAndAreNeverSpaced) {
    startShow();
    int plays = 0;
    // Six requests on the same frame; each true adds 1, so any spacing between them would lower
    // the total.
    for (int id : {kSeBomb, kSeBomb2, kSeBomb3, kSeBomb4, kSeBomb5, kSeBombBeam}) plays += playAt(id, 7);
    EXPECT_EQ(plays, 6);
    const auto events = audio->eventsOf(eng::RecordingAudioEngine::Call::Play);
    EXPECT_EQ(events.back().file, "se_e_zandrel.m4a");
    // The shared slot is that of kSeBomb2 and holds the latest of the six; the slot of kSeBomb
    // stays untouched.
    EXPECT_EQ(show->seAudioId[kSeBomb2 - 1], events.back().id);
    EXPECT_EQ(show->seAudioId[kSeBomb - 1], 0);
    // No frame is recorded for bomb sounds, which leaves nothing to space them by.
    EXPECT_EQ(show->seLastFrame[kSeBomb2 - 1], 0);
}

class Music : public ShowTest {
protected:
    // Music is told from effects by its loop flag: when the last play is not looped, or there is
    // none, the result is an empty string.
    std::string lastTrack() {
        const auto plays = audio->eventsOf(eng::RecordingAudioEngine::Call::Play);
        return plays.empty() || !plays.back().loop ? std::string() : plays.back().file;
    }
    std::string trackFor(int stage, int boss) {
        // Without this a fight that starts nothing would report the track of the fight before.
        audio->clearEvents();
        show->setGameBGM(stage, boss);
        return lastTrack();
    }
};

TEST_F(Music, TheTableChoosesEachFightsTrack) {
    startShow();
    // Character 13 turns the track of stage 13, boss 14 from 42 to 41, and the on-way flag
    // separates the road from the boss on stages 21 and 22. An empty file means that no music
    // starts.
    struct Case {
        int stage, boss, chara;
        bool onWay;
        const char* file;
    } cases[] = {
        {11, 11, 11, false, "bgm_stage_01_11.m4a"}, {11, 16, 11, false, "bgm_stage_01_71.m4a"},
        {11, 18, 11, false, ""},                    {12, 18, 11, false, "bgm_stage_02_81.m4a"},
        {13, 14, 11, false, "bgm_stage_03_42.m4a"}, {13, 14, 13, false, "bgm_stage_03_41.m4a"},
        {15, 15, 11, false, "bgm_stage_05_71.m4a"}, {20, 17, 11, false, "bgm_stage_10_71.m4a"},
        {21, 11, 11, true, "bgm_stage_20_11.m4a"},  {21, 11, 11, false, "bgm_stage_20_21.m4a"},
        {21, 15, 11, false, "bgm_stage_20_21.m4a"}, {22, 13, 11, true, "bgm_stage_30_22.m4a"},
        {22, 13, 11, false, "bgm_stage_30_21.m4a"}, {22, 11, 11, true, "bgm_stage_30_11.m4a"},
    };
    for (const Case& c : cases) {
        // setGameBGM() is given only stage and boss; character and on-way flag are read from the
        // scene and must be set first.
        show->setSelectCharaNum(c.chara);
        show->setOnWayFlg(c.onWay);
        EXPECT_EQ(trackFor(c.stage, c.boss), c.file) << c.stage << " " << c.boss << " chara " << c.chara;
    }
}

TEST_F(Music, ASilentFightStopsTheMusicAndKeepsItsId) {
    startShow();
    show->setGameBGM(11, 11);
    const int playing = show->bgmAudioId;
    audio->clearEvents();
    show->setGameBGM(11, 18);
    ASSERT_EQ(audio->eventsOf(eng::RecordingAudioEngine::Call::Stop).size(), 1u);
    EXPECT_EQ(audio->eventsOf(eng::RecordingAudioEngine::Call::Stop)[0].id, playing);
    // The id of the stopped track stays in the store; silence does not reset it.
    EXPECT_EQ(stored("BGMMenuId"), playing);
}

TEST_F(Music, SpellPracticeKeepsItsFirstTrackThroughRetries) {
    set("SpellPracticeFlg", 1);
    set("SelectStage", 21);
    startShow();
    EXPECT_EQ(trackFor(21, 11), "bgm_stage_20_21.m4a");
    // The mark that the practice music has been started; the next call goes by it.
    EXPECT_EQ(stored("BGMGame"), 1);
    const int id = stored("BGMMenuId");
    // The next attempt finds the mark and leaves the music alone.
    audio->clearEvents();
    show->setGameBGM(21, 11);
    // Neither a stop nor a play, so the track runs on without a break.
    EXPECT_TRUE(audio->events().empty());
    EXPECT_EQ(stored("BGMMenuId"), id);
}

TEST_F(Music, AnEndedBossRushChangesNothing) {
    set("BossRushFlg", 1);
    startShow();
    show->setGameEndFlg(true);
    // Drops what startShow() recorded, so that the check covers the one call below.
    audio->clearEvents();
    show->setGameBGM(11, 11);
    EXPECT_TRUE(audio->events().empty());
}

}  // namespace
}  // namespace playtest
