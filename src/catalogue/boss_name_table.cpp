#include "catalogue/boss_name_table.h"

namespace velmora {

// stage, boss key, character group; Japanese, English, Chinese, Russian, Spanish
//
// Each name is drawn on one line at one size between the practice screens'
// boss arrows, so a name too long for that row is written shorter: in a
// plainer katakana spelling, with the family name's initial (where the given
// name must stay as the spell cards write it, and for the true Idrenne, who
// is told apart by her mark), or without the last name, as the character
// select writes Quilla's name in Russian.
const std::array<BossNameRow, kBossNameRowCount> kBossNameTable = {{
    {11, 11, kBossNameAnyChara, {"ソルヴェイン", "Solvane", "索尔维恩", "Сольвейн", "Solvane"}},
    {11, 12, kBossNameAnyChara, {"ヒンベル", "Himbel", "欣贝尔", "Химбель", "Himbel"}},
    {11, 13, kBossNameAnyChara, {"ベヴィク・ジョステル", "Bevik Jostel", "贝维克·约斯特尔", "Бевик Йостел", "Bevik Jostel"}},
    {11, 14, kBossNameAnyChara, {"ウェンロ・ハーネシー", "Wenlo Harnessey", "温洛·哈内西", "Венло Харнесси", "Wenlo Harnessey"}},
    {11, 15, kBossNameAnyChara, {"クエニック・デルフ", "Quennick Delphe", "昆尼克·德尔芙", "Квенник Дельф", "Quennick Delphe"}},
    {11, 16, kBossNameAnyChara, {"イズミア・ラヴェル", "Ysmere Ravelle", "伊丝米尔·拉维尔", "Исмир Равель", "Ysmere Ravelle"}},
    {11, 17, kBossNameAnyChara, {"ペレイン・ラヴェル", "Pellane Ravelle", "佩兰·拉维尔", "Пеллейн Равель", "Pellane Ravelle"}},

    {12, 11, kBossNameAnyChara, {"ブリスカ・ホレンビー", "Brisca Hollenby", "布丽丝卡·霍伦比", "Бриска Холленби", "Brisca Hollenby"}},
    {12, 12, kBossNameAnyChara, {"ゼッパ", "Zeppa", "泽帕", "Зеппа", "Zeppa"}},
    {12, 13, kBossNameAnyChara, {"マロウ・コートネル", "Murrow Courtenell", "马罗·科特内尔", "Марроу Кортенелл", "Murrow Courtenell"}},
    {12, 14, kBossNameAnyChara, {"ロッダヴェル姉妹", "Loddavel Sisters", "洛达维尔姐妹", "Сёстры Лоддавель", "Hermanas Loddavel"}},
    {12, 15, kBossNameAnyChara, {"ウィスコム・バストル", "Wythcombe Bastre", "威斯科姆·巴斯特尔", "Уиткомб Бастр", "Wythcombe Bastre"}},
    {12, 16, kBossNameAnyChara, {"ファロウビー・ドロッサ", "Fallowby Drossa", "法洛比·德萝莎", "Фаллоуби Дросса", "Fallowby Drossa"}},
    {12, 17, kBossNameAnyChara, {"ヴァントレル・ヘストラ", "Vantrel Hestra", "凡特雷尔·赫丝特拉", "Вантрел Хестра", "Vantrel Hestra"}},
    {12, 18, kBossNameAnyChara, {"ヴァントレル・オストリド", "Vantrel Ostrid", "凡特雷尔·奥丝特丽德", "Вантрел Острид", "Vantrel Ostrid"}},

    {13, 11, kBossNameAnyChara, {"オドリック・サロウィンド", "Oddrick Sarrowind", "奥德里克·萨罗温德", "Оддрик Сэрровинд", "Oddrick Sarrowind"}},
    {13, 12, kBossNameAnyChara, {"カドリエル・オルダセイ", "Cadrielle Aldersay", "卡德里耶尔·奥尔德赛", "Кадриэль Олдерсей", "Cadrielle Aldersay"}},
    {13, 13, kBossNameAnyChara, {"ブルンハバー・オッティロ", "Brunhaver Ottilo", "布伦哈弗·奥蒂洛", "Брунхавер Оттило", "Brunhaver Ottilo"}},
    {13, 14, kBossNameOddGroup, {"アシュエンドル・グレンダ", "Ashwendle Grenda", "阿什温德尔·格伦达", "Эшвендл Гренда", "Ashwendle Grenda"}},
    {13, 14, kBossNameEvenGroup, {"フェンワード・トルヴィ", "Fenwarde Tolvie", "芬沃德·托尔薇", "Фенвард Толви", "Fenwarde Tolvie"}},
    {13, 15, kBossNameAnyChara, {"クイラ・タマリー", "Quilla Tammaly Sollery", "奎拉·塔玛莉·索勒里", "Квилла Тэммали", "Quilla Tammaly Sollery"}},
    {13, 16, kBossNameAnyChara, {"オクセンダレノ・ターシン", "Oxendaleno Tarsine", "奥克森达莱诺·塔尔辛", "Оксенделено Тарсин", "Oxendaleno Tarsine"}},
    {13, 17, kBossNameAnyChara, {"ペンブリスク・マドリーゴ", "Pembrisk Madrigo", "彭布里斯克·马德里戈", "Пембриск Мадриго", "Pembrisk Madrigo"}},
    {13, 18, kBossNameAnyChara, {"S・ウィルヴェイン", "Stelmark Wilvane", "斯特尔马克·威尔韦恩", "Стелмарк Уилвейн", "Stelmark Wilvane"}},

    {14, 11, kBossNameAnyChara, {"ドレル・テッサヴィ", "Dorrel Tessavy", "多雷尔·泰萨维", "Доррел Тессави", "Dorrel Tessavy"}},
    {14, 12, kBossNameAnyChara, {"ベクスムーア・オルヴェル", "Bexmoor Orvelle", "贝克斯穆尔·奥尔维尔", "Бексмур Орвелл", "Bexmoor Orvelle"}},
    {14, 13, kBossNameAnyChara, {"ダンホルト・グリムジー", "Dunholt Glimsey", "邓霍尔特·格林西", "Данхолт Глимзи", "Dunholt Glimsey"}},
    {14, 14, kBossNameAnyChara, {"アップワース・ネルス", "Upworth Nerth", "阿普沃斯·内尔丝", "Апворт Нерт", "Upworth Nerth"}},
    {14, 15, kBossNameAnyChara, {"ペンダビー・オヴリン", "Penderby Ovlin", "彭德比·奥芙琳", "Пендерби Овлин", "Penderby Ovlin"}},
    {14, 16, kBossNameAnyChara, {"A・ピップウェル", "Ansford Pipwell", "安斯福德·皮普韦尔", "Энсфорд Пипвелл", "Ansford Pipwell"}},
    {14, 17, kBossNameAnyChara, {"モーヴェイン・ベラック", "Morvayne Bellacq", "莫尔韦恩·贝拉克", "Морвейн Беллак", "Morvayne Bellacq"}},

    {15, 11, kBossNameAnyChara, {"ウェザームーア・グレッサ", "Wethermoor Glessa", "韦瑟穆尔·格蕾莎", "Уэзермур Глесса", "Wethermoor Glessa"}},
    {15, 12, kBossNameAnyChara, {"クロスベク・エルバンドラ", "Crossbeck Elvandra", "克罗斯贝克·埃尔梵德拉", "Кроссбек Эльвандра", "Crossbeck Elvandra"}},
    {15, 13, kBossNameAnyChara, {"アイアンヴェル・ガーニス", "Ironvale Garnisse", "艾恩维尔·加尼丝", "Айронвейл Гарнисс", "Ironvale Garnisse"}},
    {15, 14, kBossNameAnyChara, {"ウィッカリー・ベサリー", "Wickerly Bethary", "威克利·贝瑟莉", "Уикерли Бетари", "Wickerly Bethary"}},
    {15, 15, kBossNameAnyChara, {"ウィッカリー・ポメリン", "Wickerly Pomeline", "威克利·波梅琳", "Уикерли Помелина", "Wickerly Pomeline"}},
    {15, 16, kBossNameAnyChara, {"デラフォー・カソップ", "Dellafor Cassop", "德拉佛·卡索普", "Деллафор Кассоп", "Dellafor Cassop"}},
    {15, 17, kBossNameAnyChara, {"ソルターン・ホベット", "Salterne Hobbett", "索尔特恩·霍贝特", "Солтерн Хоббетт", "Salterne Hobbett"}},

    {16, 11, kBossNameAnyChara, {"ドルヴェット", "Dolvet", "多尔维特", "Дольвет", "Dolvet"}},
    {16, 12, kBossNameAnyChara, {"ゴスウィック・レネット", "Gosswick Wrennet", "戈斯威克·雷妮特", "Госсвик Реннет", "Gosswick Wrennet"}},
    {16, 13, kBossNameAnyChara, {"スラシュビー・オズメルダ", "Thrushby Osmelda", "斯拉什比·奥斯梅尔达", "Трашби Осмельда", "Thrushby Osmelda"}},
    {16, 14, kBossNameAnyChara, {"コリウェン・コベス", "Corriwen Cobbeth", "科里温·科贝丝", "Корривен Коббет", "Corriwen Cobbeth"}},
    {16, 15, kBossNameAnyChara, {"クォーリー・タビット", "Quorley Tabbit", "阔利·塔比特", "Кворли Таббит", "Quorley Tabbit"}},
    {16, 16, kBossNameAnyChara, {"ケストバー・ブラムウェン", "Kestovar Bramwen", "凯斯托瓦·布拉姆温", "Кестовар Брамвен", "Kestovar Bramwen"}},
    {16, 17, kBossNameAnyChara, {"サンディバ・オルウェスラ", "Sandivar Olwethra", "桑迪瓦·奥尔薇丝拉", "Сандивар Олуэтра", "Sandivar Olwethra"}},

    {17, 11, kBossNameAnyChara, {"ファロウビー・ドロッサ", "Fallowby Drossa", "法洛比·德萝莎", "Фаллоуби Дросса", "Fallowby Drossa"}},
    {17, 12, kBossNameAnyChara, {"シェヴェレル・サフリー", "Cheverell Saffrey", "切弗雷尔·萨芙丽", "Шеверелл Сэффри", "Cheverell Saffrey"}},
    {17, 13, kBossNameAnyChara, {"ソーンロウ・キャラベル", "Thornelow Carrabel", "索恩洛·卡拉贝尔", "Торнлоу Каррабель", "Thornelow Carrabel"}},
    {17, 14, kBossNameAnyChara, {"ヴェスケット・オンドレヤ", "Veskett Ondreya", "韦斯凯特·翁德蕾娅", "Вескетт Ондрея", "Veskett Ondreya"}},
    {17, 15, kBossNameAnyChara, {"クレスウォルドのリメス", "Cresswold no Limmeth", "克雷斯沃尔德之利梅丝", "Лиммет из Крессуолда", "Limmeth de Cresswold"}},
    {17, 16, kBossNameAnyChara, {"オラビー・ラドック", "Ollerby Ruddock", "奥勒比·拉多克", "Оллерби Раддок", "Ollerby Ruddock"}},
    {17, 17, kBossNameAnyChara, {"ゴールソープのエバリー", "Gaulthorpe no Ebberly", "高尔索普之埃伯莉", "Эбберли из Голторпа", "Ebberly de Gaulthorpe"}},

    {18, 11, kBossNameAnyChara, {"マーリス", "Marlisse", "玛莉丝", "Марлисса", "Marlisse"}},
    {18, 12, kBossNameAnyChara, {"トロヴァロ", "Trovallo", "特罗瓦洛", "Тровалло", "Trovallo"}},
    {18, 13, kBossNameAnyChara, {"ファンショー・ウォルデン", "Fernshaw Woldine", "芬肖·沃尔丁", "Ферншоу Уолдин", "Fernshaw Woldine"}},
    {18, 14, kBossNameAnyChara, {"ヴィンターベック姉妹", "Vinterbeck Sisters", "文特贝克姐妹", "Сёстры Винтербек", "Hermanas Vinterbeck"}},
    {18, 15, kBossNameAnyChara, {"ローマーシュ・パステル", "Lowmarsh Pastelle", "洛马什·帕丝黛尔", "Лоумарш Пастель", "Lowmarsh Pastelle"}},
    {18, 16, kBossNameAnyChara, {"シスルボウ・ヴァルコ", "Thistlebow Valko", "西斯尔堡·瓦尔科", "Систлбоу Валько", "Thistlebow Valko"}},
    {18, 17, kBossNameAnyChara, {"B・ティッポレット", "Brambery Tippolet", "布兰贝里·蒂波莉特", "Брамбери Типполет", "Brambery Tippolet"}},

    {19, 11, kBossNameAnyChara, {"アヴォンドラ", "Avondra", "阿冯德拉", "Авондра", "Avondra"}},
    {19, 12, kBossNameAnyChara, {"カルヴェッサ", "Calvessa", "卡尔维莎", "Кальвесса", "Calvessa"}},
    {19, 13, kBossNameAnyChara, {"フィルビー・ジェロリー", "Philbee Gellory", "菲尔比·杰洛丽", "Филби Джеллори", "Philbee Gellory"}},
    {19, 14, kBossNameAnyChara, {"ウルヴェリー・タムセット", "Wolverey Tamsett", "沃尔弗里·塔姆塞特", "Вулвери Тамсетт", "Wolverey Tamsett"}},
    {19, 15, kBossNameAnyChara, {"ピムブルック", "Pimbrook", "皮姆布鲁克", "Пимбрук", "Pimbrook"}},
    {19, 16, kBossNameAnyChara, {"ゼバドネ・クインドルモア", "Zevadne Quindlemore", "泽瓦德涅·昆德尔莫尔", "Зевадна Квиндлмор", "Zevadne Quindlemore"}},
    {19, 17, kBossNameAnyChara, {"イルヴァンナ", "Ilvanna", "伊尔瓦娜", "Ильванна", "Ilvanna"}},

    {20, 11, kBossNameAnyChara, {"スケロウ・ヤロウビー", "Skellow Yarrowby", "斯凯洛·亚罗比", "Скеллоу Ярроуби", "Skellow Yarrowby"}},
    {20, 12, kBossNameAnyChara, {"ウェンドホルム・バルフリ", "Wendholm Balfrey", "温德霍姆·巴尔弗里", "Вендхольм Балфри", "Wendholm Balfrey"}},
    {20, 13, kBossNameAnyChara, {"セドロウ・ドベット", "Seddlow Dobbet", "塞德洛·多贝特", "Седлоу Доббет", "Seddlow Dobbet"}},
    {20, 14, kBossNameAnyChara, {"グレンハロー・ジョベイン", "Glenhallow Jorvaine", "格伦哈洛·约尔韦恩", "Гленхэллоу Джорвейн", "Glenhallow Jorvaine"}},
    {20, 15, kBossNameAnyChara, {"フォシントン&ホムズビー", "Fossington & Holmsby", "福辛顿与霍姆斯比", "Фоссингтон и Холмсби", "Fossington y Holmsby"}},
    {20, 16, kBossNameAnyChara, {"ヘザーソール・イドレン", "Hethersall Idrenne", "赫瑟索尔·伊德丽恩", "Хезерсолл Идренна", "Hethersall Idrenne"}},
    {20, 17, kBossNameAnyChara, {"H・イドレン(真)", "Hethersall Idrenne(True)", "赫瑟索尔·伊德丽恩(真)", "Х. Идренна (истинная)", "H. Idrenne (verdadera)"}},

    {21, 11, kBossNameAnyChara, {"マロウ", "Murrow", "马罗", "Марроу", "Murrow"}},
    {21, 12, kBossNameAnyChara, {"マロウ", "Murrow", "马罗", "Марроу", "Murrow"}},

    {22, 11, kBossNameAnyChara, {"オルサベル", "Orsabel", "奥尔萨贝尔", "Орсабель", "Orsabel"}},
    {22, 12, kBossNameAnyChara, {"オルサベル", "Orsabel", "奥尔萨贝尔", "Орсабель", "Orsabel"}},
    {22, 13, kBossNameAnyChara, {"オルサベル", "Orsabel", "奥尔萨贝尔", "Орсабель", "Orsabel"}},
}};

}  // namespace velmora
