#pragma once
// The round, half-transparent remove button of an attachment tile.
#include "widgets/mbutton/MButtonStyleLight.h"

namespace view_util_impl {

class RemoveAttachmentBtnStyle : public MButtonStyleLight {
  Q_OBJECT

 public:
  // One for all tiles, kept to the end of the process.
  static RemoveAttachmentBtnStyle* global();

  QColor iconColor(const MButton* button) const override;
  QColor bgColor(const MButton* button) const override;
  // Half the content width, which makes the button a circle.
  double borderRadiusInDip() const override;
};

}  // namespace view_util_impl
