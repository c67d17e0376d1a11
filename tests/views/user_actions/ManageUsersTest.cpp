// The manage-users window over a profile stack logged in to the protocol peer: the column count
// follows the width, 23 users fill five columns row by row with a short last row packed left, a
// search narrows the grid to highlighted matches and clearing it restores the full order, a click
// on a card opens that user's menus, every card's mark shows the presence the server tells (of
// colleagues who share no room with the viewer too), and the window opens once per profile, for
// active administrators only.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "look/DpiInfo.h"
#include "model_types/PresenceStatus.h"
#include "protocol/PresenceStatusChangedEvent.h"
#include "support/Screenshot.h"
#include "tests/view_util/RecordingMenuMaker.h"
#include "view_util/UserPresenceIcon.h"
#include "view_util/UserPresenceIndicatorWidget.h"
#include "view_util/ViewUtilResources.h"
#include "tests/views/user_actions/UserActionsTestSupport.h"
#include "views/user_actions/UserActions.h"
#include "views/user_actions/impl/AsyncUserSorter.h"
#include "views/user_actions/impl/ManageUsers.h"
#include "views/user_view_kit/UserLabels.h"
#include "widgets/mtext_field/MLineEdit.h"
#include "widgets/pile_widget/PileWidget.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace manage_users_test {

using namespace user_actions_test;
using user_actions_impl::AsyncUserSorter;
using user_actions_impl::ManageUsersWidget;
using user_actions_impl::UserTableItemWidget;
using user_actions_impl::UserTableRowItem;
using user_actions_impl::UserTableWidget;
using view_util_test::nextTurns;
using view_util_test::RecordingMenuMaker;

// Stored for the administrator, in no room with her.
constexpr qint64 kFirstMemberId = 1101;
constexpr qint64 kSecondMemberId = 1102;

class ManageUsersPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    seedCompany(peer.get());
    // Sixteen more: 23 users in all.
    for (int i = 1; i <= 16; ++i) {
      peer->store().putUser(companyUser(1100 + i, QStringLiteral("member%1").arg(i, 2, 10, QLatin1Char('0')),
                                        QStringLiteral("Member %1").arg(i, 2, 10, QLatin1Char('0')), UserStatus::Active,
                                        false));
    }
    peer->store().setPresenceStatus(kBobId, PresenceStatus::BusyWorking);
    peer->store().setPresenceStatus(kFirstMemberId, PresenceStatus::Away);
    peer->store().setPresenceStatus(kSecondMemberId, PresenceStatus::Available);
    ASSERT_TRUE(peer->start());
    stack = loggedInStack(peer.get(), QStringLiteral("alice"));
  }

  void TearDown() override {
    window.reset();
    stack.reset();
    peer.reset();
  }

  // A shown window of the table's own, sized in dips; waits for the sorter's first list.
  ManageUsersWidget* shownWindow(int widthInDip, int heightInDip) {
    window = std::make_unique<ManageUsersWidget>(stack->viewContext);
    const DpiInfo dpi(window.get());
    window->resize(dpi.dipToLogicalX(widthInDip), dpi.dipToLogicalY(heightInDip));
    window->show();
    QSignalSpy changed(window->table()->sorter(), &AsyncUserSorter::changed);
    if (window->table()->sorter()->sortedUserIds().isEmpty()) {
      EXPECT_TRUE(changed.wait(5000));
    }
    nextTurns();
    return window.get();
  }

  QList<UserTableItemWidget*> shownCards() const {
    return findAllOf<UserTableItemWidget>(window->table()->pile()->viewport());
  }

  const SvgIcon& presenceMarkOf(qint64 userId) const {
    for (UserTableItemWidget* card : shownCards()) {
      if (card->userId() != userId) continue;
      const QList<UserPresenceIndicatorWidget*> marks = findAllOf<UserPresenceIndicatorWidget>(card);
      if (marks.size() == 1) return marks.first()->presenceIcon()->icon();
    }
    ADD_FAILURE() << "no card with one presence mark for userId=" << userId;
    static const SvgIcon none;
    return none;
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> stack;
  std::unique_ptr<ManageUsersWidget> window;
};

