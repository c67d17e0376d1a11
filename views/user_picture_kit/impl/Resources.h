#pragma once
// The module's pictures, loaded once per process; read-only afterwards, so worker threads that
// draw placeholders may use them too.
#include "look/SvgIcon.h"

namespace user_picture_kit_impl {

class Resources {
 public:
  static const Resources& global();

  Resources();

  // A head-and-shoulders outline in black strokes on a 64 × 64 view box.
  SvgIcon userPicturePlaceholder;
};

}  // namespace user_picture_kit_impl
