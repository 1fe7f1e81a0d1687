/*
 * Holds the fixed data that turns the one map design into the separate lines. A station's number
 * is its place in the list, so the order of the spots must match the order of the stage file. The
 * tables contain vectors filled at program start, so a static object in another source file must
 * not read them while it is itself being initialised.
 */
#include "game/menu/LineMapTable.h"

// The 23 spots run anticlockwise from the bottom left, and the last, (200, 267), ends close to the
// first, (258, 204).
const LineMapTable LineMapTable::YAMANOTE{
    0,
    "data/yamanote_stage.plist",
    "stage_select/map_ya.jpg",
    "stage_select/ya_bg.png",
    "stage_select/icon_ya.png",
    {{258, 204}, {336, 165}, {419, 158}, {496, 192}, {551, 251}, {598, 310}, {626, 381}, {636, 457},
     {634, 541}, {623, 620}, {602, 694}, {558, 763}, {495, 818}, {420, 848}, {328, 844}, {252, 802},
     {203, 735}, {164, 666}, {141, 578}, {137, 497}, {143, 417}, {162, 336}, {200, 267}},
};

// The 17 spots wind up the picture: y rises from 189 to 824 while x swings between the sides.
const LineMapTable LineMapTable::SAIKYO{
    1,
    "data/saikyo_stage.plist",
    "stage_select/map_sa.jpg",
    "stage_select/sa_bg.png",
    "stage_select/icon_sa.png",
    {{194, 189},
     {316, 200},
     {441, 224},
     {565, 249},
     {632, 352},
     {526, 389},
     {409, 395},
     {294, 404},
     {179, 433},
     {141, 530},
     {208, 607},
     {321, 636},
     {451, 654},
     {561, 698},
     {469, 783},
     {341, 808},
     {209, 824}},
};

const LineMapTable LineMapTable::CHUO{
    2,
    "data/chuo_stage.plist",
    "stage_select/map_ch.jpg",
    "stage_select/ch_bg.png",
    "stage_select/icon_ch.png",
    {{150, 150}, {250, 156}, {350, 164}, {440, 172}, {530, 182}, {605, 262}, {565, 352}, {465, 356},
     {380, 360}, {295, 362}, {210, 364}, {155, 462}, {225, 540}, {345, 546}, {465, 552}, {570, 558},
     {615, 650}, {575, 740}, {485, 744}, {395, 748}, {305, 752}, {195, 756}, {215, 850}},
};

const LineMapTable LineMapTable::SOBU{
    3,
    "data/sobu_stage.plist",
    "stage_select/map_so.jpg",
    "stage_select/so_bg.png",
    "stage_select/icon_so.png",
    {{170, 150}, {260, 156}, {350, 163}, {440, 171}, {530, 181}, {605, 262}, {570, 352}, {480, 356},
     {400, 359}, {310, 362}, {205, 365}, {160, 462}, {220, 542}, {305, 546}, {395, 550}, {495, 554},
     {595, 558}, {600, 650}, {515, 742}, {420, 746}, {330, 750}},
};

// The area of -1 is what makes LineMapLayer leave out the stars.
const LineMapTable LineMapTable::TRAINING{
    TRAINING_AREA,        "data/tutorial_stage.plist", "tutorial/turtorial_bg.jpg",
    "tutorial/pr_bg.png", "tutorial/icon_pr.png",      {{180, 512}, {587, 512}},
};
