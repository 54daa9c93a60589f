#pragma once
// The scene --start play opens: a play scene set up from the store, exactly as
// the stage select would start it.
#include "engine/scene/scene.h"

namespace velmora {
eng::RefPtr<eng::Scene> makePlayScene();
}
