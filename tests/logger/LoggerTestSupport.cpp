/*
 * Keeps the one global logger from carrying anything over between tests. An environment sets it up
 * before the first test, and the fixture then moves the data folder and the clock for each test
 * and puts both back afterwards. The free functions build quiet configurations and handle files.
 */
#include "LoggerTestSupport.h"

#include <QDir>
#include <QFile>

#include "logger/ApplicationLogger.h"
#include "logger/impl/LogFileUtil.h"
#include "logger/impl/LoggerEnvironment.h"
#include "logger/impl/SystemConsoleUtil.h"

using namespace application_logger_impl;

namespace logger_test {

namespace {

// Created before the first test: the global logger starts with its files in a throw-away folder
// and is then made quiet; every test pins its own folder on top.
class LoggerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    LoggerFolders::setDataFolder(m_dir.path());
    ApplicationLogger::global()->setConfig(quietConfig());
  }
  void TearDown() override { LogFileUtil::closeCurrentLogFile(); }

  QTemporaryDir m_dir;
};

// Runs before main, in time for the test run. GoogleTest takes ownership of the object and deletes
// it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new LoggerEnvironment);

}  // namespace

qint64 fixedTestTime() {
  return QDateTime(QDate(2026, 12, 15), QTime(5, 59, 49), Qt::UTC).toMSecsSinceEpoch();
}

ApplicationLoggerConfig quietConfig(bool toFile, const QString& folder, LogSeverity severity, bool filterOn,
                                    const QString& filter, int maxFiles, long long maxSize) {
  return ApplicationLoggerConfig(false, toFile, severity, maxSize, maxFiles, filterOn, filter, folder);
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads the same as an empty one.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

bool setModificationTime(const QString& path, const QDateTime& time) {
  QFile file(path);
  return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

QStringList fileNames(const QString& folder) {
  // Subfolders and hidden files are left out.
  return QDir(folder).entryList(QDir::Files, QDir::Name);
}

void LoggerTest::SetUp() {
  ASSERT_TRUE(m_dir.isValid());
  LogFileUtil::closeCurrentLogFile();
  LoggerFolders::setDataFolder(dataFolder());
  LoggerClock::setFixedTime(fixedTestTime());
}

void LoggerTest::TearDown() {
  // The streams of a test are closed by now.
  SystemConsoleUtil::setStreams(nullptr, nullptr);
  ApplicationLogger::global()->setConfig(quietConfig());
  LogFileUtil::closeCurrentLogFile();
  LoggerClock::useSystemTime();
  // The test's own folder is deleted with the fixture right after this, so the logger must point
  // elsewhere by then. The cast is needed because the registration returns the base type.
  LoggerFolders::setDataFolder(static_cast<const LoggerEnvironment*>(g_environment)->m_dir.path());
}

}  // namespace logger_test
