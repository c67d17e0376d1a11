// The message widgets of a history pane over a profile logged in to the protocol peer: the unread
// fading marks a message read only while the bubble can be seen in the active window; creator
// details, layout sides and the combined text of title and body; pictures of own and other bubbles.
#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QVariantAnimation>

#include "HistoryPaneTestSupport.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "support/LocalFileTrap.h"
#include "support/Screenshot.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/text_message_widget/impl/CreatorLabelAndPicture.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "views/text_message_widget/impl/TextMessageBubbleDrawer.h"

namespace message_widget_peer_test {

using history_pane_test::HistoryPaneFixture;
using history_pane_test::localMorning;
using text_message_widget_impl::TextMessageBubbleDrawer;

namespace {

// A message makes its creator's name and picture only where they show or keep their place.
bool isShown(const QWidget* widget) { return widget && widget->isVisible(); }
bool isShown(const PaintedLabelText* name) { return name && !name->isHidden(); }

}  // namespace

class MessageWidgetPeerTest : public HistoryPaneFixture {
 protected:
  bool isUnreadLocally(qint64 id) const {
    return stack->model()->unreadTextMessagesSummary().unreadTextMessageIdsByRoomId(kTeamRoom).contains(id);
  }
  bool isReadAtPeer(qint64 id) const {
    return peer->store().textMessage(id).properties().textMessageReadTimestamps().contains(kAlice);
  }
  QVariantAnimation* fadeOf(qint64 id) const {
    auto* widget = messageWidget(id);
    return widget ? widget->bubble()->drawer()->unreadAnimation() : nullptr;
  }
};

TEST_F(MessageWidgetPeerTest, TheUnreadFadeMarksReadOnlyWhileVisibleInTheActiveWindow) {
  seed(4000, kAlice, localMorning(0), QStringLiteral("Mine"));
  seed(4001, kBob, localMorning(0, 1), QStringLiteral("Unread from bob"), true);
  startAndLogin();
  ASSERT_TRUE(isUnreadLocally(4001));
  openPane();
  QVariantAnimation* fade = fadeOf(4001);
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->state(), QAbstractAnimation::Running);
  EXPECT_EQ(fade->startValue().value<QColor>(), TextMessageBubbleDrawer::unreadColor(false));
  EXPECT_EQ(fade->endValue().value<QColor>(), QColor(0xFFFFFF));
  // The own, read message does not fade.
  EXPECT_EQ(fadeOf(4000)->state(), QAbstractAnimation::Stopped);

  // Another window becomes active: the fading pauses halfway and the message stays unread.
  animationDriver->advanceBy(700);
  // Qt starts the animation on its own clock's reading, which on a loaded machine may already be a
  // millisecond past the test driver's: what is held from here on is this time, not exactly 700.
  const int halfway = fade->currentTime();
  EXPECT_NEAR(halfway, 700, 10);
  QWidget other;
  other.resize(100, 100);
  other.show();
  QApplication::setActiveWindow(&other);
  view_util_test::nextTurns();
  EXPECT_EQ(fade->state(), QAbstractAnimation::Paused);
  animationDriver->advanceBy(5000);
  EXPECT_EQ(fade->currentTime(), halfway);
  EXPECT_TRUE(isUnreadLocally(4001));

  // Back in the active window but the pane hidden: still paused and unread.
  QApplication::setActiveWindow(stack->mainWindow());
  view_util_test::nextTurns();
  EXPECT_EQ(fade->state(), QAbstractAnimation::Running);
  pane->hide();
  EXPECT_EQ(fade->state(), QAbstractAnimation::Paused);
  animationDriver->advanceBy(5000);
  EXPECT_TRUE(isUnreadLocally(4001));
  EXPECT_FALSE(isReadAtPeer(4001));

  // Seen again: the fade goes on from where it stopped and its end marks the message read, at the
  // peer too.
  pane->show();
  ASSERT_EQ(fade->state(), QAbstractAnimation::Running);
  EXPECT_EQ(fade->currentTime(), halfway);
  animationDriver->advanceBy(600);
  EXPECT_TRUE(isUnreadLocally(4001));
  animationDriver->advanceBy(300);
  EXPECT_FALSE(isUnreadLocally(4001));
  EXPECT_TRUE(waitFor([&] { return isReadAtPeer(4001); }));
}

