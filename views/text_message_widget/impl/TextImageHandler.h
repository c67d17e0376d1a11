#pragma once
// Sizes and draws the inline images of a message's documents: fitted into the text column within
// fixed limits (the sender's width and height attributes too), scaled with the message font zoom,
// a margin above and below, and a faint placeholder picture while an image's data is missing.
// Each image is scaled once per size it is drawn at and kept in a cache shared by all handlers.
#include <QObject>
#include <QSizeF>
#include <QTextObjectInterface>

class QTextImageFormat;
class SvgIcon;
class ViewContext;

namespace text_message_widget_impl {

class TextImageHandler : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  TextImageHandler(ViewContext* viewContext, QObject* parent);

  QSizeF intrinsicSize(QTextDocument* doc, int positionInDocument, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int positionInDocument,
                  const QTextFormat& format) override;

  QSizeF imageSize(QTextDocument* doc, const QTextImageFormat& format) const;
  static const SvgIcon& placeholderImage();

  // Above and below every image.
  static constexpr int TopMargin = 10;
  static constexpr int BottomMargin = 5;
  // Bytes of scaled images kept for drawing, for all handlers; the least recently drawn go first.
  static constexpr int MaxScaledImageBytes = 48 * 1024 * 1024;

  // Images this handler scaled (or placeholders it rendered) rather than took from the cache.
  int scaledCount() const { return m_scaledCount; }

 private:
  ViewContext* m_viewContext;
  int m_scaledCount = 0;
};

}  // namespace text_message_widget_impl
