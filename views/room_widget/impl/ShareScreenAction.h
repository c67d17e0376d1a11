#pragma once
// The room's checkable "Share Screen" action: starts and stops sharing the user's screen in the
// room. Starting asks the system first whether the application may record the screen and take
// remote control, and explains how to allow them when it may not. The check mark follows the
// room's running sharing.
#include "view_util/InteractiveAction.h"

namespace room_widget_impl {

class RoomWidgetImpl;

class ShareScreenAction : public InteractiveAction {
 public:
  ShareScreenAction(RoomWidgetImpl* roomWidget, QObject* parent);

  void onTriggered() override;

 private:
  static bool isScreenCaptureAllowed();

  RoomWidgetImpl* m_roomWidget;
};

}  // namespace room_widget_impl
