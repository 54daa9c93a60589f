/*
 * Draws the options screen from a table of setting rows. init lays out the fixed parts, starts the
 * menu music and builds page 1; a tab then clears the page tags and builds its own rows through
 * addRow. An arrow tap goes through the row's member pointer to stepRow, which swaps the value
 * label, stores the new value and, for the bomb system, rebuilds the rows below. Labels and menus
 * are found again by tag alone, so a row's tags must stay inside its page's range.
 */
#include "screens/config_layer.h"

#include <algorithm>
#include <iterator>

#include "catalogue/text_lang.h"
#include "engine/ui/label.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/simple_audio.h"
#include "screens/result_common.h"
#include "screens/screen_common.h"
#include "screens/title_layer.h"

// One setting row: a title, a "※" description below it, the two arrows on
// either side of the value and the value itself. slot 0, 1 or 2 is the
// page's first, second or third row; the title's tag is followed by the
// description's and the arrow menu's.
// How a row shows its value: by the value's name, as a number (the
// double-tap window in frames) or as tenths in three labels (the swipe).
enum class ValueForm { Name, Number, Tenths };

// A row takes the tags titleTag to titleTag + 2 and valueTag, plus the next two when its form is
// Tenths. They must lie in the page's entry of kPageTagRanges, or a tab switch would leave parts
// of the row on the screen. kSlideRow, for example, uses 201 to 203 for title, description and
// arrows and 204 to 206 for its three value labels.
struct OptionRow {
    Setting setting;
    ValueForm form;
    int slot;
    int titleTag;
    int valueTag;
    SizedText title;
    SizedText description;
    // The Russian and Spanish sizes count only for ValueForm::Name; numbers and tenths are drawn
    // at valueSize in every language.
    float valueSize, valueRussian, valueSpanish;
    void (ConfigLayer::*minus)(eng::MenuItem*);
    void (ConfigLayer::*plus)(eng::MenuItem*);
};

