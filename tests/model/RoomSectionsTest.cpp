// The sections of the room list, my rooms sorted by their latest activity and grouped by section
// and by room type, the other user of a private room and whether I talk into any room.
#include <algorithm>
#include <functional>

#include "ModelFixture.h"
#include "core/internationalization/Tr.h"
#include "engine/TextMessageEngine.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/ModelUtil.h"
#include "model/RoomPool.h"
#include "model/RoomSelector.h"
#include "model/RoomsSection.h"
#include "model/impl/MyRoomsOrder.h"
#include "engine/RoomEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMessage.h"
#include "support/LogCapture.h"

namespace {
// A day is 86,400,000 ms. The 24LL makes the product 64-bit, so multiples stay in range: 25 days
// is already 2,160,000,000 ms, more than a 32-bit int holds.
constexpr qint64 kDay = 24LL * 60 * 60 * 1000;
}

// The row index in the table doubles as the section's number, since fromInt(i) must give row i.
// Moving a row therefore changes the numbers this test demands.
TEST(RoomsSectionTest, NamesAndNumbersFollowTheTableAndOtherNumbersAreLoggedAndReplaced) {
  const QList<std::pair<RoomsSection, QString>> table = {{RoomsSection::Pinned, QStringLiteral("Pinned")},
                                                         {RoomsSection::Private, QStringLiteral("Private")},
                                                         {RoomsSection::Group, QStringLiteral("Group")},
                                                         {RoomsSection::Archived, QStringLiteral("Archived")}};
  // The display language is set outside this test and outlives it, so it is remembered here and
  // put back after the German check. The checks in between are EXPECTs, which don't leave the test
  // early, so a failing one still reaches the restore.
  const Tr::LanguageId language = Tr::displayLanguage();
  Tr::setDisplayLanguage(Tr::English);
  for (int i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].first.name(), table[i].second);
    EXPECT_EQ(table[i].first.displayName(), table[i].second);
    EXPECT_EQ(RoomsSection::fromInt(i), table[i].first);
  }
  Tr::setDisplayLanguage(Tr::German);
  EXPECT_EQ(RoomsSection(RoomsSection::Pinned).displayName(), QStringLiteral("Angeheftet"));
  Tr::setDisplayLanguage(language);

  LogCapture log;
  // The cast forces in a number that no section has. The constructor takes it, and both names then
  // fall back to the digits and log the bad value.
  const RoomsSection unknown(static_cast<RoomsSection::Value>(7));
  EXPECT_EQ(unknown.name(), QStringLiteral("7"));
  EXPECT_EQ(unknown.displayName(), QStringLiteral("7"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected m_value: 7")));
  log.clear();
  // With one argument an unknown number is logged and becomes Pinned, so the caller still gets a
  // valid section.
  EXPECT_EQ(RoomsSection::fromInt(7), RoomsSection::Pinned);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected value: 7")));

  // Starts as Archived and not as Pinned, the fallback of the one-argument form. A failing call
  // that wrote the fallback into the output would otherwise go unnoticed.
  RoomsSection section(RoomsSection::Archived);
  EXPECT_FALSE(RoomsSection::fromInt(-1, &section));
  EXPECT_EQ(section, RoomsSection::Archived);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected value: -1")));
  EXPECT_TRUE(RoomsSection::fromInt(2, &section));
  EXPECT_EQ(section, RoomsSection::Group);

  const FlatSet<RoomsSection>& all = RoomsSection::all();
  // Equal addresses show that all() hands out the same set on each call and doesn't build a new
  // one.
  EXPECT_EQ(&all, &RoomsSection::all());
  ASSERT_EQ(all.size(), 4);
  // The set is walked in its own order, which must be that of the section numbers. The list by
  // section further down relies on the same sequence.
  QList<RoomsSection> inOrder;
  for (const RoomsSection& s : all) inOrder.append(s);
  EXPECT_EQ(inOrder, (QList<RoomsSection>{RoomsSection::Pinned, RoomsSection::Private, RoomsSection::Group,
                                          RoomsSection::Archived}));
  EXPECT_TRUE(RoomsSection(RoomsSection::Private) < RoomsSection(RoomsSection::Group));
}

// Sets up three users, of whom user 1 is me, and leaves the model to each test. Tests first store
// rooms and messages through the engine, then call createModel(), so the model starts from stored
// data; whatever is posted after that reaches it as a change.
class RoomSectionsTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // The clock is read once, so the times in a test are exact offsets from one moment and can be
    // compared for equality.
    m_now = m_time.now();
    createUser(1, QStringLiteral("me"));
    createUser(2, QStringLiteral("bob"));
    createUser(3, QStringLiteral("carol"));
  }

  // Bits that can be combined: kArchived | kPinned is 3, and masking it with either flag gives a
  // non-zero value, which converts to true.
  enum Flag { kArchived = 1, kPinned = 2 };
  // A room with me (my membership carrying the flags) and bob, created so many days ago.
  void createMyRoom(qint64 roomId, RoomType type, double daysAgo, int flags = 0, QList<qint64> others = {2}) {
    UserToRoomRelationProperties mine;
    mine.setArchived(flags & kArchived);
    mine.setPinned(flags & kPinned);
    QList<UserToRoomRelation> relations{UserToRoomRelation(1, roomId, mine)};
    for (qint64 userId : others) relations.append(UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
    // The age is a double so that parts of a day work: 0.5 gives 43,200,000 ms before m_now.
    const qint64 created = m_now - qint64(daysAgo * kDay);
    m_engine->roomEngine()->createRoom(Room(roomId, type, QString(), RoomProperties(), created, created),
                                       UserToRoomRelationSet(relations));
  }
  // The author is user 2. A parentId of 0 makes a top-level message, which counts for the room
  // order; another value makes a reply, which doesn't.
  void post(qint64 textMessageId, qint64 roomId, qint64 createdUtcMillis, qint64 parentId = 0) {
    m_engine->textMessageEngine()->createTextMessage(TextMessage(textMessageId, 2, roomId, parentId,
                                                                 TextMessageType::Regular, TextMarkupType::TextPlain,
                                                                 QStringLiteral("hi"), TextMessageProperties(),
                                                                 createdUtcMillis, createdUtcMillis));
  }
  QList<qint64> sortedRoomIds() const {
    QList<qint64> roomIds;
    for (const RoomSelector::RoomData& data : RoomSelector(model()).mySortedByLastTextMessageCreationTimeRoomsData())
      roomIds.append(data.m_roomId);
    return roomIds;
  }

  qint64 m_now = 0;
};

