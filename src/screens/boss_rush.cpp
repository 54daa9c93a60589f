#include "screens/boss_rush.h"

#include "screens/screen_common.h"

eng::RefPtr<eng::Scene> BossRush::scene() { return makeScreenScene<BossRush>(); }
