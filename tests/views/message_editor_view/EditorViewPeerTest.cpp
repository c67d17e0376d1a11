// The message editor view against the protocol peer over real TLS: what it sends (mentions as
// tags, replies, edits, files), what an answer resets (only what was sent; nothing after a
// refusal), mention completion in public rooms only, drafts per profile, room and discussion,
// and pictures of its three modes.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "engine/permission_watchers/UpdateTextMessagePermissionWatcher.h"
#include "model_types/PermissionState.h"
#include "model_types/RoomPermissions.h"
#include "view_util/FontsAndUiScaleConfig.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentSet.h"
#include "protocol/CreateAttachmentRequest.h"
#include "protocol/CreateTextMessageRequest.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/UpdateTextMessageRequest.h"
#include "support/Screenshot.h"
#include "tests/views/message_kit/MessageKitPeerFixture.h"
#include "view_util/AttachmentPreviewListWidget.h"
#include "view_util/AttachmentPreviewWidget.h"
#include "view_util/EntityAccents.h"
#include "view_util/FileChooser.h"
#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor_view/TextMessageEditorView.h"
#include "views/message_editor_view/impl/EditorControls.h"
#include "views/message_editor_view/impl/TextCompleterImpl.h"
#include "views/message_editor_view/impl/TextMessageEditorState.h"
#include "views/message_editor_view/impl/TextMessageEditorViewImpl.h"
#include "views/message_kit/SelectMeetingAndAssigneesButtons.h"
#include "views/message_kit/SelectTextMessagePropertyButtons.h"

namespace editor_view_peer_test {

using message_kit_peer_test::MessageKitPeerFixture;
using text_message_editor_view_impl::SendTextMessageButton;
using text_message_editor_view_impl::TextMessageEditorStateStorage;
using text_message_editor_view_impl::TextMessageEditorViewImpl;
using view_util_test::nextTurns;

// The ids rise in the order the messages are meant to have. The comment has the highest one, so a
// search for alice's last message in the main thread must pass over 9204 and find 9203.
constexpr qint64 kBobsMessage = 9201;
constexpr qint64 kMyFirstMessage = 9202;
constexpr qint64 kMyLastMessage = 9203;
constexpr qint64 kMyComment = 9204;

// The id is added to the last two values, so an order by them agrees with the order by id: 9202
// ends in 1600000009202 and 9203 in 1600000009203. A parent id of 0 puts the message in the room's
// main thread.
TextMessage seeded(qint64 id, qint64 author, const QString& text, qint64 parentId = 0) {
  return TextMessage(id, author, kTeamRoom, parentId, TextMessageType::Regular, TextMarkupType::TextPlain, text,
                     TextMessageProperties(), 1'600'000'000'000LL + id, 1'600'000'000'000LL + id);
}

class EditorViewPeerTest : public MessageKitPeerFixture {
 protected:
  void seed(PeerStore& store) override {
    store.putTextMessage(seeded(kBobsMessage, kBob, QStringLiteral("Who has the release notes?")));
    store.putTextMessage(seeded(kMyFirstMessage, kAlice, QStringLiteral("first of mine")));
    // Stored text holds a mention as a tag with the user's id, not as a name. The Up test relies
    // on this to see the tag turned into "@bob" in the editor.
    store.putTextMessage(seeded(kMyLastMessage, kAlice, QStringLiteral("ask @user#502 about it")));
    store.putTextMessage(seeded(kMyComment, kAlice, QStringLiteral("a comment of mine"), kBobsMessage));
  }

  // The draft storage is one global object that outlives a single test. A draft left there for the
  // same profile and room would fill the first view made here.
  void SetUp() override {
    TextMessageEditorStateStorage::globalInstance()->clear();
    MessageKitPeerFixture::SetUp();
  }

  // Views go before their view contexts; their drafts go with the test.
  void TearDown() override {
    // The chooser is global, and the ones set by the tests capture local variables by reference.
    // Those variables are gone once the test body has ended, so the chooser must be taken out
    // here.
    FileChooser::setChooser(nullptr);
    // Tests delete some views themselves; their QPointer is null by now and deleting null does
    // nothing. Deleting a view saves its draft, which is why the storage is cleared after this
    // loop and not before it.
    for (const QPointer<QWidget>& view : std::as_const(views)) delete view.data();
    TextMessageEditorStateStorage::globalInstance()->clear();
    MessageKitPeerFixture::TearDown();
  }

  // The editor's text field, where keys go.
  static QWidget* textField(TextMessageEditorViewImpl* view) {
    // Keys sent to the outer editor widget would miss an inner text edit that handles them, so the
    // inner one is preferred. The cast gives both branches of the conditional the common type
    // QWidget*.
    QTextEdit* field = view->editor()->findChild<QTextEdit*>();
    return field ? static_cast<QWidget*>(field) : view->editor();
  }

  // Makes a view on the fixture's own client, or on another one given by `on`, and shows it at a
  // fixed size so that the pictures are comparable. The view is listed for TearDown() and gets
  // some turns of the event loop, so a saved draft can be back before the test looks.
  TextMessageEditorViewImpl* makeView(qint64 roomId, qint64 parentId = 0,
                                      view_util_test::ViewContextStack* on = nullptr) {
    view_util_test::ViewContextStack* target = on ? on : stack.get();
    auto* view = static_cast<TextMessageEditorViewImpl*>(
        TextMessageEditorView::createImpl(roomId, parentId, target->viewContext, target->mainWidget()));
    view->setGeometry(0, 200, 480, 160);
    view->show();
    views.append(view);
    nextTurns();
    return view;
  }

