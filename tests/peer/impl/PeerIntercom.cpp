/*
 * Keeps each user's intercom routes in one table and uses them to pick who gets a sender's camera
 * frames. A route change enters through changeSummary, which filters it by membership, stores it
 * and sends an event to the room mates only when something differs. A frame takes the other path:
 * its receivers are worked out anew from the table and the store's memberships, then it goes out
 * through the sender callback. Client requests are answered before their effects are sent, and the
 * public relay methods do the same work with no request to answer.
 */
#include "tests/peer/impl/PeerIntercom.h"

#include <QDebug>

#include "model_types/QueldaVideoFrame.h"
#include "model_types/SvcVideoFrame.h"
#include "protocol/CameraSnapshotBroadcast.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetUserIntercomSummaryRequest.h"
#include "protocol/SetUserIntercomSummaryResponse.h"
#include "protocol/SvcVideoFrameEvent.h"
#include "protocol/SvcVideoFrameEventConfirmationCommand.h"
#include "protocol/TransmitSvcVideoFrameRequest.h"
#include "protocol/TransmitSvcVideoFrameResponse.h"
#include "protocol/TransmitVideoFrameRequest.h"
#include "protocol/TransmitVideoFrameResponse.h"
#include "protocol/UserIntercomSummariesRequest.h"
#include "protocol/UserIntercomSummariesResponse.h"
#include "protocol/UserIntercomSummaryUpdatedEvent.h"
#include "protocol/VideoFrameEvent.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerLog.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/impl/PeerReplies.h"

