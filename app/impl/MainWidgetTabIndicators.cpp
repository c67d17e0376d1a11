/*
 * Paints a small picture for a MainWidget's tab, with the unread message count on the left and the
 * user's presence on the right. A change in either indicator redraws the stored image and then
 * emits updated(), so listeners find the new picture ready.
 */
#include "app/MainWidgetTabIndicators.h"

#include <QDebug>
#include <QPainter>

#include "app/main_widget/MainWidget.h"
#include "look/DpiInfo.h"
#include "view_util/UserPresenceIndicator.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/UnreadTextMessagesCountIndicator.h"

namespace {
const char kTabIndicatorsName[] = "MainWidgetTabIndicators";
}

// Keeps one object per MainWidget: the direct child with the known name is reused, otherwise a new
// one is made.
MainWidgetTabIndicators* MainWidgetTabIndicators::instance(MainWidget* mainWidget) {
  if (auto* found = mainWidget->findChild<MainWidgetTabIndicators*>(QLatin1String(kTabIndicatorsName),
                                                                     Qt::FindDirectChildrenOnly))
    return found;
  return new MainWidgetTabIndicators(mainWidget);
}

MainWidgetTabIndicators::MainWidgetTabIndicators(MainWidget* mainWidget)
    : QObject(mainWidget),
      m_mainWidget(mainWidget),
      m_presenceIndicator(UserPresenceIndicator::createForMyUser(mainWidget->viewContext()->model(), this)),
      m_unreadIndicator(UnreadTextMessagesCountIndicator::createImpl(mainWidget->viewContext()->model(), this)) {
  // instance() searches by this name; without it each call would create another object.
  setObjectName(QLatin1String(kTabIndicatorsName));
  // May be null; the left half then stays transparent.
  if (m_unreadIndicator) {
    m_unreadIndicator->setStrokeSize(0);
    m_unreadIndicator->setShadowSize(0);
    connect(m_unreadIndicator, &UnreadTextMessagesCountIndicator::changed, this, &MainWidgetTabIndicators::onUpdated);
  }
  connect(m_presenceIndicator, &AbstractIndicator::changed, this, &MainWidgetTabIndicators::onUpdated);
  drawImage();
}

void MainWidgetTabIndicators::onUpdated() {
  drawImage();
  emit updated();
}

void MainWidgetTabIndicators::drawImage() {
  const DpiInfo dpi(m_mainWidget);
  const double ratio = m_mainWidget->devicePixelRatioF();
  // Size in device pixels: 10 logical pixels at ratio 2 give 20, hence a 40 x 20 image.
  const int side = qRound(dpi.dipToLogicalX(10) * ratio);
  m_image = QImage(2 * side, side, QImage::Format_ARGB32);
  m_image.fill(Qt::transparent);
  QPainter painter(&m_image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (m_unreadIndicator) {
    const QImage unread = m_unreadIndicator->image();
    if (!unread.isNull())
      painter.drawImage(QRect(0, 0, side, side), unread.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  QImage presence(side, side, QImage::Format_ARGB32_Premultiplied);
  presence.fill(Qt::transparent);
  presence.setDevicePixelRatio(ratio);
  m_presenceIndicator->draw(&presence);
  if (presence.isNull()) {
    qWarning() << "img.isNull()";
  } else {
    // Back to 1, or the painter would draw the picture at half size on a ratio 2 screen.
    presence.setDevicePixelRatio(1.0);
    painter.drawImage(QPoint(side, 0), presence.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  painter.end();
  m_image.setDevicePixelRatio(ratio);
}

#include "app/moc_MainWidgetTabIndicators.cpp"
