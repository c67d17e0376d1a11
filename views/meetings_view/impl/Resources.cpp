#include "views/meetings_view/impl/Resources.h"

#include <QtGlobal>

// Outside every namespace: the resource's init function is declared where the macro stands.
void meetings_view_impl_initResources() { Q_INIT_RESOURCE(meetings_view); }

namespace meetings_view_impl {

namespace {
const bool g_meetingsViewResourcesRegistered = [] {
  meetings_view_impl_initResources();
  return true;
}();
}  // namespace

Resources& Resources::global() {
  static Resources resources;
  return resources;
}

Resources::Resources() {
  Q_UNUSED(g_meetingsViewResourcesRegistered);
  meetings_view_impl_initResources();
  const QString prefix = QStringLiteral(":/meetings_view_impl/");
  scrollOneDayForwardIcon.load(prefix + QStringLiteral("scroll-one-day-forward.svg"));
  scrollOneDayBackwardIcon.load(prefix + QStringLiteral("scroll-one-day-backward.svg"));
  scrollToBeginningIcon.load(prefix + QStringLiteral("scroll-to-beginning.svg"));
  scrollToEndIcon.load(prefix + QStringLiteral("scroll-to-end.svg"));
}

}  // namespace meetings_view_impl
