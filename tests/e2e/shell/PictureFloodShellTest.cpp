// The real main window logged in to the protocol peer, the server on a thread of its own, while
// many pictures from outside come at once, each within SafePicture's bounds: fifty users found at
// once in Find People whose pictures are as costly as the bound lets an SVG be (half a second and a
// hundred megabytes each to decode), ten calls from a caller with such a picture, and 200 messages
// with pictures of their own in a room that is not open. The window's longest turn stays within a
// few times that of the same with ordinary pictures, each picture is decoded once and only a few
// at a time, and the calls leave no memory behind.
#include <QAbstractAnimation>
#include <QThreadPool>
#include <QUuid>

#include <cstdio>
#include <cstring>

#include "LongestTurn.h"
#include "PeerThreadShellFixture.h"
#include "RoomViewSupport.h"
#include "controller/Controller.h"
#include "controller/SyncProgressInfo.h"
#include "core/safe_picture/DecodedPictures.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserPictureEngine.h"
#include "model/Model.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessage.h"
#include "model_types/UserPicture.h"
#include "network/Network.h"
#include "protocol/CallEndedEvent.h"
#include "protocol/IncomingCallEvent.h"
#include "tests/peer/PeerStore.h"
#include "tests/support/Gzip.h"
#include "tests/support/HostilePictures.h"
#include "tests/support/PlainPictures.h"
#include "view_util/ViewContext.h"
#include "views/call_actions/CallService.h"
#include "views/call_actions/impl/CallDialogs.h"
#include "views/call_actions/impl/CallWidgets.h"
#include "views/find_user_widget/impl/FindUserWidgetImpl.h"
#include "views/find_user_widget/impl/UserListItemWidget.h"
#include "views/find_user_widget/impl/UserListWidget.h"
#include "views/find_user_widget/impl/UserSearchCache.h"
#include "views/native_call_kit/Call.h"
#include "views/private_chat_actions/PrivateChatActions.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"
#include "views/user_picture_kit/DecodedUserPictures.h"
#include "views/user_picture_kit/UserPictureFeeder.h"
#include "widgets/mtext_field/MLineEdit.h"

namespace shell_test {
namespace picture_flood {

using call_actions_impl::CallUserPictureWidget;
using call_actions_impl::RingingDialog;
using find_user_widget_impl::FindUserWidgetImpl;
using find_user_widget_impl::UserSearchCache;
using text_message_pane_impl::TextMessageStackView;

// A turn of the window's thread may take this many times the longest turn of the same work with
// ordinary pictures: a picture at the bound decoded on the thread took a hundred times as long.
constexpr qint64 kAllowedTimes = 10;
// What ten calls may leave behind in the process: each one that decoded the caller's picture on
// the window's thread left about a hundred megabytes.
constexpr qint64 kAllowedGrowthKiB = 64 * 1024;

constexpr qint64 kOtherRoomId = 2002;
constexpr int kFoundUsers = 50;
constexpr qint64 kFirstOrdinaryUserId = 3001;
constexpr qint64 kFirstBoundUserId = 4001;
// The users at the bound share this many pictures: decoding a picture of each would cost the test
// half a minute.
constexpr int kBoundPictures = 4;

// A 64 × 64 picture of one rectangle of the variant's colour and then 230,000 empty groups,
// gzip'd: about a kilobyte on the wire, and just within the bound SafePicture sets an SVG.
QByteArray pictureAtTheBound(int variant) {
  QByteArray svg = hostile_pictures::svgOpening() + "<rect width='64' height='64' fill='#" +
                   QByteArray::number(0x102030 + variant * 0x204010, 16) + "'/>";
  svg.reserve(svg.size() + 230'000 * 4 + 6);
  for (int i = 0; i < 230'000; ++i) svg += "<g/>";
  return gzipped(svg + "</svg>", 9);
}

// An SVG of its own that costs a few tens of milliseconds to decode, as a data: URL.
QString ordinaryDataPicture(int variant) {
  QByteArray svg = hostile_pictures::svgOpening() + "<rect width='64' height='64' fill='#" +
                   QByteArray::number(0x100000 + variant, 16) + "'/>";
  for (int i = 0; i < 10'000; ++i) svg += "<g/>";
  return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(gzipped(svg + "</svg>", 9).toBase64());
}

// A picture of one rectangle whose size makes it heavier than the store of document pictures.
QString tooHeavyDataPicture() {
  const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='4200' height='4100'>"
                         "<rect width='4200' height='4100' fill='#208040'/></svg>";
  return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svg.toBase64());
}

User foundUser(qint64 userId, const QString& userName) {
  return User(userId, userName, QString(), UserStatus::Active, false, UserProperties(), 1000, 1000);
}

// The process's resident memory.
qint64 residentKiB() {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  qint64 kib = 0;
  while (std::fgets(line, sizeof line, status)) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) kib = std::atoll(line + 6);
  }
  std::fclose(status);
  return kib;
}

bool picturesAreIdle() {
  return DecodedPictures::pool()->activeThreadCount() == 0 && QThreadPool::globalInstance()->activeThreadCount() == 0;
}

// No window closing or opening any more: an animation's end lays out what it covered.
bool animationsAreOver() {
  QList<QAbstractAnimation*> animations = qApp->findChildren<QAbstractAnimation*>();
  for (QWidget* topLevel : QApplication::topLevelWidgets()) animations += topLevel->findChildren<QAbstractAnimation*>();
  return std::none_of(animations.begin(), animations.end(), [](const QAbstractAnimation* animation) {
    return animation->state() == QAbstractAnimation::Running;
  });
}

class PictureFloodShellTest : public PeerThreadShellFixture {
 protected:
  void SetUp() override {
    PeerThreadShellFixture::SetUp();
    startServer([](ProtocolPeer& peer) {
      peer.addRoom(PeerRoom{kOtherRoomId, QStringLiteral("Other"), true, {kAliceId, kBobId}});
      peer.postTextMessage(kBobId, kOtherRoomId, QStringLiteral("Elsewhere"));
      for (int i = 0; i < 5; ++i) peer.postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("Earlier %1").arg(i));
      for (int i = 0; i < kFoundUsers; ++i) {
        const qint64 ordinary = kFirstOrdinaryUserId + i;
        peer.store().putUser(foundUser(ordinary, QStringLiteral("plainface%1").arg(i)));
        peer.store().setUserPicture(ordinary, plain_pictures::pngOf(QSize(64, 64), QColor::fromHsv(i * 7, 200, 200)));
        const qint64 bound = kFirstBoundUserId + i;
        peer.store().putUser(foundUser(bound, QStringLiteral("boundface%1").arg(i)));
      }
      for (int variant = 0; variant < kBoundPictures; ++variant) {
        const QByteArray picture = pictureAtTheBound(variant);
        for (int i = variant; i < kFoundUsers; i += kBoundPictures)
          peer.store().setUserPicture(kFirstBoundUserId + i, picture);
      }
    });
    saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword);
  }

