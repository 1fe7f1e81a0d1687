#pragma once

#include <functional>

#include "engine/core/Node.h"

namespace engine {

// Something a menu can press: it looks selected while the finger is on it and runs its
// callback when the touch ends on it. Colour and opacity pass on to its pictures.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(Callback callback = nullptr);
    bool init() override { return init(nullptr); }
    bool init(Callback callback);
    const char* getClassName() const override { return "MenuItem"; }
    void addDumpProperties(ValueMap& properties) const override;

    // A disabled item ignores taps.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    // Runs the callback when enabled.
    virtual void activate();
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // Whether a world point falls inside the item's own rectangle (0, 0, content size).
    bool containsWorldPoint(Vec2 worldPoint) const;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
