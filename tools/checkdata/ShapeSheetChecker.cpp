/*
 * Compares the drawings in the shape sheet with the catalogue. parse splits the text into
 * sections, then check looks up one section for each passenger that was read, plus the rare one,
 * and checkSection compares its frame name and rows. A final count catches surplus sections that
 * no lookup asked for.
 */
#include "tools/checkdata/ShapeSheetChecker.h"

#include <algorithm>
#include <sstream>

#include "tools/checkdata/GameFacts.h"

namespace checkdata {

namespace {

constexpr const char* RARE = "rare";
constexpr const char* FENCE = "```";

const ShapeSheetChecker::Section* findSection(const std::vector<ShapeSheetChecker::Section>& sections,
                                              const std::string& label) {
    // The first section with the label wins; a later one with the same label is never compared.
    auto it = std::ranges::find(sections, label, &ShapeSheetChecker::Section::label);
    return it == sections.end() ? nullptr : &*it;
}

}  // namespace

std::vector<ShapeSheetChecker::Section> ShapeSheetChecker::parse(const std::string& text) {
    std::vector<Section> sections;
    std::istringstream lines(text);
    bool inDrawing = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("## ")) {
            std::istringstream words(line.substr(3));
            Section s;
            words >> s.label >> s.frame;
            sections.push_back(std::move(s));
            // A new heading ends a drawing whose fence was left open, so the text after it is not
            // taken for rows.
            inDrawing = false;
        } else if (line.starts_with(FENCE) && !sections.empty()) {
            // Fences before the first heading are ignored, so inDrawing can be true only once
            // sections.back() exists.
            inDrawing = !inDrawing;
        } else if (inDrawing) {
            sections.back().rows.push_back(line);
        }
    }
    return sections;
}

void ShapeSheetChecker::check(const std::string& text, const Catalog& catalog) {
    const auto sections = parse(text);
    for (const auto& p : catalog.entries()) {
        if (!p) continue;
        const Place place = Place{FILE}.atEntry(p->number);
        const Section* s = findSection(sections, std::to_string(p->number));
        if (!s) {
            faults_.add(place, std::string("has no drawing of this passenger of ") + Catalog::FILE);
        } else {
            checkSection(*s, p->frame, p->shape.drawing(), place);
        }
    }
    const Section* rare = findSection(sections, RARE);
    const std::vector<std::string> full(facts::RARE_HEIGHT, std::string(facts::RARE_WIDTH, 'X'));
    if (!rare) {
        faults_.add(Place{FILE}, "has no drawing of the rare passenger");
    } else {
        checkSection(*rare, std::string(facts::RARE_FRAME), full, Place{FILE}.atKey(RARE));
    }
    // Entries that failed to read still count: 28 catalogue entries call for 29 sections.
    const size_t expected = catalog.entries().size() + 1;
    if (sections.size() != expected) {
        faults_.add(Place{FILE}, "has " + std::to_string(sections.size()) + " sections, the catalogue and the rare "
                                 "passenger make " + std::to_string(expected));
    }
}

void ShapeSheetChecker::checkSection(const Section& section, const std::string& frame,
                                     const std::vector<std::string>& rows, const Place& place) {
    if (section.frame != frame) {
        faults_.add(place, "names \"" + section.frame + "\", the data names \"" + frame + "\"");
    }
    // Rows are compared as whole strings, so a trailing space or an extra line is a difference.
    if (section.rows != rows) faults_.add(place, std::string("drawing differs from the cells in ") + Catalog::FILE);
}

}  // namespace checkdata
