/*
 * Draws the chosen boss with its pictures and records and keeps the choice in the store. init()
 * loads and corrects the selection, saves it, draws the contents and then builds the surrounding
 * frame. A change of selection goes through selectionStepped(), which clears the old contents,
 * saves and draws again. Each draw also works out nullityFlg, which startAllowed() reads to permit
 * or refuse a start.
 */
#include "screens/boss_practice.h"

#include <algorithm>
#include <sstream>

#include "catalogue/chara_group.h"

namespace {

// The texts of a caption run Japanese, English, Chinese, Russian, Spanish; a new caption must keep
// that order.
const LangText kCaptionHighScore = {"ハイスコア:", "High Score:", "最高得分:", "Высокий Балл:", "Mayor Puntaje:"};
const LangText kCaptionClearCount = {"クリア回数:", "Clear Count:", "通关次数:", "Кол-во Прохождений:",
                                     "Etapas Vencidas:"};
const LangText kCaptionRetryCount = {"挑戦数:", "Retry Count:", "挑战数:", "Кол-во Игр:", "Cantidad de Reintentos:"};

// Heights as fractions of the window: entry 1 places the boss label and entries 2 to 4 the three
// record rows.
constexpr float kRowPosY[5] = {0.78f, 0.71f, 0.25f, 0.21f, 0.17f};

// The boss pictures, "boss_" + code + ".png", of stages 11..20 and bosses
// 11..18; a cell with several codes shows them together. Stage 13's fourth
// boss depends on the character group and is chosen in code.
const char* const kPictureCodes[10][8] = {
    {"01_11", "01_21", "01_31", "01_41", "01_51", "01_71", "01_61", nullptr},
    {"02_11", "02_21", "02_31", "02_41 02_42 02_43", "02_51", "02_61", "02_71", "02_81"},
    {"03_11", "03_21", "03_31", nullptr, "03_51", "03_71", "03_61", "03_62"},
    {"04_11", "04_21", "04_31", "04_41", "04_51", "04_71", "04_61", nullptr},
    {"05_11", "05_21", "05_31", "05_41", "05_71", "05_51", "05_61", nullptr},
    {"06_11", "06_21", "06_31", "06_41", "06_71", "06_51", "06_61", nullptr},
    {"07_11", "07_21", "07_31", "07_41", "07_51", "07_71", "07_61", nullptr},
    {"08_11", "08_21", "08_31", "08_41 08_42", "08_71", "08_51", "08_61", nullptr},
    {"09_11", "09_21", "09_31", "09_41", "09_51", "09_71", "09_61", nullptr},
    {"10_11", "10_21", "10_31", "10_41", "10_51 10_52", "10_61", "10_71", nullptr},
};

// Where one, two or three pictures stand (fractions of the window).
constexpr eng::Vec2 kPlacements[3][3] = {
    {{0.5f, 0.42f}, {}, {}},
    {{0.25f, 0.42f}, {0.75f, 0.42f}, {}},
    {{0.25f, 0.3f}, {0.75f, 0.33f}, {0.5f, 0.44f}},
};

// The first picture's scale where 0.7 does not suit the boss.
struct PictureScale {
    // Both are selection numbers that count from 11, not array indexes.
    int stage, boss;
    float scale;
};
constexpr PictureScale kFirstPictureScales[] = {
    {11, 11, 0.63f}, {11, 12, 0.63f}, {11, 16, 0.595f}, {12, 18, 0.77f}, {13, 17, 0.84f}, {14, 11, 0.63f},
    {14, 15, 0.77f}, {15, 11, 0.63f}, {15, 15, 0.63f},  {15, 17, 0.77f}, {16, 11, 0.63f}, {18, 17, 0.63f},
    {19, 16, 0.77f}, {19, 17, 0.84f}, {20, 11, 0.56f},  {20, 17, 0.77f}, {21, 11, 0.63f}, {22, 11, 0.77f},
};

// Looks for an exact match of stage and boss. Stage 12 with boss 18 gives 0.77, while stage 12
// with boss 11 has no entry and gets 0.7.
float firstPictureScale(int stage, int boss)
{
    for (const PictureScale& s : kFirstPictureScales) {
        if (s.stage == stage && s.boss == boss) return s.scale;
    }
    return 0.7f;
}

}  // namespace

