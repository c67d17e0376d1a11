// A picture on the clipboard attached to an existing message through "Attach Image from
// Clipboard": as another program offers it (its bytes, beside the image Qt would decode of them
// itself), or as an image this program copied. The "Files to attach" window answers while a large
// one is read, scaled and written; one too large, or no picture that can be read (an SVG bomb
// among them), is told in words; an SVG is attached as its picture, without the files it names.
// Send pressed while the picture is still being prepared waits for it.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <iostream>

#include "ActionsTestSupport.h"
#include "model_types/Attachment.h"
#include "support/HostilePictures.h"
#include "support/LocalFileTrap.h"
#include "support/LongestTurn.h"
#include "support/OtherProgramsMimeData.h"
#include "support/OwnTemporaryFolder.h"
#include "support/PlainPictures.h"
#include "support/Screenshot.h"
#include "support/ShownText.h"
#include "tests/view_util/PastedPictureTile.h"
#include "view_util/AttachmentPreviewListWidget.h"
#include "view_util/AttachmentPreviewWidget.h"
#include "views/text_message_actions/TextMessageActions.h"
#include "views/text_message_actions/impl/AttachmentsPreviewWidget.h"
#include "widgets/error_banner/ErrorBanner.h"
#include "widgets/mbutton/MButton.h"

namespace message_actions_test {

using test_support::OtherProgramsMimeData;
using text_message_actions_impl::AttachmentsPreviewWidget;
using view_util_test::nextTurns;

namespace clipboard_pictures_test {

// A turn of the window's thread may take this many times the longest turn of an ordinary picture's
// attach: opening the window and showing a tile take a few milliseconds, a large picture read and
// written on the thread took hundreds of times as long.
constexpr qint64 kAllowedTimes = 10;
constexpr int kWaitMillis = 60'000;

const QColor kPictureColour(0x20, 0x60, 0xc0);

AttachmentsPreviewWidget* openPreview() {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* preview = dynamic_cast<AttachmentsPreviewWidget*>(widget)) return preview;
  }
  return nullptr;
}

}  // namespace clipboard_pictures_test

using clipboard_pictures_test::openPreview;

class ClipboardPicturesPeerTest : public ActionsPeerFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_tmp.isValid());
    ActionsPeerFixture::SetUp();
    // The author of the message.
    loginAs(QStringLiteral("bob"));
    TextMessageActions* actions = TextMessageActions::createImpl(headMessage, stack->viewContext, &owner);
    m_action = actions->attachFilesFromClipboardAction();
    nextTurns();
  }

  void TearDown() override {
    delete openPreview();
    QApplication::clipboard()->clear();
    ActionsPeerFixture::TearDown();
  }

  // Puts the data on the clipboard and attaches it; the action then offers the picture.
  void attach(QMimeData* data) {
    QApplication::clipboard()->setMimeData(data);
    EXPECT_EQ(m_action->text(), QStringLiteral("Attach Image from Clipboard"));
    EXPECT_TRUE(isOffered(m_action));
    m_action->trigger();
  }
  static bool isPrepared(int tiles) {
    AttachmentsPreviewWidget* preview = openPreview();
    return preview && !preview->listWidget()->isPreparingPictures() && preview->listWidget()->tiles().size() == tiles;
  }
  // The window's words about a picture, when they show.
  static QString shownProblem() {
    AttachmentsPreviewWidget* preview = openPreview();
    if (!preview || !preview->pictureProblemBanner()->isVisible()) return QString();
    const QLabel* label = preview->pictureProblemBanner()->label();
    return shownText(label->text(), label->textFormat());
  }
  static void cancel() {
    openPreview()->cancelButton()->click();
    nextTurns();
    ASSERT_EQ(openPreview(), nullptr);
  }

  QAction* m_action = nullptr;

 private:
  test_support::OwnTemporaryFolder m_tmp;
};

// A picture of 5790 × 5790 pixels (108 KB as a PNG, 128 MiB decoded: just within what a decoder
// may take), as another program offers it and as this program copies it: no turn of the window's
// thread takes much longer than an ordinary picture's attach; the tile then shows the picture, and
// its file is the whole picture.
TEST_F(ClipboardPicturesPeerTest, ALargePictureIsPreparedAsideWhileTheWindowAnswers) {
  using namespace clipboard_pictures_test;
  const QSize large(5790, 5790);
  const QByteArray largePng = plain_pictures::pngOf(large, kPictureColour);
  const struct {
    const char* name;
    std::function<QMimeData*()> data;
    QSize size;
  } cases[] = {
      {"an ordinary PNG offered",
       [] { return new OtherProgramsMimeData("image/png", plain_pictures::pngOf({64, 64}, kPictureColour)); },
       QSize(64, 64)},
      {"a large PNG offered", [&] { return new OtherProgramsMimeData("image/png", largePng); }, large},
      {"a large image copied here", [&] { return test_support::imageCopiedHere(plain_pictures::imageOf(large, kPictureColour)); }, large},
  };
  qint64 ordinaryLongest = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QMimeData* data = c.data();
    test_support::LongestTurn turns;
    turns.step([&] { attach(data); });
    ASSERT_TRUE(turns.turnUntil([] { return isPrepared(1); }, kWaitMillis));
    if (ordinaryLongest == 0) ordinaryLongest = turns.longestMicros();
    std::cout << c.name << ": the longest turn " << turns.longestMicros() << " µs" << std::endl;
    EXPECT_LE(turns.longestMicros(), kAllowedTimes * ordinaryLongest)
        << "the longest turn in µs, against ten times an ordinary picture's";

    AttachmentPreviewWidget* tile = openPreview()->listWidget()->tiles().first();
    view_util_test::expectTileOfWholePicture(tile, kPictureColour, c.size);
    EXPECT_TRUE(shownProblem().isEmpty());
    nextTurns();
    if (c.size == large) writeScreenshot(stack->mainWindow(), QStringLiteral("files-to-attach-a-large-picture"));
    const QString path = tile->attachmentFileName();
    cancel();
    EXPECT_FALSE(QFile::exists(path));
  }
}

