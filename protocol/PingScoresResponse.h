#pragma once

#include "protocol/Response.h"

#include "model_types/PingScore.h"

#include <QByteArray>
#include <QMultiMap>

// The connection quality of users, several scores per user possible. The error is not on the
// wire: a response read from it never has one.
class PingScoresResponse : public Response {
 public:
  PingScoresResponse();
  PingScoresResponse(int requestId, const QMultiMap<long long, PingScore>& pingScores);

  const QMultiMap<long long, PingScore>& pingScores() const { return m_pingScores; }

  // 12-byte records (user id, latency, jitter; little-endian), ascending by id, one id's scores in
  // the multi-map's order.
  static QByteArray toByteArray(const QMultiMap<long long, PingScore>& pingScores);
  // Never fails: a trailing partial record is ignored. Each score goes ahead of the scores its id
  // already holds, so one id's scores come out in the reverse of their order in the bytes.
  static QMultiMap<long long, PingScore> fromByteArray(const QByteArray& bytes);

  ArgList toArgs() const override;
  static PingScoresResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QMultiMap<long long, PingScore> m_pingScores;
};
