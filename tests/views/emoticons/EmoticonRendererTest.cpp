// The renderer's pictures from either source, its cache and the switch between the sources.
#include <gtest/gtest.h>

#include <optional>

#include "LogCapture.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonConfig.h"
#include "views/emoticons/EmoticonList.h"
#include "views/emoticons/impl/EmoticonRendererImpl.h"

namespace {

// The source is a process-wide setting, so each test must begin and end on Svg. SetUp checks this
// and TearDown restores it.
class EmoticonRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so a source left over from elsewhere shows up
    // here and not as a puzzling picture mismatch later.
    ASSERT_EQ(EmoticonConfig::instance()->emoticonsSource(), EmoticonConfig::Svg);
    // A change of source empties the cache: every test starts from an empty one.
    EmoticonConfig::instance()->setEmoticonsSource(EmoticonConfig::EmojiFont);
    // The detour through EmojiFont makes both calls real changes of source, and the second one
    // leaves Svg active for the test.
    EmoticonConfig::instance()->setEmoticonsSource(EmoticonConfig::Svg);
  }
  // Runs even when an ASSERT ended the test early, so the next SetUp finds Svg again.
  void TearDown() override { EmoticonConfig::instance()->setEmoticonsSource(EmoticonConfig::Svg); }

  static emoticons_impl::EmoticonRendererImpl* renderer() { return emoticons_impl::EmoticonRendererImpl::instance(); }
  // The tests spell out cache keys such as "grinning-face#24", so they depend on the first
  // emoticon of the list having that name.
  static const Emoticon* grinningFace() { return EmoticonList::instance()->emoticonsAll().first(); }

  // Opaque pixels: a drawing, not an empty picture.
  static int opaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      // The comparison adds 0 or 1. Alpha 129 to 255 counts, so faint antialiased edges do not.
      for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 128;
    }
    return count;
  }
};

}  // namespace

TEST_F(EmoticonRendererTest, IsTheOneInstance) {
  EXPECT_EQ(EmoticonRenderer::instance(), renderer());
  EXPECT_EQ(renderer()->parent(), nullptr);
}

TEST_F(EmoticonRendererTest, CachesEachEmoticonAndSize) {
  // The key is the emoticon's name, "#" and the requested size.
  EXPECT_EQ(emoticons_impl::EmoticonRendererImpl::cacheKey(grinningFace(), 48), "grinning-face#48");
  const QImage first = renderer()->render(grinningFace(), 24);
  const QImage again = renderer()->render(grinningFace(), 24);
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first, again);
  // operator== compares pixels and would also accept a second, identical drawing. Equal QImage
  // cache keys show that both images share the same data.
  EXPECT_EQ(first.cacheKey(), again.cacheKey()) << "the second call hands out the cached picture";
  const QImage larger = renderer()->render(grinningFace(), 48);
  EXPECT_EQ(larger.size(), QSize(48, 48));
  // Three calls leave two entries, because the repeated size 24 added none.
  EXPECT_EQ(renderer()->cachedImages().size(), 2);
  EXPECT_TRUE(renderer()->cachedImages().contains("grinning-face#24"));
  EXPECT_TRUE(renderer()->cachedImages().contains("grinning-face#48"));
}

TEST_F(EmoticonRendererTest, SvgPicturesKeepTheirAspectAtTheRequestedHeight) {
  const Emoticon wide("x", "tests", "test-wide", "tests/wide.svg", EmoticonSignInfo());
  // The file's aspect is 5:4: height 32 gives width 32 * 5 / 4 = 40, and height 20 below gives 25.
  EXPECT_EQ(renderer()->render(&wide, 32).size(), QSize(40, 32));
  const QImage small = renderer()->render(&wide, 20);
  EXPECT_EQ(small.size(), QSize(25, 20));
  EXPECT_EQ(small.format(), QImage::Format_ARGB32_Premultiplied);
  // qRgb sets alpha to 255, so the pixel near the centre must be fully opaque as well as of this
  // colour.
  EXPECT_EQ(small.pixel(12, 10), qRgb(0x40, 0xb0, 0xd0));

  const QImage face = renderer()->render(grinningFace(), 32);
  EXPECT_EQ(face.size(), QSize(32, 32));
  // More than 512 of the 1024 pixels must be opaque.
  EXPECT_GT(opaquePixels(face), 32 * 32 / 2);
}

