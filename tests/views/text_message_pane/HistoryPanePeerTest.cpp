// The history pane over a profile logged in to the protocol peer: date bars per local day, messages
// placed by id as they arrive, a view at the bottom kept there, scrolling to a message and to a
// date, widgets only for the items in view, edits and deletions followed.
#include <QClipboard>
#include <QPainter>
#include <QTest>

#include <climits>
#include <map>
#include <tuple>
#include <optional>

#include "HistoryPaneTestSupport.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "look/ColorUtil.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"

namespace history_pane_peer_test {

using history_pane_test::HistoryPaneFixture;
using history_pane_test::localMorning;

class HistoryPanePeerTest : public HistoryPaneFixture {};

// Counts the widgets made on a parent, as they are added to it.
class ChildCounter : public QObject {
 public:
  ChildCounter(QWidget* parent, int* count) : m_parent(parent), m_count(count) { parent->installEventFilter(this); }
  ~ChildCounter() override { m_parent->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType()) ++*m_count;
    return false;
  }

 private:
  QWidget* m_parent;
  int* m_count;
};

TEST_F(HistoryPanePeerTest, DateBarsFollowEveryChangeOfLocalDayFromOneIdToTheNext) {
  seed(100, kAlice, localMorning(0), QStringLiteral("a"));
  seed(101, kBob, localMorning(0, 5), QStringLiteral("b"));
  seed(102, kBob, localMorning(1), QStringLiteral("c"));
  seed(103, kAlice, localMorning(2), QStringLiteral("d"));
  seed(104, kBob, localMorning(2, 1), QStringLiteral("e"));
  // Created on the first day but with a later id: a bar of its own after the third day.
  seed(105, kBob, localMorning(0, 30), QStringLiteral("f"));
  startAndLogin();
  openPane();
  EXPECT_EQ(itemsText(), QStringList({"D10", "100", "101", "D11", "102", "D12", "103", "104", "D10", "105"}));
}

TEST_F(HistoryPanePeerTest, CreatedMessagesArePlacedByIdAndTheirDaysKeepTheirBars) {
  seed(1000, kAlice, localMorning(0), QStringLiteral("first"));
  seed(1010, kBob, localMorning(0, 1), QStringLiteral("second"));
  seed(1020, kBob, localMorning(0, 2), QStringLiteral("third"));
  startAndLogin();
  openPane();
  auto* discussion = static_cast<text_message_pane_impl::TextMessagePaneImpl*>(
      text_message_pane::TextMessagePane::createImpl(kTeamRoom, 1000, stack->viewContext, stack->mainWidget()));
  std::unique_ptr<QWidget> discussionOwner(discussion);
  QSignalSpy inserted(stackView(), &history_pane_test::TextMessageStackView::itemsInserted);

  // A message of the next day between two messages of the first: the rest of the first day gets
  // its bar again.
  TextMessageEngine* messages = stack->engine()->textMessageEngine();
  messages->createTextMessage(TextMessage(1005, kBob, kTeamRoom, 0, TextMessageType::Regular,
                                          TextMarkupType::TextPlain, QStringLiteral("between"), TextMessageProperties(),
                                          localMorning(1), localMorning(1)));
  EXPECT_EQ(itemsText(), QStringList({"D10", "1000", "D11", "1005", "D10", "1010", "1020"}));
  EXPECT_GE(inserted.count(), 3);

  // A reply stays out of the main history and goes into its discussion, after the parent.
  messages->createTextMessage(TextMessage(1030, kBob, kTeamRoom, 1000, TextMessageType::Regular,
                                          TextMarkupType::TextPlain, QStringLiteral("reply"), TextMessageProperties(),
                                          localMorning(1, 5), localMorning(1, 5)));
  EXPECT_EQ(itemsText(), QStringList({"D10", "1000", "D11", "1005", "D10", "1010", "1020"}));
  QStringList discussionItems;
  for (int i = 0; i < discussion->stackView()->itemCount(); ++i) {
    if (auto* item = dynamic_cast<history_pane_test::TextMessageWidgetStackViewItem*>(
            discussion->stackView()->itemAt(i)))
      discussionItems << QString::number(item->textMessageId());
  }
  EXPECT_EQ(discussionItems, QStringList({"1000", "1030"}));

  // Deleting the only message of a day removes its bar; the first day's bars merge back only by
  // the rules of insertion, so the second bar of day 10 stays.
  messages->deleteTextMessageByTextMessageId(1005);
  EXPECT_EQ(itemsText(), QStringList({"D10", "1000", "D10", "1010", "1020"}));
}

