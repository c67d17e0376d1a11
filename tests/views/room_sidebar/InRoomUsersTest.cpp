// The in-room user tile (its cover by presence and camera, its indicators) and the pane of a room's
// members: grid size, packing, order, membership and presence changes, tiles only while in view.
#include <QMap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include "core/prime/FlatSet.h"
#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/PresenceStatusesRequest.h"
#include "look/DpiInfo.h"
#include "tests/support/Screenshot.h"
#include "tests/views/room_sidebar/RoomSidebarTestSupport.h"
#include "views/in_room_user_pane/InRoomUserPane.h"
#include "views/in_room_user_pane/impl/InRoomUserPaneImpl.h"
#include "views/in_room_user_widget/InRoomUserWidget.h"
#include "views/in_room_user_widget/impl/InRoomUserWidgetImpl.h"
#include "views/user_view_kit/UserTalkingIndicatorWidget.h"
#include "views/user_view_kit/UserTypingIndicatorWidget.h"

namespace in_room_users_test {
namespace {

using in_room_user_pane_impl::CoverSpan;
using in_room_user_pane_impl::InRoomUserPaneImpl;
using in_room_user_pane_impl::InRoomUsersWidgetLayout;
using in_room_user_pane_impl::InRoomUsersWidgetLayoutItem;
using in_room_user_pane_impl::ItemsSortComparator;
using in_room_user_pane_impl::InRoomUsersWidgetNew;
using in_room_user_widget_impl::InRoomUserWidgetImpl;
using room_sidebar_test::kCrowdRoom;
using room_sidebar_test::kFirstMember;
using view_util_test::nextTurns;

// A second room besides the crowd room, whose id shows as 610 in the menu calls. Each test that
// uses this id fills the room itself.
constexpr qint64 kTrioRoom = 612;

// Covers are measured in grid cells: a landscape tile takes 24 of them, a large square 4 and a
// medium square 1. The packing tests below rely on these sizes.
TEST(InRoomUserWidgetCoverTest, TableOfCovers) {
  struct Row {
    InRoomUserWidgetCover cover;
    const char* name;
    int rows;
    int columns;
  };
  const Row rows[] = {{InRoomUserWidgetCover::Landscape, "Landscape", 4, 6},
                      {InRoomUserWidgetCover::SquareLarge, "SquareLarge", 2, 2},
                      {InRoomUserWidgetCover::SquareMedium, "SquareMedium", 1, 1}};
  for (const Row& row : rows) {
    EXPECT_EQ(row.cover.name(), QString::fromLatin1(row.name));
    EXPECT_EQ(row.cover.rowCount(), row.rows) << row.name;
    EXPECT_EQ(row.cover.columnCount(), row.columns) << row.name;
    EXPECT_EQ(row.cover.cellCount(), row.rows * row.columns) << row.name;
  }
  EXPECT_EQ(InRoomUserWidgetCover::all().size(), 3);
  // Larger covers compare as less, which agrees with the packing order of camera tiles first and
  // single cells last.
  EXPECT_TRUE(InRoomUserWidgetCover(InRoomUserWidgetCover::Landscape) <
              InRoomUserWidgetCover(InRoomUserWidgetCover::SquareMedium));

  // A value outside the table is still usable: it prints as its number and takes a single cell, so
  // a layout never gets a span of zero.
  const InRoomUserWidgetCover outside(InRoomUserWidgetCover::Value(9));
  EXPECT_EQ(outside.name(), QStringLiteral("9"));
  EXPECT_EQ(outside.rowCount(), 1);
  EXPECT_EQ(outside.columnCount(), 1);

  FlatSet<InRoomUserWidgetCover> drawn;
  // With three values about equally likely, 200 draws miss one of them with a chance far below one
  // in a billion, so the test does not fail at random.
  for (int i = 0; i < 200; ++i) drawn.insert(InRoomUserWidgetCover::nextRandom());
  EXPECT_EQ(drawn.size(), 3) << "every value comes up, none outside the table";
}

// Builds single tiles or a whole pane in a host widget and reads the result back from the grid.
// Call makePane before using content, grid or the helpers built on them. Presence and camera
// changes reach the grid at a later turn, so tests let turns pass before they look at positions.
class InRoomUsersTest : public room_sidebar_test::SidebarFixture {
 protected:
  InRoomUserWidgetImpl* makeTile(qint64 userId, qint64 roomId, QSize size) {
    // The host is reused when there is one, so a test can make several tiles side by side in the
    // same window.
    if (!host) makeHost(QSize(400, 400));
    auto* tile = static_cast<InRoomUserWidgetImpl*>(InRoomUserWidget::createImpl(userId, roomId, stack->viewContext, host));
    tile->resize(size);
    tile->show();
    return tile;
  }

