// What every screen of the game shares: a layer with the design scale
// factors, one single-touch listener bound to its three touch handlers, and
// the scene wrapper.
#pragma once

#include <memory>

#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace kit {

// sx = window width / 1024, sy = window height / 768. Design points are
// placed at (x * sx, y * sy); after launch both are 1.
struct ScaleFactors {
    float sx = 1;
    float sy = 1;
    static ScaleFactors fromWindow();
};

// The orientation-aware variant: fx = width / (768 if portrait else 1024),
// fy = height / (768 if landscape else 1024). In landscape they equal sx, sy.
struct OrientationFactors {
    float fx = 1;
    float fy = 1;
    static OrientationFactors fromWindow();
    float mean() const { return (fx + fy) / 2; }
};

class Screen : public engine::Layer {
public:
    virtual bool onTouchBegan(engine::Touch& touch, engine::Event& event);
    virtual void onTouchMoved(engine::Touch& touch, engine::Event& event);
    virtual void onTouchEnded(engine::Touch& touch, engine::Event& event);

protected:
    // Creates the screen's single-touch listener, bound to the three handlers
    // and registered with this layer at scene-graph priority. A touch that is
    // cut off (the exit popup, the background, the window losing the button)
    // ends through onTouchEnded, once, where the screen last saw it.
    void enableSingleTouch(bool swallow);
    // Stops and restarts only this layer's own listener; the listeners of its
    // children (the navigation panel, buttons) go on.
    void pauseOwnTouch();
    void resumeOwnTouch();
    // The touch's location in view, converted to design points and then to
    // this layer's node space.
    engine::Vec2 touchPointOf(const engine::Touch& touch) const;
    void computeScaleFactors();

    float sx = 1;
    float sy = 1;

private:
    std::shared_ptr<engine::TouchListener> touchListener_;
};

// The scene wrapper: a new scene holding one new layer made by the class
// factory (an empty scene when the factory fails).
template <typename ScreenClass>
engine::Scene* wrapInScene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    if (auto* layer = ScreenClass::create()) scene->addChild(layer);
    return scene;
}

// The class factory and the scene function of a screen class that needs
// nothing but its set-up: `class X : public kit::Screen, public kit::ScreenFactory<X>`
// gives `X::create()` and `X::createScene()` (with `using ScreenFactory::create;`
// in X, since the engine's layer has a create of its own).
template <typename ScreenClass>
struct ScreenFactory {
    static ScreenClass* create() { return engine::createAutoreleased<ScreenClass>(); }
    static engine::Scene* createScene() { return wrapInScene<ScreenClass>(); }
};

}  // namespace kit
