/*
 * Builds the title menu from a table of texts and callbacks and sends each tap through leaveTo.
 * Start and the three practice entries all open LevelLayer; what tells them apart is the mode flag
 * leaveTo writes to the store. init clears those flags on every visit, before an entry can be
 * tapped, because Start writes none and would otherwise inherit an old mode. sceneChangeFlg guards
 * the way out for all entries alike.
 */
#include "screens/title_layer.h"

#include <algorithm>
#include <iterator>

#include "catalogue/text_lang.h"
#include "engine/platform/ad_plugin.h"
#include "engine/platform/audio_engine.h"
#include "screens/config_layer.h"
#include "screens/how_to_layer.h"
#include "screens/level_layer.h"
#include "screens/music_room.h"
#include "screens/player_data.h"
#include "screens/screen_common.h"

namespace {

// Every sound effect of the game, preloaded once per launch.
constexpr const char* kPreloadSe[] = {
    "se_p_spell_get.m4a", "se_p_item_get.m4a",   "se_e_break.m4a",      "se_e_break_2.m4a",
    "se_e_kugiri_1.m4a",  "se_e_kugiri_2.m4a",   "se_e_kugiri_3.m4a",   "se_e_kugiri_4.m4a",
    "se_e_shot_01.m4a",   "se_e_shot_02.m4a",    "se_e_shot_03.m4a",    "se_e_laser_1.m4a",
    "se_e_laser_2.m4a",   "se_e_laser_3.m4a",    "se_e_boon.m4a",       "se_e_charge.m4a",
    "se_e_jingle.m4a",    "se_e_count_down.m4a", "se_e_zandrel.m4a",    "se_gameeffect_1.m4a",
    "se_e_scale_up.m4a",  "se_p_dead.m4a",       "se_p_shot_low1.m4a",  "se_p_shot_bastreA.m4a",
    "se_p_bomb.m4a",      "se_p_bomb_02.m4a",    "se_p_bomb_03.m4a",    "se_p_bomb_04.m4a",
    "se_p_bomb_05.m4a",   "se_pause.m4a",        "se_select.m4a",       "se_decide.m4a",
    "se_cansel.m4a",      "se_e_spell_start.m4a", "se_e_nc_alert.m4a",  "se_graze.m4a",
    "se_move_edge.m4a",   "se_e_aooon.m4a",      "se_e_laugh.m4a",      "se_p_charge.m4a",
    "se_p_extend.m4a",
};
// Stops the build when a sound is added or dropped without changing the number, which the header
// also quotes.
static_assert(std::size(kPreloadSe) == 41);

// The two logo lines of a text language.
struct LogoLines {
    // Drawn in the top row, at itemPosY[0]; the second line goes below it at itemPosY[1].
    const char* first;
    const char* second;
};

// The lines are chosen separately: Chinese has its own first line over the English second one,
// Spanish the common first line over its own second one. Any value without a case gets the default
// pair.
LogoLines logoLines(int textLang)
{
    switch (textLang) {
    case kTextLangChinese: return {"title_logo_ch.png", "title_logo_en_2.png"};
    case kTextLangRussian: return {"title_logo_rs.png", "title_logo_rs_2.png"};
    case kTextLangSpanish: return {"title_logo.png", "title_logo_sp_2.png"};
    default: return {"title_logo.png", "title_logo_en_2.png"};
    }
}

using EntryCallback = void (TitleLayer::*)(eng::MenuItem*);

struct TitleEntry {
    // Holds a member function, so the table can be constant and shared; init binds it to the
    // layer.
    EntryCallback callback;
    LangText text;
};

// The entries in menu order, top to bottom.
const TitleEntry kEntries[8] = {
    {&TitleLayer::startCallback, {"スタート", "Start", "开始", "Старт", "Inicio"}},
    {&TitleLayer::spellPracticeCallback,
     {"スペルプラクティス", "Spell Practice", "符卡练习", "Практика Спэлл Карт", "Práctica de SpellCard"}},
    {&TitleLayer::bossPracticeCallback,
     {"ボスプラクティス", "Boss Practice", "Boss练习", "Практика Боссов", "Práctica contra Jefes"}},
    {&TitleLayer::bossRushCallback, {"ボスラッシュ", "Boss Rush", "Boss Rush", "Пробег по боссам", "Boss Rush"}},
    {&TitleLayer::howToPlayCallback, {"遊び方", "How to Play", "游戏玩法", "Как Играть", "Como Jugar"}},
    {&TitleLayer::playerDataCallback,
     {"プレイヤーデータ", "Player Data", "玩家数据", "Дата Игрока", "Datos del Jugador"}},
    {&TitleLayer::musicRoomCallback,
     {"音楽室", "Music Room", "音乐室", "Музыкальная Комната", "Sala de Música"}},
    {&TitleLayer::optionCallback, {"設定", "Config", "设置", "Настройки", "Configuración"}},
};

// These must match the strings the practice callbacks pass to leaveTo. A flag missing here would
// stay set, and a later Start would still carry that mode.
constexpr const char* kModeFlags[] = {"SpellPracticeFlg", "BossPracticeFlg", "BossRushFlg"};

}  // namespace

