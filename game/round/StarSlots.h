#pragma once

namespace engine {
class Node;
}

// The three achievement stars under the header, lit and put out as the round says. A slot
// shows a won star as its child "AchieveStar".
class StarSlots {
public:
    // The stars stand on `round`.
    explicit StarSlots(engine::Node& round);

    void showStars();
    void win(int achievement);
    void lose(int achievement);

private:
    engine::Node* slot(int achievement) const;

    engine::Node& round_;
};
