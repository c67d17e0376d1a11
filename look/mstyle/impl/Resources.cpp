/*
 * Creates the shared drawings on first use; the resources are ensured before the check mark is
 * loaded from its `:/mstyle_impl/` path.
 */
#include "look/mstyle/impl/Resources.h"

#include <QString>

#include "core/prime/Resources.h"

QUELDA_RESOURCES(mstyle_impl);

namespace mstyle_impl {

Resources& Resources::global() {
  static Resources resources;
  return resources;
}

Resources::Resources() {
  ensure_mstyle_impl_resources();
  checkMark.load(QStringLiteral(":/mstyle_impl/") + QStringLiteral("check-mark.svg"));
}

}  // namespace mstyle_impl
