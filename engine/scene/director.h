// The director runs the game: the scene stack, the frame step, and the
// services every node uses (actions, timers, input). Time moves only through
// step(dt): the window drives it from real time, tests from a virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/action_manager.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/view.h"

namespace engine {

class Scene;

class Director {
public:
    // PopToRoot is requested as such but reported as one Pop per scene.
    enum class SceneOp { Run, Replace, Push, Pop, PopToRoot, End };

    static Director& instance();

    // ---- view and sizes
    View* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(std::unique_ptr<View> view) { view_ = std::move(view); }
    // The window size in points (the design size once it is set).
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }
    Vec2 convertToGL(Vec2 devicePoint) const;
    Vec2 convertToUI(Vec2 designPoint) const;

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool shown) { displayStats_ = shown; }
    bool isDisplayStats() const { return displayStats_; }

    // ---- scene stack; every change takes effect at the start of the next frame
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    void end();
    // The scene on top of the stack (what the player sees).
    Scene* getRunningScene() const;
    std::vector<Scene*> getSceneStack() const;
    // Counts the changes of the scene stack so far (a renderer frees what
    // only scenes gone from it used).
    std::uint64_t sceneStackChanges() const { return sceneStackChanges_; }
    bool isEnded() const { return ended_; }
    bool hasPendingSceneChange() const { return !pending_.empty(); }

    // ---- time
    // Stops actions and timers; input and drawing go on.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Stops the frame loop altogether (the app in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // One frame: pending scene change, main-thread tasks, actions, timers.
    void step(float dt);
    double getTotalTime() const { return totalTime_; }
    std::uint64_t getTotalFrames() const { return totalFrames_; }

    // ---- services
    ActionManager& actionManager() { return actionManager_; }
    Scheduler& scheduler() { return scheduler_; }
    EventDispatcher& eventDispatcher() { return eventDispatcher_; }

    // ---- observers (the program's event log)
    using SceneObserver = std::function<void(SceneOp, const Scene*)>;
    using PauseObserver = std::function<void(bool paused)>;
    void setSceneObserver(SceneObserver observer) { sceneObserver_ = std::move(observer); }
    void setPauseObserver(PauseObserver observer) { pauseObserver_ = std::move(observer); }

    // Drops every scene, action, timer, listener, queued task and setting of
    // this object: the state of a fresh process.
    void reset();

private:
    Director() = default;
    struct PendingOp {
        SceneOp op;
        RefPtr<Scene> scene;
    };
    void applyPendingSceneChanges();
    void applyOp(const PendingOp& op, std::vector<RefPtr<Scene>>& removed);
    void notifyScene(SceneOp op, const Scene* scene) const;

    std::unique_ptr<View> view_;
    double animationInterval_ = 1.0 / 60;
    bool displayStats_ = false;
    std::vector<RefPtr<Scene>> stack_;
    std::vector<PendingOp> pending_;
    bool ended_ = false;
    bool paused_ = false;
    bool animating_ = true;
    double totalTime_ = 0;
    std::uint64_t totalFrames_ = 0;
    std::uint64_t sceneStackChanges_ = 0;
    ActionManager actionManager_;
    Scheduler scheduler_;
    EventDispatcher eventDispatcher_;
    SceneObserver sceneObserver_;
    PauseObserver pauseObserver_;
};

}  // namespace engine
