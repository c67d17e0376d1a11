// Writing 100,000 text messages through the data-access objects and reading them back room by room
// and page by page, then the same through the storage cache in front of them, each printed as a
// ratio to raw SQLite prepared statements doing the same work in one transaction on the same schema,
// measured in the same run. A room's history of messages read by all its members, read page by page,
// prices what turning a stored row into a message costs.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/TextMessageDao.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"

namespace {

// 100,000 messages over 20 rooms make 5,000 a room, or 100 full pages of 50. The read benchmarks
// compare what they read with this count, so the room count has to divide it if every page is to
// be full.
constexpr int kMessageCount = 100000;
constexpr int kRoomCount = 20;
constexpr int kUserCount = 10;
constexpr int kPageSize = 50;
// A room's history as the client shows it: every message read by each of its ten members.
constexpr int kHistoryCount = 10000;
constexpr int kHistoryReaders = 10;

// One message as the raw statements bind it: the text and the properties already in bytes.
struct RawRow {
  qint64 id;
  qint64 userId;
  qint64 roomId;
  QByteArray text;
  QByteArray properties;
  // Bound to both the created and the last-modified column.
  qint64 createdUtcMillis;
};

// Messages spread over the rooms as they arrive, each with a sentence or two of text and the read
// mark of its author.
const std::vector<TextMessage>& sampleMessages() {
  // Built once, on the first call, and shared afterwards. The write benchmarks call this ahead of
  // their timing loop, so building the messages is not measured.
  static const std::vector<TextMessage> messages = [] {
    std::vector<TextMessage> result;
    result.reserve(kMessageCount);
    for (qint64 id = 1; id <= kMessageCount; ++id) {
      // Ids start at 1, so message 1 goes to user 2 and room 2, message 19 to user 10 and room 20,
      // and message 20 to user 1 and room 1. As 10 divides 20, all messages of a room have the
      // same author.
      const qint64 userId = 1 + id % kUserCount;
      // Messages are one second apart, so the order by time is the order by id.
      const qint64 createdUtcMillis = 1760000000000 + id * 1000;
      TextMessageProperties properties;
      properties.mutableTextMessageReadTimestamps().insert(userId, createdUtcMillis);
      // The 0 after the room is the parent id: every message is top-level, which is what the page
      // reads ask for.
      result.emplace_back(id, userId, 1 + id % kRoomCount, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                          QStringLiteral("Message %1: the build of the release branch is green again; the notes "
                                         "are in the wiki. Can you look at the voice settings today?")
                              .arg(id),
                          properties, createdUtcMillis, createdUtcMillis);
    }
    return result;
  }();
  return messages;
}

// The same messages as sampleMessages, with the text encoded as UTF-8 and the properties
// serialised ahead of time. The raw benchmark therefore times SQLite alone, while the data-access
// objects have to do this conversion inside their measured time.
const std::vector<RawRow>& sampleRows() {
  static const std::vector<RawRow> rows = [] {
    std::vector<RawRow> result;
    result.reserve(kMessageCount);
    for (const TextMessage& m : sampleMessages())
      result.push_back({m.textMessageId(), m.userId(), m.roomId(), m.text().toUtf8(), m.properties().toByteArray(),
                        m.createdUtcMillis()});
    return result;
  }();
  return rows;
}

// A new profile database with the whole schema, its users and rooms, in the client's journal mode.
std::unique_ptr<StorageImpl> createStorage(const QString& path) {
  auto storage = std::make_unique<StorageImpl>(path, nullptr);
  // The client runs as a widget application, where the storage switches the write-ahead log on.
  storage->database()->exec(QStringLiteral("PRAGMA journal_mode = WAL"));
  // The journal mode is set before this point because SQLite cannot switch to the write-ahead log
  // inside a transaction. The one transaction spares a commit for each of the 30 inserts below.
  storage->database()->exec(QStringLiteral("BEGIN"));
  // Ids 1 to kUserCount are the authors and readers the sample messages refer to, so these rows
  // must exist before any message is inserted.
  for (qint64 userId = 1; userId <= kUserCount; ++userId) {
    SQLiteStatementWrapper insert(QStringLiteral("INSERT INTO USER (USER_ID, USER_NAME, PASSWORD_HASH, ACCOUNT_STATUS, "
                                                 "IS_ADMIN, CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) "
                                                 "VALUES (?, ?, '', 1, 0, 0, 0)"),
                                  storage->database());
    insert.bind(static_cast<long long>(userId));
    insert.bind(QStringLiteral("user%1").arg(userId));
    insert.exec();
  }
  // The sample messages use room ids 1 to kRoomCount, and the history uses room 1.
  for (qint64 roomId = 1; roomId <= kRoomCount; ++roomId) {
    SQLiteStatementWrapper insert(QStringLiteral("INSERT INTO ROOM (ROOM_ID, ROOM_TYPE, ROOM_NAME, CREATED_UTC_MILLIS, "
                                                 "LAST_MODIFIED_UTC_MILLIS) VALUES (?, 1, 'room', 0, 0)"),
                                  storage->database());
    insert.bind(static_cast<long long>(roomId));
    insert.exec();
  }
  storage->database()->exec(QStringLiteral("COMMIT"));
  return storage;
}

// The batch transaction commits on the next turn of the event loop.
void letTheBatchCommit(StorageImpl* storage) {
  // Returns at once if no transaction is open. Otherwise it keeps turning the event loop of the
  // calling thread, which therefore needs a QCoreApplication. The write benchmarks call it with
  // the clock running, so that the commit counts as it does for the raw statements.
  while (storage->database()->isInTransaction())
    QCoreApplication::processEvents();
}

// Opens an existing database without the storage classes; null if that fails. The caller closes
// the handle, after finalising its statements. Without the create flag a wrong path is an error
// and not a new empty database.
sqlite3* openRaw(const QString& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it has to be closed too;
    // closing null does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  // Foreign key enforcement belongs to the connection and is not stored in the file, so it has to
  // be switched on here again.
  sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
  return db;
}

// The folder is created on the first call, which is the check in main, and removed with its
// contents when the static is destroyed after main returns.
QTemporaryDir& benchDir() {
  static QTemporaryDir dir;
  return dir;
}

// Each call names another folder (write1, write2 and so on), since the file name itself is fixed.
// The counter is shared by all write benchmarks, so no iteration finds the rows of an earlier one.
QString freshPath() {
  static int count = 0;
  return benchDir().filePath(QStringLiteral("write%1/%2").arg(++count).arg(StorageImpl::databaseFileName()));
}

// Writing

void DaoWrite(benchmark::State& state) {
  const std::vector<TextMessage>& messages = sampleMessages();
  for (auto _ : state) {
    // Creating the schema, users and rooms is kept off the clock; only the inserts and their
    // commit are measured.
    state.PauseTiming();
    std::unique_ptr<StorageImpl> storage = createStorage(freshPath());
    // The object belongs to the storage, so it must not be used after the reset below.
    TextMessageDao* dao = storage->textMessageDao();
    state.ResumeTiming();
    for (const TextMessage& textMessage : messages)
      dao->insertTextMessage(textMessage);
    letTheBatchCommit(storage.get());
    state.PauseTiming();
    // Counting the rows and closing the database both happen while the clock is stopped.
    if (dao->textMessageCount() != kMessageCount)
      state.SkipWithError("not every message was written");
    storage.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kMessageCount);
}

// Through the cache each insert also reads the id before and after the write, and keeps its
// summaries up to date.
void CacheWrite(benchmark::State& state) {
  const std::vector<TextMessage>& messages = sampleMessages();
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<StorageImpl> database = createStorage(freshPath());
    // The cache is given the storage by release(), so this plain pointer is kept for watching the
    // transaction and counting rows. It is not to be used once the cache has been reset.
    StorageImpl* storage = database.get();
    std::unique_ptr<StorageCache> cache(StorageCache::createImpl(database.release(), nullptr));
    TextMessageDao* dao = cache->textMessageDao();
    state.ResumeTiming();
    for (const TextMessage& textMessage : messages)
      dao->insertTextMessage(textMessage);
    letTheBatchCommit(storage);
    state.PauseTiming();
    // Counted in the storage beneath the cache, so the check is on the rows in the database and
    // not on the cache's own summaries.
    if (storage->textMessageDao()->textMessageCount() != kMessageCount)
      state.SkipWithError("not every message was written");
    // The cache saves its snapshot when it is destroyed; with the clock stopped, that is not
    // charged to the inserts.
    cache.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kMessageCount);
}

