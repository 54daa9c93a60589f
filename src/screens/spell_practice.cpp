#include "screens/spell_practice.h"

#include "screens/screen_common.h"

eng::RefPtr<eng::Scene> SpellPractice::scene() { return makeScreenScene<SpellPractice>(); }
