/*
 * Runs an info button and its help bubble through show, click, move, resize and delete, and checks
 * the geometry, colours, text and lifetime that result. The fixture owns a light palette and a 400
 * by 300 host window. Tests that need a bubble place a button in the host, call showHost() and
 * then clickAndOpen(), which finds the bubble as a child of the host. A bubble holds the
 * application-wide mouse grab and goes away through a deferred deletion, so tests that follow its
 * end watch it through a QPointer and call flushDeletions().
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <memory>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/info_button/InfoButtonOverlay.h"
#include "widgets/info_button/InfoButtonStyle.h"

namespace info_button_test {

using namespace widgets_test;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  // The counter is not made a child of the widget. Qt drops an event filter when the filter object
  // is destroyed, so either of the two may go first.
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  // Returning false lets the paint go on to the widget, so counting does not change what is drawn.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
  int count = 0;
};

class InfoButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_palette = makePalette(false);
    // The host is built on the palette's raw pointer, so the palette has to exist first.
    m_host = makeHost(m_palette.get(), QSize(400, 300));
  }

  // Runs after the test body, when buttons on its stack are already gone. findChildren() returns a
  // list of its own, so deleting the bubbles does not disturb the loop.
  void TearDown() override {
    // A bubble left open would keep the mouse grab for the next test.
    for (auto* bubble : m_host->findChildren<InfoButtonOverlay*>()) delete bubble;
  }

  // A failed ASSERT leaves only this function; the calling test records the failure and runs on.
  void showHost() {
    m_host->show();
    QApplication::setActiveWindow(m_host.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
  }

  // Gives null when no bubble opened, so callers assert on the result before using it. The host
  // must be shown first.
  InfoButtonOverlay* clickAndOpen(InfoButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    // The bubble opens from a queued connection.
    QCoreApplication::processEvents();
    return m_host->findChild<InfoButtonOverlay*>();
  }

  // processEvents() called straight from a test does not deliver DeferredDelete events, so they
  // are sent explicitly. The null receiver means those of all objects.
  static void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Declared before the host and therefore destroyed after it, because the host refers to the
  // palette.
  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
};

TEST_F(InfoButtonTest, IsAFlatIconOnlyButtonWithoutFocus) {
  InfoButton button(QStringLiteral("Help text"), m_host.get());
  EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(button.style(), InfoButtonStyle::global());
  EXPECT_EQ(button.fetchSvgIcon(), Glyphs::information());
  EXPECT_EQ(button.text(), QStringLiteral("Help text"));
  // The help text is no caption.
  EXPECT_TRUE(button.QPushButton::text().isEmpty());
  const DpiInfo dpi(&button);
  const QMargins padding = dpi.dipToLogical(QMargins(2, 2, 2, 2));
  // Where one dip is one logical pixel this is 16 + 2 + 2 = 20 in both directions.
  EXPECT_EQ(button.sizeHint(), dpi.dipToLogical(QSize(16, 16)) +
                                   QSize(padding.left() + padding.right(), padding.top() + padding.bottom()));

  const InfoButtonStyle* style = InfoButtonStyle::global();
  EXPECT_EQ(style->iconSizeInDip(), QSize(16, 16));
  EXPECT_EQ(style->paddingInDip(), QMargins(2, 2, 2, 2));
  EXPECT_EQ(style->borderRadiusInDip(), 16.0);
  EXPECT_EQ(style->borderWidthInDip(), 0.0);
  EXPECT_EQ(style->textColor(&button), m_palette->text(1));
  // Setting the attribute by hand simulates hovering without moving a real pointer; the text
  // colour steps from text(1) to the stronger text(0).
  button.setAttribute(Qt::WA_UnderMouse, true);
  EXPECT_EQ(style->textColor(&button), m_palette->text(0));
}

TEST_F(InfoButtonTest, EqualTextsDoNotRepaint) {
  InfoButton button(m_host.get());
  button.move(50, 50);
  showHost();
  // Lets the paints caused by showing the window pass before the counter is installed, so that it
  // starts from zero.
  QCoreApplication::processEvents();
  PaintCounter paints(&button);

  button.clear();  // already empty
  button.setText(QString());
  QCoreApplication::processEvents();
  EXPECT_EQ(paints.count, 0);

  button.setText(QStringLiteral("Some help"));
  QCoreApplication::processEvents();
  // At least one, because the platform may split or repeat a repaint. Only the absence of paints
  // can be checked exactly.
  EXPECT_GE(paints.count, 1);
  paints.count = 0;
  button.setText(QStringLiteral("Some help"));
  QCoreApplication::processEvents();
  EXPECT_EQ(paints.count, 0);
  button.clear();
  QCoreApplication::processEvents();
  EXPECT_GE(paints.count, 1);
  EXPECT_TRUE(button.text().isEmpty());
}

TEST_F(InfoButtonTest, SizeForAspectRatioKeepsAboutTwiceAsWideAsHigh) {
  const QString shortText = QStringLiteral("Short help.");
  // 54 characters repeated eight times give 432, enough to wrap over several lines.
  const QString longText = QString(QStringLiteral("The password must be at least twelve characters long. ")).repeated(8);
  for (const QString& text : {shortText, longText}) {
    QLabel label(text);
    label.setWordWrap(true);
    const QSize size = InfoButtonOverlay::sizeForAspectRatio(2.0, &label);
    ASSERT_GT(size.height(), 0) << text.toStdString();
    const double ratio = double(size.width()) / size.height();
    // The ratio can only come near 2.0, since the width depends on word breaks and the height
    // grows by whole lines. A label of 200 by 80, for instance, has 2.5 and passes.
    EXPECT_GT(ratio, 1.5) << text.toStdString();
    EXPECT_LT(ratio, 2.7) << text.toStdString();
    // The height has to be the label's own answer for that width, or the text would be cut off or
    // leave a gap.
    EXPECT_EQ(size.height(), label.heightForWidth(size.width()));
  }
  QLabel longLabel(longText);
  longLabel.setWordWrap(true);
  const QSize longSize = InfoButtonOverlay::sizeForAspectRatio(2.0, &longLabel);
  EXPECT_GE(longSize.height(), 3 * longLabel.fontMetrics().height());  // several lines
}

// A widget that claims height-for-width but measures nothing.
class FlatWidget : public QWidget {
 public:
  // Gets the widget past the first check, so that the zero height below reaches the second one.
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int) const override { return 0; }
};

TEST_F(InfoButtonTest, SizeForAspectRatioRefusesWidgetsItCannotMeasure) {
  LogCapture log;
  QWidget plain;
  // A plain QWidget without a layout reports no height-for-width. QSize(-1, -1) is Qt's invalid
  // size, which a caller can tell from a measured one.
  EXPECT_EQ(InfoButtonOverlay::sizeForAspectRatio(2.0, &plain), QSize(-1, -1));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("The target must implement QWidget::hasHeightForWidth")));
  FlatWidget flat;
  EXPECT_EQ(InfoButtonOverlay::sizeForAspectRatio(2.0, &flat), QSize(-1, -1));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong QWidget::heightForWidth(): 0")));
}

TEST_F(InfoButtonTest, ClickOpensTheBubbleAboveAndLeftOfTheButton) {
  InfoButton button(QStringLiteral("Letters, digits and dots; at most 64 characters."), m_host.get());
  button.resize(button.sizeHint());
  button.move(300, 200);
  showHost();
  InfoButtonOverlay* bubble = clickAndOpen(&button);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->parentWidget(), m_host.get());
  EXPECT_TRUE(bubble->isVisible());
  // The grab is what brings the next press to the bubble, wherever in the window it lands.
  EXPECT_EQ(QWidget::mouseGrabber(), bubble);
  EXPECT_EQ(button.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(bubble->minimumSize(), bubble->maximumSize());  // a fixed size

  // The bubble's corner reaches a third of the way into the button. For a button of 20 by 20, 20 /
  // 3 rounds to 7, so the bubble ends before (307, 207). QRect::bottomRight() names the last pixel
  // inside, hence the subtracted 1 and (306, 206).
  const QPoint expectedBottomRight = QPoint(300, 200) +
                                     QPoint(int(std::lround(button.width() / 3.0)), int(std::lround(button.height() / 3.0))) -
                                     QPoint(1, 1);
  EXPECT_EQ(bubble->geometry().bottomRight(), expectedBottomRight);
  const QLabel* label = bubble->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), button.text());
  EXPECT_TRUE(label->wordWrap());
  writeScreenshot(m_host.get(), QStringLiteral("info-bubble"));
}

TEST_F(InfoButtonTest, BubblePaintsToolTipColoursWithAHairlineFrame) {
  InfoButton button(QStringLiteral("Help"), m_host.get());
  button.resize(button.sizeHint());
  button.move(300, 200);
  showHost();
  InfoButtonOverlay* bubble = clickAndOpen(&button);
  ASSERT_NE(bubble, nullptr);
  const QImage image = paintedImage(bubble);
  const QPalette& palette = m_palette->qpalette();
  // Samples the left edge at half height and the top right corner for the frame, then a point two
  // pixels inside for the fill. A thicker frame or rounded corners would fail here.
  EXPECT_EQ(pixelAt(image, QPoint(0, bubble->height() / 2)).rgb(), palette.color(QPalette::ToolTipText).rgb());
  EXPECT_EQ(pixelAt(image, QPoint(bubble->width() - 1, 0)).rgb(), palette.color(QPalette::ToolTipText).rgb());
  EXPECT_EQ(pixelAt(image, QPoint(2, 2)).rgb(), palette.color(QPalette::ToolTipBase).rgb());
}

TEST_F(InfoButtonTest, NextPressAnywhereClosesTheBubbleAndTravelsOn) {
  InfoButton button(QStringLiteral("Help"), m_host.get());
  button.resize(button.sizeHint());
  button.move(300, 200);
  QWidget other(m_host.get());
  // Covers x 10 to 59 and y 250 to 279, so the press at (15, 255) lands on it, far from the
  // button. A plain QWidget ignores presses, which therefore propagate to the host and its
  // watcher.
  other.setGeometry(10, 250, 50, 30);
  showHost();
  QPointer<InfoButtonOverlay> bubble = clickAndOpen(&button);
  ASSERT_TRUE(bubble);

  // The window sees the press that the bubble passes on.
  struct PressWatcher : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::MouseButtonPress) ++presses;
      return false;
    }
    int presses = 0;
  } watcher;
  m_host->installEventFilter(&watcher);
  // Through the window, which routes the press to the mouse grabber as the platform would.
  QTest::mousePress(m_host->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 255));
  EXPECT_GE(watcher.presses, 1);
  // Carries out the bubble's deferred deletion between press and release, so the release already
  // arrives without the grab.
  flushDeletions();
  QTest::mouseRelease(m_host->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 255));
  EXPECT_FALSE(bubble);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(InfoButtonTest, BubbleStaysFourDipInsideTheWindow) {
  InfoButton button(QStringLiteral("A help text long enough to need a wide bubble"), m_host.get());
  button.resize(button.sizeHint());
  // In the corner the usual place, above and left of the button, would lie outside the window, so
  // the position has to be limited to the margin.
  button.move(0, 0);
  showHost();
  InfoButtonOverlay* bubble = clickAndOpen(&button);
  ASSERT_NE(bubble, nullptr);
  const DpiInfo dpi(bubble);
  EXPECT_EQ(bubble->pos(), QPoint(dpi.dipToLogicalX(4), dpi.dipToLogicalY(4)));
}

TEST_F(InfoButtonTest, BubbleFollowsTheButtonWhenTheWindowResizes) {
  // The stretch and the bottom alignment keep the button in the lower right corner, so resizing
  // the window moves it. Adding it to the layout also makes it a child of the host.
  auto* layout = new QHBoxLayout(m_host.get());
  layout->addStretch();
  auto* button = new InfoButton(QStringLiteral("Help"));
  layout->addWidget(button, 0, Qt::AlignBottom);
  showHost();
  InfoButtonOverlay* bubble = clickAndOpen(button);
  ASSERT_NE(bubble, nullptr);
  // Button and bubble are both children of the host, so their geometries share one coordinate
  // system and can be subtracted.
  const QPoint offset = bubble->geometry().bottomRight() - button->geometry().topLeft();
  m_host->resize(500, 380);
  QCoreApplication::processEvents();
  // The host was 400 wide, so an x above 400 proves that the layout really moved the button.
  EXPECT_GT(button->x(), 400);
  EXPECT_EQ(bubble->geometry().bottomRight() - button->geometry().topLeft(), offset);
  button->move(200, 100);
  // No events are processed after move(), so the bubble has to follow within the call itself.
  EXPECT_EQ(bubble->geometry().bottomRight() - QPoint(200, 100), offset);
}

TEST_F(InfoButtonTest, BubbleGoesWithItsButton) {
  auto* button = new InfoButton(QStringLiteral("Help"), m_host.get());
  button->move(200, 100);
  showHost();
  QPointer<InfoButtonOverlay> bubble = clickAndOpen(button);
  ASSERT_TRUE(bubble);
  // The button is on the heap so that it can die while its bubble is open. The bubble hides at
  // once, but the object lives until the deferred deletion is delivered.
  delete button;
  EXPECT_TRUE(bubble);
  EXPECT_FALSE(bubble->isVisible());
  flushDeletions();
  EXPECT_FALSE(bubble);
}

}  // namespace info_button_test
