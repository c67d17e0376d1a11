// The action set of one message against the protocol peer: what each role is offered in the main
// thread and in a discussion, the copied link, type changes with and without a question, and
// deletion with one or two questions; every change reaches the view only through the peer.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "ActionsTestSupport.h"
#include "core/internationalization/Tr.h"
#include "engine/TextMessageEngine.h"
#include "protocol/DeleteTextMessageRequest.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetTextMessageTypeRequest.h"
#include "support/Screenshot.h"
#include "views/text_message_actions/TextMessageActions.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "widgets/maction/MAction.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mmenu/MMenu.h"
#include "widgets/screen_snipping/ScreenSnippingTool.h"

namespace message_actions_test {

using view_util_test::cellOf;
using view_util_test::clickCell;
using view_util_test::nextTurns;

class MessageActionsPeerTest : public ActionsPeerFixture {
 protected:
  void seedMore(PeerStore& store) override {
    issueMessage = peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Broken login")).textMessageId();
    retype(store, issueMessage, TextMessageType::Issue);
    meetingMessage = peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Weekly")).textMessageId();
    retype(store, meetingMessage, TextMessageType::Meeting);
    plainMessage = peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Lunch?")).textMessageId();
    withFileMessage = peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Report")).textMessageId();
  }

  TextMessageActions* actionsFor(qint64 textMessageId) {
    auto* set = TextMessageActions::createImpl(textMessageId, stack->viewContext, &owner);
    nextTurns();
    return set;
  }

  TextMessage stored(qint64 textMessageId) const {
    return stack->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
  }

  int typeRequests() const { return peer->receivedCount(NetworkMessageType::SetTextMessageTypeRequest); }
  int deleteRequests() const { return peer->receivedCount(NetworkMessageType::DeleteTextMessageRequest); }

