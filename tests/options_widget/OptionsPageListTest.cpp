#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "OptionsTestSupport.h"
#include "look/ColorUtil.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTab.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTabBar.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTabBarScrollArea.h"
#include "options_widget/impl/options_widget/options_view/TitleTextWidget.h"
#include "support/Screenshot.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/svg_icon_widget/SvgIconWidget.h"

namespace options_page_list_test {

using options_test::FirstPlainPage;
using options_test::SecondPlainPage;
using options_test::ThirdPlainPage;
using options_widget_impl::OptionsPageTab;
using options_widget_impl::OptionsPageTabBar;
using options_widget_impl::OptionsPageTabBarScrollArea;
using options_widget_impl::TitleTextWidget;

QString storedPage() {
  QSettings settings;
  return settings.value(QStringLiteral("OptionsPageListWidget/CurrentOptionsPage")).toString();
}

void storePage(const QString& name) {
  QSettings settings;
  settings.setValue(QStringLiteral("OptionsPageListWidget/CurrentOptionsPage"), name);
}

// Pages 1, 2 and 3 (they outlive the list, as in the window) and a list of them under titles A
// and B in a shown host that carries the palette.
class OptionsPageListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings().clear();
  }
  void TearDown() override {
    m_host.reset();
    QSettings().clear();
  }

  OptionsPageTabBar* makeList(bool dark = false) {
    m_palette = options_test::makePalette(dark);
    m_host = std::make_unique<QWidget>();
    m_palette->setInstanceOn(m_host.get());
    auto* area = new OptionsPageTabBarScrollArea(m_host.get());
    auto* box = new QVBoxLayout(m_host.get());
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(area);
    area->addTitleText(QStringLiteral("A"));
    area->addTab(&m_first);
    area->addTab(&m_second);
    area->addTitleText(QStringLiteral("B"));
    area->addTab(&m_third);
    m_host->resize(220, 400);
    m_host->show();
    m_list = area->tabBar();
    return m_list;
  }

  OptionsPageTab* tab(int index) const { return m_list->tabs().at(index); }

  FirstPlainPage m_first;
  SecondPlainPage m_second;
  ThirdPlainPage m_third;
  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
  OptionsPageTabBar* m_list = nullptr;
};

TEST_F(OptionsPageListTest, EntriesFollowTheOrderOfAdditionPackedToTheTop) {
  OptionsPageTabBar* list = makeList();
  options_test::flushPosted();
  const QList<QWidget*> entries = list->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(entries.size(), 5);
  QStringList texts;
  for (QWidget* entry : entries) {
    if (auto* title = dynamic_cast<TitleTextWidget*>(entry)) texts << title->label()->text();
    if (auto* tab = qobject_cast<OptionsPageTab*>(entry)) texts << tab->titleLabel()->text();
  }
  EXPECT_EQ(texts, QStringList({"A", "First", "Second", "B", "Third"}));
  int y = 0;
  for (QWidget* entry : entries) {
    EXPECT_EQ(entry->y(), y);
    y += entry->height();
  }
  EXPECT_LT(y, list->height());
  // One step smaller titles; a 24 dip icon in each tab.
  EXPECT_LT(dynamic_cast<TitleTextWidget*>(entries.at(0))->label()->font().pointSizeF(),
            tab(0)->titleLabel()->font().pointSizeF());
  EXPECT_EQ(tab(0)->iconWidget()->size(), DpiInfo(list).dipToLogicalSize(24));
  EXPECT_EQ(list->currentOptionsPageTab(), nullptr);
}

TEST_F(OptionsPageListTest, TheStoredPageIsShownAgainOnTheFirstTurnOfTheEventLoop) {
  storePage(m_second.name());
  OptionsPageTabBar* list = makeList();
  QSignalSpy changed(list, &OptionsPageTabBar::currentTabChanged);
  EXPECT_EQ(list->currentOptionsPage(), nullptr);
  options_test::flushPosted();
  EXPECT_EQ(list->currentOptionsPage(), &m_second);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toString(), m_second.name());
}

