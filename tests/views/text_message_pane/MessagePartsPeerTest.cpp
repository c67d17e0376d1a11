// The parts of a message bubble over a profile logged in to the protocol peer: the attachments
// list, the quote, the discussion link, the reactions bar with its pills and the users who
// reacted, the reaction picker and the message and attachment menus, links clicked in a bubble and
// joining a public room from a link. Parts other components build come from recording stand-ins,
// but for the client's own attachment widgets where how a row of many comes into view is the point.
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMap>
#include <QScrollBar>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <typeinfo>

#include "HistoryPaneTestSupport.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model_types/AttachmentProperties.h"
#include "model_types/AttachmentSet.h"
#include "model_types/Room.h"
#include "model_types/RoomProperties.h"
#include "core/serialization/ArgList.h"
#include "model_types/TextMessageUserReactions.h"
#include "network/Network.h"
#include "protocol/NetworkMessageType.h"
#include "look/ColorUtil.h"
#include "model_types/EntityType.h"
#include "view_util/EntityAccents.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/mbutton/MButton.h"
#include "support/Screenshot.h"
#include "tests/peer/PeerReactions.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "view_util/ViewContext.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonList.h"
#include "views/message_kit/ExternalLinkOpener.h"
#include "views/attachment_widget/AttachmentWidget.h"
#include "views/attachment_widget/impl/AttachmentWidgetImpl.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/impl/AttachmentsWidget.h"
#include "views/text_message_widget/impl/ContextMenus.h"
#include "views/text_message_widget/impl/QuoteAndDiscussionLink.h"
#include "views/text_message_widget/impl/ReactionPicker.h"
#include "views/text_message_widget/impl/MoreReactions.h"
#include "views/text_message_widget/impl/ReactionsBar.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "views/text_message_widget/impl/UrlClickHandler.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace message_parts_peer_test {

using history_pane_test::HistoryPaneFixture;
using history_pane_test::localMorning;
using text_message_widget_impl::AttachmentContextMenu;
using text_message_widget_impl::AttachmentsWidget;
using text_message_widget_impl::ClickableTextMessageQuoteWidget;
using text_message_widget_impl::EmoticonLayoutItem;
using text_message_widget_impl::OpenDiscussionWidget;
using text_message_widget_impl::MoreReactionsListWidget;
using text_message_widget_impl::ReactionDetailsWidget;
using text_message_widget_impl::ReactionsWidget;
using text_message_widget_impl::ReactionWidget;
using text_message_widget_impl::ReactToTextMessageActionWidget;
using text_message_widget_impl::SelfAddToRoomTask;
using text_message_widget_impl::TextMessageBubble;
using text_message_widget_impl::TextMessageContextMenu;
using text_message_widget_impl::UserReactionDetailsWidget;

template <typename T>
QList<T*> liveWidgetsOf() {
  QList<T*> result;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* found = dynamic_cast<T*>(widget)) result << found;
  }
  return result;
}

class MessagePartsPeerTest : public HistoryPaneFixture {
 protected:
  void SetUp() override {
    HistoryPaneFixture::SetUp();
    TextMessageWidgetSlots& parts = TextMessageWidgetSlots::instance();
    parts.createAttachmentWidget = [this](qint64 attachmentId, ViewContext*, QWidget* parent) -> QWidget* {
      ++attachmentWidgetsMade;
      const Attachment attachment = stack->engine()->attachmentEngine()->findAttachmentByAttachmentId(attachmentId);
      auto* row = new QLabel(QStringLiteral("📎 ") + attachment.fileName(), parent);
      row->setFixedHeight(24);
      return row;
    };
    parts.openUserProfile = [this](qint64 userId, ViewContext*) { openedProfiles << userId; };
    TextMessageMenuRows& rows = parts.menuRows;
    const auto named = [](const QString& text) {
      return [text](auto&&, QObject* parent) -> QAction* { return new QAction(text, parent); };
    };
    rows.openLink = named(QStringLiteral("Open Link"));
    rows.copyLink = named(QStringLiteral("Copy Link"));
    rows.copySelection = named(QStringLiteral("Copy Selection"));
    rows.copyImage = named(QStringLiteral("Copy Image"));
    rows.saveImage = named(QStringLiteral("Save Image As…"));
    rows.copyImageAddress = named(QStringLiteral("Copy Image Address"));
    rows.copyMessage = named(QStringLiteral("Copy as Text"));
    rows.selectMessage = named(QStringLiteral("Select Text"));
    rows.markAllCommentsAsRead = named(QStringLiteral("Mark All Comments as Read"));
    rows.messageActions = [](qint64, ViewContext*, QObject* parent) {
      TextMessageMenuRows::MessageActions actions;
      actions.reply = new QAction(QStringLiteral("Reply"), parent);
      actions.openDiscussion = new QAction(QStringLiteral("Discussion"), parent);
      actions.deleteTextMessage = new QAction(QStringLiteral("Delete"), parent);
      return actions;
    };
    rows.attachmentActions = [](qint64, ViewContext*, QObject* parent) {
      return QList<QAction*>{new QAction(QStringLiteral("Open"), parent)};
    };
    text_message_view_kit::ExternalLinkOpener::setOpener([this](const QUrl& url) {
      openedUrls << url;
      return true;
    });
  }
  void TearDown() override {
    text_message_view_kit::ExternalLinkOpener::setOpener({});
    HistoryPaneFixture::TearDown();
    TextMessageWidgetSlots::instance() = TextMessageWidgetSlots();
  }

  TextMessageBubble* bubble(qint64 id) const {
    auto* widget = messageWidget(id);
    return widget ? widget->bubble() : nullptr;
  }
  AttachmentsWidget* attachmentsOf(qint64 id) const {
    return bubble(id) ? qobject_cast<AttachmentsWidget*>(bubble(id)->attachments()) : nullptr;
  }
  static QStringList rowTexts(const AttachmentsWidget* list) {
    QStringList texts;
    for (QWidget* row : list->attachmentWidgets()) texts << static_cast<QLabel*>(row)->text().mid(3);
    return texts;
  }
  // A message widget's place, the classes and places of its shown parts, and its picture.
  struct MessageLook {
    QRect geometry;
    QStringList parts;
    QImage picture;
  };
  MessageLook lookOf(qint64 id) const {
    MessageLook look;
    QWidget* widget = messageWidget(id);
    if (!widget) return look;
    look.geometry = widget->geometry();
    for (QWidget* part : widget->findChildren<QWidget*>()) {
      if (!part->isVisibleTo(widget)) continue;
      const QRect place(part->mapTo(widget, QPoint(0, 0)), part->size());
      look.parts << QStringLiteral("%1 %2,%3 %4x%5")
                        .arg(QString::fromLatin1(typeid(*part).name()))
                        .arg(place.x())
                        .arg(place.y())
                        .arg(place.width())
                        .arg(place.height());
    }
    // Parts made later come later among the children.
    look.parts.sort();
    look.picture = widget->grab().toImage();
    return look;
  }
  Attachment attach(qint64 textMessageId, const QString& fileName) {
    return stack->engine()->attachmentEngine()->createAttachment(textMessageId, fileName, 100);
  }
  static QStringList visibleActionTexts(QWidget* menu) {
    QStringList texts;
    // The rows in menu order.
    for (QAction* action : menu->actions()) {
      if (action->isVisible() && !action->text().isEmpty()) texts << action->text();
    }
    return texts;
  }
  QList<ShowRoomWidgetSpec> requests;
  void recordRequests() {
    QObject::connect(stack->viewContext, &ViewContext::showRoomWidgetRequested, stack->viewContext,
                     [this](const ShowRoomWidgetSpec& roomToShow) { requests << roomToShow; });
  }
  void seedWithStoredReactions(qint64 id, const TextMessageUserReactions& reactions, qint64 created) {
    TextMessageProperties properties;
    properties.mutableTextMessageReadTimestamps().insert(kAlice, created);
    properties.mutableTextMessageUserReactions() = reactions;
    peer->store().putTextMessage(TextMessage(id, kBob, kTeamRoom, 0, TextMessageType::Regular,
                                             TextMarkupType::TextPlain, QStringLiteral("React to this"), properties,
                                             created, created));
  }
  void seedWithReactions(qint64 id, const QList<std::pair<qint64, QString>>& reactions, qint64 created) {
    TextMessageProperties properties;
    properties.mutableTextMessageReadTimestamps().insert(kAlice, created);
    for (const auto& [user, text] : reactions)
      properties.mutableTextMessageUserReactions().toggleUserReaction(user, text, created + user);
    peer->store().putTextMessage(TextMessage(id, kBob, kTeamRoom, 0, TextMessageType::Regular,
                                             TextMarkupType::TextPlain, QStringLiteral("React to this"), properties,
                                             created, created));
  }

  // Clicks the link with the mouse where it shows in the message's bubble, as a user does: the
  // click goes through the history's own mouse handling to the bubble and its link handler.
  // False when the message shows no such link.
  bool clickLink(qint64 textMessageId, const QString& href) {
    pane->scrollToTextMessage(textMessageId);
    view_util_test::nextTurns();
    TextMessageBubble* shown = bubble(textMessageId);
    if (!shown || !shown->body()) return false;
    auto* body = shown->body();
    for (int y = 0; y < body->height(); ++y) {
      for (int x = 0; x < body->width(); ++x) {
        const QPoint onLink(x + 1, y + 1);
        if (body->anchorAtCoord(QPoint(x, y)) != href || body->anchorAtCoord(onLink) != href) continue;
        // A second apart, so that no click counts as the second of a double click.
        m_clickTime += 1000;
        QTest::mousePress(body, Qt::LeftButton, {}, onLink, int(m_clickTime));
        QTest::mouseRelease(body, Qt::LeftButton, {}, onLink, int(m_clickTime) + 10);
        view_util_test::nextTurns();
        return true;
      }
    }
    return false;
  }

  // Picks the emoticon in the menu's reactions row with the mouse. False when the row does not
  // show it.
  static bool clickReaction(ReactToTextMessageActionWidget* row, const Emoticon* emoticon) {
    for (const EmoticonLayoutItem* item : row->emoticonItems()) {
      if (item->emoticon() != emoticon) continue;
      QTest::mouseClick(row, Qt::LeftButton, {}, item->geometry().center());
      return true;
    }
    return false;
  }

  int attachmentWidgetsMade = 0;
  QList<qint64> openedProfiles;
  QList<QUrl> openedUrls;
  qint64 m_clickTime = 0;
};

