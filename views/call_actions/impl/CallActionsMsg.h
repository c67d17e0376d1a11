#pragma once
#include <QString>

namespace call_actions_impl {
namespace Msg {

const QString& call();
const QString& endCall();
const QString& sendNudge();

}  // namespace Msg
}  // namespace call_actions_impl
