#pragma once

// The round's children (tag equals z-order): views find their siblings, and scripts, dumps
// and tests find what is shown, by these.
struct RoundTags {
    enum Tag {
        TAG_POOL = 34,
        TAG_NEXT_SLOT = 35,
        TAG_CAR = 36,
        TAG_PLATFORM = 38,
        TAG_SHADOW = 39,
        // Under the police box, so that its sign stays in sight while the passenger shrinks.
        TAG_BLOCK_THROWN = 41,
        TAG_BLOCK = 42,
        TAG_DOOR_LEFT = 43,
        TAG_DOOR_RIGHT = 44,
        TAG_TRASH = 45,
        TAG_NEXT_TRAIN_MENU = 47,
        TAG_BLOCK_DRAGGED = 49,
        TAG_PREVIEW = 50,
        // The last seconds' blinking sign stays under the words a drop or a full car says.
        TAG_HURRY_UP = 52,
        TAG_FLOATING_SCORE = 53,
        TAG_STAR_2 = 54,
        TAG_STAR_1 = 55,
        TAG_STAR_0 = 56,
        TAG_COMBO_BG = 57,
        TAG_COMBO_NUM = 58,
        TAG_FULL_BG = 59,
        TAG_FULL_NUM = 60,
        TAG_PAUSE_MENU = 61,
        TAG_NOT_YET = 62,
        TAG_START_SIGN = 63,
        TAG_HEADER = 64,
        TAG_HEADER_BG = 65,
        TAG_PAUSE_WINDOW = 67,
        TAG_RESULT_WINDOW = 68,
    };
};
