/*
 * Runs the real packer as a child process on small PNG frames and loads what it writes through the
 * engine's own caches. The fixture keeps frames, key file and log in one temporary folder and lets
 * the packer write into the asset folder, which is the engine's search path, so a packed atlas is
 * found by its relative name. The tests compare loaded pixels with the pictures kept in memory, or
 * look at the exit code and message of a run that must fail.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/FileUtils.h"
#include "engine/media/SpriteFrameCache.h"
#include "tests/media/MediaFixture.h"

using namespace engine;

namespace {

struct ToolRun {
    // Stays -1 when the process cannot be started or is ended by a signal.
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

// Frames in their own folder, a key file, and the packer's output as the asset folder.
class AtlasPackTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        keyFile = sources.write("atlas_key.txt", "# test key\n01234567 89abcdef 0badf00d cafe1234\n");
        writeFrame("red.png", marked(10, 6, {255, 0, 0, 255}));
        writeFrame("green.png", marked(4, 12, {0, 255, 0, 128}));
        writeFrame("blue.png", marked(7, 7, {0, 0, 255, 255}));
    }

    void writeFrame(const std::string& name, const Image& image) {
        // Writing an empty file first yields the full path, with its folder in place, for
        // writeImage, which fails when the folder is missing.
        ASSERT_TRUE(writeImage(image, sources.write("frames/" + name, "")));
        frames[name] = image;
    }

    // Runs the packer without a shell; its output goes to a file of the fixture.
    ToolRun pack(std::vector<std::string> args) const {
        args.insert(args.begin(), TSUMEKOMI_ATLAS_PACK);
        std::vector<char*> argv;
        // argv points into the strings of args, so args must not change from here until the
        // process is started. posix_spawn expects the list to end with a null pointer.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string logPath = sources.path() + "tool.log";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The order counts: descriptor 1 is opened on the log first and then copied to 2, so
        // stdout and stderr share one file position and do not overwrite each other. O_TRUNC drops
        // the log of an earlier run.
        posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = 0;
        ToolRun run;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        run.output = FileUtils::getInstance()->getStringFromFile(logPath).value_or("");
        return run;
    }

    std::vector<std::string> normalArgs() const {
        return {"--key-file",
                keyFile,
                "--out-dir",
                assets.path(),
                "--name",
                "tp/test",
                sources.path() + "frames"};
    }

    TempFolder sources;
    std::string keyFile;
    std::map<std::string, Image> frames;
};

}  // namespace

TEST_F(AtlasPackTest, FramesComeBackByNameWithTheirSizesAndPixels) {
    const ToolRun run = pack(normalArgs());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    setTestKey();
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tp/test.plist"));
    std::vector<Rect> placed;
    for (const auto& [name, source] : frames) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        ASSERT_NE(frame, nullptr) << name;
        const Rect& r = frame->getRect();
        ASSERT_EQ(r.size, Size(static_cast<float>(source.width), static_cast<float>(source.height))) << name;
        const Image& atlas = frame->getTexture()->getImage();
        for (int y = 0; y < source.height; ++y) {
            for (int x = 0; x < source.width; ++x) {
                // Frame coordinates are moved by the rectangle's origin. The marker pixel in each
                // frame's top left corner exposes a flip, and green's alpha of 128 exposes colours
                // that were scaled by alpha.
                ASSERT_EQ(atlas.at(static_cast<int>(r.origin.x) + x, static_cast<int>(r.origin.y) + y),
                          source.at(x, y))
                    << name << " at " << x << "," << y;
            }
        }
        placed.push_back(r);
    }
    // At least two texels of padding between any two frames.
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Rect& a = placed[i];
            const Rect& b = placed[j];
            // A gap on one axis is enough: a frame ending at x = 10 needs its right neighbour to
            // start at 12 or later, whatever their y ranges are.
            const bool apart = a.getMaxX() + 2 <= b.getMinX() || b.getMaxX() + 2 <= a.getMinX() ||
                               a.getMaxY() + 2 <= b.getMinY() || b.getMaxY() + 2 <= a.getMinY();
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

TEST_F(AtlasPackTest, SameFramesGiveTheSameFiles) {
    ASSERT_EQ(pack(normalArgs()).exitCode, 0);
    // Holds the first run's bytes, since the second run writes to the same name.
    const auto first = FileUtils::getInstance()->getDataFromFile("tp/test.pvr.ccz");
    ASSERT_EQ(pack(normalArgs()).exitCode, 0);
    EXPECT_EQ(FileUtils::getInstance()->getDataFromFile("tp/test.pvr.ccz"), first);
}

TEST_F(AtlasPackTest, ErrorsExitNonZeroWithAMessageAndWriteNothing) {
    const std::string frameDir = sources.path() + "frames";
    const std::string badKey = sources.write("bad_key.txt", "# no key here\n12345 nope\n");
    sources.write("frames2/text.png", "not a png at all");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {"no key file",
         {"--key-file", sources.path() + "none.txt", "--out-dir", assets.path(), "--name", "tp/x", frameDir},
         "cannot read the key file"},
        {"malformed key",
         {"--key-file", badKey, "--out-dir", assets.path(), "--name", "tp/x", frameDir},
         "four 8-digit hexadecimal parts"},
        {"name climbing out",
         {"--key-file", keyFile, "--out-dir", assets.path(), "--name", "../x", frameDir},
         "bad atlas name"},
        {"no inputs", {"--key-file", keyFile, "--out-dir", assets.path(), "--name", "tp/x"}, "usage:"},
        {"unknown option",
         {"--shiny", "--out-dir", assets.path(), "--name", "tp/x", frameDir},
         "unknown or incomplete option"},
        {"missing input",
         {"--key-file", keyFile, "--out-dir", assets.path(), "--name", "tp/x", frameDir + "/none.png"},
         "no PNG file or folder"},
        {"broken frame",
         {"--key-file", keyFile, "--out-dir", assets.path(), "--name", "tp/x", sources.path() + "frames2"},
         "cannot decode"},
        {"same name twice",
         {"--key-file", keyFile, "--out-dir", assets.path(), "--name", "tp/x", frameDir, frameDir},
         "two frames are named"},
    };
    // The cases share one asset folder, so a tp/x.plist left by one would also fail those after
    // it. A packer that could not be started would pass the exit code check with -1, but not the
    // message check, as it prints nothing.
    for (const Case& c : cases) {
        const ToolRun run = pack(c.args);
        EXPECT_NE(run.exitCode, 0) << c.name;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << ": " << run.output;
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist("tp/x.plist")) << c.name;
    }
}

// The packer's default key file and the game's build setting must name the same key.
TEST_F(AtlasPackTest, DefaultKeyIsTheOneTheGameIsBuiltWith) {
    // Without --key-file the packer uses its default key. The atlas then loads only if that key
    // agrees with the one set from the four build macros.
    const ToolRun run = pack({"--out-dir", assets.path(), "--name", "tp/game", sources.path() + "frames"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    AtlasKey::set(TSUMEKOMI_ATLAS_KEY0, TSUMEKOMI_ATLAS_KEY1, TSUMEKOMI_ATLAS_KEY2, TSUMEKOMI_ATLAS_KEY3);
    EXPECT_NE(TextureCache::getInstance()->addImage("tp/game.pvr.ccz"), nullptr);
}
