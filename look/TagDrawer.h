#pragma once
// The pill-shaped badge of counters, short labels and initials: drawn from the outside in as a
// soft shadow, a stroke pill, the background pill, then an optional picture, an optional SVG icon
// and the centred text. Sizes are pixels of the output image.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

class TagDrawer {
 public:
  TagDrawer();

  // Assigned directly by callers. An invalid colour leaves its layer out; a transparent
  // background cuts the pill out of what lies below.
  QColor bgColor = QColor(0x419FD9u);
  QImage image;
  QByteArray svgData;
  QColor strokeColor = QColor(0xFFFFFFu);
  QColor shadowColor = QColor(0x000000u);

  int height() const { return m_height; }
  // A negative height is refused with a warning.
  void setHeight(int height);
  int maxWidth() const { return m_maxWidth; }
  // -1: no limit.
  void setMaxWidth(int maxWidth);
  int marginSize() const { return m_marginSize; }
  void setMarginSize(int marginSize);
  int strokeSize() const { return m_strokeSize; }
  void setStrokeSize(int strokeSize);
  int shadowSize() const { return m_shadowSize; }
  void setShadowSize(int shadowSize);
  const QString& text() const { return m_text; }
  void setText(const QString& text);
  const QColor& textColor() const { return m_textColor; }
  void setTextColor(const QColor& textColor);
  const QFont& font() const { return m_font; }
  void setFont(const QFont& font);

  int paddingSize() const;
  // At least the height; a tag without text is a circle.
  int width() const;
  QRect totalRect() const;
  QRect rectByIndent(int indent) const;
  QRect shadowRect() const;
  QRect strokeRect() const;
  QRect bgRect() const;
  // The rendered label, made on demand and kept until the end of the rendering or a setter.
  const QImage& textImage() const;
  // The pill inset by `indent`, with the painter's pen and brush.
  void drawRoundedRect(int indent, QPainter* painter) const;
  QImage toImage() const;

  static QImage roundedImage(const QImage& image);

 private:
  int indentSize() const;
  int labelHeight() const;

  int m_height = 64;
  int m_maxWidth = -1;
  int m_marginSize = 0;
  int m_strokeSize = 2;
  int m_shadowSize = 3;
  QString m_text;
  QColor m_textColor = QColor(0xFFFFFFu);
  QFont m_font;
  mutable QImage m_textImage;
};
