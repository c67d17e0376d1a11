// The read mark of a message and the list of its readers, against the peer: check marks in a
// private chat, the eye with a count in a group room, tool tips, the readers list opened from the
// mark, its rows, title, texts and refreshes.
#include <QAction>
#include <QHoverEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "MessageWidgetTestSupport.h"
#include "core/internationalization/Tr.h"
#include "engine/EngineEvents.h"
#include "model_types/RoomPermissionKey.h"
#include "model_types/RoomPermissions.h"
#include "support/DisplayLanguage.h"
#include "support/Screenshot.h"
#include "views/message_widget/MessageWidgetParts.h"
#include "views/message_widget/impl/Texts.h"
#include "views/message_widget/impl/TextMessageReadByUsersWidget.h"
#include "views/message_widget/impl/TextMessageReadIndicator.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/user_actions/UserActions.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace message_widget_test {

using text_message_widget_impl::TextMessageReadByUsersWidget;
using text_message_widget_impl::TextMessageReadByUserWidget;
using text_message_widget_impl::TextMessageReadIndicator;

namespace {

// Covers the mark that tells who has read a message, the list it opens and the texts of both. Most
// state is seeded in the peer before login; later changes come either through the peer, and are
// then waited for, or as an engine event handed straight to a widget, which acts on it at once.
// Open lists are found by their tool key among the application's widgets, as the mark hands out no
// pointer to them. Style 0 stands for check marks and style 1 for the eye with its count.
QList<ToolWidget*> readersPopups() {
  QList<ToolWidget*> found;
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* tool = qobject_cast<ToolWidget*>(widget);
    if (tool && tool->toolWidgetKey().toolWidgetName() == QLatin1String("TextMessageReadByUsersWidget"))
      found.append(tool);
  }
  return found;
}

// The indicator as the bubble makes it: in a window, with a small font.
TextMessageReadIndicator* makeIndicator(TestNeeds* needs, QWidget* host) {
  auto* indicator = new TextMessageReadIndicator(needs, host);
  QFont font = indicator->font();
  // A fixed pixel size comes before the resize, because sizeHint() is computed from the font. No
  // layout sizes the mark here, so without the resize it would keep a default size.
  font.setPixelSize(16);
  indicator->setFont(font);
  indicator->resize(indicator->sizeHint());
  return indicator;
}

}  // namespace

class ReadStatePeerTest : public MessageWidgetPeerFixture {};

TEST_F(ReadStatePeerTest, APrivateChatShowsOneCheckUntilTheOtherMemberReadsThenTwo) {
  const qint64 mine = peer->postTextMessage(kAlice, kChatRoom, QStringLiteral("Hi bob")).textMessageId();
  // Both messages must be posted before startAndLogin(), which starts the peer and syncs the
  // client.
  const qint64 his = peer->postTextMessage(kBob, kChatRoom, QStringLiteral("Hi alice")).textMessageId();
  startAndLogin();

  TextMessageReadIndicator* indicator = makeIndicator(needsFor(mine), host());
  indicator->show();
  EXPECT_TRUE(indicator->isVisible());
  EXPECT_EQ(indicator->style(), 0);
  EXPECT_EQ(indicator->countRead(), 0);
  EXPECT_EQ(indicator->getToolTipText(), QStringLiteral("Unread"));
  writeScreenshot(indicator->makeIcon(QSize(32, 16)), QStringLiteral("read_indicator_one_check"));

  // One check: nothing is drawn in the left sixth, where the second check would begin.
  const QImage one = indicator->makeIcon(QSize(60, 30));
  // Counts the pixels that aren't fully transparent in the left sixth. For the 60 by 30 icon that
  // is columns 0 to 9 over all 30 rows.
  const auto leftInk = [](const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width() / 6; ++x) ink += qAlpha(image.pixel(x, y)) > 0;
    return ink;
  };
  EXPECT_EQ(leftInk(one), 0);

  // The mark is from today, so the tool tip gives the time alone. The expected text is made from
  // the same instant in the system locale, so it holds under any regional settings.
  const qint64 readAt = QDateTime::currentMSecsSinceEpoch();
  peer->markTextMessagesRead(kBob, {mine}, readAt);
  // The mark travels from the peer to the client, so the count changes only after the event loop
  // has run for a while.
  ASSERT_TRUE(waitUntil([&] { return indicator->countRead() == 1; }));
  const QString expected = QStringLiteral("Read: ") +
                           QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(readAt).time(), QLocale::ShortFormat);
  EXPECT_EQ(indicator->getToolTipText(), expected);
  EXPECT_GT(leftInk(indicator->makeIcon(QSize(60, 30))), 0);
  writeScreenshot(indicator->makeIcon(QSize(32, 16)), QStringLiteral("read_indicator_two_checks"));

  // Another user's message in a private chat has no mark and ignores events.
  TextMessageReadIndicator* hidden = makeIndicator(needsFor(his), host());
  EXPECT_TRUE(hidden->isHidden());
  peer->markTextMessagesRead(kAlice, {his}, readAt);
  peer->markTextMessagesRead(kBob, {mine}, readAt + 1);
  // Waits for the model and not for the widget: once the engine knows of alice's mark, a count of
  // 0 means that the hidden indicator ignored it. Checked any sooner, it could be 0 just because
  // nothing had arrived.
  ASSERT_TRUE(waitUntil([&] { return localMessage(his).properties().textMessageReadTimestamps().contains(kAlice); }));
  EXPECT_EQ(hidden->countRead(), 0);
}

