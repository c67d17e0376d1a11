// The user profile dialog against the protocol peer over real TLS: the profile action's text and
// visibility, editing and saving the whole property set, the unsaved-changes box, the read-only
// view of others' profiles, the picture control's edit overlay under the mouse, and a new picture
// dropped on the picture control, from a file or as another program offers it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetUserProfileFieldsRequest.h"
#include "support/HostilePictures.h"
#include "support/LocalFileTrap.h"
#include "support/OtherProgramsMimeData.h"
#include "support/Screenshot.h"
#include "tests/views/user_actions/UserActionsTestSupport.h"
#include "views/user_actions/UserActions.h"
#include "views/user_actions/impl/UserProfileDialog.h"
#include "views/user_picture_editor/UserPictureEditor.h"
#include "views/user_view_kit/UserProfileFieldsForm.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/overlay_widget/OverlayWidget.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace profile_dialog_test {

using namespace user_actions_test;
using user_actions_impl::UnsavedChangesBox;
using user_actions_impl::UserProfileDialog;
using view_util_test::cellOf;
using view_util_test::clickCell;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// Drives the profile dialog as a user would and checks both the widgets and what reached the peer.
// Each test first fills the fixture's stack through loggedInStack, because openProfile and
// unsavedChangesBox search that stack's main window. An open, click or close is followed by
// nextTurns, so that what it queued has run before the next look, and a QPointer then tells
// whether a dialog or box was really deleted. The nickname editor is found by its place among the
// form's editors, so a change in their order breaks the tests that read it.
MTextField* nicknameField(UserProfileDialog* dialog) {
  // The nickname is the fifth field of the form.
  return qobject_cast<MTextField*>(dialog->fieldsWidget()->form()->editors().at(4));
}

// Searches all descendants of the box and returns the first match, or nullptr when there is none;
// callers assert on that.
QAction* actionNamed(const QWidget* box, const QString& text) {
  for (QAction* action : findAllOf<QAction>(box)) {
    // The whole text must match: with a search for a part, "Save" could also find "Don't Save".
    if (action->text() == text) return action;
  }
  return nullptr;
}

// Clicks the box's row of the action named so, as the user does.
void clickActionNamed(const QWidget* box, const QString& text) {
  // Goes from text to action and from action to row, so a row is recognised by the action it shows
  // and not by what it paints.
  QAction* action = actionNamed(box, text);
  // A fatal assertion leaves only this helper; the calling test runs on and meets the failure in
  // its own later checks.
  ASSERT_NE(action, nullptr);
  for (ActionWidget* row : findAllOf<ActionWidget>(box)) {
    if (row->action() == action) {
      // One click is sent and the loop is left at once, since the click may close the box whose
      // rows are being walked.
      QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
      return;
    }
  }
  // Reached when the action exists but no row in the box shows it.
  FAIL() << "no row for " << text.toStdString();
}

// Holds what outlives a single step of a test: the trust in the peer's certificates, a scratch
// directory, the peer and the client stack.
class ProfileDialogPeerTest : public ::testing::Test {
 protected:
  // Fills the store before the peer starts, so no client can meet a half-seeded company. A fatal
  // failure here keeps the test body from running. The login is left to the tests, which differ in
  // who looks.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    peer = std::make_unique<ProtocolPeer>();
    seedCompany(peer.get());
    ASSERT_TRUE(peer->start());
  }

  // The client goes before the server it is connected to, so its shutdown still finds the peer
  // there.
  void TearDown() override {
    stack.reset();
    peer.reset();
  }

  // Opens the dialog by the same action a menu would trigger, so the action's own rules apply too.
  // Returns nullptr when no dialog appeared.
  UserProfileDialog* openProfile(qint64 userId) {
    QAction* action = UserActions::instance(userId, stack->viewContext)->openUserProfileAction();
    // The call above may have just created the action set, so it gets some turns before its state
    // is read.
    nextTurns();
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    nextTurns();
    const auto dialogs = findAllOf<UserProfileDialog>(stack->mainWindow());
    // Takes the last one found, in case an earlier dialog is still among the main window's
    // descendants.
    return dialogs.isEmpty() ? nullptr : dialogs.last();
  }

  // Looks the box up anew on each call, because each box goes once it is answered. nullptr means
  // that nothing is being asked.
  UnsavedChangesBox* unsavedChangesBox() const {
    const auto boxes = findAllOf<UnsavedChangesBox>(stack->mainWindow());
    return boxes.isEmpty() ? nullptr : boxes.last();
  }

  // Declared first, so it is in place before SetUp starts the peer and is destroyed after the peer
  // and the stack.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  QTemporaryDir dir;
  std::unique_ptr<ProtocolPeer> peer;
  // Empty until the test logs somebody in; openProfile and unsavedChangesBox need it filled.
  std::unique_ptr<ViewContextStack> stack;
};

