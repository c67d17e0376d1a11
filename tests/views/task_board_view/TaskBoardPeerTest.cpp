// The whole task board over profile stacks logged in to the protocol peer: columns and notes,
// filters and sorting, dragging a note to another status, refusals, the section across a
// restart of the profile, and the export through the tool bar's button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <tuple>

#include "core/time/RefreshTimer.h"
#include "look/DpiInfo.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/User.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetIssueStatusRequest.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/support/LocalFileTrap.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownText.h"
#include "tests/view_util/ViewContextFixture.h"
#include "tests/views/task_board_view/TaskBoardTestSupport.h"
#include "view_util/EntityAccents.h"
#include "view_util/FoldersConfig.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "engine/Engine.h"
#include "views/task_board_view/TaskBoardView.h"
#include "views/task_board_view/impl/CsvExport.h"
#include "views/task_board_view/impl/Filters.h"
#include "views/task_board_view/impl/SortControls.h"
#include "views/task_board_view/impl/TaskBoardConfig.h"
#include "views/task_board_view/impl/column_rack/ColumnRack.h"
#include "views/task_board_view/impl/column_rack/StickyNotePile.h"
#include "views/task_board_view/impl/column_rack/sticky_note_widget/StickyNoteWidget.h"
#include "views/task_board_view/impl/TaskBoardViewImpl.h"
#include "views/message_kit/SetTextMessagePropertyControls.h"
#include "views/select_rooms_widget/SelectRoomsDialog.h"
#include "views/select_rooms_widget/SelectRoomsWidget.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mmenu/MMenu.h"
#include "widgets/mmessage_box/MMessageBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mtext_field/MLineEdit.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/widget_util/WidgetUtil.h"
#include "config/impl/ConfigSectionUtil.h"
#include "model_types/EntityType.h"
#include "model_types/RoomPermissionKey.h"
#include "model_types/RoomPermissions.h"
#include "config/ConfigSections.h"
#include "config/Profile.h"
#include "support/ChildOnlyCases.h"
#include "support/SealedEnvironment.h"
#include "support/XvfbServer.h"

namespace task_board_peer_test {

using task_board_view_impl::ByIssueAssigneeFilterOptionsWidget;
using task_board_view_impl::ColumnRack;
using task_board_view_impl::ColumnWidget;
using task_board_view_impl::ExportToCsvButton;
using task_board_view_impl::FilterButtonBase;
using task_board_view_impl::FilterWidget;
using task_board_view_impl::IssueSortCriterion;
using task_board_view_impl::SelectSortCriterionButton;
using task_board_view_impl::ShowByIssueAssigneeFilterButton;
using task_board_view_impl::ShowByIssueReporterFilterButton;
using task_board_view_impl::ShowByIssueStatusFilterButton;
using task_board_view_impl::ShowByIssueTypeFilterButton;
using task_board_view_impl::ShowByPriorityFilterButton;
using task_board_view_impl::ShowByRoomFilterButton;
using task_board_view_impl::StickyNoteContextMenu;
using task_board_view_impl::StickyNotePile;
using task_board_view_impl::StickyNoteWidget;
using task_board_view_impl::TaskBoardConfig;
using task_board_view_impl::ToggleSortOrderButton;
using task_board_view_impl::StickyNoteDnDMimeType;

// The first descendant of that class (the board's own classes carry no meta-object of their own).
template <class T>
T* findOfType(QObject* root) {
  // Walks the whole subtree and takes the first match in the order findChildren() gives. The cast
  // is dynamic_cast because qobject_cast and findChild<T> need a meta-object to tell classes
  // apart. With no match the result is null, which the callers check before use wherever the
  // widget itself is under test.
  for (QObject* child : root->findChildren<QObject*>()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  return nullptr;
}

// The newest filter pop-up content anywhere in the application.
FilterWidget* openFilterWidget() {
  // Looks through the widgets of the whole application, because the pop-up content need not be a
  // child of the board. The last match in the list wins, so the result is definite only while a
  // single filter pop-up exists; the caller opens just one and then checks for null.
  FilterWidget* found = nullptr;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* filterWidget = dynamic_cast<FilterWidget*>(widget)) found = filterWidget;
  }
  return found;
}

// A right click on the note, as the mouse gives it; the note's menu once it is shown.
StickyNoteContextMenu* rightClickNote(StickyNoteWidget* note) {
  // The click goes to the middle of the text, below the row of value buttons, so that the note
  // itself gets it and not one of its child controls.
  QTest::mouseClick(note, Qt::RightButton, {}, note->textRect().center());
  StickyNoteContextMenu* found = nullptr;
  // The menu may appear on a later turn, so the widgets are listed afresh at each poll. Asking for
  // isVisible() passes over a menu of the same class that exists but is not shown. When the wait
  // runs out the result is null and the caller's assertion stops the test.
  waitUntil([&] {
    for (QWidget* widget : QApplication::allWidgets()) {
      if (auto* menu = dynamic_cast<StickyNoteContextMenu*>(widget); menu && menu->isVisible()) found = menu;
    }
    return found != nullptr;
  });
  return found;
}

// The texts of the menu's visible rows, in order.
QStringList noteMenuRows(const QWidget* menu) {
  QStringList rows;
  for (ActionWidget* cell : menu->findChildren<ActionWidget*>()) {
    // isVisibleTo() asks whether the row would show inside its menu, so a row the menu has hidden
    // is left out whatever the state of the window around it. The sort button's menu is read with
    // this function too, as it is built of the same ActionWidget rows.
    if (cell->isVisibleTo(menu)) rows.append(cell->action()->text());
  }
  return rows;
}

// Finds the row by its exact caption and clicks its centre with the left button.
void clickNoteMenuRow(QWidget* menu, const QString& text) {
  for (ActionWidget* cell : menu->findChildren<ActionWidget*>()) {
    if (cell->action()->text() == text && cell->isVisibleTo(menu)) {
      QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
      // Leaves directly after the click: the row's action may close the menu and take its cells
      // along, so the loop must not touch another one.
      return;
    }
  }
  // A missing row is a non-fatal failure: the test goes on, and its later checks then report the
  // missing effect as well.
  ADD_FAILURE() << "no row " << text.toStdString();
}

// Team holds all three users, Ops only alice and Bob. Tests that need a second room to filter by,
// or a name order that differs from the order of messages, use the pair.
constexpr qint64 kTeamRoom = 8101;
constexpr qint64 kOpsRoom = 8102;
constexpr qint64 kCarol = 503;

// Fixture for tests that run real client stacks against an in-process protocol peer. A test first
// seeds issues into the peer's store, then calls startAndLogin(), then openBoard(), and reads the
// result with boardText(). Filters and sorting are changed by saving a TaskBoardConfig to alice's
// profile, which the open board follows. Changes that come from the server go through the peer's
// own calls, such as postIssue(), so that the clients hear of them.
class TaskBoardPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_util_test::testProfile();
    view_util_test::testProfile(QStringLiteral("bob"));
    // Both profiles go back to a default section before each test, so a filter or sort order
    // stored by an earlier test in the same process cannot hide or reorder the notes of this one.
    resetSection(QStringLiteral("alice"));
    resetSection(QStringLiteral("bob"));
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    // The capital letter matters. By character code "Bob" sorts before "alice", without regard to
    // case it sorts between "alice" and "carol", so the tests can tell the two orders apart. The
    // profile of the same user is spelled "bob".
    peer->addAccount(QStringLiteral("Bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob, kCarol});
    peer->store().addRoom(kOpsRoom, QStringLiteral("Ops"), true, {kAlice, kBob});
  }

  void TearDown() override {
    // Boards go before the stacks whose view context they use, and the stacks before the peer they
    // are connected to. A board that a test has already deleted reads as null here, and deleting
    // null does nothing. The turns in between let deferred work of the closing boards run while
    // their stack is still alive.
    for (QPointer<QWidget>& board : boards) delete board.data();
    view_util_test::nextTurns();
    bobStack.reset();
    stack.reset();
    peer.reset();
    // The provider is static and outlives the test, while the lambdas set by the export test refer
    // to that test's local variables. It has to be cleared here, or a later export would call into
    // a dead stack frame.
    task_board_view_impl::ExportToCsvButton::setSaveFileNameProvider(nullptr);
  }

  void resetSection(const QString& profileName) {
    // The section type is registered before it is saved, since here no board has been opened yet
    // that would do it. The turns at the end let the resulting profile update pass before the test
    // installs its signal spies.
    Config::global()->registerProfileConfigSection(TaskBoardConfig());
    TaskBoardConfig().saveTo(view_util_test::testProfile(profileName));
    view_util_test::nextTurns();
  }

  // Puts an issue straight into the peer's store, without telling any client, so it belongs before
  // startAndLogin(). An empty text becomes "Issue <id>", which gives each note a distinct text
  // without effort.
  void seedIssue(qint64 id, qint64 author, IssueStatus status, const QString& text = QString(),
                 TextMessagePriority priority = TextMessagePriority::Normal, IssueType type = IssueType::Task,
                 const FlatSet<qint64>& assignees = {}, qint64 roomId = kTeamRoom, qint64 created = 0) {
    TextMessageProperties properties;
    properties.setIssueStatus(status);
    properties.setPriority(priority);
    properties.setIssueType(type);
    properties.setIssueAssignees(assignees);
    // With no time given, the creation time follows the id, one second per id: 7021 gives
    // 1'760'007'021'000 and 7022 gives 1'760'007'022'000. Sorting by creation time thus equals
    // sorting by id, which the expected boards rely on. A value of 0 means "not given".
    const qint64 time = created ? created : 1'760'000'000'000LL + id * 1000;
    peer->store().putTextMessage(TextMessage(id, author, roomId, 0, TextMessageType::Issue, TextMarkupType::TextPlain,
                                             text.isEmpty() ? QStringLiteral("Issue %1").arg(id) : text, properties,
                                             time, time));
  }

  // The peer has to listen before a stack is built, because the stack takes the server's address
  // from it. When this returns without a failure, the logged-in stacks have synced, so the seeded
  // issues are known to the client.
  void startAndLogin(bool withBob = false) {
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    if (withBob) {
      // Bob logs in with the account "Bob" but keeps his own profile "bob". With separate
      // profiles, a filter stored for alice leaves his board as it is, and two boards can be
      // compared after one server update.
      bobStack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("Bob"),
                                                                     nullptr, nullptr, QStringLiteral("bob"));
      ASSERT_TRUE(bobStack->loginAndSync());
    }
  }

  TaskBoardView* openBoard(view_util_test::ViewContextStack* on, QSize size = QSize(1200, 520)) {
    // The sizes are set from the outside in: the main widget takes its geometry from the window's
    // rectangle and the board from the main widget's. In another order the board would be laid out
    // for a stale size.
    on->mainWindow()->resize(size);
    on->mainWidget()->setGeometry(on->mainWindow()->rect());
    TaskBoardView* board = TaskBoardView::createImpl(on->viewContext, on->mainWidget());
    board->setGeometry(on->mainWidget()->rect());
    board->show();
    // Remembered for TearDown(), through a guarded pointer, so a test may delete its board
    // earlier. The board comes back settled; a failure to settle is recorded but still returns the
    // board.
    boards << board;
    EXPECT_TRUE(settle(board));
    return board;
  }

  static ColumnRack* rackOf(TaskBoardView* board) { return findOfType<ColumnRack>(board); }

  // Serves a pending refresh at once instead of after the timer's delay, then waits until every
  // column shows its count.
  static bool settle(TaskBoardView* board) {
    ColumnRack* rack = rackOf(board);
    return waitUntil([rack] {
      // Stopping the timer before calling refresh() replaces the pending refresh instead of adding
      // one: a timer left running would refresh again later and could catch a test between two of
      // its reads.
      if (rack->refreshTimer()->isActive()) {
        rack->refreshTimer()->stop();
        rack->refresh();
      }
      // Read anew at each poll, because a refresh may change the set of columns, for instance
      // after a new status selection. A rack without columns counts as not ready.
      const QList<ColumnWidget*> columns = rack->columnWidgets();
      if (columns.isEmpty()) return false;
      for (ColumnWidget* column : columns) {
        // A finished caption reads like "To Do - 2". One without " - " has no count yet, and one
        // that ends in an ellipsis is still loading; both keep the wait going.
        if (!column->captionLabel()->text().contains(QStringLiteral(" - ")) ||
            column->captionLabel()->text().endsWith(QStringLiteral("…")))
          return false;
      }
      return true;
    });
  }

  // Until the board reads as expected, serving pending refreshes at once.
  static bool waitForBoard(TaskBoardView* board, const QStringList& expected) {
    // A settled board may still show the old state when the server's update has not arrived yet.
    // So settling and comparing are repeated together until the text matches, and a timeout gives
    // false, after which the callers print the actual board.
    return waitUntil([&] { return settle(board) && boardText(board) == expected; });
  }

  // "Caption: id id ..." per column, left to right.
  static QStringList boardText(TaskBoardView* board) {
    QStringList result;
    // The ids come from the pile's list and not from its note widgets, so notes count even when
    // their widgets are not built yet. A column with issues gives "To Do - 2: 7002 7003"; an empty
    // one gives "In Progress - 0: " with a space at the end, which the expected strings have to
    // contain.
    for (ColumnWidget* column : rackOf(board)->columnWidgets()) {
      QStringList ids;
      for (long long id : column->pile()->textMessageIds()) ids << QString::number(id);
      result << column->captionLabel()->text() + QStringLiteral(": ") + ids.join(QLatin1Char(' '));
    }
    return result;
  }

  Profile* profile() const { return view_util_test::testProfile(QStringLiteral("alice")); }

  void store(const std::function<void(TaskBoardConfig&)>& change) {
    // Reads the stored section, changes it and saves it back, so fields the caller leaves alone
    // keep their values. The table tests instead save a fresh TaskBoardConfig per case, so that no
    // case inherits the filter of the one before.
    TaskBoardConfig config = TaskBoardConfig::getFrom(profile());
    change(config);
    config.saveTo(profile());
  }

  // Members are destroyed in reverse order of declaration, so this first one goes last: the peer's
  // certificate authority stays trusted for as long as the peer and the stacks exist.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> stack;
  std::unique_ptr<view_util_test::ViewContextStack> bobStack;
  // Guarded pointers: a board deleted by its test, or along with its parent, turns into null here
  // and is not deleted a second time.
  QList<QPointer<QWidget>> boards;
};

