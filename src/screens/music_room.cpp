/*
 * Lets the player browse titles and their tracks and listen to one. titleIndex and trackIndex are
 * the whole selection: the arrow callbacks change them, remove the labels that are out of date and
 * call selectGameTitle() and selectGameBGM() to draw new ones. Labels are found again only by tag,
 * so drawing and removing must agree on the tag range. listenBGM() replaces the menu music and
 * notes this in trackPlayed, which tells backToTitle() whether the menu theme has to be started
 * again.
 */
#include "screens/music_room.h"

#include <cmath>
#include <limits>

#include "app/record_key.h"
#include "catalogue/text_lang.h"
#include "engine/platform/ad_plugin.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "screens/music_room_tracks.h"
#include "screens/screen_common.h"
#include "screens/title_layer.h"

namespace {

// Tag 1 is the title, 3 to 7 are the labels of a track. A title change clears 1 to 7, a track
// change only 3 to 7, so the title label stays in place.
constexpr int kTitleTag = 1;
constexpr int kFirstTrackTag = 3, kLastTrackTag = 7;

const LangText kTitleCaption = {"【ステージセレクト】", "【Stage Select】", "【Stage 挑选】", "【Движение Выберите】",
                                "【Selección de Etapa】"};
const LangText kTrackCaption = {"【BGMセレクト】", "【BGM Select】", "【BGM 挑选】", "【BGM Выберите】",
                                "【Selección de Música】"};
const LangText kListen = {"＜視聴する＞", "＜Listen＞", "＜倾听＞", "＜Смотреть＞", "＜Escuchar＞"};
const LangText kMenuThemeTitle = {"タイトル", "Title", "标题", "Название", "Título"};

// Any character at any difficulty has met the first card of the stage's first boss.
bool firstCardMet(int stage)
{
    // Stops at the first hit. When no card has been met, all 4 * 26 = 104 combinations are tested.
    for (int level = 11; level <= 14; ++level) {
        for (int chara = 11; chara <= 36; ++chara) {
            if (isSpellMet(level, stage, chara, 11, 12)) return true;
        }
    }
    return false;
}

// "AdMobHomeFlg" through the float read, truncated toward zero.
int readAdFlag()
{
    const float v = eng::KeyValueStore::shared().getFloatForKey("AdMobHomeFlg", 0.0f);
    // Keeps the cast below within the range of int, since casting a float outside it is undefined.
    // The bound is the largest float below 2^31. Written as a negated "less than", the test also
    // catches NaN, for which every comparison is false: NaN gives 0, a huge positive value the
    // largest int, a huge negative one 0. Ordinary values pass on, so 2.9 becomes 2.
    if (!(std::fabs(v) < 2147483520.0f)) return v > 0 ? std::numeric_limits<int>::max() : 0;
    return static_cast<int>(v);
}

// Leaves adding the label to the caller, who decides on layer and tag; the fixed captions are
// added without either, the changing labels with both.
eng::RefPtr<eng::Node> placedLabel(const std::string& text, float size, eng::Vec2 anchor, eng::Vec2 pos)
{
    auto label = makeSystemLabel(text, size);
    label->setAnchorPoint(anchor);
    label->setPosition(pos);
    return label;
}

}  // namespace

eng::RefPtr<eng::Scene> MusicRoom::scene() { return makeScreenScene<MusicRoom>(); }

// Stages 21 and 22 belong to title indices 11 and 12, since a title's stage is 10 plus its index.
bool MusicRoom::checkClearTermEX() { return firstCardMet(21); }
bool MusicRoom::checkClearTermPH() { return firstCardMet(22); }

