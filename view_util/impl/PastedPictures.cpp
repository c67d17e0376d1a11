#include "view_util/impl/PastedPictures.h"

#include "core/safe_picture/SafePicture.h"
#include "view_util/AttachmentPreviewListWidget.h"

namespace view_util_impl {

namespace {

// The picture of the bytes, or why there is none.
QImage readPicture(const QByteArray& bytes, const QByteArray& formatHint, PreparedPicture* prepared) {
  const SafePicture picture = SafePicture::fromData(bytes, formatHint);
  prepared->problem = ImageUtil::pictureProblem(picture, &prepared->declaredSize);
  if (prepared->problem != ImageUtil::PictureProblem::None) return QImage();
  QImage image = picture.read();
  // A header that seemed fine, and a picture that failed further in.
  if (image.isNull()) prepared->problem = ImageUtil::PictureProblem::Unreadable;
  return image;
}

}  // namespace

PreparedPicture preparePastedPicture(const QByteArray& bytes, const QByteArray& formatHint, const QImage& image,
                                     const QSize& previewSize) {
  PreparedPicture prepared;
  const QImage picture = bytes.isEmpty() ? image : readPicture(bytes, formatHint, &prepared);
  if (picture.isNull()) {
    if (prepared.problem == ImageUtil::PictureProblem::None) prepared.problem = ImageUtil::PictureProblem::Unreadable;
    return prepared;
  }
  if (!AttachmentPreviewListWidget::saveImageToTmpFile(picture, &prepared.path)) return prepared;
  // As the tile scales a picture it is given.
  prepared.preview = picture.size() == previewSize
                         ? picture
                         : picture.scaled(previewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return prepared;
}

}  // namespace view_util_impl