  ViewContext* context() const { return mainWidget->viewContext(); }
  Engine* engine() const { return context()->model()->engine(); }

  // Logged in through the form the saved login fills, the first synchronisation through.
  bool logIn(LongestTurn& turns) {
    turns.step([&] { openMainWindow(); });
    UserLoginForm* form = findInApp<UserLoginForm>();
    if (!form) return false;
    turns.step([&] { QTest::mouseClick(form->loginButton(), Qt::LeftButton); });
    return turns.turnUntil([&] {
      mainWidget = qobject_cast<MainWidget*>(tab(0));
      return mainWidget && context()->network()->isLoggedIn() &&
             !context()->controller()->syncProgressInfo().isInProgress();
    });
  }

  // Until nothing is being decoded, drawn or animated any more, and a few turns for what that brings.
  static bool settle(LongestTurn& turns) {
    if (!turns.turnUntil([] { return picturesAreIdle() && animationsAreOver(); }, 60'000)) return false;
    int passes = 0;
    return turns.turnUntil([&] { return ++passes > 20; });
  }

  // Find People as the menu opens it, tall enough to show every user found.
  FindUserWidgetImpl* openFindPeople() {
    PrivateChatActions::instance(context())->createPrivateRoomAction()->trigger();
    FindUserWidgetImpl* search = nullptr;
    if (!waitUntil([&] { return (search = findInApp<FindUserWidgetImpl>()) != nullptr && search->isVisible(); }))
      return nullptr;
    search->window()->resize(480, 4000);
    nextTurns();
    return search;
  }

  // Types the phrase; until the users from the first on are listed with their pictures shown, the
  // longest turn.
  qint64 longestSearch(FindUserWidgetImpl* search, const QString& phrase, qint64 firstUserId, int users) {
    LongestTurn turns;
    turns.step([&] {
      search->searchField()->clear();
      QTest::keyClicks(search->searchField(), phrase);
    });
    UserSearchCache* cache = UserSearchCache::instance(context());
    const bool shown = turns.turnUntil(
        [&] {
          const QList<find_user_widget_impl::UserListItemWidget*> rows = search->userListWidget()->rows();
          if (rows.size() != users) return false;
          for (const find_user_widget_impl::UserListItemWidget* row : rows) {
            if (row->userId() < firstUserId || row->userId() >= firstUserId + kFoundUsers) return false;
            if (cache->getOrCreateItem(row->userId())->userThumbnail().isNull()) return false;
          }
          return true;
        },
        60'000);
    EXPECT_TRUE(shown) << phrase.toStdString();
    EXPECT_TRUE(settle(turns));
    return turns.longestMicros();
  }

  // Bob's new picture, until alice's client has it; the longest turn meanwhile.
  qint64 setBobsPicture(const QByteArray& picture) {
    server.run([&] { server.peer().setUserPicture(kBobId, picture); });
    LongestTurn turns;
    EXPECT_TRUE(turns.turnUntil(
        [&] { return engine()->userPictureEngine()->findUserPictureByUserId(kBobId).imageData() == picture; }));
    return turns.longestMicros();
  }

  // Bob calls alice and the server ends the call once her ringing window shows his picture; the
  // longest turn from the call until the window is gone.
  qint64 longestCallFromBob() {
    LongestTurn turns;
    const QByteArray callId = QUuid::createUuid().toRfc4122();
    server.run([&] { server.peer().sendToUser(kAliceId, IncomingCallEvent(callId, kGeneralRoomId, kBobId)); });
    const bool ringing = turns.turnUntil([&] {
      auto* dialog = findInApp<RingingDialog>();
      auto* picture = dialog ? dialog->findChild<CallUserPictureWidget*>() : nullptr;
      return picture && !picture->userPictureFeeder()->userPicture().isNull();
    });
    EXPECT_TRUE(ringing);
    server.run([&] { server.peer().sendToUser(kAliceId, CallEndedEvent(callId, CallEndReason::Canceled)); });
    CallService* calls = CallService::instance(context());
    EXPECT_TRUE(turns.turnUntil([&] { return !calls->currentCall() && !findInApp<RingingDialog>(); }));
    EXPECT_TRUE(settle(turns));
    return turns.longestMicros();
  }

  MainWidget* mainWidget = nullptr;
};

TEST_F(PictureFloodShellTest, FiftyUsersWithPicturesAtTheBoundAreFoundWithinTurnsOfAnOrdinarySearch) {
  LongestTurn start;
  ASSERT_TRUE(logIn(start));
  FindUserWidgetImpl* search = openFindPeople();
  ASSERT_NE(search, nullptr);
  // What the first search of the window makes once: plainface4 and plainface40 to 49.
  longestSearch(search, QStringLiteral("plainface4"), kFirstOrdinaryUserId, 11);
  const qint64 ordinary = longestSearch(search, QStringLiteral("plainface"), kFirstOrdinaryUserId, kFoundUsers);
  ASSERT_FALSE(HasFailure());

  const qint64 decodesBefore = DecodedPictures::decodeCount();
  const qint64 atTheBound = longestSearch(search, QStringLiteral("boundface"), kFirstBoundUserId, kFoundUsers);
  EXPECT_LE(atTheBound, kAllowedTimes * ordinary)
      << "the longest turn in µs, against ten times that of a search of users with ordinary pictures";
  EXPECT_EQ(DecodedPictures::decodeCount() - decodesBefore, kBoundPictures) << "each picture decoded once";
  std::printf("Find People, longest turn: ordinary %lld µs, at the bound %lld µs\n", qlonglong(ordinary),
              qlonglong(atTheBound));
  search->window()->resize(480, 900);
  writeScreenshot(search->window(), QStringLiteral("find-people-pictures-at-the-bound"));
}

TEST_F(PictureFloodShellTest, TenCallsFromACallerWithAPictureAtTheBoundDecodeItOnceAndLeaveNoMemoryBehind) {
  LongestTurn start;
  ASSERT_TRUE(logIn(start));
  ASSERT_NE(openRoomFromNavigationPane(mainWidget, kGeneralRoomId), nullptr);
  longestCallFromBob();  // the first call window the process makes
  // As many ordinary calls: from a caller without a picture, whose placeholder is drawn at each
  // call, and with an ordinary picture.
  constexpr int kCalls = 10;
  qint64 ordinary = 0;
  for (int call = 0; call < kCalls / 2; ++call) ordinary = std::max(ordinary, longestCallFromBob());
  // The window shows the new picture at once or during the calls that follow.
  ordinary = std::max(ordinary, setBobsPicture(plain_pictures::pngOf(QSize(64, 64), Qt::darkBlue)));
  for (int call = 0; call < kCalls / 2; ++call) ordinary = std::max(ordinary, longestCallFromBob());
  ASSERT_FALSE(HasFailure());

  const qint64 decodesBefore = DecodedPictures::decodeCount();
  qint64 longest = setBobsPicture(pictureAtTheBound(7));
  longest = std::max(longest, longestCallFromBob());
  const qint64 residentAfterTheFirst = residentKiB();
  for (int call = 1; call < kCalls && !HasFailure(); ++call) longest = std::max(longest, longestCallFromBob());
  const qint64 growth = residentKiB() - residentAfterTheFirst;
  EXPECT_LE(longest, kAllowedTimes * ordinary)
      << "the longest turn of a call in µs, against ten times that of a call from a caller with an ordinary picture";
  EXPECT_EQ(DecodedPictures::decodeCount() - decodesBefore, 1) << "the caller's picture decoded once";
  EXPECT_LE(growth, kAllowedGrowthKiB) << "KiB the process grew by over the calls after the first";
  EXPECT_LE(DecodedUserPictures::keptBytes(), 1024 * 1024);
  std::printf("Ten calls, longest turn: ordinary %lld µs, at the bound %lld µs; resident %lld KiB more\n",
              qlonglong(ordinary), qlonglong(longest), qlonglong(growth));
}

TEST_F(PictureFloodShellTest, TwoHundredPicturesInARoomNotOpenAreDecodedAFewAtATimeAndOnceEach) {
  LongestTurn start;
  ASSERT_TRUE(logIn(start));
  // Tall enough to show dozens of messages at once.
  window->resize(900, 3000);
  // General's history made, then another room shown in its place.
  ASSERT_NE(openRoomFromNavigationPane(mainWidget, kGeneralRoomId), nullptr);
  ASSERT_TRUE(settle(start));
  ASSERT_NE(openRoomFromNavigationPane(mainWidget, kOtherRoomId), nullptr);
  ASSERT_TRUE(settle(start));

  DecodedPictures::resetMostDecodesAtOnce();
  const qint64 decodesBefore = DecodedPictures::decodeCount();
  const qint64 residentBefore = residentKiB();
  constexpr int kPictures = 200;
  qint64 lastId = -1;
  server.run([&] {
    for (int i = 0; i < kPictures; ++i) {
      const QString html = QStringLiteral("<p>Picture %1 <img src=\"%2\"></p>").arg(i).arg(ordinaryDataPicture(i));
      lastId = server.peer().postTextMessageWithMarkup(kBobId, kGeneralRoomId, html, TextMarkupType::TextHtml)
                   .textMessageId();
    }
    const QString html = QStringLiteral("<p>Too heavy <img src=\"%1\"></p>").arg(tooHeavyDataPicture());
    lastId = server.peer().postTextMessageWithMarkup(kBobId, kGeneralRoomId, html, TextMarkupType::TextHtml)
                 .textMessageId();
  });
  LongestTurn flood;
  ASSERT_TRUE(flood.turnUntil([&] {
    return engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(kGeneralRoomId).textMessageId() == lastId;
  }));
  ASSERT_TRUE(settle(flood));
  const qint64 decodedWhileNotOpen = DecodedPictures::decodeCount() - decodesBefore;

  // The room opened at the bottom and scrolled to the top a page at a time, faster than the
  // pictures that come into view are decoded.
  room_widget_impl::RoomWidgetImpl* room = openRoomFromNavigationPane(mainWidget, kGeneralRoomId);
  ASSERT_NE(room, nullptr);
  TextMessageStackView* history = historyOf(room);
  ASSERT_TRUE(flood.turnUntil([&] { return showsAtTheBottom(history, lastId); }));
  ASSERT_TRUE(flood.turnUntil([&] {
    history->performScrollingAction(Qt::Vertical, QAbstractSlider::SliderPageStepSub);
    return history->offset().y() == 0;
  }));
  ASSERT_TRUE(settle(flood));
  const qint64 decoded = DecodedPictures::decodeCount() - decodesBefore;
  EXPECT_LE(DecodedPictures::mostDecodesAtOnce(), DecodedPictures::MaxDecodesAtOnce);
  EXPECT_LE(decoded, kPictures + 1) << "a picture decoded twice";
  std::printf("200 pictures into a room not open: %lld decoded before it opened, %lld once scrolled through, at most "
              "%d at once; resident %lld KiB more\n",
              qlonglong(decodedWhileNotOpen), qlonglong(decoded), DecodedPictures::mostDecodesAtOnce(),
              qlonglong(residentKiB() - residentBefore));

  // Back at the bottom, every message made again: each picture is known, the one too heavy for the
  // store as its refusal.
  ASSERT_TRUE(flood.turnUntil([&] {
    history->performScrollingAction(Qt::Vertical, QAbstractSlider::SliderToMaximum);
    return showsAtTheBottom(history, lastId);
  }));
  history->resetItems();
  ASSERT_TRUE(flood.turnUntil([&] { return showsAtTheBottom(history, lastId); }));
  ASSERT_TRUE(settle(flood));
  EXPECT_EQ(DecodedPictures::decodeCount() - decodesBefore, decoded) << "decoded again";
}

}  // namespace picture_flood
}  // namespace shell_test