// A read bubble makes its fading only when it is asked for: whenever that is, the fading stands as
// one the bubble had made at once would, its colours those of the theme at the time and finished
// for a read message, and showing the bubble again does not run it.
TEST_F(MessageWidgetPeerTest, AFadeMadeWhenFirstAskedForStandsAsOneMadeWithTheBubble) {
  seed(4200, kAlice, localMorning(0), QStringLiteral("Mine, asked for in the light theme"));
  seed(4201, kBob, localMorning(0, 1), QStringLiteral("Unread from bob"), true);
  seed(4202, kAlice, localMorning(0, 2), QStringLiteral("Mine, asked for in the dark theme"));
  startAndLogin();
  openPane();
  struct Case {
    const char* name;
    qint64 id;
    bool dark;
    bool read;
  };
  const Case cases[] = {
      {"read, light", 4200, false, true},
      {"unread, light", 4201, false, false},
      {"read, first asked for after a switch to dark", 4202, true, true},
      {"read, asked for before the switch", 4200, true, true},
      {"unread, after the switch", 4201, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.dark && !MPalette::instance(pane.data())->isDark()) {
      stack->palette()->setDarkColors(QColor(0x808080));
      view_util_test::nextTurns();
    }
    ASSERT_NE(messageWidget(c.id), nullptr);
    const TextMessageBubbleDrawer* drawer = messageWidget(c.id)->bubble()->drawer();
    QVariantAnimation* fade = fadeOf(c.id);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fadeOf(c.id), fade);
    EXPECT_EQ(fade->duration(), 1500);
    EXPECT_EQ(fade->startValue().value<QColor>(), TextMessageBubbleDrawer::unreadColor(c.dark));
    EXPECT_EQ(fade->endValue().value<QColor>(), drawer->style().background);
    if (c.read) {
      EXPECT_EQ(fade->state(), QAbstractAnimation::Stopped);
      EXPECT_EQ(fade->currentTime(), fade->duration());
    } else {
      EXPECT_EQ(fade->state(), QAbstractAnimation::Running);
    }
  }
  pane->hide();
  pane->show();
  view_util_test::nextTurns();
  EXPECT_EQ(fadeOf(4200)->state(), QAbstractAnimation::Stopped);
  EXPECT_EQ(fadeOf(4200)->currentTime(), 1500);
  EXPECT_FALSE(isUnreadLocally(4200));
}

TEST_F(MessageWidgetPeerTest, AMessageThatArrivesInAHiddenPaneStaysUnread) {
  seed(4100, kAlice, localMorning(0), QStringLiteral("Mine"));
  startAndLogin();
  openPane();
  pane->hide();
  const TextMessage fresh = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("While away"));
  ASSERT_TRUE(waitFor([&] { return isUnreadLocally(fresh.textMessageId()); }));
  view_util_test::nextTurns();
  if (QVariantAnimation* fade = fadeOf(fresh.textMessageId())) {
    EXPECT_NE(fade->state(), QAbstractAnimation::Running);
  }
  EXPECT_TRUE(isUnreadLocally(fresh.textMessageId()));
}

TEST_F(MessageWidgetPeerTest, CreatorDetailsAndSidesFollowAuthorDayAndRoomType) {
  seed(5000, kBob, localMorning(0), QStringLiteral("Bob starts"));
  seed(5001, kBob, localMorning(0, 1), QStringLiteral("Bob goes on"));
  seed(5002, kAlice, localMorning(0, 2), QStringLiteral("Alice answers"));
  seed(5003, kBob, localMorning(1), QStringLiteral("Bob next day"));
  seed(5100, kBob, localMorning(0), QStringLiteral("Private words"), false, kSideRoom);
  startAndLogin();
  openPane();
  auto* first = messageWidget(5000);
  auto* followUp = messageWidget(5001);
  auto* mine = messageWidget(5002);
  auto* nextDay = messageWidget(5003);
  ASSERT_TRUE(first && followUp && mine && nextDay);
  EXPECT_TRUE(first->isCreatorDetailsToBeShown());
  EXPECT_FALSE(followUp->isCreatorDetailsToBeShown());
  EXPECT_TRUE(nextDay->isCreatorDetailsToBeShown());
  // A name or picture that does not show is not made.
  EXPECT_FALSE(isShown(followUp->creatorName()));
  ASSERT_TRUE(isShown(first->creatorName()));
  EXPECT_EQ(first->creatorName()->text(), QStringLiteral("bob"));
  // The follow-up keeps the picture's column: both bubbles start at the same x.
  EXPECT_EQ(first->bubble()->x(), followUp->bubble()->x());
  EXPECT_GT(first->bubble()->x(), DpiInfo(first).dipToLogicalX(32));
  // Own bubbles stand at the right edge, with no picture column.
  EXPECT_EQ(mine->bubble()->geometry().right(), mine->width() - 1 - DpiInfo(mine).dipToLogicalX(10));
  EXPECT_LT(first->bubble()->x(), mine->bubble()->x());
  EXPECT_FALSE(isShown(mine->userPicture()));

  // In a private room neither name nor picture shows.
  delete pane.data();
  openPane(kSideRoom);
  auto* privateMessage = messageWidget(5100);
  ASSERT_NE(privateMessage, nullptr);
  EXPECT_FALSE(isShown(privateMessage->creatorName()));
  EXPECT_FALSE(isShown(privateMessage->userPicture()));
  EXPECT_LT(privateMessage->bubble()->x(), DpiInfo(privateMessage).dipToLogicalX(32));
}

