#pragma once
// The server side of screen sharing in rooms: a sharer's frames go to the room's other members,
// viewers' key-frame requests go to the sharer, the sharer's remote-control grants are kept and
// announced to the room, and a granted viewer's input goes to the sharer. Ending the sharing
// withdraws the grants and tells the viewers.
//
// Everything needs a membership: a sender who is no member of the room is refused or ignored, and
// grants name only members other than the sharer.
#include <QHash>
#include <QList>
#include <QPair>

#include <functional>
#include <utility>

#include "core/prime/FlatSet.h"

class NetworkMessage;
class PeerLink;
class PeerStore;

namespace peer_impl {

class PeerReplies;

class PeerScreenSharing {
 public:
  using Handler = std::function<void(PeerLink& link, const NetworkMessage& message)>;
  using Sender = std::function<void(qint64 userId, const NetworkMessage& message)>;

  PeerScreenSharing(PeerStore* store, PeerReplies* replies, Sender sender);

  QList<std::pair<short, Handler>> handlers();

  // The viewers the sharer lets control its screen in the room; empty when none.
  FlatSet<qint64> remoteControlGrants(qint64 roomId, qint64 sharerUserId) const;
  // The next frames are answered but reach no viewer, as if lost on the way.
  void loseScreenVideoFrames(int count) { m_framesToLose += count; }
  // Frames relayed to at least one viewer, and frames lost on purpose.
  int relayedScreenVideoFrameCount() const { return m_relayedFrames; }
  int lostScreenVideoFrameCount() const { return m_lostFrames; }

 private:
  void screenVideoFrame(PeerLink& link, const NetworkMessage& message);
  void sharingFinished(PeerLink& link, const NetworkMessage& message);
  void setRemoteControl(PeerLink& link, const NetworkMessage& message);
  void keyFrameRequired(PeerLink& link, const NetworkMessage& message);
  void remoteUserInput(PeerLink& link, const NetworkMessage& message);

  // The room's members other than the user.
  QList<qint64> otherMembers(qint64 roomId, qint64 userId) const;
  // Stores the grants and announces them to every member of the room.
  void changeGrants(qint64 roomId, qint64 sharerUserId, const FlatSet<qint64>& grants);

  PeerStore* m_store;
  PeerReplies* m_replies;
  Sender m_sender;
  // (room, sharer) -> granted viewers.
  QHash<QPair<qint64, qint64>, FlatSet<qint64>> m_grants;
  int m_framesToLose = 0;
  int m_relayedFrames = 0;
  int m_lostFrames = 0;
};

}  // namespace peer_impl