namespace {

// One picture serves both arrows of a row; addRow passes -90 for the left one and 90 for the right
// one.
constexpr const char* kRowArrow = "img_menu_arrow_02.png";

// The tag ranges of the three pages; the volume rows (101 to 104) stay.
constexpr int kPageTagRanges[3][2] = {{105, 144}, {200, 219}, {300, 319}};
// Page 1's rows under the bomb system.
constexpr int kDependentTags[2] = {121, 139};

using C = ConfigLayer;

// clang-format off
const OptionRow kBombStyleRow = {Setting::BombStyle, ValueForm::Name, 0, 110, 120,
    {{"ボム発動方式:", "Bomb System:", "Bomb触发方法:", "Бомбовая система:", "Sistema de Bombas:"}, 16, 14, 16},
    {{"※ボムの発動方式を変えます", "※Change the Bomb system", "※选择Bomb触发方法", "※Измените систему бомб",
      "※Cambiar el Sistema de Bombas"}, 12, 12, 12},
    20, 16, 16, &C::bombStyleValueMinus, &C::bombStyleValuePlus};
// Shares slot 1 and the tags 121 and 124 with kBombPosRow. The two never stand together, because
// buildDependentRows adds this one for bomb system 1 and the other for 2.
const OptionRow kDoubleTapRow = {Setting::DoubleTap, ValueForm::Number, 1, 121, 124,
    {{"ボム発動のダブルタップ感度:", "Double Tap Sensitivity of Bomb:", "双击灵敏度:",
      "Чувствительность двойного нажатия бомбы:", "Sensibilidad de Doble Tap de bomba:"}, 16, 13, 13},
    {{"※ダブルタップ判定の間隔(フレーム数)を変えます", "※Change the interval of double tap judgment",
      "※更改双击判定的间隔(帧数)", "※Измените интервал двойного нажатия", "※Cambiar el intervalo activo del Doble-Tap"},
     12, 12, 12},
    20, 20, 20, &C::tapValueMinus, &C::tapValuePlus};
const OptionRow kBombPosRow = {Setting::BombButtonPos, ValueForm::Name, 1, 121, 124,
    {{"ボムボタンの表示位置:", "Display Position of Bomb Button:", "Bomb按钮显示位置:",
      "Отображение положения кнопки бомбы:", "Posición del Botón de Bomba:"}, 16, 14, 16},
    {{"※ボムボタンの表示位置を変えます", "※Change the display position Bomb Button", "※选择Bomb按钮显示的位置",
      "※Измените положение кнопки бомбы на дисплее", "※Cambia la posición del Botón de Bomba"}, 12, 12, 12},
    20, 16, 16, &C::bombPosValueMinus, &C::bombPosValuePlus};
// The tags 131 to 134 lie inside kDependentTags, so this row is cleared together with the one
// above it when the bomb system changes.
const OptionRow kBombOpaRow = {Setting::BombButtonOpa, ValueForm::Name, 2, 131, 134,
    {{"ボムボタンの透明度:", "Opacity of Bomb Button:", "Bomb按钮透明度:", "Отображение кнопки бомб:",
      "Opacidad del Botón de Bomba:"}, 16, 14, 13},
    {{"※ボムボタンの透明度を変えます", "※Change the Bomb Button opacity", "※更改Bomb按钮透明度",
      "※Измените отображения кнопки бомб", "※Cambia la opacidad del Botón Bomba"}, 12, 12, 12},
    18, 16, 16, &C::bombOpaValueMinus, &C::bombOpaValuePlus};

const OptionRow kSlideRow = {Setting::Slide, ValueForm::Tenths, 0, 201, 204,
    {{"スワイプ量感度:", "Swipe Amount Sensitivity:", "滑动灵敏度:", "Чувствительность к количеству свайпов:",
      "Sensitividad del Movimiento:"}, 16, 14, 16},
    {{"※自機キャラの移動量を変えます", "※Change the Chara movement amount", "※更改自机移动灵敏度",
      "※Изменение количества движения чары", "※Cambia la velocidad del personaje"}, 12, 12, 12},
    20, 20, 20, &C::slideValueMinus, &C::slideValuePlus};
// Starts at tag 207 because the swipe row's three value labels reach up to 206.
const OptionRow kIconPosRow = {Setting::IconPos, ValueForm::Name, 1, 207, 210,
    {{"残機・ボム数の表示位置:", "Display Position of Life & Bomb:", "残机和Bomb数显示位置:",
      "Отображение положения жизни и бомб:", "Posición de las Vidas y las Bombas:"}, 16, 14, 16},
    {{"※ゲーム画面内の表示位置を変えます", "※Change the display position in game", "※选择游戏画面上显示的位置",
      "※Измените положение дисплея в игре", "※Intercambia la posición de las Vidas y Bombas"}, 12, 12, 12},
    20, 16, 16, &C::iconValueMinus, &C::iconValuePlus};
const OptionRow kLangRow = {Setting::SystemLang, ValueForm::Name, 2, 211, 214,
    {{"言語設定:", "Language Setting:", "语言设置:", "Настройка языка:", "Configuración de Lenguaje:"}, 16, 14, 12},
    {{"※ゲーム内で表示する言語を変えます", "※Change the display language in game", "※选择游戏语言",
      "※Изменение языка отображения в игре", "※Cambia el lenguaje del juego"}, 12, 12, 12},
    20, 20, 20, &C::langValueMinus, &C::langValuePlus};

const OptionRow kMyShotRow = {Setting::MyShotValid, ValueForm::Name, 0, 301, 304,
    {{"自機ショットON/OFF:", "Plyater's Shot ON/OFF:", "自机射击ON/OFF:", "Выстрелы ВКЛ/ВЫКЛ:",
      "Disparo del Personaje ON/OFF:"}, 16, 14, 11},
    {{"※自機ショットのON/OFFを切替えます", "※Change the Plyater's Shot ON/OFF", "※切换自机射击设置ON/OFF",
      "※Включите/выключите сами выстрелы", "※Cambia si el personaje dispara o no"}, 12, 12, 12},
    20, 16, 20, &C::myShotValueMinus, &C::myShotValuePlus};
const OptionRow kBombCutInRow = {Setting::BombCutInValid, ValueForm::Name, 1, 305, 308,
    {{"カットインON/OFF:", "Cut IN ON/OFF:", "切换ON/OFF:", "Врезка ВКЛ/ВЫКЛ:", "Imagen ON/OFF:"}, 16, 14, 14},
    {{"※ボム時のカットイン表示のON/OFFを切替えます", "※Change the Cut-In display at bomb ON/OFF",
      "※切换Bomb时立绘显示ON/OFF", "※Включение/выключение эффекта врезания",
      "※Imagen del personaje al activar la bomba ON/OFF"}, 12, 12, 10},
    20, 10, 20, &C::bombCutInValueMinus, &C::bombCutInValuePlus};
// clang-format on

// Page 1 is drawn by three builds: the "[1]" tab's (the rows above), the one
// right after the screen opens and the bomb-system arrows' rebuild of the
// rows below the bomb system. Where the other two draw otherwise:
enum class RowPart { Title, Description, Value };
// One exception to the row table, for a single setting, part and language. The two flags name the
// builds it holds for; the "[1]" tab and a value redrawn by an arrow take no exceptions.
struct Page1Difference {
    Setting setting;
    RowPart part;
    int textLang;
    bool atCreation, inDependentRows;
    const char* text;  // null: the row's own text
    float size;        // 0: the row's own size
};
// An entry for RowPart::Value must give a size, since valueSize takes it without looking for 0.
const Page1Difference kPage1Differences[] = {
    {Setting::BombStyle, RowPart::Title, kTextLangSpanish, true, false, nullptr, 14},
    {Setting::BombStyle, RowPart::Description, kTextLangChinese, true, false, "※选择Bomb触发方法:", 0},
    {Setting::BombStyle, RowPart::Description, kTextLangRussian, true, false, "※Измените систему бомб:", 0},
    {Setting::BombButtonPos, RowPart::Description, kTextLangSpanish, true, false,
     "※Cambia la posición del Botón de Bomba:", 0},
    {Setting::BombButtonOpa, RowPart::Description, kTextLangChinese, true, false, "※更改Bomb按钮透明度:", 0},
    {Setting::BombButtonOpa, RowPart::Description, kTextLangRussian, true, true, "※Измените отображения кнопки бомб:",
     0},
    {Setting::BombButtonOpa, RowPart::Value, kTextLangSpanish, true, true, nullptr, 18},
};

// Finds the exception for this part of the row, or null when the row's own text and size hold. The
// Spanish opacity value, for example, is 18 points when the screen opens or the bomb system is
// stepped, but 16 when the "[1]" tab builds the page.
const Page1Difference* page1Difference(const OptionRow& row, RowPart part, int textLang, ConfigLayer::PageBuild build)
{
    using B = ConfigLayer::PageBuild;
    if (build != B::Creation && build != B::DependentRows) return nullptr;
    for (const Page1Difference& d : kPage1Differences) {
        const bool inBuild = build == B::Creation ? d.atCreation : d.inDependentRows;
        if (d.setting == row.setting && d.part == part && d.textLang == textLang && inBuild) return &d;
    }
    return nullptr;
}

// The row heights (fractions of the window height) of the volumes and of
// each page row's title, description and value.
constexpr float kRowPosY[11] = {0.83f, 0.76f, 0.69f, 0.64f, 0.57f, 0.50f, 0.45f, 0.38f, 0.31f, 0.26f, 0.19f};
// Maps a slot to its index in kRowPosY, past the two volume rows. Slot 0 takes 2, 3 and 4 for
// title, description and value; slot 2 takes 8, 9 and 10, the last entries, so a fourth slot would
// read past the array.
constexpr int titleRow(int slot) { return 2 + 3 * slot; }
constexpr int valueRow(int slot) { return 4 + 3 * slot; }

// Where the rows' titles and descriptions start, and the volumes' names.
constexpr float kRowTextX = 0.05f, kVolumeTextX = 0.1f;

// The anchor and position are set before the fit, because fitLabelOnScreen is handed nothing but
// the label and has to judge its room from where it stands.
eng::RefPtr<eng::Node> makeLeftLabel(const std::string& text, float size, eng::Vec2 pos)
{
    auto label = makeSystemLabel(text, size);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(pos);
    // A translation longer than the row is drawn smaller rather than off the screen.
    fitLabelOnScreen(label.get());
    return label;
}

// The parent holds the label; the returned pointer does not own it and must not be used once the
// label has been removed.
eng::Node* addLeftLabel(eng::Node* parent, const std::string& text, float size, eng::Vec2 pos, int tag)
{
    auto label = makeLeftLabel(text, size, pos);
    parent->addChild(label, 2, tag);
    return label.get();
}

// A value centred at fx on its row, drawn smaller when too long for it.
eng::RefPtr<eng::Node> makeValueLabel(const std::string& text, float size, float fx, float y, const char* font)
{
    auto label = makeSystemLabel(text, size, eng::Color3B(255, 255, 255), font);
    label->setPosition(screenPoint(fx, y));
    // The value stands between its arrows, clear of both.
    fitLabelBetweenArrows(label.get(), 0.2f);
    return label;
}

// Opens the faces a label drawn as `label` is drawn uses.
void preloadAsDrawn(const eng::Node* label, const char* font)
{
    // Text and size are read back from the finished label, so a text that was shrunk to fit is
    // opened at the size it will be drawn at, not at the size in the table.
    eng::Label::preloadSystemFont(labelText(label), font, labelFontSize(label), kSystemLabelOutline);
}

// A row's title or description as a build draws it.
struct PlacedText {
    const char* text;
    float size;
};
// Serves titles and descriptions; a Value part would get the description. Text and size fall back
// separately: when the screen opens, the Spanish bomb system title keeps its own text but takes
// size 14, while the Chinese description gets another text and keeps its own size.
PlacedText rowText(const OptionRow& row, RowPart part, int textLang, ConfigLayer::PageBuild build)
{
    const SizedText& base = part == RowPart::Title ? row.title : row.description;
    const Page1Difference* d = page1Difference(row, part, textLang, build);
    return {d && d->text ? d->text : base.text.in(textLang), d && d->size > 0 ? d->size : base.sizeIn(textLang)};
}

// The size a row's value is drawn at.
float valueSize(const OptionRow& row, int value, int textLang, ConfigLayer::PageBuild build)
{
    // The later choices win: first the size for the language, then an exception of the build, then
    // the fixed 18 for the Russian default language name. Forms other than Name leave early with
    // valueSize.
    float size = textLang == kTextLangRussian ? row.valueRussian
                 : textLang == kTextLangSpanish ? row.valueSpanish
                                                : row.valueSize;
    if (row.form != ValueForm::Name) return row.valueSize;
    if (const Page1Difference* d = page1Difference(row, RowPart::Value, textLang, build)) size = d->size;
    // "ПО УМОЛЧАНИЮ" is too long for the row at 20 points.
    if (row.setting == Setting::SystemLang && value == 0 && textLang == kTextLangRussian) size = 18;
    return size;
}

// Not meant for Tenths rows: addValue draws those from slideDigits, and preloadTexts uses a plain
// digit for them, before either gets here.
std::string valueText(const OptionRow& row, int value, int textLang)
{
    return row.form == ValueForm::Number ? std::to_string(value) : settingValueText(row.setting, value, textLang);
}


}  // namespace

