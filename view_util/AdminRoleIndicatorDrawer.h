#pragma once
// The administrator badge on user pictures: a round dark green tag with a light green "A", a
// white ring and a soft shadow. Stateless: safe on worker threads.
#include <QImage>

class AdminRoleIndicatorDrawer {
 public:
  // size in logical pixels; the badge is floor(size × ratio) pixels square with that ratio set.
  QImage createImage(int size, double ratio) const;
};