TEST_F(MessagePartsPeerTest, TheAttachmentsListFollowsTheEngineInFileNameOrder) {
  seed(7000, kBob, localMorning(0), QStringLiteral("Files"));
  seed(7001, kBob, localMorning(0, 1), QStringLiteral("Other"));
  startAndLogin();
  openPane();
  // A message without attachments has no list; the first attachment brings it.
  EXPECT_EQ(bubble(7000)->attachments(), nullptr);

  const Attachment b = attach(7000, QStringLiteral("b.txt"));
  view_util_test::nextTurns();
  AttachmentsWidget* list = attachmentsOf(7000);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->objectName(), QStringLiteral("text_message_widget_impl::AttachmentsWidget"));
  EXPECT_FALSE(list->isHidden());
  EXPECT_EQ(rowTexts(list), QStringList({QStringLiteral("b.txt")}));
  const Attachment a = attach(7000, QStringLiteral("a.txt"));
  const Attachment upper = attach(7000, QStringLiteral("B.txt"));
  view_util_test::nextTurns();
  EXPECT_EQ(rowTexts(list), QStringList({QStringLiteral("B.txt"), QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
  EXPECT_EQ(attachmentWidgetsMade, 3);
  EXPECT_EQ(list->findAttachmentWidgetByAttachmentId(a.attachmentId()), list->attachmentWidgets().at(1));
  EXPECT_EQ(list->findAttachmentWidgetByAttachmentId(987654), nullptr);
  EXPECT_EQ(bubble(7000)->attachmentWidget(upper.attachmentId()), list->attachmentWidgets().at(0));

  // Another message's attachment changes nothing here.
  attach(7001, QStringLiteral("0.txt"));
  view_util_test::nextTurns();
  EXPECT_EQ(attachmentWidgetsMade, 4);
  EXPECT_EQ(list->attachmentWidgets().size(), 3);

  // Renaming moves the existing widget to its new place.
  QWidget* bWidget = list->findAttachmentWidgetByAttachmentId(b.attachmentId());
  stack->engine()->attachmentEngine()->updateAttachment(Attachment(b.attachmentId(), 7000, kTeamRoom,
                                                                   b.attachmentState(), QStringLiteral("A first.txt"),
                                                                   b.fileSize(), b.fileChecksum(), b.properties(),
                                                                   b.createdUtcMillis(), b.lastModifiedUtcMillis() + 1));
  view_util_test::nextTurns();
  EXPECT_EQ(list->attachmentWidgets().first(), bWidget);
  EXPECT_EQ(attachmentWidgetsMade, 4);

  // Hit tests: a widget's edge belongs to it, the 3 dip gap to nobody.
  pane->scrollDown();
  view_util_test::nextTurns();
  const QRect first = list->attachmentWidgets().at(0)->geometry();
  const QRect second = list->attachmentWidgets().at(1)->geometry();
  EXPECT_EQ(second.top() - first.bottom() - 1, DpiInfo(list).dipToLogicalY(3));
  EXPECT_EQ(list->attachmentWidgetAt(first.bottomLeft()), list->attachmentWidgets().at(0));
  EXPECT_EQ(list->attachmentWidgetAt(QPoint(first.left(), first.bottom() + 2)), nullptr);

  // Deleting them all hides the list; the widgets go on a later turn.
  QPointer<QWidget> doomed = bWidget;
  for (const Attachment& attachment : {a, b, upper})
    stack->engine()->attachmentEngine()->deleteAttachmentByAttachmentId(attachment.attachmentId());
  EXPECT_TRUE(list->isHidden());
  EXPECT_TRUE(list->attachmentWidgets().isEmpty());
  EXPECT_FALSE(doomed.isNull());
  view_util_test::nextTurns();
  EXPECT_TRUE(doomed.isNull());
}

// A message of many files: the files announced in one turn are read into the list once, and only
// the rows in and near the part shown get a widget, each in its place in file name order, as the
// history scrolls over them.
TEST_F(MessagePartsPeerTest, AMessageOfManyFilesIsReadOncePerTurnAndMakesWidgetsForTheRowsShown) {
  constexpr int kFiles = 300;
  seed(7100, kBob, localMorning(0), QStringLiteral("Many files"));
  startAndLogin();
  openPane();
  const auto fileName = [](int i) { return QStringLiteral("file-%1.txt").arg(i, 4, 10, QLatin1Char('0')); };
  // Created in the reverse of their order, as the arrival's order is not the list's.
  for (int i = kFiles - 1; i >= 0; --i) attach(7100, fileName(i));
  view_util_test::nextTurns();
  AttachmentsWidget* list = attachmentsOf(7100);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->rowCount(), kFiles);
  // The first file made the list, which read the others once.
  EXPECT_EQ(list->updateCount(), 2);

  // The rows under the history's viewport, top to bottom, by what they show.
  QWidget* viewport = stackView()->viewport();
  const auto shownRows = [&] {
    QList<int> rows;
    const int x = list->mapTo(viewport, QPoint(list->width() / 2, 0)).x();
    for (int y = 0; y < viewport->height(); y += 6) {
      auto* row = qobject_cast<QLabel*>(viewport->childAt(x, y));
      if (!row || !row->text().startsWith(QStringLiteral("📎 "))) continue;
      const int index = row->text().mid(3 + 5, 4).toInt();
      if (rows.isEmpty() || rows.last() != index) rows << index;
    }
    return rows;
  };
  const auto consecutive = [](const QList<int>& rows) {
    for (qsizetype i = 1; i < rows.size(); ++i) {
      if (rows[i] != rows[i - 1] + 1) return false;
    }
    return !rows.isEmpty();
  };
  const int madeAtTheEnd = attachmentWidgetsMade;
  EXPECT_LT(madeAtTheEnd, kFiles / 4);
  QList<int> rows = shownRows();
  EXPECT_TRUE(consecutive(rows)) << rows.size();
  EXPECT_EQ(rows.value(rows.size() - 1), kFiles - 1);

  // Up to the top of the message, a part of a page at a time: the rows that come into view have
  // their widgets, far fewer widgets live than rows, and each row's widget is made only once
  // while the history goes one way.
  int steps = 0;
  while (!rows.contains(0) && steps < 200) {
    stackView()->scrollContentsBy(-viewport->height() / 3);
    view_util_test::nextTurns();
    rows = shownRows();
    ASSERT_TRUE(consecutive(rows)) << "step " << steps;
    EXPECT_LT(list->attachmentWidgets().size(), kFiles / 4) << "step " << steps;
    ++steps;
  }
  EXPECT_TRUE(rows.contains(0));
  EXPECT_LE(attachmentWidgetsMade, kFiles + kFiles / 4);
  EXPECT_EQ(list->updateCount(), 2);

  // A file far from the part shown gets its widget when it is asked for.
  QWidget* last = list->findAttachmentWidgetByAttachmentId(
      stack->engine()->attachmentEngine()->attachmentsByTextMessageId(7100).attachments().first().attachmentId());
  ASSERT_NE(qobject_cast<QLabel*>(last), nullptr);
  EXPECT_EQ(static_cast<QLabel*>(last)->text().mid(3), fileName(kFiles - 1));
}

// Rows of many heights in a message of many files: some taller than the usual row, some growing
// or hiding themselves once made, one hidden from the start. As the history scrolls over them,
// each made row lies right under the one above it (a row that takes no room leaves no gap), and
// the rows' tops are counted over from the first row only when the rows come, not at each widget
// made or changed.
TEST_F(MessagePartsPeerTest, RowsOfManyHeightsLieEachUnderTheOneAboveWithoutCountingAllRowsAgain) {
  constexpr int kFiles = 300;
  const auto fileName = [](int i) { return QStringLiteral("file-%1.txt").arg(i, 4, 10, QLatin1Char('0')); };
  const auto indexOf = [](const QString& name) { return name.mid(5, 4).toInt(); };
  TextMessageWidgetSlots::instance().createAttachmentWidget = [&](qint64 attachmentId, ViewContext*,
                                                                  QWidget* parent) -> QWidget* {
    const int i = indexOf(stack->engine()->attachmentEngine()->findAttachmentByAttachmentId(attachmentId).fileName());
    ++attachmentWidgetsMade;
    auto* row = new QLabel(QString::number(i), parent);
    row->setFixedHeight(i % 3 == 0 ? 40 : 24);
    if (i == kFiles - 20) row->hide();
    if (i % 7 == 0) QTimer::singleShot(0, row, [row] { row->setFixedHeight(52); });
    if (i % 11 == 0) QTimer::singleShot(0, row, [row] { row->hide(); });
    return row;
  };
  seed(7150, kBob, localMorning(0), QStringLiteral("Many files"));
  startAndLogin();
  openPane();
  for (int i = kFiles - 1; i >= 0; --i) attach(7150, fileName(i));
  view_util_test::nextTurns();
  AttachmentsWidget* list = attachmentsOf(7150);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->rowCount(), kFiles);
  const int countedWhenTheRowsCame = list->topsCountedCount();

  // The made rows by index: each shown row's top is the bottom of the shown row above it and one
  // gap, the same gap everywhere; a hidden row between them takes no room.
  const auto checkRows = [&](int step) {
    QMap<int, QWidget*> made;
    for (QWidget* widget : list->attachmentWidgets()) made.insert(static_cast<QLabel*>(widget)->text().toInt(), widget);
    std::optional<int> gap;
    int checked = 0;
    const QWidget* above = nullptr;
    int previous = -2;
    for (auto it = made.cbegin(); it != made.cend(); ++it) {
      if (it.key() != previous + 1) above = nullptr;
      previous = it.key();
      if (it.value()->isHidden()) continue;
      if (above) {
        const int between = it.value()->y() - (above->y() + above->height());
        if (!gap) gap = between;
        EXPECT_EQ(between, *gap) << "row " << it.key() << ", step " << step;
        ++checked;
      }
      above = it.value();
    }
    EXPECT_GE(gap.value_or(-1), 0) << "step " << step;
    EXPECT_GT(checked, 0) << "step " << step;
  };
  checkRows(-1);
  QWidget* viewport = stackView()->viewport();
  int steps = 0;
  bool atTheTop = false;
  while (!atTheTop && steps < 300) {
    stackView()->scrollContentsBy(-viewport->height() / 3);
    view_util_test::nextTurns();
    checkRows(steps);
    // In row order: the first made is the topmost.
    const QList<QWidget*> made = list->attachmentWidgets();
    atTheTop = !made.isEmpty() && static_cast<QLabel*>(made.first())->text() == QStringLiteral("0");
    ++steps;
  }
  EXPECT_TRUE(atTheTop);
  EXPECT_GT(attachmentWidgetsMade, kFiles / 2);
  EXPECT_LE(list->topsCountedCount() - countedWhenTheRowsCame, 2) << "over " << steps << " steps";
}