eng::RefPtr<eng::Scene> ConfigLayer::scene() { return makeScreenScene<ConfigLayer>(); }

void ConfigLayer::preloadTexts()
{
    // A static function has no systemLangVal to refresh, so the setting is read directly instead
    // of through getLangValue.
    const int textLang = textLangOf(readSetting(Setting::SystemLang));
    // Each text as the screen makes it, at the size it is fitted to.
    for (const char* volume : {"BGM:", "SE:"})
        preloadAsDrawn(makeLeftLabel(volume, 18, screenPoint(kVolumeTextX, 0.5f)).get(), kSystemFont);
    // One tab label is enough, as the three are made at the same size in the same font.
    preloadAsDrawn(makeSystemLabel("[1]", 20).get(), kSystemFont);
    // Goes through the rows of all three pages and of both bomb systems, whichever is set now. The
    // Creation build affects the bomb rows alone, since kPage1Differences has no entries for the
    // others.
    for (const OptionRow* row : {&kBombStyleRow, &kDoubleTapRow, &kBombPosRow, &kBombOpaRow, &kSlideRow,
                                 &kIconPosRow, &kLangRow, &kMyShotRow, &kBombCutInRow}) {
        for (RowPart part : {RowPart::Title, RowPart::Description}) {
            const PlacedText t = rowText(*row, part, textLang, PageBuild::Creation);
            preloadAsDrawn(makeLeftLabel(t.text, t.size, screenPoint(kRowTextX, 0.5f)).get(), kSystemFont);
        }
        const int value = readSetting(row->setting);
        // The three labels of a Tenths value share one size, so a single digit opens the font for
        // them.
        const std::string text = row->form == ValueForm::Tenths ? "0" : valueText(*row, value, textLang);
        const float size = valueSize(*row, value, textLang, PageBuild::Creation);
        preloadAsDrawn(makeValueLabel(text, size, 0.5f, 0.5f, kSystemFont).get(), kSystemFont);
    }
}

