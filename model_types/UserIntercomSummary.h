#pragma once
// For one user: the rooms whose intercom carries the user's audio and camera, and the rooms whose
// intercom audio and camera the user takes in.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class UserIntercomSummary {
 public:
  UserIntercomSummary() = default;
  UserIntercomSummary(qint64 userId, const FlatSet<qint64>& roomIdsToReceiveAudioFrom,
                      const FlatSet<qint64>& roomIdsToStreamAudioTo, const FlatSet<qint64>& roomIdsToReceiveCameraFrom,
                      const FlatSet<qint64>& roomIdsToStreamCameraTo);

  bool isNull() const { return m_isNull; }
  qint64 userId() const { return m_userId; }
  const FlatSet<qint64>& roomIdsToReceiveAudioFrom() const { return m_roomIdsToReceiveAudioFrom; }
  const FlatSet<qint64>& roomIdsToStreamAudioTo() const { return m_roomIdsToStreamAudioTo; }
  const FlatSet<qint64>& roomIdsToReceiveCameraFrom() const { return m_roomIdsToReceiveCameraFrom; }
  const FlatSet<qint64>& roomIdsToStreamCameraTo() const { return m_roomIdsToStreamCameraTo; }

  // The room is in at least one of the four sets.
  bool isAnyIntercomOnInRoom(qint64 roomId) const;

  // Every room whose membership differs between a and b in at least one of the four kinds,
  // ascending. The user ids and null flags play no part, so the result is symmetric.
  static FlatSet<qint64> affectedRoomIds(const UserIntercomSummary& a, const UserIntercomSummary& b);

  QString toString() const;

  bool operator==(const UserIntercomSummary& other) const;
  bool operator!=(const UserIntercomSummary& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_userId = 0;
  FlatSet<qint64> m_roomIdsToReceiveAudioFrom;
  FlatSet<qint64> m_roomIdsToStreamAudioTo;
  FlatSet<qint64> m_roomIdsToReceiveCameraFrom;
  FlatSet<qint64> m_roomIdsToStreamCameraTo;
};
