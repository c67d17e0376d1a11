// Attaching to an existing message against the protocol peer: one file from disk in the folder of
// the last attach, and the clipboard's image, files or text through the preview window, which lands
// every entry on the message at the peer byte for byte and leaves no temporary file behind when
// nothing is sent.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "ActionsTestSupport.h"
#include "config/Profile.h"
#include "network/Network.h"
#include "platform/permissions/PlatformPermissions.h"
#include "platform/permissions/VirtualPermissionsBackend.h"
#include "support/Screenshot.h"
#include "view_util/AttachmentPreviewListWidget.h"
#include "view_util/AttachmentPreviewWidget.h"
#include "view_util/FileChooser.h"
#include "view_util/FoldersConfig.h"
#include "views/text_message_actions/TextMessageActions.h"
#include "views/text_message_actions/impl/AttachmentsPreviewWidget.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/screen_snipping/ScreenSnippingTool.h"
#include "widgets/screen_snipping/ScreenSnippingWidget.h"

namespace message_actions_test {

using text_message_actions_impl::AttachmentsPreviewWidget;
using view_util_test::nextTurns;

namespace attach_actions_test {

// Pending deleteLater() deletions run first, because a closed preview waiting for its deletion
// would still be in allWidgets() and be counted as open. The returned list is a copy, so a caller
// may delete the widgets while walking it.
QList<AttachmentsPreviewWidget*> openPreviews() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QList<AttachmentsPreviewWidget*> previews;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* preview = dynamic_cast<AttachmentsPreviewWidget*>(widget)) previews.append(preview);
  }
  return previews;
}

// An empty result means either an empty file or one that could not be opened, so a comparison says
// something only when the expected content is not empty.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The white line at row 8 of 16 makes the picture differ from its vertical mirror, where the line
// would be at row 15 - 8 = 7. RGB32 is the format a decoded copy has to be converted to before it
// is compared, since QImage equality also looks at the format.
QImage sampleImage() {
  QImage image(24, 16, QImage::Format_RGB32);
  image.fill(QColor(30, 144, 255));
  for (int x = 0; x < 24; ++x) image.setPixelColor(x, 8, Qt::white);
  return image;
}

// The clipboard takes ownership of the data, so it must come from the heap and the caller must
// neither delete it nor put it on the clipboard a second time.
void putOnClipboard(QMimeData* data) { QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard); }

QMimeData* linksData(const QList<QUrl>& urls) {
  auto* data = new QMimeData();
  data->setUrls(urls);
  return data;
}

}  // namespace attach_actions_test

using attach_actions_test::fileBytes;
using attach_actions_test::openPreviews;

class AttachActionsPeerTest : public ActionsPeerFixture {
 protected:
  // Called by the base SetUp() after the peer and its accounts exist and before the peer starts,
  // so the message is already there at the first login. It belongs to alice, the user these tests
  // log in as.
  void seedMore(PeerStore&) override {
    target = peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Photos of the whiteboard")).textMessageId();
    ASSERT_TRUE(files.isValid());
  }

  // The chooser is dropped first because the one a test installs refers to local variables of the
  // test body, which are gone by now. The previews go before the base class destroys the view
  // context stack they were opened from.
  void TearDown() override {
    FileChooser::setSingleFileChooser(nullptr);
    for (AttachmentsPreviewWidget* preview : openPreviews()) delete preview;
    ActionsPeerFixture::TearDown();
  }

  // EXPECT is used because ASSERT cannot stand in a function that returns a value. The QFile
  // closes on return, so the content is flushed to disk before a caller uses the path.
  QString makeFile(const QString& name, const QByteArray& content) {
    const QString path = files.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }

