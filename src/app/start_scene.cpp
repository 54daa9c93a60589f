#include "app/start_scene.h"

namespace velmora {

// Until the play scene lands, --start play has nothing to open.
eng::RefPtr<eng::Scene> makePlayScene() { return nullptr; }

}  // namespace velmora
