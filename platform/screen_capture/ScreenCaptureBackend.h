#pragma once
// The window server and screen pictures as screen sharing needs them: the windows that could be
// shared, where a window lies, and pictures of a part of a screen or of one window.
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "platform/screen_capture/DesktopCaptureEnd.h"

class QScreen;

namespace platform_screen_capture {

struct WindowDescription {
  quint64 id = 0;
  QString title;
  QString ownerName;
  // Identifies the owning application (a bundle identifier or an X11 class); empty when unknown.
  QString applicationId;
  // Global logical desktop coordinates.
  QRect bounds;
};

class ScreenCaptureBackend {
 public:
  virtual ~ScreenCaptureBackend() = default;
  // On-screen windows of every application, front to back.
  virtual QList<WindowDescription> windows() const = 0;
  // Nothing when no window has that id (any more).
  virtual std::optional<WindowDescription> window(quint64 id) const = 0;
  // A picture of `rect` (logical coordinates relative to the screen's top-left corner) in the
  // screen's device pixels; null when the screen cannot be read.
  virtual QImage grabScreen(QScreen* screen, const QRect& rect) = 0;
  // A picture of one window in device pixels; null when it cannot be read.
  virtual QImage grabWindow(quint64 id) = 0;
  // Whether the desktop has refused or ended the capture that is grabbing now; a capture that gets
  // no pictures asks it to know whether waiting is of any use.
  virtual DesktopCaptureEnd desktopCaptureEnd() const { return DesktopCaptureEnd::None; }

  // Qt's screen grabbing unless another back end was set.
  static std::shared_ptr<ScreenCaptureBackend> backend();
  static void setBackend(std::shared_ptr<ScreenCaptureBackend> backend);

  // What a back end calls a window that the user chose in the desktop's own dialog when the desktop
  // does not name it (the Wayland portal): the layer above names it in the display language, which
  // may change while the window is shared. Empty until set.
  static QString chosenWindowTitle();
  static void setChosenWindowTitle(std::function<QString()> title);
};

}  // namespace platform_screen_capture
