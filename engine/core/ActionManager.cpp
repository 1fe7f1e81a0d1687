/*
 * Steps the running actions frame by frame, grouped by target in a vector that keeps the order of
 * first use, with a map from node to vector position for lookup. Callbacks may add or remove
 * actions in the middle of a step, so removal only blanks a slot and notes the target. compact()
 * closes those holes before and after the stepping loop, which keeps the loop's positions valid.
 * Actions and targets are retained while listed.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    for (Entry& entry : entries_) {
        for (Action* action : entry.actions) {
            if (action) action->release();
        }
        if (entry.target) entry.target->release();
    }
}

// `paused` counts only when the target gets a new entry; an existing entry keeps its own state. An
// entry emptied earlier in the frame is still found here and simply filled again, so compact()
// then leaves it in place.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = find(target);
    if (!entry) {
        index_[target] = entries_.size();
        entries_.push_back({target, {}, paused, false});
        target->retain();
        entry = &entries_.back();
    }
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

// The entry is looked up through the action's own target, so an action that has already stopped
// finds none and the call does nothing.
void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getTarget());
    if (!entry) return;
    auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (it != entry->actions.end()) removeAt(*entry, static_cast<size_t>(it - entry->actions.begin()));
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) removeAt(*entry, i);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // Only the first match in order of adding goes; later actions with the same tag run on.
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeAt(*entry, i);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    compact();
    // Entries and actions added while stepping wait for the next frame.
    const size_t entryCount = entries_.size();
    for (size_t e = 0; e < entryCount; ++e) {
        const size_t actionCount = entries_[e].actions.size();
        for (size_t i = 0; i < actionCount; ++i) {
            // Re-read each time: a callback may have grown the vectors.
            Entry& entry = entries_[e];
            Action* action = entry.actions[i];
            // Tested for each action, so a callback that pauses its own target also holds back
            // that target's remaining actions in this frame.
            if (!action || entry.paused) continue;
            action->step(dt);
            Entry& after = entries_[e];
            // If the step removed its own action, the slot is already blank and must not be
            // removed again.
            if (after.actions[i] == action && action->isDone()) removeAt(after, i);
        }
    }
    compact();
}

ActionManager::Entry* ActionManager::find(const Node* target) {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

void ActionManager::removeAt(Entry& entry, size_t index) {
    Action* action = entry.actions[index];
    if (!action) return;
    // Blanked before stop() runs, so a nested removal of the same action finds nothing left to do.
    entry.actions[index] = nullptr;
    // The flag lists a target once per compaction; a second listing would look up a target whose
    // index may already be erased.
    if (!entry.holed) {
        entry.holed = true;
        holed_.push_back(entry.target);
    }
    // A stopped action has no target: a composite sees that and steps no further child.
    action->stop();
    action->autorelease();
}

void ActionManager::compact() {
    for (const Node* target : holed_) {
        Entry& entry = entries_[index_.at(target)];
        entry.holed = false;
        std::erase(entry.actions, nullptr);
        if (!entry.actions.empty()) continue;
        index_.erase(target);
        entry.target->autorelease();
        entry.target = nullptr;
        ++gaps_;
    }
    holed_.clear();
    // With 10 entries, 5 gaps are kept and a sixth triggers the sweep. The sweep keeps the order
    // of the survivors but shifts them, so each position in the index is written anew.
    if (gaps_ * 2 <= entries_.size()) return;
    std::erase_if(entries_, [](const Entry& e) { return e.target == nullptr; });
    gaps_ = 0;
    for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].target] = i;
}

}  // namespace engine
