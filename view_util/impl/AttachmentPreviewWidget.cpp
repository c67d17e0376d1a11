/*
 * Draws one attachment as a tile: a preview with rounded corners, the file name below it and a
 * remove button in its top right corner. The picture comes from the caller or, if that is null,
 * from a parser that reads the file while a glyph stands in. Either way preparePreviewImage()
 * brings it to the exact pixel size and cuts the corners, so that painting has little left to do.
 * A click on the button only emits a request; removing the tile is up to its owner.
 */
#include "view_util/AttachmentPreviewWidget.h"

#include <QFileInfo>
#include <QPainter>

#include "controller/MediaFileMetadataParser.h"
#include "core/html_util/RichText.h"
#include "core/prime/StringUtil.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/HslFilter.h"
#include "look/MPalette.h"
#include "view_util/impl/RemoveAttachmentBtnStyle.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

AttachmentPreviewWidget::AttachmentPreviewWidget(const QString& filePath, QWidget* parent)
    : AttachmentPreviewWidget(filePath, QImage(), parent) {}

AttachmentPreviewWidget::AttachmentPreviewWidget(const QString& filePath, const QImage& image, QWidget* parent)
    : QWidget(parent),
      m_filePath(filePath),
      m_removeButton(new MButton(Glyphs::windowClose(), this)),
      m_nameLabel(new MLabel(StringUtil::displaySafe(QFileInfo(filePath).fileName()), this)),
      m_image(image) {
  m_nameLabel->setTextElidingEnabled(true);
  // A name may come from anywhere (a download, a mail): it shows in the order it is stored, and as written.
  setToolTip(RichText::toolTip(StringUtil::displaySafe(filePath)));
  m_removeButton->setStyle(view_util_impl::RemoveAttachmentBtnStyle::global());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The size policy is fixed, so the tile gets its size and its children their places here.
  resize(sizeHint());
  layoutChildren();
  preparePreviewImage();
  connect(m_removeButton, &MButton::clicked, this, [this] { emit removeThisAttachmentRequest(this); });
}

QSize AttachmentPreviewWidget::sizeHint() const {
  const QSize preview = DpiInfo(this).dipToLogical(previewSizeInDip());
  return QSize(preview.width(), preview.height() + m_nameLabel->sizeHint().height());
}

void AttachmentPreviewWidget::layoutChildren() {
  const DpiInfo dpiInfo(this);
  const QSize preview = dpiInfo.dipToLogical(previewSizeInDip());
  const int inset = dpiInfo.dipToLogicalX(2);
  const QSize labelHint = m_nameLabel->sizeHint();
  // A short name is centred and a long one gets the full preview width and is elided. With a
  // preview 100 wide, a label of 40 starts at 30, and one of 180 is cut to 100 and starts at 0.
  const int labelWidth = qMin(labelHint.width(), preview.width());
  m_nameLabel->setGeometry((preview.width() - labelWidth) / 2, preview.height(), labelWidth, labelHint.height());
  const QSize buttonSize = m_removeButton->sizeHint();
  m_removeButton->setGeometry(preview.width() - inset - buttonSize.width(), inset, buttonSize.width(),
                              buttonSize.height());
}

