#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Per-frame updates and keyed timers, grouped by an opaque target (a node).
// A paused target's updates and timers wait; entries added inside a callback start
// with the next frame.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr int REPEAT_FOREVER = -1;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(const void* target, Callback update, bool paused);
    void unscheduleUpdate(const void* target);
    // `times` calls in all (REPEAT_FOREVER for no end), the first `delay` seconds from now,
    // then every `interval`. A key already in use for the target is replaced.
    void schedule(const void* target, const std::string& key, Callback callback, float interval,
                  int times, float delay, bool paused);
    void unschedule(const void* target, const std::string& key);
    void unscheduleAll(const void* target);
    bool isScheduled(const void* target, const std::string& key) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    // One frame: every update, then every timer due (as many times as it is due).
    void update(float dt);

private:
    struct UpdateEntry {
        const void* target;
        Callback callback;
        bool paused;
        bool removed;
    };
    struct Timer {
        const void* target;
        std::string key;
        Callback callback;
        float interval;
        int remaining;  // REPEAT_FOREVER or calls left
        float untilNext;
        bool paused;
        bool removed;
        bool fresh;  // added during this frame's dispatch
    };
    Timer* findTimer(const void* target, const std::string& key);
    const Timer* findTimer(const void* target, const std::string& key) const;
    void fireTimer(Timer& timer, float dt);
    void purge();

    std::vector<UpdateEntry> updates_;
    std::vector<Timer*> timers_;
    bool dispatching_ = false;
};

}  // namespace engine
