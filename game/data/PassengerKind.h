#pragma once

#include <string>
#include <vector>

// A passenger kind of the catalogue "data/blocks.plist", as a round may serve it.
struct PassengerKind {
    int number = 0;
    int width = 0;
    int height = 0;
    std::vector<int> blockXs;
    std::vector<int> blockYs;
    std::string imageFilename;
};
