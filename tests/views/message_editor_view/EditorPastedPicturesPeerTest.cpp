// Pictures pasted into the message editor view of a logged-in profile: as the bytes another
// program offers on the clipboard, or as an image this program copied. A large one is read, scaled
// and written aside while the editor answers; one too large, or no picture that can be read (an
// SVG bomb among them), is told in words; an SVG is attached as its picture. A message sent while
// a picture is still being prepared waits for it and goes with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <iostream>

#include "model_types/Attachment.h"
#include "model_types/TextMessage.h"
#include "protocol/CreateAttachmentRequest.h"
#include "protocol/CreateTextMessageRequest.h"
#include "protocol/NetworkMessageType.h"
#include "support/HostilePictures.h"
#include "support/LongestTurn.h"
#include "support/OtherProgramsMimeData.h"
#include "support/OwnTemporaryFolder.h"
#include "support/PlainPictures.h"
#include "support/Screenshot.h"
#include "support/ShownText.h"
#include "tests/view_util/PastedPictureTile.h"
#include "tests/views/message_kit/MessageKitPeerFixture.h"
#include "view_util/AttachmentPreviewListWidget.h"
#include "view_util/AttachmentPreviewWidget.h"
#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor_view/TextMessageEditorView.h"
#include "views/message_editor_view/impl/EditorControls.h"
#include "views/message_editor_view/impl/TextMessageEditorState.h"
#include "views/message_editor_view/impl/TextMessageEditorViewImpl.h"
#include "widgets/error_banner/ErrorBanner.h"

namespace editor_pasted_pictures_test {

using message_kit_peer_test::MessageKitPeerFixture;
using text_message_editor_view_impl::TextMessageEditorStateStorage;
using text_message_editor_view_impl::TextMessageEditorViewImpl;

// A turn of the window's thread may take this many times the longest turn of an ordinary paste:
// the work around a paste comes in turns of a few milliseconds, a large picture read and written
// on the thread took hundreds of times as long.
constexpr qint64 kAllowedTimes = 10;
constexpr int kWaitMillis = 60'000;

const QColor kPictureColour(0x20, 0x60, 0xc0);

// As another program offers a picture on the clipboard: its bytes under a picture format.
QMimeData* offered(const QString& format, const QByteArray& bytes) {
  auto* data = new QMimeData;
  data->setData(format, bytes);
  return data;
}

class EditorPastedPicturesPeerTest : public MessageKitPeerFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_tmp.isValid());
    TextMessageEditorStateStorage::globalInstance()->clear();
    MessageKitPeerFixture::SetUp();
    m_view = static_cast<TextMessageEditorViewImpl*>(
        TextMessageEditorView::createImpl(kTeamRoom, 0, stack->viewContext, stack->mainWidget()));
    m_view->setGeometry(0, 200, 480, 200);
    m_view->show();
    view_util_test::nextTurns();
  }

  void TearDown() override {
    delete m_view.data();
    QApplication::clipboard()->clear();
    TextMessageEditorStateStorage::globalInstance()->clear();
    MessageKitPeerFixture::TearDown();
  }

  // The editor's text field, where keys go.
  QWidget* textField() const {
    QTextEdit* field = m_view->editor()->findChild<QTextEdit*>();
    return field ? static_cast<QWidget*>(field) : m_view->editor();
  }
  // Puts the data on the clipboard and pastes it with the paste key.
  void paste(QMimeData* data) {
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(textField(), Qt::Key_V, Qt::ControlModifier);
  }
  AttachmentPreviewListWidget* previews() const { return m_view->attachmentPreviews(); }
  bool isPrepared(int tiles) const {
    return !previews()->isPreparingPictures() && previews()->tiles().size() == tiles;
  }
  // The banner's words, when it shows.
  QString shownProblem() const {
    ErrorBanner* banner = m_view->pictureProblemBanner();
    return banner->isVisible() ? shownText(banner->label()->text(), banner->label()->textFormat()) : QString();
  }
  // The messages alice has sent, as the peer took them.
  QList<TextMessage> sentMessages() const {
    QList<TextMessage> mine;
    for (const TextMessage& message : peer->store().textMessagesOfRoom(kTeamRoom)) {
      if (message.userId() == kAlice) mine.append(message);
    }
    return mine;
  }
  // The whole files the peer keeps for the message.
  QList<QByteArray> landedFiles(qint64 textMessageId) const {
    QList<QByteArray> files;
    for (const Attachment& attachment : peer->store().attachmentsOfTextMessages({textMessageId})) {
      if (attachment.fileSize() == 0) return {};
      const QByteArray content = peer->attachmentContent(attachment.attachmentId());
      if (content.size() != attachment.fileSize()) return {};
      files.append(content);
    }
    return files;
  }

  QPointer<TextMessageEditorViewImpl> m_view;

 private:
  test_support::OwnTemporaryFolder m_tmp;
};

