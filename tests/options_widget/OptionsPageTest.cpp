#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "OptionsTestSupport.h"
#include "look/DpiInfo.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"

namespace options_page_test {

using options_test::CountingPage;
using options_test::FirstPlainPage;
using options_test::GeneralTestPage;

// A page on its own, outside any window.
class OptionsPageTest : public ::testing::Test {
 protected:
  void SetUp() override { CountingPage::journal.clear(); }
};

TEST_F(OptionsPageTest, ChangesWhileLoadingAreIgnored) {
  GeneralTestPage page(nullptr);
  QSignalSpy toggled(&page, &OptionsPage::hasUnsavedChangesToggled);
  page.onBeforeLoad();
  EXPECT_TRUE(page.isLoadingInProgress());
  page.sounds->setChecked(false);
  page.nickname->setText(QStringLiteral("bob"));
  page.onAfterLoad();
  EXPECT_FALSE(page.isLoadingInProgress());
  EXPECT_FALSE(page.hasUnsavedChanges());
  EXPECT_EQ(page.adjusts, 0);
  EXPECT_EQ(toggled.count(), 0);
}

TEST_F(OptionsPageTest, TenChangesAdjustTenTimesAndRaiseTheFlagOnce) {
  GeneralTestPage page(nullptr);
  QSignalSpy toggled(&page, &OptionsPage::hasUnsavedChangesToggled);
  for (int i = 0; i < 10; ++i) page.nickname->setText(QString::number(i));
  EXPECT_EQ(page.adjusts, 10);
  EXPECT_TRUE(page.hasUnsavedChanges());
  EXPECT_EQ(toggled.count(), 1);
}

TEST_F(OptionsPageTest, LoadAndSaveCleanADirtyPageWithOneSignal) {
  const struct {
    const char* name;
    void (OptionsPage::*finish)();
  } cases[] = {{"after load", &OptionsPage::onAfterLoad}, {"after save", &OptionsPage::onAfterSave}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FirstPlainPage page;
    QSignalSpy toggled(&page, &OptionsPage::hasUnsavedChangesToggled);
    (page.*c.finish)();
    EXPECT_EQ(toggled.count(), 0);
    page.setHasUnsavedChanges(true);
    toggled.clear();
    (page.*c.finish)();
    EXPECT_FALSE(page.hasUnsavedChanges());
    EXPECT_EQ(toggled.count(), 1);
  }
  // Saving leaves the loading flag alone.
  FirstPlainPage page;
  page.onBeforeLoad();
  page.onAfterSave();
  EXPECT_TRUE(page.isLoadingInProgress());
}

TEST_F(OptionsPageTest, SettingTheFlagAnnouncesOnlyChanges) {
  FirstPlainPage page;
  QSignalSpy toggled(&page, &OptionsPage::hasUnsavedChangesToggled);
  page.setHasUnsavedChanges(true);
  page.setHasUnsavedChanges(true);
  EXPECT_EQ(toggled.count(), 1);
  page.setHasUnsavedChanges(false);
  page.setHasUnsavedChanges(false);
  EXPECT_EQ(toggled.count(), 2);
}

TEST_F(OptionsPageTest, NameIsTheClassNameWithItsNamespace) {
  FirstPlainPage first;
  FirstPlainPage again;
  options_test::SecondPlainPage second;
  EXPECT_EQ(first.name(), QStringLiteral("options_test::FirstPlainPage"));
  EXPECT_EQ(again.name(), first.name());
  EXPECT_EQ(second.name(), QStringLiteral("options_test::SecondPlainPage"));
  EXPECT_EQ(first.title(), QStringLiteral("First"));
  EXPECT_EQ(first.autoSavePolicy(), OptionsPage::DefaultPolicy);
  EXPECT_EQ(first.profile(), nullptr);
}

TEST_F(OptionsPageTest, ResetLinkSitsTopRightAndPushesTheContentDown) {
  FirstPlainPage page;
  page.resize(400, 300);
  page.show();
  const DpiInfo dpi(&page);
  EXPECT_EQ(page.contentsMargins(), dpi.dipToLogicalMargins(10, 6, 6, 6));
  EXPECT_EQ(page.resetLink(), nullptr);

  page.setResetEnabled(true);
  MLabel* link = page.resetLink();
  ASSERT_NE(link, nullptr);
  page.setResetEnabled(true);
  EXPECT_EQ(page.resetLink(), link);
  EXPECT_EQ(page.findChildren<MLabel*>().size(), 1);
  EXPECT_EQ(link->text(), QStringLiteral("Default"));
  EXPECT_TRUE(link->isClickable());
  EXPECT_EQ(page.contentsMargins().top(), dpi.dipToLogicalY(6) + link->minimumSizeHint().height());

  for (int width : {400, 640, 250}) {
    page.resize(width, 300);
    EXPECT_EQ(link->x() + link->width(), width - page.contentsMargins().right() - dpi.dipToLogicalX(4)) << width;
    EXPECT_EQ(link->y(), dpi.dipToLogicalY(4));
    EXPECT_EQ(link->size(), link->minimumSizeHint());
  }

  page.setResetEnabled(false);
  EXPECT_EQ(page.resetLink(), nullptr);
  EXPECT_TRUE(page.findChildren<MLabel*>().isEmpty());
  EXPECT_EQ(page.contentsMargins().top(), dpi.dipToLogicalY(6));
}

TEST_F(OptionsPageTest, DefaultLinkCallsResetAndItsEditsMakeThePageDirty) {
  GeneralTestPage page(nullptr);
  page.resize(400, 300);
  page.show();
  page.onBeforeLoad();
  page.sounds->setChecked(false);
  page.nickname->setText(QStringLiteral("bob"));
  page.onAfterLoad();
  QSignalSpy toggled(&page, &OptionsPage::hasUnsavedChangesToggled);
  MLabel* link = page.resetLink();
  ASSERT_NE(link, nullptr);
  QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
  EXPECT_EQ(page.resets, 1);
  EXPECT_TRUE(page.sounds->isChecked());
  EXPECT_TRUE(page.nickname->text().isEmpty());
  EXPECT_TRUE(page.hasUnsavedChanges());
  EXPECT_EQ(toggled.count(), 1);
}

}  // namespace options_page_test