  // The file is closed, and so written out, when the QFile leaves the scope. A failure to open is
  // recorded, but the path is still returned and the test goes on.
  QString makeFile(const QString& name, const QByteArray& content) {
    const QString path = files.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }

  // The count runs over the whole test, so a second message is awaited with 2, not 1. The match is
  // exact, and the newest request of that type is returned. On a timeout the result is null, which
  // callers must check before they use it.
  template <typename Request>
  QSharedPointer<const Request> waitForRequest(short type, int count) {
    if (!waitUntil([&] { return peer->receivedCount(type) == count; })) return {};
    return peer->lastReceivedAs<Request>(type);
  }

  // The peer answers in order on one connection: once a message posted now has arrived, every
  // answer sent before it has been handled.
  bool waitForEarlierAnswers() {
    // Needed wherever a test claims that something did not happen: without it a check could pass
    // simply because the answer was still on its way. The number makes the text of each marker
    // unique, and the side room keeps markers out of the team room, whose last messages the tests
    // look up.
    const QString marker = QStringLiteral("marker %1").arg(++m_markers);
    const TextMessage posted = peer->postTextMessage(kBob, kSideRoom, marker);
    TextMessageEngine* messages = stack->engine()->textMessageEngine();
    return !posted.isNull() &&
           waitUntil([&] { return !messages->findTextMessageByTextMessageId(posted.textMessageId()).isNull(); });
  }

  QTemporaryDir files;
  // Guarded pointers, because several tests delete a view to save its draft and TearDown() must
  // not delete it a second time.
  QList<QPointer<QWidget>> views;

 private:
  int m_markers = 0;
};

// Sends three times from one view, so the expected request counts build on each other: 1 for the
// plain message, 2 for the reply, and still 2 after the blanks.
TEST_F(EditorViewPeerTest, MentionsGoAsTagsRepliesCarryTheQuoteAndTheAnswerEmptiesTheView) {
  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  EXPECT_EQ(view->sendButton()->displayMode(), SendTextMessageButton::Send);
  EXPECT_FALSE(view->sendButton()->isEnabled());
  view->editor()->setText(QStringLiteral("hello @alice, mail bob@example"));
  EXPECT_TRUE(view->sendButton()->isEnabled());
  writeScreenshot(view, QStringLiteral("message-editor-send-mode"));
  view->sendButton()->click();

  auto created = waitForRequest<CreateTextMessageRequest>(NetworkMessageType::CreateTextMessageRequest, 1);
  ASSERT_TRUE(created);
  // The known name alice becomes a tag with her id, 501. The @ inside "bob@example" starts no
  // mention and is doubled, which tells a literal @ from the start of a tag.
  EXPECT_EQ(created->text(), QStringLiteral("hello @user#501, mail bob@@example"));
  EXPECT_EQ(created->roomId(), kTeamRoom);
  EXPECT_EQ(created->parentTextMessageId(), 0);
  // The editor is emptied by the answer and not by the click, so this has to be waited for. The
  // reply below would otherwise mix with text still due to be cleared.
  ASSERT_TRUE(waitUntil([&] { return view->editor()->text().isEmpty(); }));

  // A reply: the quote strip with its cancel button, the Reply mode, the replied-to id.
  view->quoteTextMessage(kBobsMessage);
  ASSERT_TRUE(view->quoteWidget()->hasQuote());
  EXPECT_TRUE(view->quoteWidget()->cancelButton()->isVisible());
  EXPECT_EQ(view->sendButton()->displayMode(), SendTextMessageButton::Reply);
  view->editor()->setText(QStringLiteral("I have them"));
  writeScreenshot(view, QStringLiteral("message-editor-reply-mode"));
  view->sendButton()->click();
  created = waitForRequest<CreateTextMessageRequest>(NetworkMessageType::CreateTextMessageRequest, 2);
  ASSERT_TRUE(created);
  // The replied-to id travels inside the serialized properties, not in a field of its own, so they
  // have to be parsed before the comparison.
  EXPECT_EQ(TextMessageProperties::fromByteArray(created->properties()).repliedToTextMessageId(), kBobsMessage);
  ASSERT_TRUE(waitUntil([&] { return !view->quoteWidget()->hasQuote(); }));
  EXPECT_EQ(view->sendButton()->displayMode(), SendTextMessageButton::Send);

  // Blanks alone send nothing and stay.
  view->editor()->setText(QStringLiteral("  \n "));
  // Called directly, so the check for blank text in the send itself is tested and not just the
  // state of the button.
  view->sendCurrentTextMessageToServer();
  nextTurns();
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreateTextMessageRequest), 2);
  EXPECT_EQ(view->editor()->text(), QStringLiteral("  \n "));
}