// The selection and maxTitleIndex are set before anything is drawn, because selectGameTitle() and
// selectGameBGM() read them.
bool MusicRoom::init()
{
    sceneChangeFlg = 0;
    trackPlayed = 0;
    titleIndex = 0;
    trackIndex = 1;
    // The phantasm test comes first: its card opens both late titles.
    maxTitleIndex = checkClearTermPH() ? 12 : checkClearTermEX() ? 11 : 10;
    adMobHomeFlg = readAdFlag();
    const int textLang = screenTextLang();

    addSprite(this, "bg_menu.png", screenPoint(0.5f, 0.5f), -20);
    addControlArea(this, 0);
    addSprite(this, textLang == kTextLangRussian ? "bar_music_room_rs.png" : "bar_music_room.png",
              screenPoint(0.45f, 0.92f), 0);
    addMenuParticles(this, screenPoint(0.5f, 0.5f));
    auto back = makeArrowItem("img_menu_arrow_01.png", screenPoint(0.9f, 0.93f) - eng::Vec2{8, 0}, 0,
                              [this](eng::MenuItem* s) { backToTitle(s); });
    addChild(makeMenuAtOrigin({back.get()}));

    // Fills the volumes and the music id that startMenuBgm takes on the next line; listenBGM() and
    // backToTitle() use bgmVolume again later.
    readScreenAudio(bgmVolume, seVolume, bgmMenuId);
    startMenuBgm(bgmMenuId, bgmVolume, MenuBgmStop::All);

    addChild(placedLabel(kTitleCaption.in(textLang), 18, {0, 0.5f}, screenPoint(0.05f, 0.8f)));
    // Lifts the arrows slightly above the line of the text they stand beside.
    const eng::Vec2 up{0, 4};
    auto titleMinus = makeArrowItem("img_menu_arrow_02.png", screenPoint(0.2f, 0.7f) + up, -90,
                                    [this](eng::MenuItem* s) { stageSelectMinus(s); });
    auto titlePlus = makeArrowItem("img_menu_arrow_02.png", screenPoint(0.8f, 0.7f) + up, 90,
                                   [this](eng::MenuItem* s) { stageSelectPlus(s); });
    addChild(makeMenuAtOrigin({titleMinus.get(), titlePlus.get()}));
    selectGameTitle();

    addChild(placedLabel(kTrackCaption.in(textLang), 18, {0, 0.5f}, screenPoint(0.05f, 0.6f)));
    auto listen = eng::MenuItemLabel::create(makeSystemLabel(kListen.in(textLang), 20),
                                             [this](eng::MenuItem* s) { listenBGM(s); });
    listen->setPosition(screenPoint(0.5f, 0.15f));
    auto trackMinus = makeArrowItem("img_menu_arrow_02.png", screenPoint(0.2f, 0.5f) + up, -90,
                                    [this](eng::MenuItem* s) { bgmSelectMinus(s); });
    auto trackPlus = makeArrowItem("img_menu_arrow_02.png", screenPoint(0.8f, 0.5f) + up, 90,
                                   [this](eng::MenuItem* s) { bgmSelectPlus(s); });
    addChild(makeMenuAtOrigin({listen.get(), trackMinus.get(), trackPlus.get()}));
    selectGameBGM();
    return true;
}

// Index 0 is the menu theme and has a translated name. Indices from 1 show a stage mark, so index
// 3 asks for stage 13. An index outside the title table draws nothing.
void MusicRoom::selectGameTitle()
{
    if (titleIndex < 0 || titleIndex >= musicroom::kTitleCount) return;
    const std::string text = titleIndex == 0 ? kMenuThemeTitle.in(screenTextLang()) : stageMark(10 + titleIndex);
    addChild(placedLabel(text, 20, {0.5f, 0.5f}, screenPoint(0.5f, 0.7f)), 2, kTitleTag);
}

// Draws the labels of the current track with tags 3 to 7: number caption, number, two name lines
// and credit. A label added here needs a tag inside kFirstTrackTag to kLastTrackTag, or it would
// stay on screen when the track changes. The old labels must be removed first, as this method only
// adds.
void MusicRoom::selectGameBGM()
{
    addChild(placedLabel("No:", 18, {0.5f, 0.5f}, screenPoint(0.48f, 0.5f)), 2, 3);
    addChild(placedLabel(std::to_string(trackIndex), 18, {0.5f, 0.5f}, screenPoint(0.58f, 0.5f)), 2, 4);
    const int textLang = screenTextLang();
    const musicroom::TrackText t = musicroom::trackText(titleIndex, trackIndex, textLang);
    // The one long Russian name is set a size smaller on both lines.
    const float nameSize = (textLang == kTextLangRussian && titleIndex == 12 && trackIndex == 1) ? 14 : 16;
    addChild(placedLabel(t.line1, nameSize, {0.5f, 0.5f}, screenPoint(0.5f, 0.305f)), 2, 5);
    addChild(placedLabel(t.line2, nameSize, {0.5f, 0.5f}, screenPoint(0.5f, 0.245f)), 2, 6);
    addChild(placedLabel(t.credit, 16, {0, 0.5f}, screenPoint(0.1f, 0.4f)), 2, 7);
}

