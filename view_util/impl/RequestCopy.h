#pragma once
#include <memory>

class Request;

namespace view_util_impl {

// A copy of the request of its own class, for actions and boxes that send it later; null when
// the message class cannot be copied (clone() logs that).
std::shared_ptr<const Request> copyRequest(const Request& request);

}  // namespace view_util_impl
