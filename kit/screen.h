// What every screen of the game shares: a layer with the design scale
// factors and sprites placed by them, one single-touch listener bound to its
// three touch handlers, timers named by the member they call, the class
// factory and the scene wrapper.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace engine {
class Sprite;
}

namespace kit {

namespace detail {
// A name of its own for each member function, made by the compiler: the key
// of the timers that call it.
template <auto Member>
constexpr std::string_view timerKeyOf() {
    return __PRETTY_FUNCTION__;
}

template <typename>
struct MemberOwner;
template <typename Result, typename Owner, typename... Args>
struct MemberOwner<Result (Owner::*)(Args...)> {
    using type = Owner;
};
}  // namespace detail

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
    // sx, sy from the orientation-aware factors instead (the same numbers in
    // landscape), for a screen that places by those.
    void useOrientationFactors();

    // A design point of the 1024 x 768 screen where this screen places it.
    engine::Vec2 scaled(engine::Vec2 design) const { return {design.x * sx, design.y * sy}; }
    // A sprite of `picture` at design point `at`, scaled by the screen's
    // factors, added to `parent` (this screen by default) at z `z`.
    engine::Sprite* addSprite(std::string_view picture, engine::Vec2 at, int z = 0);
    engine::Sprite* addSprite(engine::Node* parent, std::string_view picture, engine::Vec2 at, int z = 0);

    // ---- timers keyed by the member they call (`&Class::member`, taking the
    // timer's float or nothing), so no key is ever typed twice.
    // `Member` runs `delay` seconds from now. One timer per member: while one
    // is pending, calling again keeps the first.
    template <auto Member>
    void callAfter(float delay) {
        scheduleOnce(timerKey<Member>(), memberCall<Member>(), delay);
    }
    // `Member` runs every `interval` seconds, `repeat` times more after the
    // first, the first time `delay` seconds from now (the interval when 0).
    template <auto Member>
    void callEvery(float interval, unsigned repeat = kRepeatForever, float delay = 0) {
        schedule(timerKey<Member>(), memberCall<Member>(), interval, repeat, delay);
    }
    template <auto Member>
    void stopCalling() {
        unschedule(timerKey<Member>());
    }
    template <auto Member>
    static std::string timerKey() {
        return std::string(detail::timerKeyOf<Member>());
    }
    template <auto Member>
    TimerCallback memberCall() {
        using Owner = typename detail::MemberOwner<decltype(Member)>::type;
        auto* self = static_cast<Owner*>(this);
        return [self](float dt) {
            if constexpr (std::is_invocable_v<decltype(Member), Owner*, float>) {
                (self->*Member)(dt);
            } else {
                (self->*Member)();
            }
        };
    }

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
