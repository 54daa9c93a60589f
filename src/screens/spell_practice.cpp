/*
 * Draws one selection of stage, boss or page and spell row, and writes it to the store whenever it
 * changes. init() restores the selection, saves it and draws it; after that an arrow step goes
 * through selectionStepped(), which redraws everything, and a tapped row through selectRow(),
 * which redraws only what depends on the row. Both call saveGameStage() before drawing, because it
 * computes the selectPhaseNum that the records and the comment look up. The child tags decide what
 * each path removes, and knownFlg, filled while the list is built, decides whether the chosen card
 * may start.
 */
#include "screens/spell_practice.h"

#include <algorithm>

#include "app/stored_values.h"
#include "catalogue/spell_comment_label.h"
#include "catalogue/spell_comment_table.h"
#include "catalogue/spell_practice_list.h"
#include "catalogue/text_lang.h"
#include "engine/actions/actions.h"

namespace {

// The panel rows are handed the addresses of these captions, so they stay at namespace scope and
// outlive any panel.
const LangText kCaptionHighScore = {"ハイスコア:", "High Score:", "最高得分:", "Высокий Балл:", "Mayor Puntaje:"};
const LangText kCaptionGetCount = {"取得数:", "SpellCard Get Count:", "符卡取得数:", "Кол-во Прохождений:",
                                   "Etapas Vencidas:"};
const LangText kCaptionRetryCount = {"挑戦数:", "Retry Count:", "挑战数:", "Кол-во Игр:", "Cantidad de Reintentos:"};

// Heights as shares of the screen: entry 1 places the boss name, 2 to 6 the five spell rows, 7 to
// 9 the records. Entries 2 to 6 must keep the pitch of kSpellRowPosY, from which keepToRowPitch()
// takes the touch height.
constexpr float kRowPosY[12] = {0.78f, 0.71f, 0.64f, 0.59f, 0.54f, 0.49f, 0.44f, 0.39f, 0.35f, 0.31f, 0.25f, 0.19f};

// How far above its row's height line the marker sits, before the 4 every
// language adds.
float markerOffset(int textLang)
{
    switch (textLang) {
    case kTextLangJapanese:
    case kTextLangChinese: return 3;
    case kTextLangRussian:
    case kTextLangSpanish: return 0;
    default: return 2;
    }
}

// The rows stand 0.05 h apart, closer than a line of text is tall: a row's
// touch area keeps to its own pitch (its text centred in it), so a tap near
// the edge between two rows chooses one of them, not the one drawn later.
void keepToRowPitch(eng::Node* item, eng::Node* label)
{
    // On a screen 480 high a pitch of 0.05 gives 24 - 2 = 22. An item 30 high is cut to 22 and its
    // label lowered by 4, half of the 8 lost, which keeps the text in the middle.
    const float pitch = (kSpellRowPosY[0] - kSpellRowPosY[1]) * screenSize().height - 2;
    const eng::Size size = item->getContentSize();
    if (size.height <= pitch) return;
    label->setPosition(0, -(size.height - pitch) / 2);
    item->setContentSize({size.width, pitch});
}

}  // namespace

eng::RefPtr<eng::Scene> SpellPractice::scene() { return makeScreenScene<SpellPractice>(); }

int SpellPractice::highestBoss(int stage)
{
    // For stages 21 and 22 the result is the last page, not a boss: pages run 11 to 12 on the
    // first and 11 to 13 on the second.
    if (stage == 12 || stage == 13) return 18;
    if (stage == 21) return 12;
    if (stage == 22) return 13;
    return 17;
}

int SpellPractice::bossPhaseNumCalc(int row) const
{
    return velmora::spellPracticePhase(selectStageNum, selectBossNum, row);
}

// Store writes and record keys take this value instead of selectBossNum, since a page number is
// not always the boss its records are kept under.
int SpellPractice::keyBoss() const { return velmora::spellPracticeKeyBoss(selectStageNum, selectBossNum); }

