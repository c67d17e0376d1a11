// The capture target picker on the virtual desktop: one moving preview per screen and window,
// selection, OK and Cancel, windows that close while it is open, and where the window goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "LogCapture.h"
#include "Screenshot.h"
#include "support/DisplayLanguage.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "platform/screen_capture/VirtualScreenCaptureBackend.h"
#include "views/screen_capture/ScreenCaptureTargetPickerDialog.h"
#include "views/screen_capture/impl/ScreenshotGenerators.h"
#include "views/screen_capture/impl/picker_dialog/FrameView.h"
#include "views/screen_capture/impl/picker_dialog/PreviewWidget.h"
#include "views/screen_capture/impl/picker_dialog/PreviewsWidget.h"
#include "views/screen_capture/impl/picker_dialog/ScreenCaptureTargetPickerDialogImpl.h"
#include "widgets/mbutton/MButton.h"

namespace capture_target_picker_test {

using platform_screen_capture::VirtualScreenCaptureBackend;
using platform_screen_capture::WindowDescription;
using screen_capture_impl::FrameView;
using screen_capture_impl::PreviewsWidget;
using screen_capture_impl::PreviewWidget;
using screen_capture_impl::PreviewWidgetBase;
using screen_capture_impl::ScreenCaptureTargetPickerDialogImpl;

// deleteLater() works through a posted DeferredDelete event, which a plain processEvents() call
// from a test body leaves in the queue. Naming that event type with a null receiver delivers it
// for whichever objects have one waiting, so a test can check right afterwards that a QPointer has
// gone null.
void processDeferredDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Fixture that puts a virtual desktop behind the picker. SetUp() installs the backend and shows an
// owner window; a test then adds windows with openWindow(), opens the picker with popup() and
// drives the capturers by hand with tickAll(), so no check has to wait for a timer. The dialog
// deletes itself when closed, hence it is watched through a QPointer and not owned here.
class CaptureTargetPickerTest : public ::testing::Test {
 public:  // the table of ways out reaches the fixture from lambdas
  void SetUp() override {
    backend = std::make_shared<VirtualScreenCaptureBackend>();
    // The backend is installed process-wide, while the fixture keeps its own pointer to open and
    // close windows and set the step during a test.
    platform_screen_capture::ScreenCaptureBackend::setBackend(backend);
    screen = QGuiApplication::primaryScreen();
    // A fatal failure here returns from SetUp() before the owner exists. TearDown() still runs in
    // that case, which is why it tests the dialog and resets an owner that may be null.
    ASSERT_NE(screen, nullptr);
    owner = std::make_unique<QWidget>();
    // Half the owner's size is taken off the centre, so the 300 x 200 owner sits in the middle of
    // the screen. With 800 x 600 available at the origin the centre is (399, 299) and the owner
    // starts at (249, 199).
    owner->setGeometry(QRect(screen->availableGeometry().center() - QPoint(150, 100), QSize(300, 200)));
    owner->show();
  }
  void TearDown() override {
    // The pointer is null if the test never made a dialog or has already seen it deleted. Closing
    // just queues the deletion; the call after this block carries it out while the owner and the
    // backend still exist.
    if (dialog) {
      dialog->close();
    }
    processDeferredDeletes();
    owner.reset();
    platform_screen_capture::ScreenCaptureBackend::setBackend(nullptr);
  }

  // The application name is the same for each window and becomes part of the preview's
  // description: title "Notes" is later looked up as "Notes (Editor)".
  void openWindow(quint64 id, const QString& title, const QRect& bounds = QRect(40, 30, 200, 120),
                  const QColor& colour = QColor(200, 30, 30)) {
    backend->openWindow(WindowDescription{id, title, "Editor", "org.example.editor", bounds}, colour);
  }

