#pragma once
// The room's checkable "Share Screen" action: starts and stops sharing the user's screen in the
// room. Starting asks the system first whether the application may record the screen and take
// remote control, and says what keeps it from sharing when it may not. The check mark follows the
// room's running sharing.
#include <QString>

#include <optional>

#include "view_util/InteractiveAction.h"

namespace room_widget_impl {

class RoomWidgetImpl;

class ShareScreenAction : public InteractiveAction {
 public:
  ShareScreenAction(RoomWidgetImpl* roomWidget, QObject* parent);

  void onTriggered() override;

 private:
  // Nothing when sharing may start; otherwise the explanation of what is missing.
  static std::optional<QString> screenSharingRefusal();

  RoomWidgetImpl* m_roomWidget;
};

}  // namespace room_widget_impl
