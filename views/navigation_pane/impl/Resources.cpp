/*
 * Builds the one instance at the first global() call, loading its icon.
 */
#include "views/navigation_pane/impl/Resources.h"

#include "core/prime/Resources.h"

QUELDA_RESOURCES(navigation_pane);

namespace navigation_pane_impl {

const Resources& Resources::global() {
  static const Resources instance;
  return instance;
}

Resources::Resources() {
  // Goes before the load, which reads from these resources.
  ensure_navigation_pane_resources();
  m_optionsPageIcon.load(QStringLiteral(":/navigation_pane_impl/options-page-icon.svg"));
}

}  // namespace navigation_pane_impl