TEST_F(MessageWidgetPeerTest, TheCombinedTextOfTitleAndBodyIsSelectedAsOne) {
  seed(6000, kAlice, localMorning(0), QStringLiteral("Hello"));
  startAndLogin();
  openPane();
  auto* widget = messageWidget(6000);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->textLength(), 5);
  EXPECT_EQ(widget->text(), QStringLiteral("Hello"));
  widget->select(1, 3);
  int position = -1;
  int length = -1;
  bool whole = true;
  widget->getSelection(&position, &length, &whole);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(length, 3);
  EXPECT_FALSE(whole);
  widget->select(0, -1);
  widget->getSelection(&position, &length, &whole);
  EXPECT_TRUE(whole);
  widget->select(2, 0);
  widget->getSelection(&position, &length, &whole);
  EXPECT_EQ(length, 0);

  // A triple click on the text reports the whole text to the pane, whose selection survives the
  // widget. The bubble's centre lies on the text only while no footer stands beside it.
  widget->onTripleClick(widget->bubble()->body()->geometry().center() + widget->bubble()->pos());
  EXPECT_EQ(pane->selectionEngine()->selectedText(), QStringLiteral("Hello"));
  // A single click anywhere reports the click.
  QSignalSpy clicked(stack->viewContext.data(), &ViewContext::textMessageClicked);
  widget->onSingleClick(QPoint(1, 1));
  EXPECT_EQ(clicked.count(), 1);
}

// Bob's HTML and Markdown name a file and a FIFO as backgrounds, images and style sheets: the
// history shows and paints both messages without opening either.
TEST_F(MessageWidgetPeerTest, MarkupThatNamesLocalFilesIsShownWithoutOpeningThem) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  seed(6100, kBob, localMorning(0), trap.html(), false, kTeamRoom, 0, TextMessageType::Regular,
       TextMarkupType::TextHtml);
  seed(6101, kBob, localMorning(0, 1), trap.markdown(), false, kTeamRoom, 0, TextMessageType::Regular,
       TextMarkupType::TextMarkdown);
  startAndLogin();
  openPane(kTeamRoom, -1, QSize(600, 900));
  ASSERT_TRUE(waitFor([&] { return messageWidget(6100) != nullptr && messageWidget(6101) != nullptr; }));
  pane->grab();
  EXPECT_EQ(trap.check(), QStringList());
  EXPECT_TRUE(messageWidget(6100)->text().contains(QStringLiteral("styled")));
  EXPECT_TRUE(messageWidget(6101)->text().contains(QStringLiteral("inline")));
}