TEST_F(TaskBoardPeerTest, NotesStandInTheColumnsOfTheirStatus) {
  seedIssue(7001, kAlice, IssueStatus::Backlog);
  seedIssue(7002, kBob, IssueStatus::ToDo);
  seedIssue(7003, kAlice, IssueStatus::ToDo);
  seedIssue(7004, kBob, IssueStatus::Done, QStringLiteral("Ship the release notes\n\n\nand  tell   everyone"));
  seedIssue(7005, kBob, IssueStatus::Declined);
  // A regular message in the same room. The counts in the expected board add up to five, the
  // number of issues, so this sixth message must not show up in any column.
  peer->store().putTextMessage(TextMessage(7006, kBob, kTeamRoom, 0, TextMessageType::Regular,
                                           TextMarkupType::TextPlain, QStringLiteral("not an issue"),
                                           TextMessageProperties(), 1'760'000'000'000LL, 1'760'000'000'000LL));
  startAndLogin();
  TaskBoardView* board = openBoard(stack.get());
  EXPECT_EQ(board->windowTitle(), QStringLiteral("Task Board"));
  // The columns stand in the order of the statuses, empty ones included, and within "To Do" the
  // older 7002 comes before 7003.
  EXPECT_EQ(boardText(board), (QStringList{"Backlog - 1: 7001", "To Do - 2: 7002 7003", "In Progress - 0: ",
                                           "To Verify - 0: ", "Done - 1: 7004", "Declined - 1: 7005"}));
  // The row of columns never scrolls vertically.
  for (MScrollArea* area : board->findChildren<MScrollArea*>(QString(), Qt::FindDirectChildrenOnly)) {
    // The board may own other scroll areas; the one that holds the rack is recognised by its
    // widget.
    if (area->widget() == rackOf(board)) {
      EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
  }
  // Lets pending layout and painting finish, so the picture shows the final state.
  view_util_test::nextTurns();
  QApplication::processEvents();
  writeScreenshot(stack->mainWindow(), QStringLiteral("task_board_six_columns"));
}

// A column is never narrower than 180 dip: over a window of 1600 pixels the six columns stand side
// by side without scrolling; over one of 1280 they keep that width and the row scrolls sideways,
// its end showing the last column whole. A note keeps its row of controls whole in a column that
// narrow.
TEST_F(TaskBoardPeerTest, ColumnsKeepTheirMinimumWidthAndANarrowWindowScrollsTheRowSideways) {
  seedIssue(7401, kAlice, IssueStatus::Backlog);
  // High priority, a long type name and two assignees make the note's row of controls wide, which
  // is the hard case for a column at its minimum width. It stands in the last column, the one in
  // view once the row has been scrolled to its end.
  seedIssue(7402, kBob, IssueStatus::Declined, QStringLiteral("Not this quarter"), TextMessagePriority::High,
            IssueType::FeatureRequest, {kAlice, kCarol});
  startAndLogin();
  struct Case {
    int windowWidth;
    bool scrolls;
  };
  for (const Case& c : {Case{1600, false}, Case{1280, true}}) {
    SCOPED_TRACE(c.windowWidth);
    TaskBoardView* board = openBoard(stack.get(), QSize(c.windowWidth, 720));
    ColumnRack* rack = rackOf(board);
    // A scroll area places its widget inside a viewport, and the viewport inside itself, so the
    // area is two parents up from the rack.
    auto* area = qobject_cast<MScrollArea*>(rack->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    const QList<ColumnWidget*> columns = rack->columnWidgets();
    ASSERT_EQ(columns.size(), 6);
    EXPECT_EQ(columns.last()->issueStatus(), IssueStatus::Declined);
    // The limit is given in device-independent units and is converted for the rack's screen before
    // it is compared with widget widths, which are logical pixels. A plain 180 would hold at one
    // scale only.
    const int minimumWidth = DpiInfo(rack).dipToLogicalX(180);
    for (ColumnWidget* column : columns) {
      EXPECT_EQ(column->minimumWidth(), minimumWidth);
      EXPECT_GE(column->width(), minimumWidth) << column->captionLabel()->text().toStdString();
    }
    QScrollBar* scrollBar = area->horizontalScrollBar();
    // A scroll bar has a maximum above zero exactly when the content is wider than the viewport,
    // so this one comparison covers both cases.
    EXPECT_EQ(scrollBar->maximum() > 0, c.scrolls);
    // Scrolling to the end brings the last column and its note into view. That matters for the
    // wait below as well, since a note initialises only after it has been painted. Where nothing
    // scrolls, the value stays 0.
    scrollBar->setValue(scrollBar->maximum());
    QApplication::processEvents();
    const QRect viewport = area->viewport()->rect();
    // Turns a widget's rectangle into viewport coordinates. The viewport then contains it only
    // when the widget is visible from edge to edge, so a half-scrolled column counts as not whole.
    const auto inViewport = [&](QWidget* widget) {
      return QRect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    };
    for (ColumnWidget* column : columns) {
      const bool whole = viewport.contains(inViewport(column));
      // Scrolled to its end, the row shows its last column whole and has its first one out of sight.
      if (!c.scrolls || column == columns.last()) {
        EXPECT_TRUE(whole) << column->captionLabel()->text().toStdString();
      }
      if (c.scrolls && column == columns.first()) {
        EXPECT_FALSE(whole);
      }
    }
    StickyNotePile* declined = columns.last()->pile();
    StickyNoteWidget* note = nullptr;
    // The pile may create the note's widget late, and the widget builds its controls later still.
    // The pointer is fetched at each poll because it is null until then.
    ASSERT_TRUE(waitUntil([&] {
      note = declined->findStickyNoteWidgetByTextMessageId(7402);
      return note && note->isInitialized();
    }));
    QApplication::processEvents();
    EXPECT_TRUE(viewport.contains(inViewport(note)));
    // Direct children only, because geometry() is relative to the parent: for a grandchild the
    // comparison with the note's contents rectangle would mix two coordinate systems. Hidden
    // children are skipped since their geometry need not be laid out.
    for (QWidget* control : note->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!control->isVisible()) continue;
      EXPECT_TRUE(note->contentsRect().contains(control->geometry())) << control->metaObject()->className();
    }
    view_util_test::nextTurns();
    QApplication::processEvents();
    writeScreenshot(stack->mainWindow(), QStringLiteral("task_board_%1px").arg(c.windowWidth));
    // Both widths use the same main window, so the first board has to be gone before the second
    // opens over it. The entry in the fixture's list turns into null.
    delete board;
  }
}

TEST_F(TaskBoardPeerTest, ColumnsFollowTheStatusSelectionInStatusOrder) {
  seedIssue(7011, kAlice, IssueStatus::Backlog);
  seedIssue(7012, kAlice, IssueStatus::Done);
  seedIssue(7013, kAlice, IssueStatus::InProgress);
  startAndLogin();
  TaskBoardView* board = openBoard(stack.get());
  // The set is written with Done first, yet the board is expected to show Backlog first: the order
  // of the columns comes from the statuses and not from the selection.
  store([](TaskBoardConfig& c) { c.m_selectedIssueStatuses = FlatSet<IssueStatus>{IssueStatus::Done, IssueStatus::Backlog}; });
  EXPECT_TRUE(waitForBoard(board, {"Backlog - 1: 7011", "Done - 1: 7012"})) << boardText(board).join(" | ").toStdString();
  store([](TaskBoardConfig& c) {
    // Adds a status that lies between the two shown ones. Its column has to appear in the middle,
    // not at the end where a simple append would put it.
    c.m_selectedIssueStatuses = FlatSet<IssueStatus>{IssueStatus::Done, IssueStatus::Backlog, IssueStatus::InProgress};
  });
  EXPECT_TRUE(waitForBoard(board, {"Backlog - 1: 7011", "In Progress - 1: 7013", "Done - 1: 7012"}))
      << boardText(board).join(" | ").toStdString();
}

TEST_F(TaskBoardPeerTest, FiltersAndSortOrdersAsOneTable) {
  // All in To Do; created in id order. Bob's display name starts with a capital, alice and carol
  // with small letters: case-insensitive order alice, Bob, carol.
  seedIssue(7021, kCarol, IssueStatus::ToDo, QString(), TextMessagePriority::Blocker, IssueType::Bug, {kBob});
  // No assignee at all: this is the issue that the "unassigned" filter finds and that sorting by
  // assignee puts first.
  seedIssue(7022, kAlice, IssueStatus::ToDo, QString(), TextMessagePriority::Trivial, IssueType::Task, {});
  // Two assignees, with carol named first. The sort takes the name of the lowest user id, here
  // alice, so the order by assignee is 7022 (nobody), 7023 (alice), 7021 (Bob), 7024 (carol).
  seedIssue(7023, kBob, IssueStatus::ToDo, QString(), TextMessagePriority::High, IssueType::Epic, {kCarol, kAlice});
  seedIssue(7024, kBob, IssueStatus::ToDo, QString(), TextMessagePriority::Normal, IssueType::Story, {kCarol},
            kOpsRoom);
  startAndLogin();
  TaskBoardView* board = openBoard(stack.get());
  struct Case {
    const char* name;
    std::function<void(TaskBoardConfig&)> change;
    QString toDo;
  };
  // Each row changes a default config and names the expected "To Do" column. By priority, lowest
  // first, the order is Trivial 7022, Normal 7024, High 7023, Blocker 7021. By type it is Task
  // 7022, Bug 7021, Epic 7023, Story 7024, the same order in which the type filter lists its
  // options.
  const QList<Case> cases = {
      {"no filter, oldest first", [](TaskBoardConfig&) {}, "To Do - 4: 7021 7022 7023 7024"},
      {"newest first", [](TaskBoardConfig& c) { c.m_sortOrder = Qt::DescendingOrder; },
       "To Do - 4: 7024 7023 7022 7021"},
      {"by priority, lowest first", [](TaskBoardConfig& c) { c.m_sortCriterion = IssueSortCriterion::ByPriority; },
       "To Do - 4: 7022 7024 7023 7021"},
      {"by priority, highest first",
       [](TaskBoardConfig& c) {
         c.m_sortCriterion = IssueSortCriterion::ByPriority;
         // The order applies to the chosen criterion and not just to the time: this list is the
         // previous row's, read backwards.
         c.m_sortOrder = Qt::DescendingOrder;
       },
       "To Do - 4: 7021 7023 7024 7022"},
      {"by creator, case-insensitive",
       [](TaskBoardConfig& c) { c.m_sortCriterion = IssueSortCriterion::ByCreator; },
       "To Do - 4: 7022 BOB BOB 7021"},
      {"by assignee: the unassigned first, then the lowest id's name",
       [](TaskBoardConfig& c) { c.m_sortCriterion = IssueSortCriterion::ByAssignee; },
       "To Do - 4: 7022 7023 7021 7024"},
      {"by issue type", [](TaskBoardConfig& c) { c.m_sortCriterion = IssueSortCriterion::ByIssueType; },
       "To Do - 4: 7022 7021 7023 7024"},
      {"an unknown criterion sorts by creation time", [](TaskBoardConfig& c) { c.m_sortCriterion = 9; },
       "To Do - 4: 7021 7022 7023 7024"},
      {"room", [](TaskBoardConfig& c) { c.m_selectedRoomIds = FlatSet<qint64>{kOpsRoom}; }, "To Do - 1: 7024"},
      {"reporter", [](TaskBoardConfig& c) { c.m_selectedReportersUserIds = FlatSet<qint64>{kBob}; },
       "To Do - 2: 7023 7024"},
      {"type", [](TaskBoardConfig& c) { c.m_selectedIssueTypes = FlatSet<IssueType>{IssueType::Bug, IssueType::Task}; },
       "To Do - 2: 7021 7022"},
      {"priority", [](TaskBoardConfig& c) { c.m_selectedPriorities = FlatSet<TextMessagePriority>{TextMessagePriority::Blocker}; },
       "To Do - 1: 7021"},
      {"assignee", [](TaskBoardConfig& c) { c.m_selectedAssigneesUserIds = FlatSet<qint64>{kCarol}; },
       "To Do - 2: 7023 7024"},
      {"unassigned only", [](TaskBoardConfig& c) { c.m_isUnassignedIssuesSelected = true; }, "To Do - 1: 7022"},
      {"unassigned and an assignee",
       [](TaskBoardConfig& c) {
         // The two conditions widen each other: 7022 passes because nobody is assigned and 7021
         // because Bob is. If they were combined the other way, no issue could ever match both.
         c.m_isUnassignedIssuesSelected = true;
         c.m_selectedAssigneesUserIds = FlatSet<qint64>{kBob};
       },
       "To Do - 2: 7021 7022"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from defaults in each round, so the rows of the table are independent and can be
    // reordered or removed.
    TaskBoardConfig config;
    c.change(config);
    config.saveTo(profile());
    view_util_test::nextTurns();
    // Arms the refresh by hand, and settle() then serves it at once. A case whose config equals
    // the stored one, such as the first, may bring no update of its own; and without a pending
    // refresh settle() could accept the board of the previous case.
    rackOf(board)->refreshTimer()->start();
    ASSERT_TRUE(settle(board));
    QString toDo;
    for (const QString& column : boardText(board)) {
      // Only the column that holds the seeded issues is compared. If it were missing, the text
      // would stay empty and the comparison below would fail.
      if (column.startsWith(QStringLiteral("To Do"))) toDo = column;
    }
    // The case is recognised by the start of its name, so renaming it in the table means changing
    // this line too. The "BOB BOB" in its expected text is never compared; only the ends of the
    // list are, alice's 7022 and carol's 7021.
    if (QString(c.name).startsWith(QStringLiteral("by creator"))) {
      // Bob's two issues have equal keys and no defined order between them.
      const QStringList ids = toDo.section(QStringLiteral(": "), 1).split(QLatin1Char(' '));
      ASSERT_EQ(ids.size(), 4);
      EXPECT_EQ(ids.first(), QStringLiteral("7022"));
      EXPECT_EQ(ids.last(), QStringLiteral("7021"));
    } else {
      EXPECT_EQ(toDo, c.toDo);
    }
  }
}

TEST_F(TaskBoardPeerTest, FilterButtonsAndPopupsAsOneTable) {
  // Alice and Bob each report one issue and carol reports none, so the reporter filter is expected
  // to offer two names. All three are assigned somewhere and appear in the assignee filter.
  seedIssue(7031, kAlice, IssueStatus::ToDo, QString(), TextMessagePriority::Normal, IssueType::Task, {kBob});
  seedIssue(7032, kBob, IssueStatus::ToDo, QString(), TextMessagePriority::Normal, IssueType::Task, {kCarol, kAlice});
  startAndLogin();
  TaskBoardView* board = openBoard(stack.get());
  auto* statusButton = findOfType<ShowByIssueStatusFilterButton>(board);
  auto* typeButton = findOfType<ShowByIssueTypeFilterButton>(board);
  auto* priorityButton = findOfType<ShowByPriorityFilterButton>(board);
  auto* assigneeButton = findOfType<ShowByIssueAssigneeFilterButton>(board);
  auto* reporterButton = findOfType<ShowByIssueReporterFilterButton>(board);
  ASSERT_TRUE(statusButton && typeButton && priorityButton && assigneeButton && reporterButton);

  // One row checks a button and the pop-up it creates: the button's text, the pop-up's title, the
  // ticked options and the complete list of options in their order.
  struct Case {
    const char* name;
    std::function<void(TaskBoardConfig&)> change;
    FilterButtonBase* button;
    QString buttonText;
    QString title;
    QStringList checkedCaptions;
    QStringList allCaptions;
  };
  const QStringList statuses = {"Backlog", "To Do", "In Progress", "To Verify", "Done", "Declined"};
  const QStringList users = {"Bob", "alice", "carol"};  // by character code: capitals first
  // "All" stands for an empty selection only: with all six statuses stored the button reads
  // "Status: 6" and the title counts six as well. The titles switch between singular and plural,
  // as in "1 status" and "2 types".
  const QList<Case> cases = {
      {"nothing stored", [](TaskBoardConfig&) {}, statusButton, "Status: All", "No filter by status", {}, statuses},
      {"one status", [](TaskBoardConfig& c) { c.m_selectedIssueStatuses = FlatSet<IssueStatus>{IssueStatus::Done}; },
       statusButton, "Status: 1", "Filter by 1 status", {"Done"}, statuses},
      {"all six statuses", [](TaskBoardConfig& c) { c.m_selectedIssueStatuses = IssueStatus::all(); }, statusButton,
       "Status: 6", "Filter by 6 statuses", statuses, statuses},
      {"two types",
       [](TaskBoardConfig& c) { c.m_selectedIssueTypes = FlatSet<IssueType>{IssueType::Bug, IssueType::Epic}; },
       typeButton, "Type: 2", "Filter by 2 types", {"Bug", "Epic"},
       {"Task", "Subtask", "Bug", "Epic", "Story", "Feature Request", "Merge Request"}},
      {"priority 0 counts",
       [](TaskBoardConfig& c) { c.m_selectedPriorities = FlatSet<TextMessagePriority>{TextMessagePriority::Blocker}; },
       priorityButton, "Priority: 1", "Filter by 1 priority", {"Blocker"},
       {"Blocker", "Critical", "High", "Normal", "Low", "Trivial"}},
      {"no assignee filter", [](TaskBoardConfig&) {}, assigneeButton, "Assignee: All", "No filter by Assignee", {},
       QStringList{"Unassigned"} + users},
      {"only unassigned", [](TaskBoardConfig& c) { c.m_isUnassignedIssuesSelected = true; }, assigneeButton,
       "Assignee: 1", "No filter by Assignee", {"Unassigned"}, QStringList{"Unassigned"} + users},
      {"unassigned and two users, one of them gone",
       [](TaskBoardConfig& c) {
         // The button and the title count different things. The button counts what is stored,
         // "Unassigned" plus three user ids, which makes 4. The title counts the ticked users, Bob
         // and carol, which makes 2: the id 9999 has no user and so no check box, and "Unassigned"
         // does not count as a user. That is also why the case above reads "Assignee: 1" with the
         // title "No filter by Assignee".
         c.m_isUnassignedIssuesSelected = true;
         c.m_selectedAssigneesUserIds = FlatSet<qint64>{kBob, kCarol, 9999};
       },
       assigneeButton, "Assignee: 4", "Filter by 2 assignees", {"Unassigned", "Bob", "carol"},
       QStringList{"Unassigned"} + users},
      {"one reporter", [](TaskBoardConfig& c) { c.m_selectedReportersUserIds = FlatSet<qint64>{kBob}; },
       reporterButton, "Reporter: 1", "Filter by 1 Reporter", {"Bob"}, {"Bob", "alice"}},
      {"two reporters", [](TaskBoardConfig& c) { c.m_selectedReportersUserIds = FlatSet<qint64>{kBob, kAlice}; },
       reporterButton, "Reporter: 2", "Filter by 2 Reporters", {"Bob", "alice"}, {"Bob", "alice"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TaskBoardConfig config;
    c.change(config);
    config.saveTo(profile());
    // The button learns of the saved section through the profile's update, which may take a turn.
    // Waiting for its text makes sure that the new section has arrived before the pop-up is
    // created from it.
    ASSERT_TRUE(waitUntil([&] { return c.button->text() == c.buttonText; })) << c.button->text().toStdString();
    // Created directly instead of by a click, so no pop-up window opens. The test owns the widget
    // and deletes it at the end of the round.
    auto* filterWidget = static_cast<FilterWidget*>(c.button->createFilterWidget());
    EXPECT_EQ(filterWidget->windowTitle(), c.title);
    QStringList checked;
    QStringList all;
    for (MCheckBox* box : filterWidget->optionsWidget()->allOptions()) {
      all << box->text();
      if (box->isChecked()) checked << box->text();
    }
    EXPECT_EQ(all, c.allCaptions);
    EXPECT_EQ(checked, c.checkedCaptions);
    // "Select All" has to agree with the options: it is ticked in the two rows where everything is
    // chosen, all six statuses and both reporters, and clear in the others.
    EXPECT_EQ(filterWidget->selectAllCheckBox()->isChecked(), checked.size() == all.size());
    // Only the two lists of users can be searched. The widget is never shown here, hence
    // isVisibleTo(), which does not depend on the window being on the screen.
    const bool hasSearch = c.button == assigneeButton || c.button == reporterButton;
    EXPECT_EQ(filterWidget->searchField()->isVisibleTo(filterWidget), hasSearch);
    delete filterWidget;
  }
}

TEST_F(TaskBoardPeerTest, SelectAllDuringASearchChangesOnlyTheShownOptionsAndStoresOnce) {
  seedIssue(7041, kAlice, IssueStatus::ToDo, QString(), TextMessagePriority::Normal, IssueType::Task,
            {kAlice, kBob, kCarol});
  startAndLogin();
  TaskBoardView* board = openBoard(stack.get());
  auto* button = findOfType<ShowByIssueAssigneeFilterButton>(board);
  button->click();
  view_util_test::nextTurns();
  FilterWidget* filterWidget = openFilterWidget();
  ASSERT_NE(filterWidget, nullptr);
  auto* options = static_cast<ByIssueAssigneeFilterOptionsWidget*>(filterWidget->optionsWidget());
  // Bob is ticked before the search starts. The search then hides him, and his tick has to survive
  // both the search and "Select All".
  options->findOption(QVariant(qint64(kBob)))->setChecked(true);
  // The capitals show that the search ignores case. "ar" occurs in "carol" but not in "alice",
  // "Bob" or "Unassigned", so a single option stays visible.
  filterWidget->searchField()->setText(QStringLiteral("AR"));  // "carol"
  // With the search active, "Select All" speaks for the visible options, and the only one, carol,
  // is not ticked yet.
  EXPECT_FALSE(filterWidget->selectAllCheckBox()->isChecked());
  QStringList shown;
  for (MCheckBox* box : options->allOptions()) {
    if (!box->isHidden()) shown << box->text();
  }
  EXPECT_EQ(shown, QStringList{"carol"});
  writeScreenshot(filterWidget->window(), QStringLiteral("task_board_user_filter_search"));

  // Ticks carol, the one visible option. Alice and "Unassigned" are hidden by the search and stay
  // clear, and Bob keeps his earlier tick, so the selection becomes Bob and carol.
  filterWidget->selectAllCheckBox()->setChecked(true);
  EXPECT_TRUE(options->findOption(QVariant(qint64(kCarol)))->isChecked());
  EXPECT_FALSE(options->findOption(QVariant(qint64(kAlice)))->isChecked());
  EXPECT_FALSE(options->findOption(QVariant(ByIssueAssigneeFilterOptionsWidget::UnassignedOptionId))->isChecked());
  EXPECT_EQ(options->selectedUserIds(), (FlatSet<qint64>{kBob, kCarol}));
  EXPECT_EQ(filterWidget->windowTitle(), QStringLiteral("Filter by 2 assignees"));

  // The ticks above have only armed the options' delay timer. Stopping it and calling its handler
  // stores the selection now. The single update shows that both ticks are saved together and not
  // one by one.
  QSignalSpy updates(profile(), &Profile::profileUpdated);
  options->refreshTimer()->stop();
  options->onOptionsChanged();
  // wait() counts only signals that arrive after it has started, so this relies on the profile
  // reporting its change on a later turn and not inside the save.
  ASSERT_TRUE(updates.wait(5000));
  EXPECT_EQ(updates.size(), 1);
  EXPECT_EQ(TaskBoardConfig::getFrom(profile()).m_selectedAssigneesUserIds, (FlatSet<qint64>{kBob, kCarol}));
  EXPECT_TRUE(waitUntil([&] { return button->text() == QStringLiteral("Assignee: 2"); }));

  // Clearing the search shows all again; "Select All" is off while alice is unchecked.
  filterWidget->searchField()->clear();
  EXPECT_FALSE(filterWidget->selectAllCheckBox()->isChecked());
  for (MCheckBox* box : options->allOptions()) EXPECT_FALSE(box->isHidden());
}

TEST_F(TaskBoardPeerTest, SortControlsStoreOnlyRealChanges) {
  // Stored before the board exists, so the button has to take its first caption from the profile.
  // The stored number is the row's place in the menu counted from 0: 1 is "By creator", and "By
  // priority" is later stored as 3.
  store([](TaskBoardConfig& c) { c.m_sortCriterion = 1; });
  startAndLogin();
  TaskBoardView* board = openBoard(stack.get());
  auto* criterionButton = findOfType<SelectSortCriterionButton>(board);
  auto* orderButton = findOfType<ToggleSortOrderButton>(board);
  ASSERT_TRUE(criterionButton && orderButton);
  EXPECT_EQ(criterionButton->text(), QStringLiteral("by creator"));
  // The button's menu, as a click opens it, and the row chosen in it with the mouse.
  const auto choose = [&](const QString& row) {
    QTest::mouseClick(criterionButton, Qt::LeftButton, {}, criterionButton->rect().center());
    view_util_test::nextTurns();
    // Several menus may exist at once; the open one is recognised by being visible. The full list
    // of rows is checked each time, before the click, because the click closes the menu.
    MMenu* menu = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
      if (auto* shown = qobject_cast<MMenu*>(widget); shown && shown->isVisible()) menu = shown;
    }
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(noteMenuRows(menu), (QStringList{"By creation time", "By creator", "By assignee", "By priority",
                                               "By issue type"}));
    clickNoteMenuRow(menu, row);
    view_util_test::nextTurns();
  };
  QSignalSpy updates(profile(), &Profile::profileUpdated);
  // This criterion is already stored. Choosing it again must not save the section, so the spy
  // stays empty even after the turns that choose() lets pass.
  choose(QStringLiteral("By creator"));
  EXPECT_EQ(updates.size(), 0);
  choose(QStringLiteral("By priority"));
  EXPECT_EQ(criterionButton->text(), QStringLiteral("by priority"));
  EXPECT_EQ(TaskBoardConfig::getFrom(profile()).m_sortCriterion, 3);
  // Two clicks go from ascending to descending and back. The criterion has to stay at 3 through
  // both, which shows that the order button changes its own field and leaves the rest of the
  // section alone.
  orderButton->click();
  EXPECT_EQ(TaskBoardConfig::getFrom(profile()).m_sortOrder, Qt::DescendingOrder);
  orderButton->click();
  EXPECT_EQ(TaskBoardConfig::getFrom(profile()).m_sortOrder, Qt::AscendingOrder);
  EXPECT_EQ(TaskBoardConfig::getFrom(profile()).m_sortCriterion, 3);
}

TEST_F(TaskBoardPeerTest, TheSectionSurvivesARestartOfTheProfile) {
  startAndLogin();
  store([](TaskBoardConfig& c) {
    c.m_selectedIssueStatuses = FlatSet<IssueStatus>{IssueStatus::Done};
    c.m_selectedRoomIds = FlatSet<qint64>{kOpsRoom};
    c.m_sortOrder = Qt::DescendingOrder;
  });
  // The reference for the two comparisons below, with three fields that differ from their
  // defaults, so a section that was silently reset would be noticed.
  const TaskBoardConfig stored = TaskBoardConfig::getFrom(profile());
  EXPECT_EQ(stored.m_selectedRoomIds, FlatSet<qint64>{kOpsRoom});
  // What a restarted profile reads from the settings store.
  ConfigSections fresh(QList<ConfigSection*>{new TaskBoardConfig()});
  // Reads the settings group of this profile into a new set of sections, past the section the live
  // profile holds in memory. Equality therefore shows that the values were really written and can
  // be read back.
  application_config_core_impl::ConfigSectionUtil::load(Profile::settingsGroup(profile()->profileName()), &fresh);
  EXPECT_TRUE(TaskBoardConfig::getFrom(fresh) == stored);
  // A second view registers the section again without changing anything.
  TaskBoardView* board = openBoard(stack.get());
  // No issue is seeded, and the stored status filter leaves one column. A board that fell back to
  // the defaults would show six.
  EXPECT_EQ(boardText(board), QStringList{"Done - 0: "});
  EXPECT_TRUE(TaskBoardConfig::getFrom(profile()) == stored);
}

TEST_F(TaskBoardPeerTest, DraggingANoteToAnotherColumnChangesItsStatusOnTheServerForBothBoards) {
  seedIssue(7051, kAlice, IssueStatus::Backlog, QStringLiteral("Drag me"));
  seedIssue(7052, kAlice, IssueStatus::Done);
  startAndLogin(true);
  TaskBoardView* aliceBoard = openBoard(stack.get());
  TaskBoardView* bobBoard = openBoard(bobStack.get());
  // An issue posted by bob after the boards opened appears on alice's board.
  const TextMessage posted = peer->postIssue(kBob, kTeamRoom, QStringLiteral("Posted later"), IssueType::Bug,
                                             IssueStatus::ToVerify, TextMessagePriority::High, {kAlice});
  // The peer chooses the id of the posted issue, so the expected boards are put together from the
  // returned message.
  ASSERT_FALSE(posted.isNull());
  const QStringList before = {"Backlog - 1: 7051", "To Do - 0: ", "In Progress - 0: ",
                              "To Verify - 1: " + QString::number(posted.textMessageId()), "Done - 1: 7052",
                              "Declined - 0: "};
  EXPECT_TRUE(waitForBoard(aliceBoard, before)) << boardText(aliceBoard).join(" | ").toStdString();
  EXPECT_TRUE(waitForBoard(bobBoard, before)) << boardText(bobBoard).join(" | ").toStdString();

  // A drag belongs to the pile it starts in: the request further down is made through the routine
  // of the backlog pile and gets the target pile as an argument.
  StickyNotePile* backlog = rackOf(aliceBoard)->findColumnWidget(IssueStatus::Backlog)->pile();
  StickyNotePile* inProgress = rackOf(aliceBoard)->findColumnWidget(IssueStatus::InProgress)->pile();
  StickyNoteWidget* note = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (note = backlog->findStickyNoteWidgetByTextMessageId(7051)) != nullptr; }));
  ASSERT_TRUE(waitUntil([&] { return note->isInitialized(); }));

  // Over its own column the drop is ignored; over another it is accepted; foreign data never.
  QMimeData noteData;
  // The payload is the issue's id as decimal text under the board's own MIME type. The foreign
  // data carries the same digits as plain text, so a refusal can only come from the type and not
  // from the content.
  noteData.setData(StickyNoteDnDMimeType, QByteArrayLiteral("7051"));
  QMimeData foreign;
  foreign.setText(QStringLiteral("7051"));
  struct DropCase {
    StickyNotePile* pile;
    const QMimeData* data;
    bool accepted;
    Qt::DropAction action;
  };
  // (A synthesised event has no drag source, so the own-column case needs a real drag.)
  for (const DropCase& c : {DropCase{inProgress, &noteData, true, Qt::MoveAction},
                            DropCase{inProgress, &foreign, false, Qt::MoveAction},
                            DropCase{backlog, &foreign, false, Qt::MoveAction}}) {
    QDragMoveEvent move(QPoint(10, 10), Qt::MoveAction, c.data, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that isAccepted() afterwards shows the decision of the drag routine and
    // not the state in which the event was created.
    move.setAccepted(false);
    // The filter reports the event as handled in all three cases, the refused ones included;
    // accepting or not is told through the event alone.
    EXPECT_TRUE(c.pile->dragAndDropRoutine()->eventFilter(c.pile, &move));
    EXPECT_EQ(move.isAccepted(), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(move.dropAction(), c.action);
    }
  }

  // The step after the drop: exactly one request with the target's status and the note's id; the
  // board itself moves nothing.
  backlog->dragAndDropRoutine()->requestStatusChange(inProgress, &noteData);
  EXPECT_EQ(boardText(aliceBoard), before);
  // Neither a drop without a target column nor one with foreign data may send anything. Both calls
  // come before the requests are counted, so the single request found below belongs to the valid
  // drop.
  backlog->dragAndDropRoutine()->requestStatusChange(nullptr, &noteData);
  backlog->dragAndDropRoutine()->requestStatusChange(inProgress, &foreign);
  ASSERT_TRUE(waitUntil([&] { return !peer->receivedMessages(NetworkMessageType::SetIssueStatusRequest).isEmpty(); }));
  const auto requests = peer->receivedMessages(NetworkMessageType::SetIssueStatusRequest);
  ASSERT_EQ(requests.size(), 1);
  // The cast relies on receivedMessages() having filtered by exactly this message type.
  const auto& request = static_cast<const SetIssueStatusRequest&>(*requests.first());
  EXPECT_EQ(request.textMessageId(), 7051);
  EXPECT_EQ(request.issueStatus(), IssueStatus::InProgress);

  // The board moved nothing itself; the server's update moves the note on both boards.
  const QStringList after = {"Backlog - 0: ", "To Do - 0: ", "In Progress - 1: 7051",
                             "To Verify - 1: " + QString::number(posted.textMessageId()), "Done - 1: 7052",
                             "Declined - 0: "};
  EXPECT_TRUE(waitForBoard(aliceBoard, after)) << boardText(aliceBoard).join(" | ").toStdString();
  EXPECT_TRUE(waitForBoard(bobBoard, after)) << boardText(bobBoard).join(" | ").toStdString();
}

TEST_F(TaskBoardPeerTest, NoDragWithoutTheRightAndARefusedChangeLeavesTheBoards) {
  // Members may change their own and their assigned issues only.
  RoomPermissions basic = RoomPermissions::allGranted();
  // One right is taken away from the full set. Alice neither wrote Bob's issue nor is she assigned
  // to it, so the missing right matters for 7061 and not for her own 7062.
  basic.setState(RoomPermissionKey::CanChangePropertiesOfUnrelatedIssues, PermissionState::Denied);
  peer->setBasicPublicRoomPermissions(basic);
  seedIssue(7061, kBob, IssueStatus::Backlog, QStringLiteral("Bob's own"));
  seedIssue(7062, kAlice, IssueStatus::Backlog, QStringLiteral("Alice's own"));
  startAndLogin(true);
  TaskBoardView* aliceBoard = openBoard(stack.get());
  TaskBoardView* bobBoard = openBoard(bobStack.get());
  StickyNotePile* backlog = rackOf(aliceBoard)->findColumnWidget(IssueStatus::Backlog)->pile();
  StickyNoteWidget* bobsNote = nullptr;
  StickyNoteWidget* alicesNote = nullptr;
  // Both notes must have finished building before the mouse events are sent, so that the missing
  // drag on Bob's note is due to the right and not to a note that is not ready.
  ASSERT_TRUE(waitUntil([&] {
    bobsNote = backlog->findStickyNoteWidgetByTextMessageId(7061);
    alicesNote = backlog->findStickyNoteWidgetByTextMessageId(7062);
    return bobsNote && alicesNote && bobsNote->isInitialized() && alicesNote->isInitialized();
  }));
  QSignalSpy bobsDrags(bobsNote, &StickyNoteWidget::dragStarted);
  QSignalSpy alicesDrags(alicesNote, &StickyNoteWidget::dragStarted);
  // A press and a long enough move with the left button held is a drag gesture.
  for (StickyNoteWidget* note : {bobsNote, alicesNote}) {
    // From (20, 20) to (80, 60) is 60 + 40 = 100 pixels in Manhattan length, far above Qt's usual
    // start distance for a drag of 10.
    QTest::mousePress(note, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Built by hand to state the held button: a move names no button that caused it, and the left
    // one appears in the set of pressed buttons. Without that the note would see a plain hover.
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 60), note->mapToGlobal(QPointF(80, 60)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(note, &move);
    // Ends the gesture, so the press on the next note starts from a clean state.
    QTest::mouseRelease(note, Qt::LeftButton, Qt::NoModifier, QPoint(80, 60));
  }
  // The spy on Bob's note stays empty, while alice's note reports one drag that carries its own
  // id.
  EXPECT_EQ(bobsDrags.size(), 0);
  ASSERT_EQ(alicesDrags.size(), 1);
  EXPECT_EQ(alicesDrags.first().at(0).toLongLong(), 7062);

  const QStringList before = boardText(aliceBoard);
  // Set up before the request is made, and for the next request of this type only. The call on the
  // drag routine then goes past the check at the start of a drag and tests what the client does
  // with a refusal.
  peer->refuseNextRequest(NetworkMessageType::SetIssueStatusRequest, QStringLiteral("Not now."));
  QMimeData noteData;
  noteData.setData(StickyNoteDnDMimeType, QByteArrayLiteral("7062"));
  backlog->dragAndDropRoutine()->requestStatusChange(rackOf(aliceBoard)->findColumnWidget(IssueStatus::Done)->pile(),
                                                     &noteData);
  ASSERT_TRUE(waitUntil([&] { return !peer->receivedMessages(NetworkMessageType::SetIssueStatusRequest).isEmpty(); }));
  view_util_test::nextTurns();
  // A refusal changes no issue, so it must not arm a refresh either. Both boards and the peer's
  // store keep the old status.
  EXPECT_FALSE(rackOf(aliceBoard)->refreshTimer()->isActive());
  EXPECT_EQ(boardText(aliceBoard), before);
  EXPECT_EQ(boardText(bobBoard), before);
  EXPECT_EQ(peer->store().textMessage(7062).properties().issueStatus(), IssueStatus::Backlog);
}

TEST_F(TaskBoardPeerTest, ARightClickOpensTheNotesMenuWhichAccentsTheNoteAndCopiesTheStoredText) {
  // The text holds markup and a user reference. The clipboard has to receive exactly this source
  // and not the text as the note displays it.
  seedIssue(7071, kAlice, IssueStatus::ToDo, QStringLiteral("**Bold** for @user#502"));
  startAndLogin();
  TaskBoardView* board = openBoard(stack.get());
  StickyNotePile* pile = rackOf(board)->findColumnWidget(IssueStatus::ToDo)->pile();
  StickyNoteWidget* note = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (note = pile->findStickyNoteWidgetByTextMessageId(7071)) && note->isInitialized(); }));
  StickyNoteContextMenu* menu = rightClickNote(note);
  ASSERT_NE(menu, nullptr);
  const QStringList rows = noteMenuRows(menu);
  ASSERT_GE(rows.size(), 3);
  // The first two rows are fixed. The row for editing is looked for anywhere in the list, so rows
  // added further down do not break the test.
  EXPECT_EQ(rows.mid(0, 2), (QStringList{"Show in Room", "Copy issue text"}));
  EXPECT_TRUE(rows.contains(QStringLiteral("Edit Text Message"))) << rows.join(QStringLiteral(", ")).toStdString();
  // While the menu is open its note is accented. The accent is looked up by entity type and
  // message id, and it has to disappear together with the menu, as checked below.
  EXPECT_TRUE(EntityAccents::instance(stack->viewContext)->isEntityAccented(EntityType::TextMessage, 7071));
  QApplication::processEvents();
  writeScreenshot(note, QStringLiteral("task_board_note_accented"));
  // A known content before the click, so the later comparison shows that the menu row replaced it.
  QApplication::clipboard()->setText(QStringLiteral("before"));
  // Guarded, because the menu deletes itself after its row was chosen and the plain pointer would
  // dangle.
  const QPointer<StickyNoteContextMenu> shown = menu;
  clickNoteMenuRow(menu, QStringLiteral("Copy issue text"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("**Bold** for @user#502"));
  ASSERT_TRUE(waitUntil([&] { return shown.isNull(); })) << "the menu goes after its row";
  EXPECT_FALSE(EntityAccents::instance(stack->viewContext)->isEntityAccented(EntityType::TextMessage, 7071));

  // Once the message is gone the clipboard keeps what the user had there.
  auto* lateMenu = new StickyNoteContextMenu(424242, stack->viewContext, note);
  QApplication::clipboard()->setText(QStringLiteral("user's own"));
  lateMenu->onCopyIssueMessageTextActionTriggered();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("user's own"));
  delete lateMenu;
}