// Takes any widget, so that the size can be found before a tile exists. The logical size stays
// fractional until it is multiplied: 101 at a ratio of 1.5 is 151.5, which rounds to 152.
QSize AttachmentPreviewWidget::previewPixelSize(const QWidget* widget) {
  const QSizeF logical = DpiInfo(widget).dipToLogical(QSizeF(previewSizeInDip()));
  const qreal ratio = widget->devicePixelRatioF();
  return QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

QSize AttachmentPreviewWidget::targetPixelSize() const { return previewPixelSize(this); }

QImage AttachmentPreviewWidget::placeholderImage() const {
  QImage image = Glyphs::file().toImage(targetPixelSize(), Qt::IgnoreAspectRatio);
  HslFilter(0, 0, 0, MPalette::instance(this)->text(1)).apply(&image);
  return image;
}

// Also runs when the palette changes, which is why a placeholder is drawn anew here. Otherwise a
// null image starts the loading, and any other image is used as it is.
void AttachmentPreviewWidget::preparePreviewImage() {
  const QSize target = targetPixelSize();
  if (m_isPlaceholder) {
    m_image = placeholderImage();
  } else if (m_image.isNull()) {
    loadPreviewImage();
  }
  QImage image = m_image;
  // A picture already scaled on the parser's thread skips this step. Other pictures are stretched
  // to the target without keeping their proportions.
  if (image.size() != target) {
    image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  if (image.format() != QImage::Format_ARGB32_Premultiplied) {
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  // The painting below works in real pixels. An image that kept a ratio of 2 would be drawn at
  // half its size.
  image.setDevicePixelRatio(1);

  const qreal ratio = devicePixelRatioF();
  // The frame drawn over the picture has a radius in whole logical pixels; the cut follows it.
  const qreal radius = DpiInfo(this).dipToLogicalX(previewRoundingRadiusInDip()) * ratio;
  QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
  rounded.fill(Qt::transparent);
  {
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(rounded.rect()), radius, radius);
    // SourceIn keeps the picture only where the rounded shape was painted, with its smoothed edge.
    // Only the opacity of the brush counts, not its colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(0, 0, image);
  }
  // Set after the painting, so that paintEvent() draws the image at its logical size.
  rounded.setDevicePixelRatio(ratio);
  m_image = rounded;
  update();
}

void AttachmentPreviewWidget::loadPreviewImage() {
  // A parser still at work is found as a direct child, and a second one is not started.
  if (findChild<MediaFileMetadataParser*>(QString(), Qt::FindDirectChildrenOnly)) return;
  m_isPlaceholder = true;
  m_image = placeholderImage();
  // The glyph is drawn in a palette colour and follows the palette until the picture arrives.
  connect(MPalette::instance(this), &MPalette::changed, this, &AttachmentPreviewWidget::preparePreviewImage,
          Qt::UniqueConnection);
  // Scaled on the parser's thread, as preparePreviewImage() would scale it here.
  auto* parser = new MediaFileMetadataParser(
      m_filePath,
      [target = targetPixelSize()](const QImage& picture) {
        // The size was captured by value in advance, since this runs away from the GUI thread.
        return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      },
      this);
  connect(parser, &MediaFileMetadataParser::finished, this, &AttachmentPreviewWidget::onMetadataParsed);
  connect(parser, &MediaFileMetadataParser::finished, parser, &QObject::deleteLater);
  parser->start();
}

void AttachmentPreviewWidget::onMetadataParsed(const MediaFileMetadata& metadata) {
  // A file that yields no picture keeps the glyph, and the glyph goes on following the palette.
  if (metadata.m_image.isNull()) return;
  // Must be cleared before preparePreviewImage() runs, or that would replace the new picture with
  // the glyph again.
  m_isPlaceholder = false;
  m_image = metadata.m_image;
  disconnect(MPalette::instance(this), &MPalette::changed, this, &AttachmentPreviewWidget::preparePreviewImage);
  preparePreviewImage();
}

void AttachmentPreviewWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawImage(0, 0, m_image);
  // The bare glyph gets no frame.
  if (m_isPlaceholder) return;
  const qreal ratio = m_image.devicePixelRatio();
  // Back to logical pixels for the frame: 240 pixels at a ratio of 2 are 120.
  const QSize size(qRound(m_image.width() / ratio), qRound(m_image.height() / ratio));
  const int radius = DpiInfo(this).dipToLogicalX(previewRoundingRadiusInDip());
  painter.setBrush(Qt::NoBrush);
  painter.setPen(MPalette::instance(this)->frame());
  painter.drawRoundedRect(QRect(QPoint(0, 0), size), radius, radius);
}

#include "view_util/moc_AttachmentPreviewWidget.cpp"
