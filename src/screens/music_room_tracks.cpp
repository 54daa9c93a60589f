/*
 * Turns a title and a track number into a music file name, or into a display name and credit in
 * the wanted language. Titles count from 0 and tracks from 1, and rowOf() is the shared gate: it
 * checks the pair and gives its place in the flat name table, or -1. trackFile() takes that as a
 * yes or no before reading the file codes, while trackText() uses the row itself. kTracks, kFiles
 * and kNames describe the same lists, so adding or moving a track means changing them together.
 */
#include "screens/music_room_tracks.h"

#include <cstdio>

#include "catalogue/text_lang.h"

namespace musicroom {
namespace {

// Tracks per title. rowOf() checks a track against its count and also adds up the counts of the
// titles before it, so changing one entry moves the name rows of the later titles: with 8 instead
// of 7 for title 1, title 2 would start at row 9 rather than 8.
constexpr int kTracks[kTitleCount] = {1, 7, 8, 9, 7, 7, 7, 7, 7, 7, 7, 2, 2};

// The file codes of each title's tracks, track 1 first: "bgm_stage_TT_KV".
struct FileRow {
    // The first number of the file name. It equals the title index for titles 1 to 10, but title
    // 11 uses 20 and title 12 uses 30.
    int tt;
    // Nine places because title 3 has the longest list. Shorter lists end in zeros, which rowOf()
    // keeps out of reach: track 3 of title 11 is refused before kv[2] is read.
    int kv[9];
};
// The position in a row is the track number, and the codes need not rise with it: track 6 of title
// 1 has code 71 and track 7 has 61. Sorting a row would pair names with the wrong music. Title 0
// has an empty row that keeps the index equal to the title.
constexpr FileRow kFiles[kTitleCount] = {
    {0, {}},
    {1, {11, 21, 31, 41, 51, 71, 61}},
    {2, {11, 21, 31, 41, 51, 61, 71, 81}},
    {3, {11, 21, 31, 41, 42, 51, 71, 61, 62}},
    {4, {11, 21, 31, 41, 51, 71, 61}},
    {5, {11, 21, 31, 41, 71, 51, 61}},
    {6, {11, 21, 31, 41, 71, 51, 61}},
    {7, {11, 21, 31, 41, 51, 71, 61}},
    {8, {11, 21, 31, 41, 71, 51, 61}},
    {9, {11, 21, 31, 41, 51, 71, 61}},
    {10, {11, 21, 31, 41, 51, 61, 71}},
    {20, {11, 21}},
    {30, {11, 21}},
};

// A track's name in the five languages, each on one or two lines.
struct Name {
    // Where a name breaks is set by hand in the table, language by language; no code here measures
    // or wraps it. The menu theme takes two lines in English and one in Japanese.
    const char* line1;
    const char* line2;
};
struct TrackRow {
    // Filled by position, in the order Japanese, English, Chinese, Russian, Spanish. The members
    // share one type, so two swapped here or in a row would still compile and show a name in the
    // wrong language.
    Name ja, en, zh, ru, es;
};

// Rows in title order (0, then 1..12), tracks in their order within the title.
const TrackRow kNames[] = {
    // 0: the menu theme
    {{"凪の海の灯〜メインテーマ", ""}, {"Lanterns Over the Quiet Sea", "~ Velmora Main Theme"},
     {"静海灯火～主题曲", ""}, {"Фонари над тихим морем", "~ Главная тема Velmora"},
     {"Faroles sobre el mar en calma", "~ Tema principal de Velmora"}},
    // 1: Vrask
    {{"Vraskの朝焼け", ""}, {"First Light on Vrask", ""}, {"Vrask的晨光", ""}, {"Рассвет над Vrask", ""},
     {"Primera luz sobre Vrask", ""}},
    {{"紙凧たちの舞", ""}, {"A Dance of Paper Kites", ""}, {"纸鸢之舞", ""}, {"Танец бумажных змеев", ""},
     {"Danza de cometas de papel", ""}},
    {{"鐘つきのおつかい", ""}, {"The Bell-Ringer's Errand", ""}, {"敲钟人的差事", ""}, {"Поручение звонаря", ""},
     {"El recado del campanero", ""}},
    {{"苔灯籠の行列〜迷い火の子守唄", ""}, {"Moss Lamp Procession", "~ Lullaby for Wandering Sparks"},
     {"苔灯游行～迷途火花的摇篮曲", ""}, {"Шествие моховых фонарей", "~ Колыбельная для искр"},
     {"Procesión de lámparas de musgo", "~ Nana para chispas errantes"}},
    {{"果樹園のリボン", ""}, {"Ribbons in the Orchard", ""}, {"果园里的丝带", ""}, {"Ленты в яблоневом саду", ""},
     {"Cintas en el huerto", ""}},
    {{"がらんどうの時計塔", ""}, {"Hollow Clock Tower", ""}, {"空心钟楼", ""}, {"Пустая часовая башня", ""},
     {"La torre del reloj vacía", ""}},
    {{"七つの花弁とひとつの嵐", ""}, {"Seven Petals, One Storm", ""}, {"七片花瓣，一场风暴", ""},
     {"Семь лепестков и одна буря", ""}, {"Siete pétalos, una tormenta", ""}},
    // 2: Pirsk
    {{"雨に洗われたPirskの路地", ""}, {"Rain-Washed Lanes of Pirsk", ""}, {"雨洗Pirsk小巷", ""},
     {"Умытые дождём улочки Pirsk", ""}, {"Callejones de Pirsk tras la lluvia", ""}},
    {{"歪み鏡の社", "〜顔のない映し身"}, {"Shrine of Crooked Mirrors", "~ Reflection Without a Face"},
     {"歪镜神社～无面之影", ""}, {"Храм зеркал ~ Отражение без лица", ""},
     {"Santuario de espejos torcidos", "~ Reflejo sin rostro"}},
    {{"三姉妹の輪唱（銀線の三重奏）", ""}, {"Three Sisters Hum in Turn", "(Trio for Silver Wires)"},
     {"三姐妹轮唱（银弦三重奏）", ""}, {"Три сестры поют по очереди", "(Трио для серебряных струн)"},
     {"Tres hermanas cantan por turnos", "(Trío para cuerdas de plata)"}},
    {{"茶葉の占い", ""}, {"Tea Leaves and Fortune", ""}, {"茶叶与命运", ""},
     {"Чайные листья", "и гадание о судьбе"}, {"Hojas de té", "y la buena fortuna"}},
    {{"人形遣いの長い夜〜疲れを知らぬ糸", ""}, {"The Puppeteer's Long Night", "~ Strings That Never Tire"},
     {"傀儡师的漫漫长夜～不倦的丝线", ""}, {"Долгая ночь кукловода", "~ Нити, что не знают устали"},
     {"La larga noche del titiritero", "~ Hilos que nunca se cansan"}},
    {{"柳門に降りる霜", "〜花咲くままの冬"}, {"Frost Upon the Willow Gate", "~ A Winter Held in Bloom"},
     {"柳门之霜", "～花开不败的冬天"}, {"Иней на Ивовых воротах", "~ Зима, застывшая в цвету"},
     {"Escarcha en la puerta del sauce", "~ Un invierno detenido en flor"}},
    {{"黄昏発の最終列車〜行き先は永遠", ""}, {"Last Train Out of Twilight", "~ Ticket Marked Forever"},
     {"驶离黄昏的末班车～永远的车票", ""}, {"Последний поезд из сумерек", "~ Билет с пометкой «навсегда»"},
     {"El último tren del crepúsculo", "~ Billete marcado «para siempre»"}},
    {{"紅の護符のワルツ", ""}, {"Crimson Talisman Waltz", ""}, {"赤红护符圆舞曲", ""},
     {"Вальс алого талисмана", ""}, {"Vals del talismán carmesí", ""}},
    // 3: Dauvo
    {{"漂う階段の街Dauvo〜朝市", ""}, {"Dauvo, City of Drifting Stairs", "~ Morning Market"},
     {"漂浮阶梯之城Dauvo～早市", ""}, {"Dauvo, город парящих лестниц", "~ Утренний рынок"},
     {"Dauvo, ciudad de escaleras", "flotantes ~ Mercado matinal"}},
    {{"ぜんまい仕掛けの雀", ""}, {"Clockwork Sparrows", ""}, {"发条麻雀", ""}, {"Заводные воробьи", ""},
     {"Gorriones de cuerda", ""}},
    {{"灯籠橋の下で", ""}, {"Under the Lantern Bridge", ""}, {"灯笼桥下", ""}, {"Под фонарным мостом", ""},
     {"Bajo el puente de faroles", ""}},
    {{"出せなかった手紙（配達人の歌）", ""}, {"A Letter Never Sent", "(Song of the Courier)"},
     {"未寄出的信（信使之歌）", ""}, {"Неотправленное письмо (Песня гонца)", ""}, {"Carta sin enviar (Canción del mensajero)", ""}},
    {{"硝子細工の庭", ""}, {"Glasswork Garden", ""}, {"玻璃工艺花园", ""}, {"Стеклянный сад", ""},
     {"Jardín de vidrio", ""}},
    {{"書庫番の夢想〜一万頁がめくれる", ""}, {"The Archivist's Reverie", "~ Ten Thousand Pages Turn"},
     {"档案员的遐想～万页翻动", ""}, {"Грёзы архивариуса", "~ Десять тысяч страниц"},
     {"Ensueño del archivero ~ Diez mil páginas", ""}},
    {{"月水の映り〜両岸を同時に", ""}, {"Moonwater Reflections", "~ Both Shores at Once"},
     {"月水倒影～同时映照两岸", ""}, {"Лунная вода ~ Оба берега разом", ""}, {"Reflejo lunar ~ Las dos orillas a la vez", ""}},
    {{"歌う鳥籠〜開いた扉、閉じた空", ""}, {"Cage of Singing Birds", "~ Open Door, Closed Sky"},
     {"歌鸟之笼～门开天闭", ""}, {"Клетка ~ Дверь открыта, неба нет", ""}, {"Jaula cantora ~ Puerta abierta, sin cielo", ""}},
    {{"古き星が応える時〜Dauvo終曲", ""}, {"When the Old Stars Answer", "~ Dauvo Finale"},
     {"古老星辰回应之时～Dauvo终曲", ""}, {"Когда ответят древние звёзды", "~ Финал Dauvo"},
     {"Cuando respondan las viejas", "estrellas ~ Final de Dauvo"}},
    // 4: Sarvo
    {{"Sarvo高原〜段々畑を渡る風", ""}, {"Sarvo Highlands", "~ Wind Across the Terraces"},
     {"Sarvo高原～吹过梯田的风", ""}, {"Нагорья Sarvo", "~ Ветер над террасами"},
     {"Altiplano de Sarvo", "~ Viento sobre las terrazas"}},
    {{"ティンパニの隊商", ""}, {"Kettle Drum Caravan", ""}, {"定音鼓商队", ""}, {"Караван литавр", ""},
     {"Caravana de timbales", ""}},
    {{"渡し守の楕円〜失くした硬貨の軌道", ""}, {"The Ferryman's Ellipse", "~ Orbit of Lost Coins"},
     {"摆渡人的椭圆～失落硬币的轨道", ""}, {"Эллипс перевозчика", "~ Орбита потерянных монет"},
     {"La elipse del barquero", "~ Órbita de monedas perdidas"}},
    {{"沈黙の射手の列（四列行進曲）", ""}, {"Lanes of the Silent Archers", "(March in Four Rows)"},
     {"沉默射手的行列（四列进行曲）", ""}, {"Немые лучники (Марш в четыре ряда)", ""}, {"Arqueros mudos (Marcha en cuatro filas)", ""}},
    {{"琥珀砂の砂時計", ""}, {"Amber Sand Hourglass", ""}, {"琥珀沙漏", ""}, {"Песочные часы из янтаря", ""},
     {"Reloj de arena de ámbar", ""}},
    {{"砂丘に昇る双子の月", ""}, {"Twin Moons Over the Dunes", ""}, {"沙丘上的双月", ""},
     {"Две луны над дюнами", ""}, {"Lunas gemelas sobre las dunas", ""}},
    {{"眠れる山の心臓", "〜三つの鼓動"}, {"Heart of the Sleeping Mountain", "~ Three Heartbeats"},
     {"沉睡之山的心脏～三次心跳", ""}, {"Сердце спящей горы", "~ Три удара сердца"},
     {"Corazón de la montaña dormida", "~ Tres latidos"}},
    // 5: Morsk
    {{"Morskの潮〜記憶する港", ""}, {"Tides of Morsk", "~ A Harbour That Remembers"},
     {"Morsk之潮～铭记一切的港口", ""}, {"Приливы Morsk", "~ Гавань, которая помнит"},
     {"Mareas de Morsk ~ Puerto con memoria", ""}},
    {{"漁師たちの輪唱", ""}, {"Fishermen's Round", ""}, {"渔夫的轮唱", ""}, {"Рыбацкий канон", ""},
     {"Ronda de pescadores", ""}},
    {{"沈んだ回転木馬〜波の下の車輪", ""}, {"The Drowned Carousel", "~ Wheels Beneath the Waves"},
     {"沉没的旋转木马～浪下之轮", ""}, {"Утонувшая карусель", "~ Колёса под волнами"},
     {"El carrusel sumergido", "~ Ruedas bajo las olas"}},
    {{"珊瑚の壁と紙の心（深海の恋文）", ""}, {"Coral Walls, Paper Hearts", "(Valentine from the Deep)"},
     {"珊瑚之墙与纸心（深海情书）", ""}, {"Коралловые сердца (Письмо со дна)", ""}, {"Corazones de papel y coral (Carta abisal)", ""}},
    {{"二度回るカモメ", ""}, {"Gulls Circle Twice", ""}, {"海鸥盘旋两圈", ""}, {"Чайки кружат дважды", ""},
     {"Las gaviotas giran dos veces", ""}},
    {{"守り人なき灯台〜霧を貫く光", ""}, {"Lighthouse Without a Keeper", "~ Beam Through the Fog"},
     {"无人看守的灯塔～穿透迷雾之光", ""}, {"Маяк без смотрителя", "~ Луч сквозь туман"},
     {"Faro sin guardián", "~ Un haz a través de la niebla"}},
    {{"千の灯籠の車輪〜Morsk終曲", ""}, {"Wheel of a Thousand Lanterns", "~ Morsk Finale"},
     {"千灯之轮～Morsk终曲", ""}, {"Колесо тысячи фонарей", "~ Финал Morsk"},
     {"La rueda de mil faroles", "~ Final de Morsk"}},
    // 6: Yeshk
    {{"Yeshkへ続く灰の道", ""}, {"Ashen Road to Yeshk", ""}, {"通往Yeshk的灰烬之路", ""},
     {"Пепельная дорога", "в Yeshk"}, {"Camino de ceniza", "hacia Yeshk"}},
    {{"熾火のワルツ〜寝坊する暖炉", ""}, {"Embers Waltz", "~ The Hearth Sleeps Late"},
     {"余烬圆舞曲～晚睡的炉火", ""}, {"Вальс углей", "~ Очаг засыпает поздно"},
     {"Vals de las brasas", "~ El hogar se duerme tarde"}},
    {{"境界線の破片（割れ硝子のカノン）", ""}, {"Shards Along the Borderline", "(Canon for Broken Glass)"},
     {"边界线上的碎片（碎玻璃卡农）", ""}, {"Осколки вдоль границы", "(Канон для битого стекла)"},
     {"Fragmentos en la frontera", "(Canon para vidrio roto)"}},
    {{"燃え殻の花", ""}, {"Cinder Bloom", ""}, {"灰烬之花", ""}, {"Цветок из пепла", ""}, {"Flor de ceniza", ""}},
    {{"黄昏の鍛冶場", ""}, {"Twilight Smithy", ""}, {"黄昏铁匠铺", ""}, {"Сумеречная кузница", ""},
     {"Herrería del ocaso", ""}},
    {{"溶鉱炉の聖歌隊", ""}, {"The Furnace Choir", ""}, {"熔炉合唱团", ""}, {"Хор плавильной печи", ""},
     {"El coro del horno", ""}},
    {{"沈まぬ太陽〜Yeshk終曲", ""}, {"Sun That Refused to Set", "~ Yeshk Finale"},
     {"拒绝落下的太阳～Yeshk终曲", ""}, {"Солнце, что не зашло", "~ Финал Yeshk"},
     {"El sol que no se puso ~ Final de Yeshk", ""}},
    // 7: Thune
    {{"Thuneの入道雲", ""}, {"Thunderheads over Thune", ""}, {"Thune上空的雷云", ""},
     {"Грозовые тучи над Thune", ""}, {"Nubes de tormenta en Thune", ""}},
    {{"銅の凧祭り", ""}, {"Copper Kite Festival", ""}, {"铜风筝节", ""}, {"Праздник медных змеев", ""},
     {"Fiesta de cometas de cobre", ""}},
    {{"風見鶏の歌", ""}, {"Song of the Weathervane", ""}, {"风向标之歌", ""}, {"Песня флюгера", ""},
     {"Canción de la veleta", ""}},
    {{"地平線に走る放電", ""}, {"Static on the Horizon", ""}, {"地平线上的静电", ""}, {"Разряды на горизонте", ""},
     {"Estática en el horizonte", ""}},
    {{"雨乞い師の賭け", ""}, {"Rainmaker's Gambit", ""}, {"祈雨师的赌局", ""}, {"Гамбит заклинателя дождя", ""},
     {"La apuesta de la lluvia", ""}},
    {{"ストームグラス前奏曲", ""}, {"Stormglass Prelude", ""}, {"风暴瓶前奏曲", ""}, {"Прелюдия штормгласа", ""},
     {"Preludio del barómetro", ""}},
    {{"空が二つに裂ける時〜Thune終曲", ""}, {"The Sky Splits in Two", "~ Thune Finale"},
     {"天空一分为二～Thune终曲", ""}, {"Небо раскалывается надвое", "~ Финал Thune"},
     {"El cielo se parte en dos", "~ Final de Thune"}},
    // 8: Ylvar
    {{"Ylvarに降る星", ""}, {"Starfall on Ylvar", ""}, {"Ylvar的流星雨", ""}, {"Звездопад над Ylvar", ""},
     {"Lluvia de estrellas en Ylvar", ""}},
    {{"彗星の尾のセレナーデ", ""}, {"Comet Tail Serenade", ""}, {"彗尾小夜曲", ""}, {"Серенада кометного хвоста", ""},
     {"Serenata de cola de cometa", ""}},
    {{"星雲のゆりかご", ""}, {"Nebula Nursery", ""}, {"星云摇篮", ""}, {"Колыбель туманностей", ""},
     {"Cuna de nebulosas", ""}},
    {{"夜の墨で描いた地図", ""}, {"A Map Drawn in Ink of Night", ""}, {"以夜色为墨的地图", ""},
     {"Карта, начерченная ночью", ""}, {"Un mapa con tinta de noche", ""}},
    {{"八人の放浪者、ひとつの軌道", "〜集いの時"}, {"Eight Wanderers, One Orbit", "~ The Gathering"},
     {"八位流浪者同一轨道～聚会", ""}, {"Восемь странников, одна орбита", "~ Сбор"},
     {"Ocho errantes, una órbita ~ La reunión", ""}},
    {{"重力のやさしい手", ""}, {"Gravity's Gentle Hand", ""}, {"引力温柔的手", ""}, {"Нежная рука гравитации", ""},
     {"La suave mano de la gravedad", ""}},
    {{"解き放たれた星座", "〜Ylvar終曲"}, {"Constellation Unbound", "~ Ylvar Finale"},
     {"挣脱束缚的星座～Ylvar终曲", ""}, {"Созвездие без оков", "~ Финал Ylvar"},
     {"Constelación sin ataduras", "~ Final de Ylvar"}},
    // 9: Ossk
    {{"Osskのこだま", ""}, {"Echoes of Ossk", ""}, {"Ossk的回声", ""}, {"Эхо Ossk", ""}, {"Ecos de Ossk", ""}},
    {{"骨のように白い百合", ""}, {"Bone-White Lilies", ""}, {"骨白百合", ""}, {"Лилии цвета кости", ""},
     {"Lirios blancos como hueso", ""}},
    {{"忘れられた者への蝋燭", ""}, {"Candles for the Forgotten", ""}, {"献给被遗忘者的蜡烛", ""},
     {"Свечи для забытых", ""}, {"Velas para los olvidados", ""}},
    {{"鏡の湖の秘密", ""}, {"The Mirror Lake's Secret", ""}, {"镜湖的秘密", ""}, {"Тайна зеркального озера", ""},
     {"El secreto del lago espejo", ""}},
    {{"小さな庭の鎮魂歌〜花弁は上へ散る", ""}, {"Requiem in a Minor Garden", "~ Petals Fall Upward"},
     {"小庭安魂曲～花瓣向上飘落", ""}, {"Реквием в маленьком саду", "~ Лепестки падают вверх"},
     {"Réquiem del jardín ~ Pétalos que suben", ""}},
    {{"灯りのない夜", ""}, {"Lanternless Night", ""}, {"无灯之夜", ""}, {"Ночь без фонарей", ""},
     {"Noche sin faroles", ""}},
    {{"川の尽きる場所〜Ossk終曲", ""}, {"Where the River Ends", "~ Ossk Finale"}, {"河流尽头～Ossk终曲", ""},
     {"Там, где кончается река", "~ Финал Ossk"}, {"Donde termina el río ~ Final de Ossk", ""}},
    // 10: Ezzen
    {{"Ezzenの門", ""}, {"The Gates of Ezzen", ""}, {"Ezzen之门", ""}, {"Врата Ezzen", ""},
     {"Las puertas de Ezzen", ""}},
    {{"銀の尖塔に昇る夜明け", ""}, {"Dawn over Silver Spires", ""}, {"银色尖塔上的黎明", ""},
     {"Рассвет у серебряных шпилей", ""}, {"Amanecer sobre las agujas", "de plata"}},
    {{"冠を戴く二つの影", ""}, {"Pair of Crowned Shadows", ""}, {"戴冠的双影", ""}, {"Две коронованные тени", ""},
     {"Dos sombras coronadas", ""}},
    {{"最後の見張りの賛歌", ""}, {"Hymn of the Last Watch", ""}, {"最后守望的赞歌", ""}, {"Гимн последней стражи", ""},
     {"Himno de la última guardia", ""}},
    {{"第七の封印、第七の歌", ""}, {"Seventh Seal, Seventh Song", ""}, {"第七封印，第七首歌", ""},
     {"Седьмая печать, седьмая песнь", ""}, {"Séptimo sello, séptimo canto", ""}},
    {{"さよならの全ての色", ""}, {"Every Colour of Farewell", ""}, {"离别的每一种颜色", ""}, {"Все цвета прощания", ""},
     {"Todos los colores del adiós", ""}},
    {{"Velmora", "〜舞台の向こうの光"}, {"Velmora", "~ The Light Beyond the Stage"}, {"Velmora", "～舞台彼方的光"},
     {"Velmora", "~ Свет за пределами сцены"}, {"Velmora", "~ La luz más allá del escenario"}},
    // 11: Kvell
    {{"禁じられた岸Kvell", ""}, {"Kvell, the Forbidden Shore", ""}, {"禁忌之岸Kvell", ""},
     {"Kvell, запретный берег", ""}, {"Kvell, la orilla prohibida", ""}},
    {{"夢喰いのカーニバル", ""}, {"Dream Eater's Carnival", ""}, {"食梦者的狂欢节", ""}, {"Карнавал пожирателя снов", ""},
     {"El carnaval del come-sueños", ""}},
    // 12: Zorhen
    {{"Zorhen幻想曲〜終幕の向こう", ""}, {"Zorhen Phantasmagoria", "~ Beyond the Final Curtain"},
     {"Zorhen幻景～终幕之后", ""}, {"Фантасмагория Zorhen", "~ За последним занавесом"},
     {"Fantasmagoría de Zorhen", "~ Tras el telón final"}},
    {{"終わりの後のこだま", ""}, {"The Echo After the End", ""}, {"终结之后的回响", ""}, {"Эхо после конца", ""},
     {"El eco después del final", ""}},
};
// 1 + 7 + 8 + 9, then seven titles of 7, then 2 + 2 make 78. The check stops a build where a row
// was added or dropped, but a row standing under the wrong title leaves the total unchanged. The
// 78 is written by hand and has to follow kTracks.
static_assert(sizeof kNames / sizeof kNames[0] == 78, "one row per track");

// The six arrangers. Every language writes them in Japanese with the
// honorific, except that English names the first two by their romanised
// names; the third carries a handle.
constexpr const char* kArrangerA = "Arrange by 霧野ささめ様";
constexpr const char* kArrangerAEn = "Arrange by Sasame Kirino";
constexpr const char* kArrangerB = "Arrange by 灯森ユウリ様";
constexpr const char* kArrangerBEn = "Arrange by Yuuri Hinomori";
// There is no English twin from here on: the credits of titles 11 and 12 go by track, and the
// english flag has no effect on them.
constexpr const char* kArrangerC = "Arrange by 白綿ツムギ様(@tmg_w)";
constexpr const char* kArrangerD = "Arrange by KAZEKIRI様";
constexpr const char* kArrangerE = "Arrange by 鳴神ほとり様";
constexpr const char* kArrangerF = "Arrange by 夜凪レン様";

// Does its own range handling instead of calling rowOf(), so it also answers for a pair that has
// no track. The result is a literal, empty where there is no credit, and not null.
const char* creditOf(int title, int track, bool english)
{
    if (title == 0) return english ? kArrangerAEn : kArrangerA;
    // The track is ignored here, as it is for title 0, because one credit covers the list:
    // creditOf(5, 99, false) still gives kArrangerB.
    if (title >= 1 && title <= 10) return english ? kArrangerBEn : kArrangerB;
    // The two tracks have different credits, so the track decides, and a number other than 1 or 2
    // gives an empty one. A third track in kTracks would need a branch here as well.
    if (title == 11) return track == 1 ? kArrangerC : track == 2 ? kArrangerD : "";
    if (title == 12) return track == 1 ? kArrangerE : track == 2 ? kArrangerF : "";
    return "";
}

// The row of a track, or -1.
int rowOf(int title, int track)
{
    // The title is tested first because the last test reads kTracks[title]; the short-circuit
    // keeps a title such as 13 or -1 from indexing the array. Track 0 is refused too.
    if (title < 0 || title >= kTitleCount || track < 1 || track > kTracks[title]) return -1;
    int row = 0;
    // Skips the rows of the earlier titles. For title 3 that is 1 + 7 + 8 = 16; for title 0 the
    // loop does not run and row stays 0.
    for (int t = 0; t < title; ++t) row += kTracks[t];
    // Track 1 is the first row of its title, hence the -1: title 3, track 2 gives 16 + 2 - 1 = 17.
    // The highest pair, title 12 and track 2, gives 76 + 2 - 1 = 77, the last row.
    return row + track - 1;
}

}  // namespace

// Uses the same title bounds as rowOf(), so stepping a track from 1 to this count stays on pairs
// that have a file and a name. The 0 for a bad title makes such a loop run no times.
int trackCount(int title) { return title >= 0 && title < kTitleCount ? kTracks[title] : 0; }

std::string trackFile(int title, int track)
{
    // Needed before the lookups below: past this point title is a valid index and track - 1 lies
    // within the filled codes of its row.
    if (rowOf(title, track) < 0) return "";
    // Must come before the general form, because the row of title 0 holds no codes and would print
    // as bgm_stage_00_00.m4a.
    if (title == 0) return "bgm_menu.m4a";
    // The names built from the table are 19 characters and the closing zero. snprintf would cut a
    // longer one rather than write past the end.
    char buf[32];
    // Both numbers get two digits: title 3, track 5 gives bgm_stage_03_42.m4a, and title 12, track
    // 1 gives bgm_stage_30_11.m4a.
    std::snprintf(buf, sizeof buf, "bgm_stage_%02d_%02d.m4a", kFiles[title].tt, kFiles[title].kv[track - 1]);
    return buf;
}

// Returns pointers to string literals, which last as long as the program, so the caller may keep
// the result and has nothing to free. The early return leaves the two name lines at their empty
// defaults.
TrackText trackText(int title, int track, int textLang)
{
    TrackText out;
    // Set before the row is checked; after the early return below, an out-of-range track of titles
    // 0 to 10 would lose its credit. The flag comes from ruling out the four other languages, so
    // an unknown language code counts as English, in agreement with the switch below.
    out.credit = creditOf(title, track, textLang != kTextLangJapanese && textLang != kTextLangChinese &&
                                            textLang != kTextLangRussian && textLang != kTextLangSpanish);
    const int row = rowOf(title, track);
    if (row < 0) return out;
    const TrackRow& r = kNames[row];
    // English is the starting choice, and the switch moves the pointer for the other four. A new
    // language needs a member in TrackRow, a case here and a place in the credit test above.
    const Name* name = &r.en;
    switch (textLang) {
    case kTextLangJapanese: name = &r.ja; break;
    case kTextLangChinese: name = &r.zh; break;
    case kTextLangRussian: name = &r.ru; break;
    case kTextLangSpanish: name = &r.es; break;
    default: break;
    }
    out.line1 = name->line1;
    out.line2 = name->line2;
    return out;
}

}  // namespace musicroom
