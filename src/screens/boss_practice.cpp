#include "screens/boss_practice.h"

#include "screens/screen_common.h"

eng::RefPtr<eng::Scene> BossPractice::scene() { return makeScreenScene<BossPractice>(); }
