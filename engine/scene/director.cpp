/*
 * Requests to change scenes are queued in pending_, and the next step() applies the whole batch
 * before it runs main-thread tasks, actions and timers. A callback can therefore ask for a switch
 * while its own scene stays alive for the rest of the frame. The stack and the queue both hold
 * counted references, and scenes taken off are collected first and released after they have exited
 * and cleaned up. Ending the program goes through the same queue, after which step() does nothing
 * until reset().
 */
#include "engine/scene/director.h"

#include <algorithm>

#include "engine/base/main_thread_queue.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* director = new Director;
    return *director;
}

Size Director::getWinSize() const { return view_ ? view_->getWinSize() : Size{}; }

Vec2 Director::convertToGL(Vec2 devicePoint) const { return view_ ? view_->convertToGL(devicePoint) : devicePoint; }
Vec2 Director::convertToUI(Vec2 designPoint) const { return view_ ? view_->convertToUI(designPoint) : designPoint; }

void Director::runWithScene(Scene* scene) {
    // The queue entry holds a reference, so a freshly created scene survives the pool drain that
    // closes the current frame.
    if (scene) pending_.push_back({SceneOp::Run, scene});
}
void Director::replaceScene(Scene* scene) {
    if (scene) pending_.push_back({SceneOp::Replace, scene});
}
void Director::pushScene(Scene* scene) {
    if (scene) pending_.push_back({SceneOp::Push, scene});
}
void Director::popScene() { pending_.push_back({SceneOp::Pop, nullptr}); }
void Director::popToRootScene() { pending_.push_back({SceneOp::PopToRoot, nullptr}); }
void Director::end() { pending_.push_back({SceneOp::End, nullptr}); }

Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

std::vector<Scene*> Director::getSceneStack() const {
    std::vector<Scene*> scenes;
    for (const auto& s : stack_) scenes.push_back(s.get());
    return scenes;
}

void Director::pause() {
    if (paused_) return;
    paused_ = true;
    if (pauseObserver_) pauseObserver_(true);
}

void Director::resume() {
    if (!paused_) return;
    paused_ = false;
    if (pauseObserver_) pauseObserver_(false);
}

void Director::step(float dt) {
    if (ended_ || !animating_) return;
    totalTime_ += dt;
    ++totalFrames_;
    applyPendingSceneChanges();
    // The frame in which the program ends is already counted, but its tasks, actions and timers
    // are skipped.
    if (ended_) return;
    MainThreadQueue::instance().drain();
    if (!paused_) {
        actionManager_.update(dt);
        scheduler_.update(dt);
    }
    // Drained last, so autoreleased objects stay valid through the callbacks of this frame.
    AutoreleasePool::instance().drain();
}

void Director::notifyScene(SceneOp op, const Scene* scene) const {
    if (sceneObserver_) sceneObserver_(op, scene);
}

void Director::applyPendingSceneChanges() {
    if (pending_.empty()) return;
    ++sceneStackChanges_;
    Scene* const oldTop = getRunningScene();
    std::vector<RefPtr<Scene>> removed;
    std::vector<PendingOp> ops;
    // Requests made by observers, onExit() or onEnter() during this pass land in the emptied
    // pending_ and wait for the next frame.
    ops.swap(pending_);
    for (const PendingOp& op : ops) {
        applyOp(op, removed);
        if (ended_) break;
    }
    Scene* const newTop = getRunningScene();
    // Only the tops before and after the batch are compared. With A on the stack, a push of B
    // followed by a replace with C makes A exit, cleans up B without it ever entering, and enters
    // C. A stays on the stack and gets no cleanup, so its actions and timers are kept for its
    // return.
    if (oldTop != nullptr && oldTop != newTop && oldTop->isRunning()) oldTop->onExit();
    for (auto& scene : removed) {
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
    }
    removed.clear();  // replaced and popped scenes are destroyed here
    if (newTop != nullptr && !newTop->isRunning()) newTop->onEnter();
}

void Director::applyOp(const PendingOp& op, std::vector<RefPtr<Scene>>& removed) {
    const Scene* subject = op.scene.get();  // the scene the event names
    auto popTop = [&] {
        // The reference moves to removed before the pop, which keeps subject valid for the
        // observer.
        removed.push_back(stack_.back());
        subject = stack_.back().get();
        stack_.pop_back();
    };
    switch (op.op) {
        case SceneOp::Run:
        case SceneOp::Push:
            stack_.push_back(op.scene);
            break;
        case SceneOp::Replace:
            if (!stack_.empty()) removed.push_back(stack_.back()), stack_.pop_back();
            stack_.push_back(op.scene);
            break;
        case SceneOp::Pop:
            if (!stack_.empty()) popTop();
            break;
        case SceneOp::PopToRoot:
            // Reported as one pop per scene taken off.
            while (stack_.size() > 1) {
                popTop();
                notifyScene(SceneOp::Pop, subject);
            }
            // Returns before the shared report and the end check, so this request on an empty
            // stack does not end the program.
            return;
        case SceneOp::End:
            break;
    }
    notifyScene(op.op, subject);
    // Ending, or popping the last scene, ends the program.
    if (op.op == SceneOp::End || stack_.empty()) {
        for (auto& s : stack_) removed.push_back(s);
        stack_.clear();
        ended_ = true;
        if (op.op != SceneOp::End) notifyScene(SceneOp::End, nullptr);
    }
}

void Director::reset() {
    pending_.clear();
    std::vector<RefPtr<Scene>> scenes;
    // Emptied first, so getRunningScene() gives null to code called while the scenes shut down.
    scenes.swap(stack_);
    ++sceneStackChanges_;
    for (auto& scene : scenes) {
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
    }
    scenes.clear();
    actionManager_.removeAllActions();
    scheduler_.unscheduleEverything();
    eventDispatcher_.removeAllEventListeners();
    MainThreadQueue::instance().clear();
    seedRandom();
    AutoreleasePool::instance().drain();
    view_.reset();
    animationInterval_ = 1.0 / 60;
    displayStats_ = false;
    ended_ = paused_ = false;
    animating_ = true;
    totalTime_ = 0;
    totalFrames_ = 0;
    sceneObserver_ = nullptr;
    pauseObserver_ = nullptr;
}

}  // namespace engine