// The client's own attachment widgets in a message of many files stored at the server: a row that
// comes into view as the history scrolls has its widget shown whole within that step, its view in
// it, and placed as it stays: the turns after the step show, move or resize none of them.
TEST_F(MessagePartsPeerTest, ARowComingIntoViewHasItsWholeWidgetWithinTheStepThatBringsIt) {
  constexpr int kFiles = 120;
  TextMessageWidgetSlots::instance().createAttachmentWidget = [&](qint64 attachmentId, ViewContext* context,
                                                                  QWidget* parent) -> QWidget* {
    ++attachmentWidgetsMade;
    return AttachmentWidget::createImpl(attachmentId, context, parent);
  };
  seed(7170, kBob, localMorning(0), QStringLiteral("Many files"));
  for (int i = 0; i < kFiles; ++i)
    peer->seedAttachment(7170, QStringLiteral("file-%1.txt").arg(i, 4, 10, QLatin1Char('0')), QByteArray(20, 'f'),
                         QByteArray(), kBob);
  startAndLogin();
  openPane();
  ASSERT_TRUE(waitUntil([&] { return attachmentsOf(7170) && attachmentsOf(7170)->rowCount() == kFiles; }));
  view_util_test::nextTurns();
  AttachmentsWidget* list = attachmentsOf(7170);

  QWidget* viewport = stackView()->viewport();
  int steps = 0;
  int madeInSteps = 0;
  bool atTheTop = false;
  while (!atTheTop && steps < 100) {
    const int madeBefore = attachmentWidgetsMade;
    stackView()->scrollContentsBy(-viewport->height() / 3);
    madeInSteps += attachmentWidgetsMade - madeBefore;
    // Before the loop turns: as the step leaves them for the paint that follows it.
    std::map<qint64, std::pair<QPointer<QWidget>, QRect>> made;
    for (QWidget* widget : list->attachmentWidgets()) {
      auto* tile = static_cast<attachment_widget_impl::AttachmentWidgetImpl*>(widget);
      ASSERT_TRUE(tile->isVisible()) << "step " << steps;
      ASSERT_NE(tile->currentView(), nullptr);
      EXPECT_TRUE(tile->currentView()->isVisible()) << "step " << steps;
      made[tile->attachmentId()] = {tile, tile->geometry()};
    }
    view_util_test::nextTurns();
    for (const auto& [id, before] : made) {
      if (!before.first || !list->attachmentWidgets().contains(before.first.data())) continue;
      EXPECT_EQ(before.first->geometry(), before.second) << "file " << id << ", step " << steps;
    }
    atTheTop = list->mapTo(viewport, QPoint(0, 0)).y() >= 0;
    ++steps;
  }
  EXPECT_TRUE(atTheTop);
  EXPECT_GT(madeInSteps, 0);
}

TEST_F(MessagePartsPeerTest, APartArrivingForAMessageInViewLooksAsInAWidgetMadeWithIt) {
  seed(7050, kBob, localMorning(0), QStringLiteral("The plan comes as a file"));
  seed(7051, kAlice, localMorning(0, 1), QStringLiteral("Thumbs up if you agree"));
  seed(7052, kBob, localMorning(0, 2), QStringLiteral("Comments below, please"));
  startAndLogin();
  openPane(kTeamRoom, -1, QSize(520, 420));
  struct Case {
    const char* name;
    qint64 id;
    std::function<void()> change;
    std::function<bool()> arrived;
  };
  const QList<Case> cases{
      {"first attachment", 7050, [&] { attach(7050, QStringLiteral("plan.txt")); },
       [&] { return attachmentsOf(7050) && attachmentsOf(7050)->attachmentWidgets().size() == 1; }},
      {"first reaction", 7051,
       [&] {
         TextMessageEngine* engine = stack->engine()->textMessageEngine();
         TextMessage message = engine->findTextMessageByTextMessageId(7051);
         message.mutableProperties().mutableTextMessageUserReactions().toggleUserReaction(
             kBob, QStringLiteral("👍"), localMorning(0, 5));
         engine->updateTextMessage(message);
       },
       [&] { return bubble(7051) && bubble(7051)->reactions(); }},
      {"first comment", 7052, [&] { peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Noted"), 7052); },
       [&] { return bubble(7052) && bubble(7052)->discussionLink(); }},
  };
  for (const Case& testCase : cases) {
    ASSERT_NE(bubble(testCase.id), nullptr) << testCase.name;
    ASSERT_FALSE(testCase.arrived()) << testCase.name;
    testCase.change();
    ASSERT_TRUE(waitFor(testCase.arrived)) << testCase.name;
  }
  const auto settledLooks = [&] {
    view_util_test::nextTurns();
    pane->scrollDown();
    view_util_test::nextTurns();
    // A picture asked for the first time is painted clear until the thread pool has built it (the
    // comment's author's, here): the looks are taken again once every picture asked for is there.
    std::map<qint64, MessageLook> looks;
    for (int pass = 0; pass < 2; ++pass) {
      for (const Case& testCase : cases) looks[testCase.id] = lookOf(testCase.id);
      EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
      view_util_test::nextTurns();
    }
    return looks;
  };
  const std::map<qint64, MessageLook> grown = settledLooks();
  // Every message widget made again, for the messages as they are now.
  stackView()->resetItems();
  const std::map<qint64, MessageLook> made = settledLooks();
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ASSERT_TRUE(testCase.arrived());
    const MessageLook& before = grown.at(testCase.id);
    const MessageLook& after = made.at(testCase.id);
    EXPECT_EQ(before.geometry, after.geometry);
    EXPECT_EQ(before.parts, after.parts);
    ASSERT_FALSE(after.picture.isNull());
    EXPECT_TRUE(before.picture == after.picture);
  }
}

TEST_F(MessagePartsPeerTest, TheQuoteShowsTheRepliedMessageAndTheDiscussionLinkCountsComments) {
  seed(7100, kBob, localMorning(0), QStringLiteral("Original thought"));
  seed(7101, kBob, localMorning(0, 5), QStringLiteral("Another topic"));
  TextMessageProperties replying;
  replying.setRepliedToTextMessageId(7100);
  replying.mutableTextMessageReadTimestamps().insert(kAlice, localMorning(0, 10));
  peer->store().putTextMessage(TextMessage(7110, kAlice, kTeamRoom, 0, TextMessageType::Regular,
                                           TextMarkupType::TextPlain, QStringLiteral("My answer"), replying,
                                           localMorning(0, 10), localMorning(0, 10)));
  seed(7120, kBob, localMorning(0, 11), QStringLiteral("First comment"), false, kTeamRoom, 7100);
  startAndLogin();
  recordRequests();
  openPane();

  auto* quote = qobject_cast<ClickableTextMessageQuoteWidget*>(bubble(7110)->quote());
  ASSERT_NE(quote, nullptr);
  EXPECT_EQ(quote->textMessageId(), 7100);
  QTest::mouseClick(quote, Qt::LeftButton, {}, quote->rect().center());
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests.last().m_textMessageIdToScrollTo, 7100);
  EXPECT_FALSE(requests.last().m_isOpenDiscussionIfPossibleRequired);

  auto* link = qobject_cast<OpenDiscussionWidget*>(bubble(7100)->discussionLink());
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->labelText(), QStringLiteral("1 comment"));
  EXPECT_EQ(bubble(7101)->discussionLink(), nullptr);
  EXPECT_EQ(bubble(7110)->discussionLink(), nullptr);

  // A comment elsewhere leaves the count; one here updates count and pictures at once.
  const TextMessage elsewhere = peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Side note"), 7101);
  ASSERT_TRUE(waitFor([&] { return bubble(7101) && bubble(7101)->discussionLink(); }));
  EXPECT_EQ(link->labelText(), QStringLiteral("1 comment"));
  peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Second comment"), 7100);
  ASSERT_TRUE(waitFor([&] { return link->labelText() == QStringLiteral("2 comments"); }));
  EXPECT_EQ(OpenDiscussionWidget::commentsText(0), QStringLiteral("0 comments"));

  // Hovering strengthens the label and the arrow.
  QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(link->mapToGlobal(QPoint(5, 5))), QPointF(-1, -1));
  QApplication::sendEvent(link, &enter);
  EXPECT_EQ(link->labelContrastLevel(), 0);
  QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(5, 5));
  QApplication::sendEvent(link, &leave);
  EXPECT_EQ(link->labelContrastLevel(), 1);

  // A meeting message's link is dark even in the light scheme; the application's dark scheme
  // darkens every link.
  EXPECT_FALSE(link->ownPalette()->isDark());
  TextMessage meeting = stack->engine()->textMessageEngine()->findTextMessageByTextMessageId(7100);
  meeting.setTextMessageType(TextMessageType::Meeting);
  stack->engine()->textMessageEngine()->updateTextMessage(meeting);
  view_util_test::nextTurns();
  link = qobject_cast<OpenDiscussionWidget*>(bubble(7100)->discussionLink());
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->ownPalette()->isDark());
  auto* other = qobject_cast<OpenDiscussionWidget*>(bubble(7101)->discussionLink());
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->ownPalette()->isDark());
  stack->palette()->setDarkColors(QColor(0x808080));
  EXPECT_TRUE(other->ownPalette()->isDark());

  QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(other->width() / 2, other->height() / 2));
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests.last().m_textMessageIdToScrollTo, 7101);
  EXPECT_TRUE(requests.last().m_isOpenDiscussionIfPossibleRequired);
  EXPECT_EQ(requests.last().m_positionToOpenDiscussionAt, OpenDiscussionPosition::Bottom);
  Q_UNUSED(elsewhere);
}