// Follows an edit from the key press to the answer. Entering it turns tags into names, sending
// turns names back into tags, and the answer ends it.
TEST_F(EditorViewPeerTest, UpInAnEmptyEditorEditsMyLastMessageAndTheUpdateGoesOut) {
  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  QTest::keyClick(textField(view), Qt::Key_Up);
  // Up picks 9203 and not 9204, although the latter is alice's newest message: that one is a
  // comment in a discussion, and this view shows the main thread.
  ASSERT_EQ(view->editingTextMessageId(), kMyLastMessage);
  EXPECT_EQ(view->editor()->text(), QStringLiteral("ask @bob about it"));
  EXPECT_EQ(view->sendButton()->displayMode(), SendTextMessageButton::Update);
  EXPECT_TRUE(view->cancelEditingButton()->isVisible());
  // The mark is held per view context and outside the editor, so it has to be set when the edit
  // begins and taken away when it ends. Both ends are checked in this test.
  EXPECT_TRUE(EntityAccents::instance(stack->viewContext)->isTextMessageEditing(kMyLastMessage));
  writeScreenshot(view, QStringLiteral("message-editor-update-mode"));

  view->editor()->setText(QStringLiteral("ask @bob and @carol about it"));
  view->sendCurrentTextMessageToServer();
  auto updated = waitForRequest<UpdateTextMessageRequest>(NetworkMessageType::UpdateTextMessageRequest, 1);
  ASSERT_TRUE(updated);
  EXPECT_EQ(updated->textMessageId(), kMyLastMessage);
  EXPECT_EQ(updated->text(), QStringLiteral("ask @user#502 and @user#503 about it"));
  // An id of -1 means that no edit is under way. The view returns to it after the server's answer,
  // not at the moment of sending.
  ASSERT_TRUE(waitUntil([&] { return view->editingTextMessageId() == -1; }));
  EXPECT_TRUE(view->editor()->text().isEmpty());
  EXPECT_FALSE(EntityAccents::instance(stack->viewContext)->isTextMessageEditing(kMyLastMessage));

  // In a discussion, Up edits my comment there.
  TextMessageEditorViewImpl* discussion = makeView(kTeamRoom, kBobsMessage);
  // The same key in a view with a parent message searches that discussion, so it now finds 9204.
  QTest::keyClick(textField(discussion), Qt::Key_Up);
  EXPECT_EQ(discussion->editingTextMessageId(), kMyComment);
}

// What is sent is the editor's whole text, blanks around it included; trimming only tells whether
// there is anything to send. A discussion's message goes under the discussion's top message.
TEST_F(EditorViewPeerTest, ADiscussionsMessageKeepsItsBlanksAndGoesUnderItsTopMessage) {
  TextMessageEditorViewImpl* view = makeView(kTeamRoom, kBobsMessage);
  view->editor()->setText(QStringLiteral("  agreed  "));
  view->sendButton()->click();
  auto created = waitForRequest<CreateTextMessageRequest>(NetworkMessageType::CreateTextMessageRequest, 1);
  ASSERT_TRUE(created);
  EXPECT_EQ(created->text(), QStringLiteral("  agreed  "));
  EXPECT_EQ(created->roomId(), kTeamRoom);
  EXPECT_EQ(created->parentTextMessageId(), kBobsMessage);
}

// Escape in the editor leaves an unchanged edit at once. Up in an empty editor starts no edit while
// one is under way, nor when the user may no longer change the message.
TEST_F(EditorViewPeerTest, EscapeLeavesAnUnchangedEditAndUpEditsOnlyWhenItMay) {
  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  QWidget* field = textField(view);
  // The edit is started on the first message, not the last. Up would choose 9203, so in the step
  // below an id that stays 9202 proves the key changed nothing.
  view->setEditingTextMessageId(kMyFirstMessage);
  ASSERT_EQ(view->editingTextMessageId(), kMyFirstMessage);
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_EQ(view->editingTextMessageId(), -1);
  EXPECT_FALSE(EntityAccents::instance(stack->viewContext)->isTextMessageEditing(kMyFirstMessage));

  view->setEditingTextMessageId(kMyFirstMessage);
  // Emptying the text meets the condition under which Up starts an edit; the edit under way is
  // then what holds it back.
  view->editor()->clear();
  QTest::keyClick(field, Qt::Key_Up);
  EXPECT_EQ(view->editingTextMessageId(), kMyFirstMessage);
  view->cancelEditing();
  ASSERT_EQ(view->editingTextMessageId(), -1);

  // Starting from everything granted and denying a single permission leaves that one as the reason
  // why Up does nothing.
  RoomPermissions denied = RoomPermissions::allGranted();
  denied.setState(RoomPermissionKey::CanEditOrDeleteOwnTextMessagesInMainThread, PermissionState::Denied);
  peer->setBasicPublicRoomPermissions(denied);
  // A fresh watcher is made on each poll to read what the client's engine knows now. Pressing the
  // key before the denial has arrived would be judged by the old permissions.
  ASSERT_TRUE(waitUntil([&] {
    return UpdateTextMessagePermissionWatcher(kMyLastMessage, kAlice, stack->engine(), nullptr).permission().isDenied();
  }));
  QTest::keyClick(field, Qt::Key_Up);
  EXPECT_EQ(view->editingTextMessageId(), -1);
  EXPECT_TRUE(view->editor()->text().isEmpty());
}

