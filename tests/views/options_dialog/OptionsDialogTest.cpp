// The dialog around the pages: which pages in which order under which section titles, one dialog
// per profile, the named page, pages that wait for Apply, and closing with unsaved changes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include "OptionsDialogTestSupport.h"
#include "options_widget/impl/options_widget/UnsavedChangesBox.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTab.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTabBar.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTabBarScrollArea.h"
#include "options_widget/impl/options_widget/options_view/TitleTextWidget.h"
#include "support/Screenshot.h"
#include "view_util/GeneralConfig.h"
#include "view_util/LoginConfig.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "views/options_dialog/impl/GeneralOptionsPage.h"
#include "views/options_dialog/impl/LoginOptionsPage.h"
#include "views/options_dialog/impl/OptionsPageTable.h"
#include "views/options_dialog/impl/Resources.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace options_dialog_behaviour_test {

using options_dialog_impl::GeneralOptionsPage;
using options_dialog_impl::LoginOptionsPage;
using options_dialog_impl::OptionsPageRow;
using options_dialog_test::flush;
using options_widget_impl::OptionsPageTab;
using options_widget_impl::TitleTextWidget;

// The page list as the user reads it: section titles as "# title", then page titles.
QStringList tabListOf(QueldaOptionsWidget* dialog) {
  // Follows the order of the tab bar's children, not their positions on the screen. Children that
  // are neither a title nor a tab are skipped.
  QStringList lines;
  for (QObject* child : dialog->impl()->tabList()->tabBar()->children()) {
    if (auto* title = dynamic_cast<TitleTextWidget*>(child)) lines.append("# " + title->label()->text());
    if (auto* tab = qobject_cast<OptionsPageTab*>(child)) lines.append(tab->page()->title());
  }
  return lines;
}

QStringList pageNamesOf(QueldaOptionsWidget* dialog) {
  // The names are the identifiers that open() and setCurrentOptionsPage() take, in the order of
  // the page view.
  QStringList names;
  for (OptionsPage* page : dialog->impl()->pageView()->optionsPages()) names.append(page->name());
  return names;
}

using options_dialog_test::toolWidgetOf;

class OptionsDialogTest : public options_dialog_test::OptionsDialogFixture {};

// Seventeen rows in the order of the dialog; the rows whose component is not in this build are
// left out of the dialog, and every other page stands under its section in table order.
TEST_F(OptionsDialogTest, PagesStandInTableOrderUnderTwoSections) {
  const QList<OptionsPageRow>& table = options_dialog_impl::optionsPageTable();
  // Has to stop the test on a mismatch, because the loop below uses the table's index for both
  // expected lists.
  ASSERT_EQ(table.size(), 17);
  const QStringList expectedNames = {
      "options_dialog_impl::LoginOptionsPage",          "options_dialog_impl::NetworkProxyOptionsPage",
      "navigation_pane_impl::NavigationPaneOptionsPage", "options_dialog_impl::MyPresenceStatusOptionsPage",
      "notification_player_impl::NotificationsOptionsPage", "spell_checker_impl::SpellCheckerOptionsPage",
      "options_dialog_impl::AudioDevicesOptionsPage",   "options_dialog_impl::CameraOptionsPage",
      "video_streamer_impl::VideoStreamerOptionsPage",  "options_dialog_impl::FoldersOptionsPage",
      "options_dialog_impl::GeneralOptionsPage",        "PaletteOptionsPage",
      "options_dialog_impl::FontsAndUiScaleOptionsPage", "options_dialog_impl::TextMessageEditorOptionsPage",
      "screen_sharing_gui_impl::ScreenSharingOptionsPage", "voip_settings::VoipOptionsPage",
      "options_dialog_impl::DiagnosticsOptionsPage"};
  // Runs parallel to the names: the title at an index belongs to the page name at the same index.
  const QStringList expectedTitles = {"Login",         "Proxy Settings",  "Navigation Pane", "My Presence Status",
                                      "Notifications", "Spelling",        "Audio Devices",   "Camera",
                                      "Video Streamer", "Folders",        "General",         "Palette",
                                      "Fonts & UI Scale", "Message Editor", "Screen Sharing", "VoIP Settings",
                                      "Diagnostics"};
  // Both expectations are put together from the table itself, so the test holds whichever
  // components are built in.
  QStringList builtNames;
  QStringList expectedList;
  for (int i = 0; i < table.size(); ++i) {
    EXPECT_EQ(QString::fromLatin1(table.at(i).pageName), expectedNames.at(i));
    // Rows 0 to 9 belong to the profile, rows 10 to 16 are common.
    EXPECT_EQ(table.at(i).section, i < 10 ? OptionsPageRow::ProfileSpecific : OptionsPageRow::Common);
    // The section titles are added before the check for a missing component, so they are expected
    // even when the first row of a section is left out.
    if (i == 0) expectedList.append("# Profile-specific settings");
    if (i == 10) expectedList.append("# Common settings to all profiles");
    // A row without a create function has its name and section checked, but must not appear in the
    // dialog.
    if (!table.at(i).create) continue;
    builtNames.append(expectedNames.at(i));
    expectedList.append(expectedTitles.at(i));
  }

  QueldaOptionsWidget* dialog = open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(pageNamesOf(dialog), builtNames);
  EXPECT_EQ(tabListOf(dialog), expectedList);
  for (OptionsPage* page : dialog->impl()->pageView()->optionsPages()) {
    EXPECT_FALSE(page->icon().isNull()) << page->name().toStdString();
  }
  // Asks the shared resources directly, so an icon that failed to load is found apart from the
  // page that shows it.
  const auto* resources = options_dialog_impl::Resources::global();
  for (const SvgIcon* icon : {&resources->audioDevicesIcon, &resources->fontsAndUiScaleIcon,
                              &resources->myPresenceStatusIcon, &resources->networkProxyIcon}) {
    EXPECT_FALSE(icon->isNull());
  }
}

