#pragma once
// The system's event posting as remote control needs it. Key codes and mouse event types are the
// virtual key codes and event numbers the remote input handler works in; a back end translates
// them to its own system.
#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace platform_remote_input {

enum class MouseEventType : int {
  LeftMouseDown = 1,
  LeftMouseUp = 2,
  RightMouseDown = 3,
  RightMouseUp = 4,
  MouseMoved = 5,
  LeftMouseDragged = 6,
  OtherMouseDown = 25,
  OtherMouseUp = 26,
};

// The keyboard layout in use: for each virtual key code (0..255), the first character the key
// gives under each of the 16 modifier combinations (index shift + 2 x command + 4 x option +
// 8 x control), or nothing for keys the layout does not describe.
struct KeyboardLayout {
  static constexpr int KeyCount = 256;
  static constexpr int CombinationCount = 16;
  using Characters = std::array<char16_t, CombinationCount>;

  QString inputSourceId;
  std::array<std::optional<Characters>, KeyCount> keys;
};

class InputInjector {
 public:
  virtual ~InputInjector() = default;
  // False where this desktop offers no way to post events.
  virtual bool isAvailable() const = 0;
  virtual void postMouseEvent(MouseEventType type, const QPoint& globalPos, int button) = 0;
  // Pixels; positive scrolls up or left.
  virtual void postScrollWheelEvent(int verticalPixels, int horizontalPixels) = 0;
  virtual void postKeyboardEvent(int keyCode, bool isKeyDown) = 0;
  // The same object while the user keeps the layout; a new one after a switch. Null without one.
  virtual std::shared_ptr<const KeyboardLayout> currentKeyboardLayout() const = 0;

  // The system's injector unless another was set.
  static std::shared_ptr<InputInjector> injector();
  static void setInjector(std::shared_ptr<InputInjector> injector);
};

// Records what would have been posted, for tests; the layout is set by the test.
class RecordingInputInjector : public InputInjector {
 public:
  struct Event {
    enum Kind { Mouse, Scroll, Key } kind = Mouse;
    int type = 0;  // the mouse event type
    QPoint pos;
    int button = 0;
    int vertical = 0;
    int horizontal = 0;
    int keyCode = 0;
    bool isKeyDown = false;
    QString toString() const;
  };

  bool isAvailable() const override { return true; }
  void postMouseEvent(MouseEventType type, const QPoint& globalPos, int button) override;
  void postScrollWheelEvent(int verticalPixels, int horizontalPixels) override;
  void postKeyboardEvent(int keyCode, bool isKeyDown) override;
  std::shared_ptr<const KeyboardLayout> currentKeyboardLayout() const override { return m_layout; }

  void setKeyboardLayout(std::shared_ptr<const KeyboardLayout> layout) { m_layout = std::move(layout); }
  // Every event as text ("mouse 1 (300,350) b0", "scroll -60 0", "key 56 up"), oldest first.
  QStringList takeEvents();
  const QList<Event>& events() const { return m_events; }

 private:
  QList<Event> m_events;
  std::shared_ptr<const KeyboardLayout> m_layout;
};

}  // namespace platform_remote_input
