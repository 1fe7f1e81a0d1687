// The built-folder checks: the manifest's files and the passenger frames of the atlases.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Plist.h"
#include "engine/media/FrameList.h"
#include "tests/support/TempFolder.h"
#include "tools/checkdata/AssetChecker.h"

namespace fs = std::filesystem;
using checkdata::AssetChecker;
using checkdata::Catalog;
using checkdata::Faults;
using engine::Value;

namespace {

// Gives each test a folder of its own in place of the built assets, which the test fills with just
// the files its check needs.
class BuiltFolder : public ::testing::Test {
protected:
    fs::path root() const { return fs::path(temp_.path()); }

    void write(const std::string& name, const std::string& text) const { temp_.write(name, text); }

    // Builds the list with the engine's own FrameList and plist writer, so the checker meets the
    // engine's format. All frames share one rectangle, since the tests look at names alone; the
    // texture named is not written.
    void writeFrameList(const std::string& name, const std::vector<std::string>& frames) const {
        engine::FrameList list;
        list.texture = "tp/blocks0.pvr.ccz";
        for (const auto& f : frames) list.frames.push_back({f, engine::Rect(0, 0, 70, 70)});
        write(name, engine::plist::toXml(list.toValue()));
    }

    // A catalogue of one 1 x 2 passenger (its own faults, a short catalogue, are not looked at).
    static Catalog oneCatalog() {
        Faults ignored;
        // A cell's width and height are its column and row within the box, counted from zero: the
        // 1 x 2 box holds (0, 0) and (0, 1).
        Value cell0(engine::ValueMap{{"width", Value(0)}, {"height", Value(0)}});
        Value cell1(engine::ValueMap{{"width", Value(0)}, {"height", Value(1)}});
        Value entry(engine::ValueMap{{"width", Value(1)},
                                     {"height", Value(2)},
                                     {"image_filename", Value("p2_w1_h2.png")},
                                     {"blocks", Value(engine::ValueVector{cell0, cell1})}});
        Catalog catalog;
        catalog.read(Value(engine::ValueVector{entry}), ignored);
        return catalog;
    }

    static bool has(const Faults& faults, const std::string& message) {
        return std::ranges::find(faults.messages(), message) != faults.messages().end();
    }

private:
    TempFolder temp_;
};

TEST_F(BuiltFolder, ManifestNamesEveryMissingFileAndRefusesPathsOutside) {
    write("pzl/star00.png", "png");
    Faults faults;
    // Of the five lines, star00 exists and the blank one is passed over, which leaves three
    // faults. The last two are refused for their form, a step up with .. and an absolute path, and
    // not reported as missing.
    AssetChecker(root(), faults).checkManifest("pzl/star00.png\npzl/star01.png\n\n../secret.txt\n/etc/passwd\n");
    EXPECT_EQ(faults.messages().size(), 3u);
    EXPECT_TRUE(has(faults, "assets/manifest.txt: pzl/star01.png: missing from " + root().string()));
    EXPECT_TRUE(has(faults, "assets/manifest.txt: ../secret.txt: is not a path inside the asset folder"));
    EXPECT_TRUE(has(faults, "assets/manifest.txt: /etc/passwd: is not a path inside the asset folder"));
}

TEST_F(BuiltFolder, EveryFrameAndHighlightIsLookedUpInAllAtlases) {
    // The p00 pair is split over two lists and draws no fault. p2_w1_h2.png is in the first list
    // but its _lgt frame is in neither, which gives the one message expected.
    writeFrameList("tp/blocks0.plist", {"p2_w1_h2.png", "p00_w7_h6.png"});
    writeFrameList("tp/blocks1.plist", {"p00_w7_h6_lgt.png"});
    const Catalog catalog = oneCatalog();
    Faults faults;
    EXPECT_TRUE(AssetChecker(root(), faults).checkFrames(catalog));
    EXPECT_EQ(faults.messages(),
              std::vector<std::string>{"data/blocks.plist: entry 0: image_filename: frame \"p2_w1_h2_lgt.png\" is "
                                       "in no atlas (tp/blocks*.plist)"});
}

TEST_F(BuiltFolder, FramesAreSkippedUntilTheAtlasesAreBuilt) {
    const Catalog catalog = oneCatalog();
    Faults faults;
    // False says the frames were not checked because no frame list is there; no fault is added, so
    // unbuilt atlases do not count against the data.
    EXPECT_FALSE(AssetChecker(root(), faults).checkFrames(catalog));
    EXPECT_TRUE(faults.empty());
}

TEST_F(BuiltFolder, ABrokenFrameListIsAFault) {
    write("tp/blocks0.plist", "not a plist");
    const Catalog catalog = oneCatalog();
    Faults faults;
    AssetChecker(root(), faults).checkFrames(catalog);
    // An ASSERT, because front() on an empty vector is undefined. Just the prefix is compared; the
    // reason that follows it is left open.
    ASSERT_FALSE(faults.empty());
    EXPECT_TRUE(faults.messages().front().starts_with("tp/blocks0.plist: is no frame list: "))
        << faults.messages().front();
}

}  // namespace
