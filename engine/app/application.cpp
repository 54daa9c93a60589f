/*
 * Keeps the last constructed Application in a file-local pointer for getInstance().
 */
#include "engine/app/application.h"

namespace eng {

namespace {
Application* gInstance = nullptr;
}

Application::Application() { gInstance = this; }
Application::~Application() {
    // An older object's end must not unregister a newer one.
    if (gInstance == this) gInstance = nullptr;
}
Application* Application::getInstance() { return gInstance; }

}  // namespace eng