// A picture of 5790 × 5790 pixels (108 KB as a PNG, 128 MiB decoded: just within what a decoder
// may take) pasted as another program offers it and as this program copies it: the editor keeps
// answering while it is read, scaled and written, and no turn of its thread takes much longer than
// an ordinary paste's; the tile then shows the picture, and its file is the whole picture.
TEST_F(EditorPastedPicturesPeerTest, ALargePictureIsPreparedAsideWhileTheEditorAnswers) {
  const QSize large(5790, 5790);
  const QByteArray largePng = plain_pictures::pngOf(large, kPictureColour);
  const struct {
    const char* name;
    std::function<QMimeData*()> data;
    QSize size;
  } cases[] = {
      {"an ordinary PNG offered", [] { return offered("image/png", plain_pictures::pngOf({64, 64}, kPictureColour)); },
       QSize(64, 64)},
      {"a large PNG offered", [&] { return offered("image/png", largePng); }, large},
      {"a large image copied here", [&] { return test_support::imageCopiedHere(plain_pictures::imageOf(large, kPictureColour)); }, large},
  };
  qint64 ordinaryLongest = 0;
  int tiles = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QMimeData* data = c.data();
    const QString typed = m_view->editor()->text() + QStringLiteral("ab");
    test_support::LongestTurn turns;
    turns.step([&] { paste(data); });
    turns.step([&] { QTest::keyClicks(textField(), QStringLiteral("ab")); });
    EXPECT_EQ(m_view->editor()->text(), typed) << "the editor answers while the picture is prepared";
    ASSERT_TRUE(turns.turnUntil([&] { return isPrepared(tiles + 1); }, kWaitMillis));
    ++tiles;
    if (ordinaryLongest == 0) ordinaryLongest = turns.longestMicros();
    std::cout << c.name << ": the longest turn " << turns.longestMicros() << " µs" << std::endl;
    EXPECT_LE(turns.longestMicros(), kAllowedTimes * ordinaryLongest)
        << "the longest turn in µs, against ten times an ordinary paste's";

    view_util_test::expectTileOfWholePicture(previews()->tiles().last(), kPictureColour, c.size);
  }
  EXPECT_TRUE(shownProblem().isEmpty());
  writeScreenshot(m_view, QStringLiteral("editor-with-pasted-pictures"));
}

