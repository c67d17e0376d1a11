#include "look/TagDrawer.h"

#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>

#include "look/ImageUtil.h"

namespace {

constexpr int kTagFontWeight = 600;
constexpr int kShadowAlphaSpan = 15;

QFont defaultTagFont() {
  QFont font;
  font.setWeight(QFont::Weight(kTagFontWeight));
  return font;
}

}  // namespace

TagDrawer::TagDrawer() : m_font(defaultTagFont()) {}

void TagDrawer::setHeight(int height) {
  if (height < 0) {
    qWarning() << "Wrong height:" << height;
    return;
  }
  m_height = height;
  m_textImage = QImage();
}

void TagDrawer::setMaxWidth(int maxWidth) {
  m_maxWidth = maxWidth;
  m_textImage = QImage();
}

void TagDrawer::setMarginSize(int marginSize) {
  m_marginSize = marginSize;
  m_textImage = QImage();
}

void TagDrawer::setStrokeSize(int strokeSize) {
  m_strokeSize = strokeSize;
  m_textImage = QImage();
}

void TagDrawer::setShadowSize(int shadowSize) {
  m_shadowSize = shadowSize;
  m_textImage = QImage();
}

void TagDrawer::setText(const QString& text) {
  m_text = text;
  m_textImage = QImage();
}

void TagDrawer::setTextColor(const QColor& textColor) {
  m_textColor = textColor;
  m_textImage = QImage();
}

void TagDrawer::setFont(const QFont& font) {
  m_font = font;
  m_textImage = QImage();
}

int TagDrawer::paddingSize() const {
  return int((m_height / 2 - m_marginSize - m_shadowSize - m_strokeSize) / 2.5);
}

int TagDrawer::indentSize() const { return m_marginSize + m_shadowSize + m_strokeSize + paddingSize(); }

int TagDrawer::labelHeight() const { return m_height - 2 * indentSize(); }

int TagDrawer::width() const { return std::max(m_height, textImage().width() + 2 * indentSize()); }

QRect TagDrawer::totalRect() const { return QRect(0, 0, width(), m_height); }

QRect TagDrawer::rectByIndent(int indent) const {
  return totalRect().adjusted(indent, indent, -indent, -indent);
}

QRect TagDrawer::shadowRect() const { return rectByIndent(m_marginSize); }
QRect TagDrawer::strokeRect() const { return rectByIndent(m_marginSize + m_shadowSize); }
QRect TagDrawer::bgRect() const { return rectByIndent(m_marginSize + m_shadowSize + m_strokeSize); }

const QImage& TagDrawer::textImage() const {
  if (!m_textImage.isNull() || m_text.isEmpty()) return m_textImage;
  QImage label = ImageUtil::textLineToImage(m_text, m_font, m_textColor, labelHeight());
  if (m_maxWidth != -1) {
    const int available = m_maxWidth - 2 * indentSize();
    if (available != -1 && available < label.width()) label = label.scaledToWidth(available, Qt::SmoothTransformation);
  }
  m_textImage = label;
  return m_textImage;
}

void TagDrawer::drawRoundedRect(int indent, QPainter* painter) const {
  const int w = width() - 2 * indent;
  const int h = m_height - 2 * indent;
  const int radius = h / 2;
  painter->drawRoundedRect(QRect(indent, indent, w, h), radius, radius, Qt::AbsoluteSize);
}

QImage TagDrawer::toImage() const {
  const int w = width();
  const int h = m_height;
  QImage result(w, h, QImage::Format_ARGB32_Premultiplied);
  result.fill(0);
  QPainter painter(&result);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

  if (shadowColor.isValid() && m_shadowSize > 0) {
    for (int i = 0; i < m_shadowSize; ++i) {
      QColor ring = shadowColor;
      ring.setAlpha(kShadowAlphaSpan * i / m_shadowSize);
      painter.setPen(ring);
      painter.setBrush(ring);
      drawRoundedRect(m_marginSize + i, &painter);
    }
  }
  if (strokeColor.isValid() && m_strokeSize > 0) {
    painter.setPen(Qt::transparent);
    painter.setBrush(strokeColor);
    drawRoundedRect(m_marginSize + m_shadowSize, &painter);
  }
  const int e = m_marginSize + m_shadowSize + m_strokeSize;
  if (bgColor.isValid()) {
    painter.save();
    painter.setPen(Qt::transparent);
    painter.setBrush(bgColor);
    if (bgColor == QColor(Qt::transparent)) painter.setCompositionMode(QPainter::CompositionMode_Source);
    drawRoundedRect(e, &painter);
    painter.restore();
  }
  const QSize inner(w - 2 * e, h - 2 * e);
  if (!image.isNull() && !inner.isEmpty()) {
    const QImage picture = image.scaled(inner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(e, e, roundedImage(picture));
  }
  if (!svgData.isEmpty() && !inner.isEmpty()) {
    QSvgRenderer renderer(svgData);
    if (renderer.isValid()) {
      QImage icon(inner, QImage::Format_ARGB32_Premultiplied);
      icon.fill(0);
      {
        QPainter iconPainter(&icon);
        renderer.render(&iconPainter);
      }
      painter.drawImage(e, e, roundedImage(icon));
    }
  }
  if (!m_text.isEmpty()) {
    const QImage& label = textImage();
    painter.drawImage((w - label.width()) / 2, (h - label.height()) / 2, label);
  }
  painter.end();
  m_textImage = QImage();
  return result;
}

QImage TagDrawer::roundedImage(const QImage& image) {
  return ImageUtil::roundedImage(image, qRound(image.height() / 2.0));
}