TEST_F(MessagePartsPeerTest, PillsToggleTheUsersReactionAtThePeerAndShowWhoReacted) {
  seedWithReactions(7200, {{kBob, QStringLiteral("👍")}}, localMorning(0));
  startAndLogin();
  openPane();
  auto* bar = qobject_cast<ReactionsWidget*>(bubble(7200)->reactions());
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->reactionWidgets().size(), 1);
  ReactionWidget* thumbs = bar->reactionWidgets().first();
  EXPECT_EQ(thumbs->reactionsCount(), 1);
  EXPECT_FALSE(thumbs->isMyReactionSet());

  // A click sends alice's reaction; the peer's event updates the same pill.
  QTest::mouseClick(thumbs, Qt::LeftButton, {}, thumbs->rect().center());
  ASSERT_TRUE(waitFor([&] { return thumbs->reactionsCount() == 2; }));
  EXPECT_TRUE(thumbs->isMyReactionSet());
  EXPECT_EQ(bar->reactionWidgets().first(), thumbs);
  EXPECT_EQ(peer->store().textMessage(7200).properties().textMessageUserReactions().reactionBy(kAlice)
                .emoticonUnicodeText(),
            QStringLiteral("👍"));
  // In the light scheme the own pill's count is drawn in the inverted text colour.
  EXPECT_EQ(thumbs->textColor(), ColorUtil::inverted(MPalette::instance(thumbs)->text(1)));

  // Who reacted: both users, in the group's order, in one details view per profile.
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, thumbs->rect().center(), thumbs->mapToGlobal(thumbs->rect().center()));
  QApplication::sendEvent(thumbs, &menuEvent);
  auto details = liveWidgetsOf<ReactionDetailsWidget>();
  ASSERT_EQ(details.size(), 1);
  auto rows = details.first()->findChildren<UserReactionDetailsWidget*>();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows.at(0)->userId(), kBob);
  EXPECT_EQ(rows.at(1)->userId(), kAlice);
  QApplication::sendEvent(thumbs, &menuEvent);
  view_util_test::nextTurns();
  EXPECT_EQ(liveWidgetsOf<ReactionDetailsWidget>().size(), 1);
  QPointer<ReactionDetailsWidget> detailsGuard(details.first());
  QTest::mouseClick(rows.at(0), Qt::LeftButton, {}, rows.at(0)->rect().center());
  EXPECT_EQ(openedProfiles, QList<qint64>({kBob}));
  view_util_test::nextTurns();
  EXPECT_TRUE(detailsGuard.isNull());

  // Clicking the own emoticon again removes the reaction.
  QTest::mouseClick(thumbs, Qt::LeftButton, {}, thumbs->rect().center());
  ASSERT_TRUE(waitFor([&] { return thumbs->reactionsCount() == 1; }));
  EXPECT_FALSE(thumbs->isMyReactionSet());
}

// A reaction in any form another client sends, with or without a variation selector, gets the
// pill of the emoticon it is; one the set has no picture for stays hidden.
TEST_F(MessagePartsPeerTest, AReactionIsShownInEachFormOtherClientsSendIt) {
  seed(7250, kBob, localMorning(0), QStringLiteral("Forms"));
  startAndLogin();
  openPane();
  const auto emoji = [](char32_t codePoint) { return QString::fromUcs4(&codePoint, 1); };
  const QChar emojiForm(0xFE0F);
  const QChar textForm(0xFE0E);
  const struct {
    QString text;
    QString drawnAs;  // empty: hidden
  } cases[] = {
      {emoji(0x2764), QStringLiteral("red-heart")},
      {emoji(0x2764) + emojiForm, QStringLiteral("red-heart")},
      {emoji(0x2764) + textForm, QStringLiteral("red-heart")},
      {emoji(0x263A) + emojiForm, QStringLiteral("smiling-face")},
      {emoji(0x270C) + emojiForm, QStringLiteral("v-hand")},
      {emoji(0x2600) + emojiForm, QStringLiteral("sun")},
      {emoji(0x1F44D) + emojiForm, QStringLiteral("thumbs-up")},
      {emoji(0x261D) + emojiForm, QString()},
      {QStringLiteral("1") + emojiForm + QChar(0x20E3), QString()},
      {emoji(0x2764) + emojiForm + QChar(0x200D) + emoji(0x1F525), QString()},
  };
  for (const auto& c : cases) {
    QStringList codePoints;
    for (const char32_t codePoint : c.text.toUcs4()) codePoints << QString::number(codePoint, 16);
    SCOPED_TRACE(codePoints.join(QLatin1Char(' ')).toStdString());
    TextMessageUserReactions reactions;
    reactions.toggleUserReaction(kBob, c.text, localMorning(0));
    ReactionsWidget bar(messageWidget(7250)->needs(), nullptr);
    bar.refresh(reactions);
    ASSERT_EQ(bar.reactionWidgets().size(), 1);
    const ReactionWidget* pill = bar.reactionWidgets().first();
    EXPECT_EQ(pill->emoticonUnicodeText(), c.text);
    EXPECT_EQ(pill->isHidden(), c.drawnAs.isEmpty());
    EXPECT_EQ(pill->emoticon() ? pill->emoticon()->name() : QString(), c.drawnAs);
    EXPECT_EQ(pill->reactionsCount(), 1);
  }
}

// A colleague's ❤️ (U+2764 U+FE0F): its pill and the message menu's ❤ both act on that reaction, in
// the form it came in, so that the user joins it and leaves it instead of starting a second one.
TEST_F(MessagePartsPeerTest, TheUsersReactionJoinsAColleaguesInTheFormItCameIn) {
  const QString heart = QStringLiteral("\u2764\uFE0F");
  seedWithReactions(7260, {{kBob, heart}}, localMorning(0));
  startAndLogin();
  openPane();
  const auto storedReactions = [&] { return peer->store().textMessage(7260).properties().textMessageUserReactions(); };
  const auto sentReactions = [&] { return peer->receivedCount(NetworkMessageType::SetTextMessageUserReactionRequest); };
  auto* bar = qobject_cast<ReactionsWidget*>(bubble(7260)->reactions());
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->reactionWidgets().size(), 1);
  ReactionWidget* pill = bar->reactionWidgets().first();
  ASSERT_TRUE(pill->isVisible());

  QTest::mouseClick(pill, Qt::LeftButton, {}, pill->rect().center());
  ASSERT_TRUE(waitFor([&] { return pill->reactionsCount() == 2; }));
  EXPECT_TRUE(pill->isMyReactionSet());
  EXPECT_EQ(storedReactions().reactionGroupCount(), 1);
  EXPECT_EQ(storedReactions().reactionBy(kAlice).emoticonUnicodeText(), heart);

  // The menu's ❤ is the reaction already set: nothing is sent.
  const Emoticon* redHeart = EmoticonList::instance()->emoticonByUnicodeCharacter(QStringLiteral("\u2764"));
  ASSERT_NE(redHeart, nullptr);
  const auto openMenu = [&] {
    return TextMessageContextMenu::popup(messageWidget(7260)->needs(), bubble(7260), QString(), QUrl(), QImage());
  };
  TextMessageContextMenu* menu = openMenu();
  EXPECT_TRUE(menu->isReactionAlreadySet(redHeart));
  menu->onReactionSelected(redHeart);
  view_util_test::nextTurns();
  EXPECT_EQ(sentReactions(), 1);

  // The pill again takes it away; the menu's ❤ then joins bob's again.
  QTest::mouseClick(pill, Qt::LeftButton, {}, pill->rect().center());
  ASSERT_TRUE(waitFor([&] { return pill->reactionsCount() == 1; }));
  EXPECT_FALSE(pill->isMyReactionSet());
  menu = openMenu();
  EXPECT_FALSE(menu->isReactionAlreadySet(redHeart));
  menu->onReactionSelected(redHeart);
  ASSERT_TRUE(waitFor([&] { return pill->reactionsCount() == 2; }));
  EXPECT_EQ(storedReactions().reactionGroupCount(), 1);
  EXPECT_EQ(storedReactions().reactionBy(kAlice).emoticonUnicodeText(), heart);
  EXPECT_EQ(bar->reactionWidgets().size(), 1);
}

// Who reacted with one emoji: every user in the group's order, each of them reached by scrolling
// the list as the reactions bar shows it, and a widget only for the rows that show.
TEST_F(MessagePartsPeerTest, WhoReactedListsEveryUserInTheGroupsOrderAndMakesOnlyTheRowsThatShow) {
  constexpr qint64 kCarol = 503;
  constexpr qint64 kDave = 504;
  constexpr qint64 kErin = 505;
  for (const auto& [user, name] : {std::pair(kCarol, "carol"), std::pair(kDave, "dave"), std::pair(kErin, "erin")}) {
    peer->store().addUser(user, QString::fromLatin1(name));
    peer->addRoomMember(kTeamRoom, user);
  }
  seed(7210, kBob, localMorning(0), QStringLiteral("Lunch at noon?"));
  startAndLogin();
  const QString thumbs = QStringLiteral("👍");
  const auto rowsMade = [](const ReactionDetailsWidget& details) {
    view_util_test::nextTurns();
    return details.findChildren<UserReactionDetailsWidget*>().size();
  };

  // Five users: each of them, oldest first, and nothing else, looking as it always has.
  TextMessageUserReactions few;
  const QList<qint64> fewUsers{kErin, kBob, kCarol, kAlice, kDave};
  for (qsizetype i = 0; i < fewUsers.size(); ++i)
    few.toggleUserReaction(fewUsers.at(i), thumbs, localMorning(0, 5 + int(i)));
  ReactionDetailsWidget fewDetails(stack->viewContext, 7210, few.reactionGroupAt(0), nullptr);
  EXPECT_EQ(fewDetails.windowTitle(), QStringLiteral("Reacting users"));
  fewDetails.resize(fewDetails.sizeHint());
  fewDetails.show();
  view_util_test::nextTurns();
  QList<qint64> shownFew;
  for (int i = 0; i < fewDetails.rowCount(); ++i) {
    UserReactionDetailsWidget* row = fewDetails.rowWidget(i);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_TRUE(row->isVisible());
    shownFew << row->userId();
  }
  EXPECT_EQ(shownFew, fewUsers);
  EXPECT_EQ(rowsMade(fewDetails), fewUsers.size());
  expectLooksLike(fewDetails.grab().toImage(), QStringLiteral("reacting-users-few"));

  struct Case {
    const char* name;
    int users;
    // Every page from the top to the bottom, or only the last user.
    bool scrollsThroughAll;
  };
  const Case cases[] = {
      {"five hundred, page by page", 500, true},
      {"twenty thousand, to the last", 20'000, false},
  };
  constexpr qint64 kFirstUser = 100'000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextMessageUserReactions many =
        peer_reactions::reactionGroups({thumbs}, c.users, kFirstUser, localMorning(0, 10));
    MScrollArea area(new ReactionDetailsWidget(stack->viewContext, 7210, many.reactionGroupAt(0), nullptr));
    auto* details = static_cast<ReactionDetailsWidget*>(area.widget());
    area.resize(900, 360);
    area.show();
    view_util_test::nextTurns();
    ASSERT_EQ(details->rowCount(), c.users);
    ASSERT_GT(details->rowSize().height(), 0);
    // At most four columns of the rows that fit the viewport's height, and one cut at each end.
    const qsizetype bound = 4 * (area.viewport()->height() / details->rowSize().height() + 2);
    const auto shownUsers = [&] {
      QList<qint64> users;
      for (int i = 0; i < details->rowCount(); ++i) {
        const UserReactionDetailsWidget* row = details->rowWidget(i);
        const QRect inViewport(row ? row->mapTo(area.viewport(), QPoint(0, 0)) : QPoint(), row ? row->size() : QSize());
        if (row && row->isVisible() && area.viewport()->rect().intersects(inViewport)) users << row->userId();
      }
      return users;
    };
    EXPECT_LE(rowsMade(*details), bound);
    ASSERT_FALSE(shownUsers().isEmpty());
    EXPECT_EQ(shownUsers().first(), kFirstUser);
    QSet<int> columns;
    for (int i = 0; i < details->rowCount(); ++i) columns.insert(details->rowGeometry(i).left());
    EXPECT_GE(columns.size(), 2) << "the rows run in columns";

    if (c.scrollsThroughAll) {
      QScrollBar* bar = area.verticalScrollBar();
      QSet<qint64> seen;
      for (int value = 0;; value += area.viewport()->height()) {
        bar->setValue(value);
        EXPECT_LE(rowsMade(*details), bound) << value;
        for (qint64 user : shownUsers()) seen.insert(user);
        if (value >= bar->maximum()) break;
      }
      EXPECT_EQ(seen.size(), c.users) << "every user shows once scrolled to";
    }

    // The last of them: scrolled to, shown, and still only a screenful of rows.
    const QRect last = details->rowGeometry(c.users - 1);
    area.ensureVisible(last.center().x(), last.center().y(), 0, last.height());
    view_util_test::nextTurns();
    EXPECT_TRUE(shownUsers().contains(kFirstUser + c.users - 1));
    ASSERT_NE(details->rowWidget(c.users - 1), nullptr);
    EXPECT_EQ(details->rowWidget(c.users - 1)->geometry(), last);
    EXPECT_LE(rowsMade(*details), bound);
    writeScreenshot(&area, QStringLiteral("reacting-users-%1").arg(c.users));
  }
}