TEST_F(ManageUsersPeerTest, TheColumnCountFollowsTheWidthFromOneToTen) {
  UserTableWidget table(stack->viewContext, nullptr);
  EXPECT_EQ(table.numberOfColumns(), 0);
  // No columns yet: no rows, however long the list.
  EXPECT_TRUE(table.rowsOfUserIds().isEmpty());
  const DpiInfo dpi(&table);
  const int column = dpi.dipToLogicalX(200);
  const struct {
    int width;
    int columns;
  } cases[] = {{column / 2, 1}, {2 * column - 1, 1}, {2 * column, 2}, {5 * column, 5}, {5 * column + column / 2, 5},
               {10 * column, 10}, {14 * column, 10}};
  for (const auto& c : cases) {
    table.resize(c.width, 300);
    QResizeEvent event(table.size(), QSize());
    QCoreApplication::sendEvent(&table, &event);
    EXPECT_EQ(table.numberOfColumns(), c.columns) << c.width;
  }
}

TEST_F(ManageUsersPeerTest, TwentyThreeUsersFillFiveColumnsRowByRowAndTheLastRowPacksLeft) {
  ManageUsersWidget* shown = shownWindow(1010, 720);
  UserTableWidget* table = shown->table();
  ASSERT_EQ(table->numberOfColumns(), 5);
  const QList<QList<qint64>> rows = table->rowsOfUserIds();
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows.last().size(), 3);
  EXPECT_EQ(rows.first(), QList<qint64>({kAdminAlice, kErinId, kFrankId, kBobId, kGinaId}));
  EXPECT_EQ(rows.last(), QList<qint64>({1116, kCarolId, kDaveId}));
  EXPECT_EQ(table->pile()->itemCount(), 5);

  const QList<UserTableItemWidget*> cards = shownCards();
  ASSERT_EQ(cards.size(), 23);
  int lastRowLeft = INT_MAX;
  for (UserTableItemWidget* card : cards) {
    EXPECT_EQ(card->width(), cards.first()->width());
    if (card->userId() == kCarolId) lastRowLeft = std::min(lastRowLeft, card->x());
    if (card->userId() == kBobId) {
      EXPECT_EQ(card->displayNameLabel()->text(), QStringLiteral("Bob <b>Bold</b>"));
    }
  }
  EXPECT_EQ(lastRowLeft, cards.first()->width());
  writeScreenshot(shown, QStringLiteral("user_actions_manage_users_grid"));
}

TEST_F(ManageUsersPeerTest, ASearchShowsAtMostTenHighlightedMatchesAndClearingRestoresTheOrder) {
  ManageUsersWidget* shown = shownWindow(1010, 720);
  QSignalSpy changed(shown->table()->sorter(), &AsyncUserSorter::changed);
  QTest::keyClicks(shown->toolBar()->searchField(), QStringLiteral("MEM"));
  ASSERT_TRUE(waitUntil([&] { return shown->table()->sorter()->sortedUserIds().size() == 10; }));
  nextTurns();
  const QList<UserTableItemWidget*> cards = shownCards();
  ASSERT_EQ(cards.size(), 10);
  for (UserTableItemWidget* card : cards) {
    ASSERT_EQ(card->userNameLabel()->textHighlights().size(), 1);
    EXPECT_EQ(card->userNameLabel()->textHighlights().first().textStart(), 0);
    EXPECT_EQ(card->userNameLabel()->textHighlights().first().textLength(), 3);
    EXPECT_EQ(card->displayNameLabel()->textHighlights().first().textLength(), 3);
  }
  writeScreenshot(shown, QStringLiteral("user_actions_manage_users_search"));

  shown->toolBar()->searchField()->clear();
  ASSERT_TRUE(waitUntil([&] { return shown->table()->sorter()->sortedUserIds().size() == 23; }));
  nextTurns();
  EXPECT_EQ(shown->table()->rowsOfUserIds().first().first(), kAdminAlice);
  EXPECT_EQ(shown->table()->pile()->verticalOffset(), 0);
}

