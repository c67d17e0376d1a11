// The permission switch on its own: which states a chain offers in its menu and which icon it
// shows for every kind of chain the tables build, what it emits, and its read-only and disabled
// looks. The titles of the rows and the column headers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "model_types/GlobalPermissionKey.h"
#include "model_types/PermissionStateChain.h"
#include "model_types/RoomPermissionKey.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/permissions_dialog/impl/PermissionStateSwitch.h"
#include "views/permissions_dialog/impl/PermissionTableColumnHeader.h"
#include "views/permissions_dialog/impl/PermissionTitleWidget.h"
#include "views/permissions_dialog/impl/Resources.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/maction/MAction.h"
#include "widgets/svg_icon_widget/SvgIconWidget.h"

namespace permission_switch_test {

using permissions_dialog_impl::PermissionStateSwitch;
using permissions_dialog_impl::PermissionStateSwitchContextMenu;
using permissions_dialog_impl::PermissionTableColumnHeader;
using permissions_dialog_impl::PermissionTitleWidget;
using permissions_dialog_impl::Resources;

constexpr auto D = PermissionState::Denied;
constexpr auto G = PermissionState::Granted;
constexpr auto I = PermissionState::Inherited;

// One link of a chain: the state stored at that level, and whether the level may only deny or
// inherit.
struct Level {
  PermissionState::Value state;
  bool isDenyOnly;
};

// The order of the list matters. The first entry is the most basic level, and the last is the one
// the switch shows and edits. {{G, false}, {I, true}} is a granting basic level followed by a
// deny-only level that inherits. An empty list gives an empty chain.
PermissionStateChain chainOf(const QList<Level>& levels) {
  PermissionStateChain chain;
  for (const Level& level : levels) chain.append(level.state, level.isDenyOnly);
  return chain;
}

// Only actions that carry the PermissionState property count as choices. For any other action
// property() returns an invalid QVariant, so the entry is left out. The texts keep the menu's
// order, which the comparisons rely on.
QStringList menuTexts(const PermissionStateSwitchContextMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    if (action->property("PermissionState").isValid()) texts.append(action->text());
  }
  return texts;
}

const SvgIcon& menuIconOf(const PermissionStateSwitchContextMenu& menu, const QString& text) {
  for (const QAction* action : menu.actions()) {
    if (action->text() == text) return MAction::svgIcon(action);
  }
  // The function returns a reference, so the icon for "no such entry" has to outlive the call.
  static const SvgIcon none;
  return none;
}

// The offered texts are compared in order. The icon is held as a function rather than a reference,
// so the resource is looked up when the case is checked and not when the table is built.
struct ChainCase {
  const char* name;
  QList<Level> levels;
  QStringList offered;
  const SvgIcon& (*icon)();
};

const SvgIcon& deniedIcon() { return Resources::global().denied; }
const SvgIcon& grantedIcon() { return Resources::global().granted; }
const SvgIcon& inheritedIcon() { return Resources::global().inherited; }
const SvgIcon& inheritedDeniedIcon() { return Resources::global().inheritedDenied; }
const SvgIcon& inheritedGrantedIcon() { return Resources::global().inheritedGranted; }

