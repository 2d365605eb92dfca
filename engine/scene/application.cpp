/*
 * Tracks the most recently constructed Application through a non-owning pointer.
 */
#include "engine/scene/application.h"

namespace engine {
namespace {

Application* currentApplication = nullptr;

}  // namespace

Application::Application() { currentApplication = this; }

Application::~Application() {
    // A newer application stays registered when an older one is destroyed.
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::getInstance() { return currentApplication; }

}  // namespace engine
