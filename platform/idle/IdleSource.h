#pragma once
// How long the user of this session has not touched keyboard or mouse, and whether the screen
// saver is on. The system source is picked once: the X11 screen-saver extension on an X display,
// the desktop's idle monitor over D-Bus on Wayland, or nothing (never idle). Tests install a
// VirtualIdleSource instead.
#include <QString>

class IdleSource {
 public:
  virtual ~IdleSource() = default;

  // Milliseconds since the last keyboard or mouse input of the session; 0 when it can't be told.
  virtual qint64 millisSinceLastInput() = 0;
  virtual bool isScreenSaverActive() = 0;
  // For the log: which back end answers.
  virtual QString name() const = 0;
};

class PlatformIdle {
 public:
  PlatformIdle() = delete;

  // The installed source, or else the system source (made on first use, kept to the process end).
  static IdleSource* source();
  // Installs a source the caller keeps alive; nullptr goes back to the system source.
  static void setSource(IdleSource* source);
};

// A source whose answers are set by hand.
class VirtualIdleSource : public IdleSource {
 public:
  qint64 millisSinceLastInput() override { return m_millisSinceLastInput; }
  bool isScreenSaverActive() override { return m_screenSaverActive; }
  QString name() const override { return QStringLiteral("virtual"); }

  void setMillisSinceLastInput(qint64 millis) { m_millisSinceLastInput = millis; }
  void setScreenSaverActive(bool active) { m_screenSaverActive = active; }

 private:
  qint64 m_millisSinceLastInput = 0;
  bool m_screenSaverActive = false;
};
