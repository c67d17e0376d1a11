// Usage: logger_start_peer <data folder> <file|no-file> [console]
// Starts as the client does: the logger first, then a line logged before the application's
// setting is known (as Qt logs while the application object is being built), then the setting
// applied with file output as given and the console off unless "console" is given (both on is
// the start configuration itself), then one more line. Exits with 0.
#include <QCoreApplication>
#include <QDebug>

#include "logger/ApplicationLogger.h"
#include "logger/impl/LoggerEnvironment.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  application_logger_impl::LoggerFolders::setDataFolder(QString::fromLocal8Bit(argv[1]));
  ApplicationLogger::global();
  QCoreApplication app(argc, argv);
  qWarning() << "a line before the setting";
  const bool toFile = qstrcmp(argv[2], "file") == 0;
  const bool toConsole = argc == 4 && qstrcmp(argv[3], "console") == 0;
  ApplicationLogger::global()->setConfig(ApplicationLoggerConfig(
      toConsole, toFile, LogSeverity::Debug, ApplicationLoggerConfig::MinLogFileSizeInBytes, 10, false, {}, {}));
  qWarning() << "a line after the setting";
  return 0;
}
