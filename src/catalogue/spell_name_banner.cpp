/*
 * Fills in the data for the spell-card name banner from a card lookup and fixed coordinates.
 */
#include "catalogue/spell_name_banner.h"

#include "catalogue/spell_names.h"
#include "catalogue/text_lang.h"

namespace velmora {

float spellNameBannerFontSize(int textLang)
{
    return textLang == kTextLangRussian ? 14.0f : 16.0f;
}

SpellNameBanner spellNameBanner(int textLang, int stageId, int bossId, int phaseId, int charaId, int levelId)
{
    const bool russian = textLang == kTextLangRussian;
    SpellNameBanner banner;
    const char* name = spellCardName(textLang, stageId, bossId, phaseId, charaId, levelId);
    // A card without an entry gives null, which a std::string must not be assigned.
    banner.text = name ? name : "";
    banner.labelFontSize = spellNameBannerFontSize(textLang);
    // In Russian the plate alone sits 2 units lower; plate and label both rise 360.
    banner.plateStart = {304.0f, russian ? 53.0f : 55.0f};
    banner.plateEnd = {304.0f, russian ? 413.0f : 415.0f};
    banner.labelStart = {320.0f, 68.0f};
    banner.labelEnd = {320.0f, 428.0f};
    return banner;
}

}  // namespace velmora
