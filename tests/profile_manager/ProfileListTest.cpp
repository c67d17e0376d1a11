// The list of profiles: the switch, the row's click and menu, and the rule that the last active
// profile stays open and is not deleted; deletion asks first and shows the name as typed.
#include <QLabel>
#include <QSignalSpy>
#include <QTextDocument>

#include "ProfileManagerTestSupport.h"
#include "profile_manager/impl/ProfileItemContextMenu.h"
#include "profile_manager/impl/ProfileListWidget.h"
#include "profile_manager/impl/ProfileNameForms.h"
#include "support/Screenshot.h"
#include "widgets/maction/MAction.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mmenu/impl/MMenuRows.h"

namespace profile_manager_test {

using profile_manager_impl::ProfileDeleteConfirmationBox;
using profile_manager_impl::ProfileItemContextMenu;
using profile_manager_impl::ProfileItemWidget;
using profile_manager_impl::ProfileListWidget;
using profile_manager_impl::RenameProfileWidget;

// Builds the profile list over a fresh configuration and drives it with real clicks, then checks
// the rows, the configuration, the calls recorded by the host object and, for deletion, the
// settings store. Most tests run in the same order: make profiles, call showList, fetch a row by
// name, act, flush, check. The menu helpers build on each other: openMenu clicks a row, while
// menuState and openDeleteConfirmation start from the menu it returns. They rely on no other menu
// being visible, so each test gets rid of one menu before asking for the next. Checks made before
// a flush show what happens within the click itself; checks after it cover deferred deletions and
// posted events.
class ProfileListTest : public ProfileManagerTestBase {
 protected:
  // Creates a new host window on each call and fills it with the list. The flush delivers the
  // posted events that show the rows, so clicks can reach them afterwards.
  ProfileListWidget* showList() {
    showHost();
    list = new ProfileListWidget(&needs, host.get());
    list->resize(host->size());
    list->show();
    flush();
    return list;
  }

  // Returns the current rows in the order the list created them, which the name checks rely on. It
  // works right after a rebuild too, while the old rows still exist as children.
  QList<ProfileItemWidget*> rows() const {
    QList<ProfileItemWidget*> result;
    // Rows of the previous build are hidden explicitly; new rows are shown on the next turn.
    for (auto* row : list->findChildren<ProfileItemWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      // isHidden() alone is not enough: Qt also reports a child that nobody has shown yet as
      // hidden. The attribute is set by an explicit show or hide, so a hidden row that lacks it is
      // a new one and is kept.
      if (!(row->isHidden() && row->testAttribute(Qt::WA_WState_ExplicitShowHide))) result.append(row);
    }
    return result;
  }
  // Matches the profile's own name, not the label: a closed profile is found as "Work" although
  // its label reads "Work - Closed". The result is null when no current row has the name.
  ProfileItemWidget* row(const QString& name) const {
    for (ProfileItemWidget* item : rows()) {
      if (item->profileName() == name) return item;
    }
    return nullptr;
  }
  QStringList rowNames() const {
    QStringList names;
    for (ProfileItemWidget* item : rows()) names.append(item->profileName());
    return names;
  }

  // A right click on the row's name, delivered through the window as the platform does (the
  // press, then the context menu request the window makes of it).
  ProfileItemContextMenu* openMenu(const QString& name) {
    ProfileItemWidget* item = row(name);
    QWindow* window = host->windowHandle();
    if (!item || !window) return nullptr;
    // The point is 6 pixels from the row's left edge and a third of the way down, in host
    // coordinates.
    const QPoint point = item->mapTo(host.get(), QPoint(6, item->height() / 3));
    // A click on a QWindow takes window coordinates, so the point goes from the host widget to the
    // screen and from there to the window.
    QTest::mouseClick(window, Qt::RightButton, {}, window->mapFromGlobal(host->mapToGlobal(point)));
    flush();
    const auto menus = shown<ProfileItemContextMenu>();
    // Requires exactly one visible menu. If an earlier menu were still open there would be two,
    // and the caller would get null instead of a menu that may belong to another row.
    return menus.size() == 1 ? menus.first() : nullptr;
  }

