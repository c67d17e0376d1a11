#pragma once
// Makes a row of checkable buttons look like the tabs of a tab bar: the text under the icon.
#include "widgets/mbutton/MButtonStyleLight.h"

namespace user_picture_editor_impl {

class TabBarLikeButtonStyle : public MButtonStyleLight {
  Q_OBJECT

 public:
  static TabBarLikeButtonStyle* global();

  bool isTextUnderIcon() const override;
  QSize iconSizeInDip() const override;
  QMargins paddingInDip() const override;

 private:
  TabBarLikeButtonStyle() = default;
};

}  // namespace user_picture_editor_impl
