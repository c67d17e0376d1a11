/*
 * Answers questions about a capture target from the present state of the desktop. A target holds
 * only a window id, a screen pointer or a rectangle, so validity, title and geometry are looked up
 * on each call and may change while the target stays the same. Equality looks at the stored values
 * alone. Windows are asked of the capture back end, screens are checked with liveScreen() first.
 */
#include "views/screen_capture/ScreenCaptureTarget.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

#include "platform/screen_capture/ScreenCaptureBackend.h"
#include "views/screen_capture/CaptureBackend.h"
#include "views/screen_capture/impl/CaptureTargetInfo.h"

namespace screen_capture_impl {

// System surfaces (dock, menus, notification centre) are never offered for sharing.
bool isSystemApplication(const QString& applicationId) {
  static const QStringList systemIds = {
      "com.apple.notificationcenterui", "com.apple.dock",          "com.apple.systempreferences", "com.apple.controlcenter",
      "com.apple.systemuiserver",       "com.apple.TextInputMenuAgent", "com.apple.Spotlight"};
  // An empty id is treated like a system one, so a window that reports no application is left out
  // of the list.
  return applicationId.isEmpty() || systemIds.contains(applicationId);
}

QList<ScreenCaptureTarget> capturableWindows() {
  QList<ScreenCaptureTarget> result;
  for (const auto& window : screen_capture::captureBackend()->windows()) {
    if (!isSystemApplication(window.applicationId)) {
      result.append(ScreenCaptureTarget(window.id));
    }
  }
  return result;
}

// A window that is not found writes a log line on each call, so asking isValid() about a closed
// window does too.
std::optional<platform_screen_capture::WindowDescription> describedWindow(quint64 id) {
  auto description = screen_capture::captureBackend()->window(id);
  if (!description) {
    qCritical() << "Failed to fetch window infos with window ids array";
    return std::nullopt;
  }
  // A description that carries another id counts as no window: the target is then invalid and its
  // title empty.
  if (description->id != id) {
    return std::nullopt;
  }
  return description;
}

QString windowTitle(quint64 id) {
  const auto description = describedWindow(id);
  if (!description) {
    return {};
  }
  if (description->ownerName.isEmpty()) {
    return description->title;
  }
  // A window "Notes" owned by "Editor" reads "Notes (Editor)".
  return description->title + " (" + description->ownerName + ")";
}

QString rectText(const QRect& rect) {
  return QString("[x=%1, y=%2, w=%3, h=%4]").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

}  // namespace screen_capture_impl

QList<ScreenCaptureTarget> ScreenCaptureTarget::capturableTargets() {
  QList<ScreenCaptureTarget> result;
  for (QScreen* screen : QGuiApplication::screens()) {
    result.append(ScreenCaptureTarget(screen));
  }
  result.append(screen_capture_impl::capturableWindows());
  return result;
}

bool ScreenCaptureTarget::isValid() const {
  switch (m_type) {
    case Null:
      return false;
    case ScreenSubRect:
      // Only the shape is tested, not whether the rectangle lies on a screen. One of width 0 is
      // invalid.
      return m_rect.isValid();
    case Screen:
      return screen_capture_impl::liveScreen(m_screen) != nullptr;
    case WindowId:
      return screen_capture_impl::describedWindow(m_windowId).has_value();
  }
  // Reached only if m_type holds none of the enumerators. Leaving out a default label lets
  // compilers warn when a new type is not handled.
  return false;
}

QString ScreenCaptureTarget::description() const {
  switch (m_type) {
    case WindowId:
      return screen_capture_impl::windowTitle(m_windowId);
    case Screen: {
      // name() needs a living object, so a screen that has gone gives an empty description
      // instead.
      QScreen* screen = screen_capture_impl::liveScreen(m_screen);
      return screen ? screen->name() : QString();
    }
    case ScreenSubRect:
      return screen_capture_impl::rectText(m_rect);
    case Null:
      break;
  }
  return {};
}

QRect ScreenCaptureTarget::currentScreenGeometry() const {
  // A screen or window that can't be resolved gives a default rectangle, while a sub-rectangle
  // comes back as it was stored.
  return screen_capture_impl::CaptureTargetInfo::fromCaptureTarget(*this).frameGeometry;
}

bool ScreenCaptureTarget::operator==(const ScreenCaptureTarget& other) const {
  if (m_type != other.m_type) {
    return false;
  }
  switch (m_type) {
    case Null:
      return true;
    case WindowId:
      return m_windowId == other.m_windowId;
    case Screen:
      // Compares addresses without touching the screens, so targets for an unplugged screen can
      // still be compared.
      return m_screen == other.m_screen;
    case ScreenSubRect:
      return m_rect == other.m_rect;
  }
  return false;
}

QDebug operator<<(QDebug debug, const ScreenCaptureTarget& target) {
  QDebugStateSaver saver(debug);
  debug.nospace() << "ScreenCaptureTarget[type=";
  switch (target.type()) {
    case ScreenCaptureTarget::Null:
      debug << "Null]";
      break;
    case ScreenCaptureTarget::WindowId: {
      // Asked once and kept, since each check queries the back end. The title is a further query,
      // so it can still be empty if the window closes in between.
      const bool valid = target.isValid();
      debug << "WindowId, windowId=" << target.windowId() << ", isWindowValid=" << (valid ? "true" : "false");
      if (valid) {
        debug << ", windowTitle=" << target.description();
      }
      debug << "]";
      break;
    }
    case ScreenCaptureTarget::Screen:
      // For a screen that has gone this prints an empty name and [x=0, y=0, w=0, h=0].
      debug << "Screen, screenName=" << target.description() << ", geometry="
            << screen_capture_impl::rectText(target.currentScreenGeometry()).toUtf8().constData() << "]";
      break;
    case ScreenCaptureTarget::ScreenSubRect:
      debug << "ScreenSubRect, rect=" << screen_capture_impl::rectText(target.screenSubRect()).toUtf8().constData() << "]";
      break;
  }
  return debug;
}
