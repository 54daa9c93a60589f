#include "screens/spell_practice.h"

#include "screens/simple_screen.h"

eng::RefPtr<eng::Scene> SpellPractice::scene() { return makeScreenScene<SpellPractice>(); }