// Granted is missing from the menu in two situations: the edited level is deny-only, or a
// deny-only level stands between it and a denying basic level. A denial by the room itself does
// not remove it, so {G}, {D, deny-only}, {I} still offers Granted. For the icon, an own Denied or
// Granted wins, and otherwise the inherited state decides: {D}, {I, deny-only}, {I} shows
// inheritedDenied. The empty chain offers nothing and shows the plain inherited icon.
TEST(PermissionSwitchTest, ChainsOfTheTablesOfferTheirStatesAndShowTheirIcons) {
  // The chains of the global and room tables: a basic level; a basic and a personal global level;
  // a basic and a room's deny-only level; basic, room and a member's level.
  const QList<ChainCase> cases{
      {"basic granted", {{G, false}}, {"Denied", "Granted"}, grantedIcon},
      {"basic denied", {{D, false}}, {"Denied", "Granted"}, deniedIcon},
      {"personal inherits granted", {{G, false}, {I, false}}, {"Denied", "Granted", "Inherited"}, inheritedGrantedIcon},
      {"personal inherits denied", {{D, false}, {I, false}}, {"Denied", "Granted", "Inherited"}, inheritedDeniedIcon},
      {"personal denies", {{G, false}, {D, false}}, {"Denied", "Granted", "Inherited"}, deniedIcon},
      {"personal grants", {{D, false}, {G, false}}, {"Denied", "Granted", "Inherited"}, grantedIcon},
      {"room level inherits", {{G, false}, {I, true}}, {"Denied", "Inherited"}, inheritedGrantedIcon},
      {"room level denies", {{G, false}, {D, true}}, {"Denied", "Inherited"}, deniedIcon},
      // A stored Granted on a deny-only level is shown as Inherited.
      {"room level stored granted", {{D, false}, {G, true}}, {"Denied", "Inherited"}, inheritedDeniedIcon},
      {"member under granted basic", {{G, false}, {I, true}, {I, false}}, {"Denied", "Granted", "Inherited"},
       inheritedGrantedIcon},
      {"member under denied basic", {{D, false}, {I, true}, {I, false}}, {"Denied", "Inherited"}, inheritedDeniedIcon},
      {"member under denying room", {{G, false}, {D, true}, {I, false}}, {"Denied", "Granted", "Inherited"},
       inheritedDeniedIcon},
      {"member grants", {{G, false}, {D, true}, {G, false}}, {"Denied", "Granted", "Inherited"}, grantedIcon},
      {"empty", {}, {}, inheritedIcon},
  };
  for (const ChainCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // A new switch for each case keeps the chain and icon of the previous case out of the result.
    PermissionStateSwitch cell;
    cell.setPermissionStateChain(chainOf(testCase.levels));
    EXPECT_EQ(cell.iconWidget()->svgIcon(), testCase.icon());
    // The tooltip names the selected state, not the stored one, and the two differ for the
    // deny-only level with a stored Granted.
    EXPECT_EQ(cell.toolTip(), cell.permissionStateChain().selectedState().name());
    PermissionStateSwitchContextMenu menu(nullptr);
    menu.setPermissionStateChain(cell.permissionStateChain());
    EXPECT_EQ(menuTexts(menu), testCase.offered);
    // The Inherited entry shows what the level would inherit.
    if (testCase.offered.contains(QStringLiteral("Inherited"))) {
      // This icon can differ from the one on the switch. For {G}, {D} the switch shows denied,
      // while the Inherited entry shows what the user would get by choosing it, here a granted
      // state.
      EXPECT_EQ(menuIconOf(menu, QStringLiteral("Inherited")),
                Resources::global().permissionIcon(I, cell.permissionStateChain().inheritedState()));
    }
  }
}