  // The attachments of the target message at the peer, by file name, once count of them are whole.
  QMap<QString, QByteArray> landedAttachments(int count, const QList<QByteArray>& expected) {
    QMap<QString, QByteArray> landed;
    // The result of the wait is not looked at: after a timeout the map holds what the last poll
    // found, and the caller's own comparison fails on it.
    waitUntil(
        [&] {
          // Each poll starts afresh, so content read while an upload was incomplete does not
          // survive into the result.
          landed.clear();
          for (const Attachment& attachment : peer->store().attachmentsOfTextMessages({target})) {
            landed.insert(attachment.fileName(), peer->attachmentContent(attachment.attachmentId()));
          }
          // The map is keyed by file name, so two attachments of the same name count as one.
          // Expected entries therefore need different names.
          if (landed.size() != count) return false;
          for (const QByteArray& bytes : expected) {
            // Contents are matched whatever their names, so a test need not know how a pasted
            // entry is called. Two equal expected contents would both be met by one attachment.
            if (!landed.values().contains(bytes)) return false;
          }
          return true;
        },
        20'000);
    return landed;
  }

  // Needs loginAs() first, as the view context comes from the stack. The set is a child of owner,
  // so loginAs() and TearDown() delete it before that context; a pointer kept across another login
  // would dangle.
  TextMessageActions* actions() {
    auto* set = TextMessageActions::createImpl(target, stack->viewContext, &owner);
    nextTurns();
    return set;
  }

  QTemporaryDir files;
  qint64 target = 0;
};

TEST_F(AttachActionsPeerTest, AFileFromDiskLandsAndItsFolderIsRememberedButNotOnCancel) {
  loginAs(QStringLiteral("alice"));
  const QByteArray content("minutes of the meeting\n", 23);
  const QString path = makeFile(QStringLiteral("minutes.txt"), content);
  QList<QString> askedFolders;
  QString answer;
  // The lambda reads answer at each call, so the test picks the outcome of the next dialog by
  // assigning it before the trigger. An empty answer stands for a cancelled dialog.
  FileChooser::setSingleFileChooser([&](QWidget*, const QString& caption, const QString& folder) {
    EXPECT_EQ(caption, QStringLiteral("Attach file"));
    askedFolders.append(folder);
    return answer;
  });
  TextMessageActions* set = actions();
  QAction* attach = set->attachFileAction();
  ASSERT_TRUE(isOffered(attach));
  const QString defaultFolder = FoldersConfig::getFrom(stack->viewContext->profile()).fileShareDirPath();

  // Cancelled: nothing changes.
  attach->trigger();
  nextTurns();
  // Fatal, because last() on an empty list is not allowed.
  ASSERT_EQ(askedFolders.size(), 1);
  EXPECT_EQ(askedFolders.last(), defaultFolder);
  EXPECT_EQ(FoldersConfig::getFrom(stack->viewContext->profile()).fileShareDirPath(), defaultFolder);

  // A folder is not a file: nothing goes.
  answer = files.path();
  attach->trigger();
  nextTurns();
  EXPECT_EQ(FoldersConfig::getFrom(stack->viewContext->profile()).fileShareDirPath(), defaultFolder);

  answer = path;
  attach->trigger();
  nextTurns();
  // The folder is already remembered here, before the test waits for the content to reach the
  // peer.
  EXPECT_EQ(FoldersConfig::getFrom(stack->viewContext->profile()).fileShareDirPath(), QFileInfo(path).path());
  const QMap<QString, QByteArray> landed = landedAttachments(1, {content});
  EXPECT_EQ(landed.value(QStringLiteral("minutes.txt")), content);

  answer.clear();
  attach->trigger();
  nextTurns();
  // The four questions are the cancel, the folder, the file and this second cancel; only the
  // fourth opens in the folder of minutes.txt.
  ASSERT_EQ(askedFolders.size(), 4);
  EXPECT_EQ(askedFolders.last(), QFileInfo(path).path());
}

TEST_F(AttachActionsPeerTest, TheClipboardActionFollowsTheClipboard) {
  loginAs(QStringLiteral("alice"));
  TextMessageActions* set = actions();
  // The same action object is kept throughout: its text and visibility have to change with the
  // clipboard, without the set being made again.
  QAction* clipboardAction = set->attachFilesFromClipboardAction();

  auto* image = new QMimeData();
  image->setImageData(attach_actions_test::sampleImage());
  attach_actions_test::putOnClipboard(image);
  EXPECT_EQ(clipboardAction->text(), QStringLiteral("Attach Image from Clipboard"));
  EXPECT_TRUE(isOffered(clipboardAction));
  const QByteArray imageIcon = MAction::svgIcon(clipboardAction).data();

  const QString local = makeFile(QStringLiteral("a.txt"), "a");
  attach_actions_test::putOnClipboard(attach_actions_test::linksData({QUrl::fromLocalFile(local)}));
  EXPECT_EQ(clipboardAction->text(), QStringLiteral("Attach Files from Clipboard"));
  EXPECT_EQ(MAction::svgIcon(clipboardAction).data(), imageIcon);
  EXPECT_TRUE(isOffered(clipboardAction));

  // A web address is not a file to attach. QMimeData also reports text for a list of links, so
  // this checks too that the action does not fall back to offering text.
  attach_actions_test::putOnClipboard(attach_actions_test::linksData({QUrl(QStringLiteral("https://example.org/"))}));
  EXPECT_FALSE(clipboardAction->isVisible());

  QGuiApplication::clipboard()->setText(QString());
  EXPECT_FALSE(clipboardAction->isVisible());

  QGuiApplication::clipboard()->setText(QStringLiteral("a note"));
  EXPECT_EQ(clipboardAction->text(), QStringLiteral("Attach text from clipboard as file"));
  EXPECT_TRUE(isOffered(clipboardAction));

  // Offline a permitted user sees it greyed; the snip action follows its permission only.
  stack->network()->logout();
  ASSERT_TRUE(waitUntil([&] { return !stack->network()->isLoggedIn(); }));
  nextTurns();
  EXPECT_TRUE(clipboardAction->isVisible());
  EXPECT_FALSE(clipboardAction->isEnabled());
  EXPECT_EQ(isOffered(set->attachScreenAreaActionAction()), ScreenSnippingTool::isFeatureAvailable());
}

TEST_F(AttachActionsPeerTest, ThePreviewSendsAnImageATextAndAFileByteForByte) {
  loginAs(QStringLiteral("alice"));
  TextMessageActions* set = actions();
  auto* image = new QMimeData();
  image->setImageData(attach_actions_test::sampleImage());
  attach_actions_test::putOnClipboard(image);
  set->attachFilesFromClipboardAction()->trigger();
  nextTurns();
  ASSERT_EQ(openPreviews().size(), 1);
  AttachmentsPreviewWidget* preview = openPreviews().first();
  EXPECT_EQ(preview->windowTitle(), QStringLiteral("Files to attach"));
  // The image is written aside.
  ASSERT_TRUE(QTest::qWaitFor([&] { return preview->listWidget()->tiles().size() == 1; }, 20'000));

  // A second clipboard attach only brings the open preview forward; its source is dropped.
  const QByteArray fileContent("quarterly figures", 17);
  const QString local = makeFile(QStringLiteral("figures.csv"), fileContent);
  attach_actions_test::putOnClipboard(attach_actions_test::linksData({QUrl::fromLocalFile(local)}));
  set->attachFilesFromClipboardAction()->trigger();
  nextTurns();
  ASSERT_EQ(openPreviews().size(), 1);
  EXPECT_EQ(openPreviews().first(), preview);
  // Still one tile: figures.csv from the clipboard was not added to the open window.
  EXPECT_EQ(preview->listWidget()->tiles().size(), 1);

  // Files dropped onto the preview join it, each once.
  preview->addFiles({local, local});
  preview->addText(QStringLiteral("Agreed: ship on Friday."));
  ASSERT_EQ(preview->listWidget()->tiles().size(), 3);
  nextTurns();
  writeScreenshot(stack->mainWindow(), QStringLiteral("attachments-preview-three-entries"));

  // The entries keep the order they were added in: image 0, file 1, text 2. Their bytes are read
  // before sending, as the window and its temporary files may be gone afterwards.
  const QList<QString> paths = preview->listWidget()->attachmentFiles();
  QList<QByteArray> expected;
  for (const QString& path : paths) expected.append(fileBytes(path));
  EXPECT_EQ(expected.at(1), fileContent);
  EXPECT_EQ(expected.at(2), QByteArray("Agreed: ship on Friday."));
  // Pixels are compared, not file bytes, because the image was encoded when it was written aside.
  EXPECT_EQ(QImage::fromData(expected.at(0)).convertToFormat(QImage::Format_RGB32),
            attach_actions_test::sampleImage());

  preview->sendButton()->click();
  const QMap<QString, QByteArray> landed = landedAttachments(3, expected);
  EXPECT_EQ(landed.size(), 3);
  EXPECT_TRUE(openPreviews().isEmpty());
}

TEST_F(AttachActionsPeerTest, CancelOrRemovingEveryEntrySendsNothingAndLeavesNoTemporaryFile) {
  loginAs(QStringLiteral("alice"));
  TextMessageActions* set = actions();
  // Both ways of giving up run against the same message and action set, so the second round also
  // shows that the action opens a new preview after a cancel.
  for (const bool byCancel : {true, false}) {
    SCOPED_TRACE(byCancel ? "cancel" : "last entry removed");
    QGuiApplication::clipboard()->setText(QStringLiteral("draft to keep out of the disk"));
    set->attachFilesFromClipboardAction()->trigger();
    nextTurns();
    ASSERT_EQ(openPreviews().size(), 1);
    AttachmentsPreviewWidget* preview = openPreviews().first();
    ASSERT_EQ(preview->listWidget()->tiles().size(), 1);
    // The path is taken while the preview is open, since its list cannot be asked once the window
    // is gone.
    const QString tmp = preview->listWidget()->attachmentFiles().first();
    EXPECT_TRUE(QFile::exists(tmp));
    if (byCancel) {
      preview->cancelButton()->click();
    } else {
      preview->listWidget()->tiles().first()->removeButton()->click();
    }
    nextTurns();
    EXPECT_TRUE(openPreviews().isEmpty());
    EXPECT_FALSE(QFile::exists(tmp));
  }
  nextTurns();
  // Checked once after both rounds, so an attachment sent by either of them would show here.
  EXPECT_TRUE(peer->store().attachmentsOfTextMessages({target}).isEmpty());
}

TEST_F(AttachActionsPeerTest, ASnipLandsOnTheSameMessageThroughThePreview) {
  if (!ScreenSnippingTool::isFeatureAvailable()) GTEST_SKIP() << "no screen grabbing here";
  auto permissions = std::make_shared<VirtualPermissionsBackend>();
  permissions->setScreenCaptureAccess(true);
  // The backend is set for the whole process, not for this fixture, hence the reset at the end of
  // the test.
  PlatformPermissions::setBackend(permissions);
  loginAs(QStringLiteral("alice"));
  TextMessageActions* set = actions();
  QAction* snip = set->attachScreenAreaActionAction();
  EXPECT_EQ(snip->text(), QStringLiteral("Attach a snip"));
  ASSERT_TRUE(isOffered(snip));
  snip->trigger();
  // The client's window leaves the screen for the snip and the selection starts half a second
  // later: a bounded wait for the overlay.
  QWidget* overlay = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
          // Only a visible overlay counts, as mouse events are sent to it right after the wait.
          if (dynamic_cast<ScreenSnippingWidget*>(widget) && widget->isVisible()) overlay = widget;
        }
        return overlay != nullptr;
      },
      5000));
  // The drag runs from (10, 10) to (50, 40) in the overlay's own coordinates, an area 40 wide and
  // 30 high, with one stop on the way.
  QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(overlay, QPoint(30, 25));
  QTest::mouseMove(overlay, QPoint(50, 40));
  QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(50, 40));
  ASSERT_TRUE(QTest::qWaitFor([] { return !openPreviews().isEmpty(); }, 5000));
  AttachmentsPreviewWidget* preview = openPreviews().first();
  // The window can open before its picture is written, so the file is read only once the tile
  // exists.
  ASSERT_TRUE(QTest::qWaitFor([&] { return preview->listWidget()->tiles().size() == 1; }, 20'000));
  const QByteArray png = fileBytes(preview->listWidget()->attachmentFiles().first());
  // What is on the screen is unknown, so the test asks only that the file decodes, then that the
  // same bytes reach the peer.
  EXPECT_FALSE(QImage::fromData(png).isNull());
  preview->sendButton()->click();
  EXPECT_EQ(landedAttachments(1, {png}).size(), 1);
  // The main window left the screen for the snip and has to come back.
  ASSERT_TRUE(QTest::qWaitFor([&] { return stack->mainWindow()->isVisible(); }, 5000));
  PlatformPermissions::setBackend(nullptr);
}

}  // namespace message_actions_test
