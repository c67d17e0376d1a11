/*
 * Tests the page view on its own, without the options window around it: most tests build a bare
 * view, add plain pages and then ask the view or its stack what it holds. Pages are identified by
 * name, which for these pages is the class name, so a test that needs several pages uses a
 * different class for each. Adding a page hands it to the view, and the tests never delete one
 * themselves. The last test puts the view in a shown host, since it needs real positions, clicks
 * and visibility.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "OptionsTestSupport.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageStackedWidget.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageView.h"
#include "support/LogCapture.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mscroll_area/MScrollArea.h"

namespace options_page_view_test {

using options_test::FirstPlainPage;
using options_test::SecondPlainPage;
using options_test::ThirdPlainPage;
using options_widget_impl::OptionsPageView;

// A page whose own size hint is given.
class SizedPage : public FirstPlainPage {
 public:
  explicit SizedPage(const QSize& hint) : m_hint(hint) {}
  QSize sizeHint() const override { return m_hint; }

 private:
  QSize m_hint;
};

// A second class is needed to have two sized pages in one view. With no Q_OBJECT of its own it
// reports the class name of SecondPlainPage, so its name differs from that of SizedPage.
class SizedSecondPage : public SecondPlainPage {
 public:
  explicit SizedSecondPage(const QSize& hint) : m_hint(hint) {}
  QSize sizeHint() const override { return m_hint; }

 private:
  QSize m_hint;
};

using OptionsPageViewTest = ::testing::Test;

TEST_F(OptionsPageViewTest, PagesWithoutTitleOrWithATakenNameEndTheProcess) {
  // The block runs in a child process that is expected to die, so the test process goes on. The
  // expected text is a regular expression, hence the escaped parentheses.
  EXPECT_DEATH(
      {
        OptionsPageView view(nullptr);
        auto* page = new FirstPlainPage();
        page->setTitle(QString());
        view.addOptionsPage(page);
      },
      "OptionsPage::title\\(\\) is empty for options_test::FirstPlainPage");
  // The clash is over the class name: both pages are named options_test::FirstPlainPage, whatever
  // their titles say.
  EXPECT_DEATH(
      {
        OptionsPageView view(nullptr);
        view.addOptionsPage(new FirstPlainPage());
        view.addOptionsPage(new FirstPlainPage());
      },
      "This OptionsDialogBase already contains OptionsPage with the name \"options_test::FirstPlainPage\" for "
      "options_test::FirstPlainPage");
}

TEST_F(OptionsPageViewTest, TheFirstPageIsShownUntilAnotherIsChosenByName) {
  OptionsPageView view(nullptr);
  EXPECT_EQ(view.currentOptionsPage(), nullptr);
  auto* first = new FirstPlainPage();
  auto* second = new SecondPlainPage();
  view.addOptionsPage(first);
  view.addOptionsPage(second);
  EXPECT_EQ(view.optionsPages(), QList<OptionsPage*>({first, second}));
  // Adding a second page leaves the first one current.
  EXPECT_EQ(view.currentOptionsPage(), first);
  // Each page in a scroll area of its own, owned by the stack.
  EXPECT_TRUE(qobject_cast<MScrollArea*>(first->parentWidget()->parentWidget()));
  view.setCurrentOptionsPage(second->name());
  EXPECT_EQ(view.currentOptionsPage(), second);
  // An unknown name leaves the current page as it was instead of clearing the choice.
  view.setCurrentOptionsPage(QStringLiteral("nothing"));
  EXPECT_EQ(view.currentOptionsPage(), second);
  EXPECT_EQ(view.stack()->findOptionsPageByName(first->name()), first);
  EXPECT_EQ(view.stack()->findOptionsPageByName(QStringLiteral("nothing")), nullptr);
}

TEST_F(OptionsPageViewTest, IndexesOutsideTheStackAreLogged) {
  OptionsPageView view(nullptr);
  view.addOptionsPage(new FirstPlainPage());
  // Capture starts before the lookups, whose messages it has to hold. With one page added, 0 is
  // the valid index, 1 is just past the end and -1 just before the start.
  LogCapture log;
  EXPECT_EQ(view.stack()->findOptionsPageByIndex(1), nullptr);
  EXPECT_EQ(view.stack()->findOptionsPageByIndex(-1), nullptr);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Invalid options page index: 1")));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Invalid options page index: -1")));
  EXPECT_NE(view.stack()->findOptionsPageByIndex(0), nullptr);
}

TEST_F(OptionsPageViewTest, DirtyPagesInTheOrderOfAddition) {
  OptionsPageView view(nullptr);
  auto* first = new FirstPlainPage();
  auto* second = new SecondPlainPage();
  auto* third = new ThirdPlainPage();
  // The casts give the braced list a single element type; three different pointer types would not
  // compile here.
  for (OptionsPage* page : {static_cast<OptionsPage*>(first), static_cast<OptionsPage*>(second),
                            static_cast<OptionsPage*>(third)}) {
    view.addOptionsPage(page);
  }
  // Marked in reverse, the third before the first, so the expected {first, third} can only come
  // from the order of addition.
  third->setHasUnsavedChanges(true);
  first->setHasUnsavedChanges(true);
  EXPECT_EQ(view.optionsPagesWithUnsavedChanges(), QList<OptionsPage*>({first, third}));
  view.adjustOptionsPagesControls();
  // The journal is static and this plain fixture does not clear it, so only the last three entries
  // are compared.
  EXPECT_EQ(options_test::CountingPage::journal.mid(options_test::CountingPage::journal.size() - 3),
            QStringList({"First:adjust", "Second:adjust", "Third:adjust"}));
}

TEST_F(OptionsPageViewTest, SizeHintIsThatOfTheLargestPageWithoutTheButtons) {
  OptionsPageView view(nullptr);
  EXPECT_EQ(view.sizeHint(), QSize(0, 0));
  view.addOptionsPage(new SizedPage(QSize(300, 100)));
  view.addOptionsPage(new SizedSecondPage(QSize(200, 250)));
  // Width and height are maximised separately: 300x100 and 200x250 give 300x250, a size that
  // neither page asked for.
  EXPECT_EQ(view.sizeHint(), QSize(300, 250));
  view.setButtonsVisible(false);
  EXPECT_EQ(view.sizeHint(), QSize(300, 250));
}

TEST_F(OptionsPageViewTest, ButtonsReportTheirClicksRightAlignedInOrder) {
  QWidget host;
  auto* view = new OptionsPageView(&host);
  view->addOptionsPage(new FirstPlainPage());
  host.resize(500, 300);
  view->resize(500, 300);
  // The host must be shown for the layout to place the buttons and for the isVisible() checks at
  // the end to mean anything.
  host.show();
  const QList<MButton*> buttons = {view->okButton(), view->cancelButton(), view->revertButton(), view->applyButton()};
  EXPECT_EQ(view->okButton()->text(), QStringLiteral("Ok"));
  EXPECT_EQ(view->cancelButton()->text(), QStringLiteral("Cancel"));
  EXPECT_EQ(view->revertButton()->text(), QStringLiteral("Revert"));
  EXPECT_EQ(view->applyButton()->text(), QStringLiteral("Apply"));
  for (int i = 1; i < buttons.size(); ++i) {
    EXPECT_GT(buttons.at(i)->x(), buttons.at(i - 1)->x());
    EXPECT_EQ(buttons.at(i - 1)->nextInFocusChain(), buttons.at(i));
  }
  const DpiInfo dpi(view);
  // QRect::right() is left + width - 1, so the 1 is added to get the true edge. With 8 dip equal
  // to 8 pixels, the Apply button ends at 500 - 8 = 492.
  EXPECT_EQ(buttons.last()->geometry().right() + 1, view->width() - dpi.dipToLogicalX(8));

  QSignalSpy ok(view, &OptionsPageView::okButtonClicked);
  QSignalSpy cancel(view, &OptionsPageView::cancelButtonClicked);
  QSignalSpy revert(view, &OptionsPageView::revertButtonClicked);
  QSignalSpy apply(view, &OptionsPageView::applyButtonClicked);
  const QList<QSignalSpy*> spies = {&ok, &cancel, &revert, &apply};
  for (int i = 0; i < buttons.size(); ++i) {
    QTest::mouseClick(buttons.at(i), Qt::LeftButton, {}, buttons.at(i)->rect().center());
    // The spies keep counting across the clicks: after the second click (i = 1) the counts are 1,
    // 1, 0, 0, so a button that also fired another's signal would show.
    for (int j = 0; j < spies.size(); ++j) EXPECT_EQ(spies.at(j)->count(), j <= i ? 1 : 0) << i << j;
  }

  // Comes after the clicks because a disabled button emits none.
  view->setApplyAndRevertButtonsEnabled(false);
  EXPECT_TRUE(view->okButton()->isEnabled());
  EXPECT_TRUE(view->cancelButton()->isEnabled());
  EXPECT_FALSE(view->revertButton()->isEnabled());
  EXPECT_FALSE(view->applyButton()->isEnabled());
  view->setButtonsVisible(false);
  for (MButton* button : buttons) EXPECT_FALSE(button->isVisible());
}

}  // namespace options_page_view_test
