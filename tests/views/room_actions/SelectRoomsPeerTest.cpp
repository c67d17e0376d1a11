// The room selection against the protocol peer: the rooms offered and their order by last message
// and by name, the selection and "Select All", the grid's columns and search, and the dialog that
// returns the ticked rooms.
#include <QLabel>
#include <QLayout>

#include "RoomActionsTestSupport.h"
#include "look/DpiInfo.h"
#include "support/Screenshot.h"
#include "views/select_rooms_widget/SelectRoomsDialog.h"
#include "views/select_rooms_widget/SelectRoomsWidget.h"
#include "views/select_rooms_widget/impl/SelectRoomsContext.h"
#include "views/select_rooms_widget/impl/SelectRoomsTableWidget.h"
#include "views/select_rooms_widget/impl/SelectRoomsWidgetImpl.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mtext_field/MLineEdit.h"
#include "widgets/pile_widget/PileWidget.h"

namespace room_actions_test {

using select_rooms_widget_impl::RoomsRowWidget;
using select_rooms_widget_impl::SelectRoomsContext;
using select_rooms_widget_impl::SelectRoomsTableWidget;
using select_rooms_widget_impl::SelectRoomsWidgetImpl;
using view_util_test::nextTurns;

namespace select_rooms_test {

// Ids 701 to 706 are given in seeding order, unrelated to the names: "beta" has the lowest id and
// "Alpha" the next. Where two rooms compare equal, the expected order therefore shows the id
// deciding and not the name.
inline constexpr qint64 kBeta = 701;
inline constexpr qint64 kAlpha = 702;
inline constexpr qint64 kSmallAlpha = 703;
inline constexpr qint64 kCapitalBeta = 704;
inline constexpr qint64 kGamma = 705;
inline constexpr qint64 kDelta = 706;

// The ids of the list that are among the wanted ones, in the list's order.
QList<qint64> onlyOf(const QList<qint64>& list, const QList<qint64>& wanted) {
  // Duplicates in the list would be kept. The wanted list serves as a set, so its own order does
  // not matter. Rooms that come from the shared fixture drop out, and an expectation need not know
  // where they fall.
  QList<qint64> kept;
  for (const qint64 id : list) {
    if (wanted.contains(id)) kept.append(id);
  }
  return kept;
}

}  // namespace select_rooms_test

namespace srt = select_rooms_test;

// Seeds six group chats whose names differ by case and whose last messages are spaced by seconds,
// and logs alice in before each test. With the fixture's team room, "Design review" and the markup
// room she has nine group chats, plus the private chat with bob. The counts in the tests rest on
// these numbers.
class SelectRoomsPeerTest : public RoomActionsPeerFixture {
 protected:
  void seedRooms(PeerStore& store) override {
    // One base for the six rooms keeps the distances exact: Alpha and Beta both get now + 69 s,
    // beta now + 65 s, Delta now + 62 s and Gamma now + 61 s.
    const qint64 later = store.now() + 60'000;
    store.addRoom(srt::kBeta, QStringLiteral("beta"), true, {kAlice});
    store.addRoom(srt::kAlpha, QStringLiteral("Alpha"), true, {kAlice});
    store.addRoom(srt::kSmallAlpha, QStringLiteral("alpha"), true, {kAlice});
    store.addRoom(srt::kCapitalBeta, QStringLiteral("Beta"), true, {kAlice});
    store.addRoom(srt::kGamma, QStringLiteral("Gamma"), true, {kAlice});
    store.addRoom(srt::kDelta, QStringLiteral("Delta"), true, {kAlice});
    // Alpha and Beta end at the same moment, beta before; alpha has no message at all.
    store.addTextMessages(srt::kBeta, kAlice, 1, later + 5'000);
    store.addTextMessages(srt::kAlpha, kAlice, 1, later + 9'000);
    store.addTextMessages(srt::kCapitalBeta, kAlice, 1, later + 9'000);
    store.addTextMessages(srt::kGamma, kAlice, 1, later + 1'000);
    store.addTextMessages(srt::kDelta, kAlice, 1, later + 2'000);
  }

  void SetUp() override {
    RoomActionsPeerFixture::SetUp();
    loginAs(QStringLiteral("alice"));
  }

  // The four rooms whose order is compared. Gamma and Delta are left out, as they add neither a
  // tie nor a pair of names differing by case.
  static const QList<qint64>& crafted() {
    static const QList<qint64> ids{srt::kBeta, srt::kAlpha, srt::kSmallAlpha, srt::kCapitalBeta};
    return ids;
  }
};

// The crafted rooms come out as 702, 704, 701, 703 by last message: the tie at 9 s goes to the
// lower id, then 5 s, then the room without a message. No widget is needed, as the context alone
// does the ordering.
TEST_F(SelectRoomsPeerTest, RoomsAreOrderedByLastMessageOrByNameWithTiesByRoomId) {
  SelectRoomsContext context(this->context(), nullptr);
  QSignalSpy changed(&context, &SelectRoomsContext::roomIdsToSelectChanged);
  EXPECT_EQ(srt::onlyOf(context.roomIdsToSelect(), crafted()),
            (QList<qint64>{srt::kAlpha, srt::kCapitalBeta, srt::kBeta, srt::kSmallAlpha}));
  EXPECT_TRUE(context.roomIdsToSelect().contains(kPrivateAliceBob));

  context.setRoomTypes(FlatSet<RoomType>{RoomType::Public});
  EXPECT_FALSE(context.roomIdsToSelect().contains(kPrivateAliceBob));
  // Changing the room types altered the offered list, so earlier signals are dropped to count only
  // those of the sort order.
  changed.clear();
  context.setRoomsSortOrder(SelectRoomsWidget::ByName);
  EXPECT_EQ(changed.size(), 1);
  // Capitals first: plain code unit order.
  EXPECT_EQ(srt::onlyOf(context.roomIdsToSelect(), crafted() + QList<qint64>{kTeamRoom}),
            (QList<qint64>{srt::kAlpha, srt::kCapitalBeta, kTeamRoom, srt::kSmallAlpha, srt::kBeta}));
  // Setting the order already in force must not signal, so the count stays at 1.
  context.setRoomsSortOrder(SelectRoomsWidget::ByName);
  EXPECT_EQ(changed.size(), 1);

  // A new message does not move a room until the list is refreshed.
  context.setRoomsSortOrder(SelectRoomsWidget::ByLastMessageTime);
  const QList<qint64> before = context.roomIdsToSelect();
  peer->postTextMessage(kAlice, srt::kSmallAlpha, QStringLiteral("news"));
  // The wait ends once the client itself knows the message. Comparing earlier would pass merely
  // because nothing had arrived yet.
  ASSERT_TRUE(waitUntil([&] {
    return !engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(srt::kSmallAlpha).isNull();
  }));
  EXPECT_EQ(context.roomIdsToSelect(), before);
}

TEST_F(SelectRoomsPeerTest, TheSelectionKeepsToOfferedRoomsAndSelectAllFollowsIt) {
  // The implementation type is needed for the check box, the search field and the context, which
  // the public widget type is not used for here. It has no parent, so the unique_ptr below deletes
  // it.
  auto* widget = static_cast<SelectRoomsWidgetImpl*>(SelectRoomsWidget::createImpl(context(), nullptr));
  std::unique_ptr<QWidget> owner(widget);
  QSignalSpy changed(widget, &SelectRoomsWidget::selectedRoomIdsChanged);
  auto* selectAll = widget->selectAllCheckBox();
  EXPECT_TRUE(selectAll->isEnabled());
  EXPECT_FALSE(selectAll->isChecked());

  // 999 is no offered room and is dropped silently: one room is selected and one signal sent.
  // Setting the same result again sends none.
  widget->setRoomsSelected(FlatSet<long long>{kTeamRoom, 999});
  EXPECT_EQ(widget->selectedRoomIds(), FlatSet<long long>{kTeamRoom});
  EXPECT_EQ(changed.size(), 1);
  widget->setRoomsSelected(FlatSet<long long>{kTeamRoom});
  EXPECT_EQ(changed.size(), 1);

  // Public only: "Select All" leaves the private chat out.
  widget->setRoomTypes(FlatSet<RoomType>{RoomType::Public});
  // The search text matches no room, yet "Select All" must take the whole offered list. The
  // selection depends on what is offered, not on what the grid currently shows.
  widget->searchField()->setText(QStringLiteral("no such room"));
  selectAll->setChecked(true);
  const QList<qint64> offered = widget->context()->roomIdsToSelect();
  EXPECT_EQ(widget->selectedRoomIds(), FlatSet<long long>(offered));
  EXPECT_FALSE(widget->selectedRoomIds().contains(kPrivateAliceBob));

  // One room less: unchecked, no third state; one by one back: checked.
  widget->setRoomSelected(srt::kGamma, false);
  EXPECT_FALSE(selectAll->isChecked());
  widget->setRoomSelected(srt::kGamma, true);
  EXPECT_TRUE(selectAll->isChecked());

  // Excluding a selected room drops it with a signal.
  changed.clear();
  // Gamma leaves both the offered list and the selection, so the eight rooms left are still all
  // selected when the box is unchecked below.
  widget->setRoomsExcludedFromSelection(FlatSet<long long>{srt::kGamma});
  EXPECT_FALSE(widget->selectedRoomIds().contains(srt::kGamma));
  EXPECT_EQ(changed.size(), 1);

  selectAll->setChecked(false);
  EXPECT_TRUE(widget->selectedRoomIds().isEmpty());

  // A group chat made for me is offered without the host doing anything.
  peer->store().addRoom(720, QStringLiteral("Newcomer"), true, {kAlice});
  peer->announceDataSyncRequired({kAlice});
  EXPECT_TRUE(waitUntil([&] { return widget->context()->roomIdsToSelect().contains(720); }));

  // Nothing offered: "Select All" is disabled.
  // A new exclusion set replaces the old one: Gamma is offered again unless named.
  FlatSet<long long> everything(widget->context()->roomIdsToSelect());
  everything.insert(srt::kGamma);
  widget->setRoomsExcludedFromSelection(everything);
  EXPECT_TRUE(widget->context()->roomIdsToSelect().isEmpty());
  EXPECT_FALSE(selectAll->isEnabled());
  EXPECT_FALSE(selectAll->isChecked());
}

// Uses the context and the table without the surrounding widget, so the search phrase and the
// exclusions are set on the context and the grid has to follow.
TEST_F(SelectRoomsPeerTest, TheGridFitsColumnsToTheWidthAndTheSearchOnlyHidesRooms) {
  SelectRoomsContext context(this->context(), nullptr);
  context.setRoomTypes(FlatSet<RoomType>{RoomType::Public});
  SelectRoomsTableWidget table(&context, nullptr);
  // Widths in dip.
  const DpiInfo dpi(&table);
  // The table amounts to one column per full 160 dip, at least 1 and at most 10: 319 gives 1, 320
  // gives 2, 1500 gives 9 (9.4 rounded down), and 4000 is held at 10.
  const struct {
    int width;
    int columns;
  } widths[] = {{100, 1}, {319, 1}, {320, 2}, {480, 3}, {1500, 9}, {1600, 10}, {4000, 10}};
  for (const auto& w : widths) {
    EXPECT_EQ(table.numberOfColumnsForWidth(dpi.dipToLogicalX(w.width)), w.columns) << w.width;
  }

  // Seven group chats of mine in three columns: a heading and rows of 3, 3 and 1.
  ASSERT_EQ(context.roomIdsToSelect().size(), 9);
  context.setRoomsExcludedFromSelection(FlatSet<long long>{kMarkupRoom, kDesignReview});
  table.resize(dpi.dipToLogicalX(480), 600);
  table.show();
  nextTurns();
  ASSERT_EQ(table.columnCount(), 3);
  PileWidget* pile = table.pile();
  ASSERT_EQ(pile->itemCount(), 4);
  QList<int> rowSizes;
  // Item 0 is the heading, so the rows start at 1. The type is checked here, which lets the casts
  // of items 1 and 3 below go unchecked.
  for (int i = 1; i < pile->itemCount(); ++i) {
    auto* row = dynamic_cast<RoomsRowWidget*>(pile->itemAt(i)->widget());
    ASSERT_NE(row, nullptr);
    rowSizes.append(int(row->checkBoxes().size()));
    // Even the last row, with a single box, has three layout entries. The extra ones keep its box
    // as wide as those in the full rows, give or take 2 pixels for rounding.
    EXPECT_EQ(row->layout()->count(), 3);
  }
  EXPECT_EQ(rowSizes, (QList<int>{3, 3, 1}));
  auto* lastRow = static_cast<RoomsRowWidget*>(pile->itemAt(3)->widget());
  auto* firstRow = static_cast<RoomsRowWidget*>(pile->itemAt(1)->widget());
  EXPECT_NEAR(lastRow->checkBoxes().first()->width(), firstRow->checkBoxes().first()->width(), 2);
  writeScreenshot(&table, QStringLiteral("select-rooms-grid"));

  // Ticking a box selects its room.
  firstRow->checkBoxes().first()->setChecked(true);
  EXPECT_TRUE(context.selectedRoomIds().contains(firstRow->checkBoxes().first()->roomId()));

  // Another case still finds the room, highlighted.
  context.setSearchPhrase(QStringLiteral("ALP"));
  nextTurns();
  ASSERT_EQ(pile->itemCount(), 2);
  auto* found = static_cast<RoomsRowWidget*>(pile->itemAt(1)->widget());
  ASSERT_EQ(found->checkBoxes().size(), 2);
  auto* caption = qobject_cast<MLabel*>(found->checkBoxes().first()->buddy());
  ASSERT_NE(caption, nullptr);
  EXPECT_FALSE(caption->textHighlights().isEmpty());

  const FlatSet<long long> selection = context.selectedRoomIds();
  // Without a match even the heading goes, so the pile is empty, while the room ticked before
  // stays selected.
  context.setSearchPhrase(QStringLiteral("zzz"));
  nextTurns();
  EXPECT_EQ(pile->itemCount(), 0);
  EXPECT_EQ(context.selectedRoomIds(), selection);
}

TEST_F(SelectRoomsPeerTest, TheDialogCountsTheSelectionAndOkHandsItOver) {
  SelectRoomsDialog* dialog = SelectRoomsDialog::popup(context());
  // The dialog deletes itself, so a guarded pointer tells whether it is still there. It is checked
  // before the raw pointer is used.
  QPointer<SelectRoomsDialog> guarded = dialog;
  nextTurns();
  ASSERT_FALSE(guarded.isNull());
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("No filter by room"));
  SelectRoomsWidget* rooms = dialog->selectRoomsWidget();
  rooms->setRoomSelected(kTeamRoom, true);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Filter by 1 room"));
  rooms->setRoomSelected(srt::kAlpha, true);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Filter by 2 rooms"));

  // One dialog per profile: a second one goes at once.
  QPointer<SelectRoomsDialog> second = SelectRoomsDialog::popup(context());
  nextTurns();
  EXPECT_TRUE(second.isNull());
  ASSERT_FALSE(guarded.isNull());

  FlatSet<long long> handed;
  // The selection is read while the signal is being handled, since the widget belongs to the
  // dialog and goes with it. The click delivers the signal at once, and the dialog is checked to
  // be gone only after further turns.
  QObject::connect(dialog, &SelectRoomsDialog::accepted, &owner, [&] { handed = rooms->selectedRoomIds(); });
  dialog->okButton()->click();
  EXPECT_EQ(handed, (FlatSet<long long>{kTeamRoom, srt::kAlpha}));
  nextTurns();
  EXPECT_TRUE(guarded.isNull());

  // Cancel hands nothing over.
  dialog = SelectRoomsDialog::popup(context());
  guarded = dialog;
  QSignalSpy accepted(dialog, &SelectRoomsDialog::accepted);
  dialog->selectRoomsWidget()->setRoomSelected(kTeamRoom, true);
  dialog->setControlsVisible(false);
  EXPECT_FALSE(dialog->okButton()->isVisible());
  dialog->setControlsVisible(true);
  dialog->cancelButton()->click();
  nextTurns();
  EXPECT_TRUE(guarded.isNull());
  EXPECT_TRUE(accepted.isEmpty());
}

// Seeds 26 group chats on top of alice's four rooms, which gives the thirty of the test. Login is
// left to the test, unlike in the fixture above.
class SelectRoomsScreenshotTest : public RoomActionsPeerFixture {
 protected:
  void seedRooms(PeerStore& store) override {
    const QStringList names{QStringLiteral("Sales"), QStringLiteral("Support"), QStringLiteral("Design"),
                            QStringLiteral("Ops"), QStringLiteral("Finance")};
    for (int i = 0; i < 26; ++i) {
      // Names cycle through the five words with a running number: 800 is "Sales 1", 803 is "Ops 4"
      // and 811 is "Support 12".
      store.addRoom(800 + i, names.at(i % names.size()) + QStringLiteral(" ") + QString::number(i + 1), true,
                    {kAlice, kBob});
    }
  }
};

TEST_F(SelectRoomsScreenshotTest, TheDialogWithThirtyRooms) {
  loginAs(QStringLiteral("alice"));
  stack->mainWindow()->resize(960, 640);
  stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
  SelectRoomsDialog* dialog = SelectRoomsDialog::popup(context());
  SelectRoomsWidget* rooms = dialog->selectRoomsWidget();
  rooms->setRoomsSortOrder(SelectRoomsWidget::ByName);
  rooms->setRoomsSelected(FlatSet<long long>{800, 803, 811, kTeamRoom});
  nextTurns();
  auto* impl = static_cast<SelectRoomsWidgetImpl*>(rooms);
  // 26 seeded rooms, the team room, the private chat, "Design review" and the markup room. The
  // private chat counts because no room type was set.
  EXPECT_EQ(impl->context()->roomIdsToSelect().size(), 30);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Filter by 4 rooms"));
  writeScreenshot(stack->mainWindow(), QStringLiteral("select-rooms-dialog-30-rooms"));
}

}  // namespace room_actions_test
