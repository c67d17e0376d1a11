/*
 * Runs a LogViewerWidget against the global application logger: messages logged with Qt's macros
 * have to arrive as paragraphs in its text browser, subject to the logger's filter and to whether
 * the viewer is started or stopped. The viewer runs from construction, so a test can log at once
 * and look at the document right after. That holds for the GUI thread only; a message from another
 * thread is shown once the event loop has run. Further tests cover layout, scrolling, languages
 * and a screenshot.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>

#include <memory>
#include <thread>

#include "LoggerWidgetsTestSupport.h"
#include "logger/ApplicationLogger.h"
#include "logger/widgets/LogViewerWidget.h"
#include "support/Screenshot.h"

namespace log_viewer_widget_test {

using logger_test::quietConfig;
using logger_widgets_test::LoggerWidgetsTest;

// Logs as a component of the program does, so that lines name "SyncEngine::...".
struct SyncEngine {
  // noquote() adds no quotation marks and escapes nothing, so linesWith() can search for the text
  // as it was passed. Each level has its own function because the line names the caller, as in
  // "SyncEngine::warn:".
  static void debug(const QString& text) { qDebug().noquote() << text; }
  static void info(const QString& text) { qInfo().noquote() << text; }
  static void warn(const QString& text) { qWarning().noquote() << text; }
  static void critical(const QString& text) { qCritical().noquote() << text; }
};

class LogViewerWidgetTest : public LoggerWidgetsTest {
 protected:
  void SetUp() override {
    LoggerWidgetsTest::SetUp();
    m_viewer = std::make_unique<LogViewerWidget>();
    m_viewer->resize(420, 200);
    m_viewer->show();
  }
  void TearDown() override {
    // The viewer goes first, while the logger it listens to still has the test's configuration;
    // the base class then cleans up.
    m_viewer.reset();
    LoggerWidgetsTest::TearDown();
  }

  QTextBrowser* browser() const { return m_viewer->browser(); }
  QString text() const { return browser()->toPlainText(); }
  // Paragraphs of the browser holding the text.
  int linesWith(const QString& text) const {
    // Counts paragraphs, not hits: a text that occurs twice in one paragraph counts once. So 1
    // means that the event was shown a single time, and 2 would reveal a doubled line.
    int count = 0;
    for (QTextBlock block = browser()->document()->begin(); block.isValid(); block = block.next()) {
      if (block.text().contains(text)) ++count;
    }
    return count;
  }
  QScrollBar* bar() const { return browser()->verticalScrollBar(); }

  std::unique_ptr<LogViewerWidget> m_viewer;
};

TEST_F(LogViewerWidgetTest, BuildsTitleToolBarAndBrowserAndRunsFromTheStart) {
  EXPECT_EQ(m_viewer->windowTitle(), "Log Viewer");
  EXPECT_TRUE(m_viewer->autoFillBackground());
  auto* toolBar = m_viewer->findChild<QToolBar*>();
  ASSERT_TRUE(toolBar);
  const QList<QAction*> actions = toolBar->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0], m_viewer->startAction());
  EXPECT_EQ(actions[1], m_viewer->stopAction());
  EXPECT_EQ(actions[2], m_viewer->clearAction());
  EXPECT_EQ(actions[0]->text(), "Start");
  EXPECT_EQ(actions[1]->text(), "Stop");
  EXPECT_EQ(actions[2]->text(), "Clear");
  // Start and Stop mirror the state: while the viewer runs, only Stop can be used, and the other
  // way round once it is stopped.
  EXPECT_FALSE(m_viewer->startAction()->isEnabled());
  EXPECT_TRUE(m_viewer->stopAction()->isEnabled());
  EXPECT_TRUE(m_viewer->clearAction()->isEnabled());

  EXPECT_TRUE(browser()->isReadOnly());
  EXPECT_EQ(browser()->frameShape(), QFrame::NoFrame);
  // The distance is in pixels, four spaces of the browser's present font, so it has to be worked
  // out again if that font changes.
  EXPECT_DOUBLE_EQ(browser()->tabStopDistance(),
                   4 * QFontMetricsF(browser()->font()).horizontalAdvance(QLatin1Char(' ')));
  // The tool bar above the browser, edge to edge.
  EXPECT_EQ(toolBar->geometry().left(), 0);
  EXPECT_EQ(browser()->geometry().left(), 0);
  // QRect::right() is left + width - 1, so in a viewer 420 wide the last column is 419. The same
  // goes for bottom() below.
  EXPECT_EQ(browser()->geometry().right(), m_viewer->width() - 1);
  EXPECT_LE(toolBar->geometry().bottom(), browser()->geometry().top());
  EXPECT_EQ(browser()->geometry().bottom(), m_viewer->height() - 1);

  // The size hint is compared in pixels, so the resolution it is expected at is asserted first.
  ASSERT_EQ(m_viewer->logicalDpiX(), 96);
  EXPECT_EQ(m_viewer->sizeHint(), QSize(480, 480));
}

TEST_F(LogViewerWidgetTest, ShowsEventsThatPassTheLoggerAsColouredLines) {
  // A message has to pass both the threshold Info and the pattern "SyncEngine::*". Of the four
  // below, debug() fails the first and the bare qWarning() the second, as it is called from the
  // test body.
  ApplicationLogger::global()->setConfig(quietConfig(false, QString(), LogSeverity::Info, true, "SyncEngine::*"));
  browser()->clear();
  SyncEngine::warn("disk almost full");
  SyncEngine::info("3 rooms synchronised");
  SyncEngine::debug("below the threshold");
  qWarning() << "not passing the filter";
  // An empty QTextDocument already has one block. Two blocks for two messages therefore mean that
  // the first line fills this block and leaves no blank paragraph above it.
  EXPECT_EQ(browser()->document()->blockCount(), 2) << text().toStdString();
  EXPECT_EQ(linesWith("SyncEngine::warn:"), 1);
  EXPECT_EQ(linesWith("disk almost full"), 1);
  EXPECT_EQ(linesWith("3 rooms synchronised"), 1);
  EXPECT_EQ(linesWith("below the threshold"), 0);
  EXPECT_EQ(linesWith("not passing"), 0);

  struct Case {
    QString severity;
    QColor text;
    // Invalid where no background is expected; the check is then skipped.
    QColor background;
  };
  const Case cases[] = {{"WARNING", Qt::red, Qt::yellow}, {"INFO", Qt::blue, QColor()}};
  for (const Case& c : cases) {
    const QTextCursor found = browser()->document()->find(c.severity);
    ASSERT_FALSE(found.isNull()) << c.severity.toStdString();
    // find() selects the match, and charFormat() describes the character before the cursor, here
    // the last letter of the word found.
    EXPECT_EQ(found.charFormat().foreground().color(), c.text) << c.severity.toStdString();
    if (c.background.isValid()) {
      EXPECT_EQ(found.charFormat().background().color(), c.background) << c.severity.toStdString();
    }
  }
  // Markup in a message is shown as text.
  SyncEngine::warn("<b>bold?</b>");
  EXPECT_EQ(linesWith("<b>bold?</b>"), 1);
}

TEST_F(LogViewerWidgetTest, StoppedItShowsNothingAndStartedAgainEachEventOnce) {
  SyncEngine::warn("while running");
  m_viewer->stopAction()->trigger();
  EXPECT_TRUE(m_viewer->startAction()->isEnabled());
  EXPECT_FALSE(m_viewer->stopAction()->isEnabled());
  SyncEngine::warn("while stopped");
  EXPECT_EQ(linesWith("while stopped"), 0);
  EXPECT_EQ(linesWith("while running"), 1);

  m_viewer->startAction()->trigger();
  // A second start while running must not subscribe again, or the next message would appear twice.
  m_viewer->start();
  EXPECT_FALSE(m_viewer->startAction()->isEnabled());
  EXPECT_TRUE(m_viewer->stopAction()->isEnabled());
  SyncEngine::warn("after a restart");
  EXPECT_EQ(linesWith("after a restart"), 1);
}

TEST_F(LogViewerWidgetTest, ClearEmptiesAndKeepsTheViewerRunningOrStopped) {
  SyncEngine::warn("first");
  m_viewer->clearAction()->trigger();
  EXPECT_TRUE(text().isEmpty());
  SyncEngine::warn("second");
  EXPECT_EQ(linesWith("second"), 1);

  // clear() must not restart a stopped viewer: the third message stays out and Start stays
  // enabled.
  m_viewer->stop();
  m_viewer->clear();
  SyncEngine::warn("third");
  EXPECT_TRUE(text().isEmpty());
  EXPECT_TRUE(m_viewer->startAction()->isEnabled());
}

TEST_F(LogViewerWidgetTest, FollowsNewLinesAtTheBottomAndStaysPutFurtherUp) {
  // Sixty lines are more than a viewer 200 pixels high can hold. Without a scroll range, the
  // checks of the position below would hold trivially.
  for (int i = 0; i < 60; ++i) SyncEngine::info(QStringLiteral("line %1").arg(i));
  ASSERT_GT(bar()->maximum(), 0);
  EXPECT_EQ(bar()->value(), bar()->maximum());
  const int maximumBefore = bar()->maximum();
  SyncEngine::info("one more");
  // Only because the range has grown does a value equal to the maximum prove that the view moved
  // along.
  EXPECT_GT(bar()->maximum(), maximumBefore);
  EXPECT_EQ(bar()->value(), bar()->maximum());

  // The user reads further up.
  const int readingAt = bar()->maximum() / 3;
  bar()->setValue(readingAt);
  for (int i = 0; i < 5; ++i) SyncEngine::info(QStringLiteral("while reading %1").arg(i));
  // The value is an offset from the top, so lines appended at the end leave the same text in view
  // if it does not change.
  EXPECT_EQ(bar()->value(), readingAt);
  EXPECT_LT(bar()->value(), bar()->maximum());

  // Back at the bottom, it follows again.
  bar()->setValue(bar()->maximum());
  SyncEngine::info("followed");
  EXPECT_EQ(bar()->value(), bar()->maximum());
}

TEST_F(LogViewerWidgetTest, EventsOfOtherThreadsArriveThroughTheEventQueue) {
  browser()->clear();
  // Attached after clear(), so that the change of text made by clear() itself is not recorded.
  QSignalSpy shown(browser(), &QTextBrowser::textChanged);
  std::thread worker([] { SyncEngine::warn("from a worker thread"); });
  // After join() the message has surely been logged, so the count of 0 below means that it is
  // waiting, not that the thread was slow.
  worker.join();
  // Not handled on the worker: it waits in the GUI thread's queue.
  EXPECT_EQ(linesWith("from a worker thread"), 0);
  // wait() runs an event loop, which delivers the queued event. It returns at the first change of
  // text and gives up after 5000 ms.
  ASSERT_TRUE(shown.wait(5000));
  EXPECT_EQ(linesWith("from a worker thread"), 1);
}

// Spanish, Hungarian, Romanian, Turkish and Ukrainian show the viewer's English texts.
TEST_F(LogViewerWidgetTest, FiveLanguagesAndEnglishForTheRest) {
  for (const Tr::LanguageId language : {Tr::Spanish, Tr::Hungarian, Tr::Romanian, Tr::Turkish, Tr::Ukrainian}) {
    Tr::setDisplayLanguage(language);
    LogViewerWidget viewer;
    EXPECT_EQ(viewer.windowTitle(), "Log Viewer") << language;
    EXPECT_EQ(viewer.clearAction()->text(), "Clear") << language;
  }
  // German shows that the switch takes effect at all, so the English texts above are a real
  // fallback.
  Tr::setDisplayLanguage(Tr::German);
  LogViewerWidget viewer;
  EXPECT_EQ(viewer.windowTitle(), "Protokollanzeige");
}

TEST_F(LogViewerWidgetTest, Screenshot) {
  browser()->clear();
  SyncEngine::debug("connecting to \"chat.example.com:7443\"");
  SyncEngine::info("3 rooms synchronised");
  SyncEngine::warn("retrying in 5 s");
  SyncEngine::critical("NETWORK_ERROR: connection reset by peer");
  // Keeps the hinted width but takes 160 instead of the hinted 480 as the height, as there are
  // only four messages to show.
  m_viewer->resize(m_viewer->sizeHint().width(), 160);
  EXPECT_FALSE(writeScreenshot(m_viewer.get(), "log-viewer").isEmpty());
}

}  // namespace log_viewer_widget_test