ConfigLayer::~ConfigLayer() = default;

bool ConfigLayer::init()
{
    const int textLang = getLangValue();
    // Has to come before the volume rows and page 1 are built, because addVolumeRow, addRow and
    // addValue take their heights from the member array, which starts out as zeros.
    std::copy(std::begin(kRowPosY), std::end(kRowPosY), rowPosY);
    sceneChangeFlg = 0;

    addSprite(this, "bg_menu.png", screenPoint(0.5f, 0.5f), -20);
    addControlArea(this, 0);
    addResultHeader(this, "bar_config.png", "bar_config_rs.png", textLang, screenPoint(0.5f, 0.92f), 0.8f, 0);
    addMenuParticles(this, screenPoint(0.5f, 0.5f));

    auto back = makeArrowItem("img_menu_arrow_01.png", screenPoint(0.9f, 0.93f) + eng::Vec2(-8, 0), 0,
                              [this](eng::MenuItem* s) { backToTitle(s); });
    addChild(makeMenuAtOrigin({back.get()}), 0);

    // Fills both volumes and the music id, so it must run before startMenuBgm, which is passed two
    // of them, and before a tap can play a sound at seVolume.
    readScreenAudio(bgmVolume, seVolume, menuBgmId);
    startMenuBgm(menuBgmId, bgmVolume, MenuBgmStop::All);

    const struct {
        const char* text;
        float x;
        void (ConfigLayer::*tab)(eng::MenuItem*);
    } tabs[3] = {{"[1]", 0.2f, &ConfigLayer::gameDescription1},
                 {"[2]", 0.5f, &ConfigLayer::gameDescription2},
                 {"[3]", 0.8f, &ConfigLayer::gameDescription3}};
    // The array keeps the three items referenced until the menu has been made from their raw
    // pointers.
    eng::RefPtr<eng::MenuItemLabel> items[3];
    for (int i = 0; i < 3; ++i) {
        items[i] = eng::MenuItemLabel::create(makeSystemLabel(tabs[i].text, 20),
                                              [this, tab = tabs[i].tab](eng::MenuItem* s) { (this->*tab)(s); });
        items[i]->setPosition(screenPoint(tabs[i].x, 0.11f) + eng::Vec2(0, 6));
    }
    addChild(makeMenuAtOrigin({items[0].get(), items[1].get(), items[2].get()}), 0);

    // The rows use the tags 101 to 104, just below the first page range, so they survive removeALL
    // and are built only here.
    addVolumeRow(101, rowPosY[0], "BGM:", Setting::BgmVolume, &ConfigLayer::sliderConfBGM);
    addVolumeRow(103, rowPosY[1], "SE:", Setting::SeVolume, &ConfigLayer::sliderConfSE);

    buildPage1(PageBuild::Creation);
    return true;
}