TEST(PermissionSwitchTest, ANewSwitchIsEditableAndShowsInherited) {
  PermissionStateSwitch cell;
  EXPECT_EQ(cell.iconWidget()->svgIcon(), Resources::global().inherited);
  EXPECT_EQ(cell.toolTip(), QStringLiteral("Inherited"));
  EXPECT_FALSE(cell.isReadOnly());
  EXPECT_EQ(cell.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_FALSE(cell.iconWidget()->isMonochrome());
  // Without these checks the icon comparisons could pass with resources that failed to load,
  // because two null icons may well compare equal.
  EXPECT_FALSE(Resources::global().denied.isNull());
  EXPECT_FALSE(Resources::global().inheritedGranted.isNull());
}

TEST(PermissionSwitchTest, ChainsAndChoicesEmitOnlyForChanges) {
  view_util_test::nextTurns();
  QWidget window;
  window.resize(200, 200);
  window.show();
  QApplication::setActiveWindow(&window);
  auto* cell = new PermissionStateSwitch(&window);
  cell->show();
  QSignalSpy changed(cell, &PermissionStateSwitch::changed);
  QSignalSpy edited(cell, &PermissionStateSwitch::editedByUser);

  const PermissionStateChain personal = chainOf({{G, false}, {I, false}});
  // The switch starts without a chain, so the first one is a change. Handing in an equal chain
  // again emits nothing.
  cell->setPermissionStateChain(personal);
  EXPECT_EQ(changed.count(), 1);
  cell->setPermissionStateChain(personal);
  EXPECT_EQ(changed.count(), 1);

  // A click opens the menu of the held chain; the state already selected emits nothing.
  QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
  ASSERT_TRUE(cell->menu());
  EXPECT_EQ(menuTexts(*cell->menu()), QStringList({"Denied", "Granted", "Inherited"}));
  // A chain handed in while the menu is open changes its entries at once.
  cell->setPermissionStateChain(chainOf({{D, false}, {I, true}}));
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(menuTexts(*cell->menu()), QStringList({"Denied", "Inherited"}));
  // Entry 1 of the two is Inherited, which the new chain already has selected. Neither signal may
  // fire, because an owner that listens to editedByUser would take it for an edit.
  cell->menu()->actions().at(1)->trigger();
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(edited.count(), 0);
  // The closed menu goes away in a later turn of the event loop, so the turns have to pass before
  // the next click opens a fresh one.
  view_util_test::nextTurns();

  // Another state: changed, then editedByUser; the icon is left for the owner to reload.
  QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
  ASSERT_TRUE(cell->menu());
  // The two states serve only as markers here: Granted is noted for changed and Denied for
  // editedByUser. They say nothing about the state of the switch.
  QList<PermissionState> order;
  QObject::connect(cell, &PermissionStateSwitch::changed, cell, [&] { order.append(PermissionState::Granted); });
  QObject::connect(cell, &PermissionStateSwitch::editedByUser, cell, [&] { order.append(PermissionState::Denied); });
  cell->menu()->actions().at(0)->trigger();
  EXPECT_EQ(changed.count(), 3);
  EXPECT_EQ(edited.count(), 1);
  EXPECT_EQ(order, QList<PermissionState>({PermissionState::Granted, PermissionState::Denied}));
  // The chain already holds the chosen Denied, while the icon checked next is still the one from
  // before the choice: the level inherited from a denying basic level.
  EXPECT_EQ(cell->permissionStateChain().selectedState(), PermissionState::Denied);
  EXPECT_EQ(cell->iconWidget()->svgIcon(), Resources::global().inheritedDenied);
  view_util_test::nextTurns();
  EXPECT_FALSE(cell->menu());
}

// Both looks block the menu but differ in what they show. A read-only switch keeps the icon of its
// state, while a disabled one shows denied whatever its chain holds.
TEST(PermissionSwitchTest, ReadOnlyAndDisabledSwitchesOpenNoMenu) {
  QWidget window;
  window.resize(200, 200);
  window.show();
  QApplication::setActiveWindow(&window);
  auto* cell = new PermissionStateSwitch(&window);
  cell->setPermissionStateChain(chainOf({{G, false}}));
  cell->show();

  cell->setReadOnly(true);
  EXPECT_EQ(cell->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
  EXPECT_FALSE(cell->menu());
  EXPECT_EQ(cell->iconWidget()->svgIcon(), Resources::global().granted);

  cell->setReadOnly(false);
  // The repeated call must not add a second click watcher, since one click would then be handled
  // twice. Only direct children are searched, so watchers inside child widgets do not count.
  cell->setReadOnly(false);
  EXPECT_EQ(cell->findChildren<MouseClickWatcher*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
  EXPECT_EQ(cell->cursor().shape(), Qt::PointingHandCursor);

  cell->setEnabled(false);
  // The chain still says Granted. Only the look changes, which is why the granted icon returns on
  // enabling without a new chain.
  EXPECT_EQ(cell->iconWidget()->svgIcon(), Resources::global().denied);
  QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
  EXPECT_FALSE(cell->menu());
  cell->setEnabled(true);
  EXPECT_EQ(cell->iconWidget()->svgIcon(), Resources::global().granted);
  // The same click that did nothing before now opens the menu, so it was the disabled state that
  // held it back and not the way the test clicks.
  QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
  EXPECT_TRUE(cell->menu());
  view_util_test::nextTurns();
}

TEST(PermissionSwitchTest, TitlesAndDescriptionsOfTheRights) {
  EXPECT_EQ(PermissionTitleWidget::toTitleText(GlobalPermissionKey::CanRenewWebApiAccessToken),
            QStringLiteral("Renew own Web API access token"));
  EXPECT_EQ(PermissionTitleWidget::toTitleText(RoomPermissionKey::CanIntercomWatchVideo),
            QStringLiteral("Watch other Users’ video streams via Intercom"));
  // Main-thread and discussion pairs share title and description.
  using K = RoomPermissionKey;
  for (const auto& [mainThread, discussion] : QList<std::pair<K::Value, K::Value>>{
           {K::CanSendTextMessagesInMainThread, K::CanSendTextMessagesInDiscussion},
           {K::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread, K::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion},
           {K::UiCanSeeWhoReadTextMessageInMainThread, K::UiCanSeeWhoReadTextMessageInDiscussion}}) {
    EXPECT_EQ(PermissionTitleWidget::toTitleText(mainThread), PermissionTitleWidget::toTitleText(discussion));
    EXPECT_EQ(PermissionTitleWidget::toDescription(mainThread), PermissionTitleWidget::toDescription(discussion));
  }
  // Keys 1 to 8, 11, 23 and 24 have a description and the others up to 24 have none: key 9 gives
  // false and key 11 gives true. A missing description is a null string, not merely an empty one,
  // and the key is printed when a check fails.
  for (int key = 1; key <= 24; ++key) {
    const bool hasDescription = key <= 8 || key == 11 || key >= 23;
    EXPECT_EQ(!PermissionTitleWidget::toDescription(K::Value(key)).isNull(), hasDescription) << key;
  }

  // A hidden information button keeps its place: every title starts at the same x.
  QWidget host;
  auto* withInfo = new PermissionTitleWidget(RoomPermissionKey::CanCreateIssues, &host);
  auto* withoutInfo = new PermissionTitleWidget(RoomPermissionKey::CanSendNudge, &host);
  // The host has no layout, so both rows get the same width and left edge by hand. A difference in
  // the title's x could then only come from inside the rows.
  withInfo->setGeometry(0, 0, 300, 40);
  withoutInfo->setGeometry(0, 50, 300, 40);
  host.show();
  EXPECT_TRUE(withInfo->infoButton()->isVisible());
  EXPECT_FALSE(withoutInfo->infoButton()->isVisible());
  EXPECT_EQ(withInfo->titleLabel()->x(), withoutInfo->titleLabel()->x());
}

TEST(PermissionSwitchTest, AColumnHeaderShowsOnlyItsNonEmptyParts) {
  QWidget host;
  auto* header = new PermissionTableColumnHeader(&host);
  // isVisible() is true only when every ancestor is shown as well, so the host has to be visible
  // before any part can be checked.
  host.show();
  EXPECT_FALSE(header->headerNameLabel()->isVisible());
  header->setHeaderName(QStringLiteral("Name"));
  header->setHeaderSubscript(QStringLiteral("Set by Admin"));
  header->setDescription(QStringLiteral("<p>Why</p>"));
  EXPECT_TRUE(header->headerNameLabel()->isVisible());
  // The header adds the small tags itself, and callers pass plain words. For an empty subscript it
  // leaves the text empty, as checked below, instead of writing an empty pair of tags.
  EXPECT_EQ(header->subscriptLabel()->text(), QStringLiteral("<small>Set by Admin</small>"));
  EXPECT_TRUE(header->descriptionButton()->isVisible());
  header->setHeaderSubscript(QString());
  header->setDescription(QString());
  EXPECT_FALSE(header->subscriptLabel()->isVisible());
  EXPECT_TRUE(header->subscriptLabel()->text().isEmpty());
  EXPECT_FALSE(header->descriptionButton()->isVisible());
}

}  // namespace permission_switch_test