TEST_F(TaskBoardPeerTest, ExportWritesTheFilteredIssuesGroupedByStatus) {
  // Seeded out of order on purpose for the checks: by status the rows must read 7082 (Backlog),
  // 7081 (To Do), 7083 (Done), which is neither the order of seeding nor that of the ids.
  seedIssue(7083, kBob, IssueStatus::Done, QStringLiteral("third, done"));
  seedIssue(7081, kAlice, IssueStatus::ToDo, QStringLiteral("first"));
  seedIssue(7082, kAlice, IssueStatus::Backlog, QStringLiteral("=danger"), TextMessagePriority::Normal,
            IssueType::Task, {kBob, kCarol});
  // In the same column as 7082 but in the other room. The stored room filter has to keep it out of
  // the file as it keeps it off the board.
  seedIssue(7084, kAlice, IssueStatus::Backlog, QStringLiteral("filtered out"), TextMessagePriority::Normal,
            IssueType::Task, {}, kOpsRoom);
  store([](TaskBoardConfig& c) { c.m_selectedRoomIds = FlatSet<qint64>{kTeamRoom}; });
  startAndLogin();
  TaskBoardView* board = openBoard(stack.get());
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("issues.csv"));
  int asked = 0;
  // Takes the place of the file dialog, which would otherwise block the test. Counting the calls
  // shows when the export really begins.
  ExportToCsvButton::setSaveFileNameProvider([&](QWidget*) {
    ++asked;
    return path;
  });
  auto* button = findOfType<ExportToCsvButton>(board);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Export"));
  button->click();
  EXPECT_EQ(asked, 0);  // the export starts on the next turn, not inside the click
  ASSERT_TRUE(waitUntil([&] { return asked == 1; }));
  // The file is written on the global thread pool. The job starts only once the path is known, so
  // the test first waits for the question and then for the pool; the other way round it could find
  // the pool still idle.
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10'000));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QList<QStringList> records;
  ASSERT_TRUE(task_board_test::readStrictCsv(file.readAll().mid(3), &records));
  // One header and three issues; the fourth issue belongs to the room that is filtered out.
  ASSERT_EQ(records.size(), 4);
  QStringList firstColumns;
  // Skips the header and joins the fields for id, room, creator, assignees and text. An issue
  // without assignees gives an empty field, as in "7081|Team|alice||first". The text "=danger"
  // comes out with an apostrophe in front, so that a spreadsheet does not read it as a formula,
  // and the comma in "third, done" stays inside its field.
  for (const QStringList& record : records.mid(1)) {
    firstColumns << record[0] + QLatin1Char('|') + record[1] + QLatin1Char('|') + record[2] + QLatin1Char('|') +
                        record[7] + QLatin1Char('|') + record[8];
  }
  EXPECT_EQ(firstColumns, (QStringList{"7082|Team|alice|Bob,carol|'=danger", "7081|Team|alice||first",
                                       "7083|Team|Bob||third, done"}));

  // A cancelled dialog writes nothing.
  ExportToCsvButton::setSaveFileNameProvider([&](QWidget*) {
    ++asked;
    return QString();
  });
  // The file of the first export has to go, or the check below would find it and say nothing about
  // the cancelled one.
  QFile::remove(path);
  button->onClicked();
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10'000));
  EXPECT_FALSE(QFile::exists(path));

  // A file that cannot be written: the user is told, with the path.
  const QString unwritable = dir.filePath(QStringLiteral("no such folder/<issues>.csv"));
  ExportToCsvButton::setSaveFileNameProvider([&](QWidget*) { return unwritable; });
  button->onClicked();
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10'000));
  MMessageBox* box = nullptr;
  // The failure is found on a worker thread and the box belongs to the GUI thread, so it may
  // appear some turns after the pool is done.
  ASSERT_TRUE(waitUntil([&] {
    for (QWidget* widget : QApplication::allWidgets()) {
      if (auto* found = dynamic_cast<MMessageBox*>(widget)) box = found;
    }
    return box != nullptr;
  }));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Export"));
  EXPECT_FALSE(QFile::exists(unwritable));
}

