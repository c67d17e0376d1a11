#pragma once
// Sizes and draws emoticon objects for a document layout.
#include <QObject>
#include <QTextObjectInterface>

namespace emoticons_impl {

class EmoticonTextObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  // A new handler that the application object owns.
  static EmoticonTextObject* instance();

  QSizeF intrinsicSize(QTextDocument* document, int positionInDocument, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int positionInDocument,
                  const QTextFormat& format) override;

  // Of the layout's paint device, else of the application.
  static double getPixelRatio(QTextDocument* document);

 private:
  using QObject::QObject;
};

}  // namespace emoticons_impl
