#pragma once

#include <vector>

#include "engine/core/Geometry.h"

// What one line map differs by: its files and where its stations sit on its map picture
// (picture coordinates, origin at the lower left). One design draws every line from these.
struct LineMapTable {
    static constexpr int TRAINING_AREA = -1;

    int area;  // StageManager::AreaNumber, or TRAINING_AREA
    const char* stageFile;
    const char* mapPicture;
    const char* stationPicture;
    const char* trainIcon;
    std::vector<engine::Vec2> stations;

    static const LineMapTable YAMANOTE, SAIKYO, CHUO, SOBU, TRAINING;
};
