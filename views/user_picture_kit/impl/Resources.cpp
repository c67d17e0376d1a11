#include "views/user_picture_kit/impl/Resources.h"

// Outside any namespace, as the resource compiler's functions are.
static void initUserPictureKitResources() { Q_INIT_RESOURCE(user_picture_kit); }

namespace user_picture_kit_impl {

const Resources& Resources::global() {
  // The placeholder may first be needed on a pool thread: a function-local static is made once.
  static const Resources instance;
  return instance;
}

Resources::Resources() {
  // The picture lives in this static library, whose linker may drop the resource object unless
  // something refers to it.
  initUserPictureKitResources();
  userPicturePlaceholder.load(QStringLiteral(":/user_picture_kit_impl/user-picture-placeholder.svg"));
}

}  // namespace user_picture_kit_impl
