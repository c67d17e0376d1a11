#pragma once
#include "views/native_call_kit/Call.h"

class CallEndReason;

namespace call_actions_impl {
namespace Util {

// None (logged) for a value outside the protocol's enumeration.
Call::EndReason toCallEndReason(const CallEndReason& reason);
// The desktop has no lock screen of its own to hide a chat behind.
bool isDeviceLocked();

}  // namespace Util
}  // namespace call_actions_impl