TEST_F(OptionsPageListTest, TheOwnersChoiceBeatsTheStoredPage) {
  storePage(m_second.name());
  OptionsPageTabBar* list = makeList();
  list->setCurrentTab(m_third.name());
  QSignalSpy changed(list, &OptionsPageTabBar::currentTabChanged);
  options_test::flushPosted();
  EXPECT_EQ(list->currentOptionsPage(), &m_third);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(OptionsPageListTest, AStoredNameNoPageHasSelectsNothing) {
  storePage(QStringLiteral("options_test::GonePage"));
  OptionsPageTabBar* list = makeList();
  QSignalSpy changed(list, &OptionsPageTabBar::currentTabChanged);
  options_test::flushPosted();
  EXPECT_EQ(list->currentOptionsPage(), nullptr);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(OptionsPageListTest, InACarouselTheListStaysOnItself) {
  storePage(m_second.name());
  CarouselWidget carousel;
  auto* area = new OptionsPageTabBarScrollArea(&carousel);
  area->addTab(&m_first);
  area->addTab(&m_second);
  options_test::flushPosted();
  EXPECT_EQ(area->currentOptionsPage(), nullptr);
  delete area;
}

TEST_F(OptionsPageListTest, AClickNeedsPermission) {
  OptionsPageTabBar* list = makeList();
  options_test::flushPosted();
  QSignalSpy changed(list, &OptionsPageTabBar::currentTabChanged);
  // Nobody answers: the tab stays.
  QTest::mousePress(tab(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(list->currentOptionsPage(), nullptr);

  bool allow = false;
  QObject::connect(list, &OptionsPageTabBar::changeCurrentTabPermissionRequested, list,
                   [&allow](bool* allowChange) { *allowChange = allow; });
  QTest::mousePress(tab(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(list->currentOptionsPage(), nullptr);
  EXPECT_EQ(changed.count(), 0);

  allow = true;
  // The press alone chooses the tab.
  QTest::mousePress(tab(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(list->currentOptionsPage(), &m_first);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toString(), m_first.name());
  QTest::mouseRelease(tab(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(changed.count(), 1);

  // Again on the current tab: announced again.
  QTest::mousePress(tab(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(changed.count(), 2);
  EXPECT_TRUE(tab(0)->isSelected());
  EXPECT_FALSE(tab(1)->isSelected());
}

TEST_F(OptionsPageListTest, SelectingByName) {
  OptionsPageTabBar* list = makeList();
  options_test::flushPosted();
  QSignalSpy changed(list, &OptionsPageTabBar::currentTabChanged);
  list->setCurrentTab(m_second.name());
  EXPECT_EQ(list->currentOptionsPage(), &m_second);
  list->setCurrentTab(m_second.name());
  EXPECT_EQ(changed.count(), 1);
  // A name no page has deselects every tab and still reports the name.
  list->setCurrentTab(QStringLiteral("nothing"));
  EXPECT_EQ(list->currentOptionsPageTab(), nullptr);
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.at(1).at(0).toString(), QStringLiteral("nothing"));
  list->setCurrentTab(QStringLiteral("nothing"));
  EXPECT_EQ(changed.count(), 2);
  // Names are compared exactly.
  EXPECT_EQ(list->findTab(m_second.name().toUpper()), nullptr);
}

TEST_F(OptionsPageListTest, UnsavedChangesMarkTheTitle) {
  makeList();
  m_second.setHasUnsavedChanges(true);
  EXPECT_EQ(tab(1)->titleLabel()->text(), QStringLiteral("* Second"));
  EXPECT_EQ(tab(0)->titleLabel()->text(), QStringLiteral("First"));
  m_second.onAfterSave();
  EXPECT_EQ(tab(1)->titleLabel()->text(), QStringLiteral("Second"));
  m_second.setHasUnsavedChanges(true);
  m_second.onAfterLoad();
  EXPECT_EQ(tab(1)->titleLabel()->text(), QStringLiteral("Second"));
}

TEST_F(OptionsPageListTest, ColoursOfSelectedAndHoveredTabs) {
  for (bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    OptionsPageTabBar* list = makeList(dark);
    options_test::flushPosted();
    const MPalette* palette = m_palette.get();
    list->setCurrentTab(m_first.name());
    const QColor white30(0xFF, 0xFF, 0xFF, 0x30);
    const QColor black10(0x00, 0x00, 0x00, 0x10);

    EXPECT_EQ(tab(0)->backgroundColor(), palette->accent());
    EXPECT_EQ(tab(0)->titleLabel()->textColor(), dark ? palette->text(1) : palette->bg(1));
    EXPECT_EQ(tab(0)->iconWidget()->color(), tab(0)->titleLabel()->textColor());
    EXPECT_EQ(tab(1)->backgroundColor(), palette->bg(1));
    EXPECT_FALSE(tab(1)->titleLabel()->textColor().isValid());
    EXPECT_EQ(tab(1)->titleLabel()->textContrastLevel(), 1);

    tab(0)->setAttribute(Qt::WA_UnderMouse, true);
    tab(1)->setAttribute(Qt::WA_UnderMouse, true);
    EXPECT_EQ(tab(0)->backgroundColor(), ColorUtil::combineColors(palette->accent(), white30));
    EXPECT_EQ(tab(1)->backgroundColor(), ColorUtil::combineColors(palette->bg(1), dark ? white30 : black10));
    const QImage picture = tab(1)->grab().toImage();
    EXPECT_EQ(picture.pixelColor(2, 2).rgb(), tab(1)->backgroundColor().rgb());
    writeScreenshot(m_host.get(), dark ? "tab-list-dark" : "tab-list-light");
    tab(0)->setAttribute(Qt::WA_UnderMouse, false);
    tab(1)->setAttribute(Qt::WA_UnderMouse, false);

    // The carousel's look: the selection stays, its colour goes.
    list->setCurrentTabHighlightEnabled(false);
    EXPECT_TRUE(tab(0)->isSelected());
    EXPECT_EQ(tab(0)->backgroundColor(), palette->bg(1));
    EXPECT_FALSE(tab(0)->titleLabel()->textColor().isValid());
    list->setCurrentTabHighlightEnabled(true);
    EXPECT_EQ(tab(0)->backgroundColor(), palette->accent());
  }
}

TEST_F(OptionsPageListTest, TheCurrentPageIsKeptWhenTheListGoes) {
  makeList();
  options_test::flushPosted();
  m_list->setCurrentTab(m_third.name());
  m_host.reset();
  EXPECT_EQ(storedPage(), m_third.name());

  // Without a current tab the stored value stays.
  makeList();
  options_test::flushPosted();
  m_list->setCurrentTab(QStringLiteral("nothing"));
  m_host.reset();
  EXPECT_EQ(storedPage(), m_third.name());
}

}  // namespace options_page_list_test