// The kit's scroll bars lie over the content. In Hungarian a section title is the widest entry of
// the page list and sets its width; its text must still end before the list's scroll bar.
TEST_F(OptionsDialogTest, TheSectionTitlesEndBeforeThePageListsScrollBarInHungarian) {
  // Set before the dialog is built, so its titles are created in Hungarian from the start.
  Tr::setDisplayLanguage(Tr::Hungarian);
  // The small height makes the page list longer than its view, so that the scroll bar appears; the
  // two widths give the list different surroundings.
  for (const QSize window : {QSize(1600, 560), QSize(1280, 560)}) {
    SCOPED_TRACE(window.width());
    QWidget* host = makeHost();
    host->resize(window);
    QueldaOptionsWidget* dialog = open(m_profile, QString(), host);
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->impl()->tabList();
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // The bar and the labels have different parents, so both are mapped into the list's
    // coordinates before they are compared.
    const QRect barRect(bar->mapTo(list, QPoint(0, 0)), bar->size());
    // The titles have no meta-object of their own: findChildren<> would take every widget for one.
    QStringList titles;
    for (QObject* child : list->tabBar()->children()) {
      auto* title = dynamic_cast<TitleTextWidget*>(child);
      if (!title) continue;
      MLabel* label = title->label();
      const QRect labelRect(label->mapTo(list, QPoint(0, 0)), label->size());
      // QRect::right() is the last column inside the rectangle. A label at 10 with a width of 200
      // ends at 209, so a bar starting at 210 passes and one starting at 209 fails.
      EXPECT_LT(labelRect.right(), barRect.left()) << label->text().toStdString();
      titles.append(label->text());
    }
    // Also proves that both titles were found; with none found, the loop above would have compared
    // nothing.
    EXPECT_EQ(titles, (QStringList{QString::fromUtf8("Profilhoz tartozó beállítások"),
                                   QString::fromUtf8("Minden profilra érvényes beállítások")}));
    bar->setValue(bar->maximum());
    flush();
    writeScreenshot(host, QStringLiteral("hungarian-page-list-%1").arg(window.width()));
    // An open dialog would be raised again for the same profile, so it has to go before the next
    // width is tried.
    options_dialog_test::destroyDialog(dialog);
  }
  // The language is set for the whole process, and other tests here compare English titles.
  Tr::setDisplayLanguage(Tr::English);
}

