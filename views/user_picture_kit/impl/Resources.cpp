#include "views/user_picture_kit/impl/Resources.h"

#include "core/prime/Resources.h"

QUELDA_RESOURCES(user_picture_kit);

namespace user_picture_kit_impl {

const Resources& Resources::global() {
  // The placeholder may first be needed on a pool thread: a function-local static is made once.
  static const Resources instance;
  return instance;
}

Resources::Resources() {
  ensure_user_picture_kit_resources();
  userPicturePlaceholder.load(QStringLiteral(":/user_picture_kit_impl/user-picture-placeholder.svg"));
}

}  // namespace user_picture_kit_impl