// Every markup but plain text is written in the monospaced font.
TEST_F(EditorViewPeerTest, TheMarkupChosenDecidesWhetherTheEditorWritesMonospaced) {
  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  QWidget* field = textField(view);
  const QString monospaced = FontsAndUiScaleConfig().monospacedFontFamily();
  const QString normal = field->font().family();
  // If the two families were the same, the comparisons below could not tell a change of font from
  // none.
  ASSERT_NE(normal, monospaced);
  struct Case {
    TextMarkupType markup;
    bool isMonospaced;
  };
  // Plain text comes after code and again at the end, so the way back to the normal font is tested
  // as well as the way to the monospaced one.
  const Case cases[] = {{TextMarkupType::TextCode, true},     {TextMarkupType::TextPlain, false},
                        {TextMarkupType::TextMarkdown, true}, {TextMarkupType::TextHtml, true},
                        {TextMarkupType::TextLatex, true},    {TextMarkupType::TextPlain, false}};
  for (const Case& c : cases) {
    view->toolBar()->markupChooser()->setTextMarkupType(c.markup);
    EXPECT_EQ(field->font().family(), c.isMonospaced ? monospaced : normal) << c.markup.name().toStdString();
  }
}

// A file alone is enough to send: the message is created with empty text, and the upload follows
// under the id which the server gave that message.
TEST_F(EditorViewPeerTest, AMessageWithOneFileIsCreatedAndTheFileUploaded) {
  const QString path = makeFile(QStringLiteral("notes.txt"), QByteArray(1500, 'n'));
  // Stands in for the file dialog and answers at once with the prepared path, so that the click
  // below returns with the file already attached.
  FileChooser::setChooser([&](QWidget*, const QString& caption) {
    EXPECT_EQ(caption, QStringLiteral("Select files to send"));
    return QList<QString>{path};
  });
  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  // The button may show later than the view itself, so the test waits for it instead of clicking
  // something hidden.
  ASSERT_TRUE(waitUntil([&] { return view->toolBar()->attachButton()->isVisible(); }));
  view->toolBar()->attachButton()->click();
  ASSERT_EQ(view->attachmentPreviews()->attachmentFiles(), QList<QString>{path});
  EXPECT_TRUE(view->sendButton()->isEnabled());
  view->sendButton()->click();

  auto created = waitForRequest<CreateTextMessageRequest>(NetworkMessageType::CreateTextMessageRequest, 1);
  ASSERT_TRUE(created);
  EXPECT_TRUE(created->text().isEmpty());
  auto attachment = waitForRequest<CreateAttachmentRequest>(NetworkMessageType::CreateAttachmentRequest, 1);
  ASSERT_TRUE(attachment);
  EXPECT_EQ(attachment->fileName(), QStringLiteral("notes.txt"));
  ASSERT_TRUE(waitUntil([&] { return peer->store().attachmentsOfRoom(kTeamRoom).size() == 1; }));
  const Attachment stored = peer->store().attachmentsOfRoom(kTeamRoom).first();
  // The upload names the message it belongs to, so it cannot be sent before the answer to the
  // create request has brought that id.
  EXPECT_EQ(stored.textMessageId(), attachment->textMessageId());
  EXPECT_TRUE(view->attachmentPreviews()->isEmpty());
}

// Four files and a caption sent while bob chats into the room as his client does (typing on, the
// message, typing off, so that each message reaches the engine as an event of its own): the
// answer comes before the new message, and bob's chat follows it in the same arrival. The files go
// up once, whatever arrives until the message is known and after.
TEST_F(EditorViewPeerTest, FilesGoUpOnceWhileAnotherUserChatsIntoTheRoom) {
  constexpr int kFiles = 4;
  constexpr int kBobsMessages = 60;
  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  QList<QString> paths;
  for (int i = 0; i < kFiles; ++i)
    paths << makeFile(QStringLiteral("picture-%1.png").arg(i), QByteArray(300 + i, char('a' + i)));
  view->addFilesToAttach(paths);
  view->editor()->setText(QStringLiteral("the four pictures"));
  // Must be set before Return is pressed. The answer is then held back while bob's messages gather
  // behind it, and clearing the fault lets them through together, which gives the crowded arrival
  // this test is about.
  peer->setFault(PeerFault::SlowAnswers, NetworkMessageType::CreateTextMessageRequest);
  QTest::keyClick(textField(view), Qt::Key_Return);
  ASSERT_TRUE(waitForRequest<CreateTextMessageRequest>(NetworkMessageType::CreateTextMessageRequest, 1));
  for (int i = 0; i < kBobsMessages; ++i) {
    peer->sendTypingState(kBob, kTeamRoom, true);
    peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("chat %1").arg(i));
    peer->sendTypingState(kBob, kTeamRoom, false);
  }
  peer->clearFault();

  TextMessageEngine* messages = stack->engine()->textMessageEngine();
  // Arrival is in order, so once "chat 59", the last of the 60, is in the engine, the answer and
  // the events before it have been handled too.
  ASSERT_TRUE(waitUntil([&] {
    return messages->lastTextMessageInMainThreadByUserIdAndRoomId(kBob, kTeamRoom).text() ==
           QStringLiteral("chat %1").arg(kBobsMessages - 1);
  }));
  const TextMessage mine = messages->lastTextMessageInMainThreadByUserIdAndRoomId(kAlice, kTeamRoom);
  ASSERT_EQ(mine.text(), QStringLiteral("the four pictures"));
  // The comparison is "at least", so surplus uploads do not make the wait time out; they are
  // caught by the exact counts further down.
  ASSERT_TRUE(waitUntil([&] {
    return peer->store().attachmentsOfTextMessages({mine.textMessageId()}).size() >= kFiles;
  }));
  // Later arrivals start nothing more.
  for (int i = 0; i < 5; ++i) peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("after %1").arg(i));
  // An upload wrongly started by the later messages gets time to reach the peer before the
  // requests are counted.
  ASSERT_TRUE(waitForEarlierAnswers());
  nextTurns();
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreateAttachmentRequest), kFiles);
  // Counting by name finds a case that the total hides: one picture sent twice and another left
  // out would also make four.
  QMap<QString, int> copies;
  for (const Attachment& attachment : peer->store().attachmentsOfTextMessages({mine.textMessageId()}))
    ++copies[attachment.fileName()];
  EXPECT_EQ(copies, (QMap<QString, int>{{QStringLiteral("picture-0.png"), 1},
                                        {QStringLiteral("picture-1.png"), 1},
                                        {QStringLiteral("picture-2.png"), 1},
                                        {QStringLiteral("picture-3.png"), 1}}));
  EXPECT_EQ(stack->engine()->attachmentEngine()->attachmentsByTextMessageId(mine.textMessageId()).size(), kFiles);
  EXPECT_TRUE(view->attachmentPreviews()->isEmpty());
}

