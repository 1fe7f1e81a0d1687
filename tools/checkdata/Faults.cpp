/*
 * Builds the location text of fault lines: each step copies the Place, so one parent can be
 * extended many times, and entry 3 with key Score prints as "data/combo.plist: entry 3: Score"
 * before the message.
 */
#include "tools/checkdata/Faults.h"

namespace checkdata {

Place Place::atEntry(int index) const {
    Place p = *this;
    p.entry = index;
    return p;
}

Place Place::atKey(const std::string& name) const {
    Place p = *this;
    p.key = key.empty() ? name : key + "." + name;
    return p;
}

Place Place::atIndex(int index) const {
    Place p = *this;
    p.key += "[" + std::to_string(index) + "]";
    return p;
}

std::string Place::toString() const {
    std::string text = file;
    // Entry 0 is a real entry; the default -1 leaves this part out.
    if (entry >= 0) text += ": entry " + std::to_string(entry);
    if (!key.empty()) text += ": " + key;
    return text;
}

void Faults::add(const Place& place, const std::string& message) {
    messages_.push_back(place.toString() + ": " + message);
}

}  // namespace checkdata
