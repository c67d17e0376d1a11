#pragma once
// The server side of the room intercom: each user's routes (rooms to listen in, talk to, watch and
// stream the camera to), announced to everyone who shares a room with the user, and the camera
// media that follow those routes: plain and scalable video frames go to the users who watch a room
// that the sender streams to, snapshots to everyone who shares a room with the sender. The same
// routes decide who hears a user's audio frames when the voice relay follows the intercom.
//
// A route needs a membership: rooms of which the user is no member are dropped from what the user
// announces, and a frame passes only through rooms of which both users are members.
#include <QByteArray>
#include <QHash>
#include <QList>

#include <functional>
#include <utility>

#include "model_types/UserIntercomSummary.h"

class NetworkMessage;
class PeerLink;
class PeerStore;
class QueldaVideoFrame;
class SvcVideoFrame;

namespace peer_impl {

class PeerReplies;

class PeerIntercom {
 public:
  using Handler = std::function<void(PeerLink& link, const NetworkMessage& message)>;
  using Sender = std::function<void(qint64 userId, const NetworkMessage& message)>;

  PeerIntercom(PeerStore* store, PeerReplies* replies, Sender sender);

  QList<std::pair<short, Handler>> handlers();

  // The routes held for the user; the null summary when it has announced none.
  UserIntercomSummary summary(qint64 userId) const { return m_summaries.value(userId); }
  // Stores the routes (without rooms the user is no member of) and, when they changed, announces
  // them to everyone else who shares a room with the user. The stored summary.
  UserIntercomSummary changeSummary(const UserIntercomSummary& summary);
  // The user's last connection is gone: it hears and shows nothing any more.
  void userWentOffline(qint64 userId);

  // Whether the receiver takes in the sender's audio or camera: the sender talks or streams to a
  // room where the receiver listens or watches, both being its members.
  bool receivesAudio(qint64 senderUserId, qint64 receiverUserId) const;
  bool receivesCamera(qint64 senderUserId, qint64 receiverUserId) const;

  // On: a sender's own video frames come back to it as well.
  void setVideoEcho(bool enabled) { m_isVideoEchoEnabled = enabled; }

  // Frames as another client streams them; the number of users they were sent to.
  int relayVideoFrame(qint64 senderUserId, const QueldaVideoFrame& videoFrame);
  int relaySvcVideoFrame(qint64 senderUserId, const SvcVideoFrame& svcVideoFrame);

 private:
  void setSummary(PeerLink& link, const NetworkMessage& message);
  void summaries(PeerLink& link, const NetworkMessage& message);
  void transmitVideoFrame(PeerLink& link, const NetworkMessage& message);
  void transmitSvcVideoFrame(PeerLink& link, const NetworkMessage& message);
  void svcConfirmation(PeerLink& link, const NetworkMessage& message);
  void cameraSnapshot(PeerLink& link, const NetworkMessage& message);

  // The sender's camera receivers, the sender itself with video echo on.
  QList<qint64> cameraReceivers(qint64 senderUserId) const;
  // Everyone but the user who shares a room with it.
  QList<qint64> roomMates(qint64 userId) const;
  // Some room in both sets of which both users are members.
  bool isRouted(qint64 senderUserId, const FlatSet<qint64>& senderRooms, qint64 receiverUserId,
                const FlatSet<qint64>& receiverRooms) const;
  FlatSet<qint64> memberRoomsOnly(qint64 userId, const FlatSet<qint64>& roomIds) const;

  PeerStore* m_store;
  PeerReplies* m_replies;
  Sender m_sender;
  QHash<qint64, UserIntercomSummary> m_summaries;
  qint64 m_nextSvcVideoFrameEventId = 1;
  bool m_isVideoEchoEnabled = false;
};

}  // namespace peer_impl