// A file dialog without an existing folder of its own opens in the folder that the process's last
// one showed: another profile's media cache, say. The export starts in the documents folder, and
// where the profile saves while there is none.
TEST_F(TaskBoardPeerTest, TheExportDialogStartsInTheDocumentsFolderElseWhereTheProfileSaves) {
  startAndLogin();
  auto* button = findOfType<ExportToCsvButton>(openBoard(stack.get()));
  ASSERT_NE(button, nullptr);
  QTemporaryDir otherProfilesCache;
  QTemporaryDir downloads;
  QTemporaryDir chosen;
  {
    // A dialog that is only created, pointed at a folder and destroyed again: enough for Qt to
    // remember that folder as the last one visited in this process.
    QFileDialog visited;
    visited.setDirectory(otherProfilesCache.path());
  }
  Profile* profile = stack->viewContext->profile();
  // Kept to put the profile's folders back at the end, because the profile is shared with the
  // tests that follow.
  const FoldersConfig stored = FoldersConfig::getFrom(profile);
  FoldersConfig folders = stored;
  folders.setDownloadDirPath(downloads.path());
  folders.saveTo(profile);
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A guard and not just a precondition: the cleanup below removes this folder with all its
  // content. If it existed already, the test has to stop here, before the scope guard is set up.
  ASSERT_FALSE(QFileInfo::exists(documents));
  // Runs on each way out from here, a failed ASSERT included, since that is a plain return from
  // the function.
  const auto restore = qScopeGuard([&] {
    stored.saveTo(profile);
    QDir(documents).removeRecursively();
  });

  // Runs the dialog as the button does; the answer closes it.
  QString shownFolder;
  QString proposedFile;
  auto ask = [&](const std::function<void(QFileDialog*)>& answer) {
    // getSaveFileName() blocks in the dialog's own event loop. The timer is set before the call
    // and fires inside that loop, when the dialog is the active modal widget. Capturing by
    // reference is fine because this frame stays alive until the dialog has been answered.
    QTimer::singleShot(0, button, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // What the dialog shows is noted before the answer closes it. value(0) gives an empty string
      // when nothing is proposed.
      shownFolder = dialog->directory().absolutePath();
      proposedFile = dialog->selectedFiles().value(0);
      answer(dialog);
    });
    return button->getSaveFileName();
  };
  auto reject = [](QFileDialog* dialog) { dialog->reject(); };

  // The rows build on each other and have to stay in this order. First the download folder stands
  // in for the missing documents folder. Then a file is saved elsewhere, and the next dialog opens
  // there. At last the documents folder is created, and it wins even over the folder of the last
  // save.
  const struct {
    const char* name;
    std::function<void()> before;
    QString folder;
  } cases[] = {
      {"no documents folder", [] {}, downloads.path()},
      {"no documents folder, after the user saved elsewhere",
       [&] {
         EXPECT_EQ(ask([&](QFileDialog* dialog) {
                     dialog->selectFile(chosen.filePath("board.csv"));
                     // accept() is protected in QFileDialog but public in QDialog; the call
                     // through the base class still reaches the dialog's own version, as the
                     // method is virtual.
                     static_cast<QDialog*>(dialog)->accept();
                   }),
                   chosen.filePath("board.csv"));
       },
       chosen.path()},
      {"a documents folder", [&] { ASSERT_TRUE(QDir().mkpath(documents)); }, documents},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    // The dialog under test is cancelled, so it gives an empty name and leaves no chosen file
    // behind for the next row.
    EXPECT_EQ(ask(reject), QString());
    EXPECT_EQ(shownFolder, QDir(c.folder).absolutePath());
    EXPECT_EQ(proposedFile, QDir(c.folder).absoluteFilePath("issues.csv"));
  }
}

