/*
 * Relays screen sharing traffic between the members of a room. Each handler in the table narrows
 * the message to its class, checks membership in the store, answers through PeerReplies if the
 * message is a request, and passes events on through the sender callback. The grants are the state
 * that ties the handlers together: setRemoteControl() and sharingFinished() change them through
 * changeGrants(), and remoteUserInput() reads them to decide whether input is forwarded.
 */
#include "tests/peer/impl/PeerScreenSharing.h"

#include <QDebug>

#include "protocol/KeyFrameForScreenSharingRequiredEvent.h"
#include "protocol/KeyFrameForScreenSharingRequiredRequest.h"
#include "protocol/KeyFrameForScreenSharingRequiredResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/NotifyScreenSharingFinishedCommand.h"
#include "protocol/RemoteControlEnabledEvent.h"
#include "protocol/RemoteUserInputEvent.h"
#include "protocol/ScreenSharingFinishedEvent.h"
#include "protocol/ScreenVideoFrameEvent.h"
#include "protocol/SendScreenVideoFrameRequest.h"
#include "protocol/SendScreenVideoFrameResponse.h"
#include "protocol/SetRemoteControlEnabledRequest.h"
#include "protocol/SetRemoteControlEnabledResponse.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerLog.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/impl/PeerReplies.h"

