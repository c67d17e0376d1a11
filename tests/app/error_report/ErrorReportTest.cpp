// The error report's sections, the window's saving and copying of the edited text, and a real
// worker-thread crash in a child process that leaves a crash report file with every section and
// no password of the profile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>

#include "app/error_report/ErrorReport.h"
#include "app/error_report/impl/CrashReportDialogImpl.h"
#include "app/error_report/impl/ErrorReportEditWidget.h"
#include "app/error_report/impl/ErrorReportWriter.h"
#include "support/DisplayLanguage.h"
#include "widgets/mbutton/MButton.h"

namespace error_report_test {
namespace {

using error_report_impl::CrashReportDialogImpl;
using error_report_impl::ErrorReportEditWidget;
using error_report_impl::ErrorReportWriter;

// The order of the entries is part of what is tested: both tests that use the list walk it from
// front to back and want every head behind the one before it. The newline at the end of each entry
// makes the title match as a whole, so a longer title that only starts the same way does not
// count.
const QStringList kSectionHeads = {
    QStringLiteral("-------------------- Application Info\n"), QStringLiteral("-------------------- Process Info\n"),
    QStringLiteral("-------------------- Hardware Info\n"),    QStringLiteral("-------------------- OS Info\n"),
    QStringLiteral("-------------------- Active Profiles\n"),  QStringLiteral("-------------------- Logs\n")};

// The expected string pins where the line breaks belong: a head brings one newline, an item inside
// a section starts with its own, and the end of a section adds two. The very first text gets none
// in front of it.
TEST(ErrorReportWriterTest, ItemsStartLinesAndSectionsEndWithAnEmptyLine) {
  ErrorReportWriter writer;
  writer.append(QStringLiteral("crash text"));
  writer.endSection();
  writer.beginSection(QStringLiteral("A"));
  writer.append(QStringLiteral("Key"), QStringLiteral("value"));
  // With an empty key the separator goes too, so the value stands alone on its line instead of
  // reading ": <xml/>".
  writer.append(QString(), QStringLiteral("<xml/>"));
  writer.endSection();
  // A section without items keeps its head: one newline from the head and two from the end make
  // the three at the end of the expected text.
  writer.beginSection(QStringLiteral("Empty"));
  writer.endSection();
  EXPECT_EQ(writer.text(), QStringLiteral("crash text\n\n-------------------- A\n\nKey: value\n<xml/>\n\n"
                                          "-------------------- Empty\n\n\n"));
}

TEST(ErrorReportTest, HoldsTheSixSectionsInOrderWithTheirItems) {
  const QString text = ErrorReport::text();
  // Starting at -1 lets a head at index 0 pass, while a missing head, for which indexOf gives -1,
  // still fails because -1 is not greater than -1.
  qsizetype position = -1;
  for (const QString& head : kSectionHeads) {
    const qsizetype found = text.indexOf(head);
    ASSERT_GT(found, position) << head.toStdString();
    position = found;
  }
  // Two entries also pin their value, the channel "Web" and the translation flag "false"; the
  // others depend on the machine or the program, so just the label is checked.
  for (const char* key : {"Application Name: ", "Application Version: ", "Distribution Channel: Web",
                          "Process Use RAM (MB): ", "Process Binary Translated: false", "CPU Name: ",
                          "System Total RAM (MB): ", "System Free RAM (MB): ", "OS Name: ", "OS Processes: "}) {
    // The newline in front demands that the label starts a line; the same words in the middle of
    // another line do not count.
    EXPECT_TRUE(text.contains(QLatin1Char('\n') + QLatin1String(key))) << key;
  }
  // The process list ends its entries with "\r\n"; this test program is one of them.
  EXPECT_TRUE(text.contains(QStringLiteral("\r\n"))) << "more than one process";
  EXPECT_TRUE(text.contains(QCoreApplication::applicationFilePath()));
  // No active profile here: the head is followed by two empty lines, then the logs.
  EXPECT_TRUE(text.contains(QStringLiteral("-------------------- Active Profiles\n\n\n-------------------- Logs\n")));
  // Digits up to the end of the line are required, so an empty, negative or fractional amount does
  // not match at all, and a plain 0 fails the comparison below.
  const QRegularExpression ram(QStringLiteral("\nSystem Total RAM \\(MB\\): ([0-9]+)\n"));
  ASSERT_TRUE(ram.match(text).hasMatch());
  EXPECT_GT(ram.match(text).captured(1).toLongLong(), 0);
}

// The dialog's texts are German, English, French, Russian or Chinese; the other languages show
// the English ones.
TEST(ErrorReportEditWidgetTest, FiveLanguagesAndEnglishForTheRest) {
  struct Case {
    Tr::LanguageId language;
    const char* titleStart;
    const char* saveAs;
  };
  const Case cases[] = {
      {Tr::German, "Schwerwiegender Fehler - ", "Speichern unter..."},
      {Tr::English, "Fatal Error - ", "Save as..."},
      {Tr::Spanish, "Fatal Error - ", "Save as..."},
      {Tr::French, "Erreur fatale - ", "Enregistrer sous..."},
      {Tr::Hungarian, "Fatal Error - ", "Save as..."},
      {Tr::Romanian, "Fatal Error - ", "Save as..."},
      {Tr::Russian, "Критическая ошибка - ", "Сохранить как..."},
      {Tr::Turkish, "Fatal Error - ", "Save as..."},
      {Tr::Ukrainian, "Fatal Error - ", "Save as..."},
      {Tr::Chinese, "严重错误 - ", "另存为..."},
  };
  for (const Case& c : cases) {
    // The guard has to come before the dialog, which gets its texts while the language is set.
    // Locals are destroyed in reverse order, so the dialog is also gone before the guard ends.
    DisplayLanguageGuard guard(c.language);
    CrashReportDialogImpl dialog(QStringLiteral("report"), nullptr);
    EXPECT_TRUE(dialog.windowTitle().startsWith(QString::fromUtf8(c.titleStart))) << int(c.language);
    EXPECT_EQ(dialog.editWidget()->saveAsButton()->text(), QString::fromUtf8(c.saveAs)) << int(c.language);
  }
}

// Static storage lets the lambda below, which captures nothing, read the path that the test body
// sets.
QString savedPathForTest;

// No language is chosen here, so the English texts expected below rely on the one in force when
// the test starts.
TEST(ErrorReportEditWidgetTest, SaveAndCopyUseTheEditedText) {
  CrashReportDialogImpl dialog(QStringLiteral("the original report"), nullptr);
  EXPECT_TRUE(dialog.windowTitle().startsWith(QStringLiteral("Fatal Error - ")));
  EXPECT_EQ(dialog.minimumSizeHint(), dialog.sizeHint());
  ErrorReportEditWidget* edit = dialog.editWidget();
  EXPECT_EQ(edit->errorReportText(), QStringLiteral("the original report"));
  EXPECT_EQ(edit->saveAsButton()->text(), QStringLiteral("Save as..."));
  EXPECT_EQ(edit->copyToClipboardButton()->toolTip(), QStringLiteral("Copy to Clipboard"));

  // The line break and the accented letters show that both the clipboard and the UTF-8 file keep
  // more than plain ASCII.
  edit->textEdit()->setPlainText(QStringLiteral("what the user left of it\n\u00e9t\u00e9"));
  edit->copyToClipboardButton()->click();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("what the user left of it\n\u00e9t\u00e9"));