eng::RefPtr<eng::Scene> BossPractice::scene() { return makeScreenScene<BossPractice>(); }

// Must agree with kPictureCodes: stages 12 and 13 fill the eighth column, and the other rows end
// it with nullptr. Raising a limit here without adding a code gives a boss with no picture.
int BossPractice::highestBoss(int stage)
{
    if (stage == 21 || stage == 22) return 11;
    return stage == 12 || stage == 13 ? 18 : 17;
}

// Finds a string of codes separated by spaces, then turns each code into a file name. Stage 12
// with boss 14 reads kPictureCodes[1][3], "02_41 02_42 02_43", and returns three files from
// "boss_02_41.png" to "boss_02_43.png". A pair without a code returns an empty list.
std::vector<std::string> BossPractice::bossPictureFiles(int stage, int boss, int chara)
{
    std::string codes;
    // Stages 21 and 22 lie beyond the ten table rows, so they are settled before the lookup,
    // whatever the boss.
    if (stage == 21) {
        codes = "20_11";
    } else if (stage == 22) {
        codes = "30_11";
    } else if (stage == 13 && boss == 14) {
        // The table holds nullptr for this boss, so the character group alone decides. If neither
        // test holds, codes stays empty and no picture is shown.
        if (velmora::isCharaGroupOdd(chara)) codes = "03_42";
        if (velmora::isCharaGroupEven(chara)) codes = "03_41";
    } else if (stage >= 11 && stage <= 20 && boss >= 11 && boss <= 18 && kPictureCodes[stage - 11][boss - 11]) {
        // The condition has already checked the ranges and that the entry is not null; assigning a
        // null pointer to a std::string is undefined.
        codes = kPictureCodes[stage - 11][boss - 11];
    }
    std::vector<std::string> files;
    // Extraction with >> skips spaces and fails at once on an empty string, so no file named
    // "boss_.png" can arise.
    std::istringstream in(codes);
    for (std::string code; in >> code;) files.push_back("boss_" + code + ".png");
    return files;
}

bool BossPractice::init()
{
    specialTapCount = 0;
    sceneChangeFlg = 0;
    nullityFlg = 0;

    selectLevelNum = readStoreInt("SelectLevel", 11);
    selectStageNum = readStoreInt("BossPracticeSelectStage", 11);
    selectBossNum = readStoreInt("BossPracticeSelectBoss", 11);
    selectCharaNum = readStoreInt("SelectChara", 11);
    checkSelectNum();
    findMaxStage();
    // A stored stage above the highest one found falls back to the first stage, not to the
    // highest. findMaxStage() must run before this test.
    if (selectStageNum > maxStageNum) selectStageNum = 11;
    // Saved after the corrections, so the store holds the same selection as the screen.
    saveSelection();

    // Each entry to the screen switches the special mode off, so the hidden button has to be
    // tapped again.
    writeStoreInt("CheatFlg", 0);
    // Must come before drawContents(), because showBoss() and showSpellData() take their heights
    // from rowPosY, which starts as zeros.
    std::copy(std::begin(kRowPosY), std::end(kRowPosY), rowPosY);
    langValue = readLangSetting();
    drawContents();

    buildFrame("bar_boss_practice.png", "bar_boss_practice_rs.png", 3);
    createSpecialBtn();
    return true;
}

void BossPractice::saveSelection()
{
    writeStoreInt("BossPracticeSelectStage", selectStageNum);
    writeStoreInt("BossPracticeSelectBoss", selectBossNum);
}