namespace peer_impl {

PeerIntercom::PeerIntercom(PeerStore* store, PeerReplies* replies, Sender sender)
    : m_store(store), m_replies(replies), m_sender(std::move(sender)) {}

// Pairs each message type with a private method. The handlers capture this object by pointer, so
// whoever keeps the list must not call them after it is gone.
QList<std::pair<short, PeerIntercom::Handler>> PeerIntercom::handlers() {
  using T = NetworkMessageType;
  const auto bind = [this](void (PeerIntercom::*member)(PeerLink&, const NetworkMessage&)) {
    return Handler([this, member](PeerLink& link, const NetworkMessage& message) { (this->*member)(link, message); });
  };
  return {
      {T::SetUserIntercomSummaryRequest, bind(&PeerIntercom::setSummary)},
      {T::UserIntercomSummariesRequest, bind(&PeerIntercom::summaries)},
      {T::TransmitVideoFrameRequest, bind(&PeerIntercom::transmitVideoFrame)},
      {T::TransmitSvcVideoFrameRequest, bind(&PeerIntercom::transmitSvcVideoFrame)},
      {T::SvcVideoFrameEventConfirmationCommand, bind(&PeerIntercom::svcConfirmation)},
      {T::CameraSnapshotBroadcast, bind(&PeerIntercom::cameraSnapshot)},
  };
}

// --- Routes ---

FlatSet<qint64> PeerIntercom::memberRoomsOnly(qint64 userId, const FlatSet<qint64>& roomIds) const {
  // Works on each of the four room sets alone: a member of rooms 10 and 11 who names 10 and 12
  // keeps only 10.
  QList<qint64> kept;
  for (const qint64 roomId : roomIds) {
    if (m_store->isMember(userId, roomId)) {
      kept.append(roomId);
    }
  }
  return FlatSet<qint64>(kept);
}

UserIntercomSummary PeerIntercom::changeSummary(const UserIntercomSummary& summary) {
  const qint64 userId = summary.userId();
  const UserIntercomSummary stored(userId, memberRoomsOnly(userId, summary.roomIdsToReceiveAudioFrom()),
                                   memberRoomsOnly(userId, summary.roomIdsToStreamAudioTo()),
                                   memberRoomsOnly(userId, summary.roomIdsToReceiveCameraFrom()),
                                   memberRoomsOnly(userId, summary.roomIdsToStreamCameraTo()));
  // Any difference from what was asked means that a room was dropped. This is only logged, and the
  // remaining routes still take effect.
  if (stored != summary) {
    qCInfo(peerLog) << "Peer drops intercom routes of user" << userId << "through rooms it is no member of";
  }
  // The old routes must be read before the insert overwrites them, or no change would ever be
  // seen.
  const UserIntercomSummary old = m_summaries.value(userId);
  m_summaries.insert(userId, stored);
  // A user with no entry counts as one with four empty sets. A first summary without rooms is
  // therefore stored but not announced, while a first one with room 10 is. Later summaries are
  // compared with the stored one, so repeating the same routes sends nothing.
  const bool isChanged = old.isNull() ? stored != UserIntercomSummary(userId, {}, {}, {}, {}) : old != stored;
  if (isChanged) {
    const UserIntercomSummaryUpdatedEvent event(stored);
    for (const qint64 mate : roomMates(userId)) {
      m_sender(mate, event);
    }
  }
  return stored;
}

void PeerIntercom::userWentOffline(qint64 userId) {
  // A user who never announced routes gets no entry here. For the others the entry stays with
  // empty sets, so a second call finds no change and sends no event.
  if (m_summaries.contains(userId)) {
    changeSummary(UserIntercomSummary(userId, {}, {}, {}, {}));
  }
}

bool PeerIntercom::isRouted(qint64 senderUserId, const FlatSet<qint64>& senderRooms, qint64 receiverUserId,
                            const FlatSet<qint64>& receiverRooms) const {
  // One common room is enough. With a sender streaming to 10 and 11 and a receiver watching 11 and
  // 12, only 11 can carry the frame. Memberships are asked again here because stored routes are
  // filtered only when they are set, and a user may have left the room since. An empty set on
  // either side gives false.
  for (const qint64 roomId : senderRooms) {
    if (receiverRooms.contains(roomId) && m_store->isMember(senderUserId, roomId) &&
        m_store->isMember(receiverUserId, roomId)) {
      return true;
    }
  }
  return false;
}

bool PeerIntercom::receivesAudio(qint64 senderUserId, qint64 receiverUserId) const {
  return isRouted(senderUserId, summary(senderUserId).roomIdsToStreamAudioTo(), receiverUserId,
                  summary(receiverUserId).roomIdsToReceiveAudioFrom());
}

// The direction matters: the sender's streaming rooms are matched with the receiver's watching
// rooms, so A may see B while B does not see A.
bool PeerIntercom::receivesCamera(qint64 senderUserId, qint64 receiverUserId) const {
  return isRouted(senderUserId, summary(senderUserId).roomIdsToStreamCameraTo(), receiverUserId,
                  summary(receiverUserId).roomIdsToReceiveCameraFrom());
}

QList<qint64> PeerIntercom::roomMates(qint64 userId) const {
  QList<qint64> mates;
  for (const qint64 mate : m_store->mutualRoomUserIds(userId)) {
    // Leaves the user out, so that its own events do not come back to it and the video echo cannot
    // add it twice.
    if (mate != userId) {
      mates.append(mate);
    }
  }
  return mates;
}

QList<qint64> PeerIntercom::cameraReceivers(qint64 senderUserId) const {
  QList<qint64> receivers;
  for (const qint64 mate : roomMates(senderUserId)) {
    if (receivesCamera(senderUserId, mate)) {
      receivers.append(mate);
    }
  }
  // The echo needs no route: with it on, a sender that streams to no room still gets its own
  // frames.
  if (m_isVideoEchoEnabled) {
    receivers.append(senderUserId);
  }
  return receivers;
}

// --- Frames ---

int PeerIntercom::relayVideoFrame(qint64 senderUserId, const QueldaVideoFrame& videoFrame) {
  const QList<qint64> receivers = cameraReceivers(senderUserId);
  const VideoFrameEvent event(senderUserId, videoFrame);
  for (const qint64 receiver : receivers) {
    m_sender(receiver, event);
  }
  // Counts the sends, the echo included: two watching mates and the echo give 3.
  return int(receivers.size());
}

// Unlike a plain frame, this one needs an event per receiver. The ids run on over all frames and
// senders: a first frame to three receivers takes 1 to 3, and the next frame starts at 4.
int PeerIntercom::relaySvcVideoFrame(qint64 senderUserId, const SvcVideoFrame& svcVideoFrame) {
  const QList<qint64> receivers = cameraReceivers(senderUserId);
  for (const qint64 receiver : receivers) {
    // Each event has its own id: the receiver confirms the one it got.
    m_sender(receiver, SvcVideoFrameEvent(m_nextSvcVideoFrameEventId++, senderUserId, svcVideoFrame));
  }
  return int(receivers.size());
}

// --- Handlers ---

void PeerIntercom::setSummary(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetUserIntercomSummaryRequest>(message, [&](const SetUserIntercomSummaryRequest& request) {
    m_replies->reply(link, SetUserIntercomSummaryResponse(request.requestId(), ResponseError()));
    // The user comes from the link and not from the request, so a client can change only its own
    // routes. The response above reports no error even when rooms are dropped here.
    changeSummary(UserIntercomSummary(link.userId(), request.listenInRoomIds(), request.talkToRoomIds(),
                                      request.watchVideoInRoomIds(), request.streamVideoToRoomIds()));
  });
}

void PeerIntercom::summaries(PeerLink& link, const NetworkMessage& message) {
  withMessage<UserIntercomSummariesRequest>(message, [&](const UserIntercomSummariesRequest& request) {
    QList<UserIntercomSummary> known;
    for (const qint64 userId : m_store->mutualRoomUserIds(link.userId())) {
      const auto it = m_summaries.constFind(userId);
      // Users who have announced nothing are left out of the answer instead of being listed with
      // empty routes. Those who went offline after announcing are listed, with empty sets.
      if (it != m_summaries.constEnd()) {
        known.append(*it);
      }
    }
    m_replies->reply(link, UserIntercomSummariesResponse(request.requestId(), known));
  });
}

void PeerIntercom::transmitVideoFrame(PeerLink& link, const NetworkMessage& message) {
  withMessage<TransmitVideoFrameRequest>(message, [&](const TransmitVideoFrameRequest& request) {
    m_replies->reply(link, TransmitVideoFrameResponse(request.requestId()));
    relayVideoFrame(link.userId(), request.videoFrame());
  });
}

void PeerIntercom::transmitSvcVideoFrame(PeerLink& link, const NetworkMessage& message) {
  withMessage<TransmitSvcVideoFrameRequest>(message, [&](const TransmitSvcVideoFrameRequest& request) {
    // The response carries the store's current time, which the plain frame's response does not.
    m_replies->reply(link, TransmitSvcVideoFrameResponse(request.requestId(), m_store->now()));
    relaySvcVideoFrame(link.userId(), request.svcVideoFrame());
  });
}

void PeerIntercom::svcConfirmation(PeerLink&, const NetworkMessage&) {
  // Counted and kept by the receive log for the tests; the peer paces nothing by them.
}

void PeerIntercom::cameraSnapshot(PeerLink& link, const NetworkMessage& message) {
  withMessage<CameraSnapshotBroadcast>(message, [&](const CameraSnapshotBroadcast& broadcast) {
    // A client speaks for its own user only: a snapshot in another user's name goes nowhere.
    if (broadcast.userId() != link.userId()) {
      qCWarning(peerLog) << "Peer drops a camera snapshot of user" << broadcast.userId() << "sent by user"
                         << link.userId();
      return;
    }
    // Snapshots follow shared rooms, not routes: a mate who watches nothing gets them too, and the
    // video echo has no influence.
    for (const qint64 mate : roomMates(link.userId())) {
      m_sender(mate, broadcast);
    }
  });
}

}  // namespace peer_impl
