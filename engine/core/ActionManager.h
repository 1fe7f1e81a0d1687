#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node, targets in the order they got their first action so
// that a replay steps them the same way. Actions of a paused target wait; an action added
// during a step starts with the next frame. Removed actions and targets are released at
// the end of the frame, so a callback may stop its own action or remove its own node.
class ActionManager {
public:
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;        // retained while it has actions; nullptr once emptied
        std::vector<Action*> actions;  // retained; nullptr once removed
        bool paused = false;
        bool holed = false;  // some action was removed since the last compaction
    };
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    void removeAt(Entry& entry, size_t index);
    // Only entries that lost actions are visited; emptied entries stay as gaps until
    // they are half of all, so a frame costs nothing per idle target.
    void compact();

    std::vector<Entry> entries_;
    std::unordered_map<const Node*, size_t> index_;
    std::vector<const Node*> holed_;  // targets of entries with removed actions
    size_t gaps_ = 0;                 // emptied entries
};

}  // namespace engine
