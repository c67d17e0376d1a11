#include <gtest/gtest.h>

#include "model_types/ThumbnailPictureSize.h"

// The text comes from another user's thumbnail: only the exact form with sides in bounds counts.
TEST(ThumbnailPictureSizeTest, OnlyTwoSidesInBoundsInTheExactFormAreASize) {
  EXPECT_EQ(ThumbnailPictureSize::textKey(), "PictureSize");
  for (const QSize& size : {QSize(1, 1), QSize(4000, 3000), QSize(ThumbnailPictureSize::MaxSide, 7)}) {
    EXPECT_EQ(ThumbnailPictureSize::fromText(ThumbnailPictureSize::toText(size)), size);
  }
  EXPECT_EQ(ThumbnailPictureSize::toText(QSize(64, 48)), "64x48");
  for (const char* text : {"", "64", "64x", "x48", "0x48", "64x0", "-64x48", "64X48", " 64x48", "64x48 ", "064x48",
                           "64x48x1", "1048577x1", "9999999x1", "99999999999x1", "６４x48", "64,48", "145x15\n",
                           "145x15\r\n", "145\nx15", "\n145x15"}) {
    EXPECT_FALSE(ThumbnailPictureSize::fromText(QString::fromUtf8(text)).isValid()) << text;
  }
}
