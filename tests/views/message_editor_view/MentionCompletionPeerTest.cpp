// Mention completion against a profile stack logged in to the protocol peer: what an "@" before
// the cursor offers from the room's users, how the highlight moves, what choosing inserts, and how
// the list follows users created and deleted on the server.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "tests/views/message_kit/MessageKitPeerFixture.h"
#include "support/Screenshot.h"
#include "views/message_editor_view/impl/TextCompleterImpl.h"
#include "widgets/mlabel/MLabel.h"

namespace mention_completion_peer_test {

using message_kit_peer_test::MessageKitPeerFixture;
using text_message_editor_view_impl::CompletionsWidget;
using text_message_editor_view_impl::TextCompleterImpl;
using view_util_test::nextTurns;

class MentionCompletionPeerTest : public MessageKitPeerFixture {
 protected:
  void SetUp() override {
    MessageKitPeerFixture::SetUp();
    if (HasFatalFailure()) return;
    watched = new QWidget(stack->mainWidget());
    watched->setGeometry(0, 260, 480, 100);
    watched->show();
    editor = new QWidget(watched);
    completer = new TextCompleterImpl(kTeamRoom, stack->viewContext, watched, watched);
    completions = std::make_unique<QSignalSpy>(completer, &TextCompleter::complete);
  }

  // The text with the cursor at its end (or at the position given).
  void typeText(const QString& text, int cursor = -1) {
    document.setPlainText(text);
    completer->showAvailableCompletions(editor, QRect(), &document, cursor < 0 ? int(text.size()) : cursor);
  }

  QList<qint64> shownUserIds() const {
    QList<qint64> ids;
    for (const auto* entry : completer->completionsWidget()->entries()) {
      if (!entry->isHidden()) ids.append(entry->userId());
    }
    return ids;
  }

