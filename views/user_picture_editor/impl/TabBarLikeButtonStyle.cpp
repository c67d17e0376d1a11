#include "views/user_picture_editor/impl/TabBarLikeButtonStyle.h"

namespace user_picture_editor_impl {

TabBarLikeButtonStyle* TabBarLikeButtonStyle::global() {
  static auto* instance = new TabBarLikeButtonStyle();
  return instance;
}

bool TabBarLikeButtonStyle::isTextUnderIcon() const { return true; }

QSize TabBarLikeButtonStyle::iconSizeInDip() const { return QSize(20, 20); }

QMargins TabBarLikeButtonStyle::paddingInDip() const { return QMargins(4, 4, 4, 4); }

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_TabBarLikeButtonStyle.cpp"
