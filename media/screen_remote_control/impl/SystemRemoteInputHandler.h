#pragma once
// The remote input handler over the platform's event injector and keyboard layout.
#include <QString>

#include <memory>

#include "media/screen_remote_control/RemoteInputHandler.h"

namespace platform_remote_input {
class InputInjector;
struct KeyboardLayout;
}  // namespace platform_remote_input

namespace screen_remote_control_impl {

// Eight notches per event at most: a peer's wheel delta is unbounded.
constexpr int MaxWheelAngleDelta = 8 * 120;

bool isKeyLayoutIndependent(int keyCode);

class SystemRemoteInputHandler : public RemoteInputHandler {
 public:
  SystemRemoteInputHandler(RemoteInputHandlerNeeds* needs, QObject* parent);
  ~SystemRemoteInputHandler() override;

  void remoteViewerInputEvent(const RemoteViewerInputEvent& event) override;
  void resetMouseState() override;
  void resetKeysState() override;

  // Public so that the mapping can be checked on its own.
  bool mapQtKey(KeyData* keyData, Qt::KeyboardModifiers modifiers) override;
  int findVkForUnicode(int character, Qt::KeyboardModifiers modifiers) const;
  bool updateKeyboard();

 protected:
  void handle(const RemoteViewerMouseEvent& event) override;
  void handle(const RemoteViewerKeyboardEvent& event) override;
  void handle(const RemoteViewerWheelEvent& event) override;

 private:
  std::shared_ptr<platform_remote_input::InputInjector> m_injector;
  std::shared_ptr<const platform_remote_input::KeyboardLayout> m_layout;
  QString m_inputSourceId;
};

}  // namespace screen_remote_control_impl
