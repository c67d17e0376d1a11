#include "tests/peer/impl/PeerServerOptions.h"

#include "protocol/DirectoryServerOptionsChangedEvent.h"
#include "protocol/DirectoryServerOptionsRequest.h"
#include "protocol/DirectoryServerOptionsResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetDirectoryServerOptionsRequest.h"
#include "protocol/SetDirectoryServerOptionsResponse.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/impl/PeerReplies.h"

namespace peer_impl {

namespace {

ResponseError serverOptionsAdminRightsRequired() { return clientError(QStringLiteral("Admin rights required")); }

}  // namespace

QList<std::pair<short, PeerServerOptions::Handler>> PeerServerOptions::handlers() {
  using T = NetworkMessageType;
  const auto bind = [this](void (PeerServerOptions::*method)(PeerLink&, const NetworkMessage&)) {
    return [this, method](PeerLink& link, const NetworkMessage& message) { (this->*method)(link, message); };
  };
  return {
      {T::DirectoryServerOptionsRequest, bind(&PeerServerOptions::directoryServerOptions)},
      {T::SetDirectoryServerOptionsRequest, bind(&PeerServerOptions::setDirectoryServerOptions)},
  };
}

bool PeerServerOptions::isActiveAdmin(qint64 userId) const {
  const User user = m_store->user(userId);
  return !user.isNull() && user.isAdmin() && user.status() == UserStatus::Active;
}

void PeerServerOptions::setDirectoryServerOptions(const DirectoryServerOptions& options) {
  m_directory = options;
  m_toAdmins(DirectoryServerOptionsChangedEvent(m_directory));
}

void PeerServerOptions::directoryServerOptions(PeerLink& link, const NetworkMessage& message) {
  withMessage<DirectoryServerOptionsRequest>(message, [&](const DirectoryServerOptionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, DirectoryServerOptionsResponse(request.requestId(), serverOptionsAdminRightsRequired(),
                                                            DirectoryServerOptions()));
      return;
    }
    m_replies->reply(link, DirectoryServerOptionsResponse(request.requestId(), ResponseError(), m_directory));
  });
}

void PeerServerOptions::setDirectoryServerOptions(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetDirectoryServerOptionsRequest>(message, [&](const SetDirectoryServerOptionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, SetDirectoryServerOptionsResponse(request.requestId(), serverOptionsAdminRightsRequired()));
      return;
    }
    const DirectoryServerOptions& in = request.directoryServerOptions();
    // Without the flag the stored service account password stays.
    const QString password = request.changeAdminPassword() ? in.adminPassword() : m_directory.adminPassword();
    m_directory = DirectoryServerOptions(in.isDirectoryServerEnabled(), in.hostPort(), in.isSslEnabled(), in.adminDn(),
                                         password, in.baseDnForUserAuth(), in.attrNameForUserAuth(),
                                         in.isUserSyncEnabled(), in.userSyncIntervalInMillis(), in.fieldMapping());
    m_replies->reply(link, SetDirectoryServerOptionsResponse(request.requestId(), ResponseError()));
    m_toAdmins(DirectoryServerOptionsChangedEvent(m_directory));
  });
}

}  // namespace peer_impl