TEST_F(TaskBoardPeerTest, OnlyChangesThatMoveAnIssueRefreshTheBoard) {
  seedIssue(7091, kAlice, IssueStatus::ToDo, QStringLiteral("shown"), TextMessagePriority::Normal, IssueType::Task,
            {kBob});
  seedIssue(7092, kAlice, IssueStatus::ToDo, QStringLiteral("hidden by the filter"), TextMessagePriority::Normal,
            IssueType::Task, {kCarol});
  store([](TaskBoardConfig& c) {
    // The board shows Bob's issue only. Changes to 7092 therefore concern an issue that is not on
    // the board, and deleting it is still expected to refresh. Sorting by priority means that a
    // new text cannot move a note.
    c.m_selectedAssigneesUserIds = FlatSet<qint64>{kBob};
    c.m_sortCriterion = IssueSortCriterion::ByPriority;
  });
  startAndLogin();
  TaskBoardView* board = openBoard(stack.get());
  RefreshTimer* timer = rackOf(board)->refreshTimer();
  // settle() has served the pending refresh, so an active timer later on can only come from the
  // change under test.
  ASSERT_FALSE(timer->isActive());
  QSignalSpy engineEvents(stack->engine(), &Engine::engineEvent);
  struct Case {
    const char* name;
    std::function<void()> change;
    bool refreshes;
  };
  const QList<Case> cases = {
      {"a regular message", [&] { peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("hi")); }, false},
      {"the text of a shown issue", [&] { peer->editTextMessage(7091, QStringLiteral("new text")); }, false},
      {"another profile section", [&] {
         // Saving another section raises the same profileUpdated signal as the board's own
         // section. The board has to tell them apart and stay quiet.
         FoldersConfig folders = FoldersConfig::getFrom(profile());
         folders.setDownloadDirPath(QStringLiteral("/tmp/elsewhere"));
         folders.saveTo(profile());
       }, false},
      {"an issue posted", [&] {
         peer->postIssue(kBob, kTeamRoom, QStringLiteral("new"), IssueType::Bug, IssueStatus::Backlog,
                         TextMessagePriority::Low, {});
       }, true},
      {"an issue deleted", [&] { peer->deleteTextMessage(7092); }, true},
  };
  // The delay may run out while the test waits, and then the timer is idle again although a
  // refresh took place. Counting timeouts as well catches that case.
  QSignalSpy refreshes(timer, &RefreshTimer::timeout);
  QSignalSpy profileUpdates(profile(), &Profile::profileUpdated);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before each change, so the wait below ends with this change's own event and not with
    // one from the previous row.
    engineEvents.clear();
    refreshes.clear();
    profileUpdates.clear();
    c.change();
    // The change has reached the engine or the profile.
    EXPECT_TRUE(waitUntil([&] { return !engineEvents.isEmpty() || !profileUpdates.isEmpty(); }));
    view_util_test::nextTurns();
    EXPECT_EQ(timer->isActive() || !refreshes.isEmpty(), c.refreshes);
    // Drops a refresh that is still pending, so the next row starts with an idle timer.
    timer->stop();
  }
}

