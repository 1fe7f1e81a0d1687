#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/progress/SaveFault.h"

// Tells the player that progress could not be saved: 保存できませんでした and, where the
// system says why in words a player knows, the reason. The window stays due until its OK
// is pressed, over whatever screen is running, even one that replaces the screen it opened on.
class SaveNotice {
public:
    static constexpr const char* TITLE = "保存できませんでした";
    static constexpr const char* NAME = "SaveNotice";

    // Looks each frame for a save that failed since the last notice.
    static void watch();
    static std::vector<std::string> linesFor(const SaveFault& fault);

private:
    static void frame();
    static std::optional<SaveFault>& due();
};
