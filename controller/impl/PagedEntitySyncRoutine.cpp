#include "controller/impl/PagedEntitySyncRoutine.h"

#include <QDebug>

#include <limits>

#include "controller/impl/EntityIdToLastModifiedMapDiff.h"
#include "controller/impl/EntityPageListDiff.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"

namespace controller_impl {

namespace {

const QByteArray kSummaryQuestion = QByteArrayLiteral("summary");

QByteArray pagesQuestion(qint64 roomId) { return "pages " + QByteArray::number(roomId); }

QByteArray idToLastModifiedMapQuestion(qint64 roomId, const EntityIdRange& range) {
  return "map " + QByteArray::number(roomId) + ' ' + QByteArray::number(range.minEntityId()) + ' ' +
         QByteArray::number(range.maxEntityId());
}

// The ids' own bytes: the name is only ever compared whole, and a batch's is made several times
// a pass.
QByteArray entitiesQuestion(const FlatSet<qint64>& ids) {
  QByteArray question = "entities ";
  question.append(reinterpret_cast<const char*>(ids.list().constData()), ids.size() * qsizetype(sizeof(qint64)));
  return question;
}

}  // namespace

PagedEntitySyncRoutine::PagedEntitySyncRoutine(ControllerNeeds* needs, QObject* parent)
    : AbstractSyncRoutine(needs, parent) {}

void PagedEntitySyncRoutine::startNextCycle() {
  ++m_passCount;
  m_batchAsked = false;
  if (m_nextPassAsked) {
    m_nextPassAsked = false;
    if (!answerAskedAhead(kSummaryQuestion)) {
      ask(kSummaryQuestion, [&] { sendSummaryRequest(); });
      return;
    }
    // Come already: taken on the next turn of the event loop, once the batch that began this
    // pass is written, as an answer that had still been on its way would be.
    const quint64 pass = m_passCount;
    QMetaObject::invokeMethod(
        this,
        [this, pass] {
          if (pass == m_passCount && !m_batchAsked)
            ask(kSummaryQuestion, [&] { sendSummaryRequest(); });
        },
        Qt::QueuedConnection);
    return;
  }
  const FlatSet<qint64> nextBatch = likelyNextBatch();
  forgetAskedAhead();
  sendSummaryRequest();
  askAheadAfterSummary(nextBatch);
}

void PagedEntitySyncRoutine::askNextPassAhead() {
  const FlatSet<qint64> nextBatch = likelyNextBatch();
  forgetAskedAhead();
  askAhead(kSummaryQuestion, [&] { sendSummaryRequest(); });
  askAheadAfterSummary(nextBatch);
  m_nextPassAsked = true;
}

void PagedEntitySyncRoutine::askAheadAfterSummary(const FlatSet<qint64>& nextBatch) {
  const qint64 roomId = m_roomIdOfLastPass;
  if (roomId < 0)
    return;
  askAhead(pagesQuestion(roomId), [&] { sendPagesRequest(roomId); });
  for (const EntityIdRange& range : {m_rangeAfterLastPass, m_secondRangeAfterLastPass}) {
    if (!range.isNull())
      askAhead(idToLastModifiedMapQuestion(roomId, range), [&] { sendIdToLastModifiedRequest(roomId, range); });
  }
  if (!nextBatch.isEmpty())
    askAhead(entitiesQuestion(nextBatch), [&] { sendEntitiesRequest(nextBatch); });
}

void PagedEntitySyncRoutine::onAnsweredAhead(const QByteArray& question) {
  if (m_batchAsked && !m_nextPassAsked && m_roomIdOfLastPass >= 0 && !m_rangeAfterLastPass.isNull() &&
      question == idToLastModifiedMapQuestion(m_roomIdOfLastPass, m_rangeAfterLastPass))
    askNextPassAhead();
}

FlatSet<qint64> PagedEntitySyncRoutine::likelyNextBatch() const {
  if (m_roomIdOfLastPass < 0 || m_rangeAfterLastPass.isNull())
    return FlatSet<qint64>();
  const QSharedPointer<Response> answer =
      answerAskedAhead(idToLastModifiedMapQuestion(m_roomIdOfLastPass, m_rangeAfterLastPass));
  if (!answer)
    return FlatSet<qint64>();
  const EntityIdToLastModifiedMapDiff diff(localIdToLastModifiedMap(m_roomIdOfLastPass, m_rangeAfterLastPass),
                                           serverIdToLastModifiedMap(*answer));
  return diff.entityIdsToRequestFromServer().mid(0, EntitiesPerPage);
}

void PagedEntitySyncRoutine::askForPages(qint64 roomId) {
  ask(pagesQuestion(roomId), [&] { sendPagesRequest(roomId); });
}

void PagedEntitySyncRoutine::askForIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) {
  ask(idToLastModifiedMapQuestion(roomId, range), [&] { sendIdToLastModifiedRequest(roomId, range); });
}

void PagedEntitySyncRoutine::askForEntities(const FlatSet<qint64>& ids) {
  const quint64 pass = m_passCount;
  ask(entitiesQuestion(ids), [&] { sendEntitiesRequest(ids); });
  // The batch was kept and is written: its pass is over, and the next one asked for.
  if (pass != m_passCount)
    return;
  m_batchAsked = true;
  // The next pass goes on at the next page, which this batch does not touch: what it will ask
  // for can be found from that page's map once it has come.
  if (m_roomIdOfLastPass >= 0 && !m_rangeAfterLastPass.isNull() &&
      answerAskedAhead(idToLastModifiedMapQuestion(m_roomIdOfLastPass, m_rangeAfterLastPass)))
    askNextPassAhead();
}

