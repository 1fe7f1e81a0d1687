#include "engine/core/Director.h"

int main() {
    engine::Director::getInstance();
    engine::Director::reset();
    return 0;
}
