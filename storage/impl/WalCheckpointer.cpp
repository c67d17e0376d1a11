#include "storage/impl/WalCheckpointer.h"

#include <QDebug>

#include <utility>

#include "core/prime/DataLayerException.h"
#include "sqlite/SQLiteDatabase.h"

namespace storage_impl {

WalCheckpointer::WalCheckpointer(SQLiteDatabase* writer)
    : m_writer(writer), m_connection(std::make_unique<SQLiteDatabase>(writer->databaseFilePathName())) {
  // Reading the journal mode opens the connection's view of the log, which a checkpoint needs.
  if (!m_connection->isInWalMode())
    return;
  m_thread = std::thread([this] { checkpointWhenAsked(); });
  m_writer->setWalCommitListener([this](int framesInLog) { onCommit(framesInLog); });
}

WalCheckpointer::~WalCheckpointer() {
  m_writer->setWalCommitListener({});
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_isStopping = true;
  }
  m_wake.notify_all();
  if (m_thread.joinable())
    m_thread.join();
}

void WalCheckpointer::onCommit(int framesInLog) {
  const int framesBefore = std::exchange(m_framesAtLastCommit, framesInLog);
  if (framesInLog < kFramesToCheckpoint)
    return;
  std::unique_lock<std::mutex> lock(m_mutex);
  // A log that was long already did not start over since: the writer takes it over from the
  // thread, once the thread is through, and never waits for it. A single large batch is the
  // thread's like any other.
  if (framesInLog >= kFramesToCheckpointHere && framesBefore >= kFramesToCheckpoint) {
    if (!m_isCheckpointing)
      checkpointAlone(m_writer, lock);
    return;
  }
  m_isAsked = true;
  lock.unlock();
  m_wake.notify_all();
}

void WalCheckpointer::checkpointWhenAsked() {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_isAsked || m_isStopping; });
    if (m_isStopping)
      return;
    m_isAsked = false;
    checkpointAlone(m_connection.get(), lock);
  }
}

void WalCheckpointer::checkpointAlone(SQLiteDatabase* connection, std::unique_lock<std::mutex>& lock) {
  m_wake.wait(lock, [this] { return !m_isCheckpointing; });
  m_isCheckpointing = true;
  lock.unlock();
  try {
    connection->checkpointPassively();
  } catch (const DataLayerException& exception) {
    // What was committed stays in the log; a later commit asks again.
    qWarning().noquote() << "The write-ahead log could not be checkpointed:" << exception.toString();
  }
  lock.lock();
  m_isCheckpointing = false;
  m_wake.notify_all();
}

}  // namespace storage_impl