  // Opens the menu's delete row; the confirmation takes the menu's place.
  ProfileDeleteConfirmationBox* openDeleteConfirmation(const QString& name) {
    ProfileItemContextMenu* menu = openMenu(name);
    if (!menu) return nullptr;
    ActionWidget* deleteRow = rowOf(menu, QStringLiteral("Delete"));
    // A greyed Delete row ends the helper with null, so a non-null result also proves that the
    // menu offered the deletion.
    if (!deleteRow || !deleteRow->action()->isEnabled()) return nullptr;
    clickRow(deleteRow);
    flush();
    const auto boxes = shown<ProfileDeleteConfirmationBox>();
    return boxes.size() == 1 ? boxes.first() : nullptr;
  }

  struct MenuState {
    QString toggleText;
    bool toggleEnabled;
    bool showWindowEnabled;
    bool deleteEnabled;
  };
  // Reads the state of a row's menu and closes the menu again, so calls can follow one another.
  // The values are copied out before the menu goes.
  MenuState menuState(const QString& name) {
    ProfileItemContextMenu* menu = openMenu(name);
    EXPECT_NE(menu, nullptr) << name.toStdString();
    // The flags are all false here and the text is empty; the expectation above has already failed
    // the test.
    if (!menu) return {};
    // The toggle row is named after what it would do: "Close" for an open profile, "Open" for a
    // closed one. Both names are tried because the helper serves both states.
    ActionWidget* toggle = rowOf(menu, QStringLiteral("Close"));
    if (!toggle) toggle = rowOf(menu, QStringLiteral("Open"));
    MenuState state{toggle->action()->text(), toggle->action()->isEnabled(),
                    rowOf(menu, QStringLiteral("Show profile window"))->action()->isEnabled(),
                    rowOf(menu, QStringLiteral("Delete"))->action()->isEnabled()};
    // Without the deferred deletion and the flush that carries it out, the next openMenu would
    // find two menus and return null.
    menu->deleteLater();
    flush();
    return state;
  }

