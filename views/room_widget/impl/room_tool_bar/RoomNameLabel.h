#pragma once
// The room's name in its tool bar; while a discussion is shown it reads "Discussion (name)".
#include "view_util/RoomDisplayNameLabel.h"

namespace room_widget_impl {

class RoomNameLabel : public RoomDisplayNameLabel {
 public:
  RoomNameLabel(qint64 roomId, Model* model, QWidget* parent);

  bool isDiscussionDisplayMode() const { return m_isDiscussionDisplayMode; }
  void setDiscussionDisplayMode(bool on);
  void updateText() override;

 private:
  bool m_isDiscussionDisplayMode = false;
};

}  // namespace room_widget_impl
