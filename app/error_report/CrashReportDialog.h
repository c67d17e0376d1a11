#pragma once
// The one window of a fatal error: the full report, editable, to save or copy. The execution
// monitor calls show() from the thread that failed; the process ends when the window closes.
#include <QDialog>

class CrashReportDialog : public QDialog {
 public:
  // Stores the report as a crash report file, then shows it modally; returns once it is closed.
  // From another thread it waits while the GUI thread shows the window.
  static void show(QString const& crashText);

 protected:
  explicit CrashReportDialog(QWidget* parent) : QDialog(parent) {}
};
