#include "look/mstyle/impl/Resources.h"

#include <QString>

// In the global namespace: the macro declares the resource initialiser, a global function, in the
// enclosing namespace. The library is static, so its resources are registered on demand rather
// than by a static object that the linker might drop.
static void registerMStyleResources() { Q_INIT_RESOURCE(mstyle_impl); }

namespace mstyle_impl {

Resources& Resources::global() {
  static Resources resources;
  return resources;
}

Resources::Resources() {
  registerMStyleResources();
  checkMark.load(QStringLiteral(":/mstyle_impl/") + QStringLiteral("check-mark.svg"));
}

}  // namespace mstyle_impl
