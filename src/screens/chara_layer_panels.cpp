// The two panels of the character select: the character panel (picture,
// veil, special feature, name, the shot-type buttons and descriptions) and
// the bomb panel (heading and four ratings).
#include <string>

#include "catalogue/text_lang.h"
#include "screens/chara_layer.h"
#include "screens/screen_common.h"

namespace {

// removeStatus clears tags 1 to 15 and takes one child for each, so every panel part needs a tag
// of its own within that range. A part tagged outside it would stay on screen under the next
// character's panel.
enum PanelTag {
    kTagPicture = 1,
    kTagVeil = 2,
    kTagName = 3,
    kTagTextButtons = 4,
    kTagDescriptionA = 5,
    kTagPictureButtonA = 6,
    kTagDescriptionB = 7,
    kTagPictureButtonB = 8,
    kTagSpecial = 10,
    kTagBombHeading = 11,  // 12..15: power, range, duration, stability
};

// How a character's panel looks.
struct CharaLook {
    eng::Vec2 picturePos;  // design units
    float pictureScale;
    // The veil and the labels are added at z 2. A picture at 1 is a level below them, while one at
    // 2 shares their level.
    int pictureZ;
    float veilTop;  // fraction of the window height
    // Colours the text of both shot buttons.
    eng::Color3B buttonColour;
    // Starting sizes for the two shot buttons; panelFontSizes may replace them for Russian.
    float textSizeA, textSizeB;
};

// Character n uses entry n - 1, as in the other tables of 13 here, so they must all keep the same
// order. The last two numbers are the sizes of the A and B buttons: the first character has 13 and
// 14, the seventh 14 and 13.
const CharaLook kLooks[13] = {
    {{70, 200}, 1.0f, 2, 0.72f, {255, 0, 0}, 13, 14},
    {{70, 200}, 0.9f, 2, 0.7f, {255, 255, 0}, 14, 14},
    {{64, 200}, 1.0f, 2, 0.7f, {0, 255, 0}, 14, 14},
    {{64, 200}, 0.8f, 2, 0.7f, {0, 102, 255}, 14, 14},
    {{64, 200}, 0.9f, 2, 0.7f, {167, 107, 223}, 14, 14},
    {{70, 200}, 1.0f, 2, 0.7f, {71, 234, 126}, 14, 14},
    {{74, 200}, 1.0f, 2, 0.7f, {160, 82, 45}, 14, 13},
    {{70, 200}, 1.0f, 2, 0.7f, {204, 50, 255}, 14, 14},
    {{64, 200}, 1.2f, 1, 0.7f, {0, 255, 255}, 14, 14},
    {{64, 200}, 0.9f, 1, 0.7f, {255, 0, 255}, 14, 14},
    {{64, 200}, 0.9f, 1, 0.7f, {255, 255, 101}, 14, 14},
    {{64, 200}, 1.1f, 1, 0.7f, {255, 0, 63}, 14, 14},
    {{64, 200}, 0.9f, 1, 0.7f, {235, 110, 159}, 14, 14},
};

// Texts run Japanese, English, Chinese, Russian, Spanish. Names are stored whole for each language
// because the order of their parts differs, mostly in Spanish but also in the fourth character's
// Russian.
const LangText kNames[13] = {
    {"Fenwarde　Tolvie", "Fenwarde Tolvie", "Fenwarde　Tolvie", "Fenwarde Tolvie", "Tolvie Fenwarde"},
    {"Ashwendle　Grenda", "Ashwendle Grenda", "Ashwendle　Grenda", "Ashwendle Grenda", "Grenda Ashwendle"},
    {"Penderby　Ovlin", "Penderby Ovlin", "Penderby　Ovlin", "Penderby Ovlin", "Ovlin Penderby"},
    {"Quennick　Delphe", "Quennick Delphe", "Quennick　Delphe", "Delphe Quennick", "Delphe Quennick"},
    {"Quilla・Tammaly・Sollery", "Quilla Tammaly Sollery", "Quilla·Tammaly·Sollery", "Quilla Tammaly",
     "Quilla Tammaly Sollery"},
    {"Wythcombe　Bastre", "Wythcombe Bastre", "Wythcombe　Bastre", "Wythcombe Bastre", "Bastre Wythcombe"},
    {"Upworth　Nerth", "Upworth Nerth", "Upworth　Nerth", "Upworth Nerth", "Nerth Upworth"},
    {"Thistlebow　Valko", "Thistlebow Valko", "Thistlebow　Valko", "Thistlebow Valko", "Valko Thistlebow"},
    {"Himbel", "Himbel", "Himbel", "Himbel", "Himbel"},
    {"Vantrel　Ostrid", "Vantrel Ostrid", "Vantrel　Ostrid", "Vantrel Ostrid", "Ostrid Vantrel"},
    {"Murrow・Courtenell", "Murrow Courtenell", "Murrow·Courtenell", "Murrow Courtenell", "Murrow Courtenell"},
    {"Pellane・Ravelle", "Pellane Ravelle", "Pellane·Ravelle", "Pellane Ravelle", "Pellane Ravelle"},
    {"Fallowby　Drossa", "Fallowby Drossa", "Fallowby Drossa", "Fallowby Drossa", "Drossa Fallowby"},
};

// The line break in a text decides how addPanelLabel makes it fit. The English, Russian and
// Spanish texts here carry one and are only shrunk; the Japanese and Chinese ones are single lines
// and go through fitLabelOnScreen.
const LangText kSpecials[13] = {
    {"特徴：当たり判定が小さい", "Special:\nSmall hitbox", "特点：中弹判定小", "Бонус:\nМаленький хитбокс",
     "Especial:\nHitbox pequeña."},
    {"特徴：アイテム回収ラインが低い", "Special:\nLow item collection line", "特点：道具收集线低",
     "Бонус:\nЛиния подбора предметов меньше", "Especial:\nLinea de colección de Items baja."},
    {"特徴：ボム中に回収した点符のスコアが高い", "Special:\nHigh score item during the bomb",
     "特点：在Bomb中收取点符得分更高", "Бонус:\nВысокий балл предметов во время бомбы",
     "Especial:\nItems de alto puntaje durante bombas."},
    {"特徴：画面上部でボムすると威力がアップ", "Special:\nHigh damage bomb at upper screen",
     "特点：在屏幕上方使用Bomb伤害提升", "Бонус:\nБомба с высоким уроном на верхнем экране",
     "Especial:\nDaño de bomba mayor en la parte superior."},
    {"特徴：ボム保持状態でミスすると追加ダメージ", "Special:\nExtra damage when hit(hold bombs)",
     "特点：在持有Bomb状态下Miss将造成额外伤害", "Бонус:\nДополнительный урон при попадании(держа бомбы)",
     "Especial:\nDaño extra de bombas despues de chocare."},
    {"特徴：ボム数が多い", "Special:\nMore initial bombs.", "特点：Bomb携带数量更多",
     "Бонус:\nДополнительные бомбы в начале", "Especial:\nMas bombas iniciales."},
    {"特徴：被弾後、攻撃力が一定時間アップ", "Special:\nStronger shot after hit", "特点：Miss后一定时间内攻击力提升",
     "Бонус:\nУвеличение урона при каждом попадании", "Especial:\nDaño extra de disparo después de chocar."},
    {"特徴：可愛い", "Special:\nVery cute", "特点：非常可爱", "Бонус:\nОчень милая", "Especial:\nMuy linda."},
    {"特徴：グレイズ範囲が広い", "Special:\nWide graze hitbox", "特点：擦弹范围大", "Бонус:\nШирокий хитбокс грёз",
     "Especial:\nHitbox de roce amplia."},
    {"特徴：ボム後の無敵時間が長い", "Special:\nExtended bomb invincibility time", "特点：使用Bomb后无敌时间长",
     "Бонус:\nБольшая неуязвимость при бомбе", "Especial:\nMayor tiempo de invencibilidad con bombas."},
    {"特徴：アイテムの当たり判定が大きい", "Special:\nWide item hitbox.", "特点：接到道具的判定大",
     "Бонус:\nШирокий хитбокс предметов", "Especial:\nHitbox de Items amplia."},
    {"特徴：被弾する程ボムの威力がアップ", "Special:\nStronger bomb with each hit.", "特点：Miss后Bomb威力提升",
     "Бонус:\nБомба не уменьшается при попадании", "Especial:\nLas bombas no decrecen despues de chocar."},
    {"特徴：ボス撃破時にボムが1つ増える", "Special:\nGet bomb when boss is defeated.", "特点：击败Boss后获得Bomb",
     "Бонус:\nПолучите бомбу,когда враг будет побежден", "Especial:\nObtiene bombas cuando el jefe es vencido."},
};

// The shot types' own names, inside the text buttons ("[A:" name "]").
const LangText kShotNames[13][2] = {
    {{"追い星リボン", "Seeker Ribbon", "追星丝带", "Лента-ищейка", "Cinta Buscadora"},
     {"一直線の矢", "Straight Arrow", "直线之箭", "Прямая стрела", "Flecha Recta"}},
    {{"プリズムビーム", "Prism Beam", "棱镜光束", "Призменный луч", "Rayo Prisma"},
     {"霜の針", "Frost Needle", "霜之针", "Морозная игла", "Aguja de Escarcha"}},
    {{"道しるべ", "Wayfinder", "寻路者", "Следопыт", "Rastreador"},
     {"たんぽぽ", "Dandelion", "蒲公英", "Одуванчик", "Diente de León"}},
    {{"銀のツバメ", "Silver Swallow", "银燕", "Серебряная ласточка", "Golondrina de Plata"},
     {"羅針花", "Compass Rose", "罗盘玫瑰", "Роза ветров", "Rosa de los Vientos"}},
    {{"サイコロの嵐", "Dice Storm", "骰子风暴", "Буря костей", "Tormenta de Dados"},
     {"心の波紋", "Mind Ripple", "心之涟漪", "Рябь разума", "Onda Mental"}},
    {{"双つの刃", "Twin Edge", "双刃", "Двойной клинок", "Doble Filo"},
     {"灯火蛾", "Lantern Moth", "灯蛾", "Фонарный мотылёк", "Polilla Farol"}},
    {{"前後の疾風", "Two-Way Gust", "前后疾风", "Встречный порыв", "Ráfaga Doble"},
     {"速射の雨", "Rapid Rain", "速射之雨", "Быстрый дождь", "Lluvia Veloz"}},
    {{"端跳び", "Edge Hopper", "跳边者", "Прыгун по краям", "Saltabordes"},
     {"予備の心臓", "Spare Hearts", "备用之心", "Запасные сердца", "Corazones de Repuesto"}},
    {{"氷柱の槍", "Icicle Spear", "冰柱之枪", "Ледяное копьё", "Lanza de Hielo"},
     {"雪の扇", "Snow Fan", "雪之扇", "Снежный веер", "Abanico de Nieve"}},
    {{"小鬼の伝令", "Imp Courier", "小鬼信使", "Бесёнок-гонец", "Duende Mensajero"},
     {"左右の扉", "Side Door", "左右之门", "Боковая дверь", "Puerta Lateral"}},
    {{"針の光", "Needle Beam", "针之光", "Игольчатый луч", "Rayo Aguja"},
     {"蜘蛛の網", "Spider Web", "蛛网", "Паутина", "Telaraña"}},
    {{"ワルツステップ", "Waltz Step", "华尔兹舞步", "Шаг вальса", "Paso de Vals"},
     {"錨の種", "Anchor Seed", "锚之种", "Якорное семя", "Semilla Ancla"}},
    {{"花咲く翅", "Bloom Wings", "花开之翼", "Цветущие крылья", "Alas en Flor"},
     {"散る翅", "Scatter Wings", "散落之翼", "Рассыпные крылья", "Alas Dispersas"}},
};

// The second index is the shot, 0 for A and 1 for B, as in kShotNames. These are plain captions
// above the picture buttons, while the names go inside the text buttons.
const LangText kShotDescriptions[13][2] = {
    {{"ホーミング装備", "Homing Shot", "诱导射击装置", "Выстрел Самонаводкой", "Disparo Teledirigido"},
     {"前方集中装備", "Front Concentration", "前方集中装置", "Фронтальная Концентрация", "Concetración Frontal"}},
    {{"マジックレーザー装備", "Magic Laser", "魔法激光装置", "Зеркальный Эффект Лазера", "Laser Mágico"},
     {"前方冷却装備", "Front Cold Shot", "前方冷冻装置", "Фронт Холодного Воздуха", "Disparo Frontal Frio"}},
    {{"サーチショット装備", "Search Shot", "诱导射击装置", "Поисковый Выстрел", "Disparo de Busqueda"},
     {"拡散ショット装備", "Diffusion Shot", "扩散射击装置", "Диффузионный выстрел", "Disparo de Difusión"}},
    {{"ホーミングナイフ装備", "Homing Knife", "追踪飞刀装置", "Самонаводящийся нож", "Cuchillos Teledirigidos"},
     {"角度依存装備", "Angular Dependence Shot", "角度依存装置", "Угловая Зависимость Выстрела",
      "Disparo con Dependencia Angular"}},
    {{"ランダムショット装備", "Random Shot", "随机射击装置", "Случайный выстрел", "Disparo Aleatorio"},
     {"波動ウェイブ装備", "Mental Wave Shot", "精神波动装置", "Психический Удар Волн", "Disparo de Ola Mental"}},
    {{"斬撃装備", "Serial Slashing", "斩击装置", "Последовательная Атака", "Seguidilla de Cuchilladas"},
     {"追尾ウィスプ装備", "Tracking Wisp", "灵火追踪装置", "Следящий Огонёк", "Fuego Fatuo Rastreador"}},
    {{"前後方向ショット装備", "Front‐back Direction Shot", "前后方向射击装置", "Выстрел В направлении Спереди‐назад",
      "Disparo Anterior-Posterior"},
     {"加速ショット装備", "Super Rapid Shot", "加速射击装置", "Супер Быстрый Выстрел", "Disparo Super Rápido"}},
    {{"画面端ワープ装備", "Warping Window Edge", "画面边缘跃迁装置", "Деформация Края Окна",
      "Unión entre Bordes de Pantalla"},
     {"反則残機装備", "Foul Remaining Lives", "犯规残机装置", "Грязные Оставшиеся Жизни", "Error en Vidas Restantes"}},
    {{"集中氷柱装備", "Front Icicle Shot", "集中冰柱装置", "Передний Выстрел Сосулькой",
      "Disparo de Carámbanos Frontales"},
     {"拡散氷弾装備", "Wide Ice Shot", "扩散冰柱装置", "Широкий Ледяной Выстрел", "Disparo Amplio de Hielo"}},
    {{"使い魔ホーミング装備", "Familiar Homing Shot", "使魔追踪装置", "Самонаводящийся Выстрел Фамильяра",
      "Disparo Teledirigido de Familiar"},
     {"左右ワープ装備", "Warp Right and Left Shot", "左右围绕装置", "Деформация Правого и левого выстрела",
      "Disparo con Unión Izq-Der"}},
    {{"集中レーザー装備", "Concentration Laser", "集中激光装置", "Концентрационный Лазер", "Laser de Concentración"},
     {"拡散ワイヤー装備", "Wide Wire Shot", "扩散光线装置", "Широкая Сетка Дробей", "Disparo Amplio de Cables"}},
    {{"ダンスショット装備", "Dance Shot", "舞动射击装置", "Танцевальный выстрел", "Disparo de Baile"},
     {"半設置型ショット装備", "Semi-installed Shot", "半安置射击装置", "Полу-установленый выстрел",
      "Disparo Semi-Instalado"}},
    {{"拡散蝶弾装備", "Diffusion Butterfly Shot", "扩散蝶弹装置", "Диффузионный Выстрел Бабочки",
      "Disparo de Mariposas en Difusión"},
     {"散乱蝶弾装備", "Scattering Butterfly Shot", "散乱蝶弹装置", "Выстрел Россыпью Бабочек",
      "Disparo de Mariposas en Dispersión"}},
};

// The panel's font sizes for a character and a text language: the table of
// looks, then the languages' exceptions.
struct PanelFontSizes {
    // textA and textB are always replaced from kLooks. The other defaults are what a language
    // without exceptions gets, for example 14, 20 and 10 for the first character in English.
    float special = 14, name = 20, textA = 14, textB = 14, descriptionA = 10, descriptionB = 10;
};

// n has to be 1 to 13, since it indexes kLooks unchecked; showSelectChara tests it before calling.
// Later steps overwrite earlier ones, so the looks come first and the Russian sizes last.
PanelFontSizes panelFontSizes(int n, int textLang)
{
    PanelFontSizes s;
    s.textA = kLooks[n - 1].textSizeA;
    s.textB = kLooks[n - 1].textSizeB;
    // Japanese descriptions are drawn at 14, all others at 10 unless Russian changes them. The
    // smaller name of character 5 applies to every language but Japanese, so it is 19 in Chinese
    // and stays 20 in Japanese.
    if (textLang == kTextLangJapanese) {
        s.descriptionA = s.descriptionB = 14;
    } else if (n == 5) {
        s.name = 19;
    }
    // The longer Russian lines are drawn smaller, each at its own size.
    if (textLang == kTextLangRussian) {
        // Only the sizes named in a case change; the rest keep their values from above. Character
        // 3 goes from 14 to 12 for textB, and character 5 has special at 10 along with the name at
        // 19 set before.
        switch (n) {
        case 3: s.special = 12; s.textB = 12; break;
        case 4: s.special = 12; break;
        case 5: s.special = 10; break;
        case 7: s.descriptionA = 9; break;
        case 10: s.textA = 10; s.descriptionB = 8; break;
        case 13: s.special = 12; break;
        default: break;
        }
    }
    return s;
}

// Bomb ratings: power, range, duration, stability.
constexpr const char* kBombRatings[13][4] = {
    {"B", "B", "B", "A"}, {"A", "B", "B", "B"}, {"B", "A", "B", "A"}, {"C", "A", "C", "A"}, {"B", "C", "A", "B"},
    {"B", "A", "B", "C"}, {"A", "C", "A", "B"}, {"A", "B", "B", "C"}, {"B", "B", "B", "B"}, {"B", "B", "B", "C"},
    {"C", "A", "B", "A"}, {"B", "B", "A", "B"}, {"C", "A", "A", "A"},
};

const LangText kBombHeading = {"[ボム]", "[Bomb]", "[Bomb]", "[Бомбы]", "[Bomba]"};
// The order must match the columns of kBombRatings, because one index picks both the word and its
// rating. For character 4, index 1 joins "Range：" to "A". The colon belongs to the word, so no
// separator is added when they are joined.
const LangText kBombWords[4] = {
    {"威力：", "Power：", "伤害：", "Сила：", "Poder："},
    {"範囲：", "Range：", "范围：", "Радиус：", "Alcance："},
    {"持続：", "Duration：", "持久：", "Дальность：", "Duración："},
    {"安定：", "Stability：", "稳定：", "Стабильность：", "Estabilidad："},
};

// A panel label: anchored as asked, placed, added under its tag at z 2.
// A text with a line already broken only gets smaller: the panel has no
// room for a third line.
eng::Node* addPanelLabel(eng::Node* parent, const std::string& text, float size, eng::Vec2 anchor, eng::Vec2 pos,
                         int tag)
{
    auto label = makeSystemLabel(text, size);
    // Anchor and position are set before the fitting below, since fitLabelOnScreen is given
    // nothing but the label to go by.
    label->setAnchorPoint(anchor);
    label->setPosition(pos);
    if (text.find('\n') != std::string::npos) {
        // The room runs from pos.x to 2 units short of the right edge: on a window 320 wide, a
        // label at 16 may take 302. This holds for text that starts at pos.x, so a text with a
        // line break needs a left anchor, as the special feature has.
        shrinkLabelWidth(label.get(), screenSize().width - 2 - pos.x);
    } else {
        fitLabelOnScreen(label.get());
    }
    // The tag is how removeStatus finds the label again. As the local reference ends here, the
    // pointer returned relies on the parent holding the label.
    parent->addChild(label, 2, tag);
    return label.get();
}

}  // namespace

