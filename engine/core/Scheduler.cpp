/*
 * Runs each frame's callbacks in two passes, first the per-target updates and then the keyed
 * timers, both in the order they were added. Removal only marks an entry; purge erases marked ones
 * at once when idle, or at the end of update while dispatching_ is set. That keeps indexes and
 * Timer references valid while callbacks schedule and unschedule.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::~Scheduler() {
    for (Timer* timer : timers_) delete timer;
}

void Scheduler::scheduleUpdate(const void* target, Callback update, bool paused) {
    for (UpdateEntry& entry : updates_) {
        // A live entry keeps its place and paused state and only swaps its callback; one marked
        // removed is passed over, so a new entry is added.
        if (entry.target == target && !entry.removed) {
            entry.callback = std::move(update);
            return;
        }
    }
    updates_.push_back({target, std::move(update), paused, false});
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target) entry.removed = true;
    }
    if (!dispatching_) purge();
}

void Scheduler::schedule(const void* target, const std::string& key, Callback callback, float interval,
                         int times, float delay, bool paused) {
    if (times == 0) return;
    // Marked before the new timer is added, because findTimer returns the first live match and
    // would hide the newer one.
    if (Timer* old = findTimer(target, key)) old->removed = true;
    timers_.push_back(new Timer{target, key, std::move(callback), interval, times, delay, paused, false,
                                dispatching_});
    if (!dispatching_) purge();
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (Timer* timer = findTimer(target, key)) timer->removed = true;
    if (!dispatching_) purge();
}

void Scheduler::unscheduleAll(const void* target) {
    for (Timer* timer : timers_) {
        if (timer->target == target) timer->removed = true;
    }
    // Also purges the timers just marked, unless a dispatch is running.
    unscheduleUpdate(target);
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target) entry.paused = true;
    }
    for (Timer* timer : timers_) {
        if (timer->target == target) timer->paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target) entry.paused = false;
    }
    for (Timer* timer : timers_) {
        if (timer->target == target) timer->paused = false;
    }
}

void Scheduler::update(float dt) {
    dispatching_ = true;
    // Index loops: callbacks may append entries, which then wait for the next frame.
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        // Checked at each entry's turn, so an earlier callback can still cancel or pause a later
        // one in the same frame.
        if (updates_[i].removed || updates_[i].paused) continue;
        Callback callback = updates_[i].callback;  // the entry may go while it runs
        callback(dt);
    }
    for (Timer* timer : timers_) timer->fresh = false;
    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer* timer = timers_[i];
        if (!timer->removed && !timer->paused && !timer->fresh) fireTimer(*timer, dt);
    }
    dispatching_ = false;
    purge();
}

void Scheduler::fireTimer(Timer& timer, float dt) {
    // With interval 0.5, untilNext 0.2 and dt 1.3 the time left goes through -1.1, -0.6 and -0.1
    // to 0.4: three calls, each passed 0.5.
    timer.untilNext -= dt;
    // A long frame fires a timer as often as it fell due.
    while (!timer.removed && !timer.paused && timer.untilNext <= 1e-6f) {
        // Counted before the call, so during its last call the timer is already gone for
        // isScheduled and its key can be reused.
        if (timer.remaining != REPEAT_FOREVER && --timer.remaining == 0) timer.removed = true;
        timer.untilNext += timer.interval;
        Callback callback = timer.callback;
        callback(timer.interval > 0 ? timer.interval : dt);
        // An interval of 0 leaves untilNext due, so the loop would not end without this.
        if (timer.interval <= 0) break;  // an every-frame timer fires once a frame
    }
}

Scheduler::Timer* Scheduler::findTimer(const void* target, const std::string& key) {
    for (Timer* timer : timers_) {
        if (timer->target == target && timer->key == key && !timer->removed) return timer;
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const void* target, const std::string& key) const {
    return const_cast<Scheduler*>(this)->findTimer(target, key);
}

void Scheduler::purge() {
    std::erase_if(updates_, [](const UpdateEntry& e) { return e.removed; });
    std::erase_if(timers_, [](Timer* t) {
        if (!t->removed) return false;
        delete t;
        return true;
    });
}

}  // namespace engine
