#pragma once
// The room moderator badge on user pictures: a round dark blue tag with a white "M", a white ring
// and a soft shadow. Stateless: safe on worker threads.
#include <QImage>

class ModeratorRoleIndicatorDrawer {
 public:
  // size in logical pixels; the badge is floor(size × ratio) pixels square with that ratio set.
  QImage createImage(int size, double ratio) const;
};
