#pragma once
// Gathers the writes of one turn of the GUI event loop in one transaction, committed on the next
// turn by a zero-interval single-shot timer.
#include <QObject>

#include <functional>

class DataLayerException;
class QTimer;
class SQLiteDatabase;

namespace storage_impl {

class TransactionAutomator : public QObject {
 public:
  using ErrorHandler = std::function<void(const DataLayerException&)>;

  explicit TransactionAutomator(SQLiteDatabase* database);
  // Commits an open batch; a failure is logged.
  ~TransactionAutomator() override;

  // Opens the batch transaction unless SQLite has one open; throws. SQLite is asked, not the
  // timer: after SQLite has rolled a batch back on its own, the next write must begin a new one.
  void ensureTransaction();
  // Commits the open batch, if SQLite still has one; throws. After a failed COMMIT that left the
  // transaction open, the batch is rolled back so that later writes start clean. Beginning and
  // committing both fail when the database file has vanished from its path.
  void commitTransaction();

  // Receives a failure of the commit that the timer runs: it cannot leave the timer's slot.
  void setErrorHandler(const ErrorHandler& errorHandler);
  // Hears how each batch ended: kept by its commit, or lost (a failed commit, or rolled back by
  // SQLite on its own, which the next write or commit finds).
  using BatchOutcomeListener = std::function<void(bool isKept)>;
  void setBatchOutcomeListener(const BatchOutcomeListener& listener);

 private:
  void onCommitTimerTimeout();
  void endBatch(bool isKept);

  SQLiteDatabase* m_database;
  QTimer* m_commitTimer;
  ErrorHandler m_errorHandler;
  BatchOutcomeListener m_batchOutcomeListener;
  // Between this automator's BEGIN and the end of that batch.
  bool m_isBatchOpen = false;
};

}  // namespace storage_impl