// A room's sort time is the later of its creation and its last top-level message, and equal times
// are settled by the lower room id.
TEST_F(RoomSectionsTest, MyRoomsSortNewestFirstAndFallIntoTheirSections) {
  createMyRoom(20, RoomType::Public, 1);                                     // no messages, made yesterday
  createMyRoom(21, RoomType::Public, 10);                                    // a message today
  createMyRoom(22, RoomType::Public, 10);                                    // last message 3 days ago
  createMyRoom(23, RoomType::Private, 5, kPinned);                                  // pinned
  createMyRoom(24, RoomType::Public, 2, kArchived | kPinned);                 // archived wins over pinned
  createMyRoom(25, RoomType::Private, 4);
  createMyRoom(26, RoomType::Public, 6);
  createMyRoom(27, RoomType::Public, 6);                                     // same time as 26
  // Built by hand because createMyRoom puts me into each room it makes. With a creation time of
  // m_now it would stand near the top if rooms without me were counted.
  m_engine->roomEngine()->createRoom(Room(28, RoomType::Public, QString(), RoomProperties(), m_now, m_now),
                                     UserToRoomRelationSet(QList<UserToRoomRelation>{
                                         UserToRoomRelation(2, 28, UserToRoomRelationProperties())}));  // not mine
  post(100, 21, m_now);
  post(101, 22, m_now - 3 * kDay);
  createModel();

  // The ages in days are 0 for room 21, 1 for 20, 2 for 24, 3 for 22, 4 for 25, 5 for 23 and 6 for
  // both 26 and 27, where the lower id goes first. Rooms 21 and 22 are ten days old and owe their
  // places to their messages.
  EXPECT_EQ(sortedRoomIds(), (QList<qint64>{21, 20, 24, 22, 25, 23, 26, 27}));
  const QList<RoomSelector::RoomData> data = RoomSelector(model()).mySortedByLastTextMessageCreationTimeRoomsData();
  EXPECT_EQ(data.at(0).m_sortUtcMillis, m_now);
  EXPECT_EQ(data.at(1).m_sortUtcMillis, m_now - kDay);
  EXPECT_EQ(data.at(2).m_roomsSection, RoomsSection::Archived);
  EXPECT_EQ(data.at(4).m_roomType, RoomType::Private);

  // Grouping keeps the time order within a section. The flags go before the type: room 23 is
  // private but pinned, so it is missing from Private, and public rooms without flags land in
  // Group.
  const SortedRoomsBySection bySection = RoomSelector(model()).mySortedByLastTextMessageCreationTimeRoomsByRoomsSection();
  EXPECT_EQ(bySection.m_roomIdsBySection.value(RoomsSection::Pinned), QList<qint64>{23});
  EXPECT_EQ(bySection.m_roomIdsBySection.value(RoomsSection::Private), QList<qint64>{25});
  EXPECT_EQ(bySection.m_roomIdsBySection.value(RoomsSection::Group), (QList<qint64>{21, 20, 22, 26, 27}));
  EXPECT_EQ(bySection.m_roomIdsBySection.value(RoomsSection::Archived), QList<qint64>{24});
  // The sections are joined in their number order, so archived room 24 comes last although it is
  // newer than five of the others.
  EXPECT_EQ(bySection.roomIds(), (QList<qint64>{23, 25, 21, 20, 22, 26, 27, 24}));

  // Grouping by type ignores the flags: pinned 23 and archived 24 stand among their type at their
  // own times.
  const SortedRoomsByRoomType byType = RoomSelector(model()).mySortedByLastTextMessageCreationTimeRoomsByRoomType();
  EXPECT_EQ(byType.m_roomIdsByRoomType.value(RoomType::Private), (QList<qint64>{25, 23}));
  EXPECT_EQ(byType.m_roomIdsByRoomType.value(RoomType::Public), (QList<qint64>{21, 20, 24, 22, 26, 27}));
  EXPECT_EQ(byType.roomIds(), (QList<qint64>{25, 23, 21, 20, 24, 22, 26, 27}));

  // A reply in a discussion does not move its room up; a new top-level message does.
  post(102, 22, m_now + 1000, 101);
  // The reply is a second newer than anything else, so room 22 would be first here if replies
  // counted.
  EXPECT_EQ(sortedRoomIds(), (QList<qint64>{21, 20, 24, 22, 25, 23, 26, 27}));
  post(103, 22, m_now + 2000);
  EXPECT_EQ(sortedRoomIds(), (QList<qint64>{22, 21, 20, 24, 25, 23, 26, 27}));
}