void PagedEntitySyncRoutine::noteWhereThePassWent(qint64 roomId, const EntityPageList& serverPages,
                                                  const EntityIdRange& requested) {
  m_roomIdOfLastPass = roomId;
  m_rangeAfterLastPass = EntityIdRange();
  m_secondRangeAfterLastPass = EntityIdRange();
  if (requested.isNull())
    return;
  for (const EntityPage& page : serverPages) {
    if (page.minEntityId() <= requested.maxEntityId())
      continue;
    const EntityIdRange range(page.minEntityId(), page.maxEntityId());
    if (!m_rangeAfterLastPass.isNull()) {
      m_secondRangeAfterLastPass = range;
      return;
    }
    m_rangeAfterLastPass = range;
  }
}

void PagedEntitySyncRoutine::onSummary(const QMap<qint64, QByteArray>& serverRoomIdToChecksumMap) {
  m_serverSummary = serverRoomIdToChecksumMap;
  m_summaryRoomsVisited = 0;
  ++m_summaryCount;
  compareSummaryFrom(std::numeric_limits<qint64>::min());
}

bool PagedEntitySyncRoutine::prepareLocalSummaryChecksum(qint64, int, qint64*) const { return true; }

void PagedEntitySyncRoutine::compareSummaryInTheNextTurnFrom(qint64 roomId) {
  const quint64 pass = m_passCount;
  const quint64 summary = m_summaryCount;
  QMetaObject::invokeMethod(
      this,
      [this, pass, summary, roomId] {
        if (pass == m_passCount && summary == m_summaryCount)
          compareSummaryFrom(roomId);
      },
      Qt::QueuedConnection);
}

void PagedEntitySyncRoutine::compareSummaryFrom(qint64 roomId) {
  int compared = 0;
  qint64 rowsRead = 0;
  const int rowsPerTurn = rowsReadPerTurn();
  for (auto it = m_serverSummary.lowerBound(roomId); it != m_serverSummary.constEnd(); ++it) {
    if (compared == RoomsComparedPerTurn || rowsRead >= rowsPerTurn) {
      compareSummaryInTheNextTurnFrom(it.key());
      return;
    }
    // A room whose checksum needs more rows than this turn has left is read on in the next.
    if (!prepareLocalSummaryChecksum(it.key(), int(rowsPerTurn - rowsRead), &rowsRead)) {
      compareSummaryInTheNextTurnFrom(it.key());
      return;
    }
    ++compared;
    ++m_summaryRoomsVisited;
    const QByteArray local = localSummaryChecksum(it.key());
    if (local == it.value())
      continue;
    const qint64 differingRoomId = it.key();
    // The same room with the same checksums on both sides as at the previous passes: what those
    // passes did changed nothing, and doing it again would not either.
    QByteArray fingerprint = QByteArray::number(differingRoomId) + ':' + local + it.value();
    const int roomCount = int(m_serverSummary.size());
    m_serverSummary.clear();
    if (isStuckAfterPass(fingerprint)) {
      finishWithFailure(QStringLiteral("%1 of roomId=%2 still differ from the server's after %3 passes")
                            .arg(entityName())
                            .arg(differingRoomId)
                            .arg(MaxFruitlessPasses + 1));
      return;
    }
    updateProgress(m_summaryRoomsVisited, roomCount);
    askForPages(differingRoomId);
    return;
  }
  m_serverSummary.clear();
  qDebug().noquote() << QStringLiteral("%1 synchronized.").arg(entityName());
  m_roomIdOfLastPass = -1;
  m_nextPassAsked = false;
  forgetAskedAhead();
  emit finished();
}

void PagedEntitySyncRoutine::onPages(qint64 roomId, const EntityPageList& serverPages) {
  const EntityPageListDiff diff(localPages(roomId), serverPages);
  noteWhereThePassWent(roomId, serverPages, diff.entityIdRangeToRequestFromServer());
  if (!diff.entityIdRangeToDeleteOnClient().isNull()) {
    deleteLocalRange(roomId, diff.entityIdRangeToDeleteOnClient());
    startNextCycle();
    return;
  }
  if (!diff.entityIdRangeToRequestFromServer().isNull()) {
    askForIdToLastModifiedMap(roomId, diff.entityIdRangeToRequestFromServer());
    return;
  }
  // Equal pages under different summaries: the server sums another way, or the data changed in
  // between. Another pass either finds the difference or ends the routine as stuck.
  qWarning() << entityName() << "pages of roomId=" << roomId << "agree while the summary checksums differ";
  startNextCycle();
}

void PagedEntitySyncRoutine::onIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range,
                                                   const EntityIdToLastModifiedMap& serverMap) {
  const EntityIdToLastModifiedMapDiff diff(localIdToLastModifiedMap(roomId, range), serverMap);
  for (qint64 id : diff.entityIdsToDeleteOnClient())
    deleteLocalEntity(id);
  // Sent also when empty: its answer starts the next pass.
  askForEntities(diff.entityIdsToRequestFromServer().mid(0, EntitiesPerPage));
}

}  // namespace controller_impl

#include "controller/impl/moc_PagedEntitySyncRoutine.cpp"
