#include "widgets/screen_snipping/ScreenSnippingTool.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScreen>

#include "core/application_permissions/ApplicationPermissions.h"
#include "widgets/screen_snipping/AppPresentationOptionsHandler.h"
#include "widgets/screen_snipping/ScreenSnippingDisabledMessageBox.h"
#include "widgets/screen_snipping/ScreenSnippingWidget.h"

ScreenSnippingTool* ScreenSnippingTool::s_currentTool = nullptr;

namespace {

// The same words in every language; a line of its own for the way to the permission.
const QString kScreenRecordingDisabledText =
    QStringLiteral("Screen Recording permission is not granted for this application.<br>"
                   "Check your System Preferences --> Security & Privacy section to grant it.");

QRect toDevicePixels(const QRect& rect, double ratio) {
  return QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
               qRound(rect.height() * ratio));
}

}  // namespace

ScreenSnippingTool::ScreenSnippingTool() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (QScreen* screen : screens) {
    auto* overlay = new ScreenSnippingWidget(screen);
    overlay->installEventFilter(this);
    overlay->show();
    m_overlays.append(overlay);
  }
  AppPresentationOptionsHandler::disableMenuAndDock();
  connect(qApp, &QGuiApplication::applicationStateChanged, this, &ScreenSnippingTool::onApplicationStateChanged,
          Qt::QueuedConnection);
}

ScreenSnippingTool::~ScreenSnippingTool() {
  finalize();
}

bool ScreenSnippingTool::isFeatureAvailable() {
  // Asked once: the window system does not change while the process runs.
  static const bool available = [] {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    const QRect geometry = screen->geometry();
    return !screen->grabWindow(0, geometry.x(), geometry.y(), 1, 1).isNull();
  }();
  return available;
}

ApplicationPermissionStatus ScreenSnippingTool::permissionStatus() {
  return ApplicationPermissions::permissionStatusOf(ApplicationPermissionTarget::ScreenRecording);
}

void ScreenSnippingTool::requestPermission(QObject* context, std::function<void()> callback) {
  if (permissionStatus() == ApplicationPermissionStatus::Granted) {
    callback();
    return;
  }
  ApplicationPermissions::requestPermissionFor(
      ApplicationPermissionTarget::ScreenRecording, context, [callback](ApplicationPermissionStatus status) {
        if (status == ApplicationPermissionStatus::Granted) {
          callback();
          return;
        }
        QWidget* window = QApplication::activeWindow();
        if (!window) return;
        ScreenSnippingDisabledMessageBox::popup(kScreenRecordingDisabledText, window);
        callback();
      });
}

ScreenSnippingTool* ScreenSnippingTool::start() {
  if (permissionStatus() != ApplicationPermissionStatus::Granted) return nullptr;
  if (s_currentTool) {
    s_currentTool->activate();
    return s_currentTool;
  }
  s_currentTool = new ScreenSnippingTool;
  return s_currentTool;
}

void ScreenSnippingTool::activate() {
  for (const QPointer<ScreenSnippingWidget>& overlay : std::as_const(m_overlays)) {
    if (!overlay) continue;
    overlay->raise();
    overlay->setFocus(Qt::OtherFocusReason);
    overlay->showNormal();
    overlay->showFullScreen();
  }
}

void ScreenSnippingTool::finalize() {
  if (m_overlays.isEmpty()) return;
  const QList<QPointer<ScreenSnippingWidget>> overlays = m_overlays;
  for (const QPointer<ScreenSnippingWidget>& overlay : overlays) {
    if (!overlay) continue;
    // The filter goes first, so that the overlay's own close event does not come back here.
    overlay->removeEventFilter(this);
    overlay->disconnect();
    overlay->close();
  }
  AppPresentationOptionsHandler::restoreDefault();
  m_overlays.clear();
  deleteLater();
  if (s_currentTool == this) s_currentTool = nullptr;
  emit finished();
}

ScreenSnippingWidget* ScreenSnippingTool::overlayOf(QObject* object) const {
  for (const QPointer<ScreenSnippingWidget>& overlay : m_overlays) {
    if (overlay && overlay.data() == object) return overlay.data();
  }
  return nullptr;
}

bool ScreenSnippingTool::eventFilter(QObject* watched, QEvent* event) {
  ScreenSnippingWidget* overlay = overlayOf(watched);
  if (!overlay) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
      shareMouseEvent(overlay, static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonRelease: {
      auto* mouseEvent = static_cast<QMouseEvent*>(event);
      if (mouseEvent->button() != Qt::LeftButton) return false;
      grabSelection(overlay, mouseEvent->globalPosition().toPoint());
      return true;
    }
    case QEvent::Close:
      finalize();
      return false;
    default:
      return false;
  }
}

// Every overlay tracks the same selection in its own coordinates, so that it can span screens.
void ScreenSnippingTool::shareMouseEvent(ScreenSnippingWidget* origin, QMouseEvent* event) {
  static_cast<QObject*>(origin)->event(event);
  const QPoint globalPos = event->globalPosition().toPoint();
  const QList<QPointer<ScreenSnippingWidget>> overlays = m_overlays;
  for (const QPointer<ScreenSnippingWidget>& overlay : overlays) {
    if (!overlay || overlay.data() == origin) continue;
    QMouseEvent shared(event->type(), QPointF(overlay->mapFromGlobal(globalPos)), event->globalPosition(),
                       event->button(), event->buttons(), event->modifiers(),
                       QPointingDevice::primaryPointingDevice());
    static_cast<QObject*>(overlay.data())->event(&shared);
  }
}

void ScreenSnippingTool::grabSelection(ScreenSnippingWidget* origin, const QPoint& releaseGlobalPos) {
  const QRect selection = ScreenSnippingWidget::rectBetween(origin->mapToGlobal(origin->pressPoint()), releaseGlobalPos);
  if (selection.topLeft() == selection.bottomRight()) {
    finalize();  // a click without a drag
    return;
  }
  emit screenRectGrabbed(imageOf(selection));
  finalize();
}

QImage ScreenSnippingTool::imageOf(const QRect& selection) const {
  QImage image(selection.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const QPointer<ScreenSnippingWidget>& overlay : m_overlays) {
    if (!overlay || !overlay->screenRect().intersects(selection)) continue;
    const QRect part = overlay->screenRect().intersected(selection);
    const QPixmap& screenshot = overlay->screenshot();
    const QRect source =
        toDevicePixels(part.translated(-overlay->screenRect().topLeft()), screenshot.devicePixelRatio());
    painter.drawPixmap(QRect(part.topLeft() - selection.topLeft(), part.size()), screenshot, source);
  }
  return image;
}

void ScreenSnippingTool::onApplicationStateChanged(Qt::ApplicationState state) {
  if (state == Qt::ApplicationActive) activate();
}

#include "widgets/screen_snipping/moc_ScreenSnippingTool.cpp"
