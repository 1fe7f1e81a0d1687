// The passenger pictures as the game draws them: frames of the three encrypted atlases,
// each exactly its passenger's box and transparent wherever the box has no cell.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Plist.h"
#include "engine/media/AtlasContainer.h"
#include "engine/media/AtlasKey.h"
#include "engine/media/FrameList.h"
#include "tests/assets/BuiltAssets.h"

using namespace engine;
using built_assets::folder;
using built_assets::readBytes;

namespace {

// Side of one cell in atlas pixels. A frame's expected size is its cell count times this: the rare
// passenger, 7 by 6 cells, must be 490 by 420 pixels.
constexpr int kCell = 70;

// Width and height count cells, not pixels. A cell inside the box but not in the set must be fully
// transparent in the picture.
struct Shape {
    std::string frame;
    int width = 0, height = 0;
    std::set<std::pair<int, int>> cells;  // (column, row), row 0 at the bottom
};

// A frame refers to its texture by index, so textures are only ever appended while the map is
// being filled.
struct Atlases {
    std::vector<Image> textures;
    std::map<std::string, std::pair<size_t, Rect>> frames;  // texture index and rectangle
};

// An atlas whose list or texture cannot be read is skipped whole. Its frames are then absent from
// the map and the texture count drops below three, which is what the first test looks at.
Atlases loadAtlases() {
    Atlases a;
    const auto key = AtlasKey::fromParts(TSUMEKOMI_ATLAS_KEY0, TSUMEKOMI_ATLAS_KEY1, TSUMEKOMI_ATLAS_KEY2,
                                         TSUMEKOMI_ATLAS_KEY3);
    for (int n = 0; n < 3; ++n) {
        const std::string base = "tp/blocks" + std::to_string(n);
        const auto list = plist::parse(readBytes(folder() / (base + ".plist")));
        const auto frames = list ? FrameList::fromValue(*list) : std::nullopt;
        auto texture = AtlasContainer::open(readBytes(folder() / (base + ".pvr.ccz")), key);
        if (!frames || !texture) continue;
        // The current size is the index the texture gets from the push_back after this loop, so
        // the frames have to be entered before it. A name found in two atlases ends up pointing at
        // the later one.
        for (const auto& f : frames->frames) a.frames[f.name] = {a.textures.size(), f.rect};
        a.textures.push_back(std::move(*texture));
    }
    return a;
}

class PassengerFrames : public ::testing::Test {
protected:
    // A function-local static, so the atlases are read and decrypted once and shared by the tests
    // in this process.
    static const Atlases& atlases() {
        static const Atlases a = loadAtlases();
        return a;
    }

    // Yields one shape per catalogue entry, then the rare passenger, which is added here by hand.
    // An unreadable catalogue leaves just the rare one, so callers have to check the count.
    static std::vector<Shape> shapes() {
        std::vector<Shape> out;
        const auto catalogue = plist::parse(readBytes(folder() / "data/blocks.plist"));
        if (catalogue && catalogue->getType() == Value::Type::Vector) {
            for (const Value& entry : catalogue->asValueVector()) {
                const auto& m = entry.asValueMap();
                Shape s{m.at("image_filename").asString(), m.at("width").asInt(), m.at("height").asInt(), {}};
                for (const Value& cell : m.at("blocks").asValueVector())
                    s.cells.insert({cell.asValueMap().at("width").asInt(), cell.asValueMap().at("height").asInt()});
                out.push_back(std::move(s));
            }
        }
        Shape rare{"p00_w7_h6.png", 7, 6, {}};  // the rare passenger fills its whole box
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 6; ++r) rare.cells.insert({c, r});
        out.push_back(std::move(rare));
        return out;
    }

    // Checks one frame against its shape; returns the first fault, empty when it is right.
    static std::string fault(const std::string& name, const Shape& s) {
        const auto it = atlases().frames.find(name);
        if (it == atlases().frames.end()) return "no such frame in the atlases";
        const Rect& r = it->second.second;
        // The size is checked before the pixels, so the loops below stay within a frame of the
        // expected dimensions.
        if (r.size.width != s.width * kCell || r.size.height != s.height * kCell)
            return "frame is " + std::to_string(int(r.size.width)) + " x " + std::to_string(int(r.size.height));
        const Image& tex = atlases().textures[it->second.first];
        const int left = int(r.origin.x), top = int(r.origin.y);
        for (int col = 0; col < s.width; ++col) {
            for (int row = 0; row < s.height; ++row) {
                const bool occupied = s.cells.count({col, row}) > 0;
                // Image rows run down from the top while cell rows run up from the bottom, hence
                // the flip. In a box 6 cells high, row 0 starts 5 * 70 = 350 pixels below the
                // frame's top and row 5 starts at the top itself.
                const int cellTop = top + (s.height - 1 - row) * kCell;
                int opaque = 0;
                for (int y = cellTop; y < cellTop + kCell; ++y)
                    for (int x = left + col * kCell; x < left + (col + 1) * kCell; ++x) opaque += tex.at(x, y).a > 0;
                // One faintly visible pixel is enough to fail an empty cell. An occupied cell may
                // have rounded or open edges and needs just half of its 4900 pixels, 2450, to
                // show.
                if (!occupied && opaque > 0)
                    return "empty cell (" + std::to_string(col) + ", " + std::to_string(row) + ") has " +
                           std::to_string(opaque) + " visible pixels";
                if (occupied && opaque < kCell * kCell / 2)
                    return "cell (" + std::to_string(col) + ", " + std::to_string(row) + ") is mostly blank";
            }
        }
        return "";
    }
};

}  // namespace

TEST_F(PassengerFrames, AllThreeAtlasesOpenWithTheBuildKey) {
    EXPECT_EQ(atlases().textures.size(), 3u) << "tp/blocks0..2 in " << folder();
}

TEST_F(PassengerFrames, EveryPassengerAndHighlightCoversExactlyItsCells) {
    const auto all = shapes();
    // Fatal, because with an unreadable catalogue the loop would check the rare passenger alone
    // and could still pass.
    ASSERT_GE(all.size(), 29u) << "28 passengers of data/blocks.plist and the rare one";
    for (const Shape& s : all) {
        std::string highlight = s.frame;
        // Turns "p00_w7_h6.png" into "p00_w7_h6_lgt.png". A frame name without ".png" would make
        // replace throw std::out_of_range.
        highlight.replace(highlight.find(".png"), 4, "_lgt.png");
        for (const std::string& name : {s.frame, highlight}) EXPECT_EQ(fault(name, s), "") << name;
        // The mirrored drawing covers the mirrored cells.
        Shape mirrored = s;
        mirrored.cells.clear();
        // Columns are reflected within the box and rows stay: at width 3, column 0 becomes 2 and
        // column 1 stays 1.
        for (const auto& [column, row] : s.cells) mirrored.cells.insert({s.width - 1 - column, row});
        std::string name = s.frame;
        name.replace(name.find(".png"), 4, "_mir.png");
        EXPECT_EQ(fault(name, mirrored), "") << name;
    }
}