void RawWrite(benchmark::State& state) {
  const std::vector<RawRow>& rows = sampleRows();
  for (auto _ : state) {
    state.PauseTiming();
    const QString path = freshPath();
    // Creates the same schema, users and rooms as the other write benchmarks, then closes that
    // connection before the raw one opens. The write-ahead log mode is stored in the file, so the
    // raw connection uses it as well.
    createStorage(path).reset();
    sqlite3* db = openRaw(path);
    state.ResumeTiming();
    // Preparing is timed, but happens once for all 100,000 rows.
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v3(db,
                       "INSERT INTO TEXT_MESSAGE (TEXT_MESSAGE_ID, USER_ID, ROOM_ID, PARENT_TEXT_MESSAGE_ID, "
                       "TEXT_MESSAGE_TYPE, TEXT_MARKUP_TYPE, TEXT_MESSAGE_TEXT, PROPERTIES, CREATED_UTC_MILLIS, "
                       "LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, SQLITE_PREPARE_PERSISTENT, &insert, nullptr);
    // Without an explicit transaction SQLite would commit after each insert, and the baseline
    // would measure commits.
    sqlite3_exec(db, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
    bool failed = false;
    for (const RawRow& row : rows) {
      // Parameters count from 1 and follow the column list of the statement.
      sqlite3_bind_int64(insert, 1, row.id);
      sqlite3_bind_int64(insert, 2, row.userId);
      sqlite3_bind_int64(insert, 3, row.roomId);
      sqlite3_bind_int64(insert, 4, 0);
      sqlite3_bind_int(insert, 5, TextMessageType::Regular);
      sqlite3_bind_int(insert, 6, TextMarkupType::TextPlain);
      // The text is bound as a blob of UTF-8 bytes. SQLITE_TRANSIENT makes SQLite take its own
      // copy of the bytes.
      sqlite3_bind_blob(insert, 7, row.text.constData(), int(row.text.size()), SQLITE_TRANSIENT);
      sqlite3_bind_blob(insert, 8, row.properties.constData(), int(row.properties.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(insert, 9, row.createdUtcMillis);
      sqlite3_bind_int64(insert, 10, row.createdUtcMillis);
      // An insert returns no rows, so success is SQLITE_DONE. The |= still runs the step after an
      // earlier failure, so one bad row does not shorten the loop.
      failed |= sqlite3_step(insert) != SQLITE_DONE;
      // A stepped statement must be reset before it can be bound again. Reset keeps the old
      // bindings, but all ten are overwritten for the next row.
      sqlite3_reset(insert);
    }
    failed |= sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK;
    // Must precede the close, which SQLite refuses while a statement is still open.
    sqlite3_finalize(insert);
    state.PauseTiming();
    sqlite3_close(db);
    if (failed)
      state.SkipWithError("a raw write failed");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kMessageCount);
}

// Reading: every room from its newest page back to its first, pages of 50 main-thread messages.

const QString& readDatabasePath() {
  // Filled once, by whichever benchmark asks first, and then shared. The storage goes out of scope
  // when the lambda returns, so the file is closed before anyone opens or copies it.
  static const QString path = [] {
    const QString p = benchDir().filePath(QStringLiteral("read/") + StorageImpl::databaseFileName());
    std::unique_ptr<StorageImpl> storage = createStorage(p);
    for (const TextMessage& textMessage : sampleMessages())
      storage->textMessageDao()->insertTextMessage(textMessage);
    letTheBatchCommit(storage.get());
    return p;
  }();
  return path;
}

// Walks back through each room using the id of the page's first message as the next upper bound,
// which relies on a page being in ascending order of id. Room 1 holds ids 20, 40 up to 100000: the
// latest page covers 99020 to 100000, the next 98020 to 99000. After 100 full pages an empty one
// ends the loop, so a room takes 101 calls.
qint64 readAllRoomsByPage(TextMessageDao* dao) {
  qint64 read = 0;
  for (qint64 roomId = 1; roomId <= kRoomCount; ++roomId) {
    TextMessageSet page = dao->selectLatestTextMessagesInRoom(roomId, 0, kPageSize);
    while (!page.isEmpty()) {
      read += page.size();
      // Keeps the compiler from discarding the text as unused.
      benchmark::DoNotOptimize(page.at(0).text().constData());
      page = dao->selectPreviousTextMessagesInRoom(roomId, 0, page.at(0).textMessageId(), kPageSize);
    }
  }
  return read;
}

void CacheReadByRoomAndPage(benchmark::State& state) {
  // Started on a copy: the cache saves its snapshot into the file it wraps when it goes.
  const QString path = benchDir().filePath(QStringLiteral("cache-read/") + StorageImpl::databaseFileName());
  // QFile::copy does not create folders, nor does it overwrite a file. The library may call this
  // function several times while it settles on an iteration count, hence the removal as well.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile::remove(path);
  // Copies the main database file alone. That is complete only while no connection is open on the
  // source, when SQLite has moved the write-ahead log into it.
  QFile::copy(readDatabasePath(), path);
  // One cache serves all iterations of this call, so later passes can profit from what earlier
  // ones left in it.
  std::unique_ptr<StorageCache> cache(StorageCache::createImpl(new StorageImpl(path, nullptr), nullptr));
  TextMessageDao* dao = cache->textMessageDao();
  for (auto _ : state) {
    if (readAllRoomsByPage(dao) != kMessageCount) {
      state.SkipWithError("not every message was read");
      // SkipWithError does not leave the loop by itself.
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kMessageCount);
}

void DaoReadByRoomAndPage(benchmark::State& state) {
  // Opened before the loop, so the time covers queries and building messages but not opening the
  // database.
  const auto storage = std::make_unique<StorageImpl>(readDatabasePath(), nullptr);
  TextMessageDao* dao = storage->textMessageDao();
  for (auto _ : state) {
    // Starts at 0 in every iteration, because the check below is against one full pass.
    qint64 read = 0;
    for (qint64 roomId = 1; roomId <= kRoomCount; ++roomId) {
      TextMessageSet page = dao->selectLatestTextMessagesInRoom(roomId, 0, kPageSize);
      while (!page.isEmpty()) {
        read += page.size();
        benchmark::DoNotOptimize(page.at(0).text().constData());
        page = dao->selectPreviousTextMessagesInRoom(roomId, 0, page.at(0).textMessageId(), kPageSize);
      }
    }
    if (read != kMessageCount) {
      state.SkipWithError("not every message was read");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kMessageCount);
}

// Steps through one page, touching every column as the data-access object reads it; returns the
// number of rows and the lowest id of the page.
int readRawPage(sqlite3_stmt* statement, qint64* lowestId, long long* sink) {
  int rows = 0;
  // Rows come in descending order of id, so the id assigned last is the lowest. An empty page
  // leaves lowestId as it was and returns 0, which ends the caller's loop.
  while (sqlite3_step(statement) == SQLITE_ROW) {
    *lowestId = sqlite3_column_int64(statement, 0);
    *sink += sqlite3_column_int64(statement, 1) + sqlite3_column_int64(statement, 2) +
             sqlite3_column_int64(statement, 3) + sqlite3_column_int(statement, 4) + sqlite3_column_int(statement, 5);
    // Adding sizes and null checks to the sink makes each column's value count, so that no read
    // can be optimised away. The bytes are not copied or decoded.
    const void* text = sqlite3_column_blob(statement, 6);
    *sink += sqlite3_column_bytes(statement, 6) + (text != nullptr);
    const void* properties = sqlite3_column_blob(statement, 7);
    *sink += sqlite3_column_bytes(statement, 7) + (properties != nullptr);
    *sink += sqlite3_column_int64(statement, 8) + sqlite3_column_int64(statement, 9);
    ++rows;
  }
  // Allows the caller to bind the next page's values to the same statement.
  sqlite3_reset(statement);
  return rows;
}

// Reads every page of the top-level messages of rooms 1 to roomCount, newest first, in one
// transaction, with the two statements the storage reads pages with (a room's latest page, then
// each page before it); returns the rows read.
qint64 readRawPagesOfRooms(sqlite3* db, qint64 roomCount, long long* sink) {
  sqlite3_stmt* latest = nullptr;
  sqlite3_stmt* previous = nullptr;
  // This statement does not filter on the parent, whereas the one below does. Both select the same
  // messages here because every message in these databases has parent 0.
  sqlite3_prepare_v3(db,
                     "SELECT * FROM TEXT_MESSAGE WHERE ROOM_ID = ? AND TEXT_MESSAGE_ID > ? "
                     "ORDER BY TEXT_MESSAGE_ID DESC LIMIT ?",
                     -1, SQLITE_PREPARE_PERSISTENT, &latest, nullptr);
  sqlite3_prepare_v3(db,
                     "SELECT * FROM TEXT_MESSAGE WHERE TEXT_MESSAGE_ID < ? AND ROOM_ID = ? AND "
                     "PARENT_TEXT_MESSAGE_ID = ? ORDER BY TEXT_MESSAGE_ID DESC LIMIT ?",
                     -1, SQLITE_PREPARE_PERSISTENT, &previous, nullptr);
  // One transaction around all pages saves SQLite from starting and ending a read transaction for
  // each query.
  sqlite3_exec(db, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
  qint64 read = 0;
  for (qint64 roomId = 1; roomId <= roomCount; ++roomId) {
    qint64 lowestId = 0;
    sqlite3_bind_int64(latest, 1, roomId);
    // Ids start at 1, so a lower bound of 0 admits every message of the room.
    sqlite3_bind_int64(latest, 2, 0);
    sqlite3_bind_int(latest, 3, kPageSize);
    int rows = readRawPage(latest, &lowestId, sink);
    // Stops at an empty page and not at a short one. With 5,000 messages a room that makes 101
    // queries, as many as the loops over the data-access object make calls.
    while (rows > 0) {
      read += rows;
      // The bound is exclusive, so the lowest message already read is not returned twice.
      sqlite3_bind_int64(previous, 1, lowestId);
      sqlite3_bind_int64(previous, 2, roomId);
      sqlite3_bind_int64(previous, 3, 0);
      sqlite3_bind_int(previous, 4, kPageSize);
      rows = readRawPage(previous, &lowestId, sink);
    }
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  // Both statements are finalised here, so the callers can close the connection. They are prepared
  // anew on each call, which puts that cost into every timed pass.
  sqlite3_finalize(latest);
  sqlite3_finalize(previous);
  return read;
}

void RawReadByRoomAndPage(benchmark::State& state) {
  sqlite3* db = openRaw(readDatabasePath());
  long long sink = 0;
  for (auto _ : state) {
    const qint64 read = readRawPagesOfRooms(db, kRoomCount, &sink);
    if (read != kMessageCount) {
      state.SkipWithError("not every message was read");
      break;
    }
  }
  // Uses the sum after the loop, so the compiler has to keep the reads that feed it.
  benchmark::DoNotOptimize(sink);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kMessageCount);
}

// Reading a history: one room whose every message holds the read marks of its ten members, read
// from its newest page back to its first, as the history reads the messages in view.

const QString& historyDatabasePath() {
  // Built once like the read database, but with all 10,000 messages in room 1, which gives 200
  // full pages.
  static const QString path = [] {
    const QString p = benchDir().filePath(QStringLiteral("history/") + StorageImpl::databaseFileName());
    std::unique_ptr<StorageImpl> storage = createStorage(p);
    for (qint64 id = 1; id <= kHistoryCount; ++id) {
      const qint64 createdUtcMillis = 1760000000000 + id * 1000;
      TextMessageProperties properties;
      // Each reader gets a time of its own: message 1, created at 1760000001000, is read by reader
      // 1 at 1760000001001 and by reader 10 at 1760000001010.
      for (qint64 reader = 1; reader <= kHistoryReaders; ++reader)
        properties.mutableTextMessageReadTimestamps().insert(reader, createdUtcMillis + reader);
      storage->textMessageDao()->insertTextMessage(
          TextMessage(id, 1 + id % kUserCount, 1, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                      QStringLiteral("Message %1: the build of the release branch is green again; the notes are in "
                                     "the wiki.")
                          .arg(id),
                      properties, createdUtcMillis, createdUtcMillis));
    }
    letTheBatchCommit(storage.get());
    return p;
  }();
  return path;
}

void DaoReadHistoryPages(benchmark::State& state) {
  const auto storage = std::make_unique<StorageImpl>(historyDatabasePath(), nullptr);
  TextMessageDao* dao = storage->textMessageDao();
  for (auto _ : state) {
    qint64 read = 0;
    TextMessageSet page = dao->selectLatestTextMessagesInRoom(1, 0, kPageSize);
    while (!page.isEmpty()) {
      read += page.size();
      // Goes through the properties to the read marks, the part of the row that is large in this
      // database.
      benchmark::DoNotOptimize(page.at(0).properties().textMessageReadTimestamps().countRead());
      page = dao->selectPreviousTextMessagesInRoom(1, 0, page.at(0).textMessageId(), kPageSize);
    }
    if (read != kHistoryCount) {
      state.SkipWithError("not every message was read");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kHistoryCount);
}

void RawReadHistoryPages(benchmark::State& state) {
  sqlite3* db = openRaw(historyDatabasePath());
  long long sink = 0;
  for (auto _ : state) {
    // A room count of 1 restricts the pass to the history's room. The raw side only takes the size
    // and address of the properties, so the ratio shows what turning them into read marks adds.
    const qint64 read = readRawPagesOfRooms(db, 1, &sink);
    if (read != kHistoryCount) {
      state.SkipWithError("not every message was read");
      break;
    }
  }
  benchmark::DoNotOptimize(sink);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kHistoryCount);
}

// The write benchmarks have a fixed three iterations, since each one builds a whole new database
// off the clock. The unit must stay milliseconds for all of them, because RatioReporter divides by
// 1,000 to get seconds.
BENCHMARK(RawWrite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(DaoWrite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(RawReadByRoomAndPage)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(DaoReadByRoomAndPage)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(CacheWrite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(CacheReadByRoomAndPage)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(RawReadHistoryPages)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(DaoReadHistoryPages)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// Remembers the time per iteration of each benchmark so that main can print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Keeps the usual console table; the loop below only collects.
    ConsoleReporter::ReportRuns(runs);
    // Aggregates such as means and failed runs are left out. Repetitions of a benchmark share one
    // name, so the last one stands.
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / 1e3;  // the unit is ms
    }
  }
  // Looks up by prefix because the library appends settings to the name, as in
  // DaoWrite/iterations:3/real_time. The first match in name order wins, so a prefix should fit
  // one benchmark only. Returns 0 if nothing matches.
  double seconds(const std::string& prefix) const {
    for (const auto& [name, seconds] : m_seconds) {
      if (name.rfind(prefix, 0) == 0)
        return seconds;
    }
    return 0.0;
  }

 private:
  std::map<std::string, double> m_seconds;
};

// Prints nothing if either benchmark has no time, for example when a filter left it out or it
// failed. With 0.5 s against 0.25 s for 100,000 messages it prints 2.00 x raw, 5.00 us per message
// and raw 2.50 us. The message count must be the one both benchmarks processed.
void printRatio(const RatioReporter& reporter, const char* what, const char* dao, const char* raw,
                int messageCount = kMessageCount) {
  const double daoSeconds = reporter.seconds(dao);
  const double rawSeconds = reporter.seconds(raw);
  if (daoSeconds <= 0 || rawSeconds <= 0)
    return;
  std::printf("  %-34s %8.2f x raw   (%.2f us per message, raw %.2f us)\n", what, daoSeconds / rawSeconds,
              daoSeconds * 1e6 / messageCount, rawSeconds * 1e6 / messageCount);
}

}  // namespace

int main(int argc, char** argv) {
  // Must exist before any benchmark runs, as waiting for a batch to commit turns its event loop.
  QCoreApplication application(argc, argv);
  // Removes the library's own options from argv, so whatever is left is unknown and ends the
  // program.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  if (!benchDir().isValid()) {
    std::fprintf(stderr, "No temporary folder\n");
    return 1;
  }
  RatioReporter reporter;
  // Returns when all benchmarks have run, so the reporter holds their times before the ratios are
  // printed.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%d text messages in %d rooms, pages of %d, SQLite %s. Cost through the data-access objects as a "
              "ratio to raw prepared statements in one transaction:\n",
              kMessageCount, kRoomCount, kPageSize, sqlite3_libversion());
  printRatio(reporter, "write", "DaoWrite", "RawWrite");
  printRatio(reporter, "read back by room and page", "DaoReadByRoomAndPage", "RawReadByRoomAndPage");
  std::printf("The same through the storage cache:\n");
  printRatio(reporter, "write", "CacheWrite", "RawWrite");
  printRatio(reporter, "read back by room and page", "CacheReadByRoomAndPage", "RawReadByRoomAndPage");
  std::printf("A history of %d messages, each read by its room's %d members, read page by page:\n", kHistoryCount,
              kHistoryReaders);
  // Passes its own message count, since the default would make the times per message ten times too
  // small.
  printRatio(reporter, "read through the data-access object", "DaoReadHistoryPages", "RawReadHistoryPages",
             kHistoryCount);
  benchmark::Shutdown();
  return 0;
}
