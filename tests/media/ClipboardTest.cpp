#include <gtest/gtest.h>

#include "engine/media/Clipboard.h"

// Tests run without a window: the text goes nowhere and nothing fails.
TEST(ClipboardTest, WithoutAWindowThereIsNoClipboard) { EXPECT_FALSE(engine::setClipboardText("渋谷で10,000獲得!!")); }
