#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/LineBreaker.h"

namespace engine {

// Where the fixed texts may break a line, worked out when the assets were built: a list of
// texts, each an array of its phrases. A text not in the list (one filled in at run time)
// breaks by the kinsoku rules alone.
class PhraseBreaks {
public:
    static PhraseBreaks& shared();

    // Replaces the list with the one in `file` (found through FileUtils); false, and an
    // empty list, when there is none.
    bool load(const std::string& file);
    void clear() { breaks_.clear(); }
    // The byte offsets a line of `text` may start at, or nullptr for an unknown text.
    const LineBreaker::Offsets* find(const std::string& text) const;

private:
    std::unordered_map<std::string, LineBreaker::Offsets> breaks_;
};

}  // namespace engine
