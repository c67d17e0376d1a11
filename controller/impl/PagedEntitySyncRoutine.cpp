#include "controller/impl/PagedEntitySyncRoutine.h"

#include <QDebug>

#include "controller/impl/EntityIdToLastModifiedMapDiff.h"
#include "controller/impl/EntityPageListDiff.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"

namespace controller_impl {

PagedEntitySyncRoutine::PagedEntitySyncRoutine(ControllerNeeds* needs, QObject* parent)
    : AbstractSyncRoutine(needs, parent) {}

void PagedEntitySyncRoutine::startNextCycle() { sendSummaryRequest(); }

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
    sendPagesRequest(it.key());
    updateProgress(visited, int(serverRoomIdToChecksumMap.size()));
    return;
  }
  qDebug() << QStringLiteral("%1 synchronized.").arg(entityName());
  emit finished();
}

void PagedEntitySyncRoutine::onPages(qint64 roomId, const EntityPageList& serverPages) {
  const EntityPageListDiff diff(localPages(roomId), serverPages);
  if (!diff.entityIdRangeToDeleteOnClient().isNull()) {
    deleteLocalRange(roomId, diff.entityIdRangeToDeleteOnClient());
    startNextCycle();
    return;
  }
  if (!diff.entityIdRangeToRequestFromServer().isNull()) {
    sendIdToLastModifiedRequest(roomId, diff.entityIdRangeToRequestFromServer());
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
  sendEntitiesRequest(diff.entityIdsToRequestFromServer().mid(0, EntitiesPerPage));
}

}  // namespace controller_impl

#include "controller/impl/moc_PagedEntitySyncRoutine.cpp"
