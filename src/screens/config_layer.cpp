#include "screens/config_layer.h"

#include "screens/screen_common.h"

eng::RefPtr<eng::Scene> ConfigLayer::scene() { return makeScreenScene<ConfigLayer>(); }

bool ConfigLayer::init() { return initStandIn("bar_config.png", "bar_config_rs.png", true); }