// An administrator goes through Bob's dialog twice: the first round ends without saving, the
// second with one request. The request counts build on each other, so the order of the steps
// matters.
TEST_F(ProfileDialogPeerTest, EditingSavesTheWholePropertySetAndUnsavedEditsAreAskedFor) {
  stack = loggedInStack(peer.get(), QStringLiteral("alice"));
  // The wording depends on whether the viewer looks at himself: alice's own id gives the "My"
  // form, Bob's the neutral one.
  EXPECT_EQ(UserActions::instance(kAdminAlice, stack->viewContext)->openUserProfileAction()->text(),
            QStringLiteral("My User Profile"));
  EXPECT_EQ(UserActions::instance(kBobId, stack->viewContext)->openUserProfileAction()->text(),
            QStringLiteral("User Profile"));
  // A closed dialog is deleted, so a QPointer is held, which turns null then instead of dangling.
  QPointer<UserProfileDialog> dialog = openProfile(kBobId);
  ASSERT_TRUE(dialog);
  // Only the start is compared; what follows the last dash is left open. The tags of the seeded
  // nickname must appear unchanged.
  EXPECT_TRUE(dialog->windowTitle().startsWith(QStringLiteral("Bob <b>Bold</b> - User Profile - ")));
  EXPECT_EQ(dialog->accountSettingsButton()->text(), QStringLiteral("User Account Settings"));
  MButton* save = dialog->fieldsWidget()->saveButton();
  MButton* revert = dialog->fieldsWidget()->revertButton();
  // Shown but disabled: alice may edit, yet there is nothing to save so far.
  EXPECT_FALSE(save->isHidden());
  EXPECT_FALSE(save->isEnabled());
  EXPECT_EQ(nicknameField(dialog)->text(), QStringLiteral("Bob <b>Bold</b>"));
  writeScreenshot(dialog->window(), QStringLiteral("user_actions_profile_dialog_editable"));

  // An edit enables both; Revert brings the stored values back.
  nicknameField(dialog)->setText(QStringLiteral("Robert"));
  EXPECT_TRUE(save->isEnabled());
  EXPECT_TRUE(revert->isEnabled());
  // The click works only because the edit has enabled the button; a disabled one ignores it.
  QTest::mouseClick(revert, Qt::LeftButton);
  EXPECT_EQ(nicknameField(dialog)->text(), QStringLiteral("Bob <b>Bold</b>"));
  EXPECT_FALSE(save->isEnabled());

  // Closing with edits asks; a click outside keeps everything; Don't Save closes without a request.
  nicknameField(dialog)->setText(QStringLiteral("Robert"));
  // close() returns false when the dialog refuses the close event, which it does here to put the
  // question first.
  EXPECT_FALSE(dialog->close());
  nextTurns();
  UnsavedChangesBox* box = unsavedChangesBox();
  ASSERT_NE(box, nullptr);
  writeScreenshot(stack->mainWindow(), QStringLiteral("user_actions_profile_unsaved_changes"));
  ASSERT_NE(actionNamed(box, QStringLiteral("Save")), nullptr);
  ASSERT_NE(actionNamed(box, QStringLiteral("Don't Save")), nullptr);
  OverlayWidget* overlay = nullptr;
  // Climbs from the box to the nearest overlay around it and ends with null at the top of the
  // object tree.
  for (QObject* object = box->parent(); object && !overlay; object = object->parent())
    overlay = qobject_cast<OverlayWidget*>(object);
  ASSERT_NE(overlay, nullptr);
  // The box's rectangle in the overlay's coordinates, the same ones the click below uses.
  const QRect boxArea(box->mapTo(overlay, QPoint(0, 0)), box->size());
  QPoint outside(2, 2);
  // QTest sends the click straight to the overlay, whatever lies at that point, so the point
  // itself must be proved to miss the box.
  ASSERT_FALSE(boxArea.contains(outside));
  // The raw box pointer dangles once the box is deleted; this one can still be asked.
  QPointer<UnsavedChangesBox> dismissed = box;
  QTest::mouseClick(overlay, Qt::LeftButton, {}, outside);
  nextTurns();
  EXPECT_TRUE(dismissed.isNull());
  ASSERT_TRUE(dialog);
  // The edit survived, so an outside click counts as neither of the two answers.
  EXPECT_EQ(nicknameField(dialog)->text(), QStringLiteral("Robert"));
  dialog->close();
  nextTurns();
  clickActionNamed(unsavedChangesBox(), QStringLiteral("Don't Save"));
  nextTurns();
  EXPECT_TRUE(dialog.isNull());
  // Zero also covers the steps before: neither Revert nor the dismissed box has sent anything.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::SetUserProfileFieldsRequest), 0);

  // Save from the box: one request with the whole property set, and the dialog goes.
  dialog = openProfile(kBobId);
  ASSERT_TRUE(dialog);
  // An edit again, because the first "Robert" was discarded and the reopened dialog starts from
  // the stored nickname.
  nicknameField(dialog)->setText(QStringLiteral("Robert"));
  dialog->close();
  nextTurns();
  clickActionNamed(unsavedChangesBox(), QStringLiteral("Save"));
  nextTurns();
  EXPECT_TRUE(dialog.isNull());
  // The request has to cross the connection, so it is polled for; the exact count also catches one
  // sent twice.
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::SetUserProfileFieldsRequest) == 1; }));
  const auto request =
      peer->lastReceivedAs<SetUserProfileFieldsRequest>(NetworkMessageType::SetUserProfileFieldsRequest);
  EXPECT_EQ(request->userId(), kBobId);
  EXPECT_EQ(request->userProfileFields().nickname(), QStringLiteral("Robert"));
  // The dialog is gone already; the new name shows up in the local data only after the server has
  // answered, hence a second wait.
  ASSERT_TRUE(waitUntil([&] {
    return stack->engine()->userEngine()->findUserByUserId(kBobId).displayName() == QStringLiteral("Robert");
  }));
}

