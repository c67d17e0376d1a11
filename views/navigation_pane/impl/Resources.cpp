#include "views/navigation_pane/impl/Resources.h"

// Outside any namespace, as the resource compiler's functions are.
void navigation_pane_impl_initResources() { Q_INIT_RESOURCE(navigation_pane); }

namespace navigation_pane_impl {

const Resources& Resources::global() {
  static const Resources instance;
  return instance;
}

Resources::Resources() {
  // The bundle lives in a static library whose linker may drop it unless something refers to it.
  navigation_pane_impl_initResources();
  m_optionsPageIcon.load(QStringLiteral(":/navigation_pane_impl/options-page-icon.svg"));
}

}  // namespace navigation_pane_impl
