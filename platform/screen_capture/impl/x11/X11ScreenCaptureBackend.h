#pragma once
// Screens and other applications' windows of an X server, read through xcb: the window list from
// the window manager's client list, screens through shared memory (or plain image requests when
// the server cannot share memory with us), windows through their off-screen Composite pixmaps.
#include <QByteArray>

#include <memory>

#include "platform/screen_capture/ScreenCaptureBackend.h"

namespace platform_screen_capture_impl {

class X11ScreenCaptureBackend : public platform_screen_capture::ScreenCaptureBackend {
 public:
  // Null when no X server answers at `display` (the DISPLAY variable when empty) or its screen
  // keeps pixels in a format other than 32 bits per pixel.
  static std::unique_ptr<X11ScreenCaptureBackend> connect(const QByteArray& display = {});
  ~X11ScreenCaptureBackend() override;

  QList<platform_screen_capture::WindowDescription> windows() const override;
  std::optional<platform_screen_capture::WindowDescription> window(quint64 id) const override;
  QImage grabScreen(QScreen* screen, const QRect& rect) override;
  QImage grabWindow(quint64 id) override;

  bool hasSharedMemory() const;
  bool hasComposite() const;
  // Switches to plain image requests, as on a server without shared memory.
  void disableSharedMemory();

 private:
  struct Private;
  explicit X11ScreenCaptureBackend(std::unique_ptr<Private> d);
  std::unique_ptr<Private> d;
};

}  // namespace platform_screen_capture_impl
