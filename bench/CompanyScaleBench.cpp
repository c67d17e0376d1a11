// A company's ordinary size against a small one, over a real engine, model and room list (the
// navigation pane's pile and the search bar of the rooms) on a database file of their own:
// - FirstSync: my rooms arriving in batches of 100 (each with two colleagues and a message), every
//   batch followed by the turns of the event loop that refresh the list, as a ratio to storing the
//   same rooms with no model or view listening (the floor);
// - Filter: typing a phrase into the rooms' search, the search going through the rooms for up to
//   100 ticks, and clearing it, until the search is idle;
// - Reconnect: the connection dropping (every runtime user reset) and the server's answer of the
//   presence of every known user, with an online counter watched for every room;
// - Members: a room's members arriving one by one, with the permission watchers of a window that
//   shows the room and the room's member pane shown, also against storing them alone (the floor);
// - Leaving, Settings: a room's members leaving it, or changing their own setting, in one chart of
//   the server, stored alone;
// - Presence: a thousand presence changes of a room's members, one answer of the server each, with
//   the same watchers;
// - SyncStart: my chart of users, rooms and memberships and its checksum, as each cycle starts;
// - Summaries: the text messages' and then the attachments' comparison of every room's summary
//   checksum with the server's, all agreeing, as the first synchronisation ends;
// - Pictures: every user's picture arriving, one announcement each, with a picture of every user
//   in the profile's cache and a widget of every user listening, also against storing them alone;
// - NewRoom: in a company whose colleagues are all in two rooms, a new room of that many colleagues
//   at the top of the room list, as the
//   synchronisation's fetcher of rooms stores the server's answer (a share of memberships a turn),
//   until every share is stored and its item is painted (its intercom summary asks for every
//   member's runtime user); its counters also tell the checkpoints of SQLite's write-ahead log
//   that ran on the window's thread and on others;
// - RoomsMoving: a new message in every other room of the list, a connection's share a turn, the
//   list taking the new order between the shares;
// - PresenceFlow: one in 21 of a room's members going offline or coming online every second, each
//   change its own announcement, with the room's member pane shown;
// - UsersArriving, UsersGoing: a company's colleagues fetched by the synchronisation into a profile
//   of my rooms alone, and deleted by it once the server no longer holds them (against a server in
//   memory that answers on the next turn), with the window showing a room;
// - CompanyGoing: a company's cache synchronised against a server that holds two of its colleagues
//   and two of its rooms: every other colleague and room deleted, with the same window. These three
//   also count the turns over 100 ms.
// The coalesced timers run on a clock that the bench moves a master tick at a time, so that a
// turn is a tick's work and no case waits for time to pass. Each case's time is the processor
// time of the window's thread; its counter is the longest turn of that thread. Printed at the end:
// the ratios of the large case to the small one and of the first synchronisation to the floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QThreadPool>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "CheckpointsOfACase.h"
#include "RatioReporter.h"
#include "view_util/Config.h"
#include "config/Profile.h"
#include "controller/ControllerNeeds.h"
#include "controller/impl/AttachmentSyncRoutine.h"
#include "controller/impl/RoomFetcher.h"
#include "controller/impl/TextMessageSyncRoutine.h"
#include "controller/impl/UsersAndRoomsSyncRoutine.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/UsersToRoomsChartBuilder.h"
#include "engine/impl/EngineImpl.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "engine/permission_watchers/CanRenewWebApiAccessTokenPermissionWatcher.h"
#include "engine/permission_watchers/CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher.h"
#include "engine/permission_watchers/CanUseIntercomPermissionWatcher.h"
#include "engine/permission_watchers/CreateAttachmentWithNewTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/CreatePrivateRoomPermissionWatcher.h"
#include "engine/permission_watchers/CreatePublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/CreateTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/ForceUserToChangeItsPasswordPermissionWatcher.h"
#include "engine/permission_watchers/SetUserAdminRolePermissionWatcher.h"
#include "engine/permission_watchers/SetUserPasswordPermissionWatcher.h"
#include "engine/permission_watchers/SetUserStatusPermissionWatcher.h"
#include "engine/permission_watchers/ShareScreenPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeMeetingBoardPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeRoomSidebarPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeTaskBoardPermissionWatcher.h"
#include "engine/permission_watchers/UpdateUserProfilePermissionWatcher.h"
#include "model/CUser.h"
#include "model/InRoomOnlineUsersWatcher.h"
#include "model/RoomIntercomSummaryWatcher.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "model/UserPool.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
#include "model_types/UserSessionSettings.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageType.h"
#include "model_types/User.h"
#include "model_types/UserPicture.h"
#include "model_types/UserToRoomRelationSet.h"
#include "model_types/UsersToRoomsChart.h"
#include "network/impl/TcpConnectionThread.h"
#include "protocol/RoomsByRoomIdsResponse.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "support/LongestTurn.h"
#include "tests/controller/TestControllerNeeds.h"
#include "view_util/ViewContext.h"
#include "views/in_room_user_pane/InRoomUserPane.h"
#include "views/in_room_user_pane/impl/InRoomUserPaneImpl.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidget.h"
#include "views/search_view_kit/SearchWidget.h"
#include "views/search_view_kit/impl/SearchHelper.h"
#include "views/search_view_kit/impl/SearchWidgetImpl.h"
#include "views/user_picture_kit/StaticUserPictureWidget.h"
#include "views/user_picture_kit/UserPictureCache.h"
#include "ChartServer.h"
#include "CompanyProfile.h"