bool SpellPractice::init()
{
    sceneChangeFlg = 0;
    normalFlg = false;

    // The stored selection, brought back into what this character may choose.
    selectLevelNum = readStoreInt("SelectLevel", 11);
    selectStageNum = readStoreInt("SelectStage", 11);
    selectBossNum = readStoreInt("SelectBoss", 11);
    selectCharaNum = readStoreInt("SelectChara", 11);
    selectSpellNum = velmora::readStoredCode("SelectSpellNum", 11, 10 + kSpellListRowCount);
    savedPhaseNum = readStoreInt("SelectPhase", 11);
    checkSelectNum();
    findMaxStage();
    // The extra and phantasm pages are told apart by the stored boss and phase.
    if (selectStageNum == 22 && selectBossNum == 12) {
        // The store holds keyBoss(), not the page, so the page is worked out again here. This case
        // comes first and excludes the next one, where the phase would replace page 13 by 11 or
        // 12.
        selectBossNum = 13;
    } else if (selectStageNum == 21 || selectStageNum == 22) {
        // Stage 21 with phase 23 opens page 12, with phase 15 page 11. A phase outside 11 to 28
        // leaves the stored boss as it is.
        if (savedPhaseNum >= 11 && savedPhaseNum <= 20) selectBossNum = 11;
        if (savedPhaseNum >= 21 && savedPhaseNum <= 28) selectBossNum = 12;
    }
    if (selectStageNum > maxStageNum) selectStageNum = 11;
    // Has to come before drawContents(), which reads the selectPhaseNum set here.
    saveGameStage();

    writeStoreInt("CheatFlg", 0);
    std::copy(std::begin(kRowPosY), std::end(kRowPosY), rowPosY);
    markerPos = screenPoint(0.5f, 0.64f);
    knownFlg.fill(false);
    langValue = readLangSetting();
    drawContents();

    buildFrame("bar_stage_select.png", "bar_stage_select_rs.png", 0);
    createNormalBtn();
    return true;
}

void SpellPractice::saveGameStage()
{
    writeStoreInt("SelectStage", selectStageNum);
    writeStoreInt("SelectBoss", keyBoss());
    writeStoreInt("SelectSpellNum", selectSpellNum);
    selectPhaseNum = bossPhaseNumCalc(selectSpellNum);
    // Phase 14 is stored as 13; 11, and the 0 of a row with no card, are stored as 11, so the
    // result never falls below the first phase.
    if (normalFlg) selectPhaseNum = selectPhaseNum < 12 ? 11 : selectPhaseNum - 1;
    writeStoreInt("SelectPhase", selectPhaseNum);
}

// --- contents ------------------------------------------------------------------

void SpellPractice::showBoss() { addBossLabel(rowPosY[1]); }

void SpellPractice::showSpellName()
{
    const int textLang = refreshTextLang();
    const auto rows = velmora::spellPracticeRows(textLang, selectLevelNum, selectStageNum, selectBossNum,
                                                 selectCharaNum, [](const std::string& key) { return readStoreInt(key, 0); });
    using Callback = void (SpellPractice::*)(eng::MenuItem*);
    // One entry for each row. A larger kSpellListRowCount needs more callbacks here and a longer
    // knownFlg, or the added rows would call a null member pointer and write past the array.
    static constexpr Callback kCallbacks[kSpellListRowCount] = {
        &SpellPractice::spellSelectCallback1, &SpellPractice::spellSelectCallback2,
        &SpellPractice::spellSelectCallback3, &SpellPractice::spellSelectCallback4,
        &SpellPractice::spellSelectCallback5,
    };
    auto menu = makeMenuAtOrigin({});
    for (int r = 0; r < kSpellListRowCount; ++r) {
        auto label = makeSystemLabel(rows[r].text, velmora::spellListFontSize(textLang));
        auto item = eng::MenuItemLabel::create(label, [this, cb = kCallbacks[r]](eng::MenuItem* s) { (this->*cb)(s); });
        keepToRowPitch(item.get(), label.get());
        item->setAnchorPoint({kSpellListAnchorX, kSpellListAnchorY});
        item->setPosition(screenPoint(kSpellListRowX, rowPosY[2 + r]) + eng::Vec2(0, kSpellListRowYOffset));
        menu->addItem(item.get());
        // Flags are only ever raised here, so init() or removeStatus() must have cleared them
        // before the list is built.
        if (rows[r].knownFlg) knownFlg[r] = true;
    }
    addChild(menu, kSpellListZOrder, kSpellListTag);
}

void SpellPractice::showSpellData()
{
    // The order is level, stage, character, boss, phase, the same as isSpellCaptured() takes; a
    // different order would read another record.
    const int key[5] = {selectLevelNum, selectStageNum, selectCharaNum, keyBoss(), selectPhaseNum};
    auto recordKey = [&](const char* prefix) { return makeRecordKey(prefix, {key[0], key[1], key[2], key[3], key[4]}); };
    showRecordsPanel({PanelRow{&kCaptionHighScore, recordKey("SpellHighScore")},
                      PanelRow{&kCaptionGetCount, recordKey("SpellGetCount")},
                      PanelRow{&kCaptionRetryCount, recordKey("SpellRetryCount")}},
                     {rowPosY[7], rowPosY[8], rowPosY[9]});
}