// The order as it would be worked out from nothing, read straight from the engine.
QList<qint64> orderReadAfresh(Engine* engine, qint64 myUserId) {
  // The time is stored negated, so a plain ascending sort of the pairs puts the newest first and
  // still breaks ties by the lower id. Negating the id as well would turn the ties round.
  QList<std::pair<qint64, qint64>> timesAndIds;
  for (const Room& room : engine->roomEngine()->roomsByUserId(myUserId)) {
    // A room without messages gives a null message, which counts as time 0, so the creation time
    // decides.
    const TextMessage last = engine->textMessageEngine()->lastTopLevelTextMessageInRoom(room.roomId());
    timesAndIds.append({-qMax(room.createdUtcMillis(), last.isNull() ? 0 : last.createdUtcMillis()), room.roomId()});
  }
  std::sort(timesAndIds.begin(), timesAndIds.end());
  QList<qint64> roomIds;
  for (const auto& [time, roomId] : timesAndIds) roomIds.append(roomId);
  return roomIds;
}

// Checks two things after each change: the order kept by the model equals one worked out afresh,
// and no more rooms were read for it than the change calls for.
TEST_F(RoomSectionsTest, AChangeIsReadForTheRoomsItNamesAloneAndTheOrderStaysThatOfAFreshRead) {
  constexpr int kRooms = 40;
  // Gives ages of 1 to 13 days that repeat every 13 rooms, so rooms 100, 113, 126 and 139 are
  // equally old and the tie rule is put to use.
  for (int i = 0; i < kRooms; ++i) createMyRoom(100 + i, RoomType::Public, 1 + (i * 7) % 13);
  // Every third room gets a message 0 to 5 days old in half-day steps. Some are older than their
  // room: 115 was made 2 days ago and its message is dated 4.5 days ago, so its creation time must
  // win.
  for (int i = 0; i < kRooms; i += 3) post(1000 + i, 100 + i, m_now - ((i * 5) % 11) * kDay / 2);
  createMyRoom(999, RoomType::Public, 1, 0, {2});
  // createMyRoom made me a member, so my membership is taken away again. The count of 40 reads
  // below shows that this room was not read.
  m_engine->userToRoomRelationEngine()->deleteUserToRoomRelationByUserIdAndRoomId(1, 999);  // bob's alone
  createModel();
  const model_impl::MyRoomsOrder* order = model()->myRoomsOrder();
  EXPECT_EQ(sortedRoomIds(), orderReadAfresh(m_engine, 1));
  EXPECT_EQ(order->roomReadCount(), kRooms);  // each room and its last message once

  UserToRoomRelationProperties pinned;
  pinned.setPinned(true);
  // One step: what to do, and by how much the read count may grow for it.
  struct Change {
    const char* what;
    std::function<void()> make;
    qint64 roomsRead;
  };
  // The steps run in this order on the same data and build on each other. Message 2000 is created,
  // then edited, then deleted, which sends room 120 back to its creation time. Message 1002 is
  // dated later than 1003 in room 103 but has the lower id, and the last message goes by id, so
  // the room stays put.
  const QList<Change> changes = {
      {"nothing", [] {}, 0},
      {"a new message of mine tops its room", [&] { post(2000, 120, m_now + 1000); }, 0},
      {"a reply moves nothing", [&] { post(2001, 121, m_now + 2000, 1021); }, 0},
      {"a message of a lower id than the last is not the last", [&] { post(1002, 103, m_now + 3000); }, 0},
      {"a message in a room not mine", [&] { post(2002, 999, m_now); }, 0},
      {"the last message edited", [&] {
         // The creation time stays m_now + 1000 and only the update time moves on, so the room is
         // read again but keeps its place.
         m_engine->textMessageEngine()->updateTextMessage(TextMessage(2000, 2, 120, 0, TextMessageType::Regular,
             TextMarkupType::TextPlain, QStringLiteral("edited"), TextMessageProperties(), m_now + 1000, m_now + 4000));
       }, 1},
      {"the last message deleted", [&] { m_engine->textMessageEngine()->deleteTextMessageByTextMessageId(2000); }, 1},
      {"my membership pinned", [&] {
         m_engine->userToRoomRelationEngine()->updateUserToRoomRelation(UserToRoomRelation(1, 105, pinned));
       }, 1},
      {"another member's membership changed", [&] {
         // Pinning belongs to one member. Bob pinning room 106 must not pin it for me, which the
         // check of the Pinned section after the loop confirms.
         m_engine->userToRoomRelationEngine()->updateUserToRoomRelation(UserToRoomRelation(2, 106, pinned));
       }, 0},
      {"a new room of mine", [&] { createMyRoom(200, RoomType::Private, 0.5); }, 1},
      // A room that is no longer mine goes without its messages being read.
      {"I leave a room", [&] { m_engine->userToRoomRelationEngine()->deleteUserToRoomRelationByUserIdAndRoomId(1, 110); }, 0},
      {"a room deleted", [&] { m_engine->roomEngine()->deleteRoomByRoomId(111); }, 0},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Taken before each step, so the difference belongs to that step alone.
    const qint64 before = order->roomReadCount();
    change.make();
    // The order is asked for before the counts are compared, so reads put off until someone asks
    // are counted too.
    EXPECT_EQ(sortedRoomIds(), orderReadAfresh(m_engine, 1));
    EXPECT_EQ(order->roomReadCount() - before, change.roomsRead);
  }
  const SortedRoomsBySection bySection = RoomSelector(model()).mySortedByLastTextMessageCreationTimeRoomsByRoomsSection();
  EXPECT_EQ(bySection.m_roomIdsBySection.value(RoomsSection::Pinned), QList<qint64>{105});
  EXPECT_EQ(bySection.m_roomIdsBySection.value(RoomsSection::Private), QList<qint64>{200});
}

