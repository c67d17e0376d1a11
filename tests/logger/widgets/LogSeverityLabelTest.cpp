/*
 * Exercises LogSeverityLabel in a shown window of 400 by 300: its text per severity and language,
 * its changed signal, the menu a left click opens and the colour it paints. The fixture builds
 * window and label anew for each test, and the menu is then looked up as a child of that window,
 * not of the label. Menus are deleted by deferred events, so a test first runs flushDeletes() and
 * only then expects its QPointer to be null.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QFontInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "LoggerWidgetsTestSupport.h"
#include "helpers/WidgetsTestSupport.h"
#include "logger/widgets/LogSeverityLabel.h"
#include "look/MPalette.h"
#include "support/Screenshot.h"
#include "widgets/mmenu/MMenu.h"

namespace log_severity_label_test {

using logger_widgets_test::flushDeletes;
using logger_widgets_test::LoggerWidgetsTest;
using logger_widgets_test::makeActiveWindow;

class LogSeverityLabelTest : public LoggerWidgetsTest {
 protected:
  void SetUp() override {
    LoggerWidgetsTest::SetUp();
    m_window = makeActiveWindow(nullptr, QSize(400, 300));
    m_label = new LogSeverityLabel(m_window.get());
    m_label->move(20, 20);
    m_label->show();
  }

  // The menu of the last click, if it still exists: it shows in an overlay over the window.
  MMenu* menu() const { return m_window->findChild<MMenu*>(); }
  // Clicks 4 pixels from the left edge at half height, a point that does not depend on how wide
  // the text is. The result is null if no menu opened, so callers assert it before they use it.
  MMenu* clickForMenu() {
    QTest::mouseClick(m_label, Qt::LeftButton, {}, QPoint(4, m_label->height() / 2));
    return menu();
  }

  // Owns the label as its child widget, so m_label is a plain pointer that must not be deleted on
  // its own. The window lives until the fixture is destroyed, which is after TearDown().
  std::unique_ptr<QWidget> m_window;
  LogSeverityLabel* m_label = nullptr;
};

TEST_F(LogSeverityLabelTest, StartsAtDebugClickableAndThreeFontStepsLarger) {
  EXPECT_EQ(m_label->logSeverity(), LogSeverity::Debug);
  EXPECT_EQ(m_label->text(), "Debug");
  EXPECT_TRUE(m_label->isClickable());
  EXPECT_EQ(m_label->cursor().shape(), Qt::PointingHandCursor);
  // Three visible steps of 0.5 pt or more each above the 9 pt the label inherits.
  EXPECT_GE(m_label->font().pointSizeF(), m_window->font().pointSizeF() + 1.5);
  // Point sizes could differ and still resolve to the same font on screen, so the pixel sizes of
  // the fonts really used are compared as well.
  EXPECT_GT(QFontInfo(m_label->font()).pixelSize(), QFontInfo(m_window->font()).pixelSize());
}

TEST_F(LogSeverityLabelTest, ShowsEachSeverityAndAnnouncesOnlyChanges) {
  QSignalSpy changed(m_label, &LogSeverityLabel::changed);
  struct Case {
    LogSeverity severity;
    QString text;
    // Running total since the spy was attached, not signals per row: the repeated Critical stays
    // at 2 and Warning then makes 3. The rows therefore depend on their order, and the first one
    // counts because the label starts at Debug.
    int changes;
  };
  const Case cases[] = {
      {LogSeverity::Fatal, "Fatal", 1},   {LogSeverity::Critical, "Critical", 2},
      {LogSeverity::Critical, "Critical", 2},  // the same again: nothing
      {LogSeverity::Warning, "Warning", 3}, {LogSeverity::Info, "Info", 4},
      {LogSeverity::Debug, "Debug", 5},
      // A number off the scale (a damaged stored record) shows as no text.
      {LogSeverity(static_cast<LogSeverity::Value>(7)), "", 6},
  };
  for (const Case& c : cases) {
    m_label->setLogSeverity(c.severity);
    EXPECT_EQ(m_label->logSeverity(), c.severity) << c.severity.toInt();
    EXPECT_EQ(m_label->text(), c.text) << c.severity.toInt();
    EXPECT_EQ(changed.count(), c.changes) << c.severity.toInt();
  }
}

TEST_F(LogSeverityLabelTest, TextsFollowTheDisplayLanguageWithEnglishForTheRest) {
  struct Case {
    Tr::LanguageId language;
    QString warning;
  };
  const Case cases[] = {{Tr::German, "Warnung"},   {Tr::English, "Warning"},   {Tr::Spanish, "Warning"},
                        {Tr::French, "Avertissement"}, {Tr::Hungarian, "Warning"}, {Tr::Romanian, "Warning"},
                        {Tr::Russian, "Предупреждение"}, {Tr::Turkish, "Warning"}, {Tr::Ukrainian, "Warning"},
                        {Tr::Chinese, "警告"}};
  for (const Case& c : cases) {
    Tr::setDisplayLanguage(c.language);
    // Made after the switch of language, so this covers the texts of a new label, not those of one
    // that already exists when the language changes.
    LogSeverityLabel label;
    label.setLogSeverity(LogSeverity::Warning);
    EXPECT_EQ(label.text(), c.warning) << c.language;
  }
}

TEST_F(LogSeverityLabelTest, ClickOffersEverySeverityWithTheCurrentOneChecked) {
  m_label->setLogSeverity(LogSeverity::Info);
  QSignalSpy changed(m_label, &LogSeverityLabel::changed);
  // A QPointer, because the menu is deleted after a choice: it turns null then, where a plain
  // pointer would dangle.
  QPointer<MMenu> shown = clickForMenu();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->isVisible());
  const QList<QAction*> actions = shown->actions();
  ASSERT_EQ(actions.size(), 5);
  const QStringList texts = {"Fatal", "Critical", "Warning", "Info", "Debug"};
  // Position, data() and numeric severity agree, from Fatal at 0 to Debug at 4. This is what
  // allows the tests to pick an action with a LogSeverity value as the index.
  for (int i = 0; i < actions.size(); ++i) {
    EXPECT_EQ(actions[i]->text(), texts[i]);
    EXPECT_EQ(actions[i]->data().toInt(), i);
    EXPECT_TRUE(actions[i]->isCheckable());
    EXPECT_EQ(actions[i]->isChecked(), i == LogSeverity::Info) << i;
    ASSERT_TRUE(actions[i]->actionGroup());
    EXPECT_TRUE(actions[i]->actionGroup()->isExclusive());
  }
  // Opening the menu is not a change yet; the signal comes with the choice.
  EXPECT_EQ(changed.count(), 0);

  actions[LogSeverity::Warning]->trigger();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(m_label->logSeverity(), LogSeverity::Warning);
  EXPECT_EQ(m_label->text(), "Warning");
  // No event loop runs here, so the pending deletion has to be delivered by hand.
  flushDeletes();
  EXPECT_FALSE(shown);
}

TEST_F(LogSeverityLabelTest, ChoosingTheShownSeverityEmitsNothing) {
  m_label->setLogSeverity(LogSeverity::Critical);
  QSignalSpy changed(m_label, &LogSeverityLabel::changed);
  QPointer<MMenu> shown = clickForMenu();
  ASSERT_TRUE(shown);
  // This entry is already checked. Triggering it still has to end the menu, though the severity
  // stays the same.
  shown->actions()[LogSeverity::Critical]->trigger();
  flushDeletes();
  EXPECT_FALSE(shown);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(m_label->logSeverity(), LogSeverity::Critical);
}

TEST_F(LogSeverityLabelTest, EachClickMakesANewMenu) {
  QPointer<MMenu> first = clickForMenu();
  ASSERT_TRUE(first);
  // Dismissed: deleting the menu ends its overlay, as a click on the dimmed area does.
  first->deleteLater();
  flushDeletes();
  EXPECT_FALSE(first);
  QPointer<MMenu> second = clickForMenu();
  ASSERT_TRUE(second);
  // One menu means that the first did not linger. With two of them, menu() could return the old
  // one, as findChild() gives a single match.
  EXPECT_EQ(m_window->findChildren<MMenu*>().size(), 1);
  second->actions()[LogSeverity::Fatal]->trigger();
  flushDeletes();
  EXPECT_EQ(m_label->logSeverity(), LogSeverity::Fatal);
}

// No colours of its own: the palette's link colour of a clickable label, light and dark.
TEST_F(LogSeverityLabelTest, PaintsInThePalettesLinkColour) {
  for (const bool dark : {false, true}) {
    // Locals are destroyed in reverse order, so the host and its label go before the palette they
    // use.
    auto palette = widgets_test::makePalette(dark);
    auto host = widgets_test::makeHost(palette.get(), QSize(200, 60));
    auto* label = new LogSeverityLabel(host.get());
    label->setLogSeverity(LogSeverity::Critical);
    label->resize(label->sizeHint());
    // Invalid means that the label has no text colour set, so the colour found below has to come
    // from the palette.
    EXPECT_FALSE(label->textColor().isValid());
    const QImage image = widgets_test::paintedImage(label);
    // linkPixels takes only opaque pixels within 8 of the link colour, otherPixels those from
    // alpha 96 up that are further than 48 from it. What lies between, such as a blended glyph
    // edge, counts for neither.
    int linkPixels = 0;
    int otherPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        QColor pixel = image.pixelColor(x, y);
        if (pixel.alpha() < 96) continue;
        if (pixel.alpha() == 255 && widgets_test::isNear(pixel, palette->link(), 8)) ++linkPixels;
        // Made opaque so that partly covered edge pixels are judged by their colour, not by their
        // coverage.
        pixel.setAlpha(255);
        if (!widgets_test::isNear(pixel, palette->link(), 48)) ++otherPixels;
      }
    }
    EXPECT_EQ(otherPixels, 0) << "dark " << dark;
    // An empty image would have no other pixels either, so this proves that text was painted at
    // all.
    EXPECT_GT(linkPixels, 10) << "dark " << dark;
    writeScreenshot(image, dark ? "severity-label-dark" : "severity-label-light");
  }
}

}  // namespace log_severity_label_test
