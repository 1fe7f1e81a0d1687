#include "game/menu/LineMapTable.h"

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
    {{146, 174}, {233, 188}, {321, 202}, {420, 226}, {510, 255}, {591, 295}, {551, 360}, {458, 383},
     {370, 404}, {287, 425}, {178, 464}, {153, 544}, {215, 600}, {294, 623}, {375, 638}, {461, 650},
     {540, 670}, {602, 733}, {537, 784}, {436, 813}, {352, 828}, {260, 846}, {185, 873}},
};

const LineMapTable LineMapTable::SOBU{
    3,
    "data/sobu_stage.plist",
    "stage_select/map_so.jpg",
    "stage_select/so_bg.png",
    "stage_select/icon_so.png",
    {{204, 146}, {290, 162}, {377, 187}, {462, 209}, {542, 230}, {607, 282}, {588, 367},
     {521, 418}, {443, 448}, {362, 471}, {276, 490}, {185, 507}, {152, 588}, {235, 617},
     {321, 637}, {403, 653}, {495, 670}, {580, 697}, {595, 783}, {522, 831}, {443, 870}},
};

const LineMapTable LineMapTable::TRAINING{
    TRAINING_AREA,        "data/tutorial_stage.plist", "tutorial/turtorial_bg.jpg",
    "tutorial/pr_bg.png", "tutorial/icon_pr.png",      {{180, 512}, {587, 512}},
};
