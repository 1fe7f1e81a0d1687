#pragma once

#include <string>

namespace engine {

// Offers a file the game wrote to the player to keep, under `name`: on a web page, whose
// folder the player cannot open, a download; elsewhere the file stays where it is, for the
// player to take from the data folder. The backend defines it. Returns whether it was offered.
bool offerFile(const std::string& fullPath, const std::string& name);

}  // namespace engine
