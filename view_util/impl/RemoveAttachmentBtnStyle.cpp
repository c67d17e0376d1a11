/*
 * Colours and corner radius of a round button, worked out from the button's palette and from the
 * style's own icon size and padding.
 */
#include "view_util/impl/RemoveAttachmentBtnStyle.h"

#include "look/MPalette.h"
#include "widgets/mbutton/MButton.h"

namespace view_util_impl {

RemoveAttachmentBtnStyle* RemoveAttachmentBtnStyle::global() {
  // Made on the first call and never deleted, so the pointer stays valid.
  static RemoveAttachmentBtnStyle* const style = new RemoveAttachmentBtnStyle();
  return style;
}

QColor RemoveAttachmentBtnStyle::iconColor(const MButton* button) const {
  return MPalette::instance(button)->text(1);
}

QColor RemoveAttachmentBtnStyle::bgColor(const MButton* button) const {
  QColor color = MPalette::instance(button)->bg(3);
  // 128 of 255 is about half opaque.
  color.setAlpha(128);
  return color;
}

double RemoveAttachmentBtnStyle::borderRadiusInDip() const {
  const QMargins padding = paddingInDip();
  // An icon 16 wide with 4 of padding on either side gives 24 * 0.5 = 12.
  return (iconSizeInDip().width() + padding.left() + padding.right()) * 0.5;
}

}  // namespace view_util_impl

#include "view_util/impl/moc_RemoveAttachmentBtnStyle.cpp"
