#include "controller/impl/PagedEntitySyncRoutine.h"

#include <QDebug>

#include "controller/impl/EntityIdToLastModifiedMapDiff.h"
#include "controller/impl/EntityPageListDiff.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"

namespace controller_impl {

namespace {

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
  const FlatSet<qint64> nextBatch = likelyNextBatch();
  forgetAskedAhead();
  sendSummaryRequest();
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
  ask(entitiesQuestion(ids), [&] { sendEntitiesRequest(ids); });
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
  int visited = 0;
  for (auto it = serverRoomIdToChecksumMap.constBegin(); it != serverRoomIdToChecksumMap.constEnd(); ++it) {
    ++visited;
    const QByteArray local = localSummaryChecksum(it.key());
    if (local == it.value())
      continue;
    // The same room with the same checksums on both sides as at the previous passes: what those
    // passes did changed nothing, and doing it again would not either.
    QByteArray fingerprint = QByteArray::number(it.key()) + ':' + local + it.value();
    if (isStuckAfterPass(fingerprint)) {
      finishWithFailure(QStringLiteral("%1 of roomId=%2 still differ from the server's after %3 passes")
                            .arg(entityName())
                            .arg(it.key())
                            .arg(MaxFruitlessPasses + 1));
      return;
    }
    updateProgress(visited, int(serverRoomIdToChecksumMap.size()));
    askForPages(it.key());
    return;
  }
  qDebug() << QStringLiteral("%1 synchronized.").arg(entityName());
  m_roomIdOfLastPass = -1;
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
