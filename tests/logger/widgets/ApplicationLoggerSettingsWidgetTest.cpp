/*
 * Tests the settings widget from both sides: what its controls show after loadFromConfig, and what
 * toConfig gives back after they are changed by call, mouse or keyboard. A spy on the changed
 * signal counts the notifications, since a page relying on them must miss none. One test takes the
 * whole path from the logger's configuration through the widget and the hex text back into the
 * logger, and then logs lines to see the setting at work. The others cover the folder button, the
 * translations and a screenshot.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

#include <memory>

#include "LoggerWidgetsTestSupport.h"
#include "helpers/WidgetsTestSupport.h"
#include "logger/ApplicationLogger.h"
#include "logger/widgets/ApplicationLoggerSettingsWidget.h"
#include "logger/widgets/LogSeverityLabel.h"
#include "look/DpiInfo.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MGroupBoxTitleWidget.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mspin_box/MSpinBox.h"

// Stands in for the desktop's handler of local folders: records what it was asked to open.
class LoggerSettingsOpenedUrls : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  // Called by its name, which is given as the text "open" when the handler is set, so both must
  // change together. It has to stay a slot for Qt to find it.
  void open(const QUrl& url) { urls.append(url); }
};

namespace application_logger_settings_widget_test {

using logger_test::quietConfig;
using logger_widgets_test::LoggerWidgetsTest;

constexpr long long kMiB = 1024LL * 1024;

// Gives each test a shown widget in a window of its own, still displaying the null configuration.
// The window owns the widget as its parent, so the plain pointer must not be deleted and is valid
// only as long as the window.
class ApplicationLoggerSettingsWidgetTest : public LoggerWidgetsTest {
 protected:
  void SetUp() override {
    LoggerWidgetsTest::SetUp();
    m_window = logger_widgets_test::makeActiveWindow(nullptr, QSize(640, 480));
    m_widget = new ApplicationLoggerSettingsWidget(m_window.get());
    m_widget->resize(600, 440);
    m_widget->show();
  }

  std::unique_ptr<QWidget> m_window;
  ApplicationLoggerSettingsWidget* m_widget = nullptr;
};

// console, file, severity, size, count, filter on, filter text, folder
ApplicationLoggerConfig config(bool console, bool file, LogSeverity severity, long long size, int count,
                               bool filterOn, const QString& filter, const QString& folder = QString()) {
  return ApplicationLoggerConfig(console, file, severity, size, count, filterOn, filter, folder);
}

TEST_F(ApplicationLoggerSettingsWidgetTest, BuildsItsControlsInOrderShowingTheNullConfiguration) {
  EXPECT_EQ(m_widget->title(), "Application Logger ");
  // The title line first, then the controls in the order the options page lists them.
  const QList<QWidget*> children = m_widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(children.size(), 12);
  EXPECT_TRUE(qobject_cast<MGroupBoxTitleWidget*>(children[0]));
  const QStringList texts = {"Log severity:",
                             "Critical",
                             "Write log events to system console",
                             "Write log events to log file",
                             "Max size of log file in MB:",
                             "",
                             "Max number of log files",
                             "",
                             "Open log folder",
                             "Enable (wildcard-based) log event filter:",
                             ""};
  // Entry i belongs to child i + 1, as child 0 is the title line. The two captions without an
  // accessor are taken from the child list itself, so for them only the text and the type check
  // further down prove anything.
  const QList<QWidget*> expected = {m_widget->findChild<MLabel*>(QString(), Qt::FindDirectChildrenOnly),
                                    m_widget->severityLabel(),
                                    m_widget->consoleSwitch(),
                                    m_widget->fileSwitch(),
                                    children[5],
                                    m_widget->sizeBox(),
                                    children[7],
                                    m_widget->countBox(),
                                    m_widget->folderButton(),
                                    m_widget->filterSwitch(),
                                    m_widget->filterText()};
  for (int i = 0; i < expected.size(); ++i) {
    QWidget* child = children[i + 1];
    EXPECT_EQ(child, expected[i]) << i;
    // Stays empty for the spin boxes and the text field, which match none of the three casts; the
    // empty entries in the list above stand for them.
    QString text;
    if (auto* label = qobject_cast<MLabel*>(child)) text = label->text();
    if (auto* box = qobject_cast<MCheckBox*>(child)) text = box->text();
    if (auto* button = qobject_cast<MButton*>(child)) text = button->text();
    EXPECT_EQ(text, texts[i]) << i;
  }
  EXPECT_TRUE(qobject_cast<MLabel*>(children[5]));
  EXPECT_TRUE(qobject_cast<MLabel*>(children[7]));

  EXPECT_FALSE(m_widget->consoleSwitch()->isChecked());
  EXPECT_FALSE(m_widget->fileSwitch()->isChecked());
  EXPECT_EQ(m_widget->severityLabel()->logSeverity(), LogSeverity::Critical);
  // The null configuration holds 0 for both numbers, but the boxes start at 1 and so show 1. They
  // are disabled because the file switch is off.
  for (MSpinBox* box : {m_widget->sizeBox(), m_widget->countBox()}) {
    EXPECT_EQ(box->value(), 1);
    EXPECT_EQ(box->range(), std::make_pair(1, 1024));
    EXPECT_EQ(box->singleStep(), 1);
    EXPECT_FALSE(box->isEnabled());
  }
  EXPECT_FALSE(m_widget->filterSwitch()->isChecked());
  EXPECT_TRUE(m_widget->filterText()->toPlainText().isEmpty());
  EXPECT_FALSE(m_widget->filterText()->isEnabled());
  EXPECT_FALSE(m_widget->filterText()->acceptRichText());

  // The expected widths are converted for the screen in use, so the checks do not depend on its
  // scaling.
  const DpiInfo dpi(m_widget);
  EXPECT_EQ(m_widget->maximumWidth(), dpi.dipToLogicalX(800));
  EXPECT_EQ(m_widget->filterText()->minimumWidth(), dpi.dipToLogicalX(50));
  EXPECT_EQ(m_widget->folderButton()->style(), MButtonStyleBase::global());
  // The title line stays free above the controls.
  EXPECT_GE(m_widget->severityLabel()->geometry().top(), m_widget->titleWidget()->geometry().bottom());
  EXPECT_LT(m_widget->countBox()->geometry().bottom(), m_widget->filterSwitch()->geometry().top());
  EXPECT_LT(m_widget->filterSwitch()->geometry().bottom(), m_widget->filterText()->geometry().top());
}

TEST_F(ApplicationLoggerSettingsWidgetTest, ANullConfigurationShowsQuietlyAsTheMinimum) {
  // Loads other values first, so that the null configuration has something to reset. The capture
  // starts only after this, and so counts the messages of the second load alone.
  m_widget->loadFromConfig(config(true, true, LogSeverity::Info, 5 * kMiB, 7, false, QString()));
  LogCapture log;
  m_widget->loadFromConfig(ApplicationLoggerConfig());
  EXPECT_EQ(m_widget->sizeBox()->value(), 1);
  EXPECT_EQ(m_widget->countBox()->value(), 1);
  EXPECT_EQ(m_widget->severityLabel()->logSeverity(), LogSeverity::Critical);
  EXPECT_EQ(log.count(), 0) << log.messages().join("\n").toStdString();
}

TEST_F(ApplicationLoggerSettingsWidgetTest, ToConfigGivesBackTheLoadedConfigurationInWholeMiBWithoutFolder) {
  struct Case {
    ApplicationLoggerConfig loaded;
    long long expectedSize;
  };
  // The size box holds whole MiB, so the rest is cut off: 1.5 MiB comes back as 1 and 10 MiB less
  // one byte as 9. The size of 1 byte is raised to 1 MiB by the constructor before it gets to the
  // widget. The filter text must return unchanged even when it looks like HTML or the filter is
  // off.
  const Case cases[] = {
      {config(true, false, LogSeverity::Warning, 3 * kMiB / 2, 3, false, QString(), "/var/log/quelda"), kMiB},
      {config(false, true, LogSeverity::Fatal, 1024 * kMiB, 1024, true, "*Network*\n*Sync*"), 1024 * kMiB},
      {config(true, true, LogSeverity::Debug, 10 * kMiB - 1, 10, true, "<b>*Db*</b> & more"), 9 * kMiB},
      {config(false, false, LogSeverity::Info, 1, 1, false, "kept while off"), kMiB},
  };
  for (const Case& c : cases) {
    m_widget->loadFromConfig(c.loaded);
    const ApplicationLoggerConfig saved = m_widget->toConfig();
    const std::string what = c.loaded.toString().toStdString();
    EXPECT_FALSE(saved.isNull()) << what;
    EXPECT_EQ(saved.writeLogEventsToSystemConsole(), c.loaded.writeLogEventsToSystemConsole()) << what;
    EXPECT_EQ(saved.writeLogEventsToLogFile(), c.loaded.writeLogEventsToLogFile()) << what;
    EXPECT_EQ(saved.logSeverity(), c.loaded.logSeverity()) << what;
    EXPECT_EQ(saved.logFileMaximumSizeInBytes(), c.expectedSize) << what;
    EXPECT_EQ(saved.logFilesMaximumNumber(), c.loaded.logFilesMaximumNumber()) << what;
    EXPECT_EQ(saved.isLogFilterEnabled(), c.loaded.isLogFilterEnabled()) << what;
    EXPECT_EQ(saved.logEventFilterConfig(), c.loaded.logEventFilterConfig()) << what;
    EXPECT_TRUE(saved.logFilesDirectory().isEmpty()) << what;
    // What the options page stores.
    EXPECT_EQ(ApplicationLoggerConfig::fromHex(saved.toHex()), saved) << what;
  }
}

TEST_F(ApplicationLoggerSettingsWidgetTest, LoadingEmitsChangedOncePerChangedControlAndOnceForTheFilterText) {
  QSignalSpy changed(m_widget, &ApplicationLoggerSettingsWidget::changed);
  // Console, severity and count change; the filter text is always replaced.
  m_widget->loadFromConfig(config(true, false, LogSeverity::Debug, kMiB, 5, false, QString()));
  // Three controls plus the text make 4: the size stays at 1 MiB, and the file and filter switches
  // stay off. Loading the same values again leaves only the text's signal.
  EXPECT_EQ(changed.count(), 4);
  changed.clear();
  m_widget->loadFromConfig(config(true, false, LogSeverity::Debug, kMiB, 5, false, QString()));
  EXPECT_EQ(changed.count(), 1);
  changed.clear();
  // Everything changes.
  m_widget->loadFromConfig(config(false, true, LogSeverity::Info, 2 * kMiB, 6, true, "*"));
  // All seven controls differ now: two output switches, severity, size, count, filter switch and
  // filter text.
  EXPECT_EQ(changed.count(), 7);
  EXPECT_TRUE(m_widget->sizeBox()->isEnabled());
  EXPECT_TRUE(m_widget->filterText()->isEnabled());
}

TEST_F(ApplicationLoggerSettingsWidgetTest, SwitchesEnableTheirControlsAndEmitChanged) {
  m_widget->loadFromConfig(config(false, false, LogSeverity::Warning, 4 * kMiB, 4, false, "*Net*"));
  QSignalSpy changed(m_widget, &ApplicationLoggerSettingsWidget::changed);
  EXPECT_FALSE(m_widget->sizeBox()->isEnabled());
  EXPECT_FALSE(m_widget->countBox()->isEnabled());

  // One click gives one signal although two boxes change their enabled state with it, so enabling
  // a control must not count as a change. The filter text keeps to its own switch.
  QTest::mouseClick(m_widget->fileSwitch(), Qt::LeftButton);
  EXPECT_TRUE(m_widget->fileSwitch()->isChecked());
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(m_widget->sizeBox()->isEnabled());
  EXPECT_TRUE(m_widget->countBox()->isEnabled());
  EXPECT_FALSE(m_widget->filterText()->isEnabled());

  QTest::mouseClick(m_widget->filterSwitch(), Qt::LeftButton);
  EXPECT_EQ(changed.count(), 2);
  EXPECT_TRUE(m_widget->filterText()->isEnabled());

  m_widget->fileSwitch()->setChecked(false);
  EXPECT_EQ(changed.count(), 3);
  EXPECT_FALSE(m_widget->sizeBox()->isEnabled());
  EXPECT_TRUE(m_widget->filterText()->isEnabled());
}

TEST_F(ApplicationLoggerSettingsWidgetTest, EditsOfEveryControlEmitChangedAndReachToConfig) {
  m_widget->loadFromConfig(config(false, true, LogSeverity::Warning, 4 * kMiB, 4, true, QString()));
  QSignalSpy changed(m_widget, &ApplicationLoggerSettingsWidget::changed);

  m_widget->consoleSwitch()->setChecked(true);
  m_widget->severityLabel()->setLogSeverity(LogSeverity::Info);
  m_widget->sizeBox()->stepUp();
  m_widget->countBox()->stepDown();
  EXPECT_EQ(changed.count(), 4);

  m_widget->filterText()->setFocus();
  // Each of the four keys is a change of its own, taking the count from 4 to 8. The field accepts
  // them because the filter was loaded as on and the field has the focus.
  QTest::keyClicks(m_widget->filterText(), "*Db*");
  EXPECT_EQ(changed.count(), 8);

  const ApplicationLoggerConfig saved = m_widget->toConfig();
  EXPECT_EQ(saved, config(true, true, LogSeverity::Info, 5 * kMiB, 3, true, "*Db*"));
}

TEST_F(ApplicationLoggerSettingsWidgetTest, PastedRichTextIsTakenAsPlainText) {
  m_widget->loadFromConfig(config(false, false, LogSeverity::Warning, kMiB, 1, true, QString()));
  // The clipboard takes ownership of this object, so it is not deleted here.
  auto* mime = new QMimeData;
  mime->setHtml("<b>*Sync*</b>");
  mime->setText("*Sync*");
  QApplication::clipboard()->setMimeData(mime);
  m_widget->filterText()->paste();
  EXPECT_EQ(m_widget->filterText()->toPlainText(), "*Sync*");
  QTextCursor cursor(m_widget->filterText()->document());
  // charFormat() describes the character before the cursor, here the S at index 1, which would be
  // bold if the HTML version had been pasted.
  cursor.setPosition(2);
  EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(m_widget->toConfig().logEventFilterConfig(), "*Sync*");
}

TEST_F(ApplicationLoggerSettingsWidgetTest, SavedConfigurationDrivesTheLogger) {
  ApplicationLogger* logger = ApplicationLogger::global();
  logger->setConfig(quietConfig(false, QString(), LogSeverity::Debug, false, QString(), 3, 2 * kMiB));
  m_widget->loadFromConfig(logger->config());
  m_widget->severityLabel()->setLogSeverity(LogSeverity::Warning);
  m_widget->filterSwitch()->setChecked(true);
  m_widget->filterText()->setPlainText("*Shown*");
  logger->setConfig(ApplicationLoggerConfig::fromHex(m_widget->toConfig().toHex()));

  // Created after the setting is applied, so that it counts just the three lines logged below.
  QSignalSpy events(logger, &ApplicationLogger::logEvent);
  // The messages do not contain "Shown", so the filter has to tell the lines apart by where they
  // were logged, and the struct names matter. Hidden fails the filter alone. ShownInfo matches it
  // and is dropped only because Info is below the Warning threshold.
  struct Shown {
    static void warn() { qWarning() << "passes"; }
  };
  struct Hidden {
    static void warn() { qWarning() << "filtered out"; }
  };
  struct ShownInfo {
    static void tell() { qInfo() << "below the threshold"; }
  };
  Shown::warn();
  Hidden::warn();
  ShownInfo::tell();
  ASSERT_EQ(events.count(), 1);
  EXPECT_EQ(events[0][0].value<LogEvent>().message(), "passes");
  // The logger kept its default folder.
  EXPECT_EQ(logger->logDir().absolutePath(), QDir(dataFolder() + "/logs").absolutePath());
}

TEST_F(ApplicationLoggerSettingsWidgetTest, FolderButtonOpensTheLoggersLogFolder) {
  LoggerSettingsOpenedUrls opened;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
  QTest::mouseClick(m_widget->folderButton(), Qt::LeftButton);
  // Done before the first ASSERT, which may leave the function early. The handler applies to the
  // whole process and would otherwise outlast the check.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(opened.urls.size(), 1);
  EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(ApplicationLogger::global()->logDir().absolutePath()));
  EXPECT_TRUE(opened.urls[0].isLocalFile());
}

// German, English, French, Russian and Chinese have texts of their own; the others show English.
TEST_F(ApplicationLoggerSettingsWidgetTest, FiveLanguagesAndEnglishForTheRest) {
  struct Case {
    Tr::LanguageId language;
    QString title;
    QString fileSwitch;
  };
  const Case cases[] = {
      {Tr::German, "Anwendungsprotokoll ", "Protokollereignisse in die Protokolldatei schreiben"},
      {Tr::English, "Application Logger ", "Write log events to log file"},
      {Tr::Spanish, "Application Logger ", "Write log events to log file"},
      {Tr::French, "Journal de l'application ", "Écrire les événements dans le fichier journal"},
      {Tr::Hungarian, "Application Logger ", "Write log events to log file"},
      {Tr::Romanian, "Application Logger ", "Write log events to log file"},
      {Tr::Russian, "Журнал приложения ", "Записывать события журнала в файл"},
      {Tr::Turkish, "Application Logger ", "Write log events to log file"},
      {Tr::Ukrainian, "Application Logger ", "Write log events to log file"},
      {Tr::Chinese, "应用程序日志 ", "将日志事件写入日志文件"},
  };
  for (const Case& c : cases) {
    Tr::setDisplayLanguage(c.language);
    // A new widget for each language, built after the language is set, so the check covers the
    // texts chosen at construction. The blank at the end of each title is part of it.
    ApplicationLoggerSettingsWidget widget;
    EXPECT_EQ(widget.title(), c.title) << c.language;
    EXPECT_EQ(widget.fileSwitch()->text(), c.fileSwitch) << c.language;
  }
}

TEST_F(ApplicationLoggerSettingsWidgetTest, Screenshot) {
  m_widget->loadFromConfig(config(true, true, LogSeverity::Warning, 16 * kMiB, 10, true, "*Network*\n*Sync*"));
  // Uses the preferred height but a width of at least 480: a hint of 400 x 300 would give 480 x
  // 300. The picture is not compared with another; the test only needs a result that is not empty.
  m_widget->resize(m_widget->sizeHint().expandedTo(QSize(480, 0)));
  EXPECT_FALSE(writeScreenshot(m_widget, "logger-settings").isEmpty());
}

}  // namespace application_logger_settings_widget_test

#include "ApplicationLoggerSettingsWidgetTest.moc"