// Callers may rely on an entry for each section and each type even when there is nothing to list.
TEST_F(RoomSectionsTest, WithoutMyUserOrRoomsEverySectionIsPresentAndEmpty) {
  // First a stored room whose members do not include a user of my name, then my user without rooms.
  for (const QString& userName : {QStringLiteral("nobody"), QStringLiteral("me")}) {
    SCOPED_TRACE(userName.toStdString());
    resetProfile();
    createUser(1, QStringLiteral("me"));
    createUser(2, QStringLiteral("bob"));
    if (userName != QStringLiteral("me"))
      createMyRoom(20, RoomType::Public, 1);
    createModel(userName);
    EXPECT_TRUE(RoomSelector(model()).mySortedByLastTextMessageCreationTimeRoomsData().isEmpty());
    const SortedRoomsBySection bySection = RoomSelector(model()).mySortedByLastTextMessageCreationTimeRoomsByRoomsSection();
    EXPECT_EQ(bySection.m_roomIdsBySection.size(), 4);
    for (const QList<qint64>& roomIds : bySection.m_roomIdsBySection) EXPECT_TRUE(roomIds.isEmpty());
    EXPECT_TRUE(bySection.roomIds().isEmpty());
    const SortedRoomsByRoomType byType = RoomSelector(model()).mySortedByLastTextMessageCreationTimeRoomsByRoomType();
    EXPECT_EQ(byType.m_roomIdsByRoomType.size(), 2);
    EXPECT_TRUE(byType.roomIds().isEmpty());
  }
}