// In the history, a body that its bubble gives the width of its size hint is shown with its first
// layout (at the width it could have, where no line broke) where every line fits and nothing is
// placed from the right edge; a body whose text wraps, or is read from the right, is laid out at
// its width.
TEST_F(MessageWidgetPeerTest, ABodyShownAtTheWidthOfItsUnwrappedLinesIsLaidOutOnce) {
  struct Case {
    const char* name;
    qint64 id;
    QString text;
    bool keepsUnwrappedLayout;
  };
  const QList<Case> cases = {
      {"short", 7100, QStringLiteral("Short"), true},
      {"lines", 7101, QStringLiteral("First line\nand the second"), true},
      {"wrapping", 7102,
       QStringLiteral("It is. I also fixed the flaky test in the sync controller, which waited on a real timer "
                      "instead of the clock seam."),
       false},
      {"right to left", 7103, QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"), false},
  };
  for (qsizetype i = 0; i < cases.size(); ++i)
    seed(cases.at(i).id, kBob, localMorning(0, int(i)), cases.at(i).text);
  startAndLogin();
  openPane(kTeamRoom, -1, QSize(520, 640));
  pane->grab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(messageWidget(c.id), nullptr);
    const auto* body = messageWidget(c.id)->bubble()->body();
    ASSERT_TRUE(body->isVisible());
    const qreal textWidth = body->document()->textWidth();
    EXPECT_EQ(textWidth != body->contentsRect().width(), c.keepsUnwrappedLayout);
  }
}

TEST_F(MessageWidgetPeerTest, PicturesOfOwnAndOtherBubblesInLightAndDarkAndANarrowPane) {
  seed(7000, kBob, localMorning(0), QStringLiteral("Good morning! Is the build green again?"));
  seed(7001, kBob, localMorning(0, 1), QStringLiteral("Short"));
  seed(7002, kAlice, localMorning(0, 2),
       QStringLiteral("It is. I also fixed the flaky test in the sync controller, which waited on a real timer "
                      "instead of the clock seam."));
  seed(7003, kAlice, localMorning(0, 3), QStringLiteral("👍"));
  seed(7004, kBob, localMorning(1), QStringLiteral("int main() {\n  return 0;\n}"), false, kTeamRoom, 0,
       TextMessageType::Regular, TextMarkupType::TextCode);
  TextMessageProperties issue;
  issue.setIssueStatus(IssueStatus::InProgress);
  issue.setPriority(TextMessagePriority::High);
  issue.mutableTextMessageReadTimestamps().insert(kAlice, localMorning(1));
  peer->store().putTextMessage(TextMessage(7005, kBob, kTeamRoom, 0, TextMessageType::Issue, TextMarkupType::TextPlain,
                                           QStringLiteral("Crash when the room list is empty"), issue,
                                           localMorning(1, 1), localMorning(1, 1)));
  startAndLogin();
  openPane(kTeamRoom, -1, QSize(520, 640));
  ASSERT_NE(messageWidget(7000), nullptr);
  EXPECT_EQ(messageWidget(7005)->bubble()->drawer()->style().background, QColor(0xFED889));
  EXPECT_EQ(messageWidget(7002)->bubble()->drawer()->style().background, QColor(0xEFFDDE));
  writeScreenshot(pane.data(), QStringLiteral("history_pane_light"));

  stack->palette()->setDarkColors(QColor(0x808080));
  view_util_test::nextTurns();
  EXPECT_EQ(messageWidget(7002)->bubble()->drawer()->style().background, QColor(0x2B5278));
  EXPECT_EQ(messageWidget(7000)->bubble()->drawer()->style().background, QColor(0x202F40));
  writeScreenshot(pane.data(), QStringLiteral("history_pane_dark"));

  stack->palette()->setLightColors(QColor(0x808080));
  stack->mainWindow()->resize(320, 640);
  stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
  pane->setGeometry(stack->mainWidget()->rect());
  view_util_test::nextTurns();
  pane->scrollDown();
  for (auto* widget : messageWidgets()) {
    EXPECT_LE(widget->bubble()->geometry().right(), widget->width() - 1);
    EXPECT_GE(widget->bubble()->x(), 0);
  }
  writeScreenshot(pane.data(), QStringLiteral("history_pane_narrow"));
}

}  // namespace message_widget_peer_test

namespace message_widget_peer_test {

// Parts that later components build come through the slot table; a test fills a few with plain
// labels to watch the bubble create and drop them as its message changes.
class BubblePartsPeerTest : public MessageWidgetPeerTest {
 protected:
  void SetUp() override {
    MessageWidgetPeerTest::SetUp();
    TextMessageWidgetSlots& parts = TextMessageWidgetSlots::instance();
    parts.discussionLink = [](TextMessageWidgetNeeds*, QWidget* parent) {
      return new QLabel(QStringLiteral("Discussion"), parent);
    };
    parts.issueToolBar = [](qint64, ViewContext*, QWidget* parent) { return new QLabel(QStringLiteral("Issue"), parent); };
    parts.meetingToolBar = [](qint64, ViewContext*, QWidget* parent) {
      return new QLabel(QStringLiteral("Meeting"), parent);
    };
  }
  void TearDown() override {
    MessageWidgetPeerTest::TearDown();
    TextMessageWidgetSlots::instance() = TextMessageWidgetSlots();
  }