TEST_F(ReadStatePeerTest, TheBubblesSlotMakesAMarkOnlyWhereOneShows) {
  const qint64 mineInChat = peer->postTextMessage(kAlice, kChatRoom, QStringLiteral("Hi bob")).textMessageId();
  const qint64 hisInChat = peer->postTextMessage(kBob, kChatRoom, QStringLiteral("Hi alice")).textMessageId();
  const qint64 mineInTeam = peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Hi team")).textMessageId();
  const qint64 hisInTeam = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Hi all")).textMessageId();
  startAndLogin();
  // The slots are the process's, and tests of other views in this program expect them as they were.
  const TextMessageWidgetSlots before = TextMessageWidgetSlots::instance();
  const auto restore = qScopeGuard([&] { TextMessageWidgetSlots::instance() = before; });
  MessageWidgetParts::registerInTextMessageWidget();
  struct Case {
    const char* name;
    qint64 messageId;
    bool made;
  };
  const Case cases[] = {
      {"my message in a chat", mineInChat, true},
      {"the other member's message in a chat", hisInChat, false},
      {"my message in a group", mineInTeam, true},
      {"another member's message in a group", hisInTeam, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The slot returns null where no mark belongs, so the bubble gets no widget at all, unlike the
    // directly built indicator, which exists but hides itself.
    QWidget* made = TextMessageWidgetSlots::instance().readIndicator(needsFor(c.messageId), host());
    EXPECT_EQ(made != nullptr, c.made);
    if (!made) continue;
    // What is made shows with the bubble.
    made->show();
    EXPECT_TRUE(made->isVisible());
    delete made;
  }
}

TEST_F(ReadStatePeerTest, AReadMarkOnAnotherDayShowsDateAndTime) {
  const qint64 mine = peer->postTextMessage(kAlice, kChatRoom, QStringLiteral("Old")).textMessageId();
  // Three calendar days back is another day at whatever hour the test runs; a few hours back would
  // be so only shortly after midnight. The tool tip then formats the whole date and time and not
  // just the time.
  const qint64 readAt = QDateTime::currentDateTime().addDays(-3).toMSecsSinceEpoch();
  markRead(mine, {{kBob, readAt}});
  startAndLogin();
  TextMessageReadIndicator* indicator = makeIndicator(needsFor(mine), host());
  EXPECT_EQ(indicator->getToolTipText(),
            QStringLiteral("Read: ") +
                QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(readAt), QLocale::ShortFormat));
}