TEST_F(OptionsDialogTest, ASecondRequestRaisesTheOpenDialogOnItsPage) {
  QueldaOptionsWidget* first = open(m_profile, "options_dialog_impl::FoldersOptionsPage");
  ASSERT_NE(first, nullptr);
  ToolWidget* tool = toolWidgetOf(first);
  ASSERT_NE(tool, nullptr);
  // The key joins the kind of window with the profile's name, which is what makes the dialog
  // unique per profile.
  EXPECT_EQ(tool->toolWidgetKey(), ToolWidgetKey("OptionsWidget", "alice"));
  EXPECT_EQ(currentPage(first)->name(), "options_dialog_impl::FoldersOptionsPage");

  // Asks for another page than the open one. The request finds the existing dialog and leaves it
  // on its page: the name counts when a dialog is created, not when it is raised.
  QueldaOptionsWidget::popup(m_hosts.front().get(), m_profile, "options_dialog_impl::NetworkProxyOptionsPage");
  flush();
  const auto dialogs = m_hosts.front()->findChildren<QueldaOptionsWidget*>();
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs.front(), first);
  EXPECT_EQ(currentPage(first)->name(), "options_dialog_impl::FoldersOptionsPage");
  EXPECT_TRUE(first->isVisible());
}

TEST_F(OptionsDialogTest, ANamedPageWinsOverTheRememberedOneAndAnUnknownNameOpensAsUsual) {
  // The dialog is destroyed between the steps, since an open one would just be raised and neither
  // the remembered nor the named page would be tried.
  QueldaOptionsWidget* dialog = open(m_profile, "options_dialog_impl::DiagnosticsOptionsPage");
  ASSERT_NE(dialog, nullptr);
  options_dialog_test::destroyDialog(dialog);
  // The frame remembers the last page of a destroyed dialog.
  dialog = open(m_profile);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(currentPage(dialog)->name(), "options_dialog_impl::DiagnosticsOptionsPage");
  options_dialog_test::destroyDialog(dialog);

  // Diagnostics is the remembered page at this point, so landing on the proxy page shows that the
  // name wins.
  dialog = open(m_profile, "options_dialog_impl::NetworkProxyOptionsPage");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(currentPage(dialog)->title(), "Proxy Settings");
  options_dialog_test::destroyDialog(dialog);

  dialog = open(m_profile, "no_such::Page");
  ASSERT_NE(dialog, nullptr);
  // Some page has to be current; which one is left open.
  ASSERT_NE(currentPage(dialog), nullptr);
}

TEST_F(OptionsDialogTest, WithoutAHostTheDialogHasAWindowOfItsOwn) {
  QueldaOptionsWidget::popup(nullptr, m_profile, QString());
  flush();
  QueldaOptionsWidget* dialog = nullptr;
  // Without a host there is no parent to search from, so the dialog is looked for among all
  // widgets of the application.
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* found = qobject_cast<QueldaOptionsWidget*>(widget)) dialog = found;
  }
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->window()->parentWidget(), nullptr);
  // No host of the fixture owns this window, so the test removes it itself.
  options_dialog_test::destroyDialog(dialog);
}

TEST_F(OptionsDialogTest, TwoProfilesHaveTwoDialogsAndShareTheCommonPages) {
  Profile* bob = m_config->getOrCreateProfile(QStringLiteral("bob"));
  QueldaOptionsWidget* alices = open(m_profile, "options_dialog_impl::GeneralOptionsPage");
  // A dialog for Alice is already open, so this also shows that another profile does not raise
  // hers.
  QueldaOptionsWidget* bobs = open(bob, "options_dialog_impl::GeneralOptionsPage");
  ASSERT_NE(alices, nullptr);
  ASSERT_NE(bobs, nullptr);
  ASSERT_NE(alices, bobs);
  EXPECT_EQ(toolWidgetOf(bobs)->toolWidgetKey(), ToolWidgetKey("OptionsWidget", "bob"));

  auto* alicesGeneral = pageOf<GeneralOptionsPage>(alices);
  auto* bobsGeneral = pageOf<GeneralOptionsPage>(bobs);
  // Makes sure of the starting mode; otherwise Bob's page could show Split without having followed
  // the change.
  ASSERT_TRUE(bobsGeneral->singleRadioButton()->isChecked());
  // Clicks 4 pixels from the left edge at half height, where the button's indicator is, as the
  // middle of a wide button may lie beyond its text.
  QTest::mouseClick(alicesGeneral->splitRadioButton(), Qt::LeftButton, {},
                    QPoint(4, alicesGeneral->splitRadioButton()->height() / 2));
  flush();
  // The view mode is kept in the application's config and not in a profile, so Bob's open page has
  // to follow a click made in Alice's dialog.
  EXPECT_EQ(GeneralConfig::getFrom(ApplicationConfig::global()).viewMode(), ViewMode::Split);
  EXPECT_TRUE(bobsGeneral->splitRadioButton()->isChecked());
  EXPECT_FALSE(bobsGeneral->singleRadioButton()->isChecked());
}

