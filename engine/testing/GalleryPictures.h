#pragma once

#include <string>

#include "engine/media/Image.h"

namespace engine {

// The pictures of the gallery, drawn in code so the gallery needs no shipped file.
class GalleryPictures {
public:
    // Cells of the digit map: '0' to '9' in one row.
    static constexpr int DIGIT_WIDTH = 24, DIGIT_HEIGHT = 36;

    static constexpr Color4B WINDOW_FILL{250, 240, 215, 255};
    static constexpr Color4B WINDOW_BORDER{120, 70, 40, 255};
    static constexpr Color4B BAR_FILL{90, 200, 90, 255};
    static constexpr Color4B BUTTON_FILL{70, 130, 230, 255};

    // Writes every picture and the burst's settings into `folder` (ending in '/');
    // false when one cannot be written.
    static bool writeAll(const std::string& folder);

    static Image arrow();
    static Image window();
    static Image bar();
    static Image button(Color4B fill);
    static Image toggle(bool on);
    static Image digits();
    static Image spark();
};

}  // namespace engine
