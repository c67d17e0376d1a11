#pragma once
// "Create Group Chat": the profile's one action that opens the form, while my user may create
// group chats.
#include "view_util/InteractiveAction.h"

namespace room_actions_impl {

class CreatePublicRoomAction : public InteractiveAction {
  Q_OBJECT

 public:
  // Found among the view context's children, made there on first use.
  static CreatePublicRoomAction* instance(ViewContext* viewContext);

 public slots:
  void onTriggered() override;

 private:
  explicit CreatePublicRoomAction(ViewContext* viewContext);
};

// The module's one icon, loaded on first use.
class Resources {
 public:
  static const SvgIcon& global();
};

}  // namespace room_actions_impl
