#pragma once
// The comparison that text messages and attachments share: per-room summary checksums, then the
// pages of the first room that differs, then the last-modified times of one id range, then the
// entities that are new or changed, at most 100 at a time; after each batch it starts again from
// the summary until every room agrees. The pass after a batch most likely goes on where it left
// off, so the pages of that room, the maps of its next two pages and the entities the first of
// them is likely to want are asked for together with the summary, before the batch is written:
// as soon as the pass has asked for its batch and the map of the next page has come, so that the
// server answers them while the batch travels and is written, or at the latest when the batch
// comes. A subclass supplies the messages and the engine calls of its entity.
#include <QByteArray>
#include <QMap>

#include "controller/impl/AbstractSyncRoutine.h"
#include "core/prime/FlatSet.h"
#include "model_types/EntityIdRange.h"

class EntityIdToLastModifiedMap;
class EntityPageList;

namespace controller_impl {

class PagedEntitySyncRoutine : public AbstractSyncRoutine {
  Q_OBJECT

 public:
  // Page size of every comparison, and the most ids asked for in one request.
  static constexpr int EntitiesPerPage = 100;
  // The rooms whose summaries are compared in one turn of the event loop: the first comparison
  // after a company's first synchronisation works out the checksum of each of its thousands of
  // rooms, and the window must not wait for all of them at once.
  static constexpr int RoomsComparedPerTurn = 500;
  // The rows of the local database that one turn's comparison may read: after a start no room's
  // checksum is in memory, and a room of thousands of messages costs as many rows as hundreds of
  // small ones. A room larger than this is read over several turns.
  static constexpr int RowsReadPerTurn = 5'000;

  PagedEntitySyncRoutine(ControllerNeeds* needs, QObject* parent);

 public slots:
  // Sends the summary request: the beginning of every pass.
  void startNextCycle();

 protected:
  // Called with the server's answers by the subclass's processResponse().
  void onSummary(const QMap<qint64, QByteArray>& serverRoomIdToChecksumMap);
  void onPages(qint64 roomId, const EntityPageList& serverPages);
  void onIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range, const EntityIdToLastModifiedMap& serverMap);

  // What the entity's names are in log lines ("TextMessage-s", "Attachment-s").
  virtual QString entityName() const = 0;
  virtual void sendSummaryRequest() = 0;
  virtual void sendPagesRequest(qint64 roomId) = 0;
  virtual void sendIdToLastModifiedRequest(qint64 roomId, const EntityIdRange& range) = 0;
  virtual void sendEntitiesRequest(const FlatSet<qint64>& ids) = 0;
  virtual QByteArray localSummaryChecksum(qint64 roomId) const = 0;
  // Whether localSummaryChecksum() answers without reading the local database; when not, reads a
  // share of what it needs, at most maxRows rows, and adds the rows read to *rowsRead. The
  // default reads everything when asked.
  virtual bool prepareLocalSummaryChecksum(qint64 roomId, int maxRows, qint64* rowsRead) const;
  // RowsReadPerTurn; smaller in tests, so that a few rooms show how a turn's share is cut.
  virtual int rowsReadPerTurn() const { return RowsReadPerTurn; }
  virtual EntityPageList localPages(qint64 roomId) const = 0;
  virtual EntityIdToLastModifiedMap localIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) const = 0;
  virtual void deleteLocalRange(qint64 roomId, const EntityIdRange& range) = 0;
  virtual void deleteLocalEntity(qint64 id) = 0;
  // The server's map in an answer to sendIdToLastModifiedRequest(); empty for another answer.
  virtual EntityIdToLastModifiedMap serverIdToLastModifiedMap(const Response& response) const = 0;

 private:
  // Compares the summary's rooms from the one with the id given, at most RoomsComparedPerTurn of
  // them and as many as rowsReadPerTurn() rows of the local database allow, and goes on in the
  // next turn, unless another pass has begun or another summary come by then.
  void compareSummaryFrom(qint64 roomId);
  void compareSummaryInTheNextTurnFrom(qint64 roomId);
  void askForPages(qint64 roomId);
  void askForIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range);
  void askForEntities(const FlatSet<qint64>& ids);
  // The questions of the pass after the one whose batch is on its way, all asked ahead.
  void askNextPassAhead();
  // What goes with the summary: the pages of the last pass's room, the maps of its next two pages
  // and the batch the first of them lacks.
  void askAheadAfterSummary(const FlatSet<qint64>& nextBatch);
  void onAnsweredAhead(const QByteArray& question) override;
  // What the pass after the batch now being written will fetch if it goes on at the next page:
  // found from that page's map asked ahead by the last pass, since the batch touches no other
  // page. Empty when that map did not come.
  FlatSet<qint64> likelyNextBatch() const;
  // Where the last pass went on: the room whose pages it compared (-1 before the first and after
  // the last), and the server's two pages after the range it asked for (null where none follows).
  void noteWhereThePassWent(qint64 roomId, const EntityPageList& serverPages, const EntityIdRange& requested);

  // The pass has asked for its batch; the next pass's questions are out.
  bool m_batchAsked = false;
  bool m_nextPassAsked = false;
  // Counts the passes begun, so that a step can tell whether its pass ended within it.
  quint64 m_passCount = 0;
  // The server's summary being compared, how many of its rooms have been so far, and how many
  // summaries have come, so that the rest of an older one is not compared beside a newer one.
  QMap<qint64, QByteArray> m_serverSummary;
  int m_summaryRoomsVisited = 0;
  quint64 m_summaryCount = 0;
  qint64 m_roomIdOfLastPass = -1;
  EntityIdRange m_rangeAfterLastPass;
  EntityIdRange m_secondRangeAfterLastPass;
};

}  // namespace controller_impl
