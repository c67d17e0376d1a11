#pragma once
#include <QString>

namespace media_device_view_kit_impl {
namespace Msg {

const QString& camera();
const QString& microphone();
const QString& speaker();
const QString& notificationsRinging();
const QString& notificationSoundDevice();
const QString& reduceOtherSounds();
// "%1 access is denied. ..." with %1, %2 and %3 still to fill.
const QString& accessDeniedTemplate();

}  // namespace Msg

// The module's resources, registered on first use.
class Resources {
 public:
  static const Resources& global();
  QString testSoundResourceName() const;

 private:
  Resources();
};

}  // namespace media_device_view_kit_impl