// Any case without exactly one other member yields the null user and a critical log entry that
// tells the cases apart.
TEST_F(RoomSectionsTest, ThePeerOfAPrivateRoomIsItsOneOtherMember) {
  createMyRoom(30, RoomType::Private, 1);
  createMyRoom(31, RoomType::Private, 1, 0, {});
  createMyRoom(32, RoomType::Public, 1);
  createMyRoom(33, RoomType::Private, 1, 0, {2, 3});
  // Made directly since createMyRoom would add me. It has two members, as a proper private room
  // does, so a check of the number alone would not catch it.
  m_engine->roomEngine()->createRoom(Room(34, RoomType::Private, QString(), RoomProperties(), 1, 1),
                                     UserToRoomRelationSet(QList<UserToRoomRelation>{
                                         UserToRoomRelation(2, 34, UserToRoomRelationProperties()),
                                         UserToRoomRelation(3, 34, UserToRoomRelationProperties())}));
  createModel();
  struct Case {
    qint64 roomId;
    QString peerName;  // empty: the null user
    // Empty means that nothing critical may be logged.
    QString log;
  };
  const QList<Case> cases = {
      {30, QStringLiteral("bob"), QString()},
      {31, QString(), QStringLiteral("It's only my user in the room.")},
      {32, QString(), QStringLiteral("Private room expected")},
      {33, QString(), QStringLiteral("More than two users in a private room are not allowed.")},
      {34, QString(), QStringLiteral("My user is not in the room.")},
      {99, QString(), QStringLiteral("Room not found by roomId=99.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roomId);
    // A fresh capture for each case, so an entry logged for one room can't satisfy the check for
    // the next.
    LogCapture log;
    const User peer = ModelUtil::privateRoomPeer(c.roomId, model());
    EXPECT_EQ(peer.isNull(), c.peerName.isEmpty());
    if (!peer.isNull()) {
      EXPECT_EQ(peer.userName(), c.peerName);
    }
    if (c.log.isEmpty()) {
      EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty());
    } else {
      EXPECT_TRUE(log.contains(QtCriticalMsg, c.log)) << log.messages().join('\n').toStdString();
    }
  }
}

// Membership in rooms 30 and 31 is not enough: the answer comes from the runtime rooms in the
// pool, and there are none at first.
TEST_F(RoomSectionsTest, TalkingCountsOnlyInRoomsThatHaveARuntimeRoom) {
  createMyRoom(30, RoomType::Private, 1);
  createMyRoom(31, RoomType::Public, 1);
  createModel();
  EXPECT_FALSE(ModelUtil::isTalkToAnyRoomEnabled(model()));
  // This room stays silent throughout, so the positive answer below has to come from one talking
  // room among several.
  model()->roomPool()->getOrCreateCRoom(30);
  CRoom* room = model()->roomPool()->getOrCreateCRoom(31);
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(ModelUtil::isTalkToAnyRoomEnabled(model()));
  room->intercomState()->setTalkEnabled(true);
  EXPECT_TRUE(ModelUtil::isTalkToAnyRoomEnabled(model()));
  room->intercomState()->setTalkEnabled(false);
  EXPECT_FALSE(ModelUtil::isTalkToAnyRoomEnabled(model()));
}
