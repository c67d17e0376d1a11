#pragma once
// What the logger tests share: a fixture that pins the logger's clock and data folder to a
// temporary folder of the test, and helpers to make files and read them back.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "logger/ApplicationLoggerConfig.h"

namespace logger_test {

// 2026-12-15 05:59:49.000 UTC.
qint64 fixedTestTime();

// A configuration with the console off, so that test output stays readable.
ApplicationLoggerConfig quietConfig(bool toFile = false, const QString& folder = QString(),
                                    LogSeverity severity = LogSeverity::Debug, bool filterOn = false,
                                    const QString& filter = QString(), int maxFiles = 10,
                                    long long maxSize = ApplicationLoggerConfig::MinLogFileSizeInBytes);

QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& contents);
// Sets the last-modification time of an existing file.
bool setModificationTime(const QString& path, const QDateTime& time);
// The file names of a folder, sorted.
QStringList fileNames(const QString& folder);

class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString path(const QString& relative) const { return m_dir.path() + "/" + relative; }
  QString dataFolder() const { return path("data"); }

  QTemporaryDir m_dir;
};

}  // namespace logger_test
