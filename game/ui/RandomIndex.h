#pragma once

// Uniform picks from the platform's random source, for the menus' random pictures.
class RandomIndex {
public:
    // An index below n, or -1 when there is nothing to pick from.
    static int below(int n);
    // 0 to 3: a line, or the variant of a picture set.
    static int ofFour();
};