namespace {

using namespace bench_support;
using namespace company_bench;

constexpr int kBatch = 100;
// The turns after the last change that a view needs to lay itself out and paint.
constexpr int kTurnsToPaint = 2;

void syncRooms(benchmark::State& state, const char* what, bool withViews) {
  const int rooms = int(state.range(0));
  for (auto _ : state) {
    auto company = std::make_unique<Company>(2 * rooms, withViews);
    Turns turns;
    for (int first = 0; first < rooms; first += kBatch) {
      turns.step([&] { company->addRooms(first, kBatch); });
      company->turnUntilIdle(turns);
    }
    report(state, what, turns);
    company.reset();
  }
}
void StoreRooms(benchmark::State& state) { syncRooms(state, "StoreRooms", false); }
void FirstSync(benchmark::State& state) { syncRooms(state, "FirstSync", true); }

// The search takes a share of messages per tick, over as many rooms as it fills: both cases' whole
// search, before the phrase is cleared (SearchScaleBench measures it alone, on the real clock).
constexpr int kSearchTicks = 100;

void Filter(benchmark::State& state) {
  const int rooms = int(state.range(0));
  Company company(2 * rooms, true);
  for (int first = 0; first < rooms; first += kBatch) company.addRooms(first, kBatch);
  Turns setup;
  company.turnUntilIdle(setup);
  for (auto _ : state) {
    Turns filter;
    // Matches about one room in ten by name and none by message.
    filter.step([&] { company.bar()->searchHelper()->requestSearch(QStringLiteral("Room 12"), false, {}); });
    filter.tickUntil([&] { return company.isIdle(); }, kSearchTicks);
    filter.step([&] { company.bar()->searchHelper()->requestSearch(QString(), false, {}); });
    company.turnUntilIdle(filter);
    report(state, "Filter", filter);
  }
}

// Every user in a few rooms of mine, each room's online counter watched, every user a runtime user.
void Reconnect(benchmark::State& state) {
  const int users = int(state.range(0));
  const int rooms = users / 2;
  Company company(users, true);
  for (int first = 0; first < rooms; first += kBatch) company.addRooms(first, kBatch);
  Turns setup;
  company.turnUntilIdle(setup);
  UserPool* pool = company.model()->userPool();
  QMap<qint64, PresenceStatus> statuses;
  for (int i = 0; i < users; ++i) {
    pool->getOrCreateCUser(kFirstColleagueId + i);
    statuses.insert(kFirstColleagueId + i, i % 3 == 0 ? PresenceStatus::Available : PresenceStatus::Offline);
  }
  for (int i = 0; i < rooms; ++i) InRoomOnlineUsersWatcher::instance(kFirstRoomId + i, company.model());
  for (auto _ : state) {
    Turns reconnect;
    reconnect.step([&] { pool->onNetworkStateChangedToNotOnline(); });
    reconnect.step([&] { pool->setPresenceStatuses(statuses); });
    company.turnUntilIdle(reconnect);
    report(state, "Reconnect", reconnect);
  }
}

// The memberships of every colleague of a company of that many users in its first room but the
// first two, whom addRooms puts there with me.
QList<UserToRoomRelation> theFirstRoomsOtherMembers(int members) {
  QList<UserToRoomRelation> relations;
  for (int i = 2; i < members; ++i)
    relations.append(UserToRoomRelation(kFirstColleagueId + i, kFirstRoomId, UserToRoomRelationProperties()));
  return relations;
}

// The watchers of a window that shows a room, as the client's main window makes them once it has
// opened one: the global actions' and the administration menu's, then the room's own (its sidebar,
// screen sharing, intercom, the editor's attachments, and sending by type of message).
void watchAsTheWindowDoes(Engine* engine, qint64 roomId, QObject* parent) {
  const qint64 me = kMyUserId;
  new UiCanSeeMeetingBoardPermissionWatcher(me, engine, parent);
  new UiCanSeeTaskBoardPermissionWatcher(me, engine, parent);
  new CreatePrivateRoomPermissionWatcher(-1, me, engine, parent);
  new CreatePublicRoomPermissionWatcher(me, engine, parent);
  new CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher(me, me, engine, parent);
  new UpdateUserProfilePermissionWatcher(me, me, engine, parent);
  new SetUserPasswordPermissionWatcher(me, me, engine, parent);
  new ForceUserToChangeItsPasswordPermissionWatcher(me, me, engine, parent);
  const QList<UserStatus> active{UserStatus::Active};
  const QList<UserStatus> suspended{UserStatus::Suspended};
  new SetUserStatusPermissionWatcher(me, active, UserStatus::Suspended, me, engine, parent);
  new SetUserStatusPermissionWatcher(me, suspended, UserStatus::Active, me, engine, parent);
  new SetUserStatusPermissionWatcher(me, active, UserStatus::DeletionInProgress, me, engine, parent);
  new SetUserStatusPermissionWatcher(me, {UserStatus::DeletionInProgress}, UserStatus::Suspended, me, engine, parent);
  new SetUserAdminRolePermissionWatcher(me, me, true, engine, parent);
  new SetUserAdminRolePermissionWatcher(me, me, false, engine, parent);
  new CanRenewWebApiAccessTokenPermissionWatcher(me, me, engine, parent);
  for (int i = 0; i < 12; ++i) new AdminActionPermissionWatcher(me, engine, parent);
  new UiCanSeeRoomSidebarPermissionWatcher(roomId, me, engine, parent);
  new UiCanSeeRoomSidebarPermissionWatcher(roomId, me, engine, parent);
  new ShareScreenPermissionWatcher(roomId, me, engine, parent);
  new CanUseIntercomPermissionWatcher(roomId, me, engine, parent);
  new CreateAttachmentWithNewTextMessagePermissionWatcher(roomId, false, me, engine, parent);
  new CreateAttachmentWithNewTextMessagePermissionWatcher(roomId, false, me, engine, parent);
  for (const TextMessageType& type : TextMessageType::all())
    new CreateTextMessagePermissionWatcher(roomId, false, type, me, engine, parent);
  new CreateTextMessagePermissionWatcher(roomId, false, me, engine, parent);
}

// The room's member pane beside the room list, shown, as the window shows it with the room open.
std::unique_ptr<InRoomUserPane> showMemberPane(Company& company, qint64 roomId) {
  company.host()->resize(640, 800);
  std::unique_ptr<InRoomUserPane> pane(InRoomUserPane::createImpl(roomId, company.viewContext(), company.host()));
  pane->setGeometry(320, 0, 320, 800);
  pane->show();
  return pane;
}

int memberCountShown(const InRoomUserPane* pane) {
  const auto* usersLayout =
      static_cast<const in_room_user_pane_impl::InRoomUserPaneImpl*>(pane)->scrollArea()->usersWidget()->usersLayout();
  return usersLayout ? usersLayout->count() : 0;
}

// The company's first room, of that many members, shown as the window shows it open: with the
// room's online counter, the window's permission watchers (children of `watchers`) and the room's
// member pane, until the pane shows me and every member and has painted them.
std::unique_ptr<InRoomUserPane> showRoomAsTheWindowDoes(Company& company, int members, QObject* watchers) {
  InRoomOnlineUsersWatcher::instance(kFirstRoomId, company.model());
  watchAsTheWindowDoes(company.engine(), kFirstRoomId, watchers);
  std::unique_ptr<InRoomUserPane> pane = showMemberPane(company, kFirstRoomId);
  Turns setup;
  setup.tickUntil([&] { return company.isIdle() && memberCountShown(pane.get()) == members + 1; });
  for (int i = 0; i < kTurnsToPaint; ++i) setup.step(tick);
  return pane;
}

// A room of mine that many colleagues join, one announcement each, with the room's online counter,
// the window's permission watchers and the room's member pane, until the pane shows them all; as
// a floor, the same memberships stored with no model, view or watcher listening.
void joinRoom(benchmark::State& state, const char* what, bool withViews) {
  const int members = int(state.range(0));
  for (auto _ : state) {
    Company company(members, withViews);
    company.addRooms(0, 1);
    QObject watchers;
    std::unique_ptr<InRoomUserPane> pane;
    if (withViews) {
      InRoomOnlineUsersWatcher::instance(kFirstRoomId, company.model());
      watchAsTheWindowDoes(company.engine(), kFirstRoomId, &watchers);
      pane = showMemberPane(company, kFirstRoomId);
    }
    Turns setup;
    company.turnUntilIdle(setup);
    for (int i = 0; i < kTurnsToPaint; ++i) setup.step(tick);
    Turns arrival;
    arrival.step([&] {
      // As the synchronisation stores the memberships of one chart: together.
      company.engine()->userToRoomRelationEngine()->createUserToRoomRelations(theFirstRoomsOtherMembers(members));
    });
    // Me and every colleague; then the turns that lay out and paint the pane.
    arrival.tickUntil([&] { return company.isIdle() && (!pane || memberCountShown(pane.get()) == members + 1); });
    for (int i = 0; i < kTurnsToPaint; ++i) arrival.step(tick);
    report(state, what, arrival);
    pane.reset();
  }
}
void StoreMembers(benchmark::State& state) { joinRoom(state, "StoreMembers", false); }
void Members(benchmark::State& state) { joinRoom(state, "Members", true); }

// A room of mine with that many members, shown in its member pane with the room's online counter
// and the window's permission watchers, all but me and the first two colleagues leaving it as the
// synchronisation stores them: a share a turn, until the pane shows the three left.
void Leaving(benchmark::State& state) {
  const int members = int(state.range(0));
  for (auto _ : state) {
    Company company(members, true);
    company.addRooms(0, 1);
    const QList<UserToRoomRelation> leaving = theFirstRoomsOtherMembers(members);
    UserToRoomRelationEngine* relations = company.engine()->userToRoomRelationEngine();
    relations->createUserToRoomRelations(leaving);
    QObject watchers;
    std::unique_ptr<InRoomUserPane> pane = showRoomAsTheWindowDoes(company, members, &watchers);
    Turns turns;
    constexpr qsizetype kShare = controller_impl::UsersAndRoomsSyncRoutine::MembershipsStoredPerTurn;
    for (qsizetype done = 0; done < leaving.size(); done += kShare) {
      turns.step([&] { relations->deleteUserToRoomRelations(leaving.mid(done, kShare)); });
      turns.step(tick);
    }
    turns.tickUntil([&] { return company.isIdle() && memberCountShown(pane.get()) == 3; });
    for (int i = 0; i < kTurnsToPaint; ++i) turns.step(tick);
    report(state, "Leaving", turns);
    pane.reset();
  }
}

// A room of mine with that many members, all but me and the first two colleagues named in one
// chart of the server as leaving it or as changed in their own setting, stored as the
// synchronisation stores them, with no model, view or watcher listening.
enum class ChartChange { Leaving, Settings };

void changeMemberships(benchmark::State& state, const char* what, ChartChange change) {
  const int members = int(state.range(0));
  for (auto _ : state) {
    Company company(members, false);
    company.addRooms(0, 1);
    QList<UserToRoomRelation> changed = theFirstRoomsOtherMembers(members);
    UserToRoomRelationEngine* relations = company.engine()->userToRoomRelationEngine();
    relations->createUserToRoomRelations(changed);
    UserToRoomRelationProperties muted;
    muted.setNotificationsMuted(true);
    for (UserToRoomRelation& relation : changed) relation = UserToRoomRelation(relation.userId(), relation.roomId(), muted);
    // The members' own transaction committed before the chart comes.
    Turns setup;
    for (int i = 0; i < kTurnsToPaint; ++i) setup.step(tick);
    Turns turns;
    turns.step([&] {
      if (change == ChartChange::Leaving)
        relations->deleteUserToRoomRelations(changed);
      else
        relations->updateUserToRoomRelations(changed);
    });
    company.turnUntilIdle(turns);
    report(state, what, turns);
  }
}
void StoreLeaving(benchmark::State& state) { changeMemberships(state, "StoreLeaving", ChartChange::Leaving); }
void StoreSettings(benchmark::State& state) { changeMemberships(state, "StoreSettings", ChartChange::Settings); }

// A thousand presence changes of the members of a room of that many, each the server's answer of
// its own, with the room's counter, the window's permission watchers and the room list's intercom
// summary watchers.
void Presence(benchmark::State& state) {
  const int members = int(state.range(0));
  Company company(members, true);
  company.addRooms(0, 1);
  for (int i = 2; i < members; ++i)
    company.engine()->userToRoomRelationEngine()->createUserToRoomRelation(
        UserToRoomRelation(kFirstColleagueId + i, kFirstRoomId, UserToRoomRelationProperties()));
  Turns setup;
  company.turnUntilIdle(setup);
  InRoomOnlineUsersWatcher::instance(kFirstRoomId, company.model());
  QObject watchers;
  watchAsTheWindowDoes(company.engine(), kFirstRoomId, &watchers);
  // The intercom summary watchers the room list leaves behind, one per room it ever painted: a
  // company of that many members has about twice as many rooms.
  for (int i = 0; i < 2 * members; ++i) RoomIntercomSummaryWatcher::instance(kFirstRoomId + i, company.model());
  UserPool* pool = company.model()->userPool();
  for (int i = 0; i < members; ++i) pool->getOrCreateCUser(kFirstColleagueId + i);
  for (auto _ : state) {
    Turns changes;
    changes.step([&] {
      // Each one a change: the member's status turns over.
      for (int i = 0; i < 1000; ++i) {
        const CUser* user = pool->findCUser(kFirstColleagueId + (i * 7) % members);
        pool->setPresenceStatuses(
            {{user->userId(), user->presenceStatus().isOnline() ? PresenceStatus::Offline : PresenceStatus::Available}});
      }
    });
    company.turnUntilIdle(changes);
    report(state, "Presence", changes);
  }
}

// What every synchronisation cycle starts with, after each login and each announcement of the
// server: my chart of users, rooms and memberships, built from the local data, and its checksum.
void SyncStart(benchmark::State& state) {
  const int rooms = int(state.range(0));
  Company company(2 * rooms, false);
  for (int first = 0; first < rooms; first += kBatch) company.addRooms(first, kBatch);
  for (auto _ : state) {
    Turns start;
    start.step([&] {
      benchmark::DoNotOptimize(UsersToRoomsChartBuilder(kMyUserId, company.engine()).buildSlaveChart().checksum());
    });
    report(state, "SyncStart", start);
  }
}

// A routine handed the server's summary as if it had come; a room that differs would ask for its
// pages, which the bench reports instead of sending.
template <typename Routine>
class AgreeingSummary : public Routine {
 public:
  using Routine::Routine;
  using Routine::onSummary;
  bool done = false;
  bool differed = false;

