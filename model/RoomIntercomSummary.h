/*
 * A plain value without setters: a change in the room means a new summary, which a holder can
 * compare with the last one. The four sets are independent, so one user can be in several of them.
 */
#pragma once
// Who in one room listens, talks, watches video and streams video, worked out from the members'
// intercom summaries.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class RoomIntercomSummary {
 public:
  // The null summary: room 0, empty sets.
  RoomIntercomSummary() = default;
  // Copies the sets, so later changes to the caller's do not reach the summary. The result is not
  // null whatever is passed: room 7 with four empty sets is a known, quiet room, unlike the
  // default summary.
  RoomIntercomSummary(qint64 roomId, const FlatSet<qint64>& listenInRoomUserIds,
                      const FlatSet<qint64>& talkToRoomUserIds, const FlatSet<qint64>& watchVideoInRoomUserIds,
                      const FlatSet<qint64>& streamVideoToRoomUserIds)
      : m_isNull(false),
        m_roomId(roomId),
        m_listenInRoomUserIds(listenInRoomUserIds),
        m_talkToRoomUserIds(talkToRoomUserIds),
        m_watchVideoInRoomUserIds(watchVideoInRoomUserIds),
        m_streamVideoToRoomUserIds(streamVideoToRoomUserIds) {}

  bool isNull() const { return m_isNull; }
  qint64 roomId() const { return m_roomId; }
  // The references point into this object; copy the set to keep it longer than the summary.
  const FlatSet<qint64>& listenInRoomUserIds() const { return m_listenInRoomUserIds; }
  const FlatSet<qint64>& talkToRoomUserIds() const { return m_talkToRoomUserIds; }
  const FlatSet<qint64>& watchVideoInRoomUserIds() const { return m_watchVideoInRoomUserIds; }
  const FlatSet<qint64>& streamVideoToRoomUserIds() const { return m_streamVideoToRoomUserIds; }
  // Somebody listens, talks, watches or streams.
  bool isActive() const;
  QString toString() const;

  bool operator==(const RoomIntercomSummary& other) const;
  bool operator!=(const RoomIntercomSummary& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_roomId = 0;
  FlatSet<qint64> m_listenInRoomUserIds;
  FlatSet<qint64> m_talkToRoomUserIds;
  FlatSet<qint64> m_watchVideoInRoomUserIds;
  FlatSet<qint64> m_streamVideoToRoomUserIds;
};
