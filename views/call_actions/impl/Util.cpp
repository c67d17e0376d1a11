/*
 * Translates the protocol's reasons for the end of a call into those of the native call kit, and
 * answers whether the device is locked.
 */
#include "views/call_actions/impl/Util.h"

#include <QDebug>

#include "protocol/CallEndReason.h"

namespace call_actions_impl {
namespace Util {

Call::EndReason toCallEndReason(const CallEndReason& reason) {
  // Each handled case returns, so only a value without a case gets to the log and None below. A
  // reason added to the protocol needs its own case here.
  switch (reason.value()) {
    case CallEndReason::Failed:
      return Call::Failed;
    case CallEndReason::RemoteEnded:
      return Call::RemoteEnded;
    case CallEndReason::Canceled:
      return Call::Canceled;
    case CallEndReason::Declined:
      return Call::Declined;
    case CallEndReason::AnsweredElsewhere:
      return Call::AnsweredElsewhere;
    case CallEndReason::DeclinedElsewhere:
      return Call::DeclinedElsewhere;
    case CallEndReason::Unanswered:
      return Call::Unanswered;
  }
  qCritical().noquote() << "Unhandled:" << reason.name();
  return Call::None;
}

bool isDeviceLocked() { return false; }

}  // namespace Util
}  // namespace call_actions_impl
