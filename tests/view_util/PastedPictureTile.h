#pragma once
// What a tile of a pasted picture must show once it is prepared: the picture itself in its preview,
// and behind it a temporary PNG file of the whole picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include "view_util/AttachmentPreviewWidget.h"

namespace view_util_test {

inline void expectTileOfWholePicture(AttachmentPreviewWidget* tile, const QColor& colour, const QSize& size) {
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(tile->isTemporaryFile());
  EXPECT_FALSE(tile->isPlaceholderShown());
  const QImage preview = tile->previewImage();
  EXPECT_EQ(preview.pixelColor(preview.width() / 2, preview.height() / 2), colour);
  QImageReader file(tile->attachmentFileName());
  EXPECT_EQ(file.format(), "png");
  EXPECT_EQ(file.size(), size);
}

}  // namespace view_util_test
