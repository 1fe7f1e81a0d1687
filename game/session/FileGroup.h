#pragma once

// The groups a web page streams the shipped files in, after the first frame (the page's
// build, tools/web/page-files, sorts the folders into them): what the loading screen
// draws, what the title draws, what the screens after it draw, and the music.
namespace FileGroup {
inline constexpr const char* LOADING = "loading";
inline constexpr const char* TITLE = "title";
inline constexpr const char* PLAY = "play";
}  // namespace FileGroup