  static QString labelText(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    return label ? label->text() : QString();
  }
  void update(qint64 id, const std::function<void(TextMessage*)>& change) {
    TextMessage message = stack->engine()->textMessageEngine()->findTextMessageByTextMessageId(id);
    change(&message);
    stack->engine()->textMessageEngine()->updateTextMessage(message);
  }
};

TEST_F(BubblePartsPeerTest, PartsFollowCommentsTypeAndMarkup) {
  seed(8000, kBob, localMorning(0), QStringLiteral("Plan for the week"));
  startAndLogin();
  openPane();
  auto* bubble = messageWidget(8000)->bubble();
  EXPECT_EQ(bubble->discussionLink(), nullptr);
  EXPECT_EQ(bubble->toolBar(), nullptr);
  EXPECT_EQ(bubble->body()->type(), text_message_widget_impl::TextDocumentWidgetType::General);

  // A comment makes the discussion link appear; deleting the last one removes it.
  const TextMessage comment = peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Agreed"), 8000);
  ASSERT_FALSE(comment.isNull());
  ASSERT_TRUE(waitFor([&] { return bubble->discussionLink() != nullptr; }));
  ASSERT_TRUE(peer->deleteTextMessage(comment.textMessageId()));
  ASSERT_TRUE(waitFor([&] { return bubble->discussionLink() == nullptr; }));

  // Regular to issue adds the issue bar, issue to meeting replaces it, back to regular removes it.
  update(8000, [](TextMessage* m) { m->setTextMessageType(TextMessageType::Issue); });
  EXPECT_EQ(labelText(bubble->toolBar()), QStringLiteral("Issue"));
  update(8000, [](TextMessage* m) { m->setTextMessageType(TextMessageType::Meeting); });
  EXPECT_EQ(labelText(bubble->toolBar()), QStringLiteral("Meeting"));
  EXPECT_EQ(bubble->drawer()->style().background, QColor(0xE0EAF1));
  update(8000, [](TextMessage* m) { m->setTextMessageType(TextMessageType::Regular); });
  EXPECT_EQ(bubble->toolBar(), nullptr);

  // Markdown keeps the general body; code replaces it by a code body with line numbers.
  auto* generalBody = bubble->body();
  update(8000, [](TextMessage* m) { m->setTextMarkupType(TextMarkupType::TextMarkdown); });
  EXPECT_EQ(bubble->body(), generalBody);
  update(8000, [](TextMessage* m) {
    m->setTextMarkupType(TextMarkupType::TextCode);
    m->setText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10"));
  });
  auto* code = dynamic_cast<text_message_widget_impl::TextMessageContentBodyCodeFormatWidget*>(bubble->body());
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(bubble->text(), QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10"));
  EXPECT_GT(code->lineNumberWidth(), DpiInfo(code).dipToLogicalX(15));
}

}  // namespace message_widget_peer_test

namespace message_widget_peer_test {

namespace {

// What a message widget shows and answers at a width, to compare one widget with another.
struct MessageAtWidth {
  int height = 0;
  QRect bubble;
  QRect body;
  QRect lastLine;
  QImage picture;
  QList<int> fuzzyHits;
  QList<int> exactHits;
  QList<QRect> textRects;

  bool operator==(const MessageAtWidth&) const = default;
};

// Shapes and lays out nothing itself: counts how often the layout sizes it, which Qt does each time
// it shapes the text around it for a layout.
class ShapingCounter : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  static constexpr int kObjectType = QTextFormat::UserObject + 40;

  QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override {
    ++count;
    return QSizeF(1, 1);
  }
  void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}

  int count = 0;
};

}  // namespace

// A history lays a body that wraps out once, at its width, instead of unwrapped for the size hint
// and then at its width. It must show and answer exactly what a widget does that lays its body out
// unwrapped first: at each pane width, and after the pane grows or shrinks.
class WrappingBodyPeerTest : public MessageWidgetPeerTest {
 protected:
  struct Case {
    const char* name;
    QString text;
    TextMarkupType markup = TextMarkupType::TextPlain;
    // Laid out once at 300 pixels: the text wraps there, and a line that broke proves it wider.
    bool laidOutOnce = true;
  };

