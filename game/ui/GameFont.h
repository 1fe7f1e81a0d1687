#pragma once

// The TTF font of every text of the game.
inline constexpr const char* GAME_FONT = "fonts/GenShinGothic-Medium.ttf";