// "Show in Room" and the edit row of the note's menu, chosen with the mouse, close a board shown
// over the main window and leave one in its own window open.
TEST_F(TaskBoardPeerTest, ShowInRoomAndEditingCloseABoardShownOverTheMainWindowOnly) {
  seedIssue(7101, kAlice, IssueStatus::ToDo);
  startAndLogin();
  // Two rows of the menu times two ways of showing the board make four rounds, each with a new
  // board and tool widget.
  for (const QString& row : {QStringLiteral("Show in Room"), QStringLiteral("Edit Text Message")}) {
    for (bool inOwnWindow : {false, true}) {
      SCOPED_TRACE((row + (inOwnWindow ? QStringLiteral(", own window") : QStringLiteral(", overlay"))).toStdString());
      TaskBoardView* board = TaskBoardView::createImpl(stack->viewContext, stack->mainWidget());
      // Guarded, because in the overlay rounds the menu row makes the tool widget go away by
      // itself, and the test reads that from the pointer turning null.
      QPointer<ToolWidget> toolWidget = new ToolWidget(
          board, stack->mainWidget(), ToolWidgetKey(QStringLiteral("TaskBoardView"), QStringLiteral("alice")));
      toolWidget->setInToolWindowIfOnDesktop(inOwnWindow);
      toolWidget->popup();
      ASSERT_TRUE(settle(board));
      StickyNotePile* pile = rackOf(board)->findColumnWidget(IssueStatus::ToDo)->pile();
      StickyNoteWidget* note = nullptr;
      ASSERT_TRUE(waitUntil([&] { return (note = pile->findStickyNoteWidgetByTextMessageId(7101)) != nullptr; }));
      QApplication::setActiveWindow(note->window());
      // Placed before the click, as the request may be emitted while the click is handled.
      QSignalSpy shown(stack->viewContext.data(), &ViewContext::showRoomWidgetRequested);
      StickyNoteContextMenu* menu = rightClickNote(note);
      ASSERT_NE(menu, nullptr);
      clickNoteMenuRow(menu, row);
      if (row == QStringLiteral("Show in Room")) {
        EXPECT_EQ(shown.size(), 1);
      }
      view_util_test::nextTurns();
      // An overlay covers the room the user asked to see, so it has to close; a board in its own
      // window covers nothing and stays.
      EXPECT_EQ(toolWidget.isNull(), !inOwnWindow);
      // Removes the board that stayed open in the own-window rounds; after an overlay round the
      // pointer is null and this does nothing.
      delete toolWidget.data();
      view_util_test::nextTurns();
    }
  }
}

TEST_F(TaskBoardPeerTest, ANoteInitialisesAfterItsFirstPaintAndShowsWholeLinesOnly) {
  seedIssue(7111, kAlice, IssueStatus::ToDo, QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix\nseven\neight"));
  startAndLogin();
  // A note on its own, without a pile, so the test decides when it is painted.
  StickyNoteWidget note(7111, stack->viewContext, nullptr);
  note.resize(240, 160);
  EXPECT_FALSE(note.isInitialized());
  QImage image(note.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // Rendering into an image counts as the first paint. The note must not build its content inside
  // that paint but on a later turn, hence the check directly after it and the wait further down.
  note.render(&image);
  EXPECT_FALSE(note.isInitialized());
  view_util_test::nextTurns();
  ASSERT_TRUE(waitUntil([&] { return note.isInitialized(); }));
  // Taken once, as resizing changes only the height and the text starts at the same place below
  // the rows.
  const int lineHeight = QFontMetrics(note.font()).height();
  const int top = note.textRect().top();
  // Heights that leave room for none, one and a half, and two and a half lines below the rows.
  for (double lines : {0.5, 1.5, 2.5}) {
    SCOPED_TRACE(lines);
    // Adds up the fixed parts around the text and the wanted share of lines. With a line height of
    // 16, 1.5 lines leave 24 pixels, of which the text rectangle may use 16 for one whole line;
    // 0.5 lines leave 8 pixels and so no line at all. The issue has eight lines, so the height is
    // the limit each time.
    const int noteHeight = top + int(lines * lineHeight) + note.layout()->contentsMargins().bottom() +
                           note.contentsMargins().bottom() + 1;
    note.resize(240, noteHeight);
    const QRect text = note.textRect();
    EXPECT_EQ(text.height() % lineHeight, 0);
    EXPECT_EQ(text.height() / lineHeight, int(lines));
  }
}

// Bob's issue names local files in its markup, its room's name and Bob's nickname carry markup: the
// note paints the plain text without opening any of them, and its tool tips show the names as
// written.
TEST_F(TaskBoardPeerTest, ANoteOfMarkupNamingLocalFilesOpensNoneAndItsToolTipsShowNamesAsWritten) {
  constexpr qint64 kHostileRoom = 8103;
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  // The room's name points at the trap's FIFO and the nickname at its file, so names and message
  // text each refer to something local that must stay unopened.
  const QString roomName = QStringLiteral("<b>x</b><img src=\"%1\">").arg(trap.fifoPath());
  const QString nickname = QStringLiteral("<i>Bob</i><img src=\"%1\">").arg(trap.filePath());
  peer->store().addRoom(kHostileRoom, roomName, true, {kAlice, kBob});
  User bob = peer->store().user(kBob);
  UserProperties properties = bob.properties();
  properties.setNickname(nickname);
  // The user is written back with all fields unchanged except the properties, so the login of the
  // account still works.
  peer->store().putUser(User(bob.userId(), bob.userName(), bob.passwordHash(), bob.status(), bob.isAdmin(),
                             properties, bob.createdUtcMillis(), bob.lastModifiedUtcMillis()));
  // Built by hand, because seedIssue() always writes plain text and these two issues have to be
  // HTML and Markdown.
  for (const auto& [id, markup, text] : {std::tuple{qint64(7201), TextMarkupType::TextHtml, trap.html()},
                                         std::tuple{qint64(7202), TextMarkupType::TextMarkdown, trap.markdown()}}) {
    TextMessageProperties issue;
    issue.setIssueStatus(IssueStatus::ToDo);
    issue.setIssueType(IssueType::Task);
    issue.setPriority(TextMessagePriority::Normal);
    peer->store().putTextMessage(TextMessage(id, kBob, kHostileRoom, 0, TextMessageType::Issue, markup, text, issue,
                                             1'760'000'000'000LL + id, 1'760'000'000'000LL + id));
  }
  startAndLogin();
  for (const qint64 id : {qint64(7201), qint64(7202)}) {
    SCOPED_TRACE(id);
    StickyNoteWidget note(id, stack->viewContext, nullptr);
    note.resize(240, 160);
    // The first grab is the paint after which the note initialises. Only the second one paints the
    // issue's text, so the trap is checked after that one; an empty list means that nothing was
    // opened.
    note.grab();
    view_util_test::nextTurns();
    ASSERT_TRUE(waitUntil([&] { return note.isInitialized(); }));
    note.grab();
    EXPECT_EQ(trap.check(), QStringList());
    // The parts have no meta-object of their own: findChild<T> cannot tell them apart.
    const task_board_view_impl::CreatorUserWidget* creator = nullptr;
    const task_board_view_impl::ShowInRoomLabel* showInRoom = nullptr;
    for (QWidget* child : note.findChildren<QWidget*>()) {
      if (auto* found = dynamic_cast<task_board_view_impl::CreatorUserWidget*>(child)) creator = found;
      if (auto* found = dynamic_cast<task_board_view_impl::ShowInRoomLabel*>(child)) showInRoom = found;
    }
    ASSERT_NE(creator, nullptr);
    // The comparison uses the text as the tool tip displays it. The nickname has to come out with
    // its tags as readable characters, which it would not if the tool tip had taken them as
    // formatting.
    EXPECT_TRUE(shownAutoText(creator->toolTip()).endsWith(nickname))
        << creator->toolTip().toStdString() << " / " << shownAutoText(creator->toolTip()).toStdString();
    ASSERT_NE(showInRoom, nullptr);
    EXPECT_EQ(shownAutoText(showInRoom->toolTip()), QString::number(id) + QLatin1Char(' ') + roomName);
  }
}

TEST_F(TaskBoardPeerTest, ABoardInsideACarouselGetsABackButtonFirst) {
  startAndLogin();
  struct Case {
    bool inCarousel;
    bool backButtonFirst;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.inCarousel);
    // Both possible parents are made anew in each round, and the board is deleted before they go
    // out of scope.
    CarouselWidget carousel;
    QWidget plain;
    TaskBoardView* board = TaskBoardView::createImpl(stack->viewContext, c.inCarousel ? static_cast<QWidget*>(&carousel) : &plain);
    auto* toolBar = findOfType<task_board_view_impl::ToolBar>(board);
    ASSERT_NE(toolBar, nullptr);
    QWidget* first = nullptr;
    // Layout items such as spacers have no widget and are passed over, so this finds the first
    // real widget of the tool bar.
    for (int i = 0; i < toolBar->layout()->count() && !first; ++i) first = toolBar->layout()->itemAt(i)->widget();
    // In a plain parent the first widget is the sort control. In a carousel a button stands in
    // front of it, so the same two casts give the opposite answers.
    EXPECT_EQ(dynamic_cast<task_board_view_impl::SortByWidget*>(first) == nullptr, c.backButtonFirst);
    EXPECT_EQ(qobject_cast<MButton*>(first) != nullptr, c.backButtonFirst);
    delete board;
  }
}

// The only widget of that class alive anywhere in the application, once exactly one is.
template <class T>
T* theOnlyWidget() {
  // Gives null for none and also for more than one, so a caller that polls keeps waiting while an
  // older widget of the same class is still being destroyed, instead of picking one of the two at
  // random.
  T* found = nullptr;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* typed = qobject_cast<T*>(widget)) {
      if (found) return nullptr;
      found = typed;
    }
  }
  return found;
}