// A send with files that waits for its answer still lists them: a second send, by Enter or by the
// button, with the caption changed meanwhile, is refused instead of sending the files again with
// a second message. Once answered, what was typed since goes on its own.
TEST_F(EditorViewPeerTest, ASecondSendWhileFilesAwaitTheirAnswerIsRefused) {
  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  const QList<QString> paths{makeFile(QStringLiteral("a.txt"), QByteArray(40, 'a')),
                             makeFile(QStringLiteral("b.txt"), QByteArray(50, 'b'))};
  view->addFilesToAttach(paths);
  view->editor()->setText(QStringLiteral("two files"));
  peer->setFault(PeerFault::SlowAnswers, NetworkMessageType::CreateTextMessageRequest);
  QTest::keyClick(textField(view), Qt::Key_Return);
  ASSERT_TRUE(waitForRequest<CreateTextMessageRequest>(NetworkMessageType::CreateTextMessageRequest, 1));
  // The button is disabled while the send awaits its answer. The two attempts below go round it,
  // through the key and through the direct call.
  EXPECT_FALSE(view->sendButton()->isEnabled()) << "the press was taken";
  // The changed caption makes the second attempt differ from the first, so a refusal cannot come
  // from a mere comparison of texts.
  view->editor()->setText(QStringLiteral("two files, see"));
  QTest::keyClick(textField(view), Qt::Key_Return);
  view->sendCurrentTextMessageToServer();
  peer->clearFault();

  TextMessageEngine* messages = stack->engine()->textMessageEngine();
  ASSERT_TRUE(waitUntil([&] {
    return messages->lastTextMessageInMainThreadByUserIdAndRoomId(kAlice, kTeamRoom).text() == QStringLiteral("two files");
  }));
  const qint64 sentId = messages->lastTextMessageInMainThreadByUserIdAndRoomId(kAlice, kTeamRoom).textMessageId();
  // Two stored files show that the first send was completed in spite of the attempts made in
  // between.
  ASSERT_TRUE(waitUntil([&] { return peer->store().attachmentsOfTextMessages({sentId}).size() == 2; }));
  ASSERT_TRUE(waitForEarlierAnswers());
  nextTurns();
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreateTextMessageRequest), 1);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreateAttachmentRequest), 2);
  EXPECT_TRUE(view->attachmentPreviews()->isEmpty());
  // The answer takes away the files, which were sent, but leaves this text, since it is no longer
  // the one that went out.
  EXPECT_EQ(view->editor()->text(), QStringLiteral("two files, see"));
  ASSERT_TRUE(view->sendButton()->isEnabled());

  view->sendButton()->click();
  ASSERT_TRUE(waitForRequest<CreateTextMessageRequest>(NetworkMessageType::CreateTextMessageRequest, 2));
  ASSERT_TRUE(waitUntil([&] { return view->editor()->text().isEmpty(); }));
  ASSERT_TRUE(waitForEarlierAnswers());
  // The count stays at 2 from the first send, so the second message carried no files.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreateAttachmentRequest), 2);
}