// A picture that cannot be attached is told in the window in the words an attached file's picture
// gets, and no tile is made.
TEST_F(ClipboardPicturesPeerTest, APictureThatCannotBeAttachedIsToldInWords) {
  const QString tooLarge = QStringLiteral("This picture cannot be shown: it is too large (%1 × %2 pixels).");
  const QString unreadable = QStringLiteral("This picture cannot be shown: the file is damaged or not a picture.");
  const struct {
    const char* name;
    QMimeData* data;
    QString words;
  } cases[] = {
      {"a PNG of 16000 × 16000 pixels",
       new OtherProgramsMimeData("image/png", hostile_pictures::pngClaiming({16000, 16000})),
       tooLarge.arg(16000).arg(16000)},
      {"an SVG of 1,000 huge circles",
       new OtherProgramsMimeData("image/svg+xml", hostile_pictures::svgOfHugeCircles(1000, 1e5)), unreadable},
      {"bytes that are no picture", new OtherProgramsMimeData("image/jpeg", QByteArray(4000, 'x')), unreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    attach(c.data);
    ASSERT_TRUE(QTest::qWaitFor([] { return !shownProblem().isEmpty(); }, kWaitMillis));
    EXPECT_EQ(shownProblem(), c.words);
    EXPECT_TRUE(openPreview()->listWidget()->isEmpty());
    writeScreenshot(stack->mainWindow(), QStringLiteral("files-to-attach-refusing-a-picture"));
    cancel();
  }
}

// An SVG offered on the clipboard goes through SafePicture, as any picture from outside: it is
// attached as its picture, drawn at its own size, and none of the local files it names is opened.
TEST_F(ClipboardPicturesPeerTest, AnSvgIsAttachedAsItsPictureWithoutTheFilesItNames) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  attach(new OtherProgramsMimeData("image/svg+xml", trap.svg()));
  ASSERT_TRUE(QTest::qWaitFor([] { return isPrepared(1); }, clipboard_pictures_test::kWaitMillis));
  const QImage file(openPreview()->listWidget()->tiles().first()->attachmentFileName(), "PNG");
  EXPECT_EQ(file.size(), QSize(40, 40));
  EXPECT_EQ(file.pixelColor(20, 20), QColor(Qt::red));
  EXPECT_TRUE(shownProblem().isEmpty());
  EXPECT_EQ(trap.check(), QStringList());
}

// Send pressed at once, while the picture is still being prepared: the window waits for the tile
// and then attaches the whole picture to the message, as if the user had waited; a picture refused
// meanwhile attaches nothing, and the window stays to say why.
TEST_F(ClipboardPicturesPeerTest, SendPressedWhileThePictureIsPreparedWaitsForIt) {
  using namespace clipboard_pictures_test;
  const QSize large(5790, 5790);
  attach(new OtherProgramsMimeData("image/png", plain_pictures::pngOf(large, kPictureColour)));
  ASSERT_NE(openPreview(), nullptr);
  ASSERT_TRUE(openPreview()->listWidget()->isPreparingPictures());
  openPreview()->sendButton()->click();
  nextTurns();
  ASSERT_NE(openPreview(), nullptr) << "the window waits for its picture";
  EXPECT_FALSE(openPreview()->sendButton()->isEnabled());

  QByteArray landed;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QList<Attachment> attachments = peer->store().attachmentsOfTextMessages({headMessage});
        if (attachments.size() != 1) return false;
        landed = peer->attachmentContent(attachments.first().attachmentId());
        return attachments.first().fileSize() > 0 && landed.size() == attachments.first().fileSize();
      },
      kWaitMillis));
  QBuffer buffer(&landed);
  EXPECT_EQ(QImageReader(&buffer, "png").size(), large);
  nextTurns();
  EXPECT_EQ(openPreview(), nullptr);

  attach(new OtherProgramsMimeData("image/png", hostile_pictures::pngClaiming({16000, 16000})));
  ASSERT_TRUE(openPreview()->listWidget()->isPreparingPictures());
  openPreview()->sendButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([] { return !shownProblem().isEmpty(); }, kWaitMillis));
  nextTurns();
  ASSERT_NE(openPreview(), nullptr);
  EXPECT_EQ(shownProblem(), QStringLiteral("This picture cannot be shown: it is too large (16000 × 16000 pixels)."));
  EXPECT_TRUE(openPreview()->sendButton()->isEnabled());
  EXPECT_EQ(peer->store().attachmentsOfTextMessages({headMessage}).size(), 1);
  cancel();
}

}  // namespace message_actions_test
