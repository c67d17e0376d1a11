#pragma once
// Drawings of the style itself, loaded once for the process.
#include "look/SvgIcon.h"

namespace mstyle_impl {

class Resources {
 public:
  // Created on first use (thread-safe) and kept until the process ends.
  static Resources& global();

  // The mark of checked check boxes and item check indicators: a single-colour drawing on a
  // 16 x 16 canvas that drawers recolour.
  SvgIcon checkMark;

 private:
  Resources();
};

}  // namespace mstyle_impl
