/*
 * Formats numbers for display and finds the full path of the share picture.
 */
#include "game/ui/Config.h"

#include <cstdio>
#include <vector>

#include "engine/core/FileUtils.h"

std::string Config::numberFormat(int value) {
    std::vector<int> groups;
    // Groups come out lowest first and are written in reverse: 1234567 leaves 567, then 234, then
    // the leading 1.
    while (value <= -1000 || value >= 1000) {
        groups.push_back(value % 1000);
        value /= 1000;
    }
    std::string text = std::to_string(value);
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        char group[16];
        // Remainders of a negative value are negative, but the leading group already shows the
        // sign: -1005 becomes "-1" and ",005".
        std::snprintf(group, sizeof group, ",%03d", *it < 0 ? -*it : *it);
        text += group;
    }
    return text;
}

std::string Config::getSnsFileName() {
    return engine::FileUtils::getInstance()->fullPathForFilename("sns/sns.png");
}