void ConfigLayer::addVolumeRow(int labelTag, float rowY, const char* text, Setting volume,
                               void (ConfigLayer::*listener)(eng::Slider*, eng::SliderEventType))
{
    addLeftLabel(this, text, 18, screenPoint(kVolumeTextX, rowY), labelTag);
    auto slider = eng::Slider::create("sliderTrack.png", "sliderProgress.png", "sliderThumb.png", "sliderThumb.png");
    // Without a slider the row keeps its name label, and the rest of the screen is still built.
    if (!slider) return;
    slider->setAnchorPoint({1, 0.5f});
    slider->setPosition(screenPoint(0.95f, rowY));
    // The stored volume is set before the listener is added, so showing it cannot reach
    // sliderConfBGM or sliderConfSE and be written back as a change.
    slider->setPercent(readVolumeSliderPercent(volume));
    slider->addEventListener([this, listener](eng::Slider* s, eng::SliderEventType t) { (this->*listener)(s, t); });
    addChild(slider, 2, labelTag + 1);
}

// The stored setting and the text language are different values: systemLangVal keeps the setting,
// where 0 means the default, and textLangOf turns it into the language to draw. Arrow steps must
// work on the first, labels on the second.
int ConfigLayer::getLangValue()
{
    systemLangVal = readSetting(Setting::SystemLang);
    return textLangOf(systemLangVal);
}

