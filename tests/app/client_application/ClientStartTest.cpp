// What the client's start, before its application object exists, leaves in force for the whole run.
#include <gtest/gtest.h>

#include "views/emoticons/EmoticonConfig.h"

TEST(ClientStartTest, EmoticonsAreDrawnWithTheColourEmojiFont) {
  EXPECT_EQ(EmoticonConfig::instance()->emoticonsSource(), EmoticonConfig::EmojiFont);
}