namespace peer_impl {

namespace {

const QString kNotAMemberText = QStringLiteral("Not a member of the room.");

}  // namespace

// The store and the replies are borrowed, not owned, so both must outlive this object.
PeerScreenSharing::PeerScreenSharing(PeerStore* store, PeerReplies* replies, Sender sender)
    : m_store(store), m_replies(replies), m_sender(std::move(sender)) {}

// Every handler captures this, so the object must stay alive and in place for as long as the table
// is in use.
QList<std::pair<short, PeerScreenSharing::Handler>> PeerScreenSharing::handlers() {
  using T = NetworkMessageType;
  const auto bind = [this](void (PeerScreenSharing::*member)(PeerLink&, const NetworkMessage&)) {
    return Handler([this, member](PeerLink& link, const NetworkMessage& message) { (this->*member)(link, message); });
  };
  return {
      {T::SendScreenVideoFrameRequest, bind(&PeerScreenSharing::screenVideoFrame)},
      {T::NotifyScreenSharingFinishedCommand, bind(&PeerScreenSharing::sharingFinished)},
      {T::SetRemoteControlEnabledRequest, bind(&PeerScreenSharing::setRemoteControl)},
      {T::KeyFrameForScreenSharingRequiredRequest, bind(&PeerScreenSharing::keyFrameRequired)},
      {T::RemoteUserInputEvent, bind(&PeerScreenSharing::remoteUserInput)},
  };
}

// A pair without an entry yields an empty set, and asking does not create one.
FlatSet<qint64> PeerScreenSharing::remoteControlGrants(qint64 roomId, qint64 sharerUserId) const {
  return m_grants.value(qMakePair(roomId, sharerUserId));
}

QList<qint64> PeerScreenSharing::otherMembers(qint64 roomId, qint64 userId) const {
  QList<qint64> others;
  for (const qint64 member : m_store->memberIds(roomId)) {
    if (member != userId) {
      others.append(member);
    }
  }
  return others;
}

// An empty set removes the entry, so the map holds only sharers who have granted something. The
// event goes out even if nothing changed, and the sharer receives it as well as the viewers.
void PeerScreenSharing::changeGrants(qint64 roomId, qint64 sharerUserId, const FlatSet<qint64>& grants) {
  if (grants.isEmpty()) {
    m_grants.remove(qMakePair(roomId, sharerUserId));
  } else {
    m_grants.insert(qMakePair(roomId, sharerUserId), grants);
  }
  const RemoteControlEnabledEvent event(sharerUserId, roomId, grants);
  for (const qint64 member : m_store->memberIds(roomId)) {
    m_sender(member, event);
  }
}

// The sharer is answered before the frame goes anywhere, and with success even if the frame is
// then lost, so the answer does not reveal the loss.
void PeerScreenSharing::screenVideoFrame(PeerLink& link, const NetworkMessage& message) {
  withMessage<SendScreenVideoFrameRequest>(message, [&](const SendScreenVideoFrameRequest& request) {
    const qint64 roomId = request.roomId();
    if (!m_store->isMember(link.userId(), roomId)) {
      m_replies->reply(link, SendScreenVideoFrameResponse(request.requestId(), clientError(kNotAMemberText)));
      return;
    }
    m_replies->reply(link, SendScreenVideoFrameResponse(request.requestId(), ResponseError()));
    // Losses are counted over all rooms and sharers: after loseScreenVideoFrames(2) the next two
    // accepted frames vanish and the third is relayed. Frames refused for lack of membership do
    // not use up a loss.
    if (m_framesToLose > 0) {
      --m_framesToLose;
      ++m_lostFrames;
      qCInfo(peerLog) << "Peer loses a screen frame of user" << link.userId() << "in room" << roomId;
      return;
    }
    const QList<qint64> viewers = otherMembers(roomId, link.userId());
    const ScreenVideoFrameEvent event(roomId, link.userId(), request.screenVideoFrameData());
    for (const qint64 viewer : viewers) {
      m_sender(viewer, event);
    }
    // Counts frames, not deliveries: a frame for three viewers adds 1, and a frame in a room with
    // nobody else adds nothing.
    if (!viewers.isEmpty()) {
      ++m_relayedFrames;
    }
  });
}

// A command has no response, so a sender outside the room is ignored without a word.
void PeerScreenSharing::sharingFinished(PeerLink& link, const NetworkMessage& message) {
  withMessage<NotifyScreenSharingFinishedCommand>(message, [&](const NotifyScreenSharingFinishedCommand& command) {
    const qint64 roomId = command.roomId();
    if (!m_store->isMember(link.userId(), roomId)) {
      return;
    }
    // The room learns that nobody controls the screen any more, whatever was granted.
    changeGrants(roomId, link.userId(), {});
    // Sent after the withdrawal of the grants, so viewers hear that control has ended before they
    // hear that the sharing has. The sharer gets only the first of the two events.
    const ScreenSharingFinishedEvent event(roomId, link.userId());
    for (const qint64 viewer : otherMembers(roomId, link.userId())) {
      m_sender(viewer, event);
    }
  });
}

// The requested list replaces the earlier grants instead of adding to them: if users 5 and 6 have
// control, a request naming only 6 takes it from 5, and an empty list takes it from both. Ids that
// do not qualify are left out, and the request still succeeds with the rest.
void PeerScreenSharing::setRemoteControl(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetRemoteControlEnabledRequest>(message, [&](const SetRemoteControlEnabledRequest& request) {
    const qint64 roomId = request.roomId();
    const qint64 sharer = link.userId();
    if (!m_store->isMember(sharer, roomId)) {
      m_replies->reply(link, SetRemoteControlEnabledResponse(request.requestId(), clientError(kNotAMemberText)));
      return;
    }
    // Control goes only to the sharer's room mates, never to the sharer or a stranger.
    QList<qint64> kept;
    for (const qint64 userId : request.enabledUserIds()) {
      if (userId != sharer && m_store->isMember(userId, roomId)) {
        kept.append(userId);
      } else {
        qCInfo(peerLog) << "Peer drops a remote control grant of user" << sharer << "to user" << userId;
      }
    }
    // The sharer's answer is handed over before the announcement that changeGrants() makes to the
    // whole room, the sharer included.
    m_replies->reply(link, SetRemoteControlEnabledResponse(request.requestId(), ResponseError()));
    changeGrants(roomId, sharer, FlatSet<qint64>(kept));
  });
}

// The viewer and the publisher must both belong to the room, and either failure gives the same
// error text. The event carries only the room, so the publisher does not learn who asked.
void PeerScreenSharing::keyFrameRequired(PeerLink& link, const NetworkMessage& message) {
  withMessage<KeyFrameForScreenSharingRequiredRequest>(message, [&](const KeyFrameForScreenSharingRequiredRequest& request) {
    const qint64 roomId = request.roomId();
    const qint64 publisher = request.screenPublisherUserId();
    if (!m_store->isMember(link.userId(), roomId) || !m_store->isMember(publisher, roomId)) {
      m_replies->reply(link, KeyFrameForScreenSharingRequiredResponse(request.requestId(), clientError(kNotAMemberText)));
      return;
    }
    m_replies->reply(link, KeyFrameForScreenSharingRequiredResponse(request.requestId(), ResponseError()));
    m_sender(publisher, KeyFrameForScreenSharingRequiredEvent(roomId));
  });
}

// The master is the viewer who controls, the slave the sharer whose screen is controlled; the
// slave's id is thus the second half of the grant key. Membership is checked again for each event
// because this class does not withdraw a grant when a viewer leaves the room.
void PeerScreenSharing::remoteUserInput(PeerLink& link, const NetworkMessage& message) {
  withMessage<RemoteUserInputEvent>(message, [&](const RemoteUserInputEvent& event) {
    // The sender speaks for itself only, and only with the sharer's grant in that room.
    const bool isGranted = event.masterUserId() == link.userId() &&
                           m_store->isMember(link.userId(), event.roomId()) &&
                           remoteControlGrants(event.roomId(), event.slaveUserId()).contains(link.userId());
    // Input is an event without a response, so the log line is the only trace of a drop.
    if (!isGranted) {
      qCInfo(peerLog) << "Peer drops remote input of user" << link.userId() << "for user" << event.slaveUserId()
                      << "in room" << event.roomId();
      return;
    }
    // The event is forwarded unchanged, which is why its master id had to match the link's user
    // above.
    m_sender(event.slaveUserId(), event);
  });
}

}  // namespace peer_impl
