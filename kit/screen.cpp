/*
 * Turns window size into scale factors and raw touches into calls of a screen's handlers. A screen
 * picks one of the two kinds of factors, which fills sx and sy, and then adds its sprites; both
 * are 1 until then. Touch handling starts only with enableSingleTouch.
 */
#include "kit/screen.h"

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "kit/sprites.h"

namespace kit {

ScaleFactors ScaleFactors::fromWindow() {
    const engine::Size win = engine::Director::instance().getWinSize();
    return {win.width * (1.0f / 1024), win.height / 768};
}

// The longer side is measured against 1024 and the shorter against 768, so 768 x 1024 gives (1,
// 1). A square window fails both comparisons and uses 1024 for both sides.
OrientationFactors OrientationFactors::fromWindow() {
    const engine::Size win = engine::Director::instance().getWinSize();
    return {win.width / (win.width < win.height ? 768.0f : 1024.0f),
            win.height / (win.width > win.height ? 768.0f : 1024.0f)};
}

bool Screen::onTouchBegan(engine::Touch&, engine::Event&) { return true; }
void Screen::onTouchMoved(engine::Touch&, engine::Event&) {}
void Screen::onTouchEnded(engine::Touch&, engine::Event&) {}

// A second call changes nothing, not even the swallow setting. The lambdas call the virtual
// handlers, so a subclass gets its touches by overriding them.
void Screen::enableSingleTouch(bool swallow) {
    if (touchListener_) return;
    touchListener_ = engine::TouchListener::create();
    touchListener_->setSwallowTouches(swallow);
    touchListener_->onTouchBegan = [this](engine::Touch& t, engine::Event& e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](engine::Touch& t, engine::Event& e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](engine::Touch& t, engine::Event& e) { onTouchEnded(t, e); };
    // Whatever a touch started (a tool in hand, a drag, a loop) ends the same
    // way when the touch is cut off as when the finger lifts there.
    touchListener_->onTouchCancelled = touchListener_->onTouchEnded;
    engine::Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

// Does nothing before enableSingleTouch has made the listener.
void Screen::pauseOwnTouch() {
    if (touchListener_) touchListener_->setEnabled(false);
}

void Screen::resumeOwnTouch() {
    if (touchListener_) touchListener_->setEnabled(true);
}

engine::Vec2 Screen::touchPointOf(const engine::Touch& touch) const {
    const engine::Vec2 gl = engine::Director::instance().convertToGL(touch.getLocationInView());
    return convertToNodeSpace(gl);
}

engine::Sprite* Screen::addSprite(std::string_view picture, engine::Vec2 at, int z) {
    return addSprite(this, picture, at, z);
}

// Position and size both use sx and sy as they are now; a later change of factors does not move
// sprites already added.
engine::Sprite* Screen::addSprite(engine::Node* parent, std::string_view picture, engine::Vec2 at, int z) {
    return kit::addSprite(parent, picture, scaled(at), sx, sy, z);
}

void Screen::useOrientationFactors() {
    const OrientationFactors f = OrientationFactors::fromWindow();
    sx = f.fx;
    sy = f.fy;
}

void Screen::computeScaleFactors() {
    const ScaleFactors f = ScaleFactors::fromWindow();
    sx = f.sx;
    sy = f.sy;
}

}  // namespace kit