eng::RefPtr<eng::Scene> TitleLayer::scene() { return makeScreenScene<TitleLayer>(); }

bool TitleLayer::init()
{
    sceneChangeFlg = 0;
    // Rows 0 and 1 hold the logo; rows 2 to 9 hold the entries, from 0.70 down to 0.14 in steps of
    // 0.08.
    const float rows[10] = {0.9f, 0.8f, 0.70f, 0.62f, 0.54f, 0.46f, 0.38f, 0.30f, 0.22f, 0.14f};
    std::copy(std::begin(rows), std::end(rows), itemPosY);
    const int textLang = screenTextLang();

    addSprite(this, "bg_title.png", screenPoint(0.5f, 0.5f), 0);
    addControlArea(this, 0);
    addMenuParticles(this, screenPoint(0.5f, 0.5f));
    const LogoLines logo = logoLines(textLang);
    addSprite(this, logo.first, screenPoint(0.5f, itemPosY[0]), 0);
    addSprite(this, logo.second, screenPoint(0.5f, itemPosY[1]), 0);

    readScreenAudio(bgmVolume, seVolume, menuBgmId);
    startMenuBgm(menuBgmId, bgmVolume, MenuBgmStop::OnlyMenuId);
    writeStoreInt("BGMGame", 0);
    preloadSeAll();
    ConfigLayer::preloadTexts();
    eng::AdPlugin::current().cacheInterstitial("home");

    // A practice mode chosen on an earlier visit and backed out of is over.
    for (const char* flag : kModeFlags) {
        // Only a flag that reads 1 is written back, so a flag that was never set causes no store
        // write.
        if (readStoreInt(flag, 0) == 1) writeStoreInt(flag, 0);
    }

    for (int i = 0; i < 8; ++i) {
        const TitleEntry& entry = kEntries[i];
        auto label = makeSystemLabel(entry.text.in(textLang), 22);
        // The member pointer is copied into the lambda, which outlives this pass of the loop.
        auto item = eng::MenuItemLabel::create(label, [this, cb = entry.callback](eng::MenuItem* sender) {
            (this->*cb)(sender);
        });
        // Entry 0 takes row 2 at 0.70 and entry 7 takes row 9 at 0.14. A ninth entry would need
        // another row in itemPosY.
        item->setPosition(screenPoint(0.5f, itemPosY[2 + i]));
        addChild(makeMenuAtOrigin({item.get()}), 1);
    }
    return true;
}

void TitleLayer::preloadSeAll()
{
    // The mark lives in the store and not in the layer, since each visit to the title makes a new
    // layer.
    if (readStoreInt("PreLoadSeAll", 0) != 0) return;
    writeStoreInt("PreLoadSeAll", 1);
    eng::AudioEngine& audio = eng::AudioEngine::current();
    for (const char* file : kPreloadSe) audio.preload(file);
}

// nextScene is a function and not a finished scene, so a refused tap builds nothing.
void TitleLayer::leaveTo(const char* modeFlag, eng::RefPtr<eng::Scene> (*nextScene)())
{
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeDecide, seVolume);
        // Written before nextScene() runs, so the mode is already in the store when the next
        // screen is built. A null modeFlag leaves the store alone.
        if (modeFlag) writeStoreInt(modeFlag, 1);
        changeScene(nextScene());
    }
}

void TitleLayer::startCallback(eng::MenuItem*) { leaveTo(nullptr, &LevelLayer::scene); }
// This entry and the next two differ from Start only in the flag they set.
void TitleLayer::spellPracticeCallback(eng::MenuItem*) { leaveTo("SpellPracticeFlg", &LevelLayer::scene); }
void TitleLayer::bossPracticeCallback(eng::MenuItem*) { leaveTo("BossPracticeFlg", &LevelLayer::scene); }
void TitleLayer::bossRushCallback(eng::MenuItem*) { leaveTo("BossRushFlg", &LevelLayer::scene); }
void TitleLayer::howToPlayCallback(eng::MenuItem*) { leaveTo(nullptr, &HowToLayer::scene); }
void TitleLayer::playerDataCallback(eng::MenuItem*) { leaveTo(nullptr, &PlayerData::scene); }
void TitleLayer::musicRoomCallback(eng::MenuItem*) { leaveTo(nullptr, &MusicRoom::scene); }
void TitleLayer::optionCallback(eng::MenuItem*) { leaveTo(nullptr, &ConfigLayer::scene); }
