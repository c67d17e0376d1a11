#include "protocol/PingScoresResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ByteArrayReader.h"
#include "core/serialization/ByteArrayWriter.h"

#include <QDebug>

namespace {

constexpr long long kRecordSize = 12;

// The scores in the order the blob writer walks them: ids ascending, one id's scores in the
// multi-map's order.
template <typename Visit>
void forEachScore(const QMultiMap<long long, PingScore>& pingScores, Visit visit) {
  for (auto it = pingScores.cbegin(); it != pingScores.cend(); ++it) {
    visit(it.key(), it.value());
  }
}

}  // namespace

PingScoresResponse::PingScoresResponse() : Response(NetworkMessageType::PingScoresResponse) {}

PingScoresResponse::PingScoresResponse(int requestId, const QMultiMap<long long, PingScore>& pingScores)
    : Response(NetworkMessageType::PingScoresResponse, requestId, ResponseError()), m_pingScores(pingScores) {}

QByteArray PingScoresResponse::toByteArray(const QMultiMap<long long, PingScore>& pingScores) {
  ByteArrayWriter writer;
  writer.reserve(pingScores.size() * kRecordSize);
  forEachScore(pingScores, [&writer](long long userId, const PingScore& score) {
    writer.writeInt64(userId);
    writer.writeInt16(score.latencyInMillis());
    writer.writeInt16(score.jitterInMillis());
  });
  return writer;
}

QMultiMap<long long, PingScore> PingScoresResponse::fromByteArray(const QByteArray& bytes) {
  QMultiMap<long long, PingScore> pingScores;
  ByteArrayReader reader(&bytes);
  while (reader.bytesLeft() >= kRecordSize) {
    const long long userId = reader.readInt64();
    const short latency = reader.readInt16();
    const short jitter = reader.readInt16();
    pingScores.insert(userId, PingScore(latency, jitter));
  }
  return pingScores;
}

ArgList PingScoresResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(toByteArray(m_pingScores));
  return args;
}

PingScoresResponse PingScoresResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray bytes;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &bytes)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return PingScoresResponse();
  }
  return PingScoresResponse(requestId, fromByteArray(bytes));
}

QString PingScoresResponse::toString() const {
  ToStringHelper helper(QStringLiteral("PingScoresResponse"), Response::toString());
  forEachScore(m_pingScores, [&helper](long long userId, const PingScore& score) {
    helper.append(QString::number(userId), score.toString());
  });
  return helper.toString();
}