 protected:
  void sendPagesRequest(qint64) override { differed = true; }
};

template <typename Routine>
void compareSummary(Company& company, Turns& turns, const QMap<qint64, QByteArray>& server) {
  // The model alone: every room agrees, and nothing is asked of the server.
  TestControllerNeeds needs(company.model(), nullptr);
  AgreeingSummary<Routine> routine(&needs, nullptr);
  QObject::connect(&routine, &controller_impl::AbstractSyncRoutine::finished, [&] { routine.done = true; });
  turns.step([&] { routine.onSummary(server); });
  turns.tickUntil([&] { return routine.done || routine.differed; });
  if (routine.differed) std::fprintf(stderr, "a room's summary differs: the case compares less than all\n");
}

// The rooms' messages stored, the comparisons of text messages and then of attachments over every
// room, each room's local checksum worked out for the first time as after a first synchronisation.
void Summaries(benchmark::State& state) {
  const int rooms = int(state.range(0));
  for (auto _ : state) {
    Company company(2 * rooms, true);
    for (int first = 0; first < rooms; first += kBatch) company.addRooms(first, kBatch);
    Turns setup;
    company.turnUntilIdle(setup);
    constexpr int perPage = controller_impl::PagedEntitySyncRoutine::EntitiesPerPage;
    QMap<qint64, QByteArray> messages;
    QMap<qint64, QByteArray> attachments;
    const QByteArray noAttachments = EntityIdToLastModifiedMap().paginate(perPage).calculateChecksum();
    for (int i = 0; i < rooms; ++i) {
      const qint64 roomId = kFirstRoomId + i;
      messages.insert(roomId, company.engine()->textMessageEngine()->textMessageIdToLastModifiedMap(roomId)
                                  .paginate(perPage).calculateChecksum());
      attachments.insert(roomId, noAttachments);
    }
    Turns turns;
    compareSummary<controller_impl::TextMessageSyncRoutine>(company, turns, messages);
    compareSummary<controller_impl::AttachmentSyncRoutine>(company, turns, attachments);
    report(state, "Summaries", turns);
  }
}

QByteArray pictureBytes() {
  static const QByteArray bytes = [] {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(80, 120, 200));
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return encoded;
  }();
  return bytes;
}