TEST_F(MessagePartsPeerTest, AThumbChosenInThePickerShowsInBothClientsAndAClickOnThePillRemovesIt) {
  seed(7250, kBob, localMorning(0), QStringLiteral("Lunch at noon?"));
  startAndLogin();
  openPane();
  auto bobStack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("bob"),
                                                                    nullptr, nullptr, QStringLiteral("bob"));
  ASSERT_TRUE(bobStack->loginAndSync());
  QPointer<text_message_pane_impl::TextMessagePaneImpl> bobPane =
      static_cast<text_message_pane_impl::TextMessagePaneImpl*>(text_message_pane::TextMessagePane::createImpl(
          kTeamRoom, -1, bobStack->viewContext, bobStack->mainWidget()));
  bobPane->setGeometry(bobStack->mainWidget()->rect());
  bobPane->show();
  view_util_test::nextTurns();
  const auto bobBar = [&]() -> ReactionsWidget* {
    for (QWidget* child : bobPane->stackView()->viewport()->findChildren<QWidget*>()) {
      if (auto* bar = qobject_cast<ReactionsWidget*>(child)) return bar;
    }
    return nullptr;
  };
  EXPECT_EQ(bobBar(), nullptr);
  EXPECT_EQ(bubble(7250)->reactions(), nullptr);

  TextMessageContextMenu* menu =
      TextMessageContextMenu::popup(messageWidget(7250)->needs(), bubble(7250), QString(), QUrl(), QImage());
  const Emoticon* thumbs = nullptr;
  for (const EmoticonLayoutItem* item : menu->reactionsRow()->emoticonItems()) {
    if (item->emoticon()->unicodeText() == QStringLiteral("👍")) thumbs = item->emoticon();
  }
  ASSERT_NE(thumbs, nullptr);
  menu->onReactionSelected(thumbs);
  ASSERT_TRUE(waitFor([&] { return bubble(7250)->reactions() && bobBar(); }));
  auto* aliceBar = qobject_cast<ReactionsWidget*>(bubble(7250)->reactions());
  ASSERT_EQ(aliceBar->reactionWidgets().size(), 1);
  ASSERT_EQ(bobBar()->reactionWidgets().size(), 1);
  EXPECT_EQ(bobBar()->reactionWidgets().first()->reactionsCount(), 1);
  EXPECT_FALSE(bobBar()->reactionWidgets().first()->isMyReactionSet());
  EXPECT_TRUE(aliceBar->reactionWidgets().first()->isMyReactionSet());

  ReactionWidget* pill = aliceBar->reactionWidgets().first();
  QTest::mouseClick(pill, Qt::LeftButton, {}, pill->rect().center());
  ASSERT_TRUE(waitFor([&] { return bubble(7250)->reactions() == nullptr && bobBar() == nullptr; }));
  delete bobPane.data();
  bobStack.reset();
}

TEST_F(MessagePartsPeerTest, RefreshReusesPillsByEmoticonAndHidesUnknownOnes) {
  seed(7300, kBob, localMorning(0), QStringLiteral("Pills"));
  startAndLogin();
  openPane();
  ReactionsWidget bar(messageWidget(7300)->needs(), nullptr);
  TextMessageUserReactions reactions;
  reactions.toggleUserReaction(kBob, QStringLiteral("👍"), 1);
  reactions.toggleUserReaction(901, QStringLiteral("🔥"), 2);
  reactions.toggleUserReaction(902, QStringLiteral("🔥"), 3);
  reactions.toggleUserReaction(903, QStringLiteral("not an emoticon"), 4);
  bar.refresh(reactions);
  ASSERT_EQ(bar.reactionWidgets().size(), 3);
  QList<ReactionWidget*> first = bar.reactionWidgets();
  ReactionWidget* unknown = nullptr;
  for (ReactionWidget* pill : first) {
    if (!pill->emoticon()) unknown = pill;
  }
  ASSERT_NE(unknown, nullptr);
  EXPECT_TRUE(unknown->isHidden());

  TextMessageUserReactions fewer;
  fewer.toggleUserReaction(kBob, QStringLiteral("🔥"), 1);
  fewer.toggleUserReaction(kAlice, QStringLiteral("👍"), 2);
  fewer.toggleUserReaction(901, QStringLiteral("👍"), 3);
  bar.refresh(fewer);
  ASSERT_EQ(bar.reactionWidgets().size(), 2);
  for (ReactionWidget* pill : bar.reactionWidgets()) EXPECT_TRUE(first.contains(pill));
  EXPECT_EQ(bar.reactionWidgets().at(0)->emoticonUnicodeText(), fewer.emoticonUnicodeTextOfGroupAt(0));
  const QMargins pad = bar.reactionWidgets().at(0)->paddings();
  EXPECT_EQ(pad, DpiInfo(&bar).dipToLogical(QMargins(6, 2, 6, 2)));

  // Narrower than the pills: a second row 3 dip below the first, pills 5 dip apart.
  bar.layout()->setGeometry(QRect(0, 0, bar.reactionWidgets().at(0)->sizeHint().width() + 2, 200));
  const QRect one = bar.reactionWidgets().at(0)->geometry();
  const QRect two = bar.reactionWidgets().at(1)->geometry();
  EXPECT_EQ(two.top() - one.bottom() - 1, DpiInfo(&bar).dipToLogicalY(3));
  bar.layout()->setGeometry(QRect(0, 0, 500, 200));
  EXPECT_EQ(bar.reactionWidgets().at(1)->geometry().left() - bar.reactionWidgets().at(0)->geometry().right() - 1,
            DpiInfo(&bar).dipToLogicalX(5));
}

// Distinct emoticons the set draws, in the set's order.
QStringList drawnTexts(qsizetype count) {
  QStringList texts;
  for (const Emoticon* emoticon : EmoticonList::instance()->emoticonsAll()) {
    if (texts.size() < count && !texts.contains(emoticon->unicodeText())) texts.append(emoticon->unicodeText());
  }
  return texts;
}

// Groups stored in the order given, as a server may keep them, users from 1000 on.
TextMessageUserReactions reactionsOfTexts(const QList<std::pair<QString, int>>& groups) {
  ArgList args;
  args.appendInt32(int(groups.size()));
  qint64 user = 1000;
  for (const auto& [text, count] : groups) {
    args.appendString(text);
    args.appendInt32(count);
    for (int i = 0; i < count; ++i, ++user) {
      args.appendInt64(user);
      args.appendInt64(user);
    }
  }
  return TextMessageUserReactions::fromByteArray(args.data());
}

// Groups of distinct emoticons the set draws, the first of each count given, then one each of the
// extra texts.
TextMessageUserReactions reactionsOfCounts(const QList<int>& counts, const QStringList& extraTexts = {}) {
  const QStringList texts = drawnTexts(counts.size());
  QList<std::pair<QString, int>> groups;
  for (qsizetype i = 0; i < counts.size(); ++i) groups.append({texts.at(i), counts.at(i)});
  for (const QString& text : extraTexts) groups.append({text, 1});
  return reactionsOfTexts(groups);
}

// One each of the set's first emoticons, in the order of these places.
TextMessageUserReactions reactionsInOrder(const QList<int>& places) {
  const QStringList texts = drawnTexts(*std::max_element(places.cbegin(), places.cend()) + 1);
  QList<std::pair<QString, int>> groups;
  for (const int place : places) groups.append({texts.at(place), 1});
  return reactionsOfTexts(groups);
}

QStringList shownTexts(const ReactionsWidget& bar) {
  QStringList texts;
  for (ReactionWidget* pill : bar.reactionWidgets()) {
    if (!pill->isHidden()) texts.append(pill->emoticonUnicodeText());
  }
  return texts;
}