TEST_F(HistoryPanePeerTest, AViewAtTheBottomStaysThereAndAViewAboveDoesNotMove) {
  peer->store().addTextMessages(kTeamRoom, kAlice, 60, localMorning(0), 60'000);
  startAndLogin();
  openPane();
  ASSERT_GT(stackView()->maxVerticalOffset(), 0);
  EXPECT_TRUE(stackView()->isAtBottom());

  const TextMessage fresh = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Fresh news"));
  ASSERT_FALSE(fresh.isNull());
  ASSERT_TRUE(waitFor([&] { return stackView()->indexOfTextMessageItem(fresh.textMessageId()) >= 0; }));
  view_util_test::nextTurns();
  EXPECT_EQ(itemsText().last(), QString::number(fresh.textMessageId()));
  EXPECT_TRUE(stackView()->isAtBottom());
  EXPECT_NE(messageWidget(fresh.textMessageId()), nullptr);

  stackView()->scrollUp();
  const int topItemWidgets = int(messageWidgets().size());
  const TextMessage later = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Later news"));
  ASSERT_TRUE(waitFor([&] { return stackView()->indexOfTextMessageItem(later.textMessageId()) >= 0; }));
  view_util_test::nextTurns();
  EXPECT_EQ(stackView()->verticalOffset(), 0);
  EXPECT_EQ(messageWidget(later.textMessageId()), nullptr);
  EXPECT_EQ(int(messageWidgets().size()), topItemWidgets);
}

// Messages created one event after another, as a server announces them in a burst, before the
// event loop turns again. A view at the bottom lays out once when they are all in: it makes
// widgets only for the rows it then shows and ends at the bottom with the last of them in view,
// after the day's bar. A view above stays and makes none; so does a view that the user moves
// before that layout.
TEST_F(HistoryPanePeerTest, ABurstOfMessagesLaysOutOnceWhereTheViewStands) {
  constexpr int kBurst = 150;
  peer->store().addTextMessages(kTeamRoom, kAlice, 60, localMorning(0), 60'000);
  startAndLogin();
  const struct {
    const char* name;
    bool fromTheBottom;
    int movedByTheUser;  // before the layout, from where the view stands
  } cases[] = {
      {"at the bottom", true, 0},
      {"above", false, 0},
      {"at the bottom, moved by the user", true, -100},
  };
  TextMessageEngine* messages = stack->engine()->textMessageEngine();
  qint64 nextId = 50'000;
  int day = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    delete pane.data();
    openPane();
    if (!c.fromTheBottom) stackView()->setVerticalOffset(stackView()->maxVerticalOffset() / 2);
    view_util_test::nextTurns();
    ASSERT_EQ(stackView()->isAtBottom(), c.fromTheBottom);
    const QStringList itemsBefore = itemsText();
    // The topmost message in view and where it is.
    const auto firstVisible = [this] {
      std::pair<qint64, int> visible{-1, -1};
      stackView()->findFirstVisibleTextMessageItem(&visible.first, &visible.second);
      return visible;
    };
    int widgetsMade = 0;
    ChildCounter counter(stackView()->viewport(), &widgetsMade);

    // Each burst on a day of its own, after those before it.
    ++day;
    QStringList burst{QStringLiteral("D%1").arg(10 + day)};
    for (int i = 0; i < kBurst; ++i, ++nextId) {
      messages->createTextMessage(TextMessage(nextId, kBob, kTeamRoom, 0, TextMessageType::Regular,
                                              TextMarkupType::TextPlain, QStringLiteral("Burst %1").arg(i),
                                              TextMessageProperties(), localMorning(day, i), localMorning(day, i)));
      burst << QString::number(nextId);
    }
    if (c.movedByTheUser != 0) stackView()->scrollContentsBy(c.movedByTheUser);
    const auto visibleBefore = firstVisible();
    view_util_test::nextTurns();

    EXPECT_EQ(itemsText(), itemsBefore + burst);
    if (c.fromTheBottom && c.movedByTheUser == 0) {
      EXPECT_TRUE(stackView()->isAtBottom());
      EXPECT_NE(messageWidget(nextId - 1), nullptr);
      // The rows in view now, their date bar among them: one widget each.
      const int rowsInView =
          int(stackView()->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size());
      EXPECT_LE(widgetsMade, rowsInView);
    } else {
      EXPECT_EQ(firstVisible(), visibleBefore);
      EXPECT_FALSE(stackView()->isAtBottom());
      EXPECT_EQ(messageWidget(nextId - 1), nullptr);
    }
  }
}

// A hidden history makes no widgets: a message arriving meanwhile gets its widget when the history
// shows again, whether or not the viewport takes a new size then.
TEST_F(HistoryPanePeerTest, AMessageArrivingWhileTheHistoryIsHiddenGetsItsWidgetWhenItShowsAgain) {
  peer->store().addTextMessages(kTeamRoom, kAlice, 60, localMorning(0), 60'000);
  startAndLogin();
  const struct {
    const char* name;
    int widthChangeWhileShown;
    int widthChange;
  } cases[] = {{"same size", 0, 0}, {"same size after a resize while shown", -30, 0}, {"narrower", 0, -40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openPane();
    if (c.widthChangeWhileShown != 0) {
      pane->resize(pane->width() + c.widthChangeWhileShown, pane->height());
      view_util_test::nextTurns();
    }
    ASSERT_TRUE(stackView()->isAtBottom());
    pane->hide();
    const TextMessage fresh = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("News while away"));
    ASSERT_FALSE(fresh.isNull());
    ASSERT_TRUE(waitFor([&] { return stackView()->indexOfTextMessageItem(fresh.textMessageId()) >= 0; }));
    view_util_test::nextTurns();
    EXPECT_EQ(messageWidget(fresh.textMessageId()), nullptr) << "hidden: no widget yet";

    pane->resize(pane->width() + c.widthChange, pane->height());
    pane->show();
    view_util_test::nextTurns();
    EXPECT_TRUE(stackView()->isAtBottom());
    auto* widget = messageWidget(fresh.textMessageId());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    const int index = stackView()->indexOfTextMessageItem(fresh.textMessageId());
    EXPECT_EQ(widget->geometry(), stackView()->itemAt(index)->widgetGeometryInViewport());
    delete pane.data();
    view_util_test::nextTurns();
  }
}

// A history made hidden (a room opening) lays out nothing until it shows; it then shows what one
// laid out at the bottom while hidden shows: the same offset and the same widgets in the same
// places. What is asked for meanwhile still holds: a message arriving, or a message to show.
TEST_F(HistoryPanePeerTest, AHistoryMadeHiddenShowsWhatOneLaidOutWhileHiddenShows) {
  const QList<qint64> ids = peer->store().addTextMessages(kTeamRoom, kAlice, 120, localMorning(0), 60'000);
  startAndLogin();
  stack->mainWindow()->resize(480, 360);
  stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
  const auto makeHidden = [&] {
    auto* made = static_cast<text_message_pane_impl::TextMessagePaneImpl*>(
        text_message_pane::TextMessagePane::createImpl(kTeamRoom, -1, stack->viewContext, stack->mainWidget()));
    made->setGeometry(stack->mainWidget()->rect());
    return made;
  };
  const auto shown = [&](text_message_pane_impl::TextMessagePaneImpl* made) {
    made->show();
    view_util_test::nextTurns();
    std::map<qint64, QRect> widgets;
    for (QWidget* child : made->stackView()->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (auto* widget = dynamic_cast<text_message_widget_impl::TextMessageWidgetImpl*>(child))
        widgets[widget->textMessageId()] = widget->geometry();
    }
    return std::make_tuple(made->stackView()->verticalOffset(), made->stackView()->maxVerticalOffset(), widgets);
  };

  // The reference: laid out at the end while hidden, by the rows' estimates.
  QPointer<text_message_pane_impl::TextMessagePaneImpl> eager = makeHidden();
  eager->stackView()->setVerticalOffset(1);
  ASSERT_GT(eager->stackView()->maxVerticalOffset(), 0);
  const auto expected = shown(eager);
  delete eager.data();
  ASSERT_GT(std::get<1>(expected), 0);
  ASSERT_EQ(std::get<0>(expected), std::get<1>(expected));
  ASSERT_TRUE(std::get<2>(expected).count(ids.last()));

  pane = makeHidden();
  EXPECT_EQ(stackView()->maxVerticalOffset(), 0) << "nothing laid out while hidden";
  EXPECT_TRUE(stackView()->isAtBottom());
  EXPECT_EQ(shown(pane), expected);
  delete pane.data();

  pane = makeHidden();
  const TextMessage fresh = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("News before the first look"));
  ASSERT_FALSE(fresh.isNull());
  ASSERT_TRUE(waitFor([&] { return stackView()->indexOfTextMessageItem(fresh.textMessageId()) >= 0; }));
  view_util_test::nextTurns();
  const auto withFresh = shown(pane);
  EXPECT_EQ(std::get<0>(withFresh), std::get<1>(withFresh)) << "at the bottom";
  EXPECT_TRUE(std::get<2>(withFresh).count(fresh.textMessageId()));
  delete pane.data();

  pane = makeHidden();
  const qint64 early = ids.at(10);
  pane->scrollToTextMessage(early);
  const auto atEarly = shown(pane);
  EXPECT_LT(std::get<0>(atEarly), std::get<1>(atEarly)) << "not taken back to the bottom";
  EXPECT_TRUE(std::get<2>(atEarly).count(early));
}

TEST_F(HistoryPanePeerTest, OnlyTheItemsInViewHaveWidgetsAndMeasuredHeightsStay) {
  const QList<qint64> ids = peer->store().addTextMessages(kTeamRoom, kAlice, 300, localMorning(0), 60'000);
  startAndLogin();
  openPane();
  EXPECT_EQ(stackView()->itemCount(), 300 + 1);
  const auto widgets = messageWidgets();
  EXPECT_GT(widgets.size(), 0);
  EXPECT_LT(widgets.size(), 30);
  for (auto* widget : widgets) {
    const int index = stackView()->indexOfTextMessageItem(widget->textMessageId());
    ASSERT_GE(index, 0);
    EXPECT_TRUE(stackView()->itemAt(index)->isInViewport());
    EXPECT_TRUE(widget->isVisible());
  }
  const int lastIndex = stackView()->indexOfTextMessageItem(ids.last());
  const int measured = stackView()->itemAt(lastIndex)->itemGeometry().height();
  EXPECT_NE(measured, 128);

  stackView()->scrollUp();
  EXPECT_EQ(messageWidget(ids.last()), nullptr);
  EXPECT_NE(messageWidget(ids.first()), nullptr);
  EXPECT_LT(messageWidgets().size(), 30);
  EXPECT_EQ(stackView()->itemAt(lastIndex)->heightForWidth(stackView()->viewport()->width()), measured);

  qint64 firstVisible = 0;
  int y = 1;
  EXPECT_TRUE(pane->findFirstVisibleTextMessage(&firstVisible, &y));
  EXPECT_EQ(firstVisible, ids.first());
  EXPECT_GT(y, 0);  // below the first date bar
}

// A room of more messages than one block of items holds: after deletions spread over the room
// and messages created between others, the history lists every message in id order with its
// day's bar, its rows one right below the other, and each widget where its row is.
TEST_F(HistoryPanePeerTest, ALargeRoomKeepsOrderAndRowsThroughDeletionsAndInsertions) {
  const int count = 700;
  std::map<qint64, qint64> createdById;
  for (int i = 1; i <= count; ++i) {
    const qint64 created = localMorning(i / 300, i % 300);
    seed(10 * i, i % 2 ? kBob : kAlice, created, QStringLiteral("Message %1").arg(i));
    createdById[10 * i] = created;
  }
  startAndLogin();
  openPane();
  const auto expectedItems = [&createdById] {
    QStringList items;
    QDate previous;
    for (const auto& [id, created] : createdById) {
      const QDate day = QDateTime::fromMSecsSinceEpoch(created).date();
      if (day != previous) items << QStringLiteral("D") + day.toString(QStringLiteral("dd"));
      previous = day;
      items << QString::number(id);
    }
    return items;
  };
  const auto expectPackedRowsAndPlacedWidgets = [this](const char* when) {
    SCOPED_TRACE(when);
    for (int i = 1; i < stackView()->itemCount(); ++i) {
      const QRect above = stackView()->itemAt(i - 1)->itemGeometry();
      ASSERT_EQ(stackView()->itemAt(i)->itemGeometry().top(), above.top() + above.height()) << i;
    }
    const auto widgets = messageWidgets();
    ASSERT_FALSE(widgets.isEmpty());
    for (auto* widget : widgets) {
      const int index = stackView()->indexOfTextMessageItem(widget->textMessageId());
      ASSERT_GE(index, 0);
      EXPECT_EQ(stackView()->itemAt(index)->widget(), widget);
      EXPECT_EQ(widget->geometry(), stackView()->itemAt(index)->widgetGeometryInViewport());
    }
    EXPECT_TRUE(stackView()->isAtBottom());
  };
  EXPECT_EQ(itemsText(), expectedItems());
  expectPackedRowsAndPlacedWidgets("opened");

  TextMessageEngine* messages = stack->engine()->textMessageEngine();
  for (int i = 3; i <= 540; i += 3) {
    messages->deleteTextMessageByTextMessageId(10 * i);
    createdById.erase(10 * i);
  }
  for (int i = 25; i <= count; i += 75) {
    const qint64 id = 10 * i + 5;
    const qint64 created = createdById.at(10 * i);
    messages->createTextMessage(TextMessage(id, kBob, kTeamRoom, 0, TextMessageType::Regular,
                                            TextMarkupType::TextPlain, QStringLiteral("Between %1").arg(i),
                                            TextMessageProperties(), created, created));
    createdById[id] = created;
  }
  view_util_test::nextTurns();
  EXPECT_EQ(itemsText(), expectedItems());
  expectPackedRowsAndPlacedWidgets("changed");

  // A second history of the room, made while the first still holds its items, lists the same;
  // the first goes after it.
  const QStringList first = itemsText();
  std::unique_ptr<QWidget> firstPane(pane.data());
  firstPane->hide();
  openPane();
  EXPECT_EQ(itemsText(), first);
  expectPackedRowsAndPlacedWidgets("second");
  firstPane.reset();
  view_util_test::nextTurns();
  EXPECT_EQ(itemsText(), first);
}

TEST_F(HistoryPanePeerTest, ScrollingToAMessageAndToADate) {
  // Eight messages a day over ten days.
  QList<qint64> ids;
  for (int i = 0; i < 80; ++i) {
    const qint64 id = 2000 + i;
    seed(id, i % 3 ? kAlice : kBob, localMorning(i / 8, i % 8), QStringLiteral("Message %1").arg(i));
    ids << id;
  }
  startAndLogin();
  openPane();
  const DpiInfo dpi(stackView());

  pane->scrollToTextMessage(ids.at(12));
  const int index = stackView()->indexOfTextMessageItem(ids.at(12));
  EXPECT_EQ(stackView()->itemAt(index)->itemGeometry().top() - stackView()->verticalOffset(), dpi.dipToLogicalY(50));
  // The message shown flashes the accent once; the highlighter goes when its animation ends.
  const auto highlighters = [&] {
    QWidget* widget = messageWidget(ids.at(12));
    int count = 0;
    for (QObject* child : widget ? widget->children() : QObjectList()) {
      if (dynamic_cast<text_message_pane_impl::AnimatedWidgetHighlighter*>(child)) ++count;
    }
    return count;
  };
  EXPECT_EQ(highlighters(), 1);
  animationDriver->advanceBy(1000);
  animationDriver->advanceBy(2100);
  view_util_test::nextTurns();
  EXPECT_EQ(highlighters(), 0);
  // Already visible within the margins: nothing moves.
  const int offset = stackView()->verticalOffset();
  pane->scrollToTextMessage(ids.at(13));
  EXPECT_EQ(stackView()->verticalOffset(), offset);
  // A fixed margin puts the message exactly there.
  pane->scrollToTextMessage(ids.at(40), -1, 7, true);
  EXPECT_EQ(stackView()->itemAt(stackView()->indexOfTextMessageItem(ids.at(40)))->itemGeometry().top() -
                stackView()->verticalOffset(),
            7);

  stackView()->jumpToDate(QDate(2026, 3, 15));
  const int barIndex = stackView()->indexOfTextMessageItem(2000 + 5 * 8) - 1;
  ASSERT_NE(dynamic_cast<history_pane_test::DateBarStackViewItem*>(stackView()->itemAt(barIndex)), nullptr);
  EXPECT_EQ(stackView()->itemAt(barIndex)->itemGeometry().top(), stackView()->verticalOffset());
  stackView()->jumpToDate(QDate(2030, 1, 1));
  EXPECT_TRUE(stackView()->isAtBottom());
  stackView()->jumpToDate(QDate(1970, 1, 1));
  EXPECT_EQ(stackView()->verticalOffset(), 0);

  // The reported topmost message follows the scrolling.
  qint64 top = 0;
  int y = 0;
  EXPECT_TRUE(pane->findFirstVisibleTextMessage(&top, &y));
  EXPECT_EQ(top, ids.first());
}

TEST_F(HistoryPanePeerTest, EditsAndDeletionsAreFollowed) {
  seed(3000, kAlice, localMorning(0), QStringLiteral("Hello"));
  seed(3001, kBob, localMorning(0, 1), QStringLiteral("Original text"));
  seed(3002, kBob, localMorning(1), QStringLiteral("Alone on its day"));
  startAndLogin();
  openPane();
  auto* widget = messageWidget(3001);
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(widget->bubble()->body(), nullptr);
  EXPECT_EQ(widget->bubble()->text(), QStringLiteral("Original text"));

  ASSERT_FALSE(peer->editTextMessage(3001, QStringLiteral("Edited text, somewhat longer than before")).isNull());
  ASSERT_TRUE(waitFor([&] {
    auto* current = messageWidget(3001);
    return current && current->bubble()->text() == QStringLiteral("Edited text, somewhat longer than before");
  }));

  ASSERT_TRUE(peer->deleteTextMessage(3002));
  ASSERT_TRUE(waitFor([&] { return stackView()->indexOfTextMessageItem(3002) < 0; }));
  EXPECT_EQ(itemsText(), QStringList({"D10", "3000", "3001"}));
  EXPECT_TRUE(stackView()->isAtBottom());
}

// An edited message in view is shown as a widget made afresh for the edited text would show it:
// its bubble narrows and widens with the text, also where the pane is narrower than the text and
// after the font changed.
TEST_F(HistoryPanePeerTest, AnEditedMessageInViewIsShownAsAFreshWidgetShowsIt) {
  const QString line = QStringLiteral("A single line of words, wider than a short answer");
  const QString lines = QStringLiteral("Several lines\nof the message\nthat the edit keeps");
  const QString wide = QStringLiteral("The whole first line of a message that runs on and on past the width of "
                                      "the pane, to wrap over several lines there");
  struct Case {
    const char* name;
    QString before;
    QString after;
    int paneWidth = 480;
    bool fontChangedFirst = false;
  };
  const QList<Case> table = {
      {"long to short", line, QStringLiteral("Ok")},
      {"short to long", QStringLiteral("Ok"), line},
      {"one line to several", line, lines},
      {"several lines to one", lines, QStringLiteral("Fine")},
      {"same width", QStringLiteral("abcd efgh"), QStringLiteral("efgh abcd")},
      {"wrapped to short", wide, QStringLiteral("Ok")},
      {"short to wrapped", QStringLiteral("Ok"), wide},
      {"narrow pane, long to short", wide, QStringLiteral("Ok"), 280},
      {"narrow pane, short to long", QStringLiteral("Ok"), wide, 280},
      {"font changed, long to short", line, QStringLiteral("Ok"), 480, true},
      {"font changed, short to long", QStringLiteral("Ok"), line, 480, true},
  };
  for (qsizetype i = 0; i < table.size(); ++i)
    seed(3100 + i, i % 2 ? kAlice : kBob, localMorning(0, int(i)), table.at(i).before, false, kSideRoom);
  startAndLogin();
  const auto setZoom = [](int percent) {
    ApplicationConfig* config = ApplicationConfig::global();
    ConfigSections sections = config->commonConfigSections();
    static_cast<FontsAndUiScaleConfig*>(sections.findConfigSectionByClassName(FontsAndUiScaleConfig::ClassName))
        ->setTextMessageFontZoomPercent(percent);
    config->setCommonConfigSections(sections);
  };
  const int zoom = FontsAndUiScaleConfig::getFrom(ApplicationConfig::global()).textMessageFontZoomPercent();
  const std::shared_ptr<void> zoomBack(nullptr, [&](void*) { setZoom(zoom); });
  for (qsizetype i = 0; i < table.size(); ++i) {
    const Case& c = table.at(i);
    SCOPED_TRACE(c.name);
    const qint64 id = 3100 + i;
    const auto openAt = [&] {
      delete pane.data();
      view_util_test::nextTurns();
      openPane(kSideRoom, -1, QSize(c.paneWidth, 2400));
      pane->scrollToTextMessage(id);
      view_util_test::nextTurns();
    };
    setZoom(zoom);
    openAt();
    auto* beforeEdit = messageWidget(id);
    ASSERT_NE(beforeEdit, nullptr);
    if (c.fontChangedFirst) {
      setZoom(zoom * 3 / 2);
      view_util_test::nextTurns();
    }
    ASSERT_FALSE(peer->editTextMessage(id, c.after).isNull());
    ASSERT_TRUE(waitFor([&] {
      auto* current = messageWidget(id);
      return current && current->bubble()->text() == c.after;
    }));
    view_util_test::nextTurns();
    auto* edited = messageWidget(id);
    // Edited in place: the same widget, not one made again.
    ASSERT_EQ(edited, beforeEdit);
    const QRect editedGeometry = edited->geometry();
    const QRect editedBubble = edited->bubble()->geometry();
    const QImage editedPicture = edited->bubble()->grab().toImage();
    const int editedItemHeight = stackView()->itemAt(stackView()->indexOfTextMessageItem(id))->itemGeometry().height();

    openAt();
    auto* fresh = messageWidget(id);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(editedGeometry.size(), fresh->geometry().size());
    EXPECT_EQ(editedBubble, fresh->bubble()->geometry());
    EXPECT_EQ(editedItemHeight, stackView()->itemAt(stackView()->indexOfTextMessageItem(id))->itemGeometry().height());
    EXPECT_TRUE(editedPicture == fresh->bubble()->grab().toImage());
  }
}

TEST_F(HistoryPanePeerTest, AnEmptyRoomShowsOnlyItsBackground) {
  startAndLogin();
  openPane();
  EXPECT_EQ(stackView()->itemCount(), 0);
  pane->scrollUp();
  pane->scrollDown();
  pane->reset();
  qint64 id = 42;
  int y = 43;
  EXPECT_TRUE(pane->findFirstVisibleTextMessage(&id, &y));
  EXPECT_EQ(id, 42);
  EXPECT_EQ(y, 43);

  // The dark default is the mean of levels 1, 2 and 2.
  stack->palette()->setDarkColors(QColor(0x808080));
  const MPalette* palette = stack->palette();
  const QColor expected = ColorUtil::arithmeticMean({palette->bg(1), palette->bg(2), palette->bg(2)});
  EXPECT_EQ(pane->grab().toImage().pixelColor(5, 5), expected);
}

// The pane's own background, painted for a region of each shape at each ratio and in each style
// of one colour, is what an antialiased fill of the whole pane clipped to that region paints.
TEST_F(HistoryPanePeerTest, TheBackgroundPaintsAsAFillOfTheWholePaneClippedToTheRegion) {
  startAndLogin();
  openPane();
  // Odd sizes leave a fractional device pixel at the edge at a ratio of 1.5.
  pane->resize(401, 301);
  const struct {
    const char* name;
    QRegion region;
  } regions[] = {{"whole", QRegion(0, 0, 401, 301)},
                 {"one rectangle", QRegion(10, 20, 200, 100)},
                 {"two rectangles", QRegion(0, 0, 401, 40) + QRegion(30, 100, 250, 150)},
                 {"three rectangles",
                  QRegion(0, 0, 120, 301) + QRegion(120, 50, 281, 60) + QRegion(299, 199, 102, 102)}};
  const struct {
    const char* name;
    bool dark;
    std::optional<QColor> color;
  } styles[] = {{"default light", false, std::nullopt},
                {"default dark", true, std::nullopt},
                {"opaque colour", false, QColor(0x3A, 0x5F, 0x7D)},
                {"translucent colour", false, QColor(20, 120, 60, 110)},
                {"palette colour", true, QColor()}};
  for (const auto& style : styles) {
    if (style.dark) stack->palette()->setDarkColors(QColor(0x808080));
    const MPalette* palette = stack->palette();
    QColor expected = style.dark ? ColorUtil::arithmeticMean({palette->bg(1), palette->bg(2), palette->bg(2)})
                                 : palette->bg(4);
    if (style.color) {
      text_message_pane::TextMessagePaneStyle paneStyle;
      paneStyle.color = *style.color;
      pane->setTextMessageViewStyle(paneStyle);
      expected = style.color->isValid() ? *style.color : palette->bg(1);
    }
    for (const double ratio : {1.0, 2.0, 1.5}) {
      for (const auto& region : regions) {
        SCOPED_TRACE(testing::Message() << style.name << ", ratio " << ratio << ", " << region.name);
        QImage background((QSizeF(pane->size()) * ratio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < background.height(); ++y) {
          for (int x = 0; x < background.width(); ++x) background.setPixel(x, y, qRgb(x % 251, y % 241, (x + y) % 239));
        }
        background.setDevicePixelRatio(ratio);
        QImage painted = background.copy();
        // A region renders at the offset of its bounding rectangle's corner.
        pane->render(&painted, region.region.boundingRect().topLeft(), region.region, QWidget::RenderFlags());
        QImage filled = background.copy();
        {
          QPainter painter(&filled);
          painter.setClipRegion(region.region);
          painter.setRenderHint(QPainter::Antialiasing);
          painter.fillRect(pane->rect(), expected);
        }
        EXPECT_TRUE(painted == filled);
      }
    }
  }
}

TEST_F(HistoryPanePeerTest, KeysScrollVerticallyAndCopyTheSelection) {
  const QList<qint64> ids = peer->store().addTextMessages(kTeamRoom, kAlice, 60, localMorning(0), 60'000);
  startAndLogin();
  openPane();
  ASSERT_TRUE(stackView()->isAtBottom());
  const int bottom = stackView()->verticalOffset();
  // Only the vertical orientation scrolls: Shift turns the keys to the horizontal one.
  QTest::keyClick(pane.data(), Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(stackView()->verticalOffset(), bottom);
  QTest::keyClick(pane.data(), Qt::Key_Home);
  EXPECT_EQ(stackView()->verticalOffset(), 0);
  QTest::keyClick(pane.data(), Qt::Key_End);
  EXPECT_TRUE(stackView()->isAtBottom());

  QApplication::clipboard()->setText(QStringLiteral("before"));
  QTest::keySequence(pane.data(), QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), QString());
  pane->selectionEngine()->setSelection(ids.last(), 0, -1);
  QTest::keySequence(pane.data(), QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), peer->store().textMessage(ids.last()).text());
  // F3 without search results scrolls nowhere.
  QTest::keyClick(pane.data(), Qt::Key_F3);
  EXPECT_TRUE(stackView()->isAtBottom());
}

}  // namespace history_pane_peer_test