TEST_F(OptionsDialogTest, LoginChangesWaitForApplyAndCanBeReverted) {
  QueldaOptionsWidget* dialog = open(m_profile, "options_dialog_impl::LoginOptionsPage");
  ASSERT_NE(dialog, nullptr);
  auto* login = pageOf<LoginOptionsPage>(dialog);
  auto* view = dialog->impl()->pageView();
  // The window title is the page's title plus this tail, with "* " in front while there are
  // unsaved changes: "Login" becomes "* Login", and the tail stays the same.
  const QString tail = " - alice - " + QGuiApplication::applicationDisplayName();
  EXPECT_EQ(dialog->windowTitle(), "Login" + tail);
  EXPECT_FALSE(login->hasUnsavedChanges());
  // isVisibleTo() asks whether the button would show if the dialog does, so the answer does not
  // depend on the state of the windows around it.
  EXPECT_TRUE(view->applyButton()->isVisibleTo(dialog));
  EXPECT_FALSE(view->applyButton()->isEnabled());

  login->hostField()->setText("c");
  flush();
  EXPECT_TRUE(login->hasUnsavedChanges());
  EXPECT_TRUE(view->applyButton()->isEnabled());
  EXPECT_TRUE(view->revertButton()->isEnabled());
  EXPECT_EQ(dialog->windowTitle(), "* Login" + tail);
  // The page and its buttons know about the edit while the profile still has the old, empty host.
  EXPECT_EQ(LoginConfig::getFrom(m_profile).queldaServerHost(), "");

  // Revert loads the stored section into the page again, which takes away both the text and the
  // mark in the title.
  QTest::mouseClick(view->revertButton(), Qt::LeftButton);
  flush();
  EXPECT_EQ(login->hostField()->text(), "");
  EXPECT_FALSE(login->hasUnsavedChanges());
  EXPECT_EQ(dialog->windowTitle(), "Login" + tail);

  login->hostField()->setText("chat.example.com");
  flush();
  QTest::mouseClick(view->applyButton(), Qt::LeftButton);
  flush();
  EXPECT_EQ(LoginConfig::getFrom(m_profile).queldaServerHost(), "chat.example.com");
  EXPECT_EQ(dialog->windowTitle(), "Login" + tail);

  // Pages that store at once show no buttons.
  dialog->setCurrentOptionsPage("options_dialog_impl::GeneralOptionsPage");
  flush();
  // The buttons belong to the page view and not to a page, so the same Apply button has to
  // disappear on switching.
  EXPECT_FALSE(view->applyButton()->isVisibleTo(dialog));
}

TEST_F(OptionsDialogTest, ClosingWithUnsavedChangesAsksFirst) {
  QueldaOptionsWidget* dialog = open(m_profile, "options_dialog_impl::NetworkProxyOptionsPage");
  ASSERT_NE(dialog, nullptr);
  // A QPointer becomes null when its object is deleted, so it can tell after the close whether the
  // dialog is still there.
  QPointer<QueldaOptionsWidget> guard = dialog;
  dialog->setCurrentOptionsPage("options_dialog_impl::LoginOptionsPage");
  flush();
  pageOf<LoginOptionsPage>(dialog)->hostField()->setText("chat.example.com");
  flush();
  QPointer<ToolWidget> tool = toolWidgetOf(dialog);
  // Closes the tool window around the dialog, which is the way that has to be held up by unsaved
  // changes.
  tool->close();
  flush();
  EXPECT_TRUE(guard);
  bool asked = false;
  // The question is looked for below the host, and a box that exists but is hidden does not count
  // as asked.
  for (auto* box : m_hosts.front()->findChildren<options_widget_impl::UnsavedChangesBox*>()) {
    asked = asked || box->isVisible();
  }
  EXPECT_TRUE(asked);
}

}  // namespace options_dialog_behaviour_test
