#pragma once
// Draws the image objects of message documents from the document's resources only. Qt's own image
// handler falls back to reading the image name as a local file when the document gives no image,
// which a message from another user must never make it do.
#include <QObject>
#include <QTextObjectInterface>

class QByteArray;
class QImage;

namespace safe_text_document_impl {

// Decodes image bytes of a message document with the reader's allocation limit left on, so a small
// image that claims huge dimensions is refused instead of exhausting memory, and an SVG only
// without what it names outside itself.
QImage decodeDocumentImage(const QByteArray& bytes);

class DocumentImageHandler : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  explicit DocumentImageHandler(QObject* parent);

  QSizeF intrinsicSize(QTextDocument* document, int positionInDocument, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int positionInDocument,
                  const QTextFormat& format) override;

  // Side of the frame shown for an image that is missing.
  static constexpr int MissingImageSide = 16;
};

}  // namespace safe_text_document_impl
