/*
 * Tests the whole options window from the user's side: tabs, buttons and keys are pressed, then
 * the titles, the question box and the stored settings are checked. Most tests follow one path:
 * build the window, edit the login page, try to leave or close, answer the box and compare the
 * controls with the store. The login page is the centre of it because it waits for Apply, while
 * the general and fonts pages save each edit at once. Much of the window's work is posted or
 * deferred, so checks come after the flush helpers. A test that closes the window must not use the
 * window's pages or helpers afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "OptionsTestSupport.h"
#include "look/DpiInfo.h"
#include "options_widget/impl/options_widget/OptionsWidgetImpl.h"
#include "options_widget/impl/options_widget/UnsavedChangesBox.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTab.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTabBar.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTabBarScrollArea.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageView.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/carousel_widget/CarouselWidgetTitleBar.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mmenu/impl/MMenuRows.h"
#include "widgets/mspin_box/MSpinBox.h"
#include "widgets/overlay_widget/OverlayWidget.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetFrame.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "widgets/tool_widget/ToolWidgetTitleBar.h"

namespace options_widget_test {

using options_test::FontsTestConfig;
using options_test::GeneralTestConfig;
using options_test::LoginTestConfig;
using options_widget_impl::OptionsPageTab;
using options_widget_impl::OptionsPageTabBar;
using options_widget_impl::OptionsWidgetImpl;
using options_widget_impl::UnsavedChangesBox;

// What follows the page's title in the window title.
QString titleTail() { return QStringLiteral(" - alice - ") + QGuiApplication::applicationDisplayName(); }

class OptionsWidgetTest : public options_test::OptionsFixture {
 protected:
  // Needs a living window. m_widget turns null when the window is deleted, so the tests check it
  // first wherever the window may have gone.
  OptionsWidgetImpl* impl() const { return m_widget->impl(); }
  OptionsPageTabBar* tabBar() const { return impl()->tabList()->tabBar(); }
  options_widget_impl::OptionsPageView* pageView() const { return impl()->pageView(); }
  OptionsPage* currentPage() const { return pageView()->currentOptionsPage(); }

  OptionsPageTab* tabOf(OptionsPage* page) const { return tabBar()->findTab(page->name()); }

  // The user's press on the page's tab.
  void clickTab(OptionsPage* page) const {
    // Finding the tab by the page's name ties the click to the page and not to its place in the
    // list.
    OptionsPageTab* tab = tabOf(page);
    QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(4, 4));
    options_test::flushPosted();
    // In a narrow window the click starts a slide, which is run to its end so the caller sees the
    // final page. Tests without a host have no slides to finish.
    if (m_host) options_test::finishSlides(m_host.get());
  }

  UnsavedChangesBox* box() const { return options_test::openBox(m_host.get()); }

  void answerBox(bool save) const {
    UnsavedChangesBox* shown = box();
    // ASSERT leaves only this helper; the calling test goes on after the failure.
    ASSERT_NE(shown, nullptr);
    options_test::clickBoxAction(shown, save ? shown->saveAction() : shown->dontSaveAction());
    // The answered box goes by deferred deletion, so box() returns null for the next check; then
    // posted work, such as reloads, is delivered.
    options_test::flushDeletes();
    options_test::flushPosted();
  }

  // Closes the box's overlay without an answer.
  void dismiss() const {
    UnsavedChangesBox* shown = box();
    ASSERT_NE(shown, nullptr);
    for (QObject* object = shown->parent(); object; object = object->parent()) {
      // The box lies somewhere inside an overlay, so its parents are climbed until the nearest one
      // is found. Only that one is closed.
      if (auto* overlay = qobject_cast<OverlayWidget*>(object)) {
        overlay->close();
        break;
      }
    }
    options_test::flushDeletes();
    options_test::flushPosted();
  }

  // isHidden() asks whether the buttons themselves were hidden. isVisible() would also be false in
  // a window that was never shown, and some tests use such a window.
  bool buttonsShown() const { return !pageView()->applyButton()->isHidden(); }
  bool applyAndRevertEnabled() const {
    return pageView()->applyButton()->isEnabled() && pageView()->revertButton()->isEnabled();
  }

  // An edit of the login page that waits for Apply.
  void editLogin(const QString& host) const {
    // Sets the text through the control, as typing would change it, so the page notices the edit
    // itself and marks itself as changed.
    m_login->host->setText(host);
    options_test::flushPosted();
  }

  static LoginTestConfig storedLogin(Profile* profile) { return LoginTestConfig::getFrom(profile); }
  // Reads the raw store, past the configuration classes, to check the keys and the text form on
  // disk.
  static QVariant storedValue(const QString& key) { return QSettings().value(key); }
};

TEST_F(OptionsWidgetTest, PagesLoadOnTheFirstTurnOfTheEventLoopThenAdjust) {
  auto* widget = new OptionsWidget(m_profile, nullptr);
  m_widget = widget;
  auto* first = new options_test::FirstPlainPage(widget);
  auto* second = new options_test::SecondPlainPage(widget);
  widget->addOptionsPage(first);
  widget->addOptionsPage(second);
  // Nothing is loaded while pages are being added, so an owner can add them all before any of them
  // reads its settings.
  EXPECT_TRUE(options_test::CountingPage::journal.isEmpty());
  options_test::flushPosted();
  // All pages load before the first one adjusts, so adjustControls() can rely on the loaded values
  // of other pages too.
  EXPECT_EQ(options_test::CountingPage::journal,
            QStringList({"First:load", "Second:load", "First:adjust", "Second:adjust"}));
  EXPECT_EQ(widget->profile(), m_profile);
  EXPECT_TRUE(widget->isAutoApplyEnabledByDefault());
  EXPECT_EQ(widget->windowTitle(), QStringLiteral("First") + titleTail());
}

TEST_F(OptionsWidgetTest, PagesThatSaveAtOnce) {
  makeWindow();
  // SetUp() has emptied the store, so no page is remembered and the first one added is shown.
  ASSERT_EQ(currentPage(), m_general);
  EXPECT_FALSE(buttonsShown());
  EXPECT_EQ(m_widget->windowTitle(), QStringLiteral("General") + titleTail());
  // Collects every title from here on, so even a star that shows for a moment between edit and
  // save is found at the end.
  QSignalSpy titles(m_widget.data(), &QWidget::windowTitleChanged);

  // The default is true, so this is a real change and causes exactly one save.
  m_general->sounds->setChecked(false);
  EXPECT_EQ(m_general->saves, 1);
  EXPECT_FALSE(m_general->hasUnsavedChanges());
  EXPECT_FALSE(GeneralTestConfig::getFrom(m_config.get()).m_playSounds);
  // The key is made of the scope, the section name and the field, and the boolean is stored as the
  // text FALSE.
  EXPECT_EQ(storedValue("common_configs/test-general/m_playSounds").toString(), QStringLiteral("FALSE"));
  m_general->nickname->setText(QStringLiteral("al"));
  EXPECT_EQ(m_general->saves, 2);
  options_test::flushPosted();  // the saved section's announcement reloads every page
  EXPECT_EQ(m_general->nickname->text(), QStringLiteral("al"));

  // The auto-save policy behaves the same.
  clickTab(m_fonts);
  EXPECT_EQ(currentPage(), m_fonts);
  EXPECT_FALSE(buttonsShown());
  // Has to differ from the default 12 and lie within the control's range of 6 to 40, or there
  // would be no such change to save.
  m_fonts->fontSize->setValue(14);
  EXPECT_EQ(FontsTestConfig::getFrom(m_config.get()).m_fontSize, 14);
  options_test::flushPosted();
  for (const QList<QVariant>& arguments : titles) EXPECT_FALSE(arguments.at(0).toString().startsWith('*'));
  EXPECT_FALSE(m_widget->windowTitle().startsWith('*'));
}

TEST_F(OptionsWidgetTest, APageThatWaitsForApply) {
  makeWindow();
  clickTab(m_login);
  ASSERT_EQ(currentPage(), m_login);
  EXPECT_TRUE(buttonsShown());
  // The buttons appear with the page, but Apply and Revert stay disabled until there is something
  // to apply. Ok is enabled all the time.
  EXPECT_FALSE(applyAndRevertEnabled());
  EXPECT_TRUE(pageView()->okButton()->isEnabled());

  editLogin(QStringLiteral("chat.example.com"));
  EXPECT_EQ(m_widget->windowTitle(), QStringLiteral("* Login") + titleTail());
  EXPECT_TRUE(applyAndRevertEnabled());
  // The edit is only announced, in the window title and on the tab; nothing has been saved or
  // stored.
  EXPECT_EQ(m_login->saves, 0);
  EXPECT_TRUE(storedLogin(m_profile).m_host.isEmpty());
  EXPECT_EQ(tabOf(m_login)->titleLabel()->text(), QStringLiteral("* Login"));

  QTest::mouseClick(pageView()->applyButton(), Qt::LeftButton);
  options_test::flushPosted();
  EXPECT_EQ(m_login->saves, 1);
  EXPECT_EQ(storedLogin(m_profile).m_host, QStringLiteral("chat.example.com"));
  // Profile settings are stored under the profile's name, apart from the application's settings.
  EXPECT_EQ(storedValue("profile/alice/test-login/m_host").toString(), QStringLiteral("chat.example.com"));
  EXPECT_EQ(m_widget->windowTitle(), QStringLiteral("Login") + titleTail());
  EXPECT_FALSE(applyAndRevertEnabled());
  EXPECT_EQ(tabOf(m_login)->titleLabel()->text(), QStringLiteral("Login"));

  // Both controls are edited, so the revert has to restore both: the host goes back to the applied
  // text, not to the empty default, and the port to the stored 443.
  editLogin(QStringLiteral("typo"));
  m_login->port->setValue(8443);
  EXPECT_TRUE(applyAndRevertEnabled());
  QTest::mouseClick(pageView()->revertButton(), Qt::LeftButton);
  options_test::flushPosted();
  EXPECT_EQ(m_login->host->text(), QStringLiteral("chat.example.com"));
  EXPECT_EQ(m_login->port->value(), 443);
  // Still 1, from the Apply above: reverting loads and does not save.
  EXPECT_EQ(m_login->saves, 1);
  EXPECT_FALSE(m_login->hasUnsavedChanges());
  EXPECT_FALSE(applyAndRevertEnabled());
  EXPECT_EQ(m_widget->windowTitle(), QStringLiteral("Login") + titleTail());
}

TEST_F(OptionsWidgetTest, DefaultLinkOfAPageThatWaitsForApplyOnlyFillsTheControls) {
  LoginTestConfig stored;
  stored.m_host = QStringLiteral("chat.example.com");
  stored.m_port = 8443;
  // Stored before the window is built, so its first load already reads these values and the
  // defaults differ from them in both fields.
  stored.saveTo(m_profile);
  makeWindow();
  clickTab(m_login);
  ASSERT_EQ(m_login->host->text(), QStringLiteral("chat.example.com"));
  // The link puts the defaults into the controls, an empty host and 443 in place of 8443, and the
  // page counts as changed. The store keeps the old host until Apply.
  QTest::mouseClick(m_login->resetLink(), Qt::LeftButton, {}, m_login->resetLink()->rect().center());
  EXPECT_TRUE(m_login->host->text().isEmpty());
  EXPECT_EQ(m_login->port->value(), 443);
  EXPECT_TRUE(m_login->hasUnsavedChanges());
  EXPECT_EQ(storedLogin(m_profile).m_host, QStringLiteral("chat.example.com"));
  EXPECT_TRUE(m_widget->windowTitle().startsWith(QStringLiteral("* ")));

  // On a page that saves at once, the defaults are stored at once.
  GeneralTestConfig general;
  general.m_nickname = QStringLiteral("al");
  general.saveTo(m_config.get());
  options_test::flushPosted();
  QTest::mouseClick(pageView()->applyButton(), Qt::LeftButton);
  // The reload after saving the general section has replaced the login page's edits by now, so the
  // tab changes without a question.
  clickTab(m_general);
  ASSERT_EQ(m_general->nickname->text(), QStringLiteral("al"));
  QTest::mouseClick(m_general->resetLink(), Qt::LeftButton, {}, m_general->resetLink()->rect().center());
  EXPECT_TRUE(GeneralTestConfig::getFrom(m_config.get()).m_nickname.isEmpty());
}

TEST_F(OptionsWidgetTest, LeavingAPageWithUnsavedChangesAsks) {
  enum class Answer { Save, DontSave, Dismiss };
  for (Answer answer : {Answer::Save, Answer::DontSave, Answer::Dismiss}) {
    SCOPED_TRACE(int(answer));
    // The fixture has already set up once, so each round tears that down and starts with an empty
    // store and a new window.
    TearDown();
    SetUp();
    makeWindow();
    clickTab(m_login);
    editLogin(QStringLiteral("chat.example.com"));

    clickTab(m_general);
    ASSERT_NE(box(), nullptr);
    // While the question is open, both the page and the selected tab stay where they were.
    EXPECT_EQ(currentPage(), m_login);
    EXPECT_EQ(tabBar()->currentOptionsPage(), m_login);
    switch (answer) {
      case Answer::Save:
        answerBox(true);
        EXPECT_EQ(storedLogin(m_profile).m_host, QStringLiteral("chat.example.com"));
        EXPECT_EQ(m_login->host->text(), QStringLiteral("chat.example.com"));
        break;
      case Answer::DontSave:
        answerBox(false);
        // Declining puts the stored value back into the control, which here is an empty host.
        EXPECT_TRUE(storedLogin(m_profile).m_host.isEmpty());
        EXPECT_TRUE(m_login->host->text().isEmpty());
        break;
      case Answer::Dismiss:
        dismiss();
        EXPECT_TRUE(storedLogin(m_profile).m_host.isEmpty());
        EXPECT_EQ(m_login->host->text(), QStringLiteral("chat.example.com"));
        break;
    }
    EXPECT_EQ(box(), nullptr);
    // The user repeats the click.
    EXPECT_EQ(currentPage(), m_login);
    EXPECT_EQ(tabBar()->currentOptionsPage(), m_login);
    // Only a dismissed box leaves the edits, and with them the star in the title. Either real
    // answer ends with a page that has no changes.
    EXPECT_EQ(m_login->hasUnsavedChanges(), answer == Answer::Dismiss);
    EXPECT_EQ(m_widget->windowTitle().startsWith('*'), answer == Answer::Dismiss);
    clickTab(m_general);
    if (answer == Answer::Dismiss) {
      // The edits are still there, so the same click asks again and the page stays.
      EXPECT_NE(box(), nullptr);
      EXPECT_EQ(currentPage(), m_login);
    } else {
      EXPECT_EQ(box(), nullptr);
      EXPECT_EQ(currentPage(), m_general);
    }
  }
}

TEST_F(OptionsWidgetTest, TheFirstPageShownWithoutASelectedTabAsksAsWell) {
  m_palette = options_test::makePalette(false);
  m_host = std::make_unique<options_test::HostWindow>();
  m_palette->setInstanceOn(m_host.get());
  auto* widget = new OptionsWidget(m_profile, m_host.get());
  m_widget = widget;
  // The login page is added first here, so it is the page shown at the start.
  m_login = new options_test::LoginTestPage(widget);
  m_general = new options_test::GeneralTestPage(widget);
  widget->addOptionsPage(m_login);
  widget->addOptionsPage(m_general);
  // No layout ties the widget to the host in this test, so both are sized by hand.
  widget->resize(640, 420);
  m_host->resize(640, 420);
  m_host->show();
  options_test::flushPosted();
  // A page is shown although no tab is selected. The check for unsaved changes therefore has to
  // look at the page on view, since going by the selected tab would miss this one.
  ASSERT_EQ(tabBar()->currentOptionsPage(), nullptr);
  ASSERT_EQ(currentPage(), m_login);
  EXPECT_TRUE(buttonsShown());
  editLogin(QStringLiteral("chat.example.com"));
  clickTab(m_general);
  EXPECT_NE(box(), nullptr);
  EXPECT_EQ(currentPage(), m_login);
  answerBox(true);
  EXPECT_EQ(storedLogin(m_profile).m_host, QStringLiteral("chat.example.com"));
}

TEST_F(OptionsWidgetTest, TheBoxListsEveryPageWithUnsavedChanges) {
  makeWindow();
  clickTab(m_login);
  editLogin(QStringLiteral("chat.example.com"));
  // Pages marked dirty by their own code.
  m_fonts->setHasUnsavedChanges(true);
  // Marked after the login and fonts pages, yet expected first in the box: the list follows the
  // order in which the pages were added. Setting the flag directly does not save, even on pages
  // that save edits at once.
  m_general->setHasUnsavedChanges(true);
  // With changes on the page, Escape asks the question.
  QTest::keyClick(m_login->host, Qt::Key_Escape);
  UnsavedChangesBox* shown = box();
  ASSERT_NE(shown, nullptr);
  const QString expected = QStringLiteral(
      "You have unsaved changes in the following option pages:\r\n\r\n"
      "    \u2022 General\r\n"
      "    \u2022 Fonts\r\n"
      "    \u2022 Login\r\n"
      "\r\n"
      "Do you want to save the changes?");
  EXPECT_EQ(shown->createText(), expected);
  auto* text = shown->findChild<mmenu_impl::MMenuTextWidget*>();
  ASSERT_NE(text, nullptr);
  // Checks the text on screen as well, since createText() alone would not show that the box
  // displays it.
  EXPECT_EQ(text->label()->text(), expected);
  EXPECT_EQ(shown->saveAction()->text(), QStringLiteral("Save"));
  EXPECT_EQ(shown->dontSaveAction()->text(), QStringLiteral("Don't Save"));
  EXPECT_TRUE(shown->isCenterAligned());
  writeScreenshot(m_host.get(), "unsaved-changes-box");
  answerBox(true);
  // None of the three pages had been saved before, so the sum 3 comes from the saves that this
  // answer causes.
  EXPECT_EQ(m_general->saves + m_fonts->saves + m_login->saves, 3);
  EXPECT_TRUE(impl()->optionsPagesWithUnsavedChanges().isEmpty());
}

TEST_F(OptionsWidgetTest, EscapeReachesTheHostUnlessThePageHoldsChanges) {
  makeWindow();
  clickTab(m_login);
  m_login->host->setFocus();
  QTest::keyClick(m_login->host, Qt::Key_Escape);
  // With no changes on the page, the key travels up from the line edit through the window to the
  // host.
  EXPECT_EQ(m_host->pressedKeys, QList<int>({Qt::Key_Escape}));
  EXPECT_EQ(box(), nullptr);

  editLogin(QStringLiteral("chat.example.com"));
  QTest::keyClick(m_login->host, Qt::Key_Escape);
  // Still the one key from before: the second Escape was used to open the box and did not reach
  // the host.
  EXPECT_EQ(m_host->pressedKeys.size(), 1);
  EXPECT_NE(box(), nullptr);
}

TEST_F(OptionsWidgetTest, TabMovesOnlyAmongTheControlsOfThePage) {
  makeWindow();
  clickTab(m_login);
  // Makes Ok a candidate for the Tab key, so the test shows that focus stays within the page even
  // when a button outside it would accept it.
  pageView()->okButton()->setFocusPolicy(Qt::StrongFocus);
  m_login->host->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), m_login->host);
  QList<QWidget*> visited;
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Notes the focus after each press, not before it, so finding the host field in the list means
    // that the round has wrapped to the start.
    visited << QApplication::focusWidget();
  }
  for (QWidget* widget : visited) {
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(m_login->isAncestorOf(widget)) << widget->metaObject()->className();
  }
  EXPECT_TRUE(visited.contains(m_login->host));
  // Backwards from the first control wraps to the last of the same page.
  m_login->host->setFocus();
  QTest::keyClick(m_login->host, Qt::Key_Backtab);
  EXPECT_TRUE(m_login->isAncestorOf(QApplication::focusWidget()));
  EXPECT_NE(QApplication::focusWidget(), m_login->host);
}

TEST_F(OptionsWidgetTest, ANarrowWindowShowsListAndPageAsSlides) {
  m_palette = options_test::makePalette(false);
  m_host = std::make_unique<options_test::HostWindow>();
  m_palette->setInstanceOn(m_host.get());
  m_host->resize(800, 600);
  m_host->show();
  QApplication::setActiveWindow(m_host.get());
  auto* widget = new OptionsWidget(m_profile, nullptr);
  m_widget = widget;
  m_general = new options_test::GeneralTestPage(widget);
  m_login = new options_test::LoginTestPage(widget);
  widget->addOptionsPage(m_general);
  widget->addOptionsPage(m_login);
  // Chosen by name, so the general page's tab is selected from the start; the checks on its
  // highlight depend on that.
  widget->setCurrentOptionsPage(m_general->name());
  QPointer<ToolWidget> tool = new ToolWidget(widget, m_host.get(), ToolWidgetKey("OptionsWidget", "alice"));
  // The frame fills the host, whose width the test sets.
  tool->setMaximizedInOverlay(true);
  tool->popup();
  options_test::flushPosted();
  auto* frame = qobject_cast<ToolWidgetFrame*>(tool->parentWidget());
  ASSERT_NE(frame, nullptr);
  const DpiInfo dpi(impl());
  const auto resizeTo = [&](int widthInDip) {
    // The content is narrower than the host by its frame, so the host is changed by the
    // difference. With one pixel per dip, a host of 800 and content of 780, asking for 500 gives
    // 800 + 500 - 780 = 520.
    m_host->resize(m_host->width() + dpi.dipToLogicalX(widthInDip) - impl()->width(), 600);
    options_test::flushPosted();
    options_test::finishSlides(m_host.get());
    // Fails at once if the width is not met, since every check below depends on which side of the
    // limit the window is. It leaves only the lambda.
    ASSERT_EQ(impl()->width(), dpi.dipToLogicalX(widthInDip));
  };

  // 500 dip still gives the side-by-side layout and 470 the carousel, so the change lies between
  // these two widths.
  resizeTo(500);
  EXPECT_EQ(impl()->carousel(), nullptr);
  EXPECT_TRUE(frame->titleBar()->isVisibleTo(frame));

  resizeTo(470);
  // Valid only while the window is narrow: the widening further down removes the carousel, and
  // this pointer is not used after that.
  CarouselWidget* carousel = impl()->carousel();
  ASSERT_NE(carousel, nullptr);
  EXPECT_EQ(carousel->currentWidget(), impl()->tabList());
  EXPECT_TRUE(impl()->tabList()->isVisible());
  EXPECT_FALSE(pageView()->isVisible());
  // Asks relative to the frame, so the answer does not depend on whether the windows above it are
  // visible. The frame's own bar is hidden while the carousel is there.
  EXPECT_FALSE(frame->titleBar()->isVisibleTo(frame));
  EXPECT_EQ(impl()->windowTitle(), QStringLiteral("Options") + titleTail());
  EXPECT_EQ(carousel->windowTitle(), impl()->windowTitle());
  // On the list slide no page is open beside the list, so the tab stays selected but loses its
  // highlight.
  EXPECT_FALSE(tabOf(m_general)->isHighlighted());
  EXPECT_TRUE(tabOf(m_general)->isSelected());
  writeScreenshot(m_host.get(), "carousel-page-list");

  clickTab(m_login);
  // The same click that only switches pages in a wide window also slides from the list to the page
  // here.
  EXPECT_EQ(carousel->currentWidget(), pageView());
  EXPECT_EQ(currentPage(), m_login);
  EXPECT_EQ(impl()->windowTitle(), QStringLiteral("Login") + titleTail());
  writeScreenshot(m_host.get(), "carousel-page");

  // Back to the list only after the question about unsaved changes.
  editLogin(QStringLiteral("chat.example.com"));
  carousel->slideBackward();
  // The slide back is held up: the page stays on view until the question is answered.
  EXPECT_EQ(carousel->currentWidget(), pageView());
  answerBox(false);
  options_test::finishSlides(m_host.get());
  // Unlike a click on a tab, going back need not be repeated: the answer itself carries it out.
  EXPECT_EQ(carousel->currentWidget(), impl()->tabList());
  EXPECT_TRUE(m_login->host->text().isEmpty());

  resizeTo(520);
  EXPECT_EQ(impl()->carousel(), nullptr);
  EXPECT_TRUE(frame->titleBar()->isVisibleTo(frame));
  // Both parts must return to the window when the carousel goes, or they would be lost with it.
  EXPECT_EQ(impl()->tabList()->parentWidget(), impl());
  EXPECT_EQ(pageView()->parentWidget(), impl());
  EXPECT_TRUE(tabOf(m_login)->isHighlighted());
  EXPECT_LT(impl()->tabList()->x(), pageView()->x());
  EXPECT_EQ(impl()->windowTitle(), QStringLiteral("Login") + titleTail());
}

TEST_F(OptionsWidgetTest, ClosingTheCarouselAsksAboutUnsavedChanges) {
  // 300 is well below the limit, so the window opens as a carousel straight away.
  makeWindow(false, 300);
  ASSERT_NE(impl()->carousel(), nullptr);
  clickTab(m_login);
  ASSERT_EQ(impl()->carousel()->currentWidget(), pageView());
  editLogin(QStringLiteral("chat.example.com"));
  // QWidget::close() returns false when the close event is refused, which is what happens while
  // the changes are unanswered.
  EXPECT_FALSE(impl()->carousel()->close());
  EXPECT_NE(box(), nullptr);
  dismiss();
  ASSERT_TRUE(m_widget);
  // The dismissed question kept both the window and the edits, so closing is refused a second
  // time.
  EXPECT_FALSE(impl()->carousel()->close());
  answerBox(false);
  ASSERT_TRUE(m_widget);
  // The answer leads from the page back to the list; the window itself stays open and has to be
  // closed again.
  EXPECT_EQ(impl()->carousel()->currentWidget(), impl()->tabList());
  // Nothing left to ask about: the close goes through.
  EXPECT_TRUE(impl()->carousel()->close());
  // An accepted close removes the window by deferred deletion, so m_widget becomes null only after
  // this.
  options_test::flushDeletes();
  EXPECT_FALSE(m_widget);
  EXPECT_TRUE(storedLogin(m_profile).m_host.isEmpty());
}

TEST_F(OptionsWidgetTest, ChangedApplicationSettingsReplaceEditsNotYetApplied) {
  makeWindow();
  clickTab(m_login);
  editLogin(QStringLiteral("chat.example.com"));
  ASSERT_TRUE(m_widget->windowTitle().startsWith('*'));
  FontsTestConfig fonts;
  fonts.m_fontSize = 20;
  // Saving an application section is announced through the event loop. The announcement makes all
  // pages load again, and the typed host is replaced by the stored, empty one.
  fonts.saveTo(m_config.get());
  options_test::flushPosted();
  EXPECT_TRUE(m_login->host->text().isEmpty());
  EXPECT_EQ(m_fonts->fontSize->value(), 20);
  EXPECT_FALSE(m_widget->windowTitle().startsWith('*'));
  EXPECT_FALSE(applyAndRevertEnabled());

  // A profile's own sections do not reload the window.
  editLogin(QStringLiteral("chat.example.com"));
  LoginTestConfig login;
  login.m_port = 1;
  login.saveTo(m_profile);
  options_test::flushPosted();
  // The typed text is still there although the login section was stored with port 1, so this save
  // did not load the page again.
  EXPECT_EQ(m_login->host->text(), QStringLiteral("chat.example.com"));
}

TEST_F(OptionsWidgetTest, OkAppliesAndClosesCancelClosesWithoutApplying) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "Ok" : "Cancel");
    TearDown();
    SetUp();
    makeWindow();
    clickTab(m_login);
    editLogin(QStringLiteral("chat.example.com"));
    MButton* button = ok ? pageView()->okButton() : pageView()->cancelButton();
    // Neither button opens the question, even though the page holds changes: each one already says
    // what to do with them.
    QTest::mouseClick(button, Qt::LeftButton);
    options_test::flushDeletes();
    EXPECT_FALSE(m_widget);
    EXPECT_EQ(box(), nullptr);
    // After Ok the store has a host, after Cancel it is still empty.
    EXPECT_EQ(storedLogin(m_profile).m_host.isEmpty(), !ok);
  }
}

TEST_F(OptionsWidgetTest, ClosingTheHostWithUnsavedChangesAsks) {
  enum class Answer { Save, DontSave, Dismiss };
  for (Answer answer : {Answer::Save, Answer::DontSave, Answer::Dismiss}) {
    SCOPED_TRACE(int(answer));
    TearDown();
    SetUp();
    m_palette = options_test::makePalette(false);
    m_host = std::make_unique<options_test::HostWindow>();
    m_palette->setInstanceOn(m_host.get());
    m_host->resize(900, 600);
    m_host->show();
    QApplication::setActiveWindow(m_host.get());
    auto* widget = new OptionsWidget(m_profile, nullptr);
    m_widget = widget;
    m_login = new options_test::LoginTestPage(widget);
    widget->addOptionsPage(m_login);
    // The parentless options widget is put into a tool window over the host, so closing goes
    // through the tool window here and not through the carousel.
    QPointer<ToolWidget> tool = ToolWidget::popup(widget, m_host.get(), ToolWidgetKey("OptionsWidget", "alice"));
    options_test::flushPosted();
    editLogin(QStringLiteral("chat.example.com"));

    tool->close();
    options_test::flushDeletes();
    // The deletions have been delivered and the window is still alive, so the close was refused
    // and not just delayed.
    ASSERT_TRUE(m_widget);
    ASSERT_NE(box(), nullptr);
    switch (answer) {
      case Answer::Save:
        answerBox(true);
        break;
      case Answer::DontSave:
        answerBox(false);
        break;
      case Answer::Dismiss:
        dismiss();
        break;
    }
    options_test::flushDeletes();
    // Save and Don't Save both complete the close that was held up, with no second close(). Only a
    // dismissed box leaves the window and its tool window open.
    EXPECT_EQ(bool(m_widget), answer == Answer::Dismiss);
    EXPECT_EQ(bool(tool), answer == Answer::Dismiss);
    // Declining and dismissing both leave the store empty; they differ in whether the window
    // survives.
    EXPECT_EQ(storedLogin(m_profile).m_host.isEmpty(), answer != Answer::Save);
  }
  // Without unsaved changes the close goes through at once.
  QPointer<ToolWidget> tool = qobject_cast<ToolWidget*>(m_widget->parentWidget());
  ASSERT_TRUE(tool);
  // Works on the window of the last round, which is still open because Dismiss is the last answer
  // in the list. Reverting drops its edits, so the close that follows has nothing to ask.
  QTest::mouseClick(pageView()->revertButton(), Qt::LeftButton);
  tool->close();
  options_test::flushDeletes();
  EXPECT_FALSE(m_widget);
  EXPECT_FALSE(tool);
}

TEST_F(OptionsWidgetTest, DeletingTheProfileClosesTheWindow) {
  makeWindow();
  clickTab(m_login);
  editLogin(QStringLiteral("chat.example.com"));
  // The window goes at once, in spite of the edits on the login page. The profile is gone after
  // this call, so m_profile must not be used below.
  m_config->deleteProfile(QStringLiteral("alice"));
  options_test::flushDeletes();
  EXPECT_FALSE(m_widget);
  EXPECT_EQ(m_config->findProfile(QStringLiteral("alice")), nullptr);
}

TEST_F(OptionsWidgetTest, TheLastPageShownOpensTheNextWindow) {
  makeWindow();
  clickTab(m_login);
  // Copied now, because the page is deleted together with the host in the next statement.
  const QString loginName = m_login->name();
  m_host.reset();  // the pages go with the window
  // The name of the current page is written when the window goes away, not when the tab is
  // clicked.
  EXPECT_EQ(storedValue("OptionsPageListWidget/CurrentOptionsPage").toString(), loginName);

  makeWindow();
  // No SetUp() runs between the two windows, so the second one finds the stored name and opens on
  // the login page, with its tab selected and the buttons shown.
  EXPECT_EQ(currentPage(), m_login);
  EXPECT_EQ(tabBar()->currentOptionsPage(), m_login);
  EXPECT_TRUE(buttonsShown());
  EXPECT_EQ(m_widget->windowTitle(), QStringLiteral("Login") + titleTail());

  // A page chosen by the owner wins over the remembered one.
  m_host.reset();
  auto* widget = new OptionsWidget(m_profile, nullptr);
  m_widget = widget;
  m_general = new options_test::GeneralTestPage(widget);
  m_login = new options_test::LoginTestPage(widget);
  widget->addOptionsPage(m_general);
  widget->addOptionsPage(m_login);
  // Set before the event loop turns, while the store still names the login page, so the two
  // choices compete.
  widget->setCurrentOptionsPage(m_general->name());
  options_test::flushPosted();
  EXPECT_EQ(currentPage(), m_general);
}

TEST_F(OptionsWidgetTest, SizeHints) {
  makeWindow();
  const QSize pages = pageView()->sizeHint();
  const QSize list = impl()->tabList()->sizeHint();
  const int m = DpiInfo(impl()).dipToLogicalY(16);
  // List and page stand side by side, so their widths add up, while the height comes from the list
  // alone. Widths of 400 and 150 with a margin of 16 give 566.
  EXPECT_EQ(impl()->sizeHint(), QSize(pages.width() + list.width() + m, list.height() + m));
  // A narrow window shows one of the two at a time, so the wider one is enough: with the same
  // numbers 400 + 16 = 416.
  EXPECT_EQ(impl()->minimumSizeHint(), QSize(qMax(pages.width(), list.width()) + m, list.height() + m));
  EXPECT_EQ(m_widget->minimumSizeHint(), impl()->minimumSizeHint());
}

TEST_F(OptionsWidgetTest, ChangesWithoutACurrentPageAreLogged) {
  auto* widget = new OptionsWidget(m_profile, nullptr);
  m_widget = widget;
  LogCapture log;
  // Called directly, as no page exists that could announce a change. The missing page is logged
  // and the call returns normally.
  impl()->onHasUnsavedChangesToggled();
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("optionsPage == nullptr")));
  // Without a page the buttons are shown, but there is nothing to apply or revert.
  EXPECT_TRUE(buttonsShown());
  EXPECT_FALSE(applyAndRevertEnabled());
  options_test::flushPosted();
  // With no page to name, the title falls back to the general word Options.
  EXPECT_EQ(widget->windowTitle(), QStringLiteral("Options") + titleTail());
}

TEST_F(OptionsWidgetTest, PicturesOfTheWindow) {
  const auto expectPicture = [this](const QString& name) {
    const QImage picture = m_host->grab().toImage();
    // Written before the comparison, so the picture is there to look at when the comparison fails.
    writeScreenshot(picture, name);
    expectLooksLike(picture, name);
  };
  for (bool dark : {false, true}) {
    const QString palette = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
    makeWindow(dark, 720);
    // Needed in the second round: the store is not cleared in between, so the dark window opens on
    // the login page that the light one showed last.
    clickTab(m_general);
    expectPicture(QStringLiteral("options-general") + palette);
    clickTab(m_login);
    editLogin(QStringLiteral("chat.example.com"));
    expectPicture(QStringLiteral("options-login-unsaved") + palette);
    // Leaves no unsaved changes behind when the host is destroyed.
    QTest::mouseClick(pageView()->revertButton(), Qt::LeftButton);
    // makeWindow() replaces the palette before the host, so the old window has to go first, while
    // its palette still exists.
    m_host.reset();
  }
}

}  // namespace options_widget_test
