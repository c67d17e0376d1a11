/*
 * Tests the picture comparison expectLooksLikeIn() at its limits, against a grey 20 by 20
 * reference that the fixture saves in a temporary directory. Expected failures are caught with
 * EXPECT_NONFATAL_FAILURE, so that they do not fail the test itself.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "support/Screenshot.h"

namespace {

class ExpectLooksLikeTest : public testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIntValue("QUELDA_UPDATE_REFERENCES") == 1) GTEST_SKIP() << "references are being rewritten";
    ASSERT_TRUE(m_dir.isValid());
    m_reference = QImage(20, 20, QImage::Format_ARGB32);
    m_reference.fill(QColor(100, 100, 100));
    ASSERT_TRUE(m_reference.save(m_dir.filePath(QStringLiteral("grey.png"))));
  }

  // Recolours pixels along row 0, so count must not exceed the width of 20. The copy leaves the
  // reference untouched.
  QImage withPixels(int count, const QColor& color) const {
    QImage image = m_reference.copy();
    for (int i = 0; i < count; ++i) image.setPixelColor(i, 0, color);
    return image;
  }

  QTemporaryDir m_dir;
  QImage m_reference;
};

TEST_F(ExpectLooksLikeTest, ToleratesSmallChannelDifferencesAndFewPixels) {
  expectLooksLikeIn(m_dir.path(), m_reference, QStringLiteral("grey"));
  // A channel may differ by 16 on every pixel.
  QImage shifted(20, 20, QImage::Format_ARGB32_Premultiplied);
  // 116 and 84 lie exactly 16 above and below the grey of 100.
  shifted.fill(QColor(116, 84, 100));
  expectLooksLikeIn(m_dir.path(), shifted, QStringLiteral("grey"));
  // Two of 400 pixels are 0.5 %.
  expectLooksLikeIn(m_dir.path(), withPixels(2, Qt::red), QStringLiteral("grey"));
}

TEST_F(ExpectLooksLikeTest, FailsAndKeepsThePicturesWhenTooManyPixelsDiffer) {
  // 117 is 17 away from 100, just past the tolerance, and 3 of 400 pixels are 0.75 %, where 2
  // still pass.
  EXPECT_NONFATAL_FAILURE(expectLooksLikeIn(m_dir.path(), withPixels(3, QColor(117, 100, 100)), QStringLiteral("grey")),
                          "3 pixels differ");
  EXPECT_TRUE(QFileInfo::exists(screenshotDir() + QStringLiteral("/grey-diff.png")) ||
              QFileInfo::exists(screenshotDir() + QStringLiteral("/grey-diff@2x.png")));
  // The pixels are left uninitialized, as the sizes already differ.
  EXPECT_NONFATAL_FAILURE(expectLooksLikeIn(m_dir.path(), QImage(20, 21, QImage::Format_ARGB32), QStringLiteral("grey")),
                          "instead of the reference's 20x20");
  EXPECT_NONFATAL_FAILURE(expectLooksLikeIn(m_dir.path(), m_reference, QStringLiteral("missing")), "no reference");
}

}  // namespace