TEST_F(ReadStatePeerTest, AGroupRoomShowsTheEyeWithReadersOtherThanTheAuthorAndWidensWithTheNumber) {
  const qint64 his = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Plan")).textMessageId();
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  // Four marks, one of them by bob, who wrote the message: 4 - 1 = 3 readers.
  markRead(his, {{kBob, now}, {kAlice, now}, {kCarol, now}, {kDave, now}});
  startAndLogin();

  TextMessageReadIndicator* indicator = makeIndicator(needsFor(his), host());
  indicator->show();
  EXPECT_EQ(indicator->style(), 1);
  EXPECT_EQ(indicator->countRead(), 3);
  // The static count, taken from a message without any widget, must agree with the indicator's
  // own.
  EXPECT_EQ(TextMessageReadIndicator::getCountRead(localMessage(his)), 3);
  EXPECT_EQ(indicator->getToolTipText(), QStringLiteral("Read by 3 users"));
  writeScreenshot(indicator, QStringLiteral("read_indicator_eye_3"));

  // The iris is punched out of the filled eye.
  const QImage eye = indicator->makeIcon(QSize(60, 30));
  EXPECT_GT(qAlpha(eye.pixel(30, 22)), 0);
  EXPECT_GT(qAlpha(eye.pixel(20, 15)), 0);

  // Hover and press raise the contrast from level 3 to 2.
  QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(2, 2));
  QApplication::sendEvent(indicator, &leave);
  ASSERT_FALSE(indicator->isUnderMouse());
  EXPECT_EQ(indicator->indicatorColor(), stack->palette()->text(3));
  QHoverEvent enter(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
  QApplication::sendEvent(indicator, &enter);
  ASSERT_TRUE(indicator->isUnderMouse());
  EXPECT_EQ(indicator->indicatorColor(), stack->palette()->text(2));

  // Another reader: a wider number's width is asked of the layout.
  const int narrow = indicator->sizeHint().width();
  TextMessage more = localMessage(his);
  // Ids 900 to 906 add seven readers to the three: 3 + 7 = 10, the first number with two digits.
  // The event goes straight to the indicator, so the peer needs no such users.
  for (qint64 id = 900; id < 907; ++id) more.mutableProperties().mutableTextMessageReadTimestamps().insert(id, now);
  indicator->onEngineEvent(TextMessagesUpdatedEngineEvent(TextMessageSet({more}), TextMessageSet()));
  EXPECT_EQ(indicator->countRead(), 10);
  EXPECT_GT(indicator->sizeHint().width(), narrow);
}

TEST_F(ReadStatePeerTest, ClickingOpensOneReadersListPerMessageWhileThePermissionHolds) {
  const qint64 his = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Plan")).textMessageId();
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  markRead(his, {{kCarol, now}});
  startAndLogin();
  TextMessageReadIndicator* indicator = makeIndicator(needsFor(his), host());
  indicator->show();

  // A click is the mouse's, on the mark; a point outside the mark (which no click of the mark
  // reports) opens nothing.
  const auto clickTheMark = [indicator] { QTest::mouseClick(indicator, Qt::LeftButton, {}, QPoint(1, 1)); };
  indicator->click(QPoint(-5, -5));
  EXPECT_TRUE(readersPopups().isEmpty());
  clickTheMark();
  // The popups are counted after the event loop has had its turns, so that work put off by the
  // click is done.
  view_util_test::nextTurns();
  ASSERT_EQ(readersPopups().size(), 1);
  EXPECT_EQ(readersPopups().first()->windowTitle(), QStringLiteral("Message was read by 1 user"));
  // A second click while the list is open must not add another: the count stays at 1.
  clickTheMark();
  view_util_test::nextTurns();
  EXPECT_EQ(readersPopups().size(), 1);
  // Closes the list before the permission changes, so that the next part starts with none open.
  qDeleteAll(readersPopups());
  view_util_test::nextTurns();

  RoomPermissions denied = RoomPermissions::allGranted();
  denied.setState(RoomPermissionKey::UiCanSeeWhoReadTextMessageInMainThread, PermissionState::Denied);
  peer->setBasicPublicRoomPermissions(denied);
  // Nothing here tells when the denial has reached the client, so the click is repeated until one
  // opens no list. Lists opened by earlier tries are deleted each time; one left over would keep
  // the result from ever being empty. The result is taken before the deletion for the same reason.
  ASSERT_TRUE(waitUntil([&] {
    clickTheMark();
    view_util_test::nextTurns();
    const bool none = readersPopups().isEmpty();
    qDeleteAll(readersPopups());
    return none;
  }));
  // The tool tip still tells the read state.
  EXPECT_EQ(indicator->getToolTipText(), QStringLiteral("Read by 1 users"));
}