TEST_F(MessagePartsPeerTest, TheBarShowsTheFirstStoredUpToItsBoundAndAChipCountingTheOthersTheSetDraws) {
  seed(7320, kBob, localMorning(0), QStringLiteral("Many"));
  startAndLogin();
  openPane();
  constexpr int kBound = ReactionsWidget::MaxShownReactions;
  const QList<int> ones(kBound + 5, 1);
  QList<int> lastChosenMost = ones;
  lastChosenMost.last() = 3;
  struct Case {
    const char* name;
    TextMessageUserReactions reactions;
    int others;  // on the chip; 0: none
    int hidden;  // pills of emoticons the set lacks
  };
  const QList<Case> cases{
      {"as many as the bound", reactionsOfCounts(QList<int>(kBound, 1)), 0, 0},
      {"one more", reactionsOfCounts(QList<int>(kBound + 1, 1)), 1, 0},
      {"and three the set lacks", reactionsOfCounts(QList<int>(kBound + 1, 1), {"x1", "x2", "x3"}), 1, 3},
      {"and three as other clients send them",
       reactionsOfCounts(QList<int>(kBound, 1), {"\u2764\uFE0F", "\u2600\uFE0F", "\u270C\uFE0E"}), 3, 0},
      // One heart of two forms stored after the bound: one pill among the others.
      {"and one emoticon in two forms", reactionsOfCounts(QList<int>(kBound, 1), {"\u2764\uFE0F", "\u2764"}), 1, 0},
      // The count does not bring a pill forward: the bar keeps the stored order.
      {"the most chosen stored last", reactionsOfCounts(lastChosenMost), 5, 0},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ReactionsWidget bar(messageWidget(7320)->needs(), nullptr);
    bar.refresh(testCase.reactions);
    const QStringList shown = shownTexts(bar);
    ASSERT_EQ(shown.size(), std::min<qint64>(kBound, testCase.reactions.reactionGroupCount() - testCase.hidden));
    EXPECT_EQ(bar.reactionWidgets().size(), shown.size() + testCase.hidden);
    for (qsizetype i = 0; i < shown.size(); ++i)
      EXPECT_EQ(shown.at(i), testCase.reactions.emoticonUnicodeTextOfGroupAt(i)) << i;
    if (testCase.others == 0) {
      EXPECT_EQ(bar.moreReactionsWidget(), nullptr);
      continue;
    }
    ASSERT_NE(bar.moreReactionsWidget(), nullptr);
    EXPECT_EQ(bar.moreReactionsWidget()->text(), QStringLiteral("+%1").arg(testCase.others));
    EXPECT_EQ(bar.layout()->itemAt(bar.layout()->count() - 1)->widget(), bar.moreReactionsWidget());
  }

  // Pills of one emoji's forms are one, at the place of its first stored form, in that form.
  {
    const QStringList texts = drawnTexts(3);
    const QString heartAsOthersSendIt = QStringLiteral("\u2764\uFE0F");
    const QString heart = QStringLiteral("\u2764");
    ReactionsWidget bar(messageWidget(7320)->needs(), nullptr);
    bar.refresh(reactionsOfTexts(
        {{texts.at(0), 1}, {heart, 1}, {texts.at(1), 4}, {heartAsOthersSendIt, 2}, {texts.at(2), 1}}));
    ASSERT_EQ(bar.reactionWidgets().size(), 4);
    EXPECT_EQ(shownTexts(bar), QStringList({texts.at(0), heart, texts.at(1), texts.at(2)}));
    EXPECT_EQ(bar.reactionWidgets().at(1)->reactionsCount(), 3);
  }

  // The same groups in another order: the pills move with them, none made anew, and the layout
  // stays up to the first place that differs.
  ReactionsWidget bar(messageWidget(7320)->needs(), nullptr);
  QList<int> inOrder;
  for (int i = 0; i < kBound; ++i) inOrder.append(i);
  bar.refresh(reactionsInOrder(inOrder));
  const QList<ReactionWidget*> before = bar.reactionWidgets();
  QList<int> thirdFirst = inOrder;
  thirdFirst.move(2, 0);
  bar.refresh(reactionsInOrder(thirdFirst));
  ASSERT_EQ(bar.reactionWidgets().size(), kBound);
  for (int i = 0; i < kBound; ++i) {
    EXPECT_EQ(bar.reactionWidgets().at(i), before.at(thirdFirst.at(i))) << i;
    EXPECT_EQ(bar.layout()->itemAt(i)->widget(), bar.reactionWidgets().at(i)) << i;
  }
  const auto layoutItems = [&] {
    QList<QLayoutItem*> items;
    for (int i = 0; i < bar.layout()->count(); ++i) items.append(bar.layout()->itemAt(i));
    return items;
  };
  const QList<QLayoutItem*> items = layoutItems();
  bar.refresh(reactionsInOrder(thirdFirst));
  EXPECT_EQ(layoutItems(), items) << "the same order leaves the layout alone";
  // A new group stored second: the first place stays, the pills after it move one on, the last
  // pill goes to the others. The items from the second place on are made anew, so what is
  // compared there is the pill each place holds: a freed item's address may be the new one's.
  QList<int> newSecond = thirdFirst;
  newSecond.insert(1, kBound);
  QPointer<ReactionWidget> dropped = before.at(thirdFirst.last());
  const QPointer<QWidget> first = items.at(0)->widget();
  const QPointer<QWidget> second = items.at(1)->widget();
  bar.refresh(reactionsInOrder(newSecond));
  EXPECT_EQ(bar.layout()->itemAt(0), items.at(0)) << "the first place's item stays in the layout";
  EXPECT_EQ(bar.layout()->itemAt(0)->widget(), first.data());
  ASSERT_FALSE(second.isNull());
  EXPECT_NE(bar.layout()->itemAt(1)->widget(), second.data());
  EXPECT_EQ(bar.layout()->itemAt(2)->widget(), second.data());
  EXPECT_EQ(bar.reactionWidgets().at(1)->emoticonUnicodeText(), drawnTexts(kBound + 1).last());
  EXPECT_TRUE(dropped.isNull());
  EXPECT_EQ(bar.moreReactionsWidget()->text(), QStringLiteral("+1"));

  // Down to the bound, the chip of the others hides.
  bar.refresh(reactionsOfCounts(QList<int>(kBound, 1)));
  ASSERT_NE(bar.moreReactionsWidget(), nullptr);
  EXPECT_TRUE(bar.moreReactionsWidget()->isHidden());
  EXPECT_EQ(bar.reactionWidgets().size(), kBound);
}

// A heart stored as ❤ by one colleague before ❤️ by two: the pill and the message's menu both join
// in the form stored first, so that whichever the user takes, the same reaction is sent.
TEST_F(MessagePartsPeerTest, ThePillAndTheMenuJoinOneEmojiInTheFormStoredFirst) {
  const QString heart = QStringLiteral("\u2764");
  const QString heartAsOthersSendIt = QStringLiteral("\u2764\uFE0F");
  const TextMessageUserReactions stored = reactionsOfTexts({{heart, 1}, {heartAsOthersSendIt, 2}});
  seedWithStoredReactions(7350, stored, localMorning(0));
  seedWithStoredReactions(7351, stored, localMorning(0) + 1);
  startAndLogin();
  openPane();
  const auto mineAtTheServer = [&](qint64 id) {
    return peer->store().textMessage(id).properties().textMessageUserReactions().reactionBy(kAlice).emoticonUnicodeText();
  };

  auto* bar = qobject_cast<ReactionsWidget*>(bubble(7350)->reactions());
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->reactionWidgets().size(), 1);
  ReactionWidget* pill = bar->reactionWidgets().first();
  EXPECT_EQ(pill->emoticonUnicodeText(), heart);
  EXPECT_EQ(pill->reactionsCount(), 3);
  QTest::mouseClick(pill, Qt::LeftButton, {}, pill->rect().center());
  ASSERT_TRUE(waitFor([&] { return !mineAtTheServer(7350).isEmpty(); }));
  EXPECT_EQ(mineAtTheServer(7350), heart);

  const Emoticon* redHeart = EmoticonList::instance()->emoticonByUnicodeCharacter(heart);
  ASSERT_NE(redHeart, nullptr);
  TextMessageContextMenu* menu =
      TextMessageContextMenu::popup(messageWidget(7351)->needs(), bubble(7351), QString(), QUrl(), QImage());
  menu->onReactionSelected(redHeart);
  ASSERT_TRUE(waitFor([&] { return !mineAtTheServer(7351).isEmpty(); }));
  EXPECT_EQ(mineAtTheServer(7351), heart);
}

TEST_F(MessagePartsPeerTest, TheListOfTheOtherReactionsFollowsTheMessageAndClosesWithItsBarOrWhenNoneAreLeft) {
  QList<std::pair<qint64, QString>> reactions;
  QStringList texts;
  for (const Emoticon* emoticon : EmoticonList::instance()->emoticonsAll()) {
    if (texts.size() < ReactionsWidget::MaxShownReactions + 3 && !texts.contains(emoticon->unicodeText()))
      texts.append(emoticon->unicodeText());
  }
  for (qsizetype i = 0; i < texts.size(); ++i) reactions.append({2000 + i, texts.at(i)});
  seedWithReactions(7340, reactions, localMorning(0));
  startAndLogin();
  openPane();
  auto* bar = qobject_cast<ReactionsWidget*>(bubble(7340)->reactions());
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->moreReactionsWidget(), nullptr);
  EXPECT_EQ(bar->moreReactionsWidget()->text(), QStringLiteral("+3"));
  QTest::mouseClick(bar->moreReactionsWidget(), Qt::LeftButton, {}, bar->moreReactionsWidget()->rect().center());
  view_util_test::nextTurns();
  MoreReactionsListWidget* list = bar->moreReactionsList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->reactionWidgets().size(), 3);
  // A click there sends alice's reaction, as a pill of the bar does.
  ReactionWidget* last = list->reactionWidgets().last();
  const QString lastText = last->emoticonUnicodeText();
  QTest::mouseClick(last, Qt::LeftButton, {}, last->rect().center());
  ASSERT_TRUE(waitFor([&] {
    return peer->store().textMessage(7340).properties().textMessageUserReactions().reactionBy(kAlice)
               .emoticonUnicodeText() == lastText;
  }));
  // With two it moves into the bar, and one of the bar's moves into the list.
  ASSERT_TRUE(waitFor([&] { return shownTexts(*bar).first() == lastText; }));
  EXPECT_TRUE(bar->reactionWidgets().first()->isMyReactionSet());
  ASSERT_EQ(bar->moreReactionsList(), list);
  EXPECT_EQ(list->reactionWidgets().size(), 3);
  for (ReactionWidget* pill : list->reactionWidgets()) EXPECT_NE(pill->emoticonUnicodeText(), lastText);

  // None left over: the list closes; opened again, it closes with its bar.
  TextMessage message = stack->engine()->textMessageEngine()->findTextMessageByTextMessageId(7340);
  for (qint64 user = 2000; user < 2003; ++user)
    message.mutableProperties().mutableTextMessageUserReactions().removeUserReaction(user);
  stack->engine()->textMessageEngine()->updateTextMessage(message);
  view_util_test::nextTurns();
  EXPECT_EQ(bar->moreReactionsList(), nullptr);
  EXPECT_TRUE(liveWidgetsOf<MoreReactionsListWidget>().isEmpty());
  message.mutableProperties().mutableTextMessageUserReactions().toggleUserReaction(2100, QStringLiteral("🔥"));
  message.mutableProperties().mutableTextMessageUserReactions().toggleUserReaction(2101, QStringLiteral("🎉"));
  stack->engine()->textMessageEngine()->updateTextMessage(message);
  view_util_test::nextTurns();
  ASSERT_TRUE(bar->moreReactionsWidget()->isVisible());
  QTest::mouseClick(bar->moreReactionsWidget(), Qt::LeftButton, {}, bar->moreReactionsWidget()->rect().center());
  view_util_test::nextTurns();
  ASSERT_EQ(liveWidgetsOf<MoreReactionsListWidget>().size(), 1);
  message.mutableProperties().mutableTextMessageUserReactions().clearReactions();
  stack->engine()->textMessageEngine()->updateTextMessage(message);
  view_util_test::nextTurns();
  EXPECT_EQ(bubble(7340)->reactions(), nullptr);
  EXPECT_TRUE(liveWidgetsOf<MoreReactionsListWidget>().isEmpty());
}