TEST_F(ManageUsersPeerTest, AClickOnACardOpensThatUsersMenuPaneAndARightClickItsContextMenu) {
  auto* menus = new RecordingMenuMaker(stack->viewContext);
  stack->viewContext->init(nullptr, menus);
  shownWindow(1010, 720);
  const QList<UserTableItemWidget*> cards = shownCards();
  ASSERT_FALSE(cards.isEmpty());
  UserTableItemWidget* bob = nullptr;
  UserTableItemWidget* gina = nullptr;
  for (UserTableItemWidget* card : cards) {
    if (card->userId() == kBobId) bob = card;
    if (card->userId() == kGinaId) gina = card;
  }
  ASSERT_NE(bob, nullptr);
  ASSERT_NE(gina, nullptr);
  // On the labels, as a user clicks a name, and beside them on the card.
  QTest::mouseClick(bob->displayNameLabel(), Qt::LeftButton, {}, bob->displayNameLabel()->rect().center());
  QTest::mouseClick(gina, Qt::RightButton, {}, QPoint(gina->width() - 3, gina->height() / 2));
  QTest::mouseClick(gina, Qt::LeftButton, {}, QPoint(gina->width() - 3, gina->height() / 2));
  EXPECT_EQ(menus->calls, (QStringList{QStringLiteral("userPane %1").arg(kBobId),
                                       QStringLiteral("userContext %1").arg(kGinaId),
                                       QStringLiteral("userPane %1").arg(kGinaId)}));
}

// Most of a company shares no room with its administrator: their cards ask the server for their
// presence as well as a room member's card does, and follow what it announces.
TEST_F(ManageUsersPeerTest, EveryCardsMarkShowsThePresenceTheServerTells) {
  shownWindow(1010, 720);
  const auto icon = [](PresenceStatus::Value status) -> const SvgIcon& {
    return ViewUtilResources::global().presenceStatusIcon(status);
  };
  const struct {
    qint64 userId;
    PresenceStatus::Value status;
  } told[] = {{kBobId, PresenceStatus::BusyWorking},
              {kFirstMemberId, PresenceStatus::Away},
              {kSecondMemberId, PresenceStatus::Available}};
  for (const auto& t : told) {
    EXPECT_TRUE(waitUntil([&] { return presenceMarkOf(t.userId) == icon(t.status); })) << t.userId;
  }
  // A suspended colleague's card shows the account instead.
  EXPECT_EQ(presenceMarkOf(kCarolId), ViewUtilResources::global().userStatusIcon(UserStatus::Suspended));

  QMap<long long, PresenceStatus> changed;
  changed.insert(kFirstMemberId, PresenceStatus::Sleeping);
  peer->sendToUser(kAdminAlice, PresenceStatusChangedEvent(changed));
  EXPECT_TRUE(waitUntil([&] { return presenceMarkOf(kFirstMemberId) == icon(PresenceStatus::Sleeping); }));
  EXPECT_EQ(presenceMarkOf(kSecondMemberId), icon(PresenceStatus::Available));
  writeScreenshot(window.get(), QStringLiteral("user_actions_manage_users_presence"));
}

TEST_F(ManageUsersPeerTest, OneWindowPerProfileForActiveAdministratorsOnly) {
  QAction* action = UserActions::manageUsersAction(stack->viewContext);
  EXPECT_EQ(action, UserActions::manageUsersAction(stack->viewContext));
  EXPECT_EQ(action->text(), QStringLiteral("Manage Users"));
  ASSERT_TRUE(action->isVisible());
  action->trigger();
  nextTurns();
  action->trigger();
  nextTurns();
  const QList<ManageUsersWidget*> windows = findAllOf<ManageUsersWidget>(stack->mainWindow());
  ASSERT_EQ(windows.size(), 1);
  auto* toolWidget = qobject_cast<ToolWidget*>(windows.first()->parentWidget());
  ASSERT_NE(toolWidget, nullptr);
  EXPECT_TRUE(toolWidget->isMaximizedInOverlay());
  EXPECT_TRUE(windows.first()->windowTitle().startsWith(QStringLiteral("Manage Users - ")));

  auto bob = loggedInStack(peer.get(), QStringLiteral("bob"), QStringLiteral("bobs"));
  QAction* bobs = UserActions::manageUsersAction(bob->viewContext);
  EXPECT_NE(bobs, action);
  EXPECT_FALSE(bobs->isVisible());
  EXPECT_FALSE(bobs->isEnabled());
}

}  // namespace manage_users_test