// --- pages -----------------------------------------------------------------

void ConfigLayer::removeALL()
{
    // Goes through the ranges of all three pages, so nothing has to remember which page is shown.
    // A new row with tags outside them would stay behind under the next page.
    for (const auto& range : kPageTagRanges) {
        for (int tag = range[0]; tag <= range[1]; ++tag) removeChildByTag(tag);
    }
}

// Must run before the new page is built; afterwards it would remove the fresh rows, which use the
// same tags.
void ConfigLayer::pageSwitch()
{
    playSe(kSeSelect, seVolume);
    removeALL();
}

// Tapping the tab of the page already shown rebuilds it too, which is one way its titles take on a
// language chosen since it was drawn.
void ConfigLayer::gameDescription1(eng::MenuItem*)
{
    pageSwitch();
    buildPage1(PageBuild::Tab);
}

void ConfigLayer::gameDescription2(eng::MenuItem*)
{
    pageSwitch();
    buildPage2();
}

void ConfigLayer::gameDescription3(eng::MenuItem*)
{
    pageSwitch();
    buildPage3();
}

// The bomb system's own row goes first; the stored bomb system then decides which rows stand below
// it.
void ConfigLayer::buildPage1(PageBuild build)
{
    const int textLang = getLangValue();
    addRow(kBombStyleRow, textLang, build);
    buildDependentRows(readSetting(Setting::BombStyle), textLang, build);
}

// Bomb system 1 gets one row and 2 gets two. With any other value nothing is added and the space
// below stays empty.
void ConfigLayer::buildDependentRows(int bombStyle, int textLang, PageBuild build)
{
    if (bombStyle == 1) {
        addRow(kDoubleTapRow, textLang, build);
    } else if (bombStyle == 2) {
        addRow(kBombPosRow, textLang, build);
        addRow(kBombOpaRow, textLang, build);
    }
}

// Page 2 has no entries in kPage1Differences, so Tab simply means the rows' own texts and sizes.
void ConfigLayer::buildPage2()
{
    const int textLang = getLangValue();
    for (const OptionRow* row : {&kSlideRow, &kIconPosRow, &kLangRow}) addRow(*row, textLang, PageBuild::Tab);
}

void ConfigLayer::buildPage3()
{
    const int textLang = getLangValue();
    for (const OptionRow* row : {&kMyShotRow, &kBombCutInRow}) addRow(*row, textLang, PageBuild::Tab);
}

// The old rows have to go first: both variants use tag 121 onwards, and leaving them would put two
// rows on top of each other under the same tags. The bomb system's own row is not touched.
void ConfigLayer::showSelectSystem(int bombStyle)
{
    const int textLang = getLangValue();
    removeStatusBomb();
    buildDependentRows(bombStyle, textLang, PageBuild::DependentRows);
}


// Adds the parts of one row but removes nothing, so the caller must have cleared its tags. For
// slot 1 the title, description and value stand at rowPosY[5], [6] and [7], that is 0.50, 0.45 and
// 0.38 of the window height.
void ConfigLayer::addRow(const OptionRow& row, int textLang, PageBuild build)
{
    const auto place = [&](RowPart part, int tag, int rowIndex) {
        const PlacedText t = rowText(row, part, textLang, build);
        addLeftLabel(this, t.text, t.size, screenPoint(kRowTextX, rowPosY[rowIndex]), tag);
    };
    place(RowPart::Title, row.titleTag, titleRow(row.slot));
    place(RowPart::Description, row.titleTag + 1, titleRow(row.slot) + 1);

    // The arrows stand 4 units above their value.
    const float y = rowPosY[valueRow(row.slot)];
    const eng::Vec2 up(0, 4);
    // The callback copies the member pointer out of the row and calls it on this layer, so it does
    // not depend on the row reference once addRow has returned.
    auto minus = makeArrowItem(kRowArrow, screenPoint(0.2f, y) + up, -90,
                               [this, cb = row.minus](eng::MenuItem* s) { (this->*cb)(s); });
    auto plus = makeArrowItem(kRowArrow, screenPoint(0.8f, y) + up, 90,
                              [this, cb = row.plus](eng::MenuItem* s) { (this->*cb)(s); });
    addChild(makeMenuAtOrigin({minus.get(), plus.get()}), 2, row.titleTag + 2);

    addValue(row, readSetting(row.setting), textLang, build);
}