TEST_F(MessagePartsPeerTest, TheMessageMenuOffersWhatFitsTheSpotAndSendsAChosenReaction) {
  seedWithReactions(7400, {{kAlice, QStringLiteral("👍")}}, localMorning(0));
  startAndLogin();
  openPane();
  const auto sentReactions = [&] { return peer->receivedCount(NetworkMessageType::SetTextMessageUserReactionRequest); };
  auto openMenu = [&](const QString& link) {
    return TextMessageContextMenu::popup(messageWidget(7400)->needs(), bubble(7400), link, QUrl(), QImage());
  };
  TextMessageContextMenu* plain = openMenu(QString());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(visibleActionTexts(plain), QStringList({QStringLiteral("Reply"), QStringLiteral("Discussion"),
                                                    QStringLiteral("Copy as Text"), QStringLiteral("Select Text"),
                                                    QStringLiteral("Delete")}));
  EXPECT_TRUE(EntityAccents::instance(stack->viewContext)->isEntityAccented(EntityType::TextMessage, 7400));
  delete plain;
  EXPECT_FALSE(EntityAccents::instance(stack->viewContext)->isEntityAccented(EntityType::TextMessage, 7400));

  pane->selectionEngine()->setSelection(qint64(7400), 0, 5);
  TextMessageContextMenu* onLink = openMenu(QStringLiteral("https://example.org"));
  ASSERT_NE(onLink, nullptr);
  EXPECT_EQ(visibleActionTexts(onLink).mid(0, 3),
            QStringList({QStringLiteral("Open Link"), QStringLiteral("Copy Link"), QStringLiteral("Copy Selection")}));

  // The reactions row: the user's current reaction closes the menu without a request.
  ReactToTextMessageActionWidget* row = onLink->reactionsRow();
  ASSERT_NE(row, nullptr);
  const Emoticon* thumbs = nullptr;
  const Emoticon* other = nullptr;
  for (const EmoticonLayoutItem* item : row->emoticonItems()) {
    if (item->emoticon()->unicodeText() == QStringLiteral("👍"))
      thumbs = item->emoticon();
    else if (!other)
      other = item->emoticon();
  }
  ASSERT_NE(thumbs, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(onLink->isReactionAlreadySet(thumbs));
  QPointer<TextMessageContextMenu> guard(onLink);
  ASSERT_TRUE(clickReaction(row, thumbs));
  view_util_test::nextTurns();
  EXPECT_TRUE(guard.isNull());
  EXPECT_EQ(sentReactions(), 0);

  // The menu a right click on the bubble opens, and another emoticon chosen in it.
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, bubble(7400)->body()->geometry().center(),
                               bubble(7400)->mapToGlobal(bubble(7400)->body()->geometry().center()));
  QApplication::sendEvent(bubble(7400), &rightClick);
  const QList<TextMessageContextMenu*> menus = liveWidgetsOf<TextMessageContextMenu>();
  ASSERT_EQ(menus.size(), 1);
  TextMessageContextMenu* again = menus.first();
  guard = again;
  ASSERT_TRUE(clickReaction(again->reactionsRow(), other));
  view_util_test::nextTurns();
  EXPECT_TRUE(guard.isNull());
  ASSERT_TRUE(waitFor([&] {
    return peer->store().textMessage(7400).properties().textMessageUserReactions().reactionBy(kAlice)
               .emoticonUnicodeText() == other->unicodeText();
  }));
}

TEST_F(MessagePartsPeerTest, ThePickerKeepsRecentEmoticonsAndExpandingLeavesItAloneInTheMenu) {
  seed(7500, kAlice, localMorning(0), QStringLiteral("Pick one"));
  startAndLogin();
  openPane();
  TextMessageContextMenu* menu =
      TextMessageContextMenu::popup(messageWidget(7500)->needs(), bubble(7500), QString(), QUrl(), QImage());
  ReactToTextMessageActionWidget* row = menu->reactionsRow();
  view_util_test::nextTurns();
  ASSERT_TRUE(row->isVisible());
  QList<const Emoticon*>& recent = ReactToTextMessageActionWidget::recentReactions();
  EXPECT_LE(recent.size(), ReactToTextMessageActionWidget::MaxRecentReactions);
  EXPECT_EQ(row->emoticonItems().size(), std::min<qsizetype>(5, recent.size()));

  // A press and a release one pixel away choose nothing; a click moves the emoticon to the front.
  QSignalSpy chosen(row, &ReactToTextMessageActionWidget::reactionSelected);
  const EmoticonLayoutItem* third = row->emoticonItems().at(2);
  const QPoint centre = third->geometry().center();
  QTest::mousePress(row, Qt::LeftButton, {}, centre);
  QTest::mouseRelease(row, Qt::LeftButton, {}, centre + QPoint(1, 0));
  EXPECT_EQ(chosen.count(), 0);
  const Emoticon* picked = third->emoticon();
  const qsizetype sizeBefore = recent.size();
  QTest::mouseClick(row, Qt::LeftButton, {}, centre);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(recent.first(), picked);
  EXPECT_EQ(recent.count(picked), 1);
  EXPECT_EQ(recent.size(), sizeBefore);

  // Expanding grows the picker and removes every other row of the menu on the next turn.
  view_util_test::nextTurns();
  menu = TextMessageContextMenu::popup(messageWidget(7500)->needs(), bubble(7500), QString(), QUrl(), QImage());
  row = menu->reactionsRow();
  ASSERT_GT(visibleActionTexts(menu).size(), 0);
  QSignalSpy expanded(row, &ReactToTextMessageActionWidget::expanded);
  row->expandButton()->click();
  EXPECT_EQ(expanded.count(), 1);
  EXPECT_TRUE(row->isExpanded());
  EXPECT_GT(row->emoticonItems().size(), 100);
  EXPECT_EQ(row->sizeHint().width(),
            DpiInfo(row).dipToLogicalX(288) + row->margins().left() + row->margins().right());
  QPointer<TextMessageContextMenu> menuGuard(menu);
  QPointer<ReactToTextMessageActionWidget> rowGuard(row);
  animationDriver->advanceBy(700);
  ASSERT_FALSE(rowGuard.isNull());
  QCoreApplication::sendPostedEvents();
  ASSERT_FALSE(menuGuard.isNull());
  ASSERT_FALSE(rowGuard.isNull());
  view_util_test::nextTurns();
  ASSERT_FALSE(menuGuard.isNull());
  ASSERT_FALSE(rowGuard.isNull());
  EXPECT_EQ(row->size(), row->sizeHint());
  for (QWidget* child : menu->findChildren<QWidget*>()) {
    if (child == row || row->isAncestorOf(child) || child->isAncestorOf(row)) continue;
    EXPECT_TRUE(child->isHidden() || !child->isVisible()) << child->metaObject()->className();
  }
  writeScreenshot(row, QStringLiteral("reaction_picker_expanded"));
}

TEST_F(MessagePartsPeerTest, TheAttachmentMenuListsItsActionsAndOpensTheMessageMenu) {
  seed(7600, kBob, localMorning(0), QStringLiteral("With a file"));
  startAndLogin();
  openPane();
  const Attachment file = attach(7600, QStringLiteral("report.pdf"));
  view_util_test::nextTurns();
  pane->scrollDown();
  view_util_test::nextTurns();
  AttachmentsWidget* list = attachmentsOf(7600);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->attachmentWidgets().size(), 1);
  QWidget* row = list->attachmentWidgets().first();
  const QPoint onRow = row->mapTo(bubble(7600), row->rect().center());
  QContextMenuEvent event(QContextMenuEvent::Mouse, onRow, bubble(7600)->mapToGlobal(onRow));
  QApplication::sendEvent(bubble(7600), &event);
  auto menus = liveWidgetsOf<AttachmentContextMenu>();
  ASSERT_EQ(menus.size(), 1);
  EXPECT_TRUE(EntityAccents::instance(stack->viewContext)->isEntityAccented(EntityType::Attachment, file.attachmentId()));
  EXPECT_EQ(visibleActionTexts(menus.first()), QStringList({QStringLiteral("Open"), QStringLiteral("Text Message")}));
  // The row is clicked as a user clicks it: the attachment's menu closes, the message's stays.
  ActionWidget* messageRow = nullptr;
  for (ActionWidget* rowWidget : menus.first()->findChildren<ActionWidget*>()) {
    if (rowWidget->action() && rowWidget->action()->text() == QStringLiteral("Text Message")) messageRow = rowWidget;
  }
  ASSERT_NE(messageRow, nullptr);
  QTest::mouseClick(messageRow, Qt::LeftButton, {}, messageRow->rect().center());
  auto messageMenus = liveWidgetsOf<TextMessageContextMenu>();
  ASSERT_EQ(messageMenus.size(), 1);
  EXPECT_FALSE(visibleActionTexts(messageMenus.first()).contains(QStringLiteral("Open Link")));
  EXPECT_FALSE(visibleActionTexts(messageMenus.first()).contains(QStringLiteral("Copy Image")));
  const QPointer<TextMessageContextMenu> messageMenu(messageMenus.first());
  view_util_test::nextTurns();
  EXPECT_TRUE(liveWidgetsOf<AttachmentContextMenu>().isEmpty());
  ASSERT_FALSE(messageMenu.isNull());
  EXPECT_TRUE(messageMenu->isVisible());
  EXPECT_TRUE(EntityAccents::instance(stack->viewContext)->isEntityAccented(EntityType::TextMessage, 7600));
}