  qint64 issueMessage = 0;
  qint64 meetingMessage = 0;
  qint64 plainMessage = 0;
  qint64 withFileMessage = 0;
};

// Offered actions, as a string of 0 and 1 in accessor order: reply, discussion, to regular, to
// issue, to meeting, edit, attach file, clipboard, snip, delete, copy link.
QString offeredActions(const TextMessageActions* set) {
  QString row;
  for (const QAction* action :
       {set->replyToTextMessageAction(), set->openDiscussionAction(), set->changeTextMessageTypeToRegularAction(),
        set->changeTextMessageTypeToIssueAction(), set->changeTextMessageTypeToMeetingAction(),
        set->editTextMessageTextAction(), set->attachFileAction(), set->attachFilesFromClipboardAction(),
        set->attachScreenAreaActionAction(), set->deleteTextMessageAction(), set->copyTextMessageLinkAction()}) {
    row += action->isVisible() && action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
  }
  return row;
}

// The row as expected where screen snipping is available; elsewhere the snip is never offered.
QString withSnipping(const char* row) {
  QString expected = QString::fromLatin1(row);
  if (!ScreenSnippingTool::isFeatureAvailable()) expected[8] = QLatin1Char('0');
  return expected;
}

TEST_F(MessageActionsPeerTest, EachRoleIsOfferedItsActionsInTheMainThreadAndInADiscussion) {
  // Bob wrote both messages; the group chat lets nobody edit own replies in discussions.
  struct Row {
    const char* userName;
    const char* role;
    const char* mainThread;
    const char* discussion;
  };
  const Row rows[] = {
      // reply, discussion, regular, issue, meeting, edit, attach, clipboard, snip, delete, link
      {"bob", "author", "11011111111", "10000000001"},
      {"carol", "moderator", "11011111111", "10010111111"},
      {"dave", "administrator", "11011111111", "10010111111"},
      {"erin", "plain member", "11000000001", "10000000001"},
  };
  QGuiApplication::clipboard()->setText(QStringLiteral("Notes for the file"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.role);
    loginAs(QString::fromLatin1(row.userName));
    const TextMessageActions* head = actionsFor(headMessage);
    const TextMessageActions* reply = actionsFor(replyMessage);
    EXPECT_EQ(offeredActions(head), withSnipping(row.mainThread));
    EXPECT_EQ(offeredActions(reply), withSnipping(row.discussion));
    delete head;
    delete reply;
  }
}

TEST_F(MessageActionsPeerTest, AKnownMessageGivesNineListedActionsAndAnUnknownOneInertActions) {
  loginAs(QStringLiteral("alice"));
  TextMessageActions* set = actionsFor(plainMessage);
  const QList<QAction*> listed = set->allTextMessageActions();
  ASSERT_EQ(listed.size(), 9);
  EXPECT_EQ(listed, (QList<QAction*>{set->replyToTextMessageAction(), set->changeTextMessageTypeToRegularAction(),
                                     set->changeTextMessageTypeToIssueAction(),
                                     set->changeTextMessageTypeToMeetingAction(), set->editTextMessageTextAction(),
                                     set->attachFileAction(), set->attachFilesFromClipboardAction(),
                                     set->attachScreenAreaActionAction(), set->deleteTextMessageAction()}));
  EXPECT_EQ(set->changeTextMessageTypeToIssueAction()->text(), QStringLiteral("Turn into Issue"));
  EXPECT_EQ(set->deleteTextMessageAction()->text(), QStringLiteral("Delete Regular Message"));

  TextMessageActions* unknown = actionsFor(987654);
  QSet<QAction*> distinct;
  for (QAction* action : unknown->allTextMessageActions() +
                             QList<QAction*>{unknown->openDiscussionAction(), unknown->copyTextMessageLinkAction()}) {
    EXPECT_TRUE(action->text().isEmpty());
    EXPECT_EQ(qobject_cast<MAction*>(action), nullptr);
    distinct.insert(action);
  }
  EXPECT_EQ(distinct.size(), 11);

  // The set and its actions go with the parent.
  QPointer<QAction> reply = set->replyToTextMessageAction();
  QPointer<QAction> link = unknown->copyTextMessageLinkAction();
  delete set;
  delete unknown;
  EXPECT_TRUE(reply.isNull());
  EXPECT_TRUE(link.isNull());
}

TEST_F(MessageActionsPeerTest, TheCopiedLinkIsTheSchemeTheWordMessageAndTheIdForAnyone) {
  loginAs(QStringLiteral("erin"));
  TextMessageActions* set = actionsFor(headMessage);
  QAction* copy = set->copyTextMessageLinkAction();
  EXPECT_TRUE(isOffered(copy));
  EXPECT_FALSE(set->editTextMessageTextAction()->isVisible());
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (int round = 0; round < 2; ++round) {
    clipboard->clear();
    copy->trigger();
    EXPECT_EQ(clipboard->text(), QStringLiteral("quelda:///message/") + QString::number(headMessage));
  }
}

// The word and the type's name are translated apart and joined as the language writes two words:
// with a blank, except in Chinese.
TEST_F(MessageActionsPeerTest, TheDeleteActionJoinsItsWordAndTheTypeAsTheLanguageWrites) {
  loginAs(QStringLiteral("alice"));
  struct Row {
    Tr::LanguageId language;
    qint64* message;
    const char* text;
  };
  const Row rows[] = {
      {Tr::English, &issueMessage, "Delete Issue"},
      {Tr::English, &plainMessage, "Delete Regular Message"},
      {Tr::German, &issueMessage, "Löschen: Ticket"},
      {Tr::Hungarian, &meetingMessage, "Törlés: Értekezlet"},
      {Tr::Chinese, &issueMessage, "删除问题"},
      {Tr::Chinese, &plainMessage, "删除普通消息"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    Tr::setDisplayLanguage(row.language);
    std::unique_ptr<TextMessageActions> set(actionsFor(*row.message));
    EXPECT_EQ(set->deleteTextMessageAction()->text(), QString::fromUtf8(row.text));
  }
  Tr::setDisplayLanguage(Tr::English);
}

TEST_F(MessageActionsPeerTest, TypeChangesAskExactlyWhereInformationIsLost) {
  loginAs(QStringLiteral("alice"));
  struct Row {
    const char* name;
    qint64* message;
    QAction* (TextMessageActions::*target)() const;
    TextMessageType targetType;
    const char* title;  // empty: sent without a question
    const char* question;
  };
  const Row rows[] = {
      {"regular to issue", &plainMessage, &TextMessageActions::changeTextMessageTypeToIssueAction,
       TextMessageType::Issue, "", ""},
      {"issue to meeting", &issueMessage, &TextMessageActions::changeTextMessageTypeToMeetingAction,
       TextMessageType::Meeting, "Convert to Meeting Confirmation",
       "If you convert this Issue to Meeting, the Issue-specific information will be lost.\r\n\r\nAre you sure?"},
      {"meeting to regular", &meetingMessage, &TextMessageActions::changeTextMessageTypeToRegularAction,
       TextMessageType::Regular, "Convert to Regular Message Confirmation",
       "If you convert this Meeting to Regular Message, the Meeting-specific information will be lost.\r\n\r\nAre "
       "you sure?"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const qint64 id = *row.message;
    TextMessageActions* set = actionsFor(id);
    // The action for the type the message has is hidden.
    const TextMessageType current = stored(id).textMessageType();
    for (QAction* action : {set->changeTextMessageTypeToRegularAction(), set->changeTextMessageTypeToIssueAction(),
                            set->changeTextMessageTypeToMeetingAction()}) {
      const bool isCurrent = action->text() == QStringLiteral("Turn into ") + current.displayName();
      EXPECT_EQ(action->isVisible(), !isCurrent) << action->text().toStdString();
    }
    QAction* action = (set->*row.target)();
    ASSERT_TRUE(isOffered(action));
    const int before = typeRequests();
    action->trigger();
    nextTurns();
    if (QByteArray(row.title).isEmpty()) {
      EXPECT_TRUE(openBoxes().isEmpty());
    } else {
      ASSERT_EQ(openBoxes().size(), 1);
      InteractiveConfirmationBox* box = openBoxes().first();
      EXPECT_TRUE(showsText(box, QString::fromUtf8(row.title)));
      EXPECT_EQ(questionOf(box), QString::fromUtf8(row.question));
      EXPECT_TRUE(box->yesAction()->isDestructive());
      EXPECT_EQ(typeRequests(), before);
      if (row.targetType == TextMessageType::Meeting) {
        writeScreenshot(stack->mainWindow(), QStringLiteral("convert-to-meeting-box"));
      }
      clickCell(cellOf(box, box->yesAction()));
    }
    ASSERT_TRUE(waitUntil([&] { return typeRequests() == before + 1; }));
    const auto sent = peer->lastReceivedAs<SetTextMessageTypeRequest>(NetworkMessageType::SetTextMessageTypeRequest);
    EXPECT_EQ(sent->textMessageId(), id);
    EXPECT_EQ(sent->textMessageType(), row.targetType);
    // The view learns of the new type only from the peer's event.
    EXPECT_TRUE(waitUntil([&] { return stored(id).textMessageType() == row.targetType; }));
    delete set;
  }
}

TEST_F(MessageActionsPeerTest, CancellingATypeChangeSendsNothingAndAReplyIsNeverOfferedAMeeting) {
  loginAs(QStringLiteral("bob"));
  TextMessageActions* reply = actionsFor(replyMessage);
  EXPECT_FALSE(reply->changeTextMessageTypeToMeetingAction()->isVisible());
  EXPECT_FALSE(reply->openDiscussionAction()->isVisible());
  delete reply;

  loginAs(QStringLiteral("alice"));
  TextMessageActions* set = actionsFor(issueMessage);
  set->changeTextMessageTypeToRegularAction()->trigger();
  nextTurns();
  ASSERT_EQ(openBoxes().size(), 1);
  QPointer<InteractiveConfirmationBox> box = openBoxes().first();
  clickCell(cellOf(box, box->cancelAction()));
  nextTurns();
  EXPECT_TRUE(box.isNull());
  EXPECT_EQ(typeRequests(), 0);
  EXPECT_EQ(stored(issueMessage).textMessageType(), TextMessageType::Issue);
}

TEST_F(MessageActionsPeerTest, DeletingAPlainMessageAsksOnceWithTwoParagraphs) {
  loginAs(QStringLiteral("alice"));
  TextMessageActions* set = actionsFor(plainMessage);
  set->deleteTextMessageAction()->trigger();
  nextTurns();
  ASSERT_EQ(openBoxes().size(), 1);
  InteractiveConfirmationBox* box = openBoxes().first();
  EXPECT_TRUE(showsText(box, QStringLiteral("Delete Regular Message Confirmation")));
  EXPECT_EQ(questionOf(box),
            QStringLiteral("The Regular Message will be permanently deleted for all users.<br/><br/>Are you sure?"));
  EXPECT_FALSE(box->body()->preConfirmationCheckBox()->isVisible());
  EXPECT_TRUE(box->yesAction()->isEnabled());
  clickCell(cellOf(box, box->yesAction()));
  ASSERT_TRUE(waitUntil([&] { return stored(plainMessage).isNull(); }));
  EXPECT_EQ(deleteRequests(), 1);
}

TEST_F(MessageActionsPeerTest, DeletingAMessageWithAFileNeedsThePreConfirmation) {
  peer->seedAttachment(withFileMessage, QStringLiteral("report.txt"), QByteArray("numbers"), QByteArray(), kAlice);
  loginAs(QStringLiteral("alice"));
  TextMessageActions* set = actionsFor(withFileMessage);
  set->deleteTextMessageAction()->trigger();
  nextTurns();
  ASSERT_EQ(openBoxes().size(), 1);
  InteractiveConfirmationBox* box = openBoxes().first();
  EXPECT_EQ(questionOf(box),
            QStringLiteral("The Regular Message will be permanently deleted for all users.<br/><br/>All attached "
                           "files will also be permanently deleted for all users.<br/><br/>Are you sure?"));
  EXPECT_FALSE(box->yesAction()->isEnabled());
  box->body()->preConfirmationCheckBox()->setChecked(true);
  nextTurns();
  EXPECT_TRUE(box->yesAction()->isEnabled());
  writeScreenshot(stack->mainWindow(), QStringLiteral("delete-message-with-file-box"));
  clickCell(cellOf(box, box->yesAction()));
  ASSERT_TRUE(waitUntil([&] { return stored(withFileMessage).isNull(); }));
}

TEST_F(MessageActionsPeerTest, DeletingTheHeadOfADiscussionAsksTwiceAndOnlyTheSecondYesSends) {
  loginAs(QStringLiteral("carol"));
  for (const bool confirmSecond : {false, true}) {
    SCOPED_TRACE(confirmSecond ? "second confirmed" : "second cancelled");
    TextMessageActions* set = actionsFor(headMessage);
    set->deleteTextMessageAction()->trigger();
    nextTurns();
    ASSERT_EQ(openBoxes().size(), 1);
    InteractiveConfirmationBox* first = openBoxes().first();
    clickCell(cellOf(first, first->yesAction()));
    nextTurns();
    EXPECT_EQ(deleteRequests(), 0);
    ASSERT_EQ(openBoxes().size(), 1);
    InteractiveConfirmationBox* second = openBoxes().first();
    EXPECT_TRUE(showsText(second, QStringLiteral("Delete Discussion Confirmation")));
    EXPECT_TRUE(questionOf(second).startsWith(QStringLiteral("The text message has a discussion.")));
    EXPECT_FALSE(second->yesAction()->isEnabled());
    if (!confirmSecond) {
      clickCell(cellOf(second, second->cancelAction()));
      nextTurns();
      EXPECT_EQ(deleteRequests(), 0);
      delete set;
      continue;
    }
    second->body()->preConfirmationCheckBox()->setChecked(true);
    nextTurns();
    writeScreenshot(stack->mainWindow(), QStringLiteral("delete-discussion-second-box"));
    clickCell(cellOf(second, second->yesAction()));
    // The head and its reply leave the view through the peer's events.
    ASSERT_TRUE(waitUntil([&] { return stored(headMessage).isNull() && stored(replyMessage).isNull(); }));
    EXPECT_EQ(deleteRequests(), 1);
    delete set;
  }
}

TEST_F(MessageActionsPeerTest, AMessageContextMenuBuiltFromTheSet) {
  QGuiApplication::clipboard()->setText(QStringLiteral("Notes for the file"));
  loginAs(QStringLiteral("carol"));
  auto* menu = new MMenu(stack->mainWindow());
  TextMessageActions* set = TextMessageActions::createImpl(headMessage, stack->viewContext, menu);
  nextTurns();
  menu->addAction(set->openDiscussionAction());
  for (QAction* action : set->allTextMessageActions()) menu->addAction(action);
  menu->addAction(set->copyTextMessageLinkAction());
  menu->popupIn(stack->mainWindow());
  nextTurns();
  writeScreenshot(stack->mainWindow(), QStringLiteral("message-context-menu"));
  EXPECT_NE(cellOf(menu, set->replyToTextMessageAction()), nullptr);
  QPointer<QAction> reply = set->replyToTextMessageAction();
  delete menu;
  EXPECT_TRUE(reply.isNull());
}

}  // namespace message_actions_test

namespace message_actions_test {

TEST_F(MessageActionsPeerTest, RegisteredSetsFillEveryMessageMenuAndGoWithTheMenu) {
  loginAs(QStringLiteral("alice"));
  TextMessageActions::registerInTextMessageMenus();
  auto& rows = TextMessageWidgetSlots::instance().menuRows;
  ASSERT_TRUE(rows.messageActions);
  auto* menu = new QObject;
  const TextMessageMenuRows::MessageActions actions = rows.messageActions(plainMessage, stack->viewContext, menu);
  const QList<QAction*> all{actions.reply,       actions.openDiscussion,    actions.copyTextMessageLink,
                            actions.editText,    actions.attachFile,        actions.attachFilesFromClipboard,
                            actions.attachScreenArea, actions.changeTypeToRegular, actions.changeTypeToIssue,
                            actions.changeTypeToMeeting, actions.deleteTextMessage};
  QSet<QAction*> distinct;
  for (QAction* action : all) {
    ASSERT_NE(action, nullptr);
    distinct.insert(action);
  }
  EXPECT_EQ(distinct.size(), 11);
  EXPECT_EQ(actions.changeTypeToIssue->text(), QStringLiteral("Turn into Issue"));
  EXPECT_EQ(actions.deleteTextMessage->text(), QStringLiteral("Delete Regular Message"));
  QPointer<QAction> reply = actions.reply;
  delete menu;
  EXPECT_TRUE(reply.isNull());
  rows.messageActions = nullptr;
}

}  // namespace message_actions_test