// The value is passed in rather than read, so that stepRow can draw the new one before it is
// stored. A null font means kSystemFont. Labels already under these tags must be removed first.
void ConfigLayer::addValue(const OptionRow& row, int value, int textLang, PageBuild build, const char* font)
{
    const float y = rowPosY[valueRow(row.slot)];
    const auto add = [&](const std::string& text, float size, float fx, int tag) {
        addChild(makeValueLabel(text, size, fx, y, font ? font : kSystemFont), 2, tag);
    };
    if (row.form == ValueForm::Tenths) {
        // Whole part, point and tenth are placed around the middle of the row at fixed spots, so
        // the point does not move when a digit changes width.
        const SlideDigits digits = slideDigits(value);
        add(digits.whole, row.valueSize, 0.47f, row.valueTag);
        add(digits.point, row.valueSize, 0.5f, row.valueTag + 1);
        add(digits.tenth, row.valueSize, 0.53f, row.valueTag + 2);
        return;
    }
    add(valueText(row, value, textLang), valueSize(row, value, textLang, build), 0.5f, row.valueTag);
}

// Takes away the value and leaves title, description and arrows standing. For the swipe row that
// is 204 to 206, for the bomb system just 120.
void ConfigLayer::removeValue(const OptionRow& row)
{
    const int last = row.form == ValueForm::Tenths ? row.valueTag + 2 : row.valueTag;
    for (int tag = row.valueTag; tag <= last; ++tag) removeChildByTag(tag);
}

// Clears 121 to 139, which covers either variant of the rows below the bomb system; 110 to 112 and
// 120, the bomb system's own row, lie outside.
void ConfigLayer::removeStatusBomb()
{
    for (int tag = kDependentTags[0]; tag <= kDependentTags[1]; ++tag) removeChildByTag(tag);
}

void ConfigLayer::removeStatusTouch() { removeValue(kSlideRow); }
void ConfigLayer::removeStatusBombStyle() { removeValue(kBombStyleRow); }
void ConfigLayer::removeStatusDoubleTap() { removeValue(kDoubleTapRow); }
void ConfigLayer::removeStatusBombPos() { removeValue(kBombPosRow); }
void ConfigLayer::removeStatusBombOpa() { removeValue(kBombOpaRow); }
void ConfigLayer::removeStatusIconPos() { removeValue(kIconPosRow); }
void ConfigLayer::removeStatusLangPos() { removeValue(kLangRow); }
void ConfigLayer::removeStatusMyShot() { removeValue(kMyShotRow); }
void ConfigLayer::removeStatusBombCutIn() { removeValue(kBombCutInRow); }

// --- arrows ----------------------------------------------------------------

void ConfigLayer::stepRow(const OptionRow& row, bool up)
{
    // The cut-in arrows sound at full volume, whatever the effect setting.
    if (row.setting == Setting::BombCutInValid) {
        eng::SimpleAudio::shared().playEffect(kSeSelect);
    } else {
        playSe(kSeSelect, seVolume);
    }
    // Also refreshes systemLangVal, which the step below starts from. Since it is read before the
    // new setting is stored, a language step names the new language in the old one, matching the
    // titles still on the page.
    const int textLang = getLangValue();  // the language drawn before a language step
    removeValue(row);
    // Tag 124 is shared, so this removes the double-tap number as well as the button position;
    // showSelectSystem clears the remaining parts at the end.
    if (row.setting == Setting::BombStyle) removeValue(kBombPosRow);  // the row below goes with it

    const int v = row.setting == Setting::SystemLang ? systemLangVal : readSetting(row.setting);
    // The step functions decide what follows the last or first value; this code takes their result
    // as it is.
    const int next = up ? stepSettingUp(row.setting, v) : stepSettingDown(row.setting, v);
    if (row.setting == Setting::SystemLang) systemLangVal = next;
    // The right arrow of the double-tap window draws its number in the other system font.
    const bool otherFont = up && row.setting == Setting::DoubleTap;
    // The Arrow build takes no exceptions, so the Spanish opacity value, drawn at 18 points when
    // the screen opened, is drawn at 16 after its first step.
    addValue(row, next, textLang, PageBuild::Arrow, otherFont ? "HiraKakuProN-W6" : nullptr);
    writeSetting(row.setting, next);
    // Comes last and gets the new value directly. The rows it builds read their own settings, so
    // they show what was last chosen for them.
    if (row.setting == Setting::BombStyle) showSelectSystem(next);
}

