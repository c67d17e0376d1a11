/*
 * Paints a user's presence icon from a cached image. The cache is filled on the first paint and
 * emptied when the icon changes or the widget is resized.
 */
#include "view_util/UserPresenceIndicatorWidget.h"

#include <QPainter>

#include <algorithm>

#include "look/DpiInfo.h"
#include "view_util/UserPresenceIcon.h"
#include "view_util/UserPresenceIndicatorDrawer.h"
#include "view_util/ViewContext.h"

UserPresenceIndicatorWidget::UserPresenceIndicatorWidget(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_icon(new UserPresenceIcon(userId, viewContext->model(), this)) {
  setFixedSize(DpiInfo(this).dipToLogical(QSize(22, 22)));
  connect(m_icon, &UserPresenceIcon::changed, this, [this] {
    // Only dropped here: paintEvent draws the new image, so several changes before one paint cost
    // a single drawing.
    m_cachedImage = QImage();
    update();
  });
}

void UserPresenceIndicatorWidget::paintEvent(QPaintEvent*) {
  if (m_cachedImage.isNull())
    m_cachedImage = drawImage();
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), m_cachedImage);
}

void UserPresenceIndicatorWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The cached image was made for the old size.
  m_cachedImage = QImage();
}

QImage UserPresenceIndicatorWidget::drawImage() const {
  return UserPresenceIndicatorDrawer(m_icon->icon().data())
      .createImage(std::min(width(), height()), devicePixelRatioF());
}
