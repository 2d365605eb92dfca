/*
 * Steps the actions of many targets once per frame and lets an action's callback add, stop or
 * remove actions in the middle of that frame. Each target has one entry, owned by entries_, which
 * gives the order, and found through byTarget_. Removing an action only stops and marks it;
 * compact() does the erasing, straight away when no update is running and otherwise at the end of
 * update(). That keeps indexes and action pointers valid while the loops run.
 */
#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace engine {

ActionManager::~ActionManager() = default;

// The paused flag counts only for a new entry; an existing one keeps its own state. Entries live
// on the heap, so the pointers in byTarget_ and the reference held by update() survive growth of
// entries_.
ActionManager::Entry& ActionManager::entryFor(const Node* target, bool paused) {
    if (Entry* e = findEntry(target)) return *e;
    entries_.push_back(std::make_unique<Entry>(Entry{target, {}, paused, false}));
    byTarget_[target] = entries_.back().get();
    return *entries_.back();
}

ActionManager::Entry* ActionManager::findEntry(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

// The returned pointer does not own the action and dies with it at the compaction after its end or
// removal.
Action* ActionManager::addAction(std::unique_ptr<Action> action, Node* target, bool paused) {
    if (!action || target == nullptr) return nullptr;
    Entry& entry = entryFor(target, paused);
    Action* raw = action.get();
    // Started now, stepped from the next frame on: an action added by another
    // action's callback gets no share of the frame that was already running.
    entry.actions.push_back(Running{std::move(action), false, updating_});
    raw->startWithTarget(target);
    return raw;
}

// The flag is set before stop() runs, so a stop that leads back here for the same action does not
// stop it twice.
void ActionManager::stopAndMark(Running& running) {
    if (running.removed) return;
    running.removed = true;
    running.action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) return;
    for (auto& entry : entries_) {
        for (auto& r : entry->actions) {
            if (r.action.get() == action) stopAndMark(r);
        }
    }
    if (!updating_) compact();
}

// Takes only the first live match: of two actions tagged 7, one call stops the one added earlier.
void ActionManager::removeActionByTag(int tag, const Node* target) {
    Entry* entry = findEntry(target);
    if (entry == nullptr) return;
    for (auto& r : entry->actions) {
        if (!r.removed && r.action->getTag() == tag) {
            stopAndMark(r);
            break;
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = findEntry(target);
    if (entry == nullptr) return;
    for (auto& r : entry->actions) stopAndMark(r);
    // Forget the target at once: a node made at the same address later in
    // this frame must not inherit this entry.
    entry->dead = true;
    byTarget_.erase(target);
    if (!updating_) compact();
}

void ActionManager::removeAllActions() {
    for (auto& entry : entries_) {
        for (auto& r : entry->actions) stopAndMark(r);
        if (!entry->dead) byTarget_.erase(entry->target);
        entry->dead = true;
    }
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* entry = findEntry(target);
    if (entry == nullptr) return nullptr;
    for (const auto& r : entry->actions) {
        if (!r.removed && r.action->getTag() == tag) return r.action.get();
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = findEntry(target);
    if (entry == nullptr) return 0;
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](const Running& r) { return !r.removed; }));
}

std::size_t ActionManager::totalActionCount() const {
    std::size_t n = 0;
    for (const auto& entry : entries_) n += getNumberOfRunningActionsInTarget(entry->target);
    return n;
}

// Without an entry there is nothing to pause, and the call is not remembered; the flag later given
// to addAction() decides.
void ActionManager::pauseTarget(const Node* target) {
    if (Entry* e = findEntry(target)) e->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* e = findEntry(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Indexed because a callback may append entries for new targets. Those are visited too, but
    // their actions are still marked as added during this update and are skipped.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (!entry.paused && !entry.dead) stepEntry(entry, dt);
    }
    for (auto& entry : entries_) {
        for (auto& r : entry->actions) r.addedDuringUpdate = false;
    }
    updating_ = false;
    compact();
}

void ActionManager::stepEntry(Entry& entry, float dt) {
    // Index loop: callbacks may append actions to this very entry.
    for (std::size_t k = 0; k < entry.actions.size(); ++k) {
        // Checked before each action, as the one before it may have paused the target or removed
        // all its actions.
        if (entry.paused || entry.dead) return;
        Running& r = entry.actions[k];
        if (r.removed || r.addedDuringUpdate) continue;
        Action* action = r.action.get();
        action->step(dt);
        Running& after = entry.actions[k];  // the vector may have grown
        if (!after.removed && action->isDone()) stopAndMark(after);
    }
}

void ActionManager::compact() {
    for (auto& entry : entries_) {
        std::erase_if(entry->actions, [](const Running& r) { return r.removed; });
    }
    std::erase_if(entries_, [this](const std::unique_ptr<Entry>& e) {
        if (!e->dead && !e->actions.empty()) return false;
        // A dead entry has already left the map, and a newer entry may hold the same address, so
        // only a live one is erased there.
        if (!e->dead) byTarget_.erase(e->target);
        return true;
    });
}

}  // namespace engine