// Two barriers are checked apart: the action that is hidden from bob, and the dialog itself, which
// must be read-only even when something else opens it.
TEST_F(ProfileDialogPeerTest, OthersSeeTheFieldsReadOnlyWithoutButtons) {
  stack = loggedInStack(peer.get(), QStringLiteral("bob"));
  QAction* others = UserActions::instance(kAdminAlice, stack->viewContext)->openUserProfileAction();
  nextTurns();
  EXPECT_FALSE(others->isVisible()) << "no right to see others' personal details";
  EXPECT_TRUE(UserActions::instance(kBobId, stack->viewContext)->openUserProfileAction()->isVisible());

  // Built directly, since openProfile goes through the action that bob does not have for alice.
  auto* dialog = new UserProfileDialog(kAdminAlice, stack->viewContext);
  auto* toolWidget = new ToolWidget(new user_actions_impl::UserProfileWidgetScrollArea(dialog), stack->mainWidget(),
                                    ToolWidgetKey());
  toolWidget->popup();
  nextTurns();
  // isHidden() tells whether the button itself was hidden, whatever the state of the widgets
  // around it.
  EXPECT_TRUE(dialog->fieldsWidget()->saveButton()->isHidden());
  EXPECT_TRUE(dialog->fieldsWidget()->revertButton()->isHidden());
  EXPECT_TRUE(nicknameField(dialog)->isReadOnly());
  EXPECT_FALSE(dialog->pictureControl()->isPermissonGranted());
  EXPECT_TRUE(dialog->accountSettingsButton()->isHidden());
  writeScreenshot(dialog->window(), QStringLiteral("user_actions_profile_dialog_read_only"));
  // Without edits a close is a close.
  QPointer<UserProfileDialog> closing = dialog;
  dialog->close();
  nextTurns();
  EXPECT_TRUE(closing.isNull());
}

// The edit overlay is a centred square of the control's shorter side, shown while the mouse is over
// the picture of a user whose picture the viewer may change; a click on it opens the editor.
TEST_F(ProfileDialogPeerTest, TheEditOverlayFollowsTheMouseOverAPictureTheViewerMayChange) {
  stack = loggedInStack(peer.get(), QStringLiteral("bob"));
  QPointer<UserProfileDialog> dialog = openProfile(kBobId);
  ASSERT_TRUE(dialog);
  user_actions_impl::UserPictureControlWidget* control = dialog->pictureControl();
  control->setMinimumSize(0, 0);
  // Wider than high, so the square differs from the control: its side is 96 and its left edge (200
  // - 96) / 2 = 52, which gives the rectangle expected below.
  control->setFixedSize(200, 96);
  nextTurns();
  QWidget* away = dialog->fieldsWidget();
  // Puts the mouse at a known place first, as it may happen to be over the control already.
  QTest::mouseMove(away, away->rect().center());
  nextTurns();
  MButton* edit = control->editButton();
  EXPECT_FALSE(edit->isVisible());
  EXPECT_EQ(edit->geometry(), QRect(52, 0, 96, 96));
  // The middle of the 200 by 96 control, which is inside the square as well.
  QTest::mouseMove(control, QPoint(100, 48));
  nextTurns();
  ASSERT_TRUE(edit->isVisible());
  QTest::mouseMove(away, away->rect().center());
  nextTurns();
  EXPECT_FALSE(edit->isVisible());

  QTest::mouseMove(control, QPoint(100, 48));
  nextTurns();
  ASSERT_TRUE(edit->isVisible());
  // None is open beforehand, so the one counted after the click comes from that click.
  EXPECT_TRUE(findAllOf<UserPictureEditor>(stack->mainWindow()).isEmpty());
  QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
  nextTurns();
  EXPECT_EQ(findAllOf<UserPictureEditor>(stack->mainWindow()).size(), 1);

  // Another user's picture, which bob may not change: no overlay under the mouse.
  auto* other = new UserProfileDialog(kAdminAlice, stack->viewContext);
  auto* toolWidget = new ToolWidget(new user_actions_impl::UserProfileWidgetScrollArea(other), stack->mainWidget(),
                                    ToolWidgetKey());
  toolWidget->popup();
  nextTurns();
  QTest::mouseMove(other->pictureControl(), other->pictureControl()->rect().center());
  nextTurns();
  // Proves that the mouse did arrive; otherwise a hidden button could just mean a missed move.
  EXPECT_TRUE(other->pictureControl()->underMouse());
  EXPECT_FALSE(other->pictureControl()->editButton()->isVisible());
}