// A picture that cannot be attached is told in the words an attached file's picture gets, and no
// tile is made. The words stay while the user types on, and go with the next paste, the next send,
// Escape, or a click on them (each refusal below ends in one of these ways).
TEST_F(EditorPastedPicturesPeerTest, APictureThatCannotBeAttachedIsToldInWordsUntilTheUserMovesOn) {
  const QString tooLarge = QStringLiteral("This picture cannot be shown: it is too large (%1 × %2 pixels).");
  const QString unreadable = QStringLiteral("This picture cannot be shown: the file is damaged or not a picture.");
  const std::function<void()> nextPaste = [&] { paste(offered("image/png", plain_pictures::pngOf({8, 8}, kPictureColour))); };
  const std::function<void()> send = [&] { QTest::keyClick(textField(), Qt::Key_Return); };
  const std::function<void()> escape = [&] { QTest::keyClick(textField(), Qt::Key_Escape); };
  const std::function<void()> clickOnTheWords = [&] {
    QLabel* words = m_view->pictureProblemBanner()->label();
    QTest::mouseClick(words, Qt::LeftButton, {}, words->rect().center());
  };
  const struct {
    const char* name;
    QMimeData* data;
    QString words;
    std::function<void()> moveOn;
  } cases[] = {
      {"a PNG of 16000 × 16000 pixels, then the next paste",
       offered("image/png", hostile_pictures::pngClaiming({16000, 16000})), tooLarge.arg(16000).arg(16000), nextPaste},
      {"an SVG of 1,000 huge circles, then Escape", offered("image/svg+xml", hostile_pictures::svgOfHugeCircles(1000, 1e5)),
       unreadable, escape},
      {"an SVG of two million empty groups, then a click on the words",
       offered("image/svg+xml", hostile_pictures::svgOfEmptyGroups(8 << 20)), unreadable, clickOnTheWords},
      {"bytes that are no picture, then a send", offered("image/jpeg", QByteArray(4000, 'x')), unreadable, send},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_view->editor()->clear();
    const int tiles = int(previews()->tiles().size());
    test_support::LongestTurn turns;
    turns.step([&] { paste(c.data); });
    ASSERT_TRUE(turns.turnUntil([&] { return !shownProblem().isEmpty(); }, kWaitMillis));
    EXPECT_EQ(shownProblem(), c.words);
    EXPECT_EQ(previews()->tiles().size(), tiles);
    writeScreenshot(m_view, QStringLiteral("editor-refusing-a-pasted-picture"));
    QTest::keyClicks(textField(), QStringLiteral("why"));
    QTest::keyClick(textField(), Qt::Key_Backspace);
    EXPECT_EQ(shownProblem(), c.words) << "typing on leaves the words";
    c.moveOn();
    EXPECT_TRUE(shownProblem().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !previews()->isPreparingPictures(); }, kWaitMillis));
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return sentMessages().size() == 1; }, kWaitMillis));
  EXPECT_EQ(sentMessages().first().text(), QStringLiteral("wh"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return landedFiles(sentMessages().first().textMessageId()).size() == 1; },
                              kWaitMillis))
      << "with the picture pasted after the first refusal";
}

// An SVG offered on the clipboard goes through SafePicture, as any picture from outside, and is
// attached as its picture, drawn at its own size.
TEST_F(EditorPastedPicturesPeerTest, AnOrdinarySvgIsAttachedAsItsPicture) {
  paste(offered("image/svg+xml", "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='90'>"
                                 "<rect width='120' height='90' fill='#2060c0'/></svg>"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return isPrepared(1); }, kWaitMillis));
  const QImage file(previews()->tiles().first()->attachmentFileName(), "PNG");
  EXPECT_EQ(file.size(), QSize(120, 90));
  EXPECT_EQ(file.pixelColor(60, 45), kPictureColour);
  EXPECT_TRUE(shownProblem().isEmpty());
}

