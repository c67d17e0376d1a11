/*
 * Opens popup boxes over small windows and checks where they land, which window hosts them, how
 * they log and end, and how a section is painted. A box is set up first, then shown with popup()
 * or popupIn(); from then on it sits below an OverlayWidget, which overlayOf() finds through the
 * parent chain. Box and overlay take each other down by deferred deletion, so the tests hold them
 * in QPointers and call flushDeletes() before looking for null. Cursor position, active window and
 * keyboard focus are shared by the whole application, so a test sets the ones it depends on before
 * it opens a box.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "overlay_widget/InWindowTestSupport.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/overlay_widget/OverlayWidget.h"
#include "widgets/popup_box/PopupBox.h"
#include "widgets/popup_box/PopupBoxSection.h"
#include "widgets/popup_box/impl/RoundedPopupBoxGraphicsEffect.h"

namespace popup_box_test {

using in_window_test::flushDeletes;
using in_window_test::flushPosted;
using in_window_test::makeActiveWindow;

// A box of a fixed 200 x 120 wish made of one label; more lines make it taller.
class SizedBox : public PopupBox {
 public:
  // With zero margins the box's wish equals the label's fixed size, which is why the tests can
  // expect exactly 200 x 120.
  explicit SizedBox(QWidget* parent = nullptr) : PopupBox(parent) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(QStringLiteral("Content"), this);
    m_label->setFixedSize(200, 120);
    box->addWidget(m_label);
  }
  // The new size reaches the box through a posted layout request, so a caller has to run
  // flushPosted() before it measures.
  void grow() { m_label->setFixedSize(200, 300); }

 private:
  QLabel* m_label;
};

// The search starts at the parent and returns the nearest overlay above the box, or null while the
// box is not in one. Callers assert on the result before they use what it points to.
OverlayWidget* overlayOf(const QWidget* box) {
  for (QObject* object = box->parent(); object; object = object->parent()) {
    if (auto* overlay = qobject_cast<OverlayWidget*>(object)) return overlay;
  }
  return nullptr;
}

// Where the box's scroll area lies in the window.
QRect placeOf(const PopupBox* box) { return box->scrollArea()->geometry(); }

TEST(PopupBoxTest, OpensAtTheCursorKeptInsideTheHostsMargin) {
  auto window = makeActiveWindow(nullptr, QSize(600, 400));
  // The margin follows the window's DPI. Where it comes to 20, the second case expects x = 600 -
  // 20 - 200 = 380 and the third y = 400 - 20 - 120 = 260.
  const int margin = DpiInfo(window.get()).dipToLogicalX(20);
  struct Case {
    QPoint cursor;
    QRect expected;
  };
  const Case cases[] = {
      {QPoint(100, 50), QRect(100, 50, 200, 120)},
      // 10 px from the right edge: opens to the left of the cursor, the margin kept.
      {QPoint(590, 50), QRect(600 - margin - 200, 50, 200, 120)},
      {QPoint(300, 395), QRect(300, 400 - margin - 120, 200, 120)},
  };
  for (const Case& c : cases) {
    // The cursor has to be in place before popupIn(), because the box takes its position from it.
    // QCursor works in screen coordinates, hence the mapping.
    QCursor::setPos(window->mapToGlobal(c.cursor));
    auto* box = new SizedBox;
    box->popupIn(window.get());
    EXPECT_EQ(placeOf(box), c.expected) << c.cursor.x() << "," << c.cursor.y();
    QPointer<OverlayWidget> overlay = overlayOf(box);
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->isCloseOnClickOnDimmedArea());
    EXPECT_TRUE(overlay->isCloseOnKeyInput());
    EXPECT_EQ(overlay->parentWidget(), window.get());
    EXPECT_FALSE(box->autoFillBackground());
    EXPECT_EQ(box->scrollArea()->viewport()->palette().brush(QPalette::Window).color(), QColor(Qt::transparent));
    // Here the box goes first and its overlay follows by a deferred delete. Flushing it also
    // leaves the window without an overlay for the next case.
    delete box;
    flushDeletes();
    EXPECT_TRUE(overlay.isNull());
  }
}

TEST(PopupBoxTest, CentreAlignedOpensInTheMiddleWhereverTheCursorIs) {
  auto window = makeActiveWindow(nullptr, QSize(600, 400));
  QCursor::setPos(window->mapToGlobal(QPoint(20, 20)));
  auto* box = new SizedBox;
  box->setCenterAligned(true);
  box->popupIn(window.get());
  // The middle is (600 - 200) / 2 = 200 and (400 - 120) / 2 = 140, with no trace of the cursor at
  // (20, 20).
  EXPECT_EQ(placeOf(box), QRect(200, 140, 200, 120));
  writeScreenshot(window.get(), QStringLiteral("centred"));
}

TEST(PopupBoxTest, GrowsInPlaceWithItsContent) {
  auto window = makeActiveWindow(nullptr, QSize(600, 400));
  QCursor::setPos(window->mapToGlobal(QPoint(100, 100)));
  auto* box = new SizedBox;
  box->setResizeToContents(true);
  box->popupIn(window.get());
  EXPECT_EQ(placeOf(box), QRect(100, 100, 200, 120));
  box->grow();
  flushPosted();
  // With a margin of 20 the expected top is 400 - 20 - 300 = 80, so the box moves up from 100
  // while its left edge stays.
  const int margin = DpiInfo(window.get()).dipToLogicalX(20);
  // 100 + 300 would pass the bottom margin: moved up, still inside.
  EXPECT_EQ(placeOf(box), QRect(100, 400 - margin - 300, 200, 300));
}

TEST(PopupBoxTest, EndsWithItsOverlayAndTheOverlayWithIt) {
  auto window = makeActiveWindow(nullptr, QSize(600, 400));
  QCursor::setPos(window->mapToGlobal(QPoint(100, 100)));
  QPointer<SizedBox> box = new SizedBox;
  box->popupIn(window.get());
  QPointer<OverlayWidget> overlay = overlayOf(box);
  // The box covers x 100 to 299 and y 100 to 219, so this point hits the dimmed area beside it.
  QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(500, 350));
  flushDeletes();
  EXPECT_TRUE(overlay.isNull());
  EXPECT_TRUE(box.isNull());
}

TEST(PopupBoxTest, PopupUsesTheBoxsOwnWindowOrTheActiveOne) {
  auto background = makeActiveWindow(nullptr, QSize(300, 200));
  auto active = makeActiveWindow(nullptr, QSize(300, 200));
  // The two windows must differ in being active, or the checks below could not tell the box's own
  // window from the fallback.
  ASSERT_EQ(QApplication::activeWindow(), active.get());
  auto* inBackground = new SizedBox(background.get());
  inBackground->popup();
  ASSERT_TRUE(overlayOf(inBackground));
  EXPECT_EQ(overlayOf(inBackground)->parentWidget(), background.get());

  auto* parentless = new SizedBox;
  parentless->popup();
  ASSERT_TRUE(overlayOf(parentless));
  EXPECT_EQ(overlayOf(parentless)->parentWidget(), active.get());
}

TEST(PopupBoxTest, PopupWithoutAnyWindowLogsAndDeletesTheBox) {
  QApplication::setActiveWindow(nullptr);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  // The capture has to exist before popup(), which logs during the call.
  LogCapture log;
  QPointer<SizedBox> box = new SizedBox;
  box->popup();
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("No activeWindow found")));
  EXPECT_FALSE(box.isNull());  // later, not at once
  flushDeletes();
  EXPECT_TRUE(box.isNull());
}

TEST(PopupBoxTest, PopupInWithoutAHostLogsAndFallsBackToTheBoxsWindow) {
  auto window = makeActiveWindow(nullptr, QSize(300, 200));
  // A second window, opened last, takes the activation. The overlay landing in the first one then
  // shows that the box's own window wins over the active one.
  auto other = makeActiveWindow(nullptr, QSize(300, 200));
  LogCapture log;
  auto* box = new SizedBox(window.get());
  box->popupIn(nullptr);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("host == nullptr")));
  ASSERT_TRUE(overlayOf(box));
  EXPECT_EQ(overlayOf(box)->parentWidget(), window.get());

  // Without a window of its own and with none active, nothing is shown and the box goes.
  QApplication::setActiveWindow(nullptr);
  QPointer<SizedBox> parentless = new SizedBox;
  parentless->setCenterAligned(true);
  parentless->popupIn(nullptr);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("No activeWindow found")));
  flushDeletes();
  EXPECT_TRUE(parentless.isNull());
}

TEST(PopupBoxTest, SectionsAreFilledAndBorderedByTheScheme) {
  for (bool dark : {false, true}) {
    auto palette = widgets_test::makePalette(dark);
    auto window = makeActiveWindow(palette.get(), QSize(200, 120));
    auto* section = new PopupBoxSection(window.get());
    section->setGeometry(20, 20, 160, 80);
    section->show();
    // Magenta is the backdrop that has to reappear at the cut corner; it is far from both fills,
    // so a square corner would not pass for it.
    const QImage picture = in_window_test::windowPicture(window.get(), Qt::magenta);
    const QColor fill = dark ? palette->bg(3) : palette->bg(0);
    EXPECT_EQ(section->backgroundColor(), fill);
    EXPECT_TRUE(widgets_test::isNear(widgets_test::pixelAt(picture, QPoint(100, 60)), fill)) << dark;
    // The corner is cut round: the window shows through.
    EXPECT_TRUE(widgets_test::isNear(widgets_test::pixelAt(picture, QPoint(20, 20)), Qt::magenta, 40)) << dark;
    // The cast gives null for an effect of another type, and the assertion then stops the test
    // before the effect is used.
    auto* effect = dynamic_cast<popup_box_impl::RoundedPopupBoxGraphicsEffect*>(section->graphicsEffect());
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->borderColor(), dark ? QColor(255, 255, 255, 96) : QColor(0, 0, 0, 128));
    EXPECT_EQ(effect->borderRadiusInDip(), 6.0);
    EXPECT_EQ(effect->borderWidth(), 1.5);
    // The border line darkens (light) or lightens (dark) the left edge against the fill.
    const QColor edge = widgets_test::pixelAt(picture, QPoint(20, 60));
    if (dark) {
      EXPECT_GT(edge.lightness(), fill.lightness() + 20);
    } else {
      EXPECT_LT(edge.lightness(), fill.lightness() - 20);
    }
    writeScreenshot(picture, dark ? QStringLiteral("section-dark") : QStringLiteral("section-light"));
  }
}

// A box closed by Escape or by a click beside it gives the keyboard back to the field that had it,
// so that what the user types next is written there.
TEST(PopupBoxTest, ClosingGivesTheKeyboardBackToWhatHadIt) {
  const char* const ways[] = {"Escape", "a click beside the box"};
  for (const char* way : ways) {
    auto window = makeActiveWindow(nullptr, QSize(600, 400));
    auto* field = new QLineEdit(window.get());
    field->show();
    field->setFocus();
    // The field must hold the focus before the box opens, otherwise there is nothing to give back.
    ASSERT_TRUE(field->hasFocus()) << way;
    QPointer<SizedBox> box = new SizedBox;
    box->setCenterAligned(true);
    box->popupIn(window.get());
    QPointer<OverlayWidget> overlay = overlayOf(box);
    ASSERT_FALSE(field->hasFocus()) << way;
    // This compares pointers, not text. It works because way is a copy of an element of ways.
    if (way == ways[0]) {
      // The key goes to whichever widget has taken the focus from the field, as a real key press
      // would.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
      // The centred box starts at (200, 140), so (10, 10) lies well beside it.
      QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(10, 10));
    }
    flushDeletes();
    ASSERT_TRUE(overlay.isNull()) << way;
    // Events still queued after the deletion run first, so the focus is checked once it has
    // settled.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), field) << way;
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("next"));
    EXPECT_EQ(field->text(), QStringLiteral("next")) << way;
  }
}

}  // namespace popup_box_test