  // The list is given a pointer to this object. TearDown destroys the host window before the
  // fixture's members go, so the object outlives the widgets that use it.
  RecordingNeeds needs;
  // Belongs to the host window and dangles once the host is reset.
  ProfileListWidget* list = nullptr;
};

TEST_F(ProfileListTest, ASingleActiveProfileCannotBeClosedOrDeleted) {
  showList();
  ASSERT_EQ(rowNames(), QStringList({"default"}));
  ProfileItemWidget* item = row("default");
  EXPECT_TRUE(item->activeSwitch()->isChecked());
  EXPECT_FALSE(item->activeSwitch()->isEnabled());
  // The tooltip names the action, not the state, and stays "Close" even while the switch is
  // locked.
  EXPECT_EQ(item->activeSwitch()->toolTip(), QStringLiteral("Close"));
  EXPECT_EQ(item->nameLabel()->text(), QStringLiteral("default"));
  const MenuState menu = menuState("default");
  EXPECT_EQ(menu.toggleText, QStringLiteral("Close"));
  EXPECT_FALSE(menu.toggleEnabled);
  EXPECT_TRUE(menu.showWindowEnabled);
  EXPECT_FALSE(menu.deleteEnabled);
}

TEST_F(ProfileListTest, AClosedProfileIsMarkedFainterAndItsClickOffersTheMenu) {
  // The flags go by stored order with "default" first, so {true, false} leaves "default" open and
  // closes "Work".
  makeProfiles({QStringLiteral("Work")}, {true, false});
  showList();
  ProfileItemWidget* open = row("default");
  ProfileItemWidget* closed = row("Work");
  EXPECT_FALSE(open->activeSwitch()->isEnabled());
  EXPECT_FALSE(menuState("default").toggleEnabled);
  // With one profile open out of two, the open one is still the last active one: neither closing
  // nor deleting is offered, although another profile exists.
  EXPECT_FALSE(menuState("default").deleteEnabled);

  EXPECT_EQ(closed->nameLabel()->text(), QStringLiteral("Work - Closed"));
  // Level 1 is the fainter text of a closed profile, level 0 the normal text of an open one.
  EXPECT_EQ(closed->nameLabel()->textContrastLevel(), 1);
  EXPECT_EQ(open->nameLabel()->textContrastLevel(), 0);
  EXPECT_FALSE(closed->activeSwitch()->isChecked());
  EXPECT_TRUE(closed->activeSwitch()->isEnabled());
  EXPECT_EQ(closed->activeSwitch()->toolTip(), QStringLiteral("Open"));
  const MenuState closedMenu = menuState("Work");
  EXPECT_EQ(closedMenu.toggleText, QStringLiteral("Open"));
  EXPECT_TRUE(closedMenu.toggleEnabled);
  EXPECT_FALSE(closedMenu.showWindowEnabled);
  // A closed profile can be deleted as long as it is not the only one; compare the test with a
  // single closed profile below.
  EXPECT_TRUE(closedMenu.deleteEnabled);

  QTest::mouseClick(closed, Qt::LeftButton, {}, QPoint(4, 4));
  flush();
  // A click on a closed profile's row is not passed to the host; it opens the row's menu instead.
  // The same click on the open row further down is recorded as "clicked:default" and opens no
  // menu.
  EXPECT_TRUE(needs.calls.isEmpty());
  ASSERT_EQ(shown<ProfileItemContextMenu>().size(), 1);
  // The menu has to go before the second click, because the last check expects none to be visible.
  shown<ProfileItemContextMenu>().first()->deleteLater();
  flush();

  QTest::mouseClick(open, Qt::LeftButton, {}, QPoint(4, 4));
  flush();
  EXPECT_EQ(needs.calls, QStringList({"clicked:default"}));
  EXPECT_TRUE(shown<ProfileItemContextMenu>().isEmpty());
}

TEST_F(ProfileListTest, SwitchesOpenAndCloseAndTheLastOpenOneLocksAtOnce) {
  makeProfiles({QStringLiteral("Work")}, {true, true});
  showList();
  // These two pointers stay in use through every toggle and flush below. The list therefore has to
  // update its rows in place when a profile opens or closes; a rebuild would leave the pointers
  // dangling.
  MCheckBox* defaultSwitch = row("default")->activeSwitch();
  MCheckBox* workSwitch = row("Work")->activeSwitch();
  EXPECT_TRUE(defaultSwitch->isEnabled());
  EXPECT_TRUE(workSwitch->isEnabled());
  EXPECT_TRUE(menuState("default").deleteEnabled);
  EXPECT_TRUE(menuState("Work").deleteEnabled);

  QSignalSpy activeChanged(config.get(), &ApplicationConfig::profileActiveChanged);
  QTest::mouseClick(workSwitch, Qt::LeftButton, {}, workSwitch->rect().center());
  EXPECT_EQ(activeChanged.count(), 1);
  EXPECT_FALSE(config->findProfile("Work")->isActive());
  // No flush comes between the click and this check: the other switch has to lock within the
  // click, or a quick second click could close the last open profile.
  EXPECT_FALSE(defaultSwitch->isEnabled()) << "the last open profile";
  EXPECT_EQ(row("Work")->nameLabel()->text(), QStringLiteral("Work - Closed"));
  EXPECT_EQ(workSwitch->toolTip(), QStringLiteral("Open"));

  QTest::mouseClick(workSwitch, Qt::LeftButton, {}, workSwitch->rect().center());
  EXPECT_TRUE(config->findProfile("Work")->isActive());
  // Opening "Work" again makes two active profiles, so the lock on "default" is lifted at once.
  EXPECT_TRUE(defaultSwitch->isEnabled());
  EXPECT_EQ(activeChanged.count(), 2);

  // The same through the menu.
  ProfileItemContextMenu* menu = openMenu("default");
  clickRow(rowOf(menu, QStringLiteral("Close")));
  flush();
  EXPECT_FALSE(config->findProfile("default")->isActive());
  EXPECT_FALSE(defaultSwitch->isChecked());
  // Now the roles are swapped: "default" was closed through its menu, so "Work" is the last open
  // profile and its switch locks.
  EXPECT_FALSE(workSwitch->isEnabled());
  // The row click also closed the first menu; were it still visible, openMenu would return null
  // here.
  menu = openMenu("default");
  clickRow(rowOf(menu, QStringLiteral("Open")));
  flush();
  EXPECT_TRUE(config->findProfile("default")->isActive());
  EXPECT_TRUE(workSwitch->isEnabled());
}

TEST_F(ProfileListTest, TheOnlyProfileClosedStaysButCannotBeDeleted) {
  // Closed before the list exists, so the row has to take this state from the configuration when
  // it is built.
  config->findProfile("default")->setActive(false);
  showList();
  EXPECT_TRUE(row("default")->activeSwitch()->isEnabled());
  const MenuState menu = menuState("default");
  EXPECT_TRUE(menu.toggleEnabled);
  // Being closed is not enough to allow deletion: the only profile is kept even when it is
  // inactive, while its switch stays usable so that it can be opened.
  EXPECT_FALSE(menu.deleteEnabled);
}

TEST_F(ProfileListTest, TheMenuAsksTheHostForOptionsAndTheWindow) {
  makeProfiles({QStringLiteral("Work")}, {true, true});
  showList();
  ProfileItemContextMenu* menu = openMenu("Work");
  ASSERT_NE(menu, nullptr);
  ActionWidget* options = rowOf(menu, QStringLiteral("Options..."));
  ASSERT_NE(options, nullptr);
  clickRow(options);
  flush();
  menu = openMenu("Work");
  clickRow(rowOf(menu, QStringLiteral("Show profile window")));
  flush();
  // The calls are compared as one list, which checks the profile passed, the order and that
  // nothing else reached the host.
  EXPECT_EQ(needs.calls, QStringList({"options:Work", "window:Work"}));
  EXPECT_TRUE(shown<ProfileItemContextMenu>().isEmpty());
}

TEST_F(ProfileListTest, TheLoginInformationFollowsTheProfilesSettings) {
  showList();
  // The text comes from the host object's infoText, which puts the user name before a constant.
  // With no login saved the name is empty and the text starts with "@".
  EXPECT_EQ(row("default")->loginInfoLabel()->text(), QStringLiteral("@chat.example:443"));
  LoginTestSection login;
  login.userName = QStringLiteral("alice");
  // Nothing is called on the list after the save, so the row has to learn of the change from the
  // profile's settings.
  login.saveTo(config->findProfile("default"));
  flush();
  EXPECT_EQ(row("default")->loginInfoLabel()->text(), QStringLiteral("alice@chat.example:443"));
}

TEST_F(ProfileListTest, DeletingAsksFirstAndRebuildsTheList) {
  // All three are active, so deleting "Work" is not held back by the rule on the last active
  // profile.
  makeProfiles({QStringLiteral("Work"), QStringLiteral("Home")}, {true, true, true});
  showList();
  ASSERT_EQ(rowNames(), QStringList({"default", "Work", "Home"}));

  // Cancel keeps the profile.
  ProfileDeleteConfirmationBox* box = openDeleteConfirmation("Work");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isCenterAligned());
  EXPECT_NE(config->findProfile("Work"), nullptr) << "opening the confirmation deletes nothing";
  EXPECT_TRUE(shown<ProfileItemContextMenu>().isEmpty()) << "the confirmation took the menu's place";
  clickRow(rowOf(box, QStringLiteral("Cancel")));
  flush();
  EXPECT_NE(config->findProfile("Work"), nullptr);
  EXPECT_TRUE(shown<ProfileDeleteConfirmationBox>().isEmpty());