// A picture of 5790 × 5790 pixels pasted, and the message sent at once, while the picture is still
// being prepared (a second, where it once froze the window): by the Enter key with a text, and by
// the send button with the picture alone. The send waits for the tile, and the message that
// reaches the server carries the text and the whole picture, as if the user had waited.
TEST_F(EditorPastedPicturesPeerTest, AMessageSentWhileItsPictureIsPreparedGoesWithThePicture) {
  const QSize large(5790, 5790);
  const QByteArray largePng = plain_pictures::pngOf(large, kPictureColour);
  const struct {
    const char* name;
    QString text;
    bool bySendButton;
  } cases[] = {
      {"a text, sent by Enter", QStringLiteral("the screenshot"), false},
      {"the picture alone, sent by the send button", QString(), true},
  };
  int sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    paste(offered("image/png", largePng));
    QTest::keyClicks(textField(), c.text);
    ASSERT_TRUE(previews()->isPreparingPictures());
    ASSERT_TRUE(m_view->sendButton()->isEnabled()) << "a picture on its way is something to send";
    if (c.bySendButton)
      m_view->sendButton()->click();
    else
      QTest::keyClick(textField(), Qt::Key_Return);
    EXPECT_FALSE(m_view->sendButton()->isEnabled()) << "the send waits for its picture";

    ASSERT_TRUE(QTest::qWaitFor([&] { return sentMessages().size() == sent + 1; }, kWaitMillis));
    ++sent;
    const TextMessage message = sentMessages().last();
    EXPECT_EQ(message.text(), c.text);
    EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreateTextMessageRequest), sent) << "one message for both";
    QList<QByteArray> files;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !(files = landedFiles(message.textMessageId())).isEmpty(); }, kWaitMillis));
    ASSERT_EQ(files.size(), 1);
    QBuffer buffer(&files.first());
    QImageReader picture(&buffer, "png");
    EXPECT_EQ(picture.size(), large);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return previews()->isEmpty() && m_view->editor()->text().isEmpty(); }, kWaitMillis));
  }
}

// A picture refused while the message waits for it keeps nothing back: the text goes at once with
// what was ready, and the words about the refused picture stay after the answer has emptied the
// editor.
TEST_F(EditorPastedPicturesPeerTest, APictureRefusedWhileTheMessageWaitsLetsTheRestGoAndIsToldInWords) {
  const QString tooLarge = QStringLiteral("This picture cannot be shown: it is too large (16000 × 16000 pixels).");
  const QByteArray largePng = plain_pictures::pngOf({5790, 5790}, kPictureColour);
  const struct {
    const char* name;
    bool withLargePictureFirst;
    QString text;
  } cases[] = {
      {"a refused picture alone", false, QStringLiteral("see below")},
      {"a large picture, then a refused one", true, QStringLiteral("see the pictures")},
  };
  int sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.withLargePictureFirst) paste(offered("image/png", largePng));
    paste(offered("image/png", hostile_pictures::pngClaiming({16000, 16000})));
    QTest::keyClicks(textField(), c.text);
    ASSERT_TRUE(previews()->isPreparingPictures());
    QTest::keyClick(textField(), Qt::Key_Return);

    ASSERT_TRUE(QTest::qWaitFor([&] { return sentMessages().size() == sent + 1; }, kWaitMillis));
    ++sent;
    const TextMessage message = sentMessages().last();
    EXPECT_EQ(message.text(), c.text);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_view->editor()->text().isEmpty(); }, kWaitMillis));
    if (c.withLargePictureFirst) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return landedFiles(message.textMessageId()).size() == 1; }, kWaitMillis));
    } else {
      EXPECT_TRUE(peer->store().attachmentsOfTextMessages({message.textMessageId()}).isEmpty());
    }
    view_util_test::nextTurns();
    EXPECT_EQ(shownProblem(), tooLarge);
    EXPECT_TRUE(previews()->isEmpty());
    EXPECT_FALSE(previews()->isPreparingPictures());
    writeScreenshot(m_view, QStringLiteral("editor-after-sending-with-a-refused-picture"));
    QTest::keyClick(textField(), Qt::Key_A);
    EXPECT_EQ(shownProblem(), tooLarge);
    QTest::keyClick(textField(), Qt::Key_Escape);
    EXPECT_TRUE(shownProblem().isEmpty());
    m_view->editor()->clear();
  }
}

}  // namespace editor_pasted_pictures_test