// Every user's picture arriving, one announcement each, while the cache holds a picture of every
// user and a widget of every user listens (as the rows of a long list of colleagues do); as a
// floor, the same pictures stored with no model or view listening.
void picturesArrive(benchmark::State& state, const char* what, bool withViews) {
  const int users = int(state.range(0));
  for (auto _ : state) {
    Company company(users, withViews);
    QList<StaticUserPictureWidget*> widgets;
    if (withViews) {
      UserPictureCache* cache = UserPictureCache::instance(company.viewContext());
      for (int i = 0; i < users; ++i) {
        widgets.append(new StaticUserPictureWidget(kFirstColleagueId + i, company.viewContext(), company.host()));
        cache->userPicture(kFirstColleagueId + i, QSize(32, 32), 16, 1.0, QColor());
      }
      QThreadPool::globalInstance()->waitForDone();
      Turns setup;
      setup.tickUntil([] { return false; }, 3);
    }
    const QByteArray bytes = pictureBytes();
    Turns arrival;
    arrival.step([&] {
      for (int i = 0; i < users; ++i)
        company.engine()->userPictureEngine()->createOrUpdateUserPicture(kFirstColleagueId + i, bytes,
                                                                         UserPictureProperties());
    });
    company.turnUntilIdle(arrival);
    report(state, what, arrival);
    qDeleteAll(widgets);
  }
}
void StorePictures(benchmark::State& state) { picturesArrive(state, "StorePictures", false); }
void Pictures(benchmark::State& state) { picturesArrive(state, "Pictures", true); }

