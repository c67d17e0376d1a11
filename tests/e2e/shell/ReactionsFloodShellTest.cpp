// The real main window logged in to the protocol peer, the server on a thread of its own, while
// 20,000 users react to one of bob's messages, each with an emoji of their own. Neither their
// arrival nor a change of one reaction (alice's click on a chip, bob's change through the server)
// makes a turn of the window's thread much longer than the same among as many reactions of five
// emoji; the bar shows the first of them as stored and a chip that lists the others, whose chips
// toggle alice's reaction as the bar's do; the bar of a few reactions looks as it always has. Who
// chose an emoji of twenty thousand users makes the widgets of only the rows that show, and the last
// of them is reached by scrolling. The forms of one emoji (❤️ as other clients send it, ❤ as this
// one does) are one chip, whose click toggles the user's own reaction in whichever form it came.
#include <QContextMenuEvent>
#include <QPointer>
#include <QScrollArea>
#include <QSet>

#include <algorithm>
#include <functional>
#include <limits>

#include "LongestTurn.h"
#include "PeerThreadShellFixture.h"
#include "RoomViewSupport.h"
#include "controller/Controller.h"
#include "controller/SyncProgressInfo.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/TextMessageUserReactions.h"
#include "network/Network.h"
#include "tests/peer/PeerReactions.h"
#include "view_util/ViewContext.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonList.h"
#include "views/text_message_widget/impl/MoreReactions.h"
#include "views/text_message_widget/impl/ReactionPicker.h"
#include "views/text_message_widget/impl/ReactionsBar.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "views/text_message_widget/impl/TextMessageWidgetImpl.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace shell_test {
namespace reactions_flood {

using text_message_widget_impl::MoreReactionsListWidget;
using text_message_widget_impl::MoreReactionsWidget;
using text_message_widget_impl::ReactionDetailsWidget;
using text_message_widget_impl::ReactionsWidget;
using text_message_widget_impl::ReactionWidget;
using text_message_widget_impl::UserReactionDetailsWidget;

// A turn of the window's thread may take this many times the longest turn that the same step took
// on a message of as many reactions of five emoji: each change brings the message with all its
// reactions, which the storage reads and writes in proportion to their number, a few times longer
// for twenty thousand emoji than for five (up to eight times on two cores shared with other tests:
// the many small records of twenty thousand emoji lose more to the caches other programs share);
// a bar that walked its chips for each took three hundred times as long, and one that looked up
// each emoji in the whole emoticon set on arrival ten to sixteen times. The sanitizer build makes
// the many small allocations of twenty thousand reactions dearer than the few of five emoji, and
// so stretches the arrival's ratio too.
constexpr qint64 kAllowedTimes = 20;
constexpr qint64 kAllowedTimesOnArrival = 6 * kSlowBuildFactor;
constexpr int kFloodReactions = 20'000;
// How many times each arrival is measured: on a machine whose every core is busy, the least of
// three of twenty thousand emoji was still half as dear again as on a quiet one.
constexpr int kArrivals = 6;
// The users of the flood, one reaction each.
constexpr qint64 kFirstFloodUserId = 100'000;

const QString kThumbs = QStringLiteral("👍");
const QString kHeart = QStringLiteral("❤");
const QString kLaugh = QStringLiteral("😆");
const QString kFire = QStringLiteral("🔥");

// The few reactions of every day: two thumbs, a heart, a laugh and bob's fire.
TextMessageUserReactions everydayReactions(qint64 bobId, qint64 now) {
  TextMessageUserReactions reactions;
  reactions.toggleUserReaction(901, kThumbs, now);
  reactions.toggleUserReaction(902, kThumbs, now + 1);
  reactions.toggleUserReaction(903, kHeart, now + 2);
  reactions.toggleUserReaction(904, kLaugh, now + 3);
  reactions.toggleUserReaction(bobId, kFire, now + 4);
  return reactions;
}

// Twenty thousand users of five emoji, a message everybody saw.
TextMessageUserReactions popularReactions(qint64 now) {
  return peer_reactions::reactionGroups({kThumbs, kHeart, kLaugh, kFire, QStringLiteral("🎉")}, kFloodReactions / 5,
                                        kFirstFloodUserId, now);
}

// Every emoji the emoticon set draws, then texts it has none for, to the flood's count.
QStringList floodTexts() {
  QStringList texts;
  QSet<QString> taken;
  const auto take = [&](const QString& text) {
    if (texts.size() < kFloodReactions && !taken.contains(text)) {
      texts.append(text);
      taken.insert(text);
    }
  };
  for (const Emoticon* emoticon : EmoticonList::instance()->emoticonsAll()) take(emoticon->unicodeText());
  for (const QString& text : peer_reactions::distinctReactionTexts(kFloodReactions)) take(text);
  return texts;
}

qsizetype drawnCount(const QStringList& texts) {
  return std::count_if(texts.cbegin(), texts.cend(), [](const QString& text) {
    return EmoticonList::instance()->emoticonByUnicodeCharacter(text) != nullptr;
  });
}

QList<ReactionWidget*> visibleChips(const QList<ReactionWidget*>& chips) {
  QList<ReactionWidget*> visible;
  for (ReactionWidget* chip : chips) {
    if (!chip->isHidden()) visible.append(chip);
  }
  return visible;
}

class ReactionsFloodShellTest : public PeerThreadShellFixture {
 protected:
  void SetUp() override {
    PeerThreadShellFixture::SetUp();
    startServer([this](ProtocolPeer& peer) {
      for (int i = 0; i < 3; ++i)
        peer.postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("Earlier message %1").arg(i));
      m_everydayId = peer.postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("Lunch at noon?")).textMessageId();
      m_popularId = peer.postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("All hands at ten")).textMessageId();
      m_floodId = peer.postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("React to this")).textMessageId();
    });
    saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword);
  }

  ViewContext* context() const { return mainWidget->viewContext(); }

  // Logged in through the form the saved login fills, the room chosen in the navigation pane and
  // shown at its bottom.
  bool logInAndOpenTheRoom() {
    openMainWindow();
    window->resize(900, 1000);
    if (!clickLoginOnTheForm()) return false;
    mainWidget = mainWidgetOnceLoggedIn(
        [](MainWidget* shown) { return !shown->viewContext()->controller()->syncProgressInfo().isInProgress(); });
    if (!mainWidget) return false;
    room_widget_impl::RoomWidgetImpl* room = openRoomFromNavigationPane(mainWidget, kGeneralRoomId);
    if (!room) return false;
    history = historyOf(room);
    return waitUntil([&] { return showsAtTheBottom(history, m_floodId); }, 20'000);
  }

  ReactionsWidget* barOf(qint64 textMessageId) const {
    text_message_widget_impl::TextMessageWidgetImpl* widget = messageWidgetOf(history, textMessageId);
    return widget ? qobject_cast<ReactionsWidget*>(widget->bubble()->reactions()) : nullptr;
  }

  // The chip of that emoji in the message's bar; null when the bar shows none.
  ReactionWidget* chipOf(qint64 textMessageId, const QString& text) const {
    ReactionsWidget* bar = barOf(textMessageId);
    if (!bar) return nullptr;
    for (ReactionWidget* chip : bar->reactionWidgets()) {
      if (chip->emoticonUnicodeText() == text && !chip->isHidden()) return chip;
    }
    return nullptr;
  }

  QString myReactionAtTheServer() { return myReactionAtTheServer(m_floodId); }
  QString myReactionAtTheServer(qint64 textMessageId) {
    QString text;
    server.run([&] {
      const TextMessage stored = server.peer().store().textMessage(textMessageId);
      text = stored.properties().textMessageUserReactions().reactionBy(kAliceId).emoticonUnicodeText();
    });
    return text;
  }

  // The shown chips of the emoticon in the message's bar.
  QList<ReactionWidget*> chipsOf(qint64 textMessageId, const Emoticon* emoticon) const {
    QList<ReactionWidget*> chips;
    if (ReactionsWidget* bar = barOf(textMessageId)) {
      for (ReactionWidget* chip : visibleChips(bar->reactionWidgets())) {
        if (chip->emoticon() == emoticon) chips.append(chip);
      }
    }
    return chips;
  }

  // What the server does with another user's request to set a reaction, and announces.
  void setReactionThroughTheServer(qint64 textMessageId, qint64 userId, const QString& text) {
    server.run([&] {
      server.peer().changeTextMessageProperties(textMessageId, [&](TextMessageProperties* properties) {
        TextMessageUserReactions& reactions = properties->mutableTextMessageUserReactions();
        reactions.removeUserReaction(userId);
        if (!text.isEmpty()) reactions.toggleUserReaction(userId, text);
      });
    });
  }

  void setReactionsThroughTheServer(qint64 textMessageId, const TextMessageUserReactions& reactions) {
    server.run([&] {
      server.peer().changeTextMessageProperties(textMessageId, [&](TextMessageProperties* properties) {
        properties->setTextMessageUserReactions(reactions);
      });
    });
  }

  // The longest turn from the step until the condition holds, and a few turns more for what
  // follows it (the layout and paint of the history).
  qint64 longestTurnOf(const std::function<void()>& step, const std::function<bool()>& shown, const char* what) {
    LongestTurn turns;
    turns.step(step);
    EXPECT_TRUE(turns.turnUntil(shown, 60'000)) << what;
    int passes = 0;
    turns.turnUntil([&] { return ++passes > 10; });
    return turns.longestMicros();
  }

  // The longest turn of the arrival of the reactions on a message that has none, whose bar then
  // shows the chip of that emoji.
  qint64 arrivalOf(qint64 textMessageId, const TextMessageUserReactions& reactions, const QString& shownText,
                   const char* what) {
    if (chipOf(textMessageId, shownText)) {
      setReactionsThroughTheServer(textMessageId, TextMessageUserReactions());
      EXPECT_TRUE(waitUntil([&] { return chipOf(textMessageId, shownText) == nullptr; }, 60'000)) << what;
    }
    return longestTurnOf([&] { setReactionsThroughTheServer(textMessageId, reactions); },
                         [&] { return chipOf(textMessageId, shownText) != nullptr; }, what);
  }

  // One change of each kind on the message: alice's click on a chip, bob's change through the
  // server, alice's click that takes hers back. The longest turn of each, in that order.
  QList<qint64> changeReactions(qint64 textMessageId, const QString& chipText) {
    QList<qint64> longest;
    ReactionWidget* chip = chipOf(textMessageId, chipText);
    EXPECT_NE(chip, nullptr);
    if (!chip) return longest;
    const qint64 before = chip->reactionsCount();
    longest << longestTurnOf([&] { QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center()); },
                             [&] {
                               ReactionWidget* now = chipOf(textMessageId, chipText);
                               return now && now->isMyReactionSet() && now->reactionsCount() == before + 1;
                             },
                             "alice's reaction");
    longest << longestTurnOf([&] { setReactionThroughTheServer(textMessageId, kBobId, chipText); },
                             [&] {
                               ReactionWidget* now = chipOf(textMessageId, chipText);
                               return now && now->reactionsCount() == before + 2;
                             },
                             "bob's reaction");
    chip = chipOf(textMessageId, chipText);
    EXPECT_NE(chip, nullptr);
    if (!chip) return longest;
    longest << longestTurnOf([&] { QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center()); },
                             [&] {
                               ReactionWidget* now = chipOf(textMessageId, chipText);
                               return now && !now->isMyReactionSet() && now->reactionsCount() == before + 1;
                             },
                             "alice's reaction taken back");
    return longest;
  }

  // The open list of who chose a reaction; null while none is open.
  static ReactionDetailsWidget* openDetails() {
    auto* details = findInApp<ReactionDetailsWidget>();
    return details && details->isVisible() ? details : nullptr;
  }

  // The context-menu gesture on the chip, and the list of who chose it once it shows.
  static ReactionDetailsWidget* showWhoChose(ReactionWidget* chip) {
    QContextMenuEvent gesture(QContextMenuEvent::Mouse, chip->rect().center(), chip->mapToGlobal(chip->rect().center()));
    QApplication::sendEvent(chip, &gesture);
    EXPECT_TRUE(waitUntil([] { return openDetails() != nullptr; }));
    return openDetails();
  }

  // The scroll area the list shows in.
  static QScrollArea* areaOf(const ReactionDetailsWidget* details) {
    QWidget* widget = details->parentWidget();
    while (widget && !qobject_cast<QScrollArea*>(widget)) widget = widget->parentWidget();
    return qobject_cast<QScrollArea*>(widget);
  }

  // Closed as the user closes it, and gone.
  bool closeDetails() {
    QPointer<ReactionDetailsWidget> details(openDetails());
    QWidget* tool = details;
    while (tool && !qobject_cast<ToolWidget*>(tool)) tool = tool->parentWidget();
    if (!tool) return false;
    tool->close();
    return waitUntil([&] { return details.isNull(); });
  }

  // The users whose rows show in the list's viewport, in the list's order.
  static QList<qint64> shownUserIds(const ReactionDetailsWidget* details) {
    const QWidget* viewport = areaOf(details)->viewport();
    QList<qint64> ids;
    for (int i = 0; i < details->rowCount(); ++i) {
      const UserReactionDetailsWidget* row = details->rowWidget(i);
      if (row && row->isVisible() && viewport->rect().intersects(QRect(row->mapTo(viewport, QPoint(0, 0)), row->size())))
        ids << row->userId();
    }
    return ids;
  }

  static qsizetype rowsMade(const ReactionDetailsWidget* details) {
    nextTurns();
    return details->findChildren<UserReactionDetailsWidget*>().size();
  }

  MainWidget* mainWidget = nullptr;
  text_message_pane_impl::TextMessageStackView* history = nullptr;
  qint64 m_everydayId = -1;
  qint64 m_popularId = -1;
  qint64 m_floodId = -1;
};

TEST_F(ReactionsFloodShellTest, TwentyThousandEmojiCostTheirArrivalAndEachChangeNoMoreThanAsManyReactionsOfFive) {
  ASSERT_TRUE(logInAndOpenTheRoom());
  const qint64 now = QDateTime::currentMSecsSinceEpoch();

  const qint64 everydayArrival =
      longestTurnOf([&] { setReactionsThroughTheServer(m_everydayId, everydayReactions(kBobId, now)); },
                    [&] { return chipOf(m_everydayId, kFire) != nullptr; }, "the everyday reactions");
  // The everyday bar as it has always been drawn: the same chips in the same order, their counts,
  // bob's fire.
  ReactionsWidget* everydayBar = barOf(m_everydayId);
  ASSERT_NE(everydayBar, nullptr);
  EXPECT_EQ(everydayBar->moreReactionsWidget(), nullptr);
  expectLooksLike(everydayBar->grab().toImage(), QStringLiteral("reactions-bar-everyday"));
  const QList<qint64> everydayChanges = changeReactions(m_everydayId, kThumbs);
  ASSERT_EQ(everydayChanges.size(), 3);

  // Each arrival is measured a few times, the two kinds in turn, and the least of each counts: on a
  // machine that other programs keep busy, a turn that shares the processor's caches with them
  // costs more processor time now and then.
  const QStringList texts = floodTexts();
  const TextMessageUserReactions flood = peer_reactions::reactionGroups(texts, 1, kFirstFloodUserId, now);
  qint64 popularArrival = std::numeric_limits<qint64>::max();
  qint64 floodArrival = std::numeric_limits<qint64>::max();
  for (int i = 0; i < kArrivals; ++i) {
    popularArrival = std::min(popularArrival, arrivalOf(m_popularId, popularReactions(now), kThumbs,
                                                        "twenty thousand reactions of five emoji"));
    floodArrival = std::min(floodArrival, arrivalOf(m_floodId, flood, texts.first(), "twenty thousand emoji"));
  }
  EXPECT_LE(floodArrival, kAllowedTimesOnArrival * popularArrival)
      << "the arrival's longest turn in µs, against six times that of as many reactions of five emoji";
  const QList<qint64> popularChanges = changeReactions(m_popularId, kThumbs);
  ASSERT_EQ(popularChanges.size(), 3);
  const QList<qint64> floodChanges = changeReactions(m_floodId, texts.first());
  ASSERT_EQ(floodChanges.size(), 3);
  const char* changes[] = {"alice's click", "bob's change through the server", "alice's click taking hers back"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_LE(floodChanges.at(i), kAllowedTimes * popularChanges.at(i))
        << changes[i] << ": the longest turn in µs, against twenty times that among as many reactions of five emoji";
  }
  std::printf(
      "Longest turns in µs (five reactions / 20,000 of five emoji / 20,000 emoji): arrival %lld / %lld / "
      "%lld; alice's click %lld / %lld / %lld; bob's change %lld / %lld / %lld; alice's click back %lld / "
      "%lld / %lld\n",
      everydayArrival, popularArrival, floodArrival, everydayChanges.at(0), popularChanges.at(0), floodChanges.at(0),
      everydayChanges.at(1), popularChanges.at(1), floodChanges.at(1), everydayChanges.at(2), popularChanges.at(2),
      floodChanges.at(2));
  writeScreenshot(window, QStringLiteral("reactions-flood"));
}

TEST_F(ReactionsFloodShellTest, TheBarShowsTheFirstStoredOfTwentyThousandEmojiAndListsTheOthersWhoseChipsToggle) {
  ASSERT_TRUE(logInAndOpenTheRoom());
  const QStringList texts = floodTexts();
  ASSERT_GT(drawnCount(texts), 610);
  // As stored, not by count: five chosen thrice and ten twice among the others, far down.
  const auto countAt = [](qsizetype i) { return i >= 500 && i < 505 ? 3 : i >= 600 && i < 610 ? 2 : 1; };
  setReactionsThroughTheServer(m_floodId, peer_reactions::reactionGroups(texts, countAt, kFirstFloodUserId,
                                                                         QDateTime::currentMSecsSinceEpoch()));
  ASSERT_TRUE(waitUntil([&] {
    ReactionsWidget* bar = barOf(m_floodId);
    return bar && bar->moreReactionsWidget() && bar->moreReactionsWidget()->isVisible();
  }));
  ReactionsWidget* bar = barOf(m_floodId);

  // In the stored order, whatever the count; then the chip of the others.
  const QList<ReactionWidget*> shown = visibleChips(bar->reactionWidgets());
  ASSERT_EQ(shown.size(), ReactionsWidget::MaxShownReactions);
  for (int i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown.at(i)->emoticonUnicodeText(), texts.at(i)) << i;
    EXPECT_EQ(shown.at(i)->reactionsCount(), 1) << i;
  }
  MoreReactionsWidget* more = bar->moreReactionsWidget();
  const qsizetype others = drawnCount(texts) - ReactionsWidget::MaxShownReactions;
  EXPECT_EQ(more->text(), QStringLiteral("+%1").arg(others));
  EXPECT_EQ(more->toolTip(), QStringLiteral("More reactions"));
  EXPECT_EQ(bar->layout()->itemAt(bar->layout()->count() - 1)->widget(), more) << "the chip of the others comes last";

  // A click lists the others in the stored order, every one drawn.
  QTest::mouseClick(more, Qt::LeftButton, {}, more->rect().center());
  ASSERT_TRUE(waitUntil([&] { return bar->moreReactionsList() && bar->moreReactionsList()->isVisible(); }));
  MoreReactionsListWidget* list = bar->moreReactionsList();
  EXPECT_EQ(list->windowTitle(), QStringLiteral("More reactions"));
  ASSERT_EQ(list->reactionWidgets().size(), others);
  for (qsizetype i = 0; i < others; ++i) {
    const ReactionWidget* chip = list->reactionWidgets().at(i);
    const qsizetype stored = ReactionsWidget::MaxShownReactions + i;
    EXPECT_NE(chip->emoticon(), nullptr);
    EXPECT_EQ(chip->emoticonUnicodeText(), texts.at(stored)) << i;
    EXPECT_EQ(chip->reactionsCount(), countAt(stored)) << i;
  }
  writeScreenshot(window, QStringLiteral("reactions-flood-others"));

  // One of them chosen there becomes alice's reaction; the server keeps its groups by count, so
  // with two it comes among the first and joins the bar.
  ReactionWidget* chosen = list->reactionWidgets().last();
  const QString text = chosen->emoticonUnicodeText();
  QTest::mouseClick(chosen, Qt::LeftButton, {}, chosen->rect().center());
  ASSERT_TRUE(waitUntil([&] {
    ReactionWidget* chip = chipOf(m_floodId, text);
    return chip && chip->isMyReactionSet() && chip->reactionsCount() == 2;
  }));
  EXPECT_EQ(myReactionAtTheServer(), text);
  ASSERT_EQ(bar->moreReactionsList(), list);
  EXPECT_EQ(list->reactionWidgets().size(), others);
  EXPECT_EQ(more->text(), QStringLiteral("+%1").arg(others));

  // Taken back in the bar, it is one among the others again, in the bar or in the list (the server
  // keeps no order among equals).
  ReactionWidget* inBar = chipOf(m_floodId, text);
  QTest::mouseClick(inBar, Qt::LeftButton, {}, inBar->rect().center());
  const auto anywhere = [&]() -> ReactionWidget* {
    for (ReactionWidget* chip : list->reactionWidgets() + bar->reactionWidgets()) {
      if (chip->emoticonUnicodeText() == text) return chip;
    }
    return nullptr;
  };
  ASSERT_TRUE(waitUntil([&] { return anywhere() && !anywhere()->isMyReactionSet(); }));
  EXPECT_EQ(anywhere()->reactionsCount(), 1);
  EXPECT_EQ(myReactionAtTheServer(), QString());
  EXPECT_EQ(list->reactionWidgets().size(), others);
}

TEST_F(ReactionsFloodShellTest, WhoChoseAnEmojiOfTwentyThousandUsersMakesOnlyTheRowsThatShowAndReachesTheLast) {
  ASSERT_TRUE(logInAndOpenTheRoom());
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  constexpr qint64 kFewUsers = 5;
  setReactionsThroughTheServer(m_everydayId, peer_reactions::reactionGroups({kThumbs}, kFewUsers, 900, now));
  setReactionsThroughTheServer(m_floodId,
                               peer_reactions::reactionGroups({kThumbs}, kFloodReactions, kFirstFloodUserId, now));
  ASSERT_TRUE(waitUntil([&] {
    ReactionWidget* few = chipOf(m_everydayId, kThumbs);
    ReactionWidget* many = chipOf(m_floodId, kThumbs);
    return few && few->reactionsCount() == kFewUsers && many && many->reactionsCount() == kFloodReactions;
  }));

  // Five users: each of them, oldest first, and no more.
  ReactionDetailsWidget* details = showWhoChose(chipOf(m_everydayId, kThumbs));
  ASSERT_NE(details, nullptr);
  ASSERT_NE(areaOf(details), nullptr);
  EXPECT_EQ(shownUserIds(details), QList<qint64>({900, 901, 902, 903, 904}));
  EXPECT_EQ(rowsMade(details), kFewUsers);
  ASSERT_TRUE(closeDetails());

  // Twenty thousand: the first of them in the group's order, widgets for only the rows that show,
  // and the last one reached by scrolling.
  details = showWhoChose(chipOf(m_floodId, kThumbs));
  ASSERT_NE(details, nullptr);
  QScrollArea* area = areaOf(details);
  ASSERT_NE(area, nullptr);
  ASSERT_EQ(details->rowCount(), kFloodReactions);
  ASSERT_GT(details->rowSize().height(), 0);
  // At most four columns of the rows that fit the viewport's height, and one cut at each end.
  const qsizetype bound = 4 * (area->viewport()->height() / details->rowSize().height() + 2);
  EXPECT_LE(rowsMade(details), bound);
  ASSERT_FALSE(shownUserIds(details).isEmpty());
  EXPECT_EQ(shownUserIds(details).first(), kFirstFloodUserId);
  const QRect last = details->rowGeometry(kFloodReactions - 1);
  area->ensureVisible(last.center().x(), last.center().y(), 0, last.height());
  nextTurns();
  EXPECT_TRUE(shownUserIds(details).contains(kFirstFloodUserId + kFloodReactions - 1));
  EXPECT_LE(rowsMade(details), bound);
  writeScreenshot(window, QStringLiteral("who-chose-of-twenty-thousand-at-the-last"));
  ASSERT_TRUE(closeDetails());
}

TEST_F(ReactionsFloodShellTest, TheFormsOfOneEmojiAreOneChipWhoseClickTogglesTheUsersOwnReactionInItsForm) {
  ASSERT_TRUE(logInAndOpenTheRoom());
  const QString heartAsOthersSendIt = QStringLiteral("\u2764\uFE0F");
  const Emoticon* heart = EmoticonList::instance()->emoticonByUnicodeCharacter(kHeart);
  ASSERT_NE(heart, nullptr);
  ASSERT_EQ(EmoticonList::instance()->emoticonByUnicodeCharacter(heartAsOthersSendIt), heart);
  const auto heartCount = [&] {
    qint64 count = 0;
    for (ReactionWidget* chip : chipsOf(m_everydayId, heart)) count += chip->reactionsCount();
    return count;
  };
  const auto heartChip = [&]() -> ReactionWidget* {
    const QList<ReactionWidget*> chips = chipsOf(m_everydayId, heart);
    return chips.size() == 1 ? chips.first() : nullptr;
  };
  const auto isShown = [&](qint64 count, bool isMine) {
    return waitUntil([&] {
      ReactionWidget* chip = heartChip();
      return chip && chip->reactionsCount() == count && chip->isMyReactionSet() == isMine;
    });
  };
  const auto click = [&](ReactionWidget* chip) {
    QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
  };

  // Two colleagues, one heart each in its own form: one chip of two.
  setReactionThroughTheServer(m_everydayId, 901, heartAsOthersSendIt);
  setReactionThroughTheServer(m_everydayId, 902, kHeart);
  ASSERT_TRUE(waitUntil([&] { return heartCount() == 2; }));
  ASSERT_EQ(chipsOf(m_everydayId, heart).size(), 1);
  ReactionWidget* chip = heartChip();
  EXPECT_EQ(chip->reactionsCount(), 2);
  EXPECT_FALSE(chip->isMyReactionSet());
  EXPECT_EQ(barOf(m_everydayId)->moreReactionsWidget(), nullptr);
  nextTurns();
  writeScreenshot(window, QStringLiteral("reactions-one-heart-of-two-forms"));

  // Who chose it: both (their reactions may share a millisecond, which leaves their order open).
  ReactionDetailsWidget* details = showWhoChose(chip);
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->rowCount(), 2);
  QList<qint64> whoChose = shownUserIds(details);
  std::sort(whoChose.begin(), whoChose.end());
  EXPECT_EQ(whoChose, QList<qint64>({901, 902}));
  ASSERT_TRUE(closeDetails());

  // A third colleague's ❤️ makes that form the chip's own: the server keeps its groups by count, and
  // a user without a reaction joins in the form stored first.
  setReactionThroughTheServer(m_everydayId, 903, heartAsOthersSendIt);
  ASSERT_TRUE(isShown(3, false));
  EXPECT_EQ(heartChip()->emoticonUnicodeText(), heartAsOthersSendIt);

  // Alice's ❤, as another of her clients sent it: the chip is hers, and her click takes that
  // reaction back (sending the chip's own form would only have changed it into that one).
  setReactionThroughTheServer(m_everydayId, kAliceId, kHeart);
  ASSERT_TRUE(isShown(4, true));
  EXPECT_EQ(heartChip()->emoticonUnicodeText(), heartAsOthersSendIt);
  click(heartChip());
  ASSERT_TRUE(isShown(3, false));
  EXPECT_EQ(myReactionAtTheServer(m_everydayId), QString());

  // With none, her click joins in the chip's form, and the next takes it back.
  click(heartChip());
  ASSERT_TRUE(isShown(4, true));
  EXPECT_EQ(myReactionAtTheServer(m_everydayId), heartAsOthersSendIt);
  click(heartChip());
  ASSERT_TRUE(isShown(3, false));
  EXPECT_EQ(myReactionAtTheServer(m_everydayId), QString());

  // Beyond the bar, the forms of one emoji are one of the others: twenty emoticons chosen thrice,
  // then two hearts and two suns of one user each.
  const QString sunAsOthersSendIt = QStringLiteral("\u2600\uFE0F");
  const Emoticon* sun = EmoticonList::instance()->emoticonByUnicodeCharacter(sunAsOthersSendIt);
  ASSERT_NE(sun, nullptr);
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  TextMessageUserReactions reactions;
  qint64 user = kFirstFloodUserId;
  for (const Emoticon* emoticon : EmoticonList::instance()->emoticonsAll()) {
    if (reactions.reactionGroupCount() == ReactionsWidget::MaxShownReactions) break;
    if (emoticon == heart || emoticon == sun || !reactions.reactionGroupBy(emoticon->unicodeText()).isEmpty()) continue;
    for (int i = 0; i < 3; ++i) reactions.toggleUserReaction(user++, emoticon->unicodeText(), now);
  }
  for (const QString& text : {kHeart, heartAsOthersSendIt, QStringLiteral("\u2600"), sunAsOthersSendIt})
    reactions.toggleUserReaction(user++, text, now);
  setReactionsThroughTheServer(m_popularId, reactions);
  ASSERT_TRUE(waitUntil([&] {
    ReactionsWidget* bar = barOf(m_popularId);
    return bar && bar->moreReactionsWidget() && bar->moreReactionsWidget()->isVisible();
  }));
  ReactionsWidget* bar = barOf(m_popularId);
  EXPECT_EQ(visibleChips(bar->reactionWidgets()).size(), ReactionsWidget::MaxShownReactions);
  MoreReactionsWidget* more = bar->moreReactionsWidget();
  EXPECT_EQ(more->text(), QStringLiteral("+2"));
  QTest::mouseClick(more, Qt::LeftButton, {}, more->rect().center());
  ASSERT_TRUE(waitUntil([&] { return bar->moreReactionsList() && bar->moreReactionsList()->isVisible(); }));
  const QList<ReactionWidget*> others = bar->moreReactionsList()->reactionWidgets();
  ASSERT_EQ(others.size(), 2);
  EXPECT_EQ(QSet<const Emoticon*>({others.at(0)->emoticon(), others.at(1)->emoticon()}),
            QSet<const Emoticon*>({heart, sun}));
  for (ReactionWidget* other : others) EXPECT_EQ(other->reactionsCount(), 2);
}

}  // namespace reactions_flood
}  // namespace shell_test