// The keyboard comes back to the composer after the file dialog, whether it was there before the
// paper clip was clicked or elsewhere in the window, and whether files were chosen or not: a
// caption typed right after lands in the composer. The dialog is a real modal one that takes the
// keyboard while it is open, as the system's does.
TEST_F(EditorViewPeerTest, TheKeyboardComesBackToTheComposerAfterTheFileDialog) {
  const QString path = makeFile(QStringLiteral("caption.txt"), QByteArray(30, 'c'));
  QList<QString> chosen;
  // The list is captured by reference, so one chooser serves the whole table: a case sets `chosen`
  // before its click, and an empty list stands for a cancelled dialog.
  FileChooser::setChooser([&](QWidget* parent, const QString&) {
    QDialog dialog(parent);
    auto* name = new QLineEdit(&dialog);
    // exec() blocks until the dialog is closed, so what happens inside it must be scheduled
    // beforehand; the timer fires in the dialog's own event loop. The dialog is also the timer's
    // context, so the call cannot come after it is gone.
    QTimer::singleShot(0, &dialog, [&] {
      name->setFocus();
      QTest::keyClicks(name, QStringLiteral("caption.txt"));
      dialog.accept();
    });
    dialog.exec();
    return chosen;
  });
  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  // A local object with a parent: it is destroyed at the end of the test and removes itself from
  // the main widget, before the fixture takes that down. It lies above the view, which begins at
  // 200.
  QLineEdit elsewhere(stack->mainWidget());
  elsewhere.setGeometry(0, 0, 200, 30);
  elsewhere.show();
  // Qt reports a focus widget for the active window, so without this the checks of
  // QApplication::focusWidget() would have nothing to look at.
  QApplication::setActiveWindow(stack->mainWindow());
  ASSERT_TRUE(waitUntil([&] { return view->toolBar()->attachButton()->isVisible(); }));
  const struct {
    const char* name;
    QWidget* focusBefore;
    QList<QString> chosen;
  } cases[] = {
      {"from the composer, files chosen", textField(view), {path}},
      {"from elsewhere in the window, files chosen", &elsewhere, {path}},
      {"from elsewhere in the window, the dialog cancelled", &elsewhere, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view->editor()->clear();
    view->attachmentPreviews()->clear();
    c.focusBefore->setFocus();
    // Makes sure the case really starts where it says; if the focus had not moved, the result
    // would prove nothing about the way back.
    ASSERT_EQ(QApplication::focusWidget(), c.focusBefore);
    chosen = c.chosen;
    QWidget* clip = view->toolBar()->attachButton();
    // A mouse click sent as events, unlike click(), also has the effect on the focus that a user's
    // click has.
    QTest::mouseClick(clip, Qt::LeftButton, {}, clip->rect().center());
    // What the window system says meanwhile (which window is active) included.
    QCoreApplication::processEvents();
    nextTurns();
    EXPECT_EQ(view->attachmentPreviews()->attachmentFiles(), c.chosen);
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_NE(keyboard, nullptr);
    // The keys go to whichever widget holds the keyboard and not to the composer by name. The
    // caption thus lands in the composer only if the focus came back there.
    QTest::keyClicks(keyboard, QStringLiteral("the caption"));
    EXPECT_EQ(view->editor()->text(), QStringLiteral("the caption"));
    EXPECT_TRUE(elsewhere.text().isEmpty());
    elsewhere.clear();
  }
}

// Files attached show their list between the tool bar and the quote, on screen and in the tab
// order, whether attached in the editor or brought back with a draft; sending takes them away.
TEST_F(EditorViewPeerTest, AttachedFilesShowTheirListBetweenTheToolBarAndTheQuote) {
  const QString path = makeFile(QStringLiteral("list.txt"), QByteArray(20, 'l'));
  // The assertions inside return from this lambda and not from the test, so the trace at the call
  // tells which of the two situations failed.
  const auto expectListInPlace = [](TextMessageEditorViewImpl* view) {
    AttachmentPreviewListWidget* list = view->attachmentPreviews();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->tiles().size(), 1);
    EXPECT_TRUE(list->tiles().first()->isVisible());
    EXPECT_GT(list->height(), 0);
    // QRect::bottom() is the last row inside the rectangle: a tool bar with top 0 and height 30
    // has bottom 29, and a list directly below begins at 30. The added 1 therefore demands that
    // the parts touch without gap or overlap.
    EXPECT_EQ(list->geometry().top(), view->toolBar()->geometry().bottom() + 1);
    EXPECT_EQ(view->quoteWidget()->geometry().top(), list->geometry().bottom() + 1);
    EXPECT_TRUE(view->sendButton()->isEnabled());
    QList<QWidget*> chain;
    // The focus chain is a ring, so the walk starts after the view and stops on coming back to it.
    // Positions in the collected list then give the order in which Tab would reach the widgets.
    for (QWidget* widget = view->nextInFocusChain(); widget != view; widget = widget->nextInFocusChain())
      chain << widget;
    const qsizetype at = chain.indexOf(list);
    EXPECT_LT(chain.indexOf(view->toolBar()), at);
    EXPECT_LT(at, chain.indexOf(view->quoteWidget()));
  };
  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  view->quoteTextMessage(kBobsMessage);
  view->addFilesToAttach({path});
  nextTurns();
  {
    SCOPED_TRACE("attached");
    expectListInPlace(view);
  }
  writeScreenshot(view, QStringLiteral("message-editor-with-a-file"));
  // Deleting the view is what saves the draft. The next view for the same room brings the file
  // back without the user attaching it, a separate way for the list to be shown.
  delete view;

  TextMessageEditorViewImpl* again = makeView(kTeamRoom);
  {
    SCOPED_TRACE("from the draft");
    expectListInPlace(again);
  }
  again->sendButton()->click();
  ASSERT_TRUE(waitForRequest<CreateAttachmentRequest>(NetworkMessageType::CreateAttachmentRequest, 1));
  ASSERT_TRUE(waitUntil([&] { return again->attachmentPreviews()->isEmpty(); }));
  nextTurns();
  EXPECT_FALSE(again->attachmentPreviews()->isVisible());
}