TEST_F(ProfileDialogPeerTest, ADroppedPngOpensTheEditorAndATextFileIsRefused) {
  stack = loggedInStack(peer.get(), QStringLiteral("bob"));
  QPointer<UserProfileDialog> dialog = openProfile(kBobId);
  ASSERT_TRUE(dialog);
  QWidget* control = dialog->pictureControl();
  // With the right granted, the refusal of the text file below can only be about the file.
  ASSERT_TRUE(dialog->pictureControl()->isPermissonGranted());

  QImage picture(40, 40, QImage::Format_RGB32);
  picture.fill(QColor(30, 160, 90));
  const QString png = dir.filePath(QStringLiteral("me.png"));
  ASSERT_TRUE(picture.save(png, "PNG"));
  const QString text = dir.filePath(QStringLiteral("notes.txt"));
  {
    // The inner block closes the file, so its content is on disk before the drag offers it.
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
  }
  // Offers a local file to the control and returns its answer. The event starts as not accepted,
  // so true can only come from a handler, and sendEvent returns after handling, so the local data
  // lives long enough.
  const auto dragEnter = [&](const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    QCoreApplication::sendEvent(control, &event);
    return event.isAccepted();
  };
  EXPECT_FALSE(dragEnter(text));
  // The accepted drag comes last, so the drop below follows it in the order of a real drag.
  EXPECT_TRUE(dragEnter(png));

  EXPECT_TRUE(findAllOf<UserPictureEditor>(stack->mainWindow()).isEmpty());
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(png)});
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(control, &drop);
  nextTurns();
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(findAllOf<UserPictureEditor>(stack->mainWindow()).size(), 1);
}

// A picture that another program drops is read through SafePicture, as a dropped file is: an SVG
// opens the editor without any of the local files it names being opened; one too large, or no
// picture that can be read (an SVG bomb), is ignored as an unreadable file is.
TEST_F(ProfileDialogPeerTest, APictureAnotherProgramDropsIsReadThroughSafePicture) {
  stack = loggedInStack(peer.get(), QStringLiteral("bob"));
  QPointer<UserProfileDialog> dialog = openProfile(kBobId);
  ASSERT_TRUE(dialog);
  QWidget* control = dialog->pictureControl();
  // Whether the drop was taken; the drag always is.
  const auto drop = [&](const QString& format, const QByteArray& bytes) {
    test_support::OtherProgramsMimeData data(format, bytes);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QCoreApplication::sendEvent(control, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    dropped.setAccepted(false);
    QCoreApplication::sendEvent(control, &dropped);
    // Lets an editor that opens late appear before the caller counts editors.
    nextTurns();
    return dropped.isAccepted();
  };
  // Decoded at four bytes a pixel, 16000 by 16000 would take 1,024,000,000 bytes.
  EXPECT_FALSE(drop(QStringLiteral("image/png"), hostile_pictures::pngClaiming({16000, 16000})));
  EXPECT_FALSE(drop(QStringLiteral("image/svg+xml"), hostile_pictures::svgOfHugeCircles(1000, 1e5)));
  // Looked at after both refusals and before the good picture, so it speaks for both.
  EXPECT_TRUE(findAllOf<UserPictureEditor>(stack->mainWindow()).isEmpty());

  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  EXPECT_TRUE(drop(QStringLiteral("image/svg+xml"), trap.svg()));
  EXPECT_EQ(findAllOf<UserPictureEditor>(stack->mainWindow()).size(), 1);
  // Asked last, when the SVG has been read and the editor is open; an empty list means that none
  // of the trap's files was touched.
  EXPECT_EQ(trap.check(), QStringList());
}

}  // namespace profile_dialog_test
