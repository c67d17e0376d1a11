// The user selection list over a profile logged in to the peer: tiles per user, ticks by click,
// single and multiple selection, and rebuilding.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <memory>

#include "look/DpiInfo.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "view_util/ColumnFlowLayout.h"
#include "views/user_picture_kit/UserPictureWidget.h"
#include "views/user_view_kit/UserLabels.h"
#include "views/user_view_kit/UserSelectionWidget.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mcheck_box/MCheckBoxesGroup.h"

namespace user_selection_widget_test {

using view_util_test::ViewContextStack;

class UserSelectionWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob, kCarol});
    // If this or the login fails, SetUp returns early with the list still null. GoogleTest then
    // skips the test body but runs TearDown, whose resets cope with empty pointers.
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    // The main widget is the parent and owns the list, so the member is a plain pointer that is
    // valid only as long as the stack.
    list = new UserSelectionWidget(stack->viewContext, stack->mainWidget());
    list->setGeometry(stack->mainWidget()->rect());
    list->show();
    // Created last, so it counts only signals sent after the list was set up and shown.
    edited = std::make_unique<QSignalSpy>(list, &UserSelectionWidget::edited);
  }

  void TearDown() override {
    // The spy watches the list, so it goes first; the list itself is deleted with the main widget
    // when the stack is reset.
    edited.reset();
    view_util_test::nextTurns();
    stack.reset();
    peer.reset();
  }

  // Looks the tile up afresh on each call instead of keeping pointers, as setUsers replaces the
  // tiles. Gives null for a user without a tile.
  UserSelectionItemWidget* tileOf(qint64 userId) const {
    for (UserSelectionItemWidget* item : list->items())
      if (item->userId() == userId) return item;
    return nullptr;
  }
  // The user must have a tile, since the pointer is used as it is.
  void click(qint64 userId) {
    UserSelectionItemWidget* tile = tileOf(userId);
    // The event goes to the tile itself, 4 pixels from its right edge and at half its height, and
    // not to the check box widget. A tick after this shows that the tile's own area reacts to
    // clicks.
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() - 4, tile->height() / 2));
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  UserSelectionWidget* list = nullptr;
  std::unique_ptr<QSignalSpy> edited;
};

TEST_F(UserSelectionWidgetTest, TilesInIdOrderInAFlowLayout) {
  // Before the first setUsers call there are no tiles, and the list has no layout either.
  EXPECT_EQ(list->layout(), nullptr);
  EXPECT_TRUE(list->selectedUsers().isEmpty());
  // Handed over as Carol, Alice, Bob and expected back as Alice, Bob, Carol, so the order of the
  // argument has no influence.
  list->setUsers({kCarol, kAlice, kBob});
  const QList<UserSelectionItemWidget*> items = list->items();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items.at(0)->userId(), kAlice);
  EXPECT_EQ(items.at(2)->userId(), kCarol);
  auto* flow = dynamic_cast<ColumnFlowLayout*>(list->layout());
  ASSERT_NE(flow, nullptr);
  EXPECT_EQ(flow->maxColumnCount(), 4);
  EXPECT_EQ(flow->count(), 3);
  const UserSelectionItemWidget* bob = items.at(1);
  // The size is given as 40 by 40 device-independent units and converted with the tile's own DPI,
  // so the check holds at any screen scaling.
  EXPECT_EQ(bob->pictureWidget()->size(), DpiInfo(bob).dipToLogical(QSize(40, 40)));
  EXPECT_EQ(bob->pictureWidget()->roomId(), -1);
  EXPECT_EQ(bob->pictureWidget()->userPictureOptions().m_cornerRadiusInDip, 32767);
  EXPECT_EQ(bob->nameLabel()->userId(), kBob);
  EXPECT_TRUE(bob->checkBox()->isVisible());
  EXPECT_EQ(bob->checkBox()->mode(), MCheckBox::CheckBox);
  // The pictures are drawn on the pool and announced on the next turns.
  view_util_test::nextTurns();
  QThreadPool::globalInstance()->waitForDone();
  view_util_test::nextTurns();
  writeScreenshot(stack->mainWindow(), QStringLiteral("user-selection"));
  // No tiles, no layout.
  list->setUsers({});
  // The tiles behind items, flow and bob have been taken out of the list by now, so those pointers
  // are not used from here on.
  EXPECT_TRUE(list->items().isEmpty());
  EXPECT_EQ(list->layout(), nullptr);
}

