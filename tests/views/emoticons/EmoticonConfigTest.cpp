// The process-wide choice of the emoticon pictures' source.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "views/emoticons/EmoticonConfig.h"

// The instance is shared by the whole process, so a source set here would stay for later tests;
// hence the check for Svg at the start and the return to it. Setting the current source again
// emits nothing, so the count runs 0, 1, 1, 2.
TEST(EmoticonConfigTest, StartsWithSvgAndSignalsOnlyChanges) {
  EmoticonConfig* config = EmoticonConfig::instance();
  ASSERT_EQ(config, EmoticonConfig::instance());
  ASSERT_EQ(config->emoticonsSource(), EmoticonConfig::Svg) << "no test may leave the source changed";
  QSignalSpy changed(config, &EmoticonConfig::emoticonsSourceChanged);
  config->setEmoticonsSource(EmoticonConfig::Svg);
  EXPECT_EQ(changed.count(), 0);
  config->setEmoticonsSource(EmoticonConfig::EmojiFont);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(config->emoticonsSource(), EmoticonConfig::EmojiFont);
  config->setEmoticonsSource(EmoticonConfig::EmojiFont);
  EXPECT_EQ(changed.count(), 1);
  config->setEmoticonsSource(EmoticonConfig::Svg);
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(static_cast<int>(EmoticonConfig::Svg), 0);
  EXPECT_EQ(static_cast<int>(EmoticonConfig::EmojiFont), 1);
}
