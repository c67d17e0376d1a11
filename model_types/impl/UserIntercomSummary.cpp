#include "model_types/UserIntercomSummary.h"

#include <algorithm>
#include <iterator>

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

namespace {

// The ids in exactly one of the two sets, ascending.
FlatSet<qint64> symmetricDifference(const FlatSet<qint64>& a, const FlatSet<qint64>& b) {
  QList<qint64> difference;
  difference.reserve(std::max(a.size(), b.size()) / 2);
  std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(difference));
  // Already sorted and free of duplicates; the constructor's pass keeps it so.
  return FlatSet<qint64>(difference);
}

}  // namespace

UserIntercomSummary::UserIntercomSummary(qint64 userId, const FlatSet<qint64>& roomIdsToReceiveAudioFrom,
                                         const FlatSet<qint64>& roomIdsToStreamAudioTo,
                                         const FlatSet<qint64>& roomIdsToReceiveCameraFrom,
                                         const FlatSet<qint64>& roomIdsToStreamCameraTo)
    : m_isNull(false),
      m_userId(userId),
      m_roomIdsToReceiveAudioFrom(roomIdsToReceiveAudioFrom),
      m_roomIdsToStreamAudioTo(roomIdsToStreamAudioTo),
      m_roomIdsToReceiveCameraFrom(roomIdsToReceiveCameraFrom),
      m_roomIdsToStreamCameraTo(roomIdsToStreamCameraTo) {}

bool UserIntercomSummary::isAnyIntercomOnInRoom(qint64 roomId) const {
  return m_roomIdsToReceiveAudioFrom.contains(roomId) || m_roomIdsToStreamAudioTo.contains(roomId) ||
         m_roomIdsToReceiveCameraFrom.contains(roomId) || m_roomIdsToStreamCameraTo.contains(roomId);
}

FlatSet<qint64> UserIntercomSummary::affectedRoomIds(const UserIntercomSummary& a, const UserIntercomSummary& b) {
  FlatSet<qint64> result = symmetricDifference(a.m_roomIdsToReceiveAudioFrom, b.m_roomIdsToReceiveAudioFrom);
  result.unite(symmetricDifference(a.m_roomIdsToStreamAudioTo, b.m_roomIdsToStreamAudioTo));
  result.unite(symmetricDifference(a.m_roomIdsToReceiveCameraFrom, b.m_roomIdsToReceiveCameraFrom));
  result.unite(symmetricDifference(a.m_roomIdsToStreamCameraTo, b.m_roomIdsToStreamCameraTo));
  return result;
}

QString UserIntercomSummary::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_isNull", m_isNull);
  helper.append("m_userId", m_userId);
  helper.append("m_roomIdsToReceiveAudioFrom.list()", m_roomIdsToReceiveAudioFrom);
  helper.append("m_roomIdsToStreamAudioTo.list()", m_roomIdsToStreamAudioTo);
  helper.append("m_roomIdsToReceiveCameraFrom.list()", m_roomIdsToReceiveCameraFrom);
  helper.append("m_roomIdsToStreamCameraTo.list()", m_roomIdsToStreamCameraTo);
  return helper.toString();
}

bool UserIntercomSummary::operator==(const UserIntercomSummary& other) const {
  return m_isNull == other.m_isNull && m_userId == other.m_userId &&
         m_roomIdsToReceiveAudioFrom == other.m_roomIdsToReceiveAudioFrom &&
         m_roomIdsToStreamAudioTo == other.m_roomIdsToStreamAudioTo &&
         m_roomIdsToReceiveCameraFrom == other.m_roomIdsToReceiveCameraFrom &&
         m_roomIdsToStreamCameraTo == other.m_roomIdsToStreamCameraTo;
}