  QWidget* watched = nullptr;
  QWidget* editor = nullptr;
  TextCompleterImpl* completer = nullptr;
  QTextDocument document;
  std::unique_ptr<QSignalSpy> completions;
};

TEST_F(MentionCompletionPeerTest, AnAtOffersTheRoomsUsersAndChoosingCompletesTheName) {
  typeText(QStringLiteral("hello @"));
  ASSERT_TRUE(completer->isActive());
  EXPECT_EQ(shownUserIds(), (QList<qint64>{kAlice, kBob, kCarol}));
  CompletionsWidget* list = completer->completionsWidget();
  EXPECT_EQ(list->currentSelectedUserId(), kAlice);
  EXPECT_EQ(list->entries().at(1)->userNameLabel()->text(), QStringLiteral("@bob"));
  // Directly on top of the editor view, as wide as it.
  EXPECT_EQ(list->geometry().bottom(), watched->geometry().top() - 1);
  EXPECT_EQ(list->width(), watched->width());
  writeScreenshot(stack->mainWindow(), QStringLiteral("mention-completion"));

  typeText(QStringLiteral("hello @BO"));
  ASSERT_TRUE(completer->isActive());
  EXPECT_EQ(shownUserIds(), QList<qint64>{kBob});
  EXPECT_EQ(list->currentSelectedUserId(), kBob);
  completer->completeCurrent();
  ASSERT_EQ(completions->count(), 1);
  EXPECT_EQ(completions->first().at(0).toInt(), 7);
  EXPECT_EQ(completions->first().at(1).toString(), QStringLiteral("bob"));
  EXPECT_FALSE(completer->isActive());

  // A click on an entry with the mouse chooses it.
  typeText(QStringLiteral("hi @"));
  ASSERT_TRUE(completer->isActive());
  QWidget* carolsEntry = nullptr;
  for (auto* entry : list->entries()) {
    if (entry->userId() == kCarol) carolsEntry = entry;
  }
  ASSERT_NE(carolsEntry, nullptr);
  ASSERT_TRUE(carolsEntry->isVisible());
  QTest::mouseClick(carolsEntry, Qt::LeftButton, {}, carolsEntry->rect().center());
  ASSERT_EQ(completions->count(), 2);
  EXPECT_EQ(completions->last().at(0).toInt(), 4);
  EXPECT_EQ(completions->last().at(1).toString(), QStringLiteral("carol"));
  EXPECT_FALSE(completer->isActive());

  // "@@al": the mention's "@" is the second one.
  typeText(QStringLiteral("@@al"));
  ASSERT_TRUE(completer->isActive());
  EXPECT_EQ(completer->completionStart(), 2);
  completer->completeCurrent();
  ASSERT_EQ(completions->count(), 3);
  EXPECT_EQ(completions->last().at(0).toInt(), 2);
  EXPECT_EQ(completions->last().at(1).toString(), QStringLiteral("alice"));
}

TEST_F(MentionCompletionPeerTest, NothingOpensOutsideAMention) {
  const QList<std::pair<QString, int>> cases = {
      {QStringLiteral("@al."), -1},        // a full stop ends the mention
      {QStringLiteral("me@al"), -1},       // in the middle of a word
      {QStringLiteral("@zed"), -1},        // nobody matches
      {QStringLiteral("@al"), 0},          // the cursor before the "@"
      {QString(), 0},                      // an empty block
      {QStringLiteral("plain words"), -1},
  };
  typeText(QStringLiteral("@"));
  ASSERT_TRUE(completer->isActive());
  for (const auto& [text, cursor] : cases) {
    SCOPED_TRACE(text.toStdString());
    typeText(QStringLiteral("@"));
    typeText(text, cursor);
    EXPECT_FALSE(completer->isActive());
    EXPECT_TRUE(completer->matchingUserIds().isEmpty());
  }
  // A choice with no mention under way inserts nothing.
  completer->onCompletionSelected(kBob);
  EXPECT_EQ(completions->count(), 0);
}

TEST_F(MentionCompletionPeerTest, TheHighlightMovesOverVisibleEntriesAndFollowsDeletions) {
  typeText(QStringLiteral("@"));
  CompletionsWidget* list = completer->completionsWidget();
  ASSERT_TRUE(list);
  completer->highlightPrevCompletion();
  EXPECT_EQ(list->currentSelectedUserId(), kAlice);  // Up on the first stays
  completer->highlightNextCompletion();
  completer->highlightNextCompletion();
  EXPECT_EQ(list->currentSelectedUserId(), kCarol);
  completer->highlightNextCompletion();
  EXPECT_EQ(list->currentSelectedUserId(), kCarol);
  completer->highlightPrevCompletion();
  EXPECT_EQ(list->currentSelectedUserId(), kBob);
  EXPECT_TRUE(list->entries().at(1)->isHighlighted());
  EXPECT_FALSE(list->entries().at(0)->isHighlighted());

  // Bob leaves the server: the highlight moves to the entry below, and completing takes carol.
  peer->removeAccount(QStringLiteral("bob"));
  ASSERT_TRUE(peer->store().removeUser(kBob));
  peer->announceDataSyncRequired({kAlice});
  ASSERT_TRUE(waitUntil([&] { return list->totalCompletionsCount() == 2; }));
  EXPECT_EQ(list->currentSelectedUserId(), kCarol);
  completer->completeCurrent();
  ASSERT_EQ(completions->count(), 1);
  EXPECT_EQ(completions->first().at(1).toString(), QStringLiteral("carol"));
}

TEST_F(MentionCompletionPeerTest, AUserGoneBeforeTheChoiceIsNotInserted) {
  typeText(QStringLiteral("@b"));
  ASSERT_TRUE(completer->isActive());
  completer->onCompletionSelected(kCarol);  // not among the matches
  EXPECT_EQ(completions->count(), 0);
  EXPECT_FALSE(completer->isActive());
}

}  // namespace mention_completion_peer_test