TEST_F(EmoticonRendererTest, MissingOrBrokenSvgGivesNullAndLogsEveryTime) {
  for (const char* path : {"tests/missing.svg", "tests/broken.svg"}) {
    SCOPED_TRACE(path);
    const Emoticon emoticon("x", "tests", QString("test-") + path, path, EmoticonSignInfo());
    LogCapture log;
    EXPECT_TRUE(renderer()->render(&emoticon, 24).isNull());
    EXPECT_TRUE(renderer()->render(&emoticon, 24).isNull());
    const QString line =
        QString("Failed to create valid SVG renderer from file: \":/svg_emoticons_impl/%1\"").arg(path);
    // Two calls give two messages: a failure is not remembered, so the file is tried again each
    // time.
    EXPECT_EQ(log.messages(QtCriticalMsg).count(line), 2) << log.messages().join("\n").toStdString();
    EXPECT_TRUE(renderer()->cachedImages().isEmpty());
  }
}

TEST_F(EmoticonRendererTest, EmojiFontDrawsTheGlyphAndNeverCachesNull) {
  EmoticonConfig::instance()->setEmoticonsSource(EmoticonConfig::EmojiFont);
  const QImage face = renderer()->render(grinningFace(), 32);
  EXPECT_EQ(face.size(), QSize(32, 32));
  // The bound is 341 of 1024 pixels, lower than the half asked of the SVG face.
  EXPECT_GT(opaquePixels(face), 32 * 32 / 3);
  // The font needs no SVG: the pictures of a missing file still come.
  const Emoticon missing(grinningFace()->unicodeText(), "tests", "test-font-only", "tests/missing.svg",
                         EmoticonSignInfo());
  EXPECT_FALSE(renderer()->render(&missing, 24).isNull());
  // Sizes 1 and 0 give a null picture although the font has the glyph.
  EXPECT_TRUE(renderer()->render(grinningFace(), 1).isNull());
  EXPECT_TRUE(renderer()->render(grinningFace(), 0).isNull());
  EXPECT_FALSE(renderer()->cachedImages().contains("grinning-face#1"));
  // The entries are the face at 32 and "test-font-only" at 24. The two null results left none.
  EXPECT_EQ(renderer()->cachedImages().size(), 2);
}

TEST_F(EmoticonRendererTest, ChangingTheSourceEmptiesTheCacheAndDrawsAnew) {
  const QImage fromSvg = renderer()->render(grinningFace(), 40);
  EXPECT_EQ(renderer()->cachedImages().size(), 1);
  EmoticonConfig::instance()->setEmoticonsSource(EmoticonConfig::EmojiFont);
  EXPECT_TRUE(renderer()->cachedImages().isEmpty());
  const QImage fromFont = renderer()->render(grinningFace(), 40);
  ASSERT_FALSE(fromFont.isNull());
  EXPECT_NE(fromFont.cacheKey(), fromSvg.cacheKey());
  // The SVG wraps a 64-pixel glyph scaled down, the font draws at 40 pixels: not the same pixels.
  EXPECT_NE(fromFont, fromSvg);
  EmoticonConfig::instance()->setEmoticonsSource(EmoticonConfig::Svg);
  EXPECT_TRUE(renderer()->cachedImages().isEmpty());
  // The cache was just emptied, so this is a new drawing. The comparison is by pixels and shows
  // that the SVG draws the same way twice.
  EXPECT_EQ(renderer()->render(grinningFace(), 40), fromSvg);
}

// An emoticon passed in may be short-lived: a later one made at the same address draws its own
// file, never the picture of the one that was there before.
TEST_F(EmoticonRendererTest, AnEmoticonAtTheAddressOfOneGoneDrawsItsOwnFile) {
  // std::optional keeps its value inside itself, so each emplace builds the new emoticon at the
  // same address.
  std::optional<Emoticon> emoticon;
  emoticon.emplace("x", "tests", "test-wide-first", "tests/wide.svg", EmoticonSignInfo());
  EXPECT_EQ(renderer()->render(&*emoticon, 20).size(), QSize(25, 20));
  emoticon.reset();
  emoticon.emplace("x", "tests", "test-missing-second", "tests/missing.svg", EmoticonSignInfo());
  // The size is the same as before, so a cache keyed by address would hand out the 25x20 picture
  // here instead of null.
  EXPECT_TRUE(renderer()->render(&*emoticon, 20).isNull());
  emoticon.reset();
  emoticon.emplace("x", "tests", "test-face-third", grinningFace()->svgPath(), EmoticonSignInfo());
  // The square size tells the face apart from the wide picture drawn first.
  EXPECT_EQ(renderer()->render(&*emoticon, 20).size(), QSize(20, 20));
}