// A new room of mine with that many colleagues, newer than every other room of the list, handed
// to the synchronisation's fetcher of rooms as the server answers it (the room with all its
// memberships), which stores it a share of memberships a turn: until every share is stored and the
// list has painted its item, whose intercom summary needs every member's runtime user.
void NewRoom(benchmark::State& state) {
  const int members = int(state.range(0));
  for (auto _ : state) {
    Company company(members, true);
    company.addRooms(0, kBatch);
    // The company's memberships before it: every colleague is in General and in the news room, as
    // in a company whose members join its rooms for all.
    for (const qint64 allHandsId : {kFirstRoomId + 800'000, kFirstRoomId + 800'001}) {
      QList<UserToRoomRelation> everybody{UserToRoomRelation(kMyUserId, allHandsId, UserToRoomRelationProperties())};
      for (int i = 0; i < members; ++i)
        everybody.append(UserToRoomRelation(kFirstColleagueId + i, allHandsId, UserToRoomRelationProperties()));
      company.model()->engine()->roomEngine()->createRoom(
          Room(allHandsId, RoomType::Public, QStringLiteral("All hands %1").arg(allHandsId), RoomProperties(), 900, 900),
          UserToRoomRelationSet(everybody));
    }
    Turns setup;
    company.turnUntilIdle(setup);
    for (int i = 0; i < kTurnsToPaint; ++i) setup.step(tick);
    constexpr qint64 kNewRoomId = kFirstRoomId + 900'000;
    const qint64 lastMember = kFirstColleagueId + members - 1;
    UserPool* pool = company.model()->userPool();
    // Nothing more to ask for once the answer is stored: the fetcher needs no network.
    TestControllerNeeds needs(company.model(), nullptr);
    QObject fetcherParent;
    auto* fetcher = new controller_impl::RoomFetcher({}, &needs, &fetcherParent);
    bool stored = false;
    QObject::connect(fetcher, &controller_impl::RoomFetcher::finished, [&] { stored = true; });
    const CheckpointsOfACase checkpoints;
    Turns arrival;
    arrival.step([&] {
      QList<UserToRoomRelation> relations;
      for (int i = 0; i < members; ++i)
        relations.append(UserToRoomRelation(kFirstColleagueId + i, kNewRoomId, UserToRoomRelationProperties()));
      relations.append(UserToRoomRelation(kMyUserId, kNewRoomId, UserToRoomRelationProperties()));
      const Room room(kNewRoomId, RoomType::Public, QStringLiteral("New room"), RoomProperties(), 1'000'000, 1'000'000);
      fetcher->onResponse(RoomsByRoomIdsResponse(1, RoomSet({room}), UserToRoomRelationSet(relations)));
    });
    arrival.tickUntil([&] { return stored && company.isIdle() && pool->findCUser(lastMember); });
    for (int i = 0; i < kTurnsToPaint; ++i) arrival.step(tick);
    checkpoints.report(state);
    report(state, "NewRoom", arrival);
  }
}