// The discussion's row only in the room's main history, and marking the comments as read only
// while one of them is unread.
TEST_F(MessagePartsPeerTest, TheMessageMenuOffersItsDiscussionInTheMainHistoryAndMarkingWhileACommentIsUnread) {
  seed(7650, kBob, localMorning(0), QStringLiteral("Unread replies"));
  seed(7651, kBob, localMorning(0, 1), QStringLiteral("Not read yet"), true, kTeamRoom, 7650);
  seed(7660, kBob, localMorning(0, 2), QStringLiteral("Read replies"));
  seed(7661, kBob, localMorning(0, 3), QStringLiteral("Read already"), false, kTeamRoom, 7660);
  startAndLogin();
  const auto rowsOf = [this](qint64 id) {
    TextMessageContextMenu* menu =
        TextMessageContextMenu::popup(messageWidget(id)->needs(), bubble(id), QString(), QUrl(), QImage());
    const QStringList rows = visibleActionTexts(menu);
    delete menu;
    return rows;
  };
  const QString discussion = QStringLiteral("Discussion");
  const QString markAll = QStringLiteral("Mark All Comments as Read");
  openPane();
  ASSERT_NE(messageWidget(7650), nullptr);
  ASSERT_NE(messageWidget(7660), nullptr);
  const QStringList withUnread = rowsOf(7650);
  EXPECT_TRUE(withUnread.contains(discussion)) << withUnread.join(", ").toStdString();
  EXPECT_TRUE(withUnread.contains(markAll)) << withUnread.join(", ").toStdString();
  EXPECT_FALSE(rowsOf(7660).contains(markAll));

  delete pane.data();
  openPane(kTeamRoom, 7650);
  ASSERT_NE(messageWidget(7651), nullptr);
  const QStringList inDiscussion = rowsOf(7651);
  EXPECT_TRUE(inDiscussion.contains(QStringLiteral("Reply"))) << inDiscussion.join(", ").toStdString();
  EXPECT_FALSE(inDiscussion.contains(discussion)) << inDiscussion.join(", ").toStdString();
}

// Each link is clicked with the mouse where it shows in its message's bubble in the history: the
// click goes through the history's own mouse handling to the bubble and its link handler.
TEST_F(MessagePartsPeerTest, LinksClickedInABubbleOpenTheirEntitiesAndOutsideLinksGoThroughTheCheck) {
  seed(7700, kBob, localMorning(0), QStringLiteral("Has replies"));
  seed(7701, kBob, localMorning(0, 1), QStringLiteral("A comment"), false, kTeamRoom, 7700);
  seed(7702, kBob, localMorning(0, 2), QStringLiteral("No replies"));
  seed(7703, kBob, localMorning(0, 3),
       QStringLiteral("Outside: https://example.org/page\nThread quelda:///message/7700\nMessage quelda:///message/7702"
                      "\nRoom quelda:///room/%1\nUser quelda:///user/%2\nGone quelda:///message/999999\n"
                      "Private quelda:///room/%3")
           .arg(kTeamRoom)
           .arg(kBob)
           .arg(kSideRoom));
  seed(7704, kBob, localMorning(0, 4), QStringLiteral("<p>Local <a href=\"file:///etc/passwd\">passwords</a></p>"), false,
       kTeamRoom, 0, TextMessageType::Regular, TextMarkupType::TextHtml);
  startAndLogin();
  openPane(kTeamRoom, -1, QSize(640, 720));
  recordRequests();

  ASSERT_TRUE(clickLink(7703, QStringLiteral("https://example.org/page")));
  ASSERT_TRUE(clickLink(7704, QStringLiteral("file:///etc/passwd")));
  EXPECT_EQ(openedUrls, QList<QUrl>({QUrl(QStringLiteral("https://example.org/page"))}));
  EXPECT_TRUE(requests.isEmpty());

  ASSERT_TRUE(clickLink(7703, QStringLiteral("quelda:///message/7700")));
  ASSERT_EQ(requests.size(), 1);
  EXPECT_TRUE(requests.last().m_isOpenDiscussionIfPossibleRequired);
  EXPECT_EQ(requests.last().m_positionToOpenDiscussionAt, OpenDiscussionPosition::Top);
  ASSERT_TRUE(clickLink(7703, QStringLiteral("quelda:///message/7702")));
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests.last().m_textMessageIdToScrollTo, 7702);
  EXPECT_FALSE(requests.last().m_isOpenDiscussionIfPossibleRequired);
  ASSERT_TRUE(clickLink(7703, QStringLiteral("quelda:///room/%1").arg(kTeamRoom)));
  ASSERT_EQ(requests.size(), 3);
  EXPECT_EQ(requests.last().m_roomId, kTeamRoom);
  ASSERT_TRUE(clickLink(7703, QStringLiteral("quelda:///user/%1").arg(kBob)));
  EXPECT_EQ(openedProfiles, QList<qint64>({kBob}));

  const Attachment file = attach(7702, QStringLiteral("plan.txt"));
  const qint64 withAttachmentLink =
      peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("File quelda:///attachment/%1").arg(file.attachmentId()))
          .textMessageId();
  ASSERT_TRUE(waitFor([&] { return pane->stackView()->indexOfTextMessageItem(withAttachmentLink) >= 0; }));
  ASSERT_TRUE(clickLink(withAttachmentLink, QStringLiteral("quelda:///attachment/%1").arg(file.attachmentId())));
  ASSERT_EQ(requests.size(), 4);
  EXPECT_EQ(requests.last().m_attachmentIdToScrollTo, file.attachmentId());

  // Unknown targets and the private room answer with a box of one "Ok".
  const int boxesBefore = int(liveWidgetsOf<MMenu>().size());
  ASSERT_TRUE(clickLink(7703, QStringLiteral("quelda:///message/999999")));
  ASSERT_TRUE(clickLink(7703, QStringLiteral("quelda:///room/%1").arg(kSideRoom)));
  EXPECT_EQ(int(liveWidgetsOf<MMenu>().size()), boxesBefore + 2);
  EXPECT_EQ(requests.size(), 4);
  // A click on the text beside a link opens nothing.
  ASSERT_TRUE(bubble(7703));
  QTest::mouseClick(bubble(7703)->body(), Qt::LeftButton, {}, QPoint(2, 2), 0);
  view_util_test::nextTurns();
  EXPECT_EQ(openedUrls.size(), 1);
  EXPECT_EQ(requests.size(), 4);
}

TEST_F(MessagePartsPeerTest, ALinkToAnOpenPublicRoomJoinsItAndShowsItWhenItArrives) {
  const Room open = peer->store().addRoom(9300, QStringLiteral("Open house"), true, {kBob});
  RoomProperties properties = open.properties();
  properties.setCanUserSelfAddToThisRoom(true);
  peer->store().putRoom(Room(open.roomId(), open.roomType(), open.roomName(), properties, open.createdUtcMillis(),
                             open.lastModifiedUtcMillis()));
  seed(7750, kBob, localMorning(0), QStringLiteral("Come to quelda:///room/9300 at noon"));
  startAndLogin();
  openPane();
  recordRequests();
  ASSERT_TRUE(stack->engine()->roomEngine()->findRoomByRoomId(9300).isNull());
  ASSERT_TRUE(clickLink(7750, QStringLiteral("quelda:///room/9300")));
  ASSERT_TRUE(waitFor([&] { return !requests.isEmpty(); }));
  EXPECT_EQ(requests.last().m_roomId, 9300);
  EXPECT_TRUE(peer->store().isMember(kAlice, 9300));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::AddUserToPublicRoomRequest), 1);
  view_util_test::nextTurns();
  EXPECT_TRUE(liveWidgetsOf<MMenu>().isEmpty());
}

TEST_F(MessagePartsPeerTest, JoiningWhileLoggedOutFailsOnALaterTurn) {
  startAndLogin();
  stack->network()->logout();
  ASSERT_TRUE(waitFor([&] { return !stack->network()->isLoggedIn(); }));
  auto* task = new SelfAddToRoomTask(stack->viewContext, 9400, stack->viewContext);
  QSignalSpy error(task, &SelfAddToRoomTask::error);
  QSignalSpy done(task, &SelfAddToRoomTask::done);
  QPointer<SelfAddToRoomTask> guard(task);
  EXPECT_EQ(error.count(), 0);
  view_util_test::nextTurns();
  EXPECT_EQ(error.count(), 1);
  EXPECT_EQ(done.count(), 0);
  EXPECT_TRUE(guard.isNull());
}

// A bubble with its quote, attachments, reactions and discussion link, light and dark.
TEST_F(MessagePartsPeerTest, PicturesOfABubbleWithAllItsParts) {
  seed(7800, kBob, localMorning(0), QStringLiteral("Shall we move the review to Thursday?"));
  TextMessageProperties properties;
  properties.setRepliedToTextMessageId(7800);
  properties.mutableTextMessageReadTimestamps().insert(kAlice, localMorning(0, 3));
  properties.mutableTextMessageUserReactions().toggleUserReaction(kBob, QStringLiteral("👍"), localMorning(0, 4));
  properties.mutableTextMessageUserReactions().toggleUserReaction(kAlice, QStringLiteral("🔥"), localMorning(0, 5));
  peer->store().putTextMessage(TextMessage(7801, kBob, kTeamRoom, 0, TextMessageType::Regular,
                                           TextMarkupType::TextPlain, QStringLiteral("Yes, Thursday works. Slides attached."),
                                           properties, localMorning(0, 3), localMorning(0, 3)));
  seed(7802, kAlice, localMorning(0, 6), QStringLiteral("Great, thanks"), false, kTeamRoom, 7801);
  startAndLogin();
  openPane(kTeamRoom, -1, QSize(520, 420));
  attach(7801, QStringLiteral("slides.pdf"));
  attach(7801, QStringLiteral("agenda.txt"));
  view_util_test::nextTurns();
  pane->scrollDown();
  view_util_test::nextTurns();
  TextMessageBubble* parts = bubble(7801);
  ASSERT_NE(parts, nullptr);
  EXPECT_NE(parts->quote(), nullptr);
  EXPECT_NE(parts->reactions(), nullptr);
  EXPECT_NE(parts->discussionLink(), nullptr);
  ASSERT_NE(attachmentsOf(7801), nullptr);
  EXPECT_EQ(attachmentsOf(7801)->attachmentWidgets().size(), 2);
  writeScreenshot(pane.data(), QStringLiteral("bubble_parts_light"));
  stack->palette()->setDarkColors(QColor(0x808080));
  view_util_test::nextTurns();
  writeScreenshot(pane.data(), QStringLiteral("bubble_parts_dark"));
}

}  // namespace message_parts_peer_test

namespace message_parts_peer_test {

TEST_F(MessagePartsPeerTest, ImageRowsFollowTheImageAndItsAddress) {
  seed(7900, kBob, localMorning(0), QStringLiteral("A picture"));
  startAndLogin();
  openPane();
  QImage image(4, 4, QImage::Format_ARGB32);
  image.fill(Qt::red);
  TextMessageContextMenu* menu = TextMessageContextMenu::popup(messageWidget(7900)->needs(), bubble(7900), QString(),
                                                               QUrl(QStringLiteral("::not a url")), image);
  EXPECT_TRUE(visibleActionTexts(menu).contains(QStringLiteral("Save Image As…")));
  for (QAction* action : menu->actions()) {
    if (action->text() == QStringLiteral("Copy Image Address")) {
      EXPECT_FALSE(action->isEnabled());
    }
  }
}

}  // namespace message_parts_peer_test
