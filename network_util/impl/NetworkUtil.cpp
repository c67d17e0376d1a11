/*
 * Tags requests with ids from one process-wide atomic counter, stored in the User attribute; the
 * 16-bit counter continues with 0 after 65535, and 0 is also read from untagged requests.
 */
#include "network_util/NetworkUtil.h"

#include <QNetworkRequest>

#include <atomic>

namespace {
std::atomic<quint16> nextNetworkRequestId{1};
}  // namespace

void NetworkUtil::setNetworkRequestId(QNetworkRequest* request) {
  const quint16 id = nextNetworkRequestId.fetch_add(1);
  request->setAttribute(QNetworkRequest::User, int(id));
}

int NetworkUtil::networkRequestId(const QNetworkRequest& request) {
  return request.attribute(QNetworkRequest::User).toInt();
}

bool NetworkUtil::hasNetworkRequestId(const QNetworkRequest& request) {
  return !request.attribute(QNetworkRequest::User).isNull();
}
