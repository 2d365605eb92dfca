// Runs every action of every target, once per frame, in the order targets
// first got an action and, per target, the order the actions were added.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target; a paused target's actions wait.
    Action* addAction(std::unique_ptr<Action> action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t totalActionCount() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

private:
    struct Running {
        std::unique_ptr<Action> action;
        bool removed = false;
        bool addedDuringUpdate = false;
    };
    struct Entry {
        const Node* target;
        std::vector<Running> actions;
        bool paused = false;
        bool dead = false;  // target gone; removed at the next compaction
    };

    Entry& entryFor(const Node* target, bool paused);
    Entry* findEntry(const Node* target) const;
    void stepEntry(Entry& entry, float dt);
    void stopAndMark(Running& running);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    bool updating_ = false;
};

}  // namespace engine
