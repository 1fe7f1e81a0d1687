#pragma once

// The kind of scene last entered; kept in memory only.
enum CurrentScene { LOADING = 0, TITLE = 1, AREA_SELECT = 2, STAGE_SELECT = 3, GAME = 4 };
