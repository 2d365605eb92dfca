// The application object the platform creates once and calls on launch and
// when the app goes to the background and comes back.
#pragma once

#include "engine/scene/view.h"

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    // Asked before the platform creates its drawing surface.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static void setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs_ = attrs; }
    static GLContextAttrs getGLContextAttrs() { return contextAttrs_; }

private:
    static inline GLContextAttrs contextAttrs_{};
};

}  // namespace engine
