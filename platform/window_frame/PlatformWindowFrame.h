#pragma once
// The dark or light look of a window's native frame (title bar and border), so that it matches a
// dark or light palette. On X11 the window manager reads the window's GTK theme variant; other
// window systems keep their own frame. And whether a screen shows translucent windows as such: on
// X11 only while a compositing manager runs; without one what a window leaves transparent shows
// black. Tests install a RecordingWindowFrameBackend.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWindow>

class QScreen;

class WindowFrameBackend {
 public:
  virtual ~WindowFrameBackend() = default;

  // The window is not null.
  virtual void setDarkMode(QWindow* window, bool dark) = 0;
  // Whether windows on the screen (null: the primary one) may leave parts of themselves
  // transparent.
  virtual bool showsTranslucentWindows(const QScreen* screen) const = 0;
  // For the log: which back end answers.
  virtual QString name() const = 0;
};

class PlatformWindowFrame {
 public:
  PlatformWindowFrame() = delete;

  // The installed back end, or else the system's (made on first use, kept to the process end).
  static WindowFrameBackend* backend();
  // Installs a back end the caller keeps alive; nullptr goes back to the system's.
  static void setBackend(WindowFrameBackend* backend);
};

// Remembers every request instead of changing a frame.
class RecordingWindowFrameBackend : public WindowFrameBackend {
 public:
  struct Request {
    QPointer<QWindow> window;
    bool dark = false;
  };

  void setDarkMode(QWindow* window, bool dark) override { m_requests.append(Request{window, dark}); }
  bool showsTranslucentWindows(const QScreen*) const override { return m_showsTranslucentWindows; }
  void setShowsTranslucentWindows(bool shows) { m_showsTranslucentWindows = shows; }
  QString name() const override { return QStringLiteral("recording"); }

  const QList<Request>& requests() const { return m_requests; }
  // The last request; a default one (null window, light) when there was none.
  Request lastRequest() const { return m_requests.isEmpty() ? Request() : m_requests.last(); }
  void clear() { m_requests.clear(); }

 private:
  QList<Request> m_requests;
  bool m_showsTranslucentWindows = true;
};