TEST_F(UserSelectionWidgetTest, ClicksTickSeveralAndRebuildingForgets) {
  list->setUsers({kAlice, kBob, kCarol});
  click(kBob);
  click(kCarol);
  // One signal for each click, not one for each selected user.
  EXPECT_EQ(edited->count(), 2);
  EXPECT_EQ(list->selectedUsers(), FlatSet<qint64>({kBob, kCarol}));
  click(kBob);
  // A second click on a ticked tile removes its tick and leaves Carol's alone.
  EXPECT_EQ(list->selectedUsers(), FlatSet<qint64>({kCarol}));
  // Set from outside: no edits; unknown ids ignored.
  edited->clear();
  list->setSelectedUsers({kAlice, kBob, 4242});
  // The call replaces the selection instead of adding to it: Carol was ticked before and is not
  // any more. The id 4242 has no tile and leaves no trace.
  EXPECT_EQ(list->selectedUsers(), FlatSet<qint64>({kAlice, kBob}));
  EXPECT_EQ(edited->count(), 0);
  list->setUsers({kAlice, kBob, kCarol});
  // The same three users are passed again, yet the ticks are gone: the tiles are built anew and
  // start without one. This, too, is not reported as an edit.
  EXPECT_TRUE(list->selectedUsers().isEmpty());
  EXPECT_EQ(edited->count(), 0);
}

TEST_F(UserSelectionWidgetTest, NotSelectableTilesAreInert) {
  list->setUsers({kAlice, kBob});
  list->setSelectable(false);
  EXPECT_FALSE(tileOf(kBob)->checkBox()->isVisible());
  click(kBob);
  EXPECT_EQ(edited->count(), 0);
  EXPECT_TRUE(list->selectedUsers().isEmpty());
  // New tiles keep the state; selectable again, clicks tick.
  list->setUsers({kAlice, kBob, kCarol});
  // Carol's tile did not exist when selecting was switched off, so the list itself must remember
  // the state and apply it to new tiles.
  EXPECT_FALSE(tileOf(kCarol)->checkBox()->isVisible());
  list->setSelectable(true);
  click(kCarol);
  EXPECT_EQ(list->selectedUsers(), FlatSet<qint64>({kCarol}));
  // The one edit is Carol's click; the click on Bob and both switches of the state added none.
  EXPECT_EQ(edited->count(), 1);
}

TEST_F(UserSelectionWidgetTest, SingleSelectionKeepsOneTick) {
  list->setUsers({kAlice, kBob, kCarol});
  // Two ticks are set while several are still allowed, so the switch to single selection has a
  // conflict to settle.
  list->setSelectedUsers({kAlice, kBob});
  list->setMultiSelectionEnabled(false);
  EXPECT_FALSE(list->isMultiSelectionEnabled());
  // The last ticked tile in list order stays ticked.
  EXPECT_EQ(list->selectedUsers(), FlatSet<qint64>({kBob}));
  EXPECT_EQ(tileOf(kAlice)->checkBox()->mode(), MCheckBox::RadioButton);
  // Twice: still one group.
  list->setMultiSelectionEnabled(false);
  // Only direct children are counted, so groups deeper inside the tiles would not disturb the
  // number. A second group would show here if each call made a new one.
  EXPECT_EQ(list->findChildren<MCheckBoxesGroup*>(Qt::FindDirectChildrenOnly).size(), 1);
  edited->clear();
  click(kCarol);
  EXPECT_EQ(list->selectedUsers(), FlatSet<qint64>({kCarol}));
  // The exact number is left open, because one click changes two tiles: Bob loses his tick and
  // Carol gets hers.
  EXPECT_GE(edited->count(), 1);
  // Rebuilt tiles join the group as radio buttons.
  list->setUsers({kAlice, kBob});
  EXPECT_EQ(tileOf(kBob)->checkBox()->mode(), MCheckBox::RadioButton);
  click(kAlice);
  click(kBob);
  // Alice was ticked first and lost her tick to Bob, which shows that the rebuilt tiles exclude
  // each other and don't merely look like radio buttons.
  EXPECT_EQ(list->selectedUsers(), FlatSet<qint64>({kBob}));
  // Back to several ticks.
  list->setMultiSelectionEnabled(true);
  EXPECT_TRUE(list->isMultiSelectionEnabled());
  EXPECT_EQ(tileOf(kBob)->checkBox()->mode(), MCheckBox::CheckBox);
  click(kAlice);
  // Bob's tick from the single mode survives the switch, and Alice's click now adds to it.
  EXPECT_EQ(list->selectedUsers(), FlatSet<qint64>({kAlice, kBob}));
}

}  // namespace user_selection_widget_test