// These handlers exist so that the row tables can point at them: each one pairs a row with a
// direction, false for the left arrow and true for the right. A new row needs its own pair, named
// in its OptionRow.
void ConfigLayer::bombStyleValueMinus(eng::MenuItem*) { stepRow(kBombStyleRow, false); }
void ConfigLayer::bombStyleValuePlus(eng::MenuItem*) { stepRow(kBombStyleRow, true); }
void ConfigLayer::tapValueMinus(eng::MenuItem*) { stepRow(kDoubleTapRow, false); }
void ConfigLayer::tapValuePlus(eng::MenuItem*) { stepRow(kDoubleTapRow, true); }
void ConfigLayer::bombPosValueMinus(eng::MenuItem*) { stepRow(kBombPosRow, false); }
void ConfigLayer::bombPosValuePlus(eng::MenuItem*) { stepRow(kBombPosRow, true); }
void ConfigLayer::bombOpaValueMinus(eng::MenuItem*) { stepRow(kBombOpaRow, false); }
void ConfigLayer::bombOpaValuePlus(eng::MenuItem*) { stepRow(kBombOpaRow, true); }
void ConfigLayer::slideValueMinus(eng::MenuItem*) { stepRow(kSlideRow, false); }
void ConfigLayer::slideValuePlus(eng::MenuItem*) { stepRow(kSlideRow, true); }
void ConfigLayer::iconValueMinus(eng::MenuItem*) { stepRow(kIconPosRow, false); }
void ConfigLayer::iconValuePlus(eng::MenuItem*) { stepRow(kIconPosRow, true); }
void ConfigLayer::langValueMinus(eng::MenuItem*) { stepRow(kLangRow, false); }
void ConfigLayer::langValuePlus(eng::MenuItem*) { stepRow(kLangRow, true); }
void ConfigLayer::myShotValueMinus(eng::MenuItem*) { stepRow(kMyShotRow, false); }
void ConfigLayer::myShotValuePlus(eng::MenuItem*) { stepRow(kMyShotRow, true); }
void ConfigLayer::bombCutInValueMinus(eng::MenuItem*) { stepRow(kBombCutInRow, false); }
void ConfigLayer::bombCutInValuePlus(eng::MenuItem*) { stepRow(kBombCutInRow, true); }

// --- sliders and leaving -------------------------------------------------------

void ConfigLayer::sliderConfBGM(eng::Slider* sender, eng::SliderEventType type)
{
    // Other slider events carry no new value and are dropped, so the code below runs once for each
    // reported change, also while the thumb is being dragged.
    if (type != eng::SliderEventType::ValueChanged || !sender) return;
    const int p = sender->getPercent();
    // The menu music follows the thumb.
    eng::AudioEngine::current().setVolume(menuBgmId, static_cast<float>(p) * 0.01f);
    // Stored as the slider's whole percent, while the audio engine gets the same value as a
    // fraction: 75 is written as 75 and played at 0.75.
    writeVolumePercent(Setting::BgmVolume, p);
}

void ConfigLayer::sliderConfSE(eng::Slider* sender, eng::SliderEventType type)
{
    // No sound is played here; the new effect volume is first heard with the next tap on a tab, an
    // arrow other than the cut-in's, or the back button.
    if (type != eng::SliderEventType::ValueChanged || !sender) return;
    const int p = sender->getPercent();
    seVolume = static_cast<float>(p) * 0.01f;  // the next sound plays at it
    writeVolumePercent(Setting::SeVolume, p);
}

void ConfigLayer::backToTitle(eng::MenuItem*)
{
    // takeLeave works on sceneChangeFlg, which init sets to 0, so further taps during the fade
    // neither repeat the sound nor start a second scene change.
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeCancel, seVolume);
        changeScene(TitleLayer::scene());
    }
}
