#pragma once
// Keeps the write-ahead log of a database short without holding up the thread that writes it.
// SQLite's own checkpoint runs within the commit that brings the log to a thousand frames: it
// copies up to a thousand pages into the database file and waits for the disk, on the window's
// thread. Here the commit only wakes a thread of its own, which checkpoints passively over a
// connection of its own while the writer goes on. The log starts over at the first write after a
// checkpoint that copied all of it; should writes keep coming so close together that none does,
// the writer checkpoints passively itself once the log has grown over several commits to
// kFramesToCheckpointHere and the thread is not at it, copying only what the thread has not, so
// that the log stays bounded.
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class SQLiteDatabase;

namespace storage_impl {

class WalCheckpointer {
 public:
  static constexpr int kFramesToCheckpoint = 1000;
  static constexpr int kFramesToCheckpointHere = 4 * kFramesToCheckpoint;

  // Listens to the writer's commits; opens its own connection to the writer's file. Throws
  // DataLayerException.
  explicit WalCheckpointer(SQLiteDatabase* writer);
  // Waits for a checkpoint under way, then closes its connection; the writer's commits get
  // SQLite's own checkpoint back.
  ~WalCheckpointer();

  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

 private:
  void onCommit(int framesInLog);
  void checkpointWhenAsked();
  // One checkpoint at a time: SQLite would leave the second undone. Called and left with the lock.
  void checkpointAlone(SQLiteDatabase* connection, std::unique_lock<std::mutex>& lock);

  SQLiteDatabase* m_writer;
  // The writer's thread alone.
  int m_framesAtLastCommit = 0;
  std::unique_ptr<SQLiteDatabase> m_connection;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_isAsked = false;
  bool m_isCheckpointing = false;
  bool m_isStopping = false;
  std::thread m_thread;
};

}  // namespace storage_impl
