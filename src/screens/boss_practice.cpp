#include "screens/boss_practice.h"

#include "screens/simple_screen.h"

eng::RefPtr<eng::Scene> BossPractice::scene() { return makeScreenScene<BossPractice>(); }