// As many rooms of mine in the list, and a new message in every other one, handed over as the
// connection hands messages over (a share a turn, which the controller stores together), the list
// taking the new order on the tick after each share.
void RoomsMoving(benchmark::State& state) {
  const int rooms = int(state.range(0));
  constexpr int kShare = network_impl::TcpConnectionThread::MaxMessagesHandledInATurn;
  for (auto _ : state) {
    Company company(2 * kBatch, true);
    for (int first = 0; first < rooms; first += kBatch) company.addRooms(first, kBatch);
    Turns setup;
    company.turnUntilIdle(setup);
    for (int i = 0; i < kTurnsToPaint; ++i) setup.step(tick);
    const int moving = rooms / 2;
    Turns turns;
    for (int first = 0; first < moving; first += kShare) {
      turns.step([&] {
        QList<TextMessage> messages;
        for (int k = first; k < std::min(first + kShare, moving); ++k) {
          const qint64 roomId = kFirstRoomId + 2 * k;
          messages.append(TextMessage(roomId * 10 + 1, company.colleague(k), roomId, 0, TextMessageType::Regular,
                                      TextMarkupType::TextPlain, QStringLiteral("News %1").arg(k),
                                      TextMessageProperties(), 200'000 + k, 200'000 + k));
        }
        company.engine()->textMessageEngine()->createTextMessages(messages);
      });
      turns.step(tick);
    }
    company.turnUntilIdle(turns);
    for (int i = 0; i < kTurnsToPaint; ++i) turns.step(tick);
    report(state, "RoomsMoving", turns);
  }
}

// A room of mine of that many members, shown in its member pane with the room's online counter and
// the window's permission watchers, and one in 21 of them going offline or coming online every
// second (1,000 of 21,000), each change an announcement of its own that the connection hands over a
// share a turn; the seconds' other ticks pass between.
void PresenceFlow(benchmark::State& state) {
  const int members = int(state.range(0));
  const int perSecond = members / 21;
  constexpr int kSeconds = 3;
  constexpr int kShare = network_impl::TcpConnectionThread::MaxMessagesHandledInATurn;
  constexpr int kTicksPerSecond = 1000 / GreenTimerContext::kMasterIntervalMillis;
  Company company(members, true);
  company.addRooms(0, 1);
  company.engine()->userToRoomRelationEngine()->createUserToRoomRelations(theFirstRoomsOtherMembers(members));
  QObject watchers;
  std::unique_ptr<InRoomUserPane> pane = showRoomAsTheWindowDoes(company, members, &watchers);
  UserPool* pool = company.model()->userPool();
  int round = 0;
  for (auto _ : state) {
    Turns turns;
    for (int second = 0; second < kSeconds; ++second, ++round) {
      for (int first = 0; first < perSecond; first += kShare) {
        turns.step([&] {
          for (int i = first; i < std::min(first + kShare, perSecond); ++i) {
            const bool online = (i + round) % 2 == 0;
            pool->setPresenceStatuses(
                {{kFirstColleagueId + i, online ? PresenceStatus::Available : PresenceStatus::Offline}});
          }
        });
      }
      for (int i = 0; i < kTicksPerSecond; ++i) turns.step(tick);
    }
    report(state, "PresenceFlow", turns);
  }
  pane.reset();
}

// The synchronisation's first stage against the server in memory, which answers each request on
// the turn after it, until the stage is over and the room list idle.
bool syncUsersAndRooms(Company& company, ChartServer& server, Turns& turns) {
  TestControllerNeeds needs(company.model(), &server);
  controller_impl::UsersAndRoomsSyncRoutine routine(&needs, nullptr);
  QObject::connect(&server, &Network::networkMessage, &routine, &controller_impl::AbstractSyncRoutine::onNetworkMessage);
  bool finished = false;
  QObject::connect(&routine, &controller_impl::AbstractSyncRoutine::finished, [&] { finished = true; });
  turns.step([&] { routine.start(); });
  turns.tickUntil([&] { return finished && company.isIdle(); });
  for (int i = 0; i < kTurnsToPaint; ++i) turns.step(tick);
  return finished && !routine.isFailed();
}

// What the server holds of the profile's users and rooms: those named, as stored, with the
// memberships of those rooms whose users it holds.
std::unique_ptr<ChartServer> serverHolding(Engine* engine, const FlatSet<qint64>& userIds,
                                          const FlatSet<qint64>& roomIds, const UserSet& moreUsers = {}) {
  UserSet users = engine->userEngine()->usersByUserIds(userIds);
  for (const User& user : moreUsers.users()) users.insert(user);
  QList<UserToRoomRelation> memberships;
  for (const UserToRoomRelation& membership : engine->userToRoomRelationEngine()->userToRoomRelationsByRoomIds(roomIds))
    if (userIds.contains(membership.userId())) memberships.append(membership);
  return std::make_unique<ChartServer>(kMyUserId, users, engine->roomEngine()->roomsByRoomIds(roomIds),
                                       UserToRoomRelationSet(memberships));
}

// A company's rooms for its colleagues: 16,000 for 21,000.
int roomsFor(int colleagues) { return int(qint64(colleagues) * 16 / 21); }

// Rooms [0, count) with me alone in them, as a client's list holds them before its colleagues.
void addRoomsOfMineAlone(Company& company, int count) {
  for (int i = 0; i < count; ++i) {
    const qint64 roomId = kFirstRoomId + i;
    company.engine()->roomEngine()->createRoom(
        Room(roomId, RoomType::Public, QStringLiteral("Room %1").arg(i), RoomProperties(), 1000 + i, 1000 + i),
        UserToRoomRelationSet(QList<UserToRoomRelation>{UserToRoomRelation(kMyUserId, roomId, UserToRoomRelationProperties())}));
  }
}

FlatSet<qint64> roomIdsFrom(int first, int count) {
  QList<qint64> ids;
  for (int i = first; i < first + count; ++i) ids.append(kFirstRoomId + i);
  return FlatSet<qint64>(ids);
}

