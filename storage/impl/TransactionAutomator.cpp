/*
 * Groups writes into batches. A writer calls ensureTransaction before it writes, which issues
 * BEGIN if needed and arms the timer; the timer's slot, the destructor or a direct caller then
 * ends the batch through commitTransaction. m_isBatchOpen holds this object's view and
 * isInTransaction SQLite's own: where the flag is set but SQLite has no transaction, the batch was
 * lost, and endBatch(false) reports it.
 */
#include "storage/impl/TransactionAutomator.h"

#include <QDebug>
#include <QTimer>

#include "core/prime/DataLayerException.h"
#include "sqlite/SQLiteDatabase.h"

namespace storage_impl {

TransactionAutomator::TransactionAutomator(SQLiteDatabase* database)
    : QObject(nullptr), m_database(database), m_commitTimer(new QTimer(this)) {
  m_commitTimer->setSingleShot(true);
  m_commitTimer->setInterval(0);
  connect(m_commitTimer, &QTimer::timeout, this, &TransactionAutomator::onCommitTimerTimeout);
}

TransactionAutomator::~TransactionAutomator() {
  m_commitTimer->stop();
  // An exception leaving a destructor would terminate the program, so it ends here.
  try {
    commitTransaction();
  } catch (const DataLayerException& exception) {
    qCritical() << "The last batch could not be committed:" << exception.toString();
  }
}

void TransactionAutomator::ensureTransaction() {
  // An armed timer is left alone: ten writes in one turn lead to one timeout.
  if (!m_commitTimer->isActive())
    m_commitTimer->start();
  if (m_database->isInTransaction())
    return;
  // SQLite ended the batch begun before without a commit: its writes are gone.
  if (m_isBatchOpen)
    endBatch(false);
  m_database->ensureFileIsInPlace();
  m_database->exec(QStringLiteral("BEGIN TRANSACTION"));
  // Set only after BEGIN has succeeded, so a throw above reports no lost batch that never began.
  m_isBatchOpen = true;
}

void TransactionAutomator::commitTransaction() {
  // SQLite may have rolled the batch back itself (a full disk, an I/O error); the writes after
  // that began a new batch, or there is nothing left to commit.
  if (!m_database->isInTransaction()) {
    if (m_isBatchOpen)
      endBatch(false);
    return;
  }
  try {
    m_database->ensureFileIsInPlace();
    m_database->exec(QStringLiteral("COMMIT"));
  } catch (const DataLayerException&) {
    // A failed COMMIT can leave the transaction open or already rolled back; ROLLBACK without a
    // transaction would itself fail.
    if (m_database->isInTransaction()) {
      try {
        m_database->exec(QStringLiteral("ROLLBACK"));
      } catch (const DataLayerException& rollbackException) {
        qCritical() << "Rollback after a failed commit failed:" << rollbackException.toString();
      }
    }
    endBatch(false);
    // Rethrows the COMMIT's failure; that of the rollback is only logged.
    throw;
  }
  endBatch(true);
}

void TransactionAutomator::setBatchOutcomeListener(const BatchOutcomeListener& listener) {
  m_batchOutcomeListener = listener;
}

void TransactionAutomator::endBatch(bool isKept) {
  // Cleared before the listener runs, so that a commitTransaction called from it does not report
  // this batch twice.
  m_isBatchOpen = false;
  if (m_batchOutcomeListener)
    m_batchOutcomeListener(isKept);
}

void TransactionAutomator::setErrorHandler(const ErrorHandler& errorHandler) {
  m_errorHandler = errorHandler;
}

void TransactionAutomator::onCommitTimerTimeout() {
  try {
    commitTransaction();
  } catch (const DataLayerException& exception) {
    if (m_errorHandler)
      m_errorHandler(exception);
    else
      qCritical() << exception.toString();
  }
}

}  // namespace storage_impl
