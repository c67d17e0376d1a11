#pragma once
// A picture pasted into a message being written, made ready for its tile off the GUI thread:
// read, its preview scaled and the picture written as a PNG file. Reading, scaling and encoding a
// picture of 5790 × 5790 pixels took the window 1.45 s.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "look/ImageUtil.h"

namespace view_util_impl {

struct PreparedPicture {
  // The PNG written; empty when none was (a refused picture, or a file that could not be made).
  QString path;
  // The picture scaled to its tile.
  QImage preview;
  // Why the picture was refused (None when it was not), with the size it declares.
  ImageUtil::PictureProblem problem = ImageUtil::PictureProblem::None;
  QSize declaredSize;
};

// Any thread. bytes: a picture as another program offers it, taken through SafePicture (an SVG too;
// the hint counts only for content that no decoder recognises); image: one this program made, when
// there are no bytes. previewSize: the tile's picture in pixels.
PreparedPicture preparePastedPicture(const QByteArray& bytes, const QByteArray& formatHint, const QImage& image,
                                     const QSize& previewSize);

}  // namespace view_util_impl