  QTemporaryDir dir;
  static QString proposedPath;
  static QString filter;
  savedPathForTest = dir.filePath(QStringLiteral("report.log"));
  // The replacement answers at once in place of a file dialog, which would wait for a user. It
  // also records what the widget proposed, for the checks after the click.
  ErrorReportEditWidget::setSaveFileNameAsker(
      [](QWidget*, const QString&, const QString& proposed, const QString& fileFilter) {
        proposedPath = proposed;
        filter = fileFilter;
        return savedPathForTest;
      });
  edit->saveAsButton()->click();
  QFile saved(savedPathForTest);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(saved.readAll()), QStringLiteral("what the user left of it\n\u00e9t\u00e9"));
  EXPECT_TRUE(QFileInfo(proposedPath).fileName().startsWith(QStringLiteral("crash-")));
  EXPECT_TRUE(proposedPath.endsWith(QStringLiteral(".log")));
  EXPECT_EQ(filter, QStringLiteral("Text Files (*.log *.txt)"));

  // A cancelled dialog writes nothing.
  ErrorReportEditWidget::setSaveFileNameAsker([](QWidget*, const QString&, const QString&, const QString&) {
    // An empty name is also what QFileDialog returns on cancel. The file from the first save still
    // exists, so a write to the remembered path would show up in it.
    return QString();
  });
  edit->textEdit()->setPlainText(QStringLiteral("changed again"));
  edit->saveAsButton()->click();
  // An open QFile cannot be opened again; closing it first also makes the second read start at the
  // beginning.
  saved.close();
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_FALSE(QString::fromUtf8(saved.readAll()).contains(QStringLiteral("changed again")));
}