  InRoomUserPaneImpl* makePane(qint64 roomId, QSize size) {
    // Unlike makeTile, this makes a host for each pane, as the pane fills it and the host's size
    // decides the first layout.
    makeHost(size);
    pane = static_cast<InRoomUserPaneImpl*>(InRoomUserPane::createImpl(roomId, stack->viewContext, host));
    pane->setGeometry(host->rect());
    pane->show();
    // Lets the pane's first layout run, so that callers find the grid filled.
    nextTurns();
    return pane;
  }

  InRoomUsersWidgetNew* content() const { return pane->scrollArea()->usersWidget(); }
  // Null for a room that does not exist. The helpers below use it unchecked and are meant for
  // panes of existing rooms.
  InRoomUsersWidgetLayout* grid() const { return content()->usersLayout(); }

  // Lays the grid out for a viewport of that size, as the scroll area would.
  void layOutFor(QSize viewport) {
    // The rectangle starts at the origin, so the grid is laid out as if scrolled to the top.
    content()->setViewportRect(QRect(QPoint(0, 0), viewport));
    nextTurns();
  }

  // The user ids as the grid lists them, which is the order in which it packs the tiles.
  QList<qint64> order() const {
    QList<qint64> ids;
    for (int i = 0; i < grid()->count(); ++i) ids << grid()->itemAtIndex(i)->userId();
    return ids;
  }

  // An empty rectangle stands for a user who has no place in the grid, so a comparison with a real
  // cell fails instead of reading a missing item.
  QRect rectOf(qint64 userId) const {
    const int index = grid()->indexOfItemByUserId(userId);
    return index < 0 ? QRect() : grid()->itemAtIndex(index)->geometry();
  }

  // The rectangle of a tile at cell (row, column) spanning columns x rows, with the 1 dip margins.
  static QRect cellRect(int row, int column, int columns, int rows, int cell) {
    // The second corner of a QRect is inclusive, hence minus 2: with a 48 pixel cell, a single
    // tile at the origin covers 1 to 46, which is 46 pixels, and a 2 x 2 tile covers 1 to 94.
    // Neighbouring tiles are 2 pixels apart.
    return QRect(QPoint(column * cell + 1, row * cell + 1), QPoint((column + columns) * cell - 2, (row + rows) * cell - 2));
  }

  // Each member has a layout item, but only some items have a widget. This counts the widgets,
  // while grid()->count() counts the members.
  int tileCount() const {
    int count = 0;
    for (int i = 0; i < grid()->count(); ++i) count += grid()->itemAtIndex(i)->tile() ? 1 : 0;
    return count;
  }

  // The smallest cell of the grid, 48 dip in logical pixels of the content's screen. Expected
  // sizes are multiples of it, so they hold at other scalings too.
  int base() const { return DpiInfo(content()).dipToLogicalX(48); }