void SpellPractice::showSpellComment()
{
    const int textLang = refreshTextLang();
    auto heading = makeSystemLabel(kCommentHeading.in(textLang), kCommentHeadingFontSize);
    heading->setAnchorPoint({kCommentAnchorX, kCommentAnchorY});
    heading->setPosition(screenPoint(kCommentHeadingX, kCommentHeadingY));
    addChild(heading, kCommentZOrder, kCommentHeadingTag);

    // The comment shows once this character has captured the card at this
    // difficulty; until then, and for a selection with no card, the placeholder.
    const char* comment =
        velmora::spellComment(textLang, selectStageNum, selectBossNum, selectPhaseNum, selectLevelNum, selectCharaNum);
    const bool captured = isSpellCaptured(selectLevelNum, selectStageNum, selectCharaNum, keyBoss(), selectPhaseNum);
    // A captured card may still have no comment text. The null is turned into an empty string, as
    // a std::string must not be built from a null pointer.
    auto label = makeSystemLabel(captured ? (comment ? comment : "") : kCommentPlaceholder, kCommentFontSize);
    label->setAnchorPoint({kCommentAnchorX, kCommentAnchorY});
    label->setPosition(screenPoint(kCommentX, kCommentY));
    // A comment of three lines or more reaches up to the heading from its
    // place: it stands lower, with a gap under the heading.
    constexpr float kGapUnderHeading = 3;
    const float headingBottom = heading->getPosition().y - heading->getContentSize().height * kCommentAnchorY;
    const float top = label->getPosition().y + label->getContentSize().height * (1 - kCommentAnchorY);
    // With an anchor of 0.5, a heading at 100 and 16 high ends at 92, so the limit is 89. A
    // comment at 70 and 48 high reaches 94 and is moved down by 5.
    if (top > headingBottom - kGapUnderHeading) {
        label->setPositionY(label->getPosition().y - (top - (headingBottom - kGapUnderHeading)));
    }
    addChild(label, kCommentZOrder, kCommentTag);
}

void SpellPractice::showSelectIcon()
{
    const int textLang = refreshTextLang();
    // Row 13 in English reads rowPosY[4], 0.54 of the height, and the marker ends 2 + 4 = 6 above
    // it. Any other row code keeps the last markerPos, which init() sets to the first row's
    // height.
    if (selectSpellNum >= 11 && selectSpellNum <= 15) {
        markerPos = screenPoint(0.5f, rowPosY[2 + selectSpellNum - 11]) + eng::Vec2(0, markerOffset(textLang));
    }
    if (eng::Sprite* marker = addSprite(this, "img_spell_name.png", markerPos + eng::Vec2(0, 4), 2, 13)) {
        marker->runAction(eng::FlipX::create(true));
    }
}

void SpellPractice::createNormalBtn()
{
    addHiddenButton({184, 500}, [this](eng::MenuItem* s) { setNormalFlg(s); });
}

void SpellPractice::setNormalFlg(eng::MenuItem*)
{
    if (sceneChangeFlg != 0) return;
    // Nothing is saved yet: the flag acts when selectRow() next saves. It then holds for every
    // further row until an arrow step clears it.
    normalFlg = true;
}

void SpellPractice::removeStatus()
{
    // Nodes that only init() builds, such as the hidden button, need tags outside this range,
    // because drawContents() does not make them again.
    removeChildrenTagged(this, 1, 15);
    normalFlg = false;
    knownFlg.fill(false);
}

// --- choosing ------------------------------------------------------------------

bool SpellPractice::startAllowed() const
{
    // The range test comes first because it guards the index into knownFlg.
    return selectSpellNum >= 11 && selectSpellNum <= 15 && knownFlg[selectSpellNum - 11];
}

void SpellPractice::selectionStepped()
{
    selectSpellNum = 11;
    // Must precede the save: it clears normalFlg, so the new selection is stored with the card's
    // own phase, and it removes the old nodes, which drawContents() would otherwise double.
    removeStatus();
    saveGameStage();
    drawContents();
}

void SpellPractice::drawContents()
{
    showTitle();
    showBoss();
    showSpellName();
    showSpellData();
    showSpellComment();
    showSelectIcon();
}

void SpellPractice::selectRow(int n)
{
    // Once the screen is being left, a late tap must not change the stored selection that the next
    // scene reads.
    if (sceneChangeFlg != 0) return;
    playSe(kSeSelect, seVolume);
    selectSpellNum = 10 + n;
    saveGameStage();
    // Starts at 7 so that children with lower tags stay. The list is not rebuilt here, and
    // knownFlg therefore keeps its values.
    removeChildrenTagged(this, 7, 15);
    showSpellData();
    showSpellComment();
    showSelectIcon();
}

void SpellPractice::spellSelectCallback1(eng::MenuItem*) { selectRow(1); }
void SpellPractice::spellSelectCallback2(eng::MenuItem*) { selectRow(2); }
void SpellPractice::spellSelectCallback3(eng::MenuItem*) { selectRow(3); }
void SpellPractice::spellSelectCallback4(eng::MenuItem*) { selectRow(4); }
void SpellPractice::spellSelectCallback5(eng::MenuItem*) { selectRow(5); }