// Fills four separate parts of the view (quote, file, priority, text) so that a reset of any one
// of them after the refusal would be noticed.
TEST_F(EditorViewPeerTest, ARefusalLeavesEverythingInTheEditorAndUploadsNothing) {
  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  const QString path = makeFile(QStringLiteral("plan.txt"), QByteArray(100, 'p'));
  view->quoteTextMessage(kBobsMessage);
  view->addFilesToAttach({path});
  view->toolBar()->priorityChooser()->setTextMessagePriority(TextMessagePriority::High);
  view->editor()->setText(QStringLiteral("my answer"));
  // The server no longer counts alice as a member; the client does not know yet.
  ASSERT_TRUE(peer->store().removeMembership(kAlice, kTeamRoom));
  view->sendButton()->click();
  ASSERT_TRUE(waitForRequest<CreateTextMessageRequest>(NetworkMessageType::CreateTextMessageRequest, 1));
  // The marker still arrives, as alice was removed from the team room and not from the side room.
  // Once it is there, the refusal has been handled as well.
  ASSERT_TRUE(waitForEarlierAnswers());
  nextTurns();
  EXPECT_EQ(view->editor()->text(), QStringLiteral("my answer"));
  EXPECT_EQ(view->quoteWidget()->quoteMessageId(), kBobsMessage);
  EXPECT_EQ(view->attachmentPreviews()->attachmentFiles(), QList<QString>{path});
  EXPECT_EQ(view->toolBar()->textMessagePriority(), TextMessagePriority::High);
  // Uploads wait for the id of the created message; a refused one has none, so the file is not
  // sent.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreateAttachmentRequest), 0);

  // Editing bob's message is refused too (only its author may): the edit stays as it was.
  view->setEditingTextMessageId(kBobsMessage);
  view->editor()->setText(QStringLiteral("rewritten"));
  // The view lets the edit begin and sends it; it is the server that refuses. The id and the new
  // text stay, so the user's work is not lost.
  view->sendCurrentTextMessageToServer();
  ASSERT_TRUE(waitForRequest<UpdateTextMessageRequest>(NetworkMessageType::UpdateTextMessageRequest, 1));
  ASSERT_TRUE(waitForEarlierAnswers());
  nextTurns();
  EXPECT_EQ(view->editingTextMessageId(), kBobsMessage);
  EXPECT_EQ(view->editor()->text(), QStringLiteral("rewritten"));
}

// Text is emptied by an answer when it is still what was sent. Here "first part" goes out and the
// editor holds more by the time of the answer, so the text is kept.
TEST_F(EditorViewPeerTest, TextTypedWhileTheAnswerIsOnItsWayStays) {
  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  peer->setFault(PeerFault::SlowAnswers, NetworkMessageType::CreateTextMessageRequest);
  view->editor()->setText(QStringLiteral("first part"));
  view->sendCurrentTextMessageToServer();
  ASSERT_TRUE(waitForRequest<CreateTextMessageRequest>(NetworkMessageType::CreateTextMessageRequest, 1));
  view->editor()->setText(QStringLiteral("first part, and more"));
  peer->clearFault();
  // Lets go of up to 1048576 bytes, far more than this short exchange needs, so that the held
  // answer is delivered in full.
  peer->releaseHeldBytes(1 << 20);
  TextMessageEngine* messages = stack->engine()->textMessageEngine();
  // The created event follows the answer.
  ASSERT_TRUE(waitUntil([&] {
    return messages->lastTextMessageInMainThreadByUserIdAndRoomId(kAlice, kTeamRoom).text() == QStringLiteral("first part");
  }));
  nextTurns();
  EXPECT_EQ(view->editor()->text(), QStringLiteral("first part, and more"));
}

// The private room's view has no completer at all, so a typed @ cannot open a list there. In the
// public room "@ca" matches carol, and Tab writes her name without a blank after it.
TEST_F(EditorViewPeerTest, OnlyPublicRoomsCompleteMentions) {
  TextMessageEditorViewImpl* privateView = makeView(kSideRoom);
  EXPECT_EQ(privateView->completer(), nullptr);
  delete privateView;

  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  ASSERT_NE(view->completer(), nullptr);
  QWidget* input = textField(view);
  // The list is driven by typing, so the field gets the focus first and the keys are sent one by
  // one, as a user would press them.
  input->setFocus();
  QTest::keyClicks(input, QStringLiteral("hi @ca"));
  nextTurns();
  ASSERT_TRUE(view->completer()->isActive());
  QTest::keyClick(input, Qt::Key_Tab);
  nextTurns();
  EXPECT_EQ(view->editor()->text(), QStringLiteral("hi @carol"));
}

// Choosing moves the editor's cursor, and the editor asks the completer again: the list must be
// closed once the name is in, or the next Return completes the name again instead of sending.
TEST_F(EditorViewPeerTest, AChosenMentionIsWrittenOnceAndTheNextReturnSendsTheMessage) {
  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  ASSERT_NE(view->completer(), nullptr);
  QWidget* input = textField(view);
  input->setFocus();
  QTest::keyClicks(input, QStringLiteral("@al"));
  nextTurns();
  ASSERT_TRUE(view->completer()->isActive());
  // With the list open, Return goes to the completer and chooses the name. The same key a few
  // lines below finds the list closed and sends the message.
  QTest::keyClick(input, Qt::Key_Return);
  nextTurns();
  EXPECT_EQ(view->editor()->text(), QStringLiteral("@alice"));
  EXPECT_FALSE(view->completer()->isActive());
  QTest::keyClick(input, Qt::Key_Return);
  auto created = waitForRequest<CreateTextMessageRequest>(NetworkMessageType::CreateTextMessageRequest, 1);
  ASSERT_TRUE(created);
  EXPECT_EQ(created->text(), QStringLiteral("@user#501"));
}

