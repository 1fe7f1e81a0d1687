#include "engine/media/FileOffer.h"

namespace engine {

// The desktop's data folder is the player's own to open.
bool offerFile(const std::string&, const std::string&) { return false; }

}  // namespace engine
