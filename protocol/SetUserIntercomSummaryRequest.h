#pragma once

#include "protocol/Request.h"

#include "core/prime/FlatSet.h"

// Announces this client's own intercom routes: the rooms it listens in, talks to, watches the
// camera video of and streams its camera to.
class SetUserIntercomSummaryRequest : public Request {
 public:
  SetUserIntercomSummaryRequest();
  SetUserIntercomSummaryRequest(int requestId, const FlatSet<long long>& listenInRoomIds,
                                const FlatSet<long long>& talkToRoomIds, const FlatSet<long long>& watchVideoInRoomIds,
                                const FlatSet<long long>& streamVideoToRoomIds);

  const FlatSet<long long>& listenInRoomIds() const { return m_listenInRoomIds; }
  const FlatSet<long long>& talkToRoomIds() const { return m_talkToRoomIds; }
  const FlatSet<long long>& watchVideoInRoomIds() const { return m_watchVideoInRoomIds; }
  const FlatSet<long long>& streamVideoToRoomIds() const { return m_streamVideoToRoomIds; }

  ArgList toArgs() const override;
  static SetUserIntercomSummaryRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  FlatSet<long long> m_listenInRoomIds;
  FlatSet<long long> m_talkToRoomIds;
  FlatSet<long long> m_watchVideoInRoomIds;
  FlatSet<long long> m_streamVideoToRoomIds;
};