TEST(CrashReportChildProcessTest, AWorkerThreadCrashLeavesAFullReportWithoutPasswords) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString loginPassword = QStringLiteral("Login-Secret-7731");
  const QString proxyPassword = QStringLiteral("Proxy-Secret-4410");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Home, data and configuration all point into the temporary directory, so the search below finds
  // just this child's report and the user's own profiles stay out of it.
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("CRASH_CHILD_LOGIN_PASSWORD"), loginPassword);
  environment.insert(QStringLiteral("CRASH_CHILD_PROXY_PASSWORD"), proxyPassword);
  // In a build with AddressSanitizer, its own signal handlers would otherwise take the crash
  // before the program's handler. Other builds ignore the variable.
  environment.insert(QStringLiteral("ASAN_OPTIONS"),
                     QStringLiteral("handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0:"
                                    "detect_leaks=0"));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.start(QStringLiteral(ERROR_REPORT_CRASH_CHILD), QStringList());
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString output = QString::fromUtf8(child.readAllStandardError());
  // Ending by a signal is the expected result here; a normal return from main, even with status 0,
  // fails.
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("Closing \"Fatal Error - Quelda Crash Child\""))) << output.toStdString();

  QStringList reports;
  QDirIterator files(home.path(), {QStringLiteral("crash-*.log")}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly)) reports.append(QString::fromUtf8(file.readAll()));
  }
  // Stops the test here when no report was found, since first() needs a non-empty list.
  ASSERT_EQ(reports.size(), 1) << output.toStdString();
  const QString& report = reports.first();
  EXPECT_TRUE(report.contains(QStringLiteral("Unable to continue because of a hardware or system error:")));
  EXPECT_TRUE(report.contains(QStringLiteral("Thread: ExecutionMonitorCrashSimulatorWorkerThread")));
  // The search for the heads starts from this sentence, so the crash message must come before all
  // the sections.
  qsizetype position = report.indexOf(QStringLiteral("Sorry, but this error is unrecoverable"));
  ASSERT_GE(position, 0);
  for (const QString& head : kSectionHeads) {
    const qsizetype found = report.indexOf(head);
    EXPECT_GT(found, position) << head.toStdString();
    // A missing head gives -1; keeping the larger value means it fails once and the next heads are
    // still compared with the last one found. After 500 and -1 the position stays 500.
    position = std::max(position, found);
  }
  EXPECT_TRUE(report.contains(QStringLiteral("Application Name: Quelda Crash Child")));
  EXPECT_TRUE(report.contains(QStringLiteral("Application Version: 2.6.1.7")));
  EXPECT_TRUE(report.contains(QStringLiteral("----------Profile Name: Crashing Profile")));
  EXPECT_TRUE(report.contains(QStringLiteral("<profile>")));
  EXPECT_TRUE(report.contains(QStringLiteral("The crash child is ready")));  // the log tail
  EXPECT_FALSE(report.contains(loginPassword));
  EXPECT_FALSE(report.contains(proxyPassword));
  // Not even the passwords' lengths: the dumps give the password keys no entry.
  EXPECT_FALSE(report.contains(QStringLiteral("m_password"))) << report.toStdString();
  EXPECT_FALSE(report.contains(QStringLiteral("m_proxyUserPassword"))) << report.toStdString();
  EXPECT_FALSE(output.contains(loginPassword));
}

}  // namespace
}  // namespace error_report_test
