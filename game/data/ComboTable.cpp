/*
 * Loads the combo file into a table and looks combos up by index or by pair. shared() keeps one
 * result per full path, and read() builds it through a DataFileReader, all or nothing.
 */
#include "game/data/ComboTable.h"

#include <algorithm>
#include <map>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "game/data/DataFileReader.h"
#include "game/data/DataRules.h"

using engine::ValueMap;
using engine::ValueVector;

const ComboTable& ComboTable::shared() {
    static std::map<std::string, ComboTable> byPath;
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(FILE);
    auto found = byPath.find(path);
    if (found == byPath.end()) {
        // A failed read is stored too, so its error is logged once and not retried. Adding to a
        // std::map moves no element, so references given out earlier stay valid.
        found = byPath.emplace(path, read(FILE)).first;
        if (!found->second.error().empty()) engine::log("%s", found->second.error().c_str());
    }
    return found->second;
}

ComboTable ComboTable::read(const std::string& file) {
    DataFileReader reader(file);
    ComboTable table;
    const ValueVector* list = reader.rootArray();
    for (int i = 0; list && i < static_cast<int>(list->size()); ++i) {
        const ValueMap* entry = reader.entry(*list, i, "combo");
        auto a = entry ? reader.integer(*entry, "BlockA") : std::nullopt;
        auto b = entry ? reader.integer(*entry, "BlockB") : std::nullopt;
        auto score = entry ? reader.integer(*entry, DataRules::COMBO_SCORE) : std::nullopt;
        auto name = entry ? reader.string(*entry, DataRules::COMBO_NAME) : std::nullopt;
        // Must come before the dereferences below: after a fault at least one of the four values
        // is empty.
        if (reader.failed()) break;
        table.entries_.push_back({*a, *b, *score, *name});
    }
    if (reader.failed()) {
        // Entries read before the fault are dropped, so no caller works with half a table. This
        // also covers a file whose root could not be read.
        table.entries_.clear();
        table.error_ = reader.error();
    }
    return table;
}

const Combo* ComboTable::at(int index) const {
    return index >= 0 && index < static_cast<int>(entries_.size()) ? &entries_[static_cast<size_t>(index)]
                                                                   : nullptr;
}

const Combo* ComboTable::formedBy(int a, int b) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Combo& c) { return c.pairs(a, b); });
    return it == entries_.end() ? nullptr : &*it;
}
