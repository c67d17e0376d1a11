#include "app/status_bar/impl/NetworkTrafficWidget.h"

#include <QPainter>
#include <QThreadPool>

#include "app/status_bar/impl/DrawNetworkTrafficGraphTask.h"
#include "config/Profile.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "network/Network.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"

namespace status_bar_impl {

NetworkTrafficWidget::NetworkTrafficWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  connect(viewContext->network(), &Network::networkTrafficStatsChanged, this,
          &NetworkTrafficWidget::onNetworkTrafficStatsChanged);
}

void NetworkTrafficWidget::popup(ViewContext* viewContext) {
  auto* widget = new NetworkTrafficWidget(viewContext, nullptr);
  // The suffix stays English in every display language.
  widget->setWindowTitle(viewContext->profile()->profileName() + QStringLiteral(" - Network Traffic"));
  ToolWidgetPopup(viewContext, QStringLiteral("NetworkTrafficWidget")).popUp(widget);
}

QSize NetworkTrafficWidget::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(320, 200)); }

QSize NetworkTrafficWidget::physicalSize() const {
  const double ratio = devicePixelRatioF();
  return QSize(int(width() * ratio), int(height() * ratio));
}

void NetworkTrafficWidget::onNetworkTrafficStatsChanged() {
  auto* task = new DrawNetworkTrafficGraphTask(m_viewContext->network()->networkTrafficStats(), physicalSize(),
                                               MPalette::instance(this)->isDark());
  connect(task, &DrawNetworkTrafficGraphTask::done, this, &NetworkTrafficWidget::onDrawNetworkTrafficGraphTaskDone,
          Qt::QueuedConnection);
  QThreadPool::globalInstance()->start(task);
}

void NetworkTrafficWidget::onDrawNetworkTrafficGraphTaskDone(const QImage& image) { applyImage(image); }

void NetworkTrafficWidget::applyImage(const QImage& image) {
  m_image = image;
  m_image.setDevicePixelRatio(devicePixelRatioF());
  update();
}

void NetworkTrafficWidget::paintEvent(QPaintEvent*) {
  if (m_image.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, m_image);
}

void NetworkTrafficWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const DrawNetworkTrafficGraphTask task(m_viewContext->network()->networkTrafficStats(), physicalSize(),
                                         MPalette::instance(this)->isDark());
  applyImage(task.drawStatsGraphImage());
}

}  // namespace status_bar_impl

#include "app/status_bar/impl/moc_NetworkTrafficWidget.cpp"
