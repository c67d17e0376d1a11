/*
 * Caches the picture drawImage() gives and paints it centred; refresh() and a resize drop it until
 * the next paint.
 */
#include "view_util/AbstractIndicatorWidget.h"

#include <QPainter>

#include "look/DpiInfo.h"

AbstractIndicatorWidget::AbstractIndicatorWidget(QWidget* parent) : QWidget(parent) {
  setMinimumSize(DpiInfo(this).dipToLogical(QSize(16, 16)));
}

void AbstractIndicatorWidget::refresh() {
  m_cachedImage = QImage();
  m_isDirty = true;
  update();
}

void AbstractIndicatorWidget::paintEvent(QPaintEvent*) {
  // Tests the flag, not the image, so a null picture is not drawn anew at every paint.
  if (m_isDirty) {
    m_cachedImage = drawImage();
    m_isDirty = false;
  }
  if (m_cachedImage.isNull())
    return;
  // 44 pixels at ratio 2 cover 22 logical ones, so x is 4 in a width of 30.
  const double ratio = std::max(m_cachedImage.devicePixelRatio(), 1.0);
  const QPoint topLeft(qRound((width() - m_cachedImage.width() / ratio) * 0.5),
                       qRound((height() - m_cachedImage.height() / ratio) * 0.5));
  QPainter painter(this);
  painter.drawImage(topLeft, m_cachedImage);
}

void AbstractIndicatorWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  refresh();
}