  // A widget made as the history makes one, in a host as wide as the pane's viewport; the body is
  // laid out unwrapped first where asked.
  text_message_widget_impl::TextMessageWidgetImpl* made(qint64 id, int width, bool unwrappedFirst,
                                                         ShapingCounter* counter = nullptr) {
    auto* host = new QWidget(stack->mainWidget());
    m_hosts.append(host);
    host->resize(width, 10);
    auto* needs = new text_message_pane_impl::TextMessageWidgetNeedsImpl(pane.data(), id);
    auto* widget = static_cast<text_message_widget_impl::TextMessageWidgetImpl*>(
        TextMessageWidget::createImpl(needs, host));
    needs->setParent(widget);
    auto* body = widget->bubble()->body();
    if (counter) {
      QTextDocument* document = body->documentAsIs();
      document->documentLayout()->registerHandler(ShapingCounter::kObjectType, counter);
      QTextCharFormat format;
      format.setObjectType(ShapingCounter::kObjectType);
      QTextCursor cursor(document);
      cursor.movePosition(QTextCursor::End);
      cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }
    if (unwrappedFirst) body->sizeHint();
    host->show();
    return widget;
  }

  // Measured and placed as the history's pile does, then shown, painted and hit.
  static MessageAtWidth shown(text_message_widget_impl::TextMessageWidgetImpl* widget, int width) {
    widget->parentWidget()->resize(width, 10);
    MessageAtWidth at;
    at.height = widget->heightForWidth(width);
    widget->setGeometry(0, 0, width, at.height);
    widget->show();
    view_util_test::nextTurns();
    auto* body = widget->bubble()->body();
    at.bubble = widget->bubble()->geometry();
    at.body = body->geometry();
    at.lastLine = body->lastLineGeometry();
    // The bubble's: the creator's picture beside it may still be on its way.
    at.picture = widget->bubble()->grab().toImage();
    for (int y = 0; y < at.height; y += 4) {
      for (int x = 0; x < width; x += 4) {
        at.fuzzyHits.append(widget->textPositionAt(QPoint(x, y), Qt::FuzzyHit));
        at.exactHits.append(widget->textPositionAt(QPoint(x, y), Qt::ExactHit));
      }
    }
    for (int position = 0; position < widget->textLength(); position += 3)
      at.textRects.append(widget->textRect(position, 3));
    return at;
  }

  static void expectSame(const MessageAtWidth& once, const MessageAtWidth& unwrappedFirst) {
    EXPECT_EQ(once.height, unwrappedFirst.height);
    EXPECT_EQ(once.bubble, unwrappedFirst.bubble);
    EXPECT_EQ(once.body, unwrappedFirst.body);
    EXPECT_EQ(once.lastLine, unwrappedFirst.lastLine);
    EXPECT_TRUE(once.picture == unwrappedFirst.picture);
    EXPECT_EQ(once.fuzzyHits, unwrappedFirst.fuzzyHits);
    EXPECT_EQ(once.exactHits, unwrappedFirst.exactHits);
    EXPECT_EQ(once.textRects, unwrappedFirst.textRects);
  }

