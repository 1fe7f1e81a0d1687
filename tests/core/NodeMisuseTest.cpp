/*
 * Checks how a node answers a child added while it has a parent and a lookup that finds nothing
 * fitting, and that correct lookups log nothing. One table holds each misuse as a call and the
 * start of its line, and two tests walk it. misuseStopsTheRun() decides which of them runs and
 * which is skipped. Where the build stops, each call must end a child process with its line;
 * elsewhere each call must log one line and leave the tree unchanged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Log.h"
#include "engine/core/Misuse.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// root > header (tag 34) > bg (a LayerColor, tag 35), loose: the tree alone is tested.
class NodeMisuse : public ::testing::Test {
protected:
    void SetUp() override {
        // root_ gets neither a name nor a tag, so the expected lines call it "Node (tag -1)".
        root_ = Node::create();
        header_ = Node::create();
        header_->setName("header");
        root_->addChild(header_, 0, 34);
        bg_ = LayerColor::create({0, 0, 0, 255}, 1, 1);
        bg_->setName("bg");
        header_->addChild(bg_, 0, 35);
    }
    void TearDown() override { Director::reset(); }

    Node* root_ = nullptr;
    Node* header_ = nullptr;
    Node* bg_ = nullptr;
};

struct MisuseCase {
    const char* what;
    // The add cases return nullptr themselves, so adds and lookups can be checked in the same way.
    std::function<Node*(Node& root, Node& header, Node& bg)> call;
    // The start of the message, not always the whole: the case that keeps its tag ends at "under
    // tag 35".
    std::string line;
};

// gtest's death-test matcher takes a regular expression; the lines are plain text.
std::string literally(const std::string& text) {
    std::string pattern;
    for (char c : text) {
        // "(tag 34)" becomes "\(tag 34\)"; without the backslashes the brackets would form a group
        // and match no bracket in the output.
        if (std::string("()[]{}.*+?^$|\\").find(c) != std::string::npos) pattern += '\\';
        pattern += c;
    }
    return pattern;
}

const MisuseCase MISUSES[] = {
    {"a child with a parent, under a new tag", [](Node& root, Node&, Node& bg) { root.addChild(&bg, 0, 9); return nullptr; },
     "misuse: Node (tag -1) cannot add LayerColor \"bg\" (tag 35) under tag 9: it already has the parent Node \"header\" (tag 34)"},
    {"a child with a parent, under a new name",
     [](Node& root, Node&, Node& bg) { root.addChild(&bg, 0, "renamed"); return nullptr; },
     "misuse: Node (tag -1) cannot add LayerColor \"bg\" (tag 35) under tag 35: it already has the parent Node \"header\" (tag 34)"},
    {"a child with a parent, keeping its tag", [](Node& root, Node&, Node& bg) { root.addChild(&bg, 2); return nullptr; },
     "misuse: Node (tag -1) cannot add LayerColor \"bg\" (tag 35) under tag 35"},
    {"a child to its own parent again", [](Node&, Node& header, Node& bg) { header.addChild(&bg, 0, 9); return nullptr; },
     "misuse: Node \"header\" (tag 34) cannot add LayerColor \"bg\" (tag 35) under tag 9: it already has the parent Node \"header\""},
    {"a missing child", [](Node& root, Node&, Node&) { return root.requireChild(7); },
     "misuse: Node (tag -1) has no child of tag 7"},
    {"a path missing its last step", [](Node& root, Node&, Node&) { return root.requireChild({34, 99}); },
     "misuse: Node \"header\" (tag 34) has no child of tag 99"},
    {"a path missing its first step", [](Node& root, Node&, Node&) { return root.requireChild({99, 35}); },
     "misuse: Node (tag -1) has no child of tag 99"},
    {"a child of another class",
     [](Node& root, Node&, Node&) -> Node* { return root.requireChild<Scene>({34, 35}); },
     "misuse: Node \"header\" (tag 34) has LayerColor \"bg\" (tag 35), not of the class asked for"},
};

}  // namespace

TEST_F(NodeMisuse, CheckedLookupsFollowAPathOfTagsSilently) {
    LogCapture log;
    EXPECT_EQ(root_->requireChild(34), header_);
    EXPECT_EQ(root_->requireChild({34, 35}), bg_);
    EXPECT_EQ(root_->requireChild<LayerColor>({34, 35}), bg_);
    EXPECT_TRUE(log.lines().empty());
}

// Debug and sanitizer builds stop at the line, so the suite catches any misuse.
TEST_F(NodeMisuse, StopsTheRunWithOneLineWhereTheBuildSaysSo) {
    if (!misuseStopsTheRun()) GTEST_SKIP() << "this build carries on after a misuse";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const MisuseCase& misuse : MISUSES) {
        SCOPED_TRACE(misuse.what);
        // The call runs in a child process, so the tree here stays as SetUp built it for the next
        // case.
        EXPECT_DEATH(misuse.call(*root_, *header_, *bg_), literally(misuse.line));
    }
}

// A release build logs the line and carries on with the tree as it was.
TEST_F(NodeMisuse, LogsOneLineAndLeavesTheTreeAsItWasElsewhere) {
    if (misuseStopsTheRun()) GTEST_SKIP() << "this build stops at a misuse";
    for (const MisuseCase& misuse : MISUSES) {
        SCOPED_TRACE(misuse.what);
        LogCapture log;
        EXPECT_EQ(misuse.call(*root_, *header_, *bg_), nullptr);
        // An ASSERT, because the next check reads the first line.
        ASSERT_EQ(log.lines().size(), 1u);
        // With position 0, rfind can match at the very start and nowhere else.
        EXPECT_EQ(log.lines()[0].rfind(misuse.line, 0), 0u) << log.lines()[0];
        // One tree serves the whole table, so these checks also show that the next case starts
        // from the same state.
        EXPECT_EQ(bg_->getParent(), header_);
        EXPECT_EQ(bg_->getTag(), 35);
        EXPECT_EQ(bg_->getName(), "bg");
        EXPECT_EQ(header_->getChildren(), std::vector<Node*>{bg_});
        EXPECT_EQ(root_->getChildren(), std::vector<Node*>{header_});
    }
}