// A window showing the first room of the list as the client's main window does: its permission
// watchers (children of `watchers`) and the room's member pane, everything painted.
std::unique_ptr<InRoomUserPane> showTheFirstRoom(Company& company, QObject* watchers) {
  watchAsTheWindowDoes(company.engine(), kFirstRoomId, watchers);
  std::unique_ptr<InRoomUserPane> pane = showMemberPane(company, kFirstRoomId);
  Turns setup;
  company.turnUntilIdle(setup);
  for (int i = 0; i < kTurnsToPaint; ++i) setup.step(tick);
  return pane;
}

// That many colleagues, unknown to a profile of my rooms of a company of their size (me alone in
// each), arriving as the synchronisation fetches them from the server, a hundred a request, with
// the window showing the first room: the floor of their deletion.
void UsersArriving(benchmark::State& state) {
  const int colleagues = int(state.range(0));
  for (auto _ : state) {
    Company company(0, true);
    addRoomsOfMineAlone(company, roomsFor(colleagues));
    QList<User> arriving;
    for (int i = 0; i < colleagues; ++i) arriving.append(makeUser(kFirstColleagueId + i));
    auto server = serverHolding(company.engine(), FlatSet<qint64>({kMyUserId}), roomIdsFrom(0, roomsFor(colleagues)),
                                UserSet(arriving));
    QObject watchers;
    std::unique_ptr<InRoomUserPane> pane = showTheFirstRoom(company, &watchers);
    Turns turns;
    if (!syncUsersAndRooms(company, *server, turns) ||
        company.engine()->userEngine()->allUsers().size() != colleagues + 1)
      state.SkipWithError("the colleagues were not all stored");
    report(state, "UsersArriving", turns);
    state.counters["turns_over_100ms"] = turns.longTurns();
    pane.reset();
  }
}

// The same colleagues, gone from the server: the synchronisation deletes them.
void UsersGoing(benchmark::State& state) {
  const int colleagues = int(state.range(0));
  for (auto _ : state) {
    Company company(colleagues, true);
    addRoomsOfMineAlone(company, roomsFor(colleagues));
    auto server = serverHolding(company.engine(), FlatSet<qint64>({kMyUserId}), roomIdsFrom(0, roomsFor(colleagues)));
    QObject watchers;
    std::unique_ptr<InRoomUserPane> pane = showTheFirstRoom(company, &watchers);
    Turns turns;
    if (!syncUsersAndRooms(company, *server, turns) || company.engine()->userEngine()->allUsers().size() != 1)
      state.SkipWithError("the colleagues were not all deleted");
    report(state, "UsersGoing", turns);
    state.counters["turns_over_100ms"] = turns.longTurns();
    pane.reset();
  }
}

// A company's cache (that many colleagues and their rooms, each with me, two of them and a message
// of one) synchronised against a server that holds two of its colleagues and two of its rooms
// alone, as after a cache of another server was taken over: the synchronisation deletes every
// other colleague and room, with the window showing the first room.
void CompanyGoing(benchmark::State& state) {
  const int colleagues = int(state.range(0));
  const int rooms = roomsFor(colleagues);
  for (auto _ : state) {
    Company company(colleagues, true);
    for (int first = 0; first < rooms; first += kBatch) company.addRooms(first, std::min(kBatch, rooms - first));
    const FlatSet<qint64> kept({kMyUserId, kFirstColleagueId, kFirstColleagueId + 1});
    auto server = serverHolding(company.engine(), kept, roomIdsFrom(0, 2));
    QObject watchers;
    std::unique_ptr<InRoomUserPane> pane = showTheFirstRoom(company, &watchers);
    Turns turns;
    if (!syncUsersAndRooms(company, *server, turns) || company.engine()->userEngine()->allUsers().size() != 3 ||
        company.engine()->roomEngine()->allRooms().size() != 2)
      state.SkipWithError("the colleagues and rooms were not all deleted");
    report(state, "CompanyGoing", turns);
    state.counters["turns_over_100ms"] = turns.longTurns();
    pane.reset();
  }
}

// The company CompanyGoing deletes, arriving instead: a profile that holds what that
// synchronisation keeps (two colleagues and two rooms) synchronised against a server that holds
// every colleague and room, with the window showing the first room. The rooms' messages are not
// fetched by this stage, so this is the floor of their deletion without them.
void CompanyArriving(benchmark::State& state) {
  const int colleagues = int(state.range(0));
  const int rooms = roomsFor(colleagues);
  for (auto _ : state) {
    Company source(colleagues, false);
    for (int first = 0; first < rooms; first += kBatch) source.addRooms(first, std::min(kBatch, rooms - first));
    QList<qint64> everyone{kMyUserId};
    for (int i = 0; i < colleagues; ++i) everyone.append(kFirstColleagueId + i);
    auto server = serverHolding(source.engine(), FlatSet<qint64>(everyone), roomIdsFrom(0, rooms));
    Company company(2, true);
    company.addRooms(0, 2);
    QObject watchers;
    std::unique_ptr<InRoomUserPane> pane = showTheFirstRoom(company, &watchers);
    Turns turns;
    if (!syncUsersAndRooms(company, *server, turns) ||
        company.engine()->userEngine()->allUsers().size() != colleagues + 1 ||
        company.engine()->roomEngine()->allRooms().size() != rooms)
      state.SkipWithError("the colleagues and rooms were not all stored");
    report(state, "CompanyArriving", turns);
    state.counters["turns_over_100ms"] = turns.longTurns();
    pane.reset();
  }
}

