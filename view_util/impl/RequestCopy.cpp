/*
 * Clones a request through its message base class and hands the clone out as a shared, read-only
 * Request.
 */
#include "view_util/impl/RequestCopy.h"

#include "protocol/Request.h"

namespace view_util_impl {

std::shared_ptr<const Request> copyRequest(const Request& request) {
  std::unique_ptr<NetworkMessage> copy(request.clone());
  if (auto* requestCopy = dynamic_cast<Request*>(copy.get())) {
    // Released only once the cast has succeeded; otherwise the unique_ptr still deletes the clone.
    copy.release();
    return std::shared_ptr<const Request>(requestCopy);
  }
  return nullptr;
}

}  // namespace view_util_impl
