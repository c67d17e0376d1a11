#pragma once
// What a screen sharer shows: one whole screen, a rectangle of the desktop or one window.
#include <QList>
#include <QMetaType>
#include <QRect>
#include <QString>

class QDebug;
class QScreen;

class ScreenCaptureTarget {
 public:
  enum Type : int { Null = 0, WindowId = 1, Screen = 2, ScreenSubRect = 3 };

  ScreenCaptureTarget() = default;
  explicit ScreenCaptureTarget(quint64 windowId) : m_type(WindowId), m_windowId(windowId) {}
  explicit ScreenCaptureTarget(QScreen* screen) : m_type(Screen), m_screen(screen) {}
  explicit ScreenCaptureTarget(const QRect& rect) : m_type(ScreenSubRect), m_rect(rect) {}

  Type type() const { return m_type; }
  quint64 windowId() const { return m_type == WindowId ? m_windowId : 0; }
  // The stored pointer, which may name a screen that has gone; see isValid().
  QScreen* screen() const { return m_type == Screen ? m_screen : nullptr; }
  QRect screenSubRect() const { return m_type == ScreenSubRect ? m_rect : QRect(); }

  bool isValid() const;
  QString description() const;
  QRect currentScreenGeometry() const;

  // Every screen, then the windows that may be shared, in the order the system lists them.
  static QList<ScreenCaptureTarget> capturableTargets();

  bool operator==(const ScreenCaptureTarget& other) const;
  bool operator!=(const ScreenCaptureTarget& other) const { return !(*this == other); }

 private:
  Type m_type = Null;
  quint64 m_windowId = 0;
  QScreen* m_screen = nullptr;
  QRect m_rect;
};

QDebug operator<<(QDebug debug, const ScreenCaptureTarget& target);

Q_DECLARE_METATYPE(ScreenCaptureTarget)
