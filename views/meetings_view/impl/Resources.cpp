/*
 * The first call of global() builds the one shared object, whose constructor loads four SVG icons
 * by path; later calls return the same object.
 */
#include "views/meetings_view/impl/Resources.h"

#include "core/prime/Resources.h"

QUELDA_RESOURCES(meetings_view);

namespace meetings_view_impl {

Resources& Resources::global() {
  static Resources resources;
  return resources;
}

Resources::Resources() {
  // Comes before the loads, which read from the ":/" resource paths.
  ensure_meetings_view_resources();
  const QString prefix = QStringLiteral(":/meetings_view_impl/");
  scrollOneDayForwardIcon.load(prefix + QStringLiteral("scroll-one-day-forward.svg"));
  scrollOneDayBackwardIcon.load(prefix + QStringLiteral("scroll-one-day-backward.svg"));
  scrollToBeginningIcon.load(prefix + QStringLiteral("scroll-to-beginning.svg"));
  scrollToEndIcon.load(prefix + QStringLiteral("scroll-to-end.svg"));
}

}  // namespace meetings_view_impl
