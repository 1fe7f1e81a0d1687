/*
 * Holds a std::function and calls it whenever update runs, ignoring the time argument; an empty
 * function does nothing.
 */
#include "engine/core/actions/CallFunc.h"

#include "engine/core/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createRef<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

void CallFunc::update(float) {
    if (function_) function_();
}

}  // namespace engine