  QList<Case> cases() const {
    const QString sentence = QStringLiteral("It is. I also fixed the flaky test in the sync controller, which waited");
    return {
        {"long plain", sentence + QStringLiteral(" on a real timer instead of the clock seam.")},
        {"emoji", QStringLiteral("Launch \U0001F680 is done, thanks to everyone who tested the build \U0001F600 "
                                 "over the weekend \U0001F44D")},
        {"link", QStringLiteral("The notes are at https://wiki.example/notes/2026/03/planning-of-the-release "
                                "and the board at https://board.example/x")},
        {"mixed directions", QStringLiteral("The customer wrote \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD "
                                            "\u05DE\u05D4 \u05E9\u05DC\u05D5\u05DE\u05DA in the ticket, twice today")},
        {"right to left", QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD \u05DE\u05D4 "
                                         "\u05E9\u05DC\u05D5\u05DE\u05DA \u05D4\u05D9\u05D5\u05DD \u05D1\u05D1\u05D5"
                                         "\u05E7\u05E8 \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD \u05DE\u05D4"),
         TextMarkupType::TextPlain, false},
        {"list", QStringLiteral("- first, short\n- the second item of the list is long enough to wrap at most widths"),
         TextMarkupType::TextMarkdown},
        {"quote", QStringLiteral("> quoted words of the earlier message that run over more than one line\n\n"
                                 "and an answer"),
         TextMarkupType::TextMarkdown},
        {"a long word", QStringLiteral("See ") + QString(90, QLatin1Char('x')) + QStringLiteral(" there")},
        {"room for the time", sentence + QStringLiteral(" on a timer.")},
        {"no room for the time", sentence + QStringLiteral(" on a real timer instead of the seam of the clocks")},
        {"short lines", QStringLiteral("Short\nand the second"), TextMarkupType::TextPlain, false},
        // A tab is as wide as the way to its next stop, which the unwrapped line puts elsewhere.
        {"tabs", QStringLiteral("Name\tState\tOwner\tDue\nbuild\tgreen\tbob\ttoday\tand a note long enough to wrap"),
         TextMarkupType::TextPlain, false},
    };
  }

  void SetUp() override {
    MessageWidgetPeerTest::SetUp();
    // A time of a fixed width, for the footer beside the last line or below it.
    TextMessageWidgetSlots::instance().timeLabel = [](TextMessageWidgetNeeds*, QWidget* parent) {
      return new QLabel(QStringLiteral("09:41"), parent);
    };
  }
  void TearDown() override {
    qDeleteAll(m_hosts);
    MessageWidgetPeerTest::TearDown();
    TextMessageWidgetSlots::instance() = TextMessageWidgetSlots();
  }

 private:
  QList<QWidget*> m_hosts;
};

TEST_F(WrappingBodyPeerTest, AWrappingBodyLaidOutOnceShowsWhatItDoesLaidOutUnwrappedFirst) {
  const QList<Case> table = cases();
  for (qsizetype i = 0; i < table.size(); ++i)
    seed(9100 + i, i % 2 ? kAlice : kBob, localMorning(0, int(i)), table.at(i).text, false, kTeamRoom, 0,
         TextMessageType::Regular, table.at(i).markup);
  startAndLogin();
  openPane(kTeamRoom, -1, QSize(640, 480));
  const QList<std::pair<int, QList<int>>> widths = {{260, {420, 220}}, {420, {700, 300}}, {700, {1100, 420}}};
  for (qsizetype i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table.at(i).name);
    for (const auto& [width, resized] : widths) {
      SCOPED_TRACE(width);
      auto* once = made(9100 + i, width, false);
      auto* unwrappedFirst = made(9100 + i, width, true);
      for (const int next : QList<int>{width} + resized) {
        SCOPED_TRACE(next);
        const MessageAtWidth onceAt = shown(once, next);
        expectSame(onceAt, shown(unwrappedFirst, next));
      }
    }
  }
}

// The saving itself: a body that wraps is shaped for one layout where it was shaped for two, until
// it is placed and shown. Its shaping is counted by an object of its own at its end, which Qt sizes
// each time it shapes the text around it.
TEST_F(WrappingBodyPeerTest, AWrappingBodyIsShapedOnceWhereItWasShapedTwice) {
  const QList<Case> table = cases();
  for (qsizetype i = 0; i < table.size(); ++i)
    seed(9100 + i, kBob, localMorning(0, int(i)), table.at(i).text, false, kTeamRoom, 0, TextMessageType::Regular,
         table.at(i).markup);
  startAndLogin();
  openPane(kTeamRoom, -1, QSize(640, 480));
  const int width = 300;
  const auto shapedUntilShown = [&](qint64 id, bool unwrappedFirst) {
    ShapingCounter counter;
    auto* widget = made(id, width, unwrappedFirst, &counter);
    widget->setGeometry(0, 0, width, widget->heightForWidth(width));
    widget->show();
    view_util_test::nextTurns();
    const int shaped = counter.count;
    delete widget;
    return shaped;
  };
  for (qsizetype i = 0; i < table.size(); ++i) {
    // The counting object is no emoji: a body that fits is laid out unwrapped for its size hint.
    if (!table.at(i).laidOutOnce) continue;
    SCOPED_TRACE(table.at(i).name);
    const int once = shapedUntilShown(9100 + i, false);
    const int unwrappedFirst = shapedUntilShown(9100 + i, true);
    EXPECT_GE(once, 1);
    EXPECT_LE(once * 2, unwrappedFirst);
  }
}

}  // namespace message_widget_peer_test

#include "MessageWidgetPeerTest.moc"