TEST_F(ReadStatePeerTest, TheReadersListSortsByNameCaseSensitivelyAndTellsWhenEachRead) {
  // The nicknames differ from the account names on purpose: carol shows as "alice", dave as
  // "Alice" and alice as "bob". Capital letters sort before small ones, so the rows are dave,
  // carol, alice. They are set before login for the sync to deliver them.
  nameUser(kCarol, QStringLiteral("alice"));
  nameUser(kDave, QStringLiteral("Alice"));
  nameUser(kAlice, QStringLiteral("bob"));
  nameUser(kBob, QStringLiteral("Bobby"));
  const qint64 his = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Plan")).textMessageId();
  const qint64 created = peer->store().textMessage(his).createdUtcMillis();
  // The author's own mark never counts.
  markRead(his, {{kBob, created}, {kAlice, created}, {kCarol, created + 3'725'000}, {kDave, created - 300'000}});
  startAndLogin();

  auto* list = new TextMessageReadByUsersWidget(stack->viewContext, his, host());
  list->resize(600, 300);
  list->show();
  QStringList names;
  QStringList times;
  for (TextMessageReadByUserWidget* row : list->rows()) {
    names.append(row->userDisplayName());
    times.append(row->readTimeText());
  }
  EXPECT_EQ(names, QStringList({QStringLiteral("Alice"), QStringLiteral("alice"), QStringLiteral("bob")}));
  // Only the ending is compared, as the text before it depends on the moment of the run. The
  // indexes follow the sorted rows: dave, carol, alice.
  EXPECT_TRUE(times.at(0).endsWith(QStringLiteral(", in -5m"))) << times.at(0).toStdString();
  EXPECT_TRUE(times.at(1).endsWith(QStringLiteral(", in 1h 2m 5s"))) << times.at(1).toStdString();
  EXPECT_TRUE(times.at(2).endsWith(QStringLiteral(", in 0s"))) << times.at(2).toStdString();
  EXPECT_EQ(list->windowTitle(), QStringLiteral("Message was read by 3 users"));
  EXPECT_FALSE(list->emptyListLabel()->isVisibleTo(list));
  writeScreenshot(list, QStringLiteral("readers_list"));
  {
    // Chinese has no title of its own: the English one shows, with its plural.
    DisplayLanguageGuard chinese(Tr::Chinese);
    // Declared after the language guard, so it is destroyed before the language goes back.
    std::unique_ptr<TextMessageReadByUsersWidget> chineseList(
        new TextMessageReadByUsersWidget(stack->viewContext, his, host()));
    EXPECT_EQ(chineseList->windowTitle(), QStringLiteral("Message was read by 3 users"));
    ASSERT_EQ(chineseList->rows().size(), 3);
    EXPECT_TRUE(chineseList->rows().at(2)->readTimeText().endsWith(QString::fromUtf8(", 0 秒")))
        << chineseList->rows().at(2)->readTimeText().toStdString();
  }

  // A click on a row opens that reader's profile and closes the list.
  QPointer<TextMessageReadByUsersWidget> guard(list);
  // The first row is dave's, because "Alice" sorts first, so the spy listens to the action of
  // kDave. It must be connected before the click.
  QSignalSpy opened(UserActions::instance(kDave, stack->viewContext)->openUserProfileAction(), &QAction::triggered);
  QTest::mouseClick(list->rows().first(), Qt::LeftButton, {}, QPoint(5, 5));
  view_util_test::nextTurns();
  EXPECT_EQ(opened.size(), 1);
  EXPECT_TRUE(guard.isNull());
}

TEST_F(ReadStatePeerTest, TheReadersListRefreshesOncePerTurnAndOnlyForItsMessageOrItsReaders) {
  const qint64 his = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Plan")).textMessageId();
  const qint64 other = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Other")).textMessageId();
  startAndLogin();
  auto* list = new TextMessageReadByUsersWidget(stack->viewContext, his, host());
  EXPECT_TRUE(list->rows().isEmpty());
  EXPECT_EQ(list->emptyListLabel()->text(), QStringLiteral("No one has read this message yet."));
  EXPECT_EQ(list->windowTitle(), QStringLiteral("Message was read by 0 user"));

  const TextMessage message = localMessage(his);
  // Carol has no row yet, so her deletion is no concern of this list, and neither is an update of
  // the other message. Both must leave no refresh pending.
  list->onEngineEvent(UserDeletedEngineEvent(kCarol, {}, {}));
  list->onEngineEvent(TextMessagesUpdatedEngineEvent(TextMessageSet({localMessage(other)}), TextMessageSet()));
  EXPECT_FALSE(list->isRefreshPending());

  peer->markTextMessagesRead(kCarol, {his}, QDateTime::currentMSecsSinceEpoch());
  // This first reader comes the whole way through peer and engine; the events below are handed to
  // the list directly, to control what falls into one turn.
  ASSERT_TRUE(waitUntil([&] { return list->rows().size() == 1; }));
  // Watches the present row: its destruction shows that a refresh builds the rows anew, even when
  // the readers are the same.
  QSignalSpy destroyed(list->rows().first(), &QObject::destroyed);
  const TextMessageSet set({localMessage(his)});
  // Three updates within one turn only mark the list as due. No row changes until the event loop
  // runs, and afterwards nothing is pending.
  for (int i = 0; i < 3; ++i) list->onEngineEvent(TextMessagesUpdatedEngineEvent(set, TextMessageSet()));
  EXPECT_TRUE(list->isRefreshPending());
  view_util_test::nextTurns();
  EXPECT_FALSE(list->isRefreshPending());
  EXPECT_EQ(destroyed.size(), 1);
  ASSERT_EQ(list->rows().size(), 1);
  EXPECT_EQ(list->windowTitle(), QStringLiteral("Message was read by 1 user"));

  // A reader with a row is deleted: the list refreshes.
  list->onEngineEvent(UserDeletedEngineEvent(kCarol, {}, {}));
  EXPECT_TRUE(list->isRefreshPending());
  Q_UNUSED(message);
}

// Needs no peer or login, since the texts depend only on a number and the display language.
TEST(ReadByUserTextsTest, DurationsAndTitlesFollowTheDisplayLanguage) {
  struct Case {
    qint64 millis;
    const char* english;
  };
  // Units that are zero are left out, so two days give "2d". A negative duration has one sign in
  // front. Parts of a second are dropped: 61'500 ms gives "1m 1s", and 999 ms gives an empty text,
  // because the zero text belongs to exactly 0.
  const Case cases[] = {
      {0, "0s"},
      {3'725'000, "1h 2m 5s"},
      {2 * 86'400'000LL, "2d"},
      {-300'000, "-5m"},
      {86'400'000LL + 1'000, "1d 1s"},
      {61'500, "1m 1s"},
      {999, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextMessageReadByUserWidget::durationText(c.millis), QString::fromUtf8(c.english)) << c.millis;

  // Each language's unit letters and zero text; 1d 1h 1m 1s, then 0.
  struct Units {
    Tr::LanguageId language;
    const char* allUnits;
    const char* zero;
  };
  // A letter may stand for two units, as "s" does for hours and seconds in German and Turkish;
  // only the order, from the largest unit down, tells them apart. Chinese takes the English
  // letters but has a zero text of its own.
  const Units units[] = {
      {Tr::German, "1t 1s 1m 1s", "0s"},    {Tr::English, "1d 1h 1m 1s", "0s"},   {Tr::Spanish, "1d 1h 1m 1s", "0s"},
      {Tr::French, "1j 1h 1m 1s", "0s"},    {Tr::Hungarian, "1n 1ó 1p 1m", "0m"}, {Tr::Romanian, "1z 1o 1m 1s", "0s"},
      {Tr::Russian, "1д 1ч 1м 1с", "0с"},   {Tr::Turkish, "1g 1s 1d 1s", "0s"},   {Tr::Ukrainian, "1д 1г 1хв 1с", "0с"},
      {Tr::Chinese, "1d 1h 1m 1s", "0 秒"},
  };
  for (const Units& c : units) {
    // Lives for one pass of the loop, so a language never carries over into the next.
    DisplayLanguageGuard guard(c.language);
    // 90'061 seconds are 86'400 + 3'600 + 60 + 1, one of each unit, so every letter shows up once.
    EXPECT_EQ(TextMessageReadByUserWidget::durationText(90'061'000), QString::fromUtf8(c.allUnits)) << int(c.language);
    EXPECT_EQ(TextMessageReadByUserWidget::durationText(0), QString::fromUtf8(c.zero)) << int(c.language);
  }

  // The title with no, one and two readers. German and Romanian take the plural their number needs,
  // and Chinese, which has no title of its own, the English one with its ending.
  const auto title = [](qint64 count) {
    return text_message_widget_impl::message_widget_texts::messageWasReadBy().arg(count) +
           text_message_widget_impl::message_widget_texts::messageWasReadBySuffix(count);
  };
  struct Titles {
    Tr::LanguageId language;
    const char* none;
    const char* one;
    const char* two;
  };
  // Zero takes the same form as one in each language here, and two takes the plural. In Hungarian
  // and Turkish the wording is the same for all three numbers.
  const Titles titles[] = {
      {Tr::German, "Nachricht wurde gelesen von 0 Benutzer", "Nachricht wurde gelesen von 1 Benutzer",
       "Nachricht wurde gelesen von 2 Benutzern"},
      {Tr::English, "Message was read by 0 user", "Message was read by 1 user", "Message was read by 2 users"},
      {Tr::Spanish, "El mensaje fue leído por 0 usuario", "El mensaje fue leído por 1 usuario",
       "El mensaje fue leído por 2 usuarios"},
      {Tr::French, "Le message a été lu par 0 utilisateur", "Le message a été lu par 1 utilisateur",
       "Le message a été lu par 2 utilisateurs"},
      {Tr::Hungarian, "Az üzenetet 0 felhasználó(k) olvasta(ák) el", "Az üzenetet 1 felhasználó(k) olvasta(ák) el",
       "Az üzenetet 2 felhasználó(k) olvasta(ák) el"},
      {Tr::Romanian, "Mesajul a fost citit de 0 utilizator", "Mesajul a fost citit de 1 utilizator",
       "Mesajul a fost citit de 2 utilizatori"},
      {Tr::Russian, "Сообщение было прочитано 0 пользователем", "Сообщение было прочитано 1 пользователем",
       "Сообщение было прочитано 2 пользователями"},
      {Tr::Turkish, "Mesaj 0 kullanıcı tarafından okundu", "Mesaj 1 kullanıcı tarafından okundu",
       "Mesaj 2 kullanıcı tarafından okundu"},
      {Tr::Ukrainian, "Повідомлення прочитано 0 користувачем", "Повідомлення прочитано 1 користувачем",
       "Повідомлення прочитано 2 користувачами"},
      {Tr::Chinese, "Message was read by 0 user", "Message was read by 1 user", "Message was read by 2 users"},
  };
  for (const Titles& c : titles) {
    DisplayLanguageGuard guard(c.language);
    EXPECT_EQ(title(0), QString::fromUtf8(c.none)) << int(c.language);
    EXPECT_EQ(title(1), QString::fromUtf8(c.one)) << int(c.language);
    EXPECT_EQ(title(2), QString::fromUtf8(c.two)) << int(c.language);
  }
}

}  // namespace message_widget_test

namespace message_widget_test {

// The icons are drawn once for all indicators that look alike, and the reader counts' widths
// measured once per font: whatever the indicators went through, each paints the icon and asks
// for the width that it would draw and measure afresh.
TEST_F(ReadStatePeerTest, SharedIconsAndWidthsMatchWhatEachIndicatorWouldMakeAfresh) {
  const qint64 mine = peer->postTextMessage(kAlice, kChatRoom, QStringLiteral("Hi bob")).textMessageId();
  const qint64 his = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Plan")).textMessageId();
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  markRead(his, {{kBob, now}, {kAlice, now}, {kCarol, now}, {kDave, now}});
  startAndLogin();
  // The first indicator shows check marks, the second the eye; the third, added below, shows the
  // eye in a larger font. Between them they differ in style, font and count, so an icon or width
  // shared too widely would show up as a mismatch.
  QList<TextMessageReadIndicator*> indicators{makeIndicator(needsFor(mine), host()),
                                              makeIndicator(needsFor(his), host())};
  // A second indicator of the same message with another font.
  indicators.append(makeIndicator(needsFor(his), host()));
  QFont larger = indicators.last()->font();
  larger.setPixelSize(24);
  // The font changes after makeIndicator() has already asked for a size hint, so a width kept from
  // the smaller font would be caught.
  indicators.last()->setFont(larger);
  for (TextMessageReadIndicator* indicator : indicators) indicator->show();

  // Both events live on the stack and are sent again in later steps; sendEvent() doesn't take
  // ownership of them.
  QHoverEvent enter(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
  QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(2, 2));
  const auto hoverAll = [&](QHoverEvent* event) {
    for (TextMessageReadIndicator* indicator : indicators) QApplication::sendEvent(indicator, event);
  };
  // Raises the count of the eye indicators from 3 to 10, so that the number gets a second digit
  // and its width has to be measured again.
  const auto moreReaders = [&] {
    TextMessage more = localMessage(his);
    for (qint64 id = 900; id < 907; ++id) more.mutableProperties().mutableTextMessageReadTimestamps().insert(id, now);
    for (TextMessageReadIndicator* indicator : indicators)
      indicator->onEngineEvent(TextMessagesUpdatedEngineEvent(TextMessageSet({more}), TextMessageSet()));
  };
  struct Step {
    const char* name;
    std::function<void()> apply;
  };
  // The steps build on each other and nothing is reset between them: the last one runs with the
  // dark palette, ten readers and the mouse over the marks. Their order is therefore part of the
  // test.
  const Step steps[] = {
      {"as made", [] {}},
      {"read by the other member", [&] {
         peer->markTextMessagesRead(kBob, {mine}, now);
         ASSERT_TRUE(waitUntil([&] { return indicators.first()->countRead() == 1; }));
       }},
      {"under the mouse", [&] { hoverAll(&enter); }},
      {"mouse gone", [&] { hoverAll(&leave); }},
      {"dark palette", [&] {
         stack->palette()->setDarkColors(QColor(0x808080));
         // Gives the palette change its turns of the event loop before the icons are compared.
         view_util_test::nextTurns();
       }},
      {"more readers", moreReaders},
      {"under the mouse in the dark", [&] { hoverAll(&enter); }},
  };
  for (const Step& step : steps) {
    step.apply();
    for (int i = 0; i < indicators.size(); ++i) {
      TextMessageReadIndicator* indicator = indicators[i];
      // Two sizes are asked for in turn, so an icon kept for one size must not be handed out for
      // the other.
      for (const QSize size : {QSize(32, 16), QSize(60, 30)})
        EXPECT_EQ(indicator->icon(size), indicator->makeIcon(size)) << step.name << ", indicator " << i;
      const QFontMetrics metrics(indicator->font());
      // The expected width is worked out here from the font: twice the ascent for the icon and,
      // for the eye only, the number's width plus 2. With an ascent of 15 and a number 9 wide that
      // is 30 + 9 + 2 = 41; check marks would need 30.
      int width = 2 * metrics.ascent();
      if (indicator->style() == 1) width += metrics.boundingRect(QString::number(indicator->countRead())).width() + 2;
      EXPECT_EQ(indicator->sizeHint(), QSize(width, metrics.height())) << step.name << ", indicator " << i;
    }
  }
}

}  // namespace message_widget_test
