/*
 * Looks up the title shown for a character's bomb in a fixed table of string literals, one row for
 * two neighbouring character codes and one column for a text language. The code is checked and
 * turned into a row, and textLangColumn supplies the column.
 */
#include "play/bomb_names.h"

#include "catalogue/text_lang.h"

namespace {

// One row per character, in character order; columns Japanese, English,
// Chinese, Russian, Spanish.
constexpr const char* kBombNames[13][velmora::kTextLangColumns] = {
    /* Tolvie  */ {"緋色の疾風", "Scarlet Gale", "绯色疾风", "Алый шквал", "Vendaval escarlata"},
    /* Grenda  */ {"黄金の鉄槌", "Golden Hammerfall", "黄金铁锤", "Золотой молот", "Martillo dorado"},
    /* Ovlin   */ {"新緑の大輪", "Verdant Bloom", "翠绿绽放之环", "Изумрудное цветение", "Floración esmeralda"},
    /* Delphe  */ {"蒼き潮流", "Azure Tide", "苍蓝潮汐", "Лазурный прилив", "Marea celeste"},
    /* Quilla  */ {"紫月の帳", "Violet Moonveil", "紫月之帘", "Лиловая завеса луны", "Velo de luna violeta"},
    /* Bastre  */ {"翡翠の雷鳴", "Jade Thunder", "翡翠雷鸣", "Нефритовый гром", "Trueno de jade"},
    /* Nerth   */ {"赤銅の地鳴り", "Copper Groundswell", "赤铜地鸣", "Медный гул земли", "Rugido de cobre"},
    /* Valko   */ {"紫水晶の嵐", "Amethyst Storm", "紫晶风暴", "Аметистовая буря", "Tormenta de amatista"},
    /* Himbel  */ {"氷鏡の輝き", "Frost Mirror", "冰镜光辉", "Сияние ледяного зеркала", "Espejo de escarcha"},
    /* Ostrid  */ {"幻影の薔薇", "Phantom Rose", "幻影蔷薇", "Призрачная роза", "Rosa fantasma"},
    /* Murrow  */ {"陽だまりの灯籠", "Sunlit Lantern", "暖阳灯笼", "Солнечный фонарь", "Farol del sol"},
    /* Pellane */ {"紅の流星雨", "Crimson Starfall", "赤红流星雨", "Багровый звездопад", "Lluvia de estrellas carmesí"},
    /* Drossa  */ {"花吹雪の鎮魂歌", "Petal Requiem", "落花镇魂曲", "Реквием лепестков", "Réquiem de pétalos"},
};

}  // namespace

const char* bombName(int charaId, int textLang) {
    // This check keeps the row index within 0 to 12, so callers have to be ready for null.
    if (charaId < 11 || charaId > 36) return nullptr;
    // Integer division pairs the codes: 11 and 12 give row 0, 13 and 14 row 1, and 35 and 36 row
    // 12. The literals live as long as the program, so the caller frees nothing.
    return kBombNames[(charaId - 11) / 2][velmora::textLangColumn(textLang)];
}