TEST_F(TaskBoardPeerTest, ANotesStatusButtonAsksTheServerAndTheUpdateMovesTheNote) {
  seedIssue(7301, kAlice, IssueStatus::Backlog, QStringLiteral("Button me"), TextMessagePriority::High, IssueType::Bug,
            {kBob});
  startAndLogin();
  TaskBoardView* board = openBoard(stack.get());
  StickyNotePile* backlog = rackOf(board)->findColumnWidget(IssueStatus::Backlog)->pile();
  StickyNoteWidget* note = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (note = backlog->findStickyNoteWidgetByTextMessageId(7301)) && note->isInitialized(); }));

  // The value buttons show icons only and carry the stored values; the assignees keep their look.
  auto* type = note->findChild<text_message_view_kit::SetIssueTypeButton*>();
  auto* status = note->findChild<text_message_view_kit::SetIssueStatusButton*>();
  auto* priority = note->findChild<text_message_view_kit::SetTextMessagePriorityButton*>();
  auto* assignees = note->findChild<text_message_view_kit::SetIssueAssigneesButton*>();
  ASSERT_TRUE(type && status && priority && assignees);
  for (MButton* button : std::initializer_list<MButton*>{type, status, priority}) {
    EXPECT_FALSE(button->isTextVisible());
    EXPECT_EQ(button->parentWidget(), note);
  }
  EXPECT_EQ(type->toolTip(), QStringLiteral("Issue type: ") + IssueType(IssueType::Bug).displayName());
  EXPECT_EQ(status->toolTip(), QStringLiteral("Issue status: ") + IssueStatus(IssueStatus::Backlog).displayName());
  EXPECT_EQ(priority->toolTip(), QStringLiteral("Priority: ") + TextMessagePriority(TextMessagePriority::High).displayName());
  // The row sits left to right above the text, the assignees at its right end (the children show
  // on the turn after the note built them).
  ASSERT_TRUE(waitUntil([&] { return assignees->isVisible() && type->isVisible(); }));
  const QRect text = note->textRect();
  // right() is the last pixel inside the rectangle. A button that ends at 23 may be followed by
  // one that starts at 24, or at the same pixel 23, since 23 < 23 + 1 still holds.
  EXPECT_LT(type->geometry().right(), status->geometry().left() + 1);
  EXPECT_LT(status->geometry().right(), priority->geometry().left() + 1);
  EXPECT_LT(priority->geometry().right(), assignees->geometry().left());
  EXPECT_LE(assignees->geometry().bottom(), text.top());

  const QStringList before = boardText(board);
  QApplication::setActiveWindow(stack->mainWindow());
  status->click();
  text_message_view_kit::SetIssueStatusContextMenu* menu = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (menu = theOnlyWidget<text_message_view_kit::SetIssueStatusContextMenu>()); }));
  MAction* inProgress = nullptr;
  // The action is picked by the status stored in its property and not by its caption, so the test
  // does not depend on the wording of the menu.
  for (MAction* action : menu->valueActions()) {
    if (action->property(menu->propertyName()).toInt() == IssueStatus::InProgress) inProgress = action;
  }
  ASSERT_TRUE(inProgress && inProgress->isEnabled());
  // The menu may delete itself once an action was triggered. The guarded pointer lets the last
  // line of the test delete it only if it is still there.
  QPointer<QWidget> openMenu = menu;
  inProgress->trigger();
  // The board moves nothing itself; one request reaches the server.
  EXPECT_EQ(boardText(board), before);
  ASSERT_TRUE(waitUntil([&] { return !peer->receivedMessages(NetworkMessageType::SetIssueStatusRequest).isEmpty(); }));
  const auto requests = peer->receivedMessages(NetworkMessageType::SetIssueStatusRequest);
  ASSERT_EQ(requests.size(), 1);
  const auto& request = static_cast<const SetIssueStatusRequest&>(*requests.first());
  EXPECT_EQ(request.textMessageId(), 7301);
  EXPECT_EQ(request.issueStatus(), IssueStatus::InProgress);
  EXPECT_TRUE(waitForBoard(board, {"Backlog - 0: ", "To Do - 0: ", "In Progress - 1: 7301", "To Verify - 0: ",
                                   "Done - 0: ", "Declined - 0: "}))
      << boardText(board).join(" | ").toStdString();
  // The board follows the server's update, and the peer's store confirms that the new status was
  // kept there and is not just shown by the client.
  EXPECT_EQ(peer->store().textMessage(7301).properties().issueStatus(), IssueStatus::InProgress);
  delete openMenu.data();
}

TEST_F(TaskBoardPeerTest, TheRoomFilterStoresEachChangeOfTheDialogAndKeepsOnlyThoseRooms) {
  // Stored in the filter but never created on the peer, like a room the user can no longer see.
  constexpr qint64 kUnlistedRoom = 8199;
  // Team holds the newer message, so only the order by name puts Ops first.
  seedIssue(7311, kAlice, IssueStatus::ToDo, QString(), TextMessagePriority::Normal, IssueType::Task, {}, kTeamRoom,
            1'760'000'900'000LL);
  // Created earlier than Team's issue although its id is higher, so on the board 7312 stands
  // before 7311.
  seedIssue(7312, kAlice, IssueStatus::ToDo, QString(), TextMessagePriority::Normal, IssueType::Task, {}, kOpsRoom,
            1'760'000'100'000LL);
  startAndLogin();
  // A stored room that the dialog does not list is counted and kept until the first change.
  store([&](TaskBoardConfig& c) { c.m_selectedRoomIds = FlatSet<qint64>{kTeamRoom, kUnlistedRoom}; });
  view_util_test::nextTurns();
  TaskBoardView* board = openBoard(stack.get());
  auto* button = findOfType<ShowByRoomFilterButton>(board);
  ASSERT_TRUE(button);
  // The button counts the stored ids and so includes the unlisted room; the dialog below can tick
  // only the one room it knows.
  EXPECT_EQ(button->text(), QStringLiteral("Rooms: 2"));
  EXPECT_TRUE(waitForBoard(board, {"Backlog - 0: ", "To Do - 1: 7311", "In Progress - 0: ", "To Verify - 0: ",
                                   "Done - 0: ", "Declined - 0: "}))
      << boardText(board).join(" | ").toStdString();

  // It opens with the stored rooms ticked and no OK or Cancel; preparing it stores nothing.
  button->click();
  SelectRoomsDialog* dialog = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (dialog = theOnlyWidget<SelectRoomsDialog>()); }));
  QPointer<SelectRoomsDialog> openDialog = dialog;
  EXPECT_FALSE(dialog->okButton()->isVisibleTo(dialog));
  EXPECT_FALSE(dialog->cancelButton()->isVisibleTo(dialog));
  SelectRoomsWidget* rooms = dialog->selectRoomsWidget();
  EXPECT_EQ(rooms->selectedRoomIds(), FlatSet<qint64>{kTeamRoom});
  // The rows of check boxes are built on a later turn.
  QStringList roomNames;
  // The list is collected anew at each poll. The dialog may hold other check boxes, so only those
  // with the two rooms' names are taken. The comparison includes the order: Ops before Team by
  // name.
  EXPECT_TRUE(waitUntil([&] {
    roomNames.clear();
    for (MCheckBox* box : dialog->findChildren<MCheckBox*>()) {
      if (box->text() == QStringLiteral("Ops") || box->text() == QStringLiteral("Team")) roomNames << box->text();
    }
    return roomNames == QStringList({QStringLiteral("Ops"), QStringLiteral("Team")});
  })) << roomNames.join(QLatin1Char(',')).toStdString();
  view_util_test::nextTurns();
  // Opening the dialog selected Team alone. Had that been saved, the unlisted room would be lost
  // without the user having changed anything.
  EXPECT_EQ(TaskBoardConfig::getFrom(profile()).m_selectedRoomIds, (FlatSet<qint64>{kTeamRoom, kUnlistedRoom}));

  // A sender other than the room selection changes nothing.
  QMetaObject::invokeMethod(button, "onSelectedRoomIdsChanged");
  view_util_test::nextTurns();
  EXPECT_EQ(TaskBoardConfig::getFrom(profile()).m_selectedRoomIds, (FlatSet<qint64>{kTeamRoom, kUnlistedRoom}));

  // A user's click on a room's check box, found by the room's name.
  auto toggleRoom = [&](const QString& name) {
    // The check boxes are looked up at each click, so the step still works if the dialog has
    // rebuilt its rows in the meantime.
    for (MCheckBox* box : dialog->findChildren<MCheckBox*>()) {
      if (box->text() == name) {
        box->toggle();
        return true;
      }
    }
    return false;
  };
  struct Step {
    QString roomName;
    FlatSet<qint64> stored;
    QString buttonText;
    QStringList board;
  };
  // The store begins with Team and the unlisted room. Ticking Ops stores what the dialog shows,
  // Team and Ops, so the unlisted room drops out while the count stays at 2. Unticking Team leaves
  // Ops. Unticking Ops leaves an empty set, which means no filter: the button reads "All" and both
  // issues return.
  const QList<Step> steps{
      {QStringLiteral("Ops"), {kTeamRoom, kOpsRoom}, QStringLiteral("Rooms: 2"),
       {"Backlog - 0: ", "To Do - 2: 7312 7311", "In Progress - 0: ", "To Verify - 0: ", "Done - 0: ", "Declined - 0: "}},
      {QStringLiteral("Team"), {kOpsRoom}, QStringLiteral("Rooms: 1"),
       {"Backlog - 0: ", "To Do - 1: 7312", "In Progress - 0: ", "To Verify - 0: ", "Done - 0: ", "Declined - 0: "}},
      {QStringLiteral("Ops"), {}, QStringLiteral("Rooms: All"),
       {"Backlog - 0: ", "To Do - 2: 7312 7311", "In Progress - 0: ", "To Verify - 0: ", "Done - 0: ", "Declined - 0: "}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.buttonText.toStdString());
    ASSERT_TRUE(toggleRoom(step.roomName));
    // Read without waiting: the click itself has to store the selection. The button's text and the
    // board follow the profile's update and get time for it.
    EXPECT_EQ(TaskBoardConfig::getFrom(profile()).m_selectedRoomIds, step.stored);
    EXPECT_TRUE(waitUntil([&] { return button->text() == step.buttonText; })) << button->text().toStdString();
    EXPECT_TRUE(waitForBoard(board, step.board)) << boardText(board).join(" | ").toStdString();
  }
  // Without OK or Cancel nothing in this test closes the dialog, so it is deleted here, before
  // TearDown() takes down the stack it works with.
  delete openDialog.data();
  view_util_test::nextTurns();
}

