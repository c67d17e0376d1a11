#include "logger/impl/LoggerEnvironment.h"

#include <QDateTime>
#include <QMutex>
#include <QStandardPaths>

#include <atomic>
#include <limits>

namespace application_logger_impl {

namespace {

constexpr qint64 SystemTime = std::numeric_limits<qint64>::min();
std::atomic<qint64> g_fixedTime{SystemTime};

QMutex g_folderMutex;
QString g_dataFolder;

}  // namespace

qint64 LoggerClock::nowMSecsSinceEpoch() {
  const qint64 fixed = g_fixedTime.load(std::memory_order_relaxed);
  return fixed == SystemTime ? QDateTime::currentMSecsSinceEpoch() : fixed;
}

void LoggerClock::setFixedTime(qint64 msecsSinceEpoch) {
  g_fixedTime.store(msecsSinceEpoch);
}

void LoggerClock::advanceFixedTime(qint64 msecs) {
  // A clock that still runs on system time is pinned at the current time first.
  qint64 current = g_fixedTime.load();
  qint64 next = 0;
  do {
    next = (current == SystemTime ? QDateTime::currentMSecsSinceEpoch() : current) + msecs;
  } while (!g_fixedTime.compare_exchange_weak(current, next));
}

void LoggerClock::useSystemTime() {
  g_fixedTime.store(SystemTime);
}

QString LoggerFolders::dataFolder() {
  {
    QMutexLocker lock(&g_folderMutex);
    if (!g_dataFolder.isEmpty()) {
      return g_dataFolder;
    }
  }
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void LoggerFolders::setDataFolder(const QString& path) {
  QMutexLocker lock(&g_folderMutex);
  g_dataFolder = path;
}

}  // namespace application_logger_impl