// Deleting a view stores its state and making one restores it. The steps change one part of the
// place at a time: another discussion, another profile, and finally the same place again.
TEST_F(EditorViewPeerTest, DraftsComeBackInTheSameProfileAndRoomOnly) {
  const QString path = makeFile(QStringLiteral("draft.txt"), QByteArray(10, 'd'));
  TextMessageEditorViewImpl* view = makeView(kTeamRoom);
  view->quoteTextMessage(kBobsMessage);
  view->addFilesToAttach({path});
  // The values chosen here differ from those of a fresh view (a fresh priority is Normal, for
  // example), so a value found later must come from the draft.
  view->toolBar()->typeChooser()->setTextMessageType(TextMessageType::Issue);
  view->toolBar()->priorityChooser()->setTextMessagePriority(TextMessagePriority::Critical);
  view->toolBar()->markupChooser()->setTextMarkupType(TextMarkupType::TextMarkdown);
  view->toolBar()->issueStatusChooser()->setIssueStatus(IssueStatus::InProgress);
  view->toolBar()->assigneesChooser()->setAssignedUserIds({kBob, kCarol});
  view->editor()->setText(QStringLiteral("half a thought @bob"));
  delete view;

  // Another discussion of the room keeps its own (empty) state.
  TextMessageEditorViewImpl* discussion = makeView(kTeamRoom, kBobsMessage);
  // Room and profile are the same as in the draft, so the parent message alone keeps the two
  // states apart.
  EXPECT_TRUE(discussion->editor()->text().isEmpty());
  delete discussion;

  // A second profile with a room of the same id gets nothing.
  auto second = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("bob"),
                                                                    nullptr, nullptr, QStringLiteral("bob"));
  ASSERT_TRUE(second->loginAndSync());
  // The room id is the same and both clients share one process and one draft storage, so the
  // profile has to be part of what a draft is found by.
  TextMessageEditorViewImpl* other = makeView(kTeamRoom, 0, second.get());
  EXPECT_TRUE(other->editor()->text().isEmpty());
  EXPECT_FALSE(other->quoteWidget()->hasQuote());
  EXPECT_TRUE(other->attachmentPreviews()->isEmpty());
  EXPECT_EQ(other->toolBar()->textMessagePriority(), TextMessagePriority::Normal);
  // The view goes before its client: it was made on the second view context and must not outlive
  // it.
  delete other;
  second.reset();

  TextMessageEditorViewImpl* again = makeView(kTeamRoom);
  EXPECT_EQ(again->editor()->text(), QStringLiteral("half a thought @bob"));
  EXPECT_EQ(again->quoteWidget()->quoteMessageId(), kBobsMessage);
  // isVisibleTo() asks whether the button would be shown whenever the quote strip is, so the
  // answer does not depend on the widgets further out.
  EXPECT_TRUE(again->quoteWidget()->cancelButton()->isVisibleTo(again->quoteWidget()));
  EXPECT_EQ(again->attachmentPreviews()->attachmentFiles(), QList<QString>{path});
  EXPECT_EQ(again->toolBar()->textMessageType(), TextMessageType::Issue);
  EXPECT_EQ(again->toolBar()->textMessagePriority(), TextMessagePriority::Critical);
  EXPECT_EQ(again->toolBar()->textMarkupType(), TextMarkupType::TextMarkdown);
  EXPECT_EQ(again->toolBar()->issueStatus(), IssueStatus::InProgress);
  EXPECT_EQ(again->toolBar()->assignedUserIds(), (FlatSet<qint64>{kBob, kCarol}));
  // The mode follows from the restored quote: the button says Reply again although nobody chose a
  // quote in this view.
  EXPECT_EQ(again->sendButton()->displayMode(), SendTextMessageButton::Reply);
  writeScreenshot(again, QStringLiteral("message-editor-restored-draft"));

  // A saved edit of a message deleted meanwhile brings nothing back.
  again->setEditingTextMessageId(kMyFirstMessage);
  again->editor()->setText(QStringLiteral("changed"));
  // This time the saved draft holds an edit of message 9202, with changed text, in place of the
  // earlier one.
  delete again;
  ASSERT_TRUE(peer->deleteTextMessage(kMyFirstMessage));
  TextMessageEngine* messages = stack->engine()->textMessageEngine();
  // The client must know of the deletion before the next view is made, or the message would still
  // be found and the edit restored.
  ASSERT_TRUE(waitUntil([&] { return messages->findTextMessageByTextMessageId(kMyFirstMessage).isNull(); }));
  TextMessageEditorViewImpl* empty = makeView(kTeamRoom);
  EXPECT_EQ(empty->editingTextMessageId(), -1);
  // The text goes with the edit. If "changed" came back alone, the next send would post it as a
  // new message.
  EXPECT_TRUE(empty->editor()->text().isEmpty());
}

}  // namespace editor_view_peer_test