  QPointer<InRoomUserPaneImpl> pane;
};

// The cover depends on two inputs: a camera streamed to the tile's own room gives the landscape
// cover, and otherwise presence chooses between the large and the medium square.
TEST_F(InRoomUsersTest, TheCoverFollowsPresenceAndTheCameraOfItsOwnUserAndRoomOnly) {
  loginWithMenus();
  // A known starting point: the first step, Available, is then a real change and belongs to the
  // two that are counted.
  setPresence(kBob, PresenceStatus::Offline);
  InRoomUserWidgetImpl* tile = makeTile(kBob, kTeamRoom, QSize(100, 100));
  QSignalSpy changes(tile, &InRoomUserWidget::coverChanged);

  struct Step {
    PresenceStatus::Value status;
    InRoomUserWidgetCover::Value expected;
  };
  const Step steps[] = {{PresenceStatus::Available, InRoomUserWidgetCover::SquareLarge},
                        {PresenceStatus::Away, InRoomUserWidgetCover::SquareLarge},
                        {PresenceStatus::BusyWorking, InRoomUserWidgetCover::SquareLarge},
                        {PresenceStatus::Sleeping, InRoomUserWidgetCover::SquareLarge},
                        {PresenceStatus::BusyMeeting, InRoomUserWidgetCover::SquareLarge},
                        {PresenceStatus::Offline, InRoomUserWidgetCover::SquareMedium},
                        {PresenceStatus::Undefined, InRoomUserWidgetCover::SquareMedium}};
  for (const Step& step : steps) {
    setPresence(kBob, step.status);
    EXPECT_EQ(tile->cover(), InRoomUserWidgetCover(step.expected)) << int(step.status);
  }
  // Available turns medium into large and Offline turns it back. The four other online states and
  // Undefined leave the cover as it was and must not signal.
  EXPECT_EQ(changes.count(), 2) << "only Offline -> online -> Offline change the cover";

  changes.clear();
  setPresence(kAlice, PresenceStatus::Available);
  streamCamera(kAlice, {kTeamRoom});
  EXPECT_EQ(changes.count(), 0) << "another user's events change nothing";

  // Bob's presence is still Undefined from the last step, so the medium square shows that a camera
  // in another room does not count. Adding the team room then gives the single change checked at
  // the end.
  streamCamera(kBob, {kSideRoom});
  EXPECT_EQ(tile->cover(), InRoomUserWidgetCover(InRoomUserWidgetCover::SquareMedium)) << "camera to another room";
  streamCamera(kBob, {kSideRoom, kTeamRoom});
  EXPECT_EQ(tile->cover(), InRoomUserWidgetCover(InRoomUserWidgetCover::Landscape)) << "whatever the presence";
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(InRoomUsersTest, IndicatorsSitAlongTheBottomScaledToTheTile) {
  loginWithMenus();
  InRoomUserWidgetImpl* tall = makeTile(kBob, kTeamRoom, QSize(100, 100));
  // At 100 pixels the typing indicator takes 35% of the width and 10% of the height, the talking
  // one the width less both margins and a fifth of the height. Both end 1 pixel above the lower
  // edge: 89 + 10 and 79 + 20 are both 99.
  EXPECT_EQ(tall->typingIndicator()->geometry(), QRect(1, 89, 35, 10));
  EXPECT_EQ(tall->talkingIndicator()->geometry(), QRect(1, 79, 98, 20));

  InRoomUserWidgetImpl* small = makeTile(kBob, kTeamRoom, QSize(40, 40));
  EXPECT_EQ(small->typingIndicator()->size(), QSize(14, 4));
  // The same shares at 40 pixels: a fifth is 8, and 31 + 8 again leaves 1 pixel below.
  EXPECT_EQ(small->talkingIndicator()->geometry(), QRect(1, 31, 38, 8));

  InRoomUserWidgetImpl* huge = makeTile(kBob, kTeamRoom, QSize(300, 300));
  // A fifth of 300 would be 60, so here the upper limit decides.
  EXPECT_EQ(huge->talkingIndicator()->height(), DpiInfo(huge).dipToLogicalX(20)) << "at most 20 dip";
}

TEST_F(InRoomUsersTest, PacksTheCameraTileFirstThenOnlineThenOfflineMembers) {
  // The members are put in the room before the login, so the client receives them with its first
  // data.
  addRoomOf(kCrowdRoom, 8);  // 700 streams the camera, 701 and 702 (and alice) online, 703-707 offline
  loginWithMenus();
  makePane(kCrowdRoom, QSize(300, 300));
  setPresence(kAlice, PresenceStatus::Available);
  for (qint64 id = kFirstMember; id < kFirstMember + 8; ++id)
    setPresence(id, id <= kFirstMember + 2 ? PresenceStatus::Available : PresenceStatus::Offline);
  streamCamera(kFirstMember, {kCrowdRoom});
  const int cell = base();
  // Six columns are just the width of the landscape tile, which fills rows 0 to 3. Three 2 x 2
  // tiles share rows 4 and 5, and five single cells take row 6, so seven rows are needed where the
  // viewport shows four.
  layOutFor(QSize(6 * cell, 4 * cell));

  EXPECT_EQ(order(), (QList<qint64>{700, kAlice, 701, 702, 703, 704, 705, 706, 707}))
      << "camera, my own tile first among the online, then by id";
  EXPECT_EQ(rectOf(700), cellRect(0, 0, 6, 4, cell));
  EXPECT_EQ(rectOf(kAlice), cellRect(4, 0, 2, 2, cell));
  EXPECT_EQ(rectOf(701), cellRect(4, 2, 2, 2, cell));
  EXPECT_EQ(rectOf(702), cellRect(4, 4, 2, 2, cell));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rectOf(703 + i), cellRect(6, i, 1, 1, cell)) << 703 + i;
  EXPECT_EQ(grid()->preparedHeight(), 7 * cell);
  EXPECT_EQ(content()->height(), 7 * cell) << "the content grows below the viewport";
}

// The case opposite to the one above: the pane is wide enough to add columns, and the cells shrink
// until the content fits the height.
TEST_F(InRoomUsersTest, SmallerCellsWhenTheTilesDoNotFitTheHeight) {
  addRoomOf(kTrioRoom, 2);  // 700 streams the camera, 701 and alice online
  loginWithMenus();
  makePane(kTrioRoom, QSize(300, 300));
  setPresence(kAlice, PresenceStatus::Available);
  setPresence(701, PresenceStatus::Available);
  streamCamera(kFirstMember, {kTrioRoom});
  const int cell = base();
  // With a 48 pixel base the viewport is 432 x 240. Six columns give 72 pixel cells, and the
  // landscape tile alone would be 288 high. Eight columns give 54 pixel cells and a height of 216,
  // which fits.
  layOutFor(QSize(9 * cell, 5 * cell));

  const auto params = grid()->preparePanelGridParams();
  EXPECT_EQ(params.columnCount, 8) << "6 columns would need more than the height";
  const int small = 9 * cell / 8;
  EXPECT_EQ(params.cellSize, small);
  EXPECT_EQ(rectOf(700), cellRect(0, 0, 6, 4, small));
  // Two columns stay free beside the six of the landscape tile, and both 2 x 2 tiles stack there
  // in rows 0 to 3, so they add no height.
  EXPECT_EQ(rectOf(kAlice), cellRect(0, 6, 2, 2, small)) << "the strip beside the landscape tile";
  EXPECT_EQ(rectOf(701), cellRect(2, 6, 2, 2, small));
}

// Each case sets presence, camera and viewport anew in the same pane and then reads the parameters
// the grid works out. The crowd room has 21 members including alice, so there are always many more
// tiles than fit one row.
TEST_F(InRoomUsersTest, GridParametersByWidthHeightAndCovers) {
  addRoomOf(kCrowdRoom, 20);
  loginWithMenus();
  makePane(kCrowdRoom, QSize(300, 300));
  const int cell = base();
  struct Case {
    const char* what;
    int onlineCount;  // of the 20 members (alice stays offline); the rest offline
    bool camera;      // the first member streams the camera
    QSize viewport;
    int columns;
    int cellSize;
    CoverSpan landscape;
    CoverSpan large;
  };
  // With a 48 pixel base, the first case shares 288 pixels among 5 columns of 57, and the second
  // shares 480 among 8 columns of 60. In the fifth, 240 pixels give 4 columns of 60, too few for a
  // 6 x 4 tile, which becomes 4 x 2. In the last, 30 pixels are less than a base cell, so the cell
  // stays at 48.
  const Case cases[] = {
      {"single cells grow by one column", 0, false, QSize(6 * cell, 100), 5, 6 * cell / 5, {6, 4}, {2, 2}},
      {"2 x 2 tiles grow by two columns", 6, false, QSize(10 * cell, 100), 8, 10 * cell / 8, {6, 4}, {2, 2}},
      {"tiles that fit keep the widest span", 1, true, QSize(6 * cell, 40 * cell), 6, cell, {6, 4}, {2, 2}},
      {"narrower than two cells", 1, true, QSize(cell + 20, 40 * cell), 1, cell + 20, {1, 1}, {1, 1}},
      {"four cells: the landscape shrinks", 1, true, QSize(5 * cell, 40 * cell), 4, 5 * cell / 4, {4, 2}, {2, 2}},
      {"narrower than one cell", 0, false, QSize(30, 40 * cell), 1, cell, {1, 1}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one pane, so whatever the previous one left has to be set again: alice, the
    // twenty members and the camera, where an empty set of rooms ends the streaming.
    setPresence(kAlice, PresenceStatus::Offline);
    for (int i = 0; i < 20; ++i)
      setPresence(kFirstMember + i, i < c.onlineCount ? PresenceStatus::Available : PresenceStatus::Offline);
    streamCamera(kFirstMember, c.camera ? FlatSet<qint64>{kCrowdRoom} : FlatSet<qint64>{});
    layOutFor(c.viewport);
    const auto params = grid()->preparePanelGridParams();
    EXPECT_EQ(params.columnCount, c.columns);
    EXPECT_EQ(params.cellSize, c.cellSize);
    EXPECT_EQ(params.landscapeSpan.columns, c.landscape.columns);
    EXPECT_EQ(params.landscapeSpan.rows, c.landscape.rows);
    EXPECT_EQ(params.squareLargeSpan.columns, c.large.columns);
    // Not an equality, as the last case is wider than its viewport. The width is not simply
    // columns times cell either: 5 x 57 is 285, less than the 288 pixels of the first case.
    EXPECT_GE(params.width, c.viewport.width());
  }
  // A pane narrower than one cell keeps one base cell and scrolls sideways.
  EXPECT_EQ(content()->width(), cell);
}

// Available to Away keeps the large square and must leave order and rectangle alone, while going
// offline makes the tile a single cell and moves it.
TEST_F(InRoomUsersTest, PresenceChangesMoveTilesOnlyWhenTheCoverChanges) {
  addRoomOf(kCrowdRoom, 3);
  loginWithMenus();
  makePane(kCrowdRoom, QSize(300, 300));
  setPresence(kAlice, PresenceStatus::Offline);
  // Three online members and alice offline: the cover decides before the rule that puts my own
  // tile first, so alice comes after them.
  for (qint64 id = 700; id <= 702; ++id) setPresence(id, PresenceStatus::Available);
  const int cell = base();
  layOutFor(QSize(6 * cell, 10 * cell));
  EXPECT_EQ(order(), (QList<qint64>{700, 701, 702, kAlice}));
  const QRect before = rectOf(700);

  setPresence(700, PresenceStatus::Away);
  nextTurns();
  EXPECT_EQ(order(), (QList<qint64>{700, 701, 702, kAlice})) << "still online: same place";
  EXPECT_EQ(rectOf(700), before);

  setPresence(700, PresenceStatus::Offline);
  nextTurns();
  EXPECT_EQ(order(), (QList<qint64>{701, 702, kAlice, 700})) << "behind the online and my own offline tile";
  // The cell size is asked for again rather than taken from the base, because cells may be larger
  // than the base and the changed covers may have altered them.
  const int small = grid()->preparePanelGridParams().cellSize;
  EXPECT_EQ(rectOf(700).size(), QSize(small - 2, small - 2)) << "a single cell now";
}

// The server's answer names many users at once: the tiles of the members named move, whether the
// answer names fewer users than the pane has tiles or many more (most of them in no tile).
TEST_F(InRoomUsersTest, OneAnswerMovesTheTileOfEveryMemberItNames) {
  addRoomOf(kCrowdRoom, 4);
  // These thirty users exist on the server but are not in the room, so the pane has no tile for
  // them.
  for (qint64 id = 800; id < 830; ++id) peer->store().addUser(id, QStringLiteral("other%1").arg(id));
  loginWithMenus();
  makePane(kCrowdRoom, QSize(300, 300));
  const int cell = base();
  const struct {
    const char* label;
    int othersNamed;
  } cases[] = {{"fewer users than tiles", 0}, {"many more users than tiles", 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Brings both cases to the same start, again through a single answer: five offline tiles, my
    // own first and the others by id.
    QMap<qint64, PresenceStatus> everybodyOffline{{kAlice, PresenceStatus::Offline}};
    for (qint64 id = 700; id <= 703; ++id) everybodyOffline.insert(id, PresenceStatus::Offline);
    stack->model()->userPool()->setPresenceStatuses(everybodyOffline);
    layOutFor(QSize(6 * cell, 10 * cell));
    ASSERT_EQ(order(), (QList<qint64>{kAlice, 700, 701, 702, 703}));

    QMap<qint64, PresenceStatus> answer{{701, PresenceStatus::Available}, {703, PresenceStatus::Away}};
    for (int i = 0; i < c.othersNamed; ++i) {
      // Gives the users without a tile a runtime user first, so the answer names users the pool
      // knows and the pane has to pass over. The answer then names 32 users against five tiles,
      // while in the first case it names two.
      stack->model()->userPool()->getOrCreateCUser(800 + i);
      answer.insert(800 + i, PresenceStatus::Available);
    }
    stack->model()->userPool()->setPresenceStatuses(answer);
    nextTurns();
    EXPECT_EQ(order(), (QList<qint64>{701, 703, kAlice, 700, 702})) << "both online tiles come first";
    // Away counts as online for the size just as Available does.
    EXPECT_EQ(rectOf(703).size(), rectOf(701).size());
    EXPECT_GT(rectOf(701).width(), rectOf(700).width()) << "an online tile is the larger";
  }
}

// Members going offline or coming online by the hundred in one turn, in a pane of thousands: the
// tiles whose cover changed are put in their new places among the others, about as many
// comparisons as tiles rather than a sort of them all, and the order is the one a sort of them all
// gives. A landscape tile whose member goes offline keeps its place until a cover changes, and
// then every tile is sorted again.
TEST_F(InRoomUsersTest, TilesWhoseCoverChangesTakeTheirPlacesWithoutASortOfTheRest) {
  constexpr int kMembers = 1000;
  addRoomOf(kCrowdRoom, kMembers);
  // Members 0, 3, 6 and so on up to 999 start online, 334 of the thousand.
  const auto initially = [](int i) { return i % 3 == 0 ? PresenceStatus::Available : PresenceStatus::Offline; };
  // Set at the server before the login, so the client learns these states from the server's
  // answer.
  for (int i = 0; i < kMembers; ++i) peer->store().setPresenceStatus(kFirstMember + i, initially(i));
  loginWithMenus();
  makePane(kCrowdRoom, QSize(300, 300));
  ASSERT_EQ(grid()->count(), kMembers + 1);
  // The server's answer for the members, before the test changes them.
  const int lastOnline = (kMembers - 1) / 3 * 3;
  ASSERT_TRUE(
      waitFor([&] { return user(kFirstMember + lastOnline)->presenceStatus() == PresenceStatus::Available; }));
  nextTurns();
  // The reference order: sorts a copy of the item list with the grid's own comparator and leaves
  // the grid alone. Being stable, it keeps the present order of items that compare equal.
  const auto sortedOrder = [&] {
    QList<InRoomUsersWidgetLayoutItem*> items;
    for (int i = 0; i < grid()->count(); ++i) items << grid()->itemAtIndex(i);
    std::stable_sort(items.begin(), items.end(),
                     ItemsSortComparator(stack->model()->myUserId(), stack->model()->userPool()));
    QList<qint64> ids;
    for (const InRoomUsersWidgetLayoutItem* item : std::as_const(items)) ids << item->userId();
    return ids;
  };
  ASSERT_EQ(order(), sortedOrder());

  const qint64 comparisons = grid()->comparisonCount();
  // Changes members 5, 16, 27 and so on, 91 in total, some going online and some offline. Members
  // 0, 1 and 3 are not among them and are still in their first state for the landscape part below.
  for (int i = 5; i < kMembers; i += 11)
    setPresence(kFirstMember + i, initially(i) == PresenceStatus::Available ? PresenceStatus::Offline
                                                                           : PresenceStatus::Available);
  nextTurns();
  EXPECT_EQ(order(), sortedOrder());
  // With 1001 tiles the limit is 2002 comparisons, while a full sort needs on the order of 1001
  // times log2(1001), about 10,000.
  EXPECT_LE(grid()->comparisonCount() - comparisons, 2 * grid()->count()) << "a sort of them all takes ten times as many";
  // Moving tiles shifts the positions of others, so the lookup by user id must be renewed for the
  // whole list and not just for the moved ones.
  for (int i = 0; i < grid()->count(); ++i)
    ASSERT_EQ(grid()->indexOfItemByUserId(grid()->itemAtIndex(i)->userId()), i) << "the index follows the list";

  // Two landscape tiles, online; the first one's member goes offline: the tile stays where it was.
  streamCamera(kFirstMember, {kCrowdRoom});
  streamCamera(kFirstMember + 3, {kCrowdRoom});
  nextTurns();
  ASSERT_EQ(order().mid(0, 2), (QList<qint64>{kFirstMember, kFirstMember + 3}));
  // The camera outweighs presence, so the cover stays landscape and no tile is moved, although the
  // comparator would now put this one second.
  setPresence(kFirstMember, PresenceStatus::Offline);
  nextTurns();
  EXPECT_EQ(order().mid(0, 2), (QList<qint64>{kFirstMember, kFirstMember + 3})) << "the cover did not change";
  // Member 1 was offline, so its cover changes from medium to large. That is the change that
  // starts the sorting, and the landscape pair is put right along with it.
  setPresence(kFirstMember + 1, PresenceStatus::Available);
  nextTurns();
  EXPECT_EQ(order().mid(0, 2), (QList<qint64>{kFirstMember + 3, kFirstMember})) << "the online landscape first";
  EXPECT_EQ(order(), sortedOrder());
}

// Here the changes come from the server, one member at a time, so the test waits for each to reach
// the grid before it counts.
TEST_F(InRoomUsersTest, FollowsMembersWhoJoinAndLeave) {
  addRoomOf(kCrowdRoom, 2);
  peer->store().addUser(750, QStringLiteral("newcomer"));
  // The newcomer already shares another room with alice, and must appear in this pane only after
  // joining the crowd room.
  peer->store().addRoom(kTrioRoom, QStringLiteral("Elsewhere"), true, {kAlice, 750});
  loginWithMenus();
  makePane(kCrowdRoom, QSize(300, 300));
  // Alice and the two seeded members.
  EXPECT_EQ(grid()->count(), 3);

  peer->addRoomMember(kCrowdRoom, 750);
  ASSERT_TRUE(waitFor([&] { return grid()->indexOfItemByUserId(750) >= 0; }));
  EXPECT_EQ(grid()->count(), 4);
  nextTurns();
  EXPECT_NE(grid()->itemAtIndex(grid()->indexOfItemByUserId(750))->tile(), nullptr) << "in view: a tile";

  peer->removeRoomMember(kCrowdRoom, 700);
  ASSERT_TRUE(waitFor([&] { return grid()->indexOfItemByUserId(700) < 0; }));
  EXPECT_EQ(grid()->count(), 3);
  // Taking out 700 moves the items behind it forward, and the lookup must follow.
  for (int i = 0; i < grid()->count(); ++i)
    EXPECT_EQ(grid()->indexOfItemByUserId(grid()->itemAtIndex(i)->userId()), i) << "the index follows the list";
  // Positions outside the list give null, as QLayout requires of takeAt. Both calls must leave the
  // three items in place.
  EXPECT_EQ(grid()->takeAt(7), nullptr);
  EXPECT_EQ(grid()->takeAt(-1), nullptr);
}

// Colleagues joining by the hundred in one turn, as the server's answer of a room's memberships
// brings them: the pane adds them together at the next turn, their runtime users are announced once
// and their presence asked for in one request, and the grid is sorted once. A member who joins and
// leaves in the same turn, and a join announced twice, are taken as they end.
TEST_F(InRoomUsersTest, MembersJoiningInOneTurnAreAddedAndAskedForTogether) {
  constexpr qint64 kFirstJoining = 800;
  constexpr int kJoining = 300;
  addRoomOf(kCrowdRoom, 2);
  loginWithMenus();
  makePane(kCrowdRoom, QSize(300, 300));
  ASSERT_EQ(grid()->count(), 3);
  // The requests that ask for any of the joining colleagues.
  const auto requestsForJoining = [&] {
    QList<QList<qint64>> requests;
    for (const auto& message : peer->receivedMessages(NetworkMessageType::PresenceStatusesRequest)) {
      const QList<qint64>& userIds = static_cast<const PresenceStatusesRequest&>(*message).userIds().list();
      if (std::any_of(userIds.cbegin(), userIds.cend(), [&](qint64 id) { return id >= kFirstJoining; }))
        requests << userIds;
    }
    return requests;
  };
  const int sortsBefore = grid()->sortCount();
  QList<qint64> announced;
  int announcements = 0;
  // Counts announcements and collects their ids in order. One announcement with a missing or
  // repeated id would therefore fail too, as the ids are compared with the list of those who stay.
  QObject::connect(stack->model(), &Model::modelEvent, content(), [&](const ModelEvent& event) {
    if (event.type() != ModelEventType::CUserCreated) return;
    ++announcements;
    announced += static_cast<const CUserCreatedModelEvent&>(event).m_userIds.list();
  });

  Engine* engine = stack->model()->engine();
  // Users and memberships are created directly in the engine, not through the peer. No event loop
  // runs in between, so the whole block belongs to one turn. The users come first, as the
  // memberships refer to them.
  for (qint64 userId = kFirstJoining; userId < kFirstJoining + kJoining; ++userId)
    engine->userEngine()->createUser(User(userId, QStringLiteral("colleague%1").arg(userId), QString(),
                                          UserStatus::Active, false, UserProperties(), 1000, 1000));
  UserToRoomRelationEngine* relations = engine->userToRoomRelationEngine();
  const auto join = [&](qint64 userId) {
    relations->createUserToRoomRelation(UserToRoomRelation(userId, kCrowdRoom, UserToRoomRelationProperties()));
  };
  QList<qint64> staying;
  for (qint64 userId = kFirstJoining; userId < kFirstJoining + kJoining; ++userId) {
    join(userId);
    // 807 leaves again below and must appear in neither the announcement nor the request.
    if (userId != kFirstJoining + 7) staying << userId;
  }
  // 803 joins a second time. It must still be announced, requested and shown once, which the
  // comparisons with the staying list check.
  join(kFirstJoining + 3);
  relations->deleteUserToRoomRelationByUserIdAndRoomId(kFirstJoining + 7, kCrowdRoom);
  // Nothing has been added yet, although 300 joins were made: the pane only collects them during
  // the turn.
  EXPECT_EQ(grid()->count(), 3) << "added at the next turn";

  // The request has to travel to the peer, so its arrival is waited for before the grid is
  // examined.
  ASSERT_TRUE(waitFor([&] { return !requestsForJoining().isEmpty(); }));
  nextTurns();
  // Three from before plus 300 joins less the one who left again gives 302.
  EXPECT_EQ(grid()->count(), 3 + kJoining - 1);
  for (const qint64 userId : staying) EXPECT_GE(grid()->indexOfItemByUserId(userId), 0) << userId;
  EXPECT_LT(grid()->indexOfItemByUserId(kFirstJoining + 7), 0) << "left before it was added";
  EXPECT_EQ(announcements, 1);
  EXPECT_EQ(announced, staying);
  EXPECT_EQ(requestsForJoining(), QList<QList<qint64>>{staying}) << "one request for them all";
  // Measured against the count taken before the joins, because building the pane may have sorted
  // already.
  EXPECT_EQ(grid()->sortCount(), sortsBefore + 1);
  EXPECT_GT(tileCount(), 0) << "the tiles in view are made";
}

// Colleagues leaving by the hundred in one turn, as a synchronisation stores a share of them: the
// pane takes them out together at the next turn, in one pass over the grid rather than one each. A
// member who leaves and is back in the same turn keeps the place, and the index follows the list.
TEST_F(InRoomUsersTest, MembersLeavingInOneTurnAreTakenOutTogether) {
  constexpr int kMembers = 300;
  addRoomOf(kCrowdRoom, kMembers);
  loginWithMenus();
  makePane(kCrowdRoom, QSize(300, 300));
  ASSERT_EQ(grid()->count(), kMembers + 1);
  QList<qint64> members;
  // The ids are taken in grid order, so those leaving are the first 200 tiles after my own is set
  // aside. Much of the front of the list goes, and the remaining positions shift a lot.
  for (int i = 0; i < grid()->count(); ++i) members << grid()->itemAtIndex(i)->userId();
  members.removeAll(kAlice);
  ASSERT_EQ(members.size(), kMembers);

  UserToRoomRelationEngine* relations = stack->model()->engine()->userToRoomRelationEngine();
  QList<qint64> leaving = members.mid(0, 200);
  QList<UserToRoomRelation> gone;
  // The relations are looked up while they still exist, as the deletion takes the relation objects
  // and not the user ids.
  for (const qint64 userId : std::as_const(leaving)) gone << relations->findUserToRoomRelationByUserIdAndRoomId(userId, kCrowdRoom);
  const qint64 back = leaving.at(50);
  relations->deleteUserToRoomRelations(gone);
  // Removal and return happen in the same turn, so by the time the pane acts this member is in the
  // room again and must not be taken out.
  relations->createUserToRoomRelation(UserToRoomRelation(back, kCrowdRoom, UserToRoomRelationProperties()));
  EXPECT_EQ(grid()->count(), kMembers + 1) << "taken out at the next turn";

  nextTurns();
  // 200 leave and one comes back, so 301 items become 102.
  EXPECT_EQ(grid()->count(), kMembers + 1 - 199);
  for (const qint64 userId : std::as_const(leaving))
    EXPECT_EQ(grid()->indexOfItemByUserId(userId) >= 0, userId == back) << userId;
  for (int i = 0; i < grid()->count(); ++i)
    EXPECT_EQ(grid()->indexOfItemByUserId(grid()->itemAtIndex(i)->userId()), i) << "the index follows the list";
  // With the front of the list gone, other members move into view and need widgets.
  EXPECT_GT(tileCount(), 0) << "the tiles in view are made";
  EXPECT_LE(tileCount(), grid()->count());
}

// Widgets are made for the visible part of the grid only, while each member keeps a layout item
// with its geometry. That geometry is enough to tell which tiles are needed after scrolling.
TEST_F(InRoomUsersTest, TilesExistOnlyWhileInView) {
  addRoomOf(kCrowdRoom, 60);
  loginWithMenus();
  makePane(kCrowdRoom, QSize(6 * 48 + 20, 3 * 48));
  QScrollBar* bar = pane->scrollArea()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "61 single cells do not fit";
  const QRect viewport = grid()->viewportRect();
  EXPECT_GT(tileCount(), 0);
  EXPECT_LT(tileCount(), grid()->count());
  for (int i = 0; i < grid()->count(); ++i) {
    const auto* item = grid()->itemAtIndex(i);
    // Growing the geometry by the 1 pixel margin gives back the whole cell. An item has a widget
    // exactly when its cell touches the viewport, even if only the margin is visible.
    EXPECT_EQ(item->tile() != nullptr, item->geometry().adjusted(-1, -1, 1, 1).intersects(viewport)) << i;
  }
  writeScreenshot(pane, QStringLiteral("in_room_user_pane_scrolled_top"));

  // The layout item outlives its widget, so the item pointer can be used again after scrolling,
  // while the widget is watched through a QPointer.
  auto* first = grid()->itemAtIndex(0);
  const QRect firstRect = first->geometry();
  QPointer<QWidget> firstTile = first->tile();
  bar->setValue(bar->maximum());
  nextTurns();
  EXPECT_TRUE(firstTile.isNull()) << "scrolled out of view: deleted";
  EXPECT_NE(grid()->itemAtIndex(grid()->count() - 1)->tile(), nullptr);
  // The new widget must take over the geometry kept in the item, so it ends up exactly where the
  // deleted one was.
  bar->setValue(0);
  nextTurns();
  ASSERT_NE(first->tile(), nullptr) << "scrolled back: made again";
  EXPECT_EQ(first->tile()->geometry(), firstRect);
}

// The same button opens different menus depending on what is hit, and each call carries the ids it
// is for: 700 is the member and 610 the room.
TEST_F(InRoomUsersTest, ClicksOpenTheMemberMenusAndTheRoomMenu) {
  addRoomOf(kCrowdRoom, 1);
  loginWithMenus();
  makePane(kCrowdRoom, QSize(300, 300));
  const int index = grid()->indexOfItemByUserId(700);
  QWidget* tile = grid()->itemAtIndex(index)->tile();
  ASSERT_NE(tile, nullptr);
  QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
  QTest::mouseClick(tile, Qt::RightButton, {}, tile->rect().center());
  // Near the lower right corner there is no tile, as alice and the one member sit at the top, so
  // the click reaches the content itself and asks for the room menu.
  QTest::mouseClick(content(), Qt::RightButton, {}, QPoint(content()->width() - 5, content()->height() - 5));
  EXPECT_EQ(menuMaker->calls, (QStringList{QStringLiteral("userInRoomPane 700 610"),
                                           QStringLiteral("userInRoomContext 700 610"),
                                           QStringLiteral("roomContext 610")}));
}

// The pane can be created and shown for an unknown room id, but it has no grid. The helpers that
// read tiles cannot be used here, and a new viewport must be accepted without one.
TEST_F(InRoomUsersTest, AMissingRoomGivesAnEmptyPane) {
  loginWithMenus();
  makePane(9999, QSize(200, 200));
  EXPECT_EQ(grid(), nullptr);
  layOutFor(QSize(100, 100));  // ignored, no crash
}

}  // namespace
}  // namespace in_room_users_test
