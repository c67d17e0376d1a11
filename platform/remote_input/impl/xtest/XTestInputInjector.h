#pragma once
// Posting a remote viewer's input into an X session through the XTEST extension. The virtual key
// codes name keys by their place on the keyboard: a key that types characters goes to the key at
// the same place (or, where the server's keycodes tell no places, to the key that gives the US
// keymap's symbol), the others (Return, arrows, modifiers) to the key that gives their symbol.
#include <QByteArray>

#include <memory>

#include "platform/remote_input/InputInjector.h"

namespace platform_remote_input_impl {

class XTestInputInjector : public platform_remote_input::InputInjector {
 public:
  // A wheel event scrolls at most this many clicks, whatever the peer sent.
  static constexpr int MaxWheelClicksPerEvent = 8;
  // One click of an X wheel stands for this many pixels (a notch of 120 is 60 pixels).
  static constexpr int PixelsPerWheelClick = 60;

  // Null when no X server answers at `display` (the DISPLAY variable when empty) or it lacks XTEST.
  static std::unique_ptr<XTestInputInjector> connect(const QByteArray& display = {});
  ~XTestInputInjector() override;

  bool isAvailable() const override { return true; }
  void postMouseEvent(platform_remote_input::MouseEventType type, const QPoint& globalPos, int button) override;
  void postScrollWheelEvent(int verticalPixels, int horizontalPixels) override;
  void postKeyboardEvent(int keyCode, bool isKeyDown) override;
  std::shared_ptr<const platform_remote_input::KeyboardLayout> currentKeyboardLayout() const override;

  // Waits until the server has handled every event posted so far.
  void sync();

 private:
  struct Private;
  explicit XTestInputInjector(std::unique_ptr<Private> d);
  std::unique_ptr<Private> d;
};

}  // namespace platform_remote_input_impl
