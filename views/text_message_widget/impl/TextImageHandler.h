#pragma once
// Sizes and draws the inline images of a message's documents: fitted into the text column within
// fixed limits, scaled with the message font zoom, a margin above and below, and a faint
// placeholder picture while an image's data is missing.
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

 private:
  ViewContext* m_viewContext;
};

}  // namespace text_message_widget_impl