void MusicRoom::removeTags(int low, int high)
{
    // Both ends are included. The inner loop repeats until no child with the tag is left, so
    // labels sharing a tag all go, and an unused tag such as 2 is simply passed over.
    for (int tag = low; tag <= high; ++tag) {
        while (getChildByTag(tag)) removeChildByTag(tag, true);
    }
}

void MusicRoom::stageSelectMinus(eng::MenuItem*)
{
    playSe(kSeSelect, seVolume);
    // Steps back and wraps from the menu theme to the last title unlocked: with maxTitleIndex 10,
    // index 0 goes to 10.
    titleIndex = titleIndex <= 0 ? maxTitleIndex : titleIndex - 1;
    // Track counts differ between titles, so the old number might not exist in the new one; track
    // 1 is the common start.
    trackIndex = 1;
    removeTags(kTitleTag, kLastTrackTag);
    selectGameTitle();
    selectGameBGM();
}

void MusicRoom::stageSelectPlus(eng::MenuItem*)
{
    playSe(kSeSelect, seVolume);
    // Wraps from the last unlocked title to the menu theme, so locked titles are never reached.
    titleIndex = titleIndex >= maxTitleIndex ? 0 : titleIndex + 1;
    trackIndex = 1;
    removeTags(kTitleTag, kLastTrackTag);
    selectGameTitle();
    selectGameBGM();
}

void MusicRoom::bgmSelectMinus(eng::MenuItem*)
{
    playSe(kSeSelect, seVolume);
    // The count belongs to the current title and is asked for on each step. Tracks are numbered
    // from 1 to n, so going back from 1 leads to n.
    const int n = musicroom::trackCount(titleIndex);
    trackIndex = trackIndex <= 1 ? n : trackIndex - 1;
    removeTags(kFirstTrackTag, kLastTrackTag);
    selectGameBGM();
}

void MusicRoom::bgmSelectPlus(eng::MenuItem*)
{
    playSe(kSeSelect, seVolume);
    const int n = musicroom::trackCount(titleIndex);
    // Past the last track the selection returns to 1, not 0, because tracks are numbered from 1.
    trackIndex = trackIndex >= n ? 1 : trackIndex + 1;
    removeTags(kFirstTrackTag, kLastTrackTag);
    selectGameBGM();
}

// Silences whatever is playing before the new track starts, so that two pieces never sound
// together. The ad is asked for only if the flag read in init() was 0 and one is ready.
void MusicRoom::listenBGM(eng::MenuItem*)
{
    eng::AudioEngine& audio = eng::AudioEngine::current();
    audio.stopAll();
    eng::AdPlugin& ads = eng::AdPlugin::current();
    if (adMobHomeFlg == 0 && ads.isInterstitialAvailable("home")) {
        ads.showInterstitial("home");
        writeStoreInt("AdMobHomeFlg", 1);
    }
    const std::string file = musicroom::trackFile(titleIndex, trackIndex);
    // A track without a file name starts nothing, so the room stays silent after the stop above.
    if (!file.empty()) bgmMenuId = audio.play(file, true, bgmVolume);
    // From here on the menu theme no longer plays, and backToTitle() has to bring it back.
    trackPlayed = 1;
    // Keeps the stored id in step with the member; backToTitle() does the same after restarting
    // the theme.
    writeStoreInt("BGMMenuId", bgmMenuId);
}

// If no track was listened to, the music is left alone and plays on without a break. Otherwise the
// track is stopped and the menu theme started, with its new id stored before the title scene is
// created.
void MusicRoom::backToTitle(eng::MenuItem*)
{
    if (!takeLeave(sceneChangeFlg)) return;
    playSe(kSeCancel, seVolume);
    if (trackPlayed == 1) {
        eng::AudioEngine& audio = eng::AudioEngine::current();
        audio.stopAll();
        bgmMenuId = audio.play("bgm_menu.m4a", true, bgmVolume);
        writeStoreInt("BGMMenuId", bgmMenuId);
    }
    changeScene(TitleLayer::scene());
}
