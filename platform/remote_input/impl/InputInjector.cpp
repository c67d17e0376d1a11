/*
 * Chooses and keeps the one input injector the process shares, and implements the injector that
 * records events instead of posting them. The first injector() call without one set builds the
 * system's: XTEST on an xcb desktop, otherwise one that refuses each post. That choice is kept
 * until setInjector replaces it. The mutex covers only the shared pointer, not the posting done
 * through it.
 */
#include "platform/remote_input/InputInjector.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMutex>

#include "platform/remote_input/impl/xtest/XTestInputInjector.h"

namespace platform_remote_input_impl {

// Where no input back end exists (Wayland, or an X server without XTEST), every post is refused
// with a log line, so that nothing a remote peer sends reaches the session.
class RefusingInputInjector : public platform_remote_input::InputInjector {
 public:
  bool isAvailable() const override { return false; }
  void postMouseEvent(platform_remote_input::MouseEventType, const QPoint&, int) override { refuse(); }
  void postScrollWheelEvent(int, int) override { refuse(); }
  void postKeyboardEvent(int, bool) override { refuse(); }
  std::shared_ptr<const platform_remote_input::KeyboardLayout> currentKeyboardLayout() const override { return nullptr; }

 private:
  static void refuse() { qWarning() << "Remote input injection is not available on this desktop"; }
};

std::shared_ptr<platform_remote_input::InputInjector> makeSystemInjector() {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    // A null result means no usable display or no XTEST, and falls through to the refusing
    // injector, so callers never get null from here.
    if (auto xtest = XTestInputInjector::connect()) return xtest;
  }
  return std::make_shared<RefusingInputInjector>();
}

QMutex& injectorMutex() {
  // Built on first use, so the mutex is ready even when another static initialiser asks for the
  // injector.
  static QMutex mutex;
  return mutex;
}

std::shared_ptr<platform_remote_input::InputInjector>& currentInjector() {
  static std::shared_ptr<platform_remote_input::InputInjector> injector;
  return injector;
}

}  // namespace platform_remote_input_impl

namespace platform_remote_input {

std::shared_ptr<InputInjector> InputInjector::injector() {
  QMutexLocker lock(&platform_remote_input_impl::injectorMutex());
  auto& injector = platform_remote_input_impl::currentInjector();
  if (!injector) {
    // Built under the lock, so two first callers cannot create two injectors. The mutex is not
    // recursive: code run from here must not call injector() or setInjector(). A refusing injector
    // is kept as well, so the connection is not tried again on each call.
    injector = platform_remote_input_impl::makeSystemInjector();
  }
  return injector;
}

void InputInjector::setInjector(std::shared_ptr<InputInjector> injector) {
  QMutexLocker lock(&platform_remote_input_impl::injectorMutex());
  // Null clears the choice, and the next injector() call builds a new system injector.
  platform_remote_input_impl::currentInjector() = std::move(injector);
}

QString RecordingInputInjector::Event::toString() const {
  switch (kind) {
    case Mouse:
      return QString("mouse %1 (%2,%3) b%4").arg(type).arg(pos.x()).arg(pos.y()).arg(button);
    case Scroll:
      return QString("scroll %1 %2").arg(vertical).arg(horizontal);
    case Key:
      return QString("key %1 %2").arg(keyCode).arg(isKeyDown ? "down" : "up");
  }
  return {};
}

void RecordingInputInjector::postMouseEvent(MouseEventType type, const QPoint& globalPos, int button) {
  Event event;
  // The fields of other kinds keep their defaults; toString prints only those that belong to the
  // kind.
  event.kind = Event::Mouse;
  event.type = int(type);
  event.pos = globalPos;
  event.button = button;
  m_events.append(event);
}

void RecordingInputInjector::postScrollWheelEvent(int verticalPixels, int horizontalPixels) {
  Event event;
  event.kind = Event::Scroll;
  event.vertical = verticalPixels;
  event.horizontal = horizontalPixels;
  m_events.append(event);
}

void RecordingInputInjector::postKeyboardEvent(int keyCode, bool isKeyDown) {
  Event event;
  event.kind = Event::Key;
  event.keyCode = keyCode;
  event.isKeyDown = isKeyDown;
  m_events.append(event);
}

QStringList RecordingInputInjector::takeEvents() {
  QStringList texts;
  for (const Event& event : m_events) {
    texts.append(event.toString());
  }
  // Cleared once the texts are made, so each call returns only the events posted since the last
  // one.
  m_events.clear();
  return texts;
}

}  // namespace platform_remote_input