void BossPractice::drawContents()
{
    showTitle();
    showBoss();
    showSpellData();
    showSelectBossImage();
    // The check runs at every draw, mark or no mark, and this keeps nullityFlg in step with the
    // selection for startAllowed().
    if (!checkBossAvailable()) showNullityMark();
}

// --- contents ------------------------------------------------------------------

void BossPractice::showBoss() { addBossLabel(rowPosY[1]); }

void BossPractice::showSpellData()
{
    auto recordKey = [&](const char* prefix) {
        // The order level, stage, character, boss is part of the key. Code that writes these
        // records must build it the same way, or the panel shows other values.
        return makeRecordKey(prefix, {selectLevelNum, selectStageNum, selectCharaNum, selectBossNum});
    };
    showRecordsPanel({PanelRow{&kCaptionHighScore, recordKey("BossHighScore")},
                      PanelRow{&kCaptionClearCount, recordKey("BossGetCount")},
                      PanelRow{&kCaptionRetryCount, recordKey("BossRetryCount")}},
                     {rowPosY[2], rowPosY[3], rowPosY[4]});
}

void BossPractice::showSelectBossImage()
{
    const std::vector<std::string> files = bossPictureFiles(selectStageNum, selectBossNum, selectCharaNum);
    // kPlacements has rows for one, two or three pictures, so further files are dropped. With no
    // files the loop body is not entered and the index n - 1 is never used.
    const size_t n = std::min<size_t>(files.size(), 3);
    for (size_t i = 0; i < n; ++i) {
        const eng::Vec2 at = kPlacements[n - 1][i];
        // Tags 13 to 15 lie inside the range 1 to 16 that removeStatus() clears; tag 16 belongs to
        // the lock mark.
        eng::Sprite* picture = addSprite(this, files[i], screenPoint(at.x, at.y), 1, 13 + static_cast<int>(i));
        if (!picture) continue;
        // The scale table covers the first picture alone; the second and third stay at 0.7.
        picture->setScale(i == 0 ? firstPictureScale(selectStageNum, selectBossNum) : 0.7f);
        picture->setOpacity(190);
    }
}

bool BossPractice::checkBossAvailable()
{
    // One character who has met the card is enough, so a boss opened with one character can be
    // practised with the others.
    for (int chara = 11; chara <= 36; ++chara) {
        if (isSpellMet(selectLevelNum, selectStageNum, chara, selectBossNum, 12)) {
            nullityFlg = 0;
            return true;
        }
    }
    nullityFlg = 1;
    return false;
}

void BossPractice::showNullityMark()
{
    // Depth 2 puts the mark over the pictures, which are added at depth 1.
    if (eng::Sprite* mark = addSprite(this, "img_nullity_mark.png", {160, 230}, 2, 16)) {
        mark->setScale(1.2f);
        mark->setRotation(-15);
    }
}

void BossPractice::removeStatus()
{
    removeChildrenTagged(this, 1, 16);
    // A count of two or more survives a change of selection, so the taps towards ten may go on
    // across stages and bosses.
    if (specialTapCount == 1) specialTapCount = 0;
}

void BossPractice::createSpecialBtn()
{
    addHiddenButton({170, 500}, [this](eng::MenuItem* s) { setSpecialFlg(s); });
}

void BossPractice::setSpecialFlg(eng::MenuItem*)
{
    if (sceneChangeFlg != 0) return;
    const int before = specialTapCount++;
    // before holds the count ahead of this tap: the tenth tap finds 9 and sets the flag, and later
    // taps write the same 1 again.
    if (before >= 9) writeStoreInt("CheatFlg", 1);
}

// --- choosing ------------------------------------------------------------------

bool BossPractice::startAllowed() const { return nullityFlg == 0; }

void BossPractice::selectionStepped()
{
    // The old children must go first; drawing before this call would have the new ones removed
    // too, as they carry the same tags.
    removeStatus();
    saveSelection();
    drawContents();
}

