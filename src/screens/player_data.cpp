#include "screens/player_data.h"

#include "screens/screen_common.h"

eng::RefPtr<eng::Scene> PlayerData::scene() { return makeScreenScene<PlayerData>(); }

bool PlayerData::init() { return initStandIn("bar_player_data.png", "bar_player_data_rs.png", false); }