  box = openDeleteConfirmation("Work");
  ASSERT_NE(box, nullptr);
  ActionWidget* confirm = rowOf(box, QStringLiteral("Delete"));
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(MAction::isDestructive(confirm->action()));
  // A QPointer turns null when its widget is destroyed, which lets the test tell a hidden row from
  // a freed one.
  QPointer<ProfileItemWidget> oldRow = row("Work");
  clickRow(confirm);
  // Checked before any flush: the profile is gone from the configuration by the time the click
  // returns.
  EXPECT_EQ(config->findProfile("Work"), nullptr);
  // The old rows are hidden at once and freed on the next turn.
  EXPECT_TRUE(oldRow && oldRow->isHidden());
  EXPECT_EQ(rowNames(), QStringList({"default", "Home"}));
  flush();
  EXPECT_TRUE(oldRow.isNull());
  // Reads the store directly, where each profile is a group under "profile". This shows that the
  // deletion reached the stored settings and not just the objects in memory.
  QSettings settings;
  settings.beginGroup(QStringLiteral("profile"));
  EXPECT_FALSE(settings.childGroups().contains(QStringLiteral("Work")));
}

TEST_F(ProfileListTest, TheConfirmationShowsTheNameEscaped) {
  // The name holds a tag, quotes, an ampersand and an unclosed tag, so each would change the
  // message if it were inserted as markup.
  const QString name = QStringLiteral("<a href=\"x\">Bank & <i>Co");
  makeProfiles({name}, {true, true});
  showList();
  ProfileDeleteConfirmationBox* box = openDeleteConfirmation(name);
  ASSERT_NE(box, nullptr);
  writeScreenshot(host.get(), QStringLiteral("profile-delete-confirmation"));
  const QString html = box->createHtml();
  // The whole text is compared: the name's brackets, quotes and ampersand appear as entities,
  // while the message's own tags remain markup.
  EXPECT_EQ(html,
            QStringLiteral("<html><body style=\"text-align: center; font-size: 9.5pt;\"><p><b>Delete Profile?</b></p>"
                           "<p>The profile <b>&lt;a href=&quot;x&quot;&gt;Bank &amp; &lt;i&gt;Co</b> will be "
                           "deleted along with all its settings.</p><p>Are you sure?</p></body></html>"));
  QLabel* label = nullptr;
  for (auto* text : box->findChildren<mmenu_impl::MMenuTextWidget*>()) label = text->label();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), html);
  // Parses the label's text as rich text, as a reader would see it. The plain text must give back
  // the name exactly as typed, and the parsed document must hold no link.
  QTextDocument shownText;
  shownText.setHtml(label->text());
  EXPECT_TRUE(shownText.toPlainText().contains(QStringLiteral("The profile ") + name + QStringLiteral(" will be")))
      << shownText.toPlainText().toStdString();
  EXPECT_FALSE(shownText.toHtml().contains(QStringLiteral("<a ")));
  clickRow(rowOf(box, QStringLiteral("Delete")));
  // The raw name is used for the lookup: escaping applies to the message, not to the profile that
  // gets deleted.
  EXPECT_EQ(config->findProfile(name), nullptr);
}

