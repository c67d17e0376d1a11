#include "widgets/screen_snipping/ScreenSnippingHelper.h"

#include <QTimer>
#include <QWidget>

#include "widgets/screen_snipping/ScreenSnippingTool.h"

namespace {

// Long enough for the window system to take the window off the screens before they are grabbed.
constexpr int kWindowGoneDelayMs = 500;
constexpr int kWindowBackDelayMs = 100;

constexpr Qt::ConnectionType kQueuedUnique = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection);

}  // namespace

ScreenSnippingHelper::ScreenSnippingHelper(QWidget* widget, QObject* parent) : QObject(parent), m_widget(widget) {
  if (!ScreenSnippingTool::isFeatureAvailable()) {
    deleteLater();
    return;
  }
  ScreenSnippingTool::requestPermission(this, [this] { prepareScreenSnipping(); });
}

void ScreenSnippingHelper::prepareScreenSnipping() {
  if (ScreenSnippingTool::permissionStatus() != ApplicationPermissionStatus::Granted) {
    deleteLater();
    return;
  }
  if (m_widget) {
    m_hiddenWindow = m_widget->window();
    m_hiddenWindow->hide();
  }
  auto* timer = new QTimer(this);
  timer->setObjectName(QStringLiteral("screenSnippingStartTimer"));
  timer->setSingleShot(true);
  timer->setInterval(kWindowGoneDelayMs);
  connect(timer, &QTimer::timeout, this, &ScreenSnippingHelper::startScreenSnipping);
  timer->start();
}

void ScreenSnippingHelper::startScreenSnipping() {
  ScreenSnippingTool* tool = ScreenSnippingTool::start();
  if (!tool) {
    // The permission went away during the pause: no snip, but the window must not stay hidden.
    finishScreenSnipping();
    return;
  }
  connect(tool, &ScreenSnippingTool::screenRectGrabbed, this, &ScreenSnippingHelper::screenshotReady, kQueuedUnique);
  connect(tool, &ScreenSnippingTool::finished, this, &ScreenSnippingHelper::finishScreenSnipping, kQueuedUnique);
}

void ScreenSnippingHelper::finishScreenSnipping() {
  if (QWidget* window = m_hiddenWindow.data()) {
    // A child of the window: a window deleted meanwhile takes its timer with it.
    auto* timer = new QTimer(window);
    timer->setObjectName(QStringLiteral("screenSnippingWindowBackTimer"));
    timer->setSingleShot(true);
    timer->setInterval(kWindowBackDelayMs);
    connect(timer, &QTimer::timeout, window, [window, timer] {
      window->show();
      timer->deleteLater();
    });
    timer->start();
  }
  deleteLater();
}

#include "widgets/screen_snipping/moc_ScreenSnippingHelper.cpp"
