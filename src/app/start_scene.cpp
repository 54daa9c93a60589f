#include "app/start_scene.h"

#include "play/game_layer.h"

namespace velmora {

// The play scene set up from the store, as a start button would open it.
eng::RefPtr<eng::Scene> makePlayScene() { return GameLayer::scene(); }

}  // namespace velmora
