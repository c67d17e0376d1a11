#pragma once
// Renders a status mark as a round tag with a white ring and a soft shadow. Stateless apart from
// the icon's bytes: safe on worker threads.
#include <QByteArray>
#include <QImage>

class PresenceStatus;
class UserStatus;

class UserPresenceIndicatorDrawer {
 public:
  explicit UserPresenceIndicatorDrawer(const QByteArray& svgData);

  // size in logical pixels; the image is floor(size × ratio) pixels square with that ratio set.
  QImage createImage(int size, double ratio) const;

  static QImage createImage(const PresenceStatus& presenceStatus, int size, double ratio);
  static QImage createImage(const UserStatus& userStatus, int size, double ratio);

 private:
  QByteArray m_svgData;
};