TEST_F(ProfileListTest, RenamingFromTheMenuRebuildsTheListInPlace) {
  // "Work" is closed and sits in the middle, so the test can see that both its place and its state
  // survive the rename.
  makeProfiles({QStringLiteral("Work"), QStringLiteral("Home")}, {true, false, true});
  showList();
  ProfileItemContextMenu* menu = openMenu("Work");
  clickRow(rowOf(menu, QStringLiteral("Rename")));
  flush();
  const auto forms = shown<RenameProfileWidget>();
  ASSERT_EQ(forms.size(), 1);
  RenameProfileWidget* form = forms.first();
  EXPECT_EQ(form->nameField()->text(), QStringLiteral("Work"));
  form->nameField()->setText(QStringLiteral("Office"));
  QTest::mouseClick(form->button(), Qt::LeftButton);
  // Compared before the flush, while the rows of the previous build may still exist; rows() leaves
  // those out because they were hidden explicitly.
  EXPECT_EQ(rowNames(), QStringList({"default", "Office", "Home"}));
  EXPECT_EQ(row("Office")->nameLabel()->text(), QStringLiteral("Office - Closed"));
  flush();
  EXPECT_TRUE(shown<RenameProfileWidget>().isEmpty());
}

TEST_F(ProfileListTest, CreatingAProfileAddsItsRowAtTheEnd) {
  showList();
  config->getOrCreateProfile(QStringLiteral("Home"));
  // The new row has not been through a flush yet, so this also depends on rows() accepting rows
  // that are not shown so far.
  EXPECT_EQ(rowNames(), QStringList({"default", "Home"}));
  // "default" was the last active profile and locked; a second active profile frees its switch.
  EXPECT_TRUE(row("default")->activeSwitch()->isEnabled()) << "the new profile is active";
}

TEST_F(ProfileListTest, RowsAreSeparatedByLinesOnTheListBackground) {
  for (bool dark : {false, true}) {
    // On the second pass "Work" exists already, so the call just sets the same flags again.
    makeProfiles({QStringLiteral("Work")}, {true, false});
    showHost(dark);
    list = new ProfileListWidget(&needs, host.get());
    list->resize(host->size());
    list->show();
    flush();
    QImage image(list->size(), QImage::Format_ARGB32_Premultiplied);
    // Magenta marks pixels that nobody painted, so an unpainted area cannot pass for the palette's
    // background.
    image.fill(Qt::magenta);
    // The flags leave out DrawChildren, so the rows are not drawn. Whatever differs from the
    // background in the image was painted by the list itself.
    list->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QColor background = dark ? palette->bg(1) : palette->bg(0);
    // The row is a direct child, so its geometry is in list coordinates; bottom() is the row's
    // last pixel line, where the separator is expected.
    const int bottom = row("default")->geometry().bottom();
    EXPECT_EQ(image.pixelColor(list->width() - 2, list->height() - 2).rgb(), background.rgb()) << dark;
    EXPECT_NE(image.pixelColor(list->width() / 2, bottom).rgb(), background.rgb()) << dark;
    writeScreenshot(list, dark ? QStringLiteral("profile-list-dark") : QStringLiteral("profile-list-light"));
    // showHost replaces the palette before the host. Dropping the host here keeps the old window
    // from outliving the palette it was given.
    host.reset();
    flush();
  }
}

}  // namespace profile_manager_test
