/*
 * Sends a crash text to the Qt message log under a category of its own, or drops it when that
 * category has its critical level switched off.
 */
#include "core/execution_monitor/CoreCrashReporter.h"

#include <QLoggingCategory>
#include <QMessageLogger>

void CoreCrashReporter::onCrashReport(QString const& text) {
  static const QLoggingCategory crashCategory("crash");
  if (!crashCategory.isCriticalEnabled()) {
    return;
  }
  QMessageLogger("src/CoreCrashReporter", __LINE__, Q_FUNC_INFO, crashCategory.categoryName())
          .critical(crashCategory)
          .noquote()
          .nospace()
      << text;
}
