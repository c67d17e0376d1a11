/*
 * Reads the idle time from the X server through its screen-saver extension. Without
 * QUELDA_HAVE_XSS, or when the display or the extension is missing, the factory returns null and
 * the caller can turn to another clock.
 */
#include "platform/idle/impl/SystemIdleSource.h"

#ifdef QUELDA_HAVE_XSS
#include <QMutex>
// X11 headers last: their macros (None, Bool, Status, ...) clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#endif

namespace platform_idle_impl {

#ifdef QUELDA_HAVE_XSS
namespace {

// Keeps one connection to the display for the life of the process.
class X11InputClock : public SystemIdleSource::InputClock {
 public:
  // Takes over the open display, which the destructor closes.
  explicit X11InputClock(Display* display) : m_display(display), m_info(XScreenSaverAllocInfo()) {}
  ~X11InputClock() override {
    if (m_info) XFree(m_info);
    XCloseDisplay(m_display);
  }

  qint64 millisSinceLastInput() override {
    // Each query overwrites the one m_info buffer and uses the one connection, so calls must take
    // turns.
    QMutexLocker lock(&m_mutex);
    // A failed allocation or query gives 0, which reads as input just now.
    if (!m_info || !XScreenSaverQueryInfo(m_display, DefaultRootWindow(m_display), m_info)) return 0;
    return qint64(m_info->idle);
  }
  QString name() const override { return QStringLiteral("X11 screen-saver extension"); }

 private:
  QMutex m_mutex;
  Display* m_display;
  XScreenSaverInfo* m_info;
};

}  // namespace

std::unique_ptr<SystemIdleSource::InputClock> makeX11InputClock() {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return nullptr;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return nullptr;
  int eventBase = 0;
  int errorBase = 0;
  if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
    // No clock has taken over the display yet, so it must be closed here.
    XCloseDisplay(display);
    return nullptr;
  }
  return std::make_unique<X11InputClock>(display);
}

#else

std::unique_ptr<SystemIdleSource::InputClock> makeX11InputClock() { return nullptr; }

#endif

}  // namespace platform_idle_impl