BENCHMARK(StoreRooms)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(FirstSync)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(Filter)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(Reconnect)->Arg(200)->Arg(20'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(StoreMembers)->Arg(50)->Arg(5'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(Members)->Arg(50)->Arg(5'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(Leaving)->Arg(50)->Arg(5'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(StoreLeaving)->Arg(50)->Arg(5'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(StoreSettings)->Arg(50)->Arg(5'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(Presence)->Arg(50)->Arg(5'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(SyncStart)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(Summaries)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(StorePictures)->Arg(50)->Arg(5'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(Pictures)->Arg(50)->Arg(5'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(NewRoom)->Arg(15)->Arg(15'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(RoomsMoving)->Arg(100)->Arg(16'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(PresenceFlow)->Arg(210)->Arg(21'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(UsersArriving)->Arg(210)->Arg(21'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(UsersGoing)->Arg(210)->Arg(21'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(CompanyGoing)->Arg(210)->Arg(21'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(CompanyArriving)->Arg(210)->Arg(21'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

double timeOf(const bench_support::RatioReporter& reporter, const std::string& name) {
  return reporter.time(name + "/iterations:1/manual_time") + reporter.time(name + "/iterations:3/manual_time");
}

void printCase(const bench_support::RatioReporter& reporter, const char* what, const std::string& small,
               const std::string& large) {
  const double smallTime = timeOf(reporter, small);
  const double largeTime = timeOf(reporter, large);
  if (smallTime <= 0 || largeTime <= 0) return;
  std::printf("  %-10s %10.1f ms against %8.1f ms (%7.1f x); longest turn %8.1f ms against %6.1f ms (%5.1f x)\n",
              what, largeTime, smallTime, largeTime / smallTime, longestMillis(large), longestMillis(small),
              longestMillis(small) > 0 ? longestMillis(large) / longestMillis(small) : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  // Before the first connection: the database files' writes are counted by thread.
  test_support::DatabaseFileWrites::install();
  QApplication application(argc, argv);
  const std::unique_ptr<Config> settings = startSettings(QStringLiteral("company_scale_bench"));
  ManualUtcClock clock(UtcClock::nowMillis());
  g_clock = &clock;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nThe company's size against the small case of the same run:\n");
  printCase(reporter, "FirstSync", "FirstSync/100", "FirstSync/10000");
  printCase(reporter, "Filter", "Filter/100", "Filter/10000");
  printCase(reporter, "Reconnect", "Reconnect/200", "Reconnect/20000");
  printCase(reporter, "Members", "Members/50", "Members/5000");
  printCase(reporter, "Leaving", "Leaving/50", "Leaving/5000");
  printCase(reporter, "StoreLeaving", "StoreLeaving/50", "StoreLeaving/5000");
  printCase(reporter, "Settings", "StoreSettings/50", "StoreSettings/5000");
  printCase(reporter, "Presence", "Presence/50", "Presence/5000");
  printCase(reporter, "SyncStart", "SyncStart/100", "SyncStart/10000");
  printCase(reporter, "Summaries", "Summaries/100", "Summaries/10000");
  printCase(reporter, "Pictures", "Pictures/50", "Pictures/5000");
  printCase(reporter, "NewRoom", "NewRoom/15", "NewRoom/15000");
  printCase(reporter, "RoomsMoving", "RoomsMoving/100", "RoomsMoving/16000");
  printCase(reporter, "PresenceFlow", "PresenceFlow/210", "PresenceFlow/21000");
  printCase(reporter, "UsersArriving", "UsersArriving/210", "UsersArriving/21000");
  printCase(reporter, "UsersGoing", "UsersGoing/210", "UsersGoing/21000");
  printCase(reporter, "CompanyGoing", "CompanyGoing/210", "CompanyGoing/21000");
  printCase(reporter, "CompanyArriving", "CompanyArriving/210", "CompanyArriving/21000");
  const double store = timeOf(reporter, "StoreRooms/10000");
  const double sync = timeOf(reporter, "FirstSync/10000");
  if (store > 0 && sync > 0)
    std::printf("  10,000 rooms with the room list against storing them alone: %.2f x\n", sync / store);
  const double storeMembers = timeOf(reporter, "StoreMembers/5000");
  const double members = timeOf(reporter, "Members/5000");
  if (storeMembers > 0 && members > 0)
    std::printf("  5,000 members arriving with the room list against storing them alone: %.2f x\n",
                members / storeMembers);
  const double storePictures = timeOf(reporter, "StorePictures/5000");
  const double pictures = timeOf(reporter, "Pictures/5000");
  if (storePictures > 0 && pictures > 0)
    std::printf("  5,000 pictures arriving with a widget of each user against storing them alone: %.2f x\n",
                pictures / storePictures);
  const double arriving = timeOf(reporter, "UsersArriving/21000");
  const double going = timeOf(reporter, "UsersGoing/21000");
  const double companyGoing = timeOf(reporter, "CompanyGoing/21000");
  if (arriving > 0 && going > 0)
    std::printf("  21,000 colleagues deleted by the synchronisation against fetching them: %.2f x\n", going / arriving);
  if (arriving > 0 && companyGoing > 0)
    std::printf("  21,000 colleagues and 16,000 rooms deleted against fetching the colleagues: %.2f x\n",
                companyGoing / arriving);
  const double companyArriving = timeOf(reporter, "CompanyArriving/21000");
  if (companyArriving > 0 && companyGoing > 0)
    std::printf("  21,000 colleagues and 16,000 rooms deleted against fetching them: %.2f x\n",
                companyGoing / companyArriving);
  return 0;
}
