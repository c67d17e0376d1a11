/*
 * Opens confirmation boxes in a real active window and follows them from popup to answer and
 * deletion. A box sits inside an overlay once it pops up, and both delete themselves after an
 * answer, so tests that answer hold them in QPointer. Part of the work is posted to the event
 * loop: flushPosted() lets the refresh run before the yes action is judged, and flushDeletes()
 * carries out the deletions before the pointers are checked. Further tests cover the
 * pre-confirmation check box, the destructive colour, palette changes and reference pictures.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "helpers/WidgetsTestSupport.h"
#include "overlay_widget/InWindowTestSupport.h"
#include "support/Screenshot.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/action_widget/impl/ActionWidgetLabel.h"
#include "widgets/maction/MAction.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mconfirmation_box/MConfirmationBox.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"
#include "widgets/mmenu/impl/MMenuRows.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/overlay_widget/OverlayWidget.h"

namespace mconfirmation_box_test {

using in_window_test::flushDeletes;
using in_window_test::flushPosted;
using in_window_test::makeActiveWindow;

// Climbs the parent chain, starting above the box itself, and returns the nearest overlay, or null
// when the chain ends without one.
OverlayWidget* overlayOfBox(const QWidget* box) {
  for (QObject* object = box->parent(); object; object = object->parent()) {
    if (auto* overlay = qobject_cast<OverlayWidget*>(object)) return overlay;
  }
  return nullptr;
}

// Searches all descendants for the cell that shows the given action. Null means there is none, and
// clickCell() dereferences its argument, so pass only actions that the box shows.
ActionWidget* cellOf(const QWidget* box, const QAction* action) {
  for (ActionWidget* cell : box->findChildren<ActionWidget*>()) {
    if (cell->action() == action) return cell;
  }
  return nullptr;
}

void clickCell(ActionWidget* cell) { QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center()); }

// Counts its refreshes and adds nothing else.
class CountingBox : public MConfirmationBox {
 public:
  using MConfirmationBox::MConfirmationBox;
  int refreshes = 0;
  void refresh() override {
    ++refreshes;
    MConfirmationBox::refresh();
  }
};

// The palette comes before the window because members are initialised in declaration order and the
// window is made from it. The cursor is parked at (10, 10), so a box placed at the cursor would
// land in the corner and fail the centring check.
struct BoxWindow {
  explicit BoxWindow(bool dark = false, const QSize& size = QSize(500, 400))
      : palette(widgets_test::makePalette(dark)), window(makeActiveWindow(palette.get(), size)) {
    QCursor::setPos(window->mapToGlobal(QPoint(10, 10)));
  }
  std::unique_ptr<MPalette> palette;
  std::unique_ptr<in_window_test::RecordingWindow> window;
};

TEST(MConfirmationBoxTest, YesConfirmsOnceAndEndsTheBox) {
  BoxWindow host;
  QPointer<MConfirmationBox> box =
      new MConfirmationBox(QStringLiteral("Delete the room"), QStringLiteral("All messages are lost."), host.window.get());
  EXPECT_EQ(box->yesAction()->text(), QStringLiteral("Yes"));
  EXPECT_EQ(box->cancelAction()->text(), QStringLiteral("Cancel"));
  EXPECT_TRUE(box->isCenterAligned());
  QSignalSpy confirmed(box.data(), &MConfirmationBox::confirmed);
  box->popup();
  QPointer<OverlayWidget> overlay = overlayOfBox(box);
  ASSERT_TRUE(overlay);
  // Centred whatever the cursor position.
  const QRect placed = box->scrollArea()->geometry();
  // 500 and 400 are the default window size of BoxWindow. A box 300 wide would have to start at x
  // = 100.
  EXPECT_EQ(placed.x(), (500 - placed.width()) / 2);
  EXPECT_EQ(placed.y(), (400 - placed.height()) / 2);
  flushPosted();
  // The refresh has run by now. Checking the action first separates a disabled answer from a click
  // that missed.
  ASSERT_TRUE(box->yesAction()->isEnabled());
  clickCell(cellOf(box, box->yesAction()));
  EXPECT_EQ(confirmed.count(), 1);
  flushDeletes();
  EXPECT_TRUE(box.isNull());
  EXPECT_TRUE(overlay.isNull());
  // Counted again after the deletion, so that tearing down the box and overlay can't emit a second
  // confirmation unnoticed.
  EXPECT_EQ(confirmed.count(), 1);
}

TEST(MConfirmationBoxTest, CancelEscapeAndAClickBesideConfirmNothing) {
  enum class Way { Cancel, Escape, ClickBeside };
  // Each way of leaving destroys the box, so each needs a window and a box of its own. The way's
  // number is printed with a failed check to tell the rounds apart.
  for (Way way : {Way::Cancel, Way::Escape, Way::ClickBeside}) {
    BoxWindow host;
    QPointer<MConfirmationBox> box =
        new MConfirmationBox(QStringLiteral("Leave"), QStringLiteral("Leave the room?"), host.window.get());
    QSignalSpy confirmed(box.data(), &MConfirmationBox::confirmed);
    box->popup();
    flushPosted();
    // Must be looked up before the answer, while the box is still alive to climb from.
    QPointer<OverlayWidget> overlay = overlayOfBox(box);
    switch (way) {
      case Way::Cancel:
        clickCell(cellOf(box, box->cancelAction()));
        break;
      case Way::Escape:
        // The key goes to whatever has the focus, so this also relies on the popup having taken
        // the focus into the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
      case Way::ClickBeside:
        // The box is centred, which leaves this corner of the overlay free.
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(5, 5));
        break;
    }
    flushDeletes();
    EXPECT_EQ(confirmed.count(), 0) << int(way);
    EXPECT_TRUE(box.isNull()) << int(way);
    EXPECT_TRUE(overlay.isNull()) << int(way);
  }
}

TEST(MConfirmationBoxTest, YesWaitsForThePreConfirmation) {
  BoxWindow host;
  QPointer<MConfirmationBox> box =
      new MConfirmationBox(QStringLiteral("Run"), QStringLiteral("Run the attachment?"), host.window.get());
  box->setPreConfirmationEnabled(true);
  QSignalSpy confirmed(box.data(), &MConfirmationBox::confirmed);
  box->popup();
  flushPosted();
  MCheckBox* check = box->body()->preConfirmationCheckBox();
  ASSERT_TRUE(check->isVisible());
  EXPECT_EQ(check->text(), QStringLiteral("I know what I'm doing"));
  EXPECT_FALSE(box->isPreconfirmed());
  EXPECT_FALSE(box->yesAction()->isEnabled());
  // The same cell is clicked again at the end, so enabling and disabling the action must not
  // replace it.
  ActionWidget* yes = cellOf(box, box->yesAction());
  clickCell(yes);
  EXPECT_EQ(confirmed.count(), 0);
  ASSERT_FALSE(box.isNull());

  // On, off, on: the yes action follows each click at once, with no event loop run in between. The
  // last click leaves it enabled for the confirmation below.
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(box->yesAction()->isEnabled());
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_FALSE(box->yesAction()->isEnabled());
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(3, 3));
  clickCell(yes);
  EXPECT_EQ(confirmed.count(), 1);
  flushDeletes();
  EXPECT_TRUE(box.isNull());
}

TEST(MConfirmationBoxTest, WithoutPreConfirmationYesIsEnabledOnceRefreshed) {
  BoxWindow host;
  auto* box = new CountingBox(QStringLiteral("Discard"), QStringLiteral("Discard the changes?"), host.window.get());
  // Disabled by hand so that only a refresh can explain the enabled state seen later.
  box->yesAction()->setEnabled(false);
  // A virtual call made in the base constructor would not reach CountingBox, whose own part isn't
  // built yet; the count starts from zero here.
  EXPECT_EQ(box->refreshes, 0);
  // The override runs from the event loop after construction, even with nothing changed.
  flushPosted();
  // At least one, as the number of refreshes is not part of the promise.
  EXPECT_GE(box->refreshes, 1);
  EXPECT_TRUE(box->isPreconfirmed());
  EXPECT_TRUE(box->yesAction()->isEnabled());
  box->popup();
  flushPosted();
  EXPECT_TRUE(box->yesAction()->isEnabled());
}

TEST(MConfirmationBoxTest, DestructiveYesTurnsRedButStaysLeft) {
  BoxWindow host;
  auto* box = new MConfirmationBox(QStringLiteral("Delete"), QStringLiteral("Delete the picture?"), host.window.get());
  EXPECT_FALSE(box->yesAction()->isDestructive());
  box->setDestructive(true);
  auto* bar = box->findChild<mmenu_impl::MMenuActionBar*>();
  ASSERT_TRUE(bar);
  const QList<ActionWidget*> cells = bar->actionWidgets();
  ASSERT_EQ(cells.size(), 2);
  // The destructive answer keeps the first place; only its colour changes.
  EXPECT_EQ(cells[0]->action(), box->yesAction());
  EXPECT_EQ(cells[1]->action(), box->cancelAction());
  EXPECT_EQ(cells[0]->label()->textColor(), QColor(0xd0, 0x00, 0x00));
}

TEST(MConfirmationBoxTest, BodyTextFollowsThePalette) {
  BoxWindow host;
  auto* box = new MConfirmationBox(QStringLiteral("Title"), QStringLiteral("Question"), host.window.get());
  QLabel* label = box->body()->label();
  EXPECT_TRUE(label->wordWrap());
  EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), host.palette->text(0));
  // Disabled text has the same colour as active text, so the question is not greyed out.
  EXPECT_EQ(label->palette().color(QPalette::Disabled, QPalette::WindowText), host.palette->text(0));
  // Changed after the label was made, which shows that the colours are updated and not just read
  // once.
  host.palette->setDarkColors(QColor(0x808080));
  EXPECT_EQ(label->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::white));
  // With equal hints, a layout has no reason to squeeze the body below its wish.
  EXPECT_EQ(box->body()->sizeHint(), box->body()->minimumSizeHint());
  delete box;
}

// Shows the fullest form of the box, destructive and with the check box still unticked, over the
// palette's background. The picture is returned by value and so outlives the window.
QImage confirmationPicture(bool dark) {
  BoxWindow host(dark, QSize(320, 260));
  auto* box = new MConfirmationBox(QStringLiteral("Delete the room"),
                                   QStringLiteral("All messages of the room are deleted for everyone."), host.window.get());
  box->setDestructive(true);
  box->setPreConfirmationEnabled(true);
  box->popup();
  flushPosted();
  return in_window_test::windowPicture(host.window.get(), host.palette->bg(0));
}

TEST(MConfirmationBoxLooksTest, TitleQuestionPreConfirmationAndAnswers) {
  for (bool dark : {false, true}) {
    const QImage picture = confirmationPicture(dark);
    const QString name = dark ? QStringLiteral("mconfirmation-box-dark") : QStringLiteral("mconfirmation-box-light");
    writeScreenshot(picture, name);
    expectLooksLike(picture, name);
  }
}

}  // namespace mconfirmation_box_test
