#pragma once

#include <string>
#include <vector>

#include "tools/checkdata/Catalog.h"
#include "tools/checkdata/Faults.h"

namespace checkdata {

// "assets/shapes.md", the drawings the art is painted over: one section per passenger,
// "## <number> <frame>" then a fenced block of rows (top first, 'X' a cell, '.' none),
// and a last section "## rare <frame>". It must show exactly the catalogue's shapes.
class ShapeSheetChecker {
public:
    static constexpr const char* FILE = "assets/shapes.md";

    struct Section {
        std::string label;  // a passenger number, or "rare"
        std::string frame;
        std::vector<std::string> rows;
    };

    explicit ShapeSheetChecker(Faults& faults) : faults_(faults) {}

    void check(const std::string& text, const Catalog& catalog);

    static std::vector<Section> parse(const std::string& text);

private:
    void checkSection(const Section& section, const std::string& frame, const std::vector<std::string>& rows,
                      const Place& place);

    Faults& faults_;
};

}  // namespace checkdata