  // Creates the picker, shows it and runs the event loop once, so the capturers are already
  // running on return. Tests that must act between listing and capturing call create() and popup()
  // themselves.
  ScreenCaptureTargetPickerDialogImpl* popup() {
    dialog = static_cast<ScreenCaptureTargetPickerDialogImpl*>(ScreenCaptureTargetPickerDialog::create(owner.get()));
    dialog->popup();
    // The previews' capturers start from the event loop.
    QCoreApplication::processEvents();
    return dialog.data();
  }

  // Valid after the dialog's popup(), since previewsWidget() is null before it. The list comes
  // back by value, so a caller may loop over it while previews are being removed.
  QList<PreviewWidgetBase*> previews() const { return dialog->previewsWidget()->previews(); }

  // Linear search by target, null when no preview matches. Callers write quint64(7) for a window
  // number and pass a QScreen pointer for a screen.
  PreviewWidget* previewOf(const ScreenCaptureTarget& target) const {
    for (PreviewWidgetBase* preview : previews()) {
      if (preview->captureTarget() == target) {
        return static_cast<PreviewWidget*>(preview);
      }
    }
    return nullptr;
  }

  // One timer tick of every preview's capturer.
  void tickAll() const {
    // A capturer whose window has gone reports an error in this call and its preview is hidden,
    // but the deletion is deferred. The copied list therefore stays usable until the loop ends.
    for (PreviewWidgetBase* preview : previews()) {
      static_cast<PreviewWidget*>(preview)->capturer()->emitNextScreenshot();
    }
  }

  static void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
  static void clickPreview(PreviewWidget* preview) {
    // On the picture, as a user would.
    QTest::mouseClick(preview->frameView(), Qt::LeftButton, {}, preview->frameView()->rect().center());
  }

  // Keeps the order of the previews, so comparing with a list checks their order as well as their
  // number and names.
  QStringList previewTitles() const {
    QStringList titles;
    for (PreviewWidgetBase* preview : previews()) {
      titles.append(preview->captureTarget().description());
    }
    return titles;
  }

  std::shared_ptr<VirtualScreenCaptureBackend> backend;
  QScreen* screen = nullptr;
  // Tests reset this themselves to play the owner's destruction while the picker is open.
  std::unique_ptr<QWidget> owner;
  QPointer<ScreenCaptureTargetPickerDialogImpl> dialog;
};

// Russian and Ukrainian have their own title; every other language shows the English one.
TEST_F(CaptureTargetPickerTest, TheTitleIsRussianUkrainianOrEnglish) {
  // Walks the language list itself, so a language added there is checked against the English title
  // without a change here.
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    // This picker is never shown or closed, so delete-on-close does not come into play and the
    // unique_ptr can own it. Declared after the guard, it is destroyed before the guard is.
    std::unique_ptr<ScreenCaptureTargetPickerDialog> picker(ScreenCaptureTargetPickerDialog::create(owner.get()));
    const QString expected = language == Tr::Russian     ? QString::fromUtf8("Выберите объект для захвата")
                             : language == Tr::Ukrainian ? QString::fromUtf8("Виберіть об'єкт для захоплення")
                                                         : QStringLiteral("Select capture target");
    EXPECT_EQ(picker->windowTitle(), expected) << int(language);
  }
}