// Dragging notes with the mouse as a user does, on the xcb platform inside an X server of the
// test's own: the platform's drag runs its own event loop and finds the column under the pointer,
// which the offscreen platform, whose drags end at once, cannot do.
const char* const kDragChild = "QUELDA_TASK_BOARD_DRAG_CHILD";
// Run by TaskBoardDragOnX11 below, in a child inside the X server.
const ChildOnlyCases kDragCases("TaskBoardDragTest.*", kDragChild);

// Calls back when an object gets a child.
class EventWhenChildAdded : public QObject {
 public:
  // Watches the parent through an event filter for the lifetime of this object. The event is sent
  // while the child is being added, when the child may not be fully constructed, so the callback
  // should not use it and had better put its work off to a later turn.
  EventWhenChildAdded(QObject* parent, std::function<void()> onChildAdded)
      : m_parent(parent), m_onChildAdded(std::move(onChildAdded)) {
    parent->installEventFilter(this);
  }
  ~EventWhenChildAdded() override {
    // The parent may be destroyed first; the guarded pointer is null then and there is nothing to
    // remove.
    if (m_parent) m_parent->removeEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded) m_onChildAdded();
    // Passes the event on, so watching does not change how the parent behaves.
    return false;
  }

 private:
  QPointer<QObject> m_parent;
  std::function<void()> m_onChildAdded;
};

// Runs the same fixture with real mouse events on a real X11 window. Seeding and login work as in
// the base class; boards open through openBoardOnScreen(), and notes are moved with dragNote().
class TaskBoardDragTest : public TaskBoardPeerTest {
 protected:
  void SetUp() override {
    // Checked before anything is set up. On another platform the test body is skipped after this
    // failure, and the inherited TearDown() copes with the empty members.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "runs inside TaskBoardDragOnX11";
    TaskBoardPeerTest::SetUp();
  }

  // The board of alice's stack, on the screen.
  TaskBoardView* openBoardOnScreen() {
    TaskBoardView* board = openBoard(stack.get());
    // The drag finds its target by the position on the screen, so the window has to be exposed
    // before mouse events are sent to it.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(stack->mainWindow()));
    return board;
  }

  StickyNoteWidget* noteOf(TaskBoardView* board, IssueStatus status, qint64 id) {
    StickyNotePile* pile = rackOf(board)->findColumnWidget(status)->pile();
    StickyNoteWidget* note = nullptr;
    // An uninitialised note is not ready to be dragged. The tests call this again after each drag,
    // because a refresh may have replaced the widget.
    EXPECT_TRUE(waitUntil([&] { return (note = pile->findStickyNoteWidgetByTextMessageId(id)) && note->isInitialized(); }));
    return note;
  }

  // Presses the left button on the note and moves it far enough to start a drag; once the drag
  // has begun, inside its own event loop, moves the pointer over the widget and releases the button
  // at the point there. Every event goes to the window, as the platform delivers the mouse. False
  // when no drag began.
  static bool dragNote(StickyNoteWidget* note, QWidget* over, QPoint dropAt) {
    QWidget* window = note->window();
    QWindow* handle = window->windowHandle();
    // Both points are converted to coordinates of the window before the drag starts. The note and
    // the target have to be in the same window, and the target must not move while the drag runs.
    const QPoint start = note->mapTo(window, note->textRect().center());
    const QPoint drop = over->mapTo(window, dropAt);
    bool isDropped = false;
    const auto dropThere = [&] {
      // Two moves, the first a few pixels short of the target, so the column sees the pointer
      // arrive and move before the button is released there.
      QTest::mouseMove(handle, drop - QPoint(6, 6));
      QTest::mouseMove(handle, drop);
      QTest::mouseRelease(handle, Qt::LeftButton, {}, drop);
      isDropped = true;
    };
    // The pile's drag routine makes each drag its child when the drag begins.
    StickyNotePile* pile = nullptr;
    for (QWidget* ancestor = note->parentWidget(); ancestor && !pile; ancestor = ancestor->parentWidget())
      pile = dynamic_cast<StickyNotePile*>(ancestor);
    // The callback runs in the middle of creating the drag, too early to send mouse events. The
    // timer puts the drop off until the drag's own event loop turns, and that loop is the only
    // place where it can run before the move below returns.
    EventWhenChildAdded whenDragBegins(pile->dragAndDropRoutine(), [&] { QTimer::singleShot(0, over, dropThere); });
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    // Returns once the drag is over.
    QTest::mouseMove(handle, start + QPoint(40, 30));
    // No drag began, so the button is still down. Releasing it keeps the pressed state from
    // reaching the next gesture, and the false result lets the caller's assertion stop the test.
    if (!isDropped) QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(40, 30));
    return isDropped;
  }

  // Gives the requests in the order in which the peer lists them. The pointers are borrowed from
  // the peer's messages and are read at once by the tests, which call this anew for each check.
  QList<const SetIssueStatusRequest*> statusRequests() const {
    QList<const SetIssueStatusRequest*> requests;
    for (const auto& message : peer->receivedMessages(NetworkMessageType::SetIssueStatusRequest))
      requests.append(static_cast<const SetIssueStatusRequest*>(message.data()));
    return requests;
  }
};

TEST_F(TaskBoardDragTest, ANoteDroppedOnAnotherColumnAsksTheServerOnceAndMovesWithTheUpdate) {
  seedIssue(7201, kAlice, IssueStatus::Backlog, QStringLiteral("Drag me"));
  seedIssue(7202, kAlice, IssueStatus::Done);
  startAndLogin();
  TaskBoardView* board = openBoardOnScreen();
  StickyNoteWidget* note = noteOf(board, IssueStatus::Backlog, 7201);
  ASSERT_NE(note, nullptr);
  StickyNotePile* inProgress = rackOf(board)->findColumnWidget(IssueStatus::InProgress)->pile();
  ASSERT_TRUE(dragNote(note, inProgress, inProgress->rect().center()));
  ASSERT_TRUE(waitUntil([&] { return !statusRequests().isEmpty(); }));
  // A drop must not send its request twice, for example once from the target and once from the
  // source of the drag.
  ASSERT_EQ(statusRequests().size(), 1);
  EXPECT_EQ(statusRequests().first()->textMessageId(), 7201);
  EXPECT_EQ(statusRequests().first()->issueStatus(), IssueStatus::InProgress);
  const QStringList after = {"Backlog - 0: ", "To Do - 0: ", "In Progress - 1: 7201", "To Verify - 0: ",
                             "Done - 1: 7202", "Declined - 0: "};
  EXPECT_TRUE(waitForBoard(board, after)) << boardText(board).join(" | ").toStdString();
}

TEST_F(TaskBoardDragTest, ANoteDroppedOnItsOwnColumnAsksNothing) {
  seedIssue(7211, kAlice, IssueStatus::Backlog, QStringLiteral("Stay"));
  startAndLogin();
  TaskBoardView* board = openBoardOnScreen();
  StickyNoteWidget* note = noteOf(board, IssueStatus::Backlog, 7211);
  ASSERT_NE(note, nullptr);
  StickyNotePile* backlog = rackOf(board)->findColumnWidget(IssueStatus::Backlog)->pile();
  // Low in the pile, above the board's horizontal scroll bar.
  const QRect shown = backlog->visibleRegion().boundingRect();
  ASSERT_FALSE(shown.isEmpty());
  ASSERT_TRUE(dragNote(note, backlog, QPoint(shown.center().x(), shown.bottom() - 10)));
  // A drop on another column afterwards: the only request the server gets is that one.
  note = noteOf(board, IssueStatus::Backlog, 7211);
  ASSERT_NE(note, nullptr);
  StickyNotePile* done = rackOf(board)->findColumnWidget(IssueStatus::Done)->pile();
  // Proves the absence of a request without a blind wait. Anything sent by the first drop would
  // reach the server before this drop's request, so one request in total, with the status Done,
  // means that the first drop sent nothing.
  ASSERT_TRUE(dragNote(note, done, done->rect().center()));
  ASSERT_TRUE(waitUntil([&] { return !statusRequests().isEmpty(); }));
  view_util_test::nextTurns();
  ASSERT_EQ(statusRequests().size(), 1);
  EXPECT_EQ(statusRequests().first()->issueStatus(), IssueStatus::Done);
}

// Dropped where no column takes it (the board's own tool bar), a note's drag ends without a request,
// and the board goes on: the next drag onto a column is the one the server hears of.
TEST_F(TaskBoardDragTest, ANoteDroppedWhereNoColumnTakesItAsksNothing) {
  seedIssue(7221, kAlice, IssueStatus::Backlog, QStringLiteral("Not there"));
  startAndLogin();
  TaskBoardView* board = openBoardOnScreen();
  StickyNoteWidget* note = noteOf(board, IssueStatus::Backlog, 7221);
  ASSERT_NE(note, nullptr);
  // The point (4, 4) lies in the board's upper left corner, on the tool bar. The drag itself has
  // to begin and end normally, which is why the result is asserted to be true.
  ASSERT_TRUE(dragNote(note, board, QPoint(4, 4)));
  view_util_test::nextTurns();
  EXPECT_TRUE(statusRequests().isEmpty());
  note = noteOf(board, IssueStatus::Backlog, 7221);
  ASSERT_NE(note, nullptr);
  StickyNotePile* toDo = rackOf(board)->findColumnWidget(IssueStatus::ToDo)->pile();
  ASSERT_TRUE(dragNote(note, toDo, toDo->rect().center()));
  ASSERT_TRUE(waitUntil([&] { return !statusRequests().isEmpty(); }));
  // Still one request after a successful drop: the failed one was neither sent late nor repeated.
  ASSERT_EQ(statusRequests().size(), 1);
  EXPECT_EQ(statusRequests().first()->issueStatus(), IssueStatus::ToDo);
}

TEST(TaskBoardDragOnX11, CasesPassInsideXvfb) {
  XvfbServer server;
  // The screen is larger than the board's window of 1200 by 520, so the columns used as drop
  // targets lie on it. Without a usable server the test is skipped and does not fail.
  START_XVFB_OR_SKIP(server, "1600x1000x24", 0);
  QProcessEnvironment environment = server.clientEnvironment();
  // Replaces any session bus of the machine, so the child process does not reach the desktop of
  // the user who runs the tests.
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(sealed_environment::kNoSessionBus));
  // Starts the drag cases in a child process with this environment and passes only if they pass
  // there. The filter has to match the one given to kDragCases above, and the same variable name
  // marks the child in both places.
  expectChildCasesPass(kDragChild, QStringLiteral("TaskBoardDragTest.*"), environment);
}

}  // namespace task_board_peer_test