// Builds the panel anew each time instead of changing the old one, so nothing of the previous
// character, its language or its callbacks remains. The bomb panel is cleared as well and has to
// be drawn again afterwards, which showChara does.
void CharaLayer::showSelectChara(int n)
{
    const int textLang = refreshTextLang();
    // Clearing comes before the range test, so an n outside 1 to 13 leaves the screen without
    // panels and not with the old ones.
    removeStatus();
    if (n < 1 || n > 13) return;
    const CharaLook& look = kLooks[n - 1];
    const PanelFontSizes sizes = panelFontSizes(n, textLang);
    // Each character owns two consecutive numbers, used both for selectChara and for the shot
    // pictures. Character 5 has 9 and 10, which selectChara stores as 19 and 20.
    const int callbackA = 2 * n - 1, callbackB = 2 * n;
    // Pads to two digits for the picture names: the string starts as one zero below ten and empty
    // otherwise, so 7 gives "07" and 12 gives "12".
    auto two = [](int v) {
        std::string digits(v < 10 ? 1 : 0, '0');
        return digits += std::to_string(v);
    };

    // Without a sprite only the scaling is skipped, and the rest of the panel is still drawn.
    // Character 5 uses "player_05.png".
    if (eng::Sprite* picture = addSprite(this, "player_" + two(n) + ".png", look.picturePos, look.pictureZ,
                                         kTagPicture)) {
        picture->setScale(look.pictureScale);
    }
    // Anchored at its top right corner, the veil hangs from the window's right edge at veilTop and
    // stretches left and down from there. Its opacity of 150 lets the picture show through behind
    // the texts.
    if (eng::Sprite* veil = addSprite(this, "level_back.png", screenPoint(1.0f, look.veilTop), 2, kTagVeil)) {
        veil->setAnchorPoint({1, 1});
        veil->setScale(0.65f, 7);
        veil->setOpacity(150);
    }
    // The left anchor is needed here, because the broken lines of this text are shrunk to the
    // width that remains to the right of its position.
    addPanelLabel(this, kSpecials[n - 1].in(textLang), sizes.special, {0, 0.5f}, screenPoint(0.05f, rowPosY[1]),
                  kTagSpecial);
    // The name stands between the character arrows.
    fitLabelBetweenArrows(addPanelLabel(this, kNames[n - 1].in(textLang), sizes.name, {0.5f, 0.5f},
                                        screenPoint(0.5f, rowPosY[0]), kTagName),
                          0.1f);

    // Builds a label such as "[A:Seeker Ribbon]" from the opening prefix, the shot's name and the
    // closing bracket. shot is 0 or 1 for the table, while k is the number handed to selectChara.
    auto textButton = [&](const char* prefix, int shot, float size, eng::Vec2 pos, int k) {
        auto label = makeSystemLabel(std::string(prefix) + kShotNames[n - 1][shot].in(textLang) + "]", size,
                                     look.buttonColour);
        // k is captured by value because the tap comes long after this method has returned.
        auto item = eng::MenuItemLabel::create(label, [this, k](eng::MenuItem*) { selectChara(k); });
        item->setPosition(pos);
        return item;
    };
    auto itemA = textButton("[A:", 0, sizes.textA, screenPoint(n == 2 ? 0.67f : 0.68f, rowPosY[2]), callbackA);
    auto itemB = textButton("[B:", 1, sizes.textB, screenPoint(0.68f, rowPosY[5]), callbackB);
    // Both text buttons share one menu and one tag, so removing that single child takes them both
    // away.
    addChild(makeMenuAtOrigin({itemA.get(), itemB.get()}), 2, kTagTextButtons);

    // The item stays at the menu's own origin and the menu is moved instead, so the tagged child
    // carries the position. Each picture button has a menu of its own, as each has its own tag.
    auto pictureButton = [&](int k, float y, int tag) {
        auto item = makeImageItem("shot_" + two(k) + ".png", [this, k](eng::MenuItem*) { selectChara(k); });
        item->setPosition(0, 0);
        auto menu = makeMenuAtOrigin({item.get()});
        menu->setPosition(screenPoint(0.7f, y));
        addChild(menu, 2, tag);
    };
    // Anchored on the right at 0.95, so a longer description grows to the left. Shot A takes rows
    // 2 to 4 as name, description and picture, and shot B repeats that on rows 5 to 7.
    addPanelLabel(this, kShotDescriptions[n - 1][0].in(textLang), sizes.descriptionA, {1, 0.5f},
                  screenPoint(0.95f, rowPosY[3]), kTagDescriptionA);
    pictureButton(callbackA, rowPosY[4], kTagPictureButtonA);
    addPanelLabel(this, kShotDescriptions[n - 1][1].in(textLang), sizes.descriptionB, {1, 0.5f},
                  screenPoint(0.95f, rowPosY[6]), kTagDescriptionB);
    pictureButton(callbackB, rowPosY[7], kTagPictureButtonB);
}

// Clears nothing itself and counts on showSelectChara having just done so. Called twice in a row
// it would put two labels under each tag, and removeStatus would take away only one of them.
void CharaLayer::showSelectCharaBomb(int n)
{
    const int textLang = refreshTextLang();
    // Guards the index into kBombRatings; for an n out of range no heading is drawn either.
    if (n < 1 || n > 13) return;
    addPanelLabel(this, kBombHeading.in(textLang), 14, {0, 0.5f}, screenPoint(0.02f, rowPosY[8]), kTagBombHeading);
    for (int line = 0; line < 4; ++line) {
        addPanelLabel(this, std::string(kBombWords[line].in(textLang)) + kBombRatings[n - 1][line], 14, {0, 0.5f},
                      screenPoint(0.02f, rowPosY[9 + line]), kTagBombHeading + 1 + line);
    }
}