TEST_F(CaptureTargetPickerTest, CreatedHiddenWithoutPreviewsAndSizedInDip) {
  // No popup() here: the checks below describe the state straight after creation.
  dialog = static_cast<ScreenCaptureTargetPickerDialogImpl*>(ScreenCaptureTargetPickerDialog::create(owner.get()));
  // The expected sizes are converted with the owner's DPI, so they hold at whatever scale the test
  // runs.
  const DpiInfo dpi(owner.get());
  EXPECT_FALSE(dialog->isVisible());
  // The owner given to create() does not become the Qt parent. Qt would thus not delete the dialog
  // along with the owner; the tests that destroy the owner check that the dialog still goes.
  EXPECT_EQ(dialog->parent(), nullptr);
  EXPECT_TRUE(dialog->isWindow());
  EXPECT_EQ(dialog->previewsWidget(), nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Select capture target");
  EXPECT_TRUE(dialog->property("excludedFromCapturableWindowsList").toBool());
  EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_EQ(dialog->sizeHint(), dpi.dipToLogicalSize(800, 600));
  EXPECT_EQ(dialog->minimumSize(), dpi.dipToLogicalSize(300, 260));
  EXPECT_FALSE(dialog->hasHeightForWidth());
  EXPECT_FALSE(dialog->okButton()->isEnabled());
  EXPECT_TRUE(dialog->cancelButton()->isEnabled());
  EXPECT_EQ(dialog->okButton()->focusPolicy(), Qt::TabFocus);
  EXPECT_EQ(dialog->cancelButton()->focusPolicy(), Qt::TabFocus);
  EXPECT_EQ(dialog->selectedTarget().type(), ScreenCaptureTarget::Null);
}

TEST_F(CaptureTargetPickerTest, OnePreviewPerScreenAndWindowWithoutTheApplicationsMarkedWindows) {
  // Top-level widgets of the application as the window server would list them.
  QWidget marked;
  marked.setProperty("excludedFromCapturableWindowsList", true);
  QWidget markedFalse;
  // The value of the property counts, not its presence: a window marked false is offered like one
  // without the property.
  markedFalse.setProperty("excludedFromCapturableWindowsList", false);
  QWidget unmarked;
  openWindow(101, "Notes");
  // winId() makes Qt create the native window, so these widgets have a number to list although
  // they are never shown.
  openWindow(quint64(marked.winId()), "Own control");
  openWindow(quint64(markedFalse.winId()), "Own but shareable");
  openWindow(quint64(unmarked.winId()), "Own plain window");
  openWindow(102, "Mail");

  popup();
  // The picker's own window appears after it has been listed; it would only be seen on a later
  // listing, which the ignored set covers too.
  EXPECT_TRUE(PreviewsWidget::ignoredWindows().contains(quint64(dialog->winId())));
  EXPECT_TRUE(PreviewsWidget::ignoredWindows().contains(quint64(marked.winId())));
  EXPECT_FALSE(PreviewsWidget::ignoredWindows().contains(quint64(unmarked.winId())));
  EXPECT_FALSE(PreviewsWidget::ignoredWindows().contains(quint64(markedFalse.winId())));

  // Screens come first, in the order of QGuiApplication::screens() and under their own names, then
  // the windows. Five windows are opened and one is marked, so with one screen the list has five
  // entries.
  QStringList expected;
  for (QScreen* each : QGuiApplication::screens()) {
    expected.append(each->name());
  }
  // The virtual desktop lists windows front to back: the last opened first.
  expected << "Mail (Editor)" << "Own plain window (Editor)" << "Own but shareable (Editor)" << "Notes (Editor)";
  EXPECT_EQ(previewTitles(), expected);
  for (PreviewWidgetBase* preview : previews()) {
    EXPECT_EQ(preview->objectName(), "PreviewWidget");
    EXPECT_FALSE(preview->isSelected());
    // The state is Running because the popup() helper has already let the event loop start the
    // capturers.
    EXPECT_EQ(static_cast<PreviewWidget*>(preview)->capturer()->state(), screen_capture_impl::ScreenshotGeneratorBase::Running);
  }
  EXPECT_EQ(dialog->previewsWidget()->objectName(), "PreviewsWidget");
}

TEST_F(CaptureTargetPickerTest, ThePickersOwnWindowIsNotOfferedWhenListed) {
  // The helper cannot be used here: the picker's own number has to be in the virtual desktop's
  // list before popup() reads it, and that number exists once the dialog does.
  auto* picker = static_cast<ScreenCaptureTargetPickerDialogImpl*>(ScreenCaptureTargetPickerDialog::create(owner.get()));
  dialog = picker;
  openWindow(quint64(picker->winId()), "Select capture target");
  openWindow(5, "Notes");
  picker->popup();
  // Two windows are open but one of them is the picker, so a single entry follows the screens. No
  // events are processed first, which shows that popup() itself fills the list.
  EXPECT_EQ(previewTitles().size(), QGuiApplication::screens().size() + 1);
  EXPECT_TRUE(previewTitles().contains("Notes (Editor)"));
  EXPECT_FALSE(previewTitles().contains("Select capture target (Editor)"));
}

TEST_F(CaptureTargetPickerTest, PreviewsShowBlackUntilTheirFirstFrameAndThenMove) {
  openWindow(7, "Notes", QRect(300, 200, 160, 100), QColor(30, 200, 30));
  popup();
  PreviewWidget* screenPreview = previewOf(ScreenCaptureTarget(screen));
  PreviewWidget* windowPreview = previewOf(ScreenCaptureTarget(quint64(7)));
  ASSERT_TRUE(screenPreview && windowPreview);

  FrameView* view = screenPreview->frameView();
  EXPECT_EQ(view->size(), view->sizeHint());
  EXPECT_EQ(view->sizeHint(), DpiInfo(view).dipToLogicalSize(240, 160));
  // Grabbed before the first tick. The middle pixel is read so that rounding at the edges plays no
  // part.
  const QImage before = view->grab().toImage();
  EXPECT_EQ(before.pixelColor(before.width() / 2, before.height() / 2), QColor(Qt::black));

  // The step selects what the virtual desktop draws, and tickAll() then makes each capturer take
  // it. Changing the step alone leaves the previews as they were.
  backend->setStep(0);
  tickAll();
  const QImage first = view->grab().toImage();
  // This has to follow the grab: the scaled copy is made while painting, not when the frame
  // arrives.
  EXPECT_FALSE(view->scaledFrameImage().isNull());
  const QImage windowFrame = windowPreview->frameView()->grab().toImage();
  EXPECT_EQ(windowFrame.pixelColor(windowFrame.width() / 2, windowFrame.height() / 2), QColor(30, 200, 30));

  backend->setStep(20);
  tickAll();
  // A new frame drops the copy scaled for the last one; the next paint makes it anew.
  EXPECT_TRUE(view->scaledFrameImage().isNull());
  const QImage second = view->grab().toImage();
  // The screen pictures of step 0 and step 20 must differ, which is what shows that the preview
  // moves.
  EXPECT_NE(first, second);
  writeScreenshot(view, "screen-preview");
}

TEST_F(CaptureTargetPickerTest, AClickSelectsOnePreviewAtATimeAndEnablesOk) {
  openWindow(1, "Notes");
  openWindow(2, "Mail");
  popup();
  // The spy can be attached no earlier, as the previews widget comes into being in popup().
  QSignalSpy selected(dialog->previewsWidget(), &PreviewsWidget::captureTargetSelected);
  PreviewWidget* notes = previewOf(ScreenCaptureTarget(quint64(1)));
  PreviewWidget* mail = previewOf(ScreenCaptureTarget(quint64(2)));
  ASSERT_TRUE(notes && mail);
  EXPECT_FALSE(dialog->okButton()->isEnabled());

  clickPreview(notes);
  EXPECT_EQ(selected.count(), 1);
  EXPECT_TRUE(notes->isSelected());
  EXPECT_EQ(dialog->selectedTarget(), ScreenCaptureTarget(quint64(1)));
  EXPECT_TRUE(dialog->okButton()->isEnabled());

  // Clicking the selected preview again changes nothing.
  clickPreview(notes);
  EXPECT_EQ(selected.count(), 1);

  clickPreview(mail);
  EXPECT_EQ(selected.count(), 2);
  EXPECT_FALSE(notes->isSelected());
  EXPECT_TRUE(mail->isSelected());
  EXPECT_EQ(dialog->selectedTarget(), ScreenCaptureTarget(quint64(2)));
  // Counts over the whole list and not just the two windows, so a screen preview left selected
  // would show too.
  int selectedCount = 0;
  for (PreviewWidgetBase* preview : previews()) {
    selectedCount += preview->isSelected() ? 1 : 0;
  }
  EXPECT_EQ(selectedCount, 1);

  // The accent outline follows the selection; the frame's 2 px edge is the preview's own margin.
  const QColor accent = MPalette::instance(mail)->accent();
  const QImage mailImage = mail->grab().toImage();
  const QImage notesImage = notes->grab().toImage();
  // Column 1 lies within the 2 px left edge, made of columns 0 and 1. The next check reads two
  // from the right and bottom: in a picture 244 wide that is column 242, the inner one of the last
  // two.
  EXPECT_EQ(mailImage.pixelColor(1, mailImage.height() / 2), accent);
  EXPECT_EQ(mailImage.pixelColor(mailImage.width() - 2, mailImage.height() - 2), accent);
  EXPECT_NE(notesImage.pixelColor(1, notesImage.height() / 2), accent);

  // A right click selects nothing.
  PreviewWidget* screenPreview = previewOf(ScreenCaptureTarget(screen));
  QTest::mouseClick(screenPreview->frameView(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_FALSE(screenPreview->isSelected());
  EXPECT_EQ(selected.count(), 2);
}

TEST_F(CaptureTargetPickerTest, OkEmitsThePickedTargetOnceAndTheDialogIsDeleted) {
  openWindow(1, "Notes");
  popup();
  // Both spies are attached while the dialog lives, and what they recorded can still be read after
  // it has been deleted.
  QSignalSpy picked(dialog.data(), &ScreenCaptureTargetPickerDialog::screenCaptureTargetPicked);
  QSignalSpy destroyed(dialog.data(), &QObject::destroyed);
  clickPreview(previewOf(ScreenCaptureTarget(quint64(1))));
  click(dialog->okButton());
  ASSERT_EQ(picked.count(), 1);
  EXPECT_EQ(picked.at(0).at(0).value<ScreenCaptureTarget>(), ScreenCaptureTarget(quint64(1)));
  // OK hides the dialog at once but its deletion is deferred, so it may still be dereferenced
  // here. After the next line the QPointer is null.
  EXPECT_FALSE(dialog->isVisible());
  processDeferredDeletes();
  EXPECT_EQ(destroyed.count(), 1);
  EXPECT_TRUE(dialog.isNull());
  // Counted again after the deletion, so that a second emission during closing or destruction
  // would be noticed.
  EXPECT_EQ(picked.count(), 1);
}

TEST_F(CaptureTargetPickerTest, EveryOtherWayOutEmitsNothing) {
  // One row per way of leaving. The function gets the fixture as an argument because the table's
  // lambdas capture nothing.
  struct Case {
    const char* name;
    std::function<void(CaptureTargetPickerTest*)> leave;
  };
  const Case cases[] = {
      {"cancel", [](CaptureTargetPickerTest* t) { click(t->dialog->cancelButton()); }},
      {"close button", [](CaptureTargetPickerTest* t) { t->dialog->close(); }},
      // The window closed but its capturer has not yet noticed, so OK is still enabled.
      {"ok with a window gone", [](CaptureTargetPickerTest* t) {
         t->backend->closeWindow(1);
         // A fatal assertion here leaves just this lambda; the loop goes on with its own checks
         // and the next row.
         ASSERT_TRUE(t->dialog->okButton()->isEnabled());
         click(t->dialog->okButton());
       }},
      {"owner destroyed", [](CaptureTargetPickerTest* t) { t->owner.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A row that destroys the owner leaves none for its successor, so a new one is made and the
    // rows can stand in whatever order.
    if (!owner) {
      owner = std::make_unique<QWidget>();
      owner->show();
    }
    // Frees number 1, which a row may have left open, before it is used again. In the first round
    // there is no such window to close.
    backend->closeWindow(1);
    openWindow(1, "Notes");
    popup();
    // Each round has a new dialog and so needs a new spy. It is attached before the click and
    // outlives the dialog, which lets the count be read after the deletion.
    QSignalSpy picked(dialog.data(), &ScreenCaptureTargetPickerDialog::screenCaptureTargetPicked);
    clickPreview(previewOf(ScreenCaptureTarget(quint64(1))));
    c.leave(this);
    processDeferredDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(picked.count(), 0);
  }
}

TEST_F(CaptureTargetPickerTest, TheOwnersDestructionClosesTheDialogBeforePopupToo) {
  dialog = static_cast<ScreenCaptureTargetPickerDialogImpl*>(ScreenCaptureTargetPickerDialog::create(owner.get()));
  // The dialog has no Qt parent and no previews yet, so its going away here rests on its own watch
  // over the owner, set up at creation and not in popup().
  owner.reset();
  processDeferredDeletes();
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(CaptureTargetPickerTest, AClosedWindowLosesItsPreviewAndTheSelection) {
  openWindow(1, "Notes");
  openWindow(2, "Mail");
  openWindow(3, "Terminal");
  popup();
  // Held through QPointer because these previews are deleted during the test; a plain pointer
  // would dangle at the null checks.
  QPointer<PreviewWidget> notes = previewOf(ScreenCaptureTarget(quint64(1)));
  QPointer<PreviewWidget> mail = previewOf(ScreenCaptureTarget(quint64(2)));
  // The screens plus three windows. With one screen that is 4, then 3 once Notes has gone and 2
  // after Mail.
  const int before = int(previews().size());
  clickPreview(mail);
  ASSERT_TRUE(dialog->okButton()->isEnabled());

  // A preview that is not selected goes without touching the selection.
  LogCapture log;
  backend->closeWindow(1);
  // Closing a window on the desktop does not tell the picker. The capturer finds out at its next
  // tick, logs the error, and the preview is hidden at once and deleted later.
  tickAll();
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Error occured in \"PreviewWidget\": 5, \"Window is not valid anymore\""));
  EXPECT_TRUE(notes->isHidden());
  processDeferredDeletes();
  EXPECT_TRUE(notes.isNull());
  EXPECT_EQ(previews().size(), before - 1);
  EXPECT_TRUE(dialog->okButton()->isEnabled());
  EXPECT_EQ(dialog->selectedTarget(), ScreenCaptureTarget(quint64(2)));

  // The selected one takes the selection with it.
  backend->closeWindow(2);
  tickAll();
  // The deferred deletion has to run before the pointer and the shortened list are checked.
  processDeferredDeletes();
  EXPECT_TRUE(mail.isNull());
  EXPECT_EQ(previews().size(), before - 2);
  EXPECT_FALSE(dialog->okButton()->isEnabled());
  EXPECT_EQ(dialog->selectedTarget().type(), ScreenCaptureTarget::Null);
  // The selection is dropped and does not pass to a neighbour, so OK stays disabled until the user
  // picks again.
  for (PreviewWidgetBase* preview : previews()) {
    EXPECT_FALSE(preview->isSelected());
  }
  EXPECT_TRUE(previewTitles().contains("Terminal (Editor)"));
}

TEST_F(CaptureTargetPickerTest, AWindowClosedBeforeItsCapturerStartsIsRemovedAtOnce) {
  openWindow(1, "Notes");
  // Opened without the helper, whose processEvents() would start the capturers before the window
  // could be closed.
  dialog = static_cast<ScreenCaptureTargetPickerDialogImpl*>(ScreenCaptureTargetPickerDialog::create(owner.get()));
  dialog->popup();
  // The window is still listed at this point, because popup() reads the list directly while the
  // capturers start later from the event loop.
  const int listed = int(previews().size());
  backend->closeWindow(1);
  // The capturer starts now, finds its window gone and has the preview removed without a tick
  // being sent.
  QCoreApplication::processEvents();
  processDeferredDeletes();
  EXPECT_EQ(previews().size(), listed - 1);
  EXPECT_FALSE(previewTitles().contains("Notes (Editor)"));
}

TEST_F(CaptureTargetPickerTest, TheWindowIsCentredOverTheOwnerAndKeptOnItsScreen) {
  const QRect available = screen->availableGeometry();
  popup();
  const QSize hint = dialog->sizeHint();
  // The expected place is the owner's centre less half the size hint, fitted into the available
  // area by the dialog's own function, whose arithmetic has a separate test with fixed numbers.
  const QRect expected = ScreenCaptureTargetPickerDialogImpl::fittedIntoRoom(
      QRect(owner->geometry().center() - QPoint(hint.width() / 2, hint.height() / 2), hint), available);
  EXPECT_TRUE(available.contains(dialog->geometry())) << dialog->geometry().width() << "x" << dialog->geometry().height();
  // One pixel of slack for integer halving: a rectangle 800 wide starting at 0 has its centre at
  // 399, while 800 / 2 is 400.
  EXPECT_LE(qAbs(dialog->geometry().center().x() - expected.center().x()), 1);
  EXPECT_LE(qAbs(dialog->geometry().center().y() - expected.center().y()), 1);
  writeScreenshot(dialog.data(), "picker-over-owner");
}

TEST_F(CaptureTargetPickerTest, FittingIntoTheRoomCutsThenMovesEachDirectionApart) {
  struct Case {
    const char* name;
    QRect rect;
    QRect expected;
  };
  // The room covers x from 100 to 899 and y from 50 to 649, off the origin so that a mix-up of
  // position and size would show.
  const QRect room(100, 50, 800, 600);
  // The size is cut first, since a rectangle wider than the room fits at no position. A rectangle
  // at x 700 and 300 wide would end at 1000, 100 past the room's 900, so it moves to 600. "Wider
  // only" is cut from 1000 to 800 and moved from 400 to 100, while its vertical place stays.
  const Case cases[] = {
      {"inside", QRect(200, 100, 300, 200), QRect(200, 100, 300, 200)},
      {"over the left and top edges", QRect(80, 10, 300, 200), QRect(100, 50, 300, 200)},
      {"over the right and bottom edges", QRect(700, 500, 300, 200), QRect(600, 450, 300, 200)},
      {"wider and taller than the room", QRect(-500, -400, 2000, 1500), QRect(100, 50, 800, 600)},
      {"wider only, far right", QRect(400, 100, 1000, 200), QRect(100, 100, 800, 200)},
      {"exactly the room", room, room},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScreenCaptureTargetPickerDialogImpl::fittedIntoRoom(c.rect, room), c.expected);
  }
}

TEST_F(CaptureTargetPickerTest, APortraitFrameIsDrawnCentredWithTheSidesUnpainted) {
  QWidget host;
  FrameView view(&host);
  view.resize(view.sizeHint());
  const QColor untouched(1, 2, 3);
  // Paints the view over a marker colour. DrawChildren without DrawWindowBackground keeps Qt from
  // filling the background first, so pixels the view leaves alone still hold the marker.
  auto render = [&] {
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(untouched);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  };
  // No frame yet: black all over.
  const QImage empty = render();
  EXPECT_EQ(empty.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(empty.pixelColor(empty.width() - 1, empty.height() - 1), QColor(Qt::black));

  QImage portrait(100, 200, QImage::Format_RGB32);
  portrait.fill(QColor(220, 40, 40));
  view.setFrameImage(portrait);
  const QImage image = render();
  // The picture is half as wide as high. For a view of 240 x 160 it is scaled to 80 x 160 and
  // starts at column 80, so columns 80 to 159 are painted, and the checks sample 79, 81, 158 and
  // 161.
  const int height = view.height();
  const int width = height / 2;
  const int left = (view.width() - width) / 2;
  EXPECT_EQ(view.scaledFrameImage().size(), QSize(width, height));
  EXPECT_EQ(image.pixelColor(0, height / 2), untouched);
  EXPECT_EQ(image.pixelColor(view.width() - 1, height / 2), untouched);
  EXPECT_EQ(image.pixelColor(left - 1, height / 2), untouched);
  EXPECT_EQ(image.pixelColor(left + 1, height / 2), QColor(220, 40, 40));
  EXPECT_EQ(image.pixelColor(left + width - 2, height / 2), QColor(220, 40, 40));
  EXPECT_EQ(image.pixelColor(left + width + 1, height / 2), untouched);

  // A frame of ratio 2 keeps its logical size: the copy is scaled in device pixels.
  QImage sharp(200, 400, QImage::Format_RGB32);
  sharp.fill(QColor(40, 40, 220));
  // 200 x 400 device pixels at ratio 2 are 100 x 200 logical ones, the same as the first portrait.
  sharp.setDevicePixelRatio(2.0);
  view.setFrameImage(sharp);
  // The returned image is not needed; painting is what makes the scaled copy examined next. In the
  // 240 x 160 example it is 160 device pixels wide and about 320 high.
  render();
  // Kept to the aspect ratio in device pixels, which may cost a pixel of height.
  EXPECT_EQ(view.scaledFrameImage().width(), 2 * width);
  EXPECT_NEAR(view.scaledFrameImage().height(), 2 * height, 2);
  EXPECT_EQ(view.scaledFrameImage().devicePixelRatio(), 2.0);
}

TEST_F(CaptureTargetPickerTest, Screenshot) {
  // Window numbers far from the small ones of the offscreen platform's own windows (the picker's
  // among them, which is never offered).
  openWindow(901, "Notes", QRect(40, 30, 300, 200), QColor(200, 30, 30));
  openWindow(902, "A window with a rather long title that does not fit", QRect(200, 120, 260, 300),
             QColor(30, 160, 60));
  popup();
  // A window number equal to the picker's own would be left out of the list; the count stops the
  // test before a picture lacking a window is compared.
  ASSERT_EQ(previewTitles().size(), QGuiApplication::screens().size() + 2);
  // A fixed step gives the same desktop picture in each run, as the comparison needs.
  backend->setStep(10);
  tickAll();
  clickPreview(previewOf(ScreenCaptureTarget(quint64(901))));
  const QImage picture = dialog->grab().toImage();
  writeScreenshot(picture, "capture-target-picker");
  expectLooksLike(picture, "capture-target-picker");
}

TEST_F(CaptureTargetPickerTest, FollowsTheApplicationsPaletteWhileOpen) {
  openWindow(1, "Notes", QRect(40, 30, 300, 200), QColor(200, 30, 30));
  popup();
  backend->setStep(10);
  tickAll();
  clickPreview(previewOf(ScreenCaptureTarget(quint64(1))));
  // This palette is shared by the whole process, so a change here reaches the open dialog and
  // would also reach later tests.
  MPalette* global = MPalette::global();
  const QColor lightWindow = dialog->palette().color(QPalette::Window);
  EXPECT_EQ(lightWindow, global->qpalette().color(QPalette::Window));

  global->setDarkColors(QColor(0x808080));
  const QColor darkWindow = dialog->palette().color(QPalette::Window);
  // The dark values are stored and the light colours put back before the dark checks are made, so
  // the palette is restored whatever those checks find.
  const QColor expectedDarkWindow = global->qpalette().color(QPalette::Window);
  writeScreenshot(dialog.data(), "capture-target-picker-dark");
  global->setLightColors(QColor(0x808080));

  EXPECT_EQ(darkWindow, expectedDarkWindow);
  EXPECT_LT(darkWindow.lightness(), lightWindow.lightness());
  EXPECT_EQ(dialog->palette().color(QPalette::Window), lightWindow);
}

}  // namespace capture_target_picker_test
