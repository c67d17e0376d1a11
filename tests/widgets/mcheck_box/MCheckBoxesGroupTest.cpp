/*
 * Puts three check boxes under one page into groups and checks which of them stay checked, what
 * the group signals report and how membership ends. State is changed both by simulated clicks and
 * by setChecked(), because the click signal answers only to the former. Signal spies are created
 * after the setup steps, so their counts cover just the change under test.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mcheck_box/MCheckBoxesGroup.h"

namespace {

void clickBox(MCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 3)); }

class MCheckBoxesGroupTest : public testing::Test {
 protected:
  // The page is declared first, so it exists when the boxes take it as parent and is destroyed
  // after them. Each box leaves its parent as it dies, so the page never deletes a member.
  MCheckBoxesGroupTest() : m_a(&m_page), m_b(&m_page), m_c(&m_page) {}

  QWidget m_page;
  MCheckBox m_a;
  MCheckBox m_b;
  MCheckBox m_c;
};

TEST_F(MCheckBoxesGroupTest, ACheckedNewcomerWins) {
  m_a.setChecked(true);
  m_b.setChecked(true);
  MCheckBoxesGroup group(QList<MCheckBox*>{&m_a});
  EXPECT_TRUE(group.isExclusive());
  EXPECT_EQ(m_a.group(), &group);
  QSignalSpy aToggled(&m_a, &MCheckBox::toggled);
  QSignalSpy groupToggled(&group, &MCheckBoxesGroup::checkBoxToggled);
  // Both boxes are checked at this point. The newcomer keeps its state and the old member is
  // unchecked, so the single group signal names m_a, not m_b.
  group.addCheckBox(&m_b);
  EXPECT_FALSE(m_a.isChecked());
  EXPECT_TRUE(m_b.isChecked());
  ASSERT_EQ(aToggled.count(), 1);
  EXPECT_FALSE(aToggled.at(0).at(0).toBool());
  ASSERT_EQ(groupToggled.count(), 1);
  EXPECT_EQ(groupToggled.at(0).at(0).value<MCheckBox*>(), &m_a);
  EXPECT_EQ(group.checkedCheckBox(), &m_b);
  EXPECT_EQ(group.checkBoxes(), (QList<MCheckBox*>{&m_a, &m_b}));
}

TEST_F(MCheckBoxesGroupTest, TheCheckedMemberOfAnExclusiveGroupCanOnlyBeReplaced) {
  MCheckBoxesGroup group({&m_a, &m_b, &m_c});
  EXPECT_EQ(group.checkedCheckBox(), nullptr);
  QSignalSpy clicked(&group, &MCheckBoxesGroup::checkBoxClicked);
  clickBox(&m_b);
  EXPECT_TRUE(m_b.isChecked());
  m_b.setChecked(false);
  clickBox(&m_b);
  EXPECT_TRUE(m_b.isChecked());
  // Each click is reported, even the one that finds b as the group's checked box; the setChecked()
  // call between them adds nothing.
  EXPECT_EQ(clicked.count(), 2);
  EXPECT_EQ(clicked.at(1).at(0).value<MCheckBox*>(), &m_b);
  m_c.setChecked(true);
  EXPECT_FALSE(m_b.isChecked());
  EXPECT_EQ(group.checkedCheckBox(), &m_c);
}

TEST_F(MCheckBoxesGroupTest, ANonExclusiveGroupToggleFreely) {
  MCheckBoxesGroup group({&m_a, &m_b});
  group.setExclusive(false);
  QSignalSpy toggled(&group, &MCheckBoxesGroup::checkBoxToggled);
  clickBox(&m_a);
  clickBox(&m_b);
  clickBox(&m_a);
  EXPECT_FALSE(m_a.isChecked());
  EXPECT_TRUE(m_b.isChecked());
  // Three clicks give a on, b on, a off, so index 2 holds m_a with false.
  ASSERT_EQ(toggled.count(), 3);
  EXPECT_EQ(toggled.at(2).at(0).value<MCheckBox*>(), &m_a);
  EXPECT_FALSE(toggled.at(2).at(1).toBool());
}

TEST_F(MCheckBoxesGroupTest, ExclusivenessAppliesFromTheNextChange) {
  MCheckBoxesGroup group({&m_a, &m_b});
  group.setExclusive(false);
  m_a.setChecked(true);
  m_b.setChecked(true);
  group.setExclusive(true);
  EXPECT_TRUE(m_a.isChecked());
  EXPECT_TRUE(m_b.isChecked());
  // Checked while still outside the group, so it is the joining that clears both older members,
  // not just one.
  m_c.setChecked(true);
  group.addCheckBox(&m_c);
  EXPECT_FALSE(m_a.isChecked());
  EXPECT_FALSE(m_b.isChecked());
}

TEST_F(MCheckBoxesGroupTest, MovingABoxToAnotherGroup) {
  MCheckBoxesGroup first({&m_a, &m_b});
  MCheckBoxesGroup second;
  second.addCheckBox(&m_a);
  second.addCheckBox(&m_a);
  EXPECT_EQ(first.checkBoxes(), QList<MCheckBox*>{&m_b});
  EXPECT_EQ(second.checkBoxes(), QList<MCheckBox*>{&m_a});
  EXPECT_EQ(m_a.group(), &second);
  QSignalSpy firstToggled(&first, &MCheckBoxesGroup::checkBoxToggled);
  QSignalSpy secondToggled(&second, &MCheckBoxesGroup::checkBoxToggled);
  m_a.setChecked(true);
  EXPECT_EQ(firstToggled.count(), 0);
  EXPECT_EQ(secondToggled.count(), 1);

  second.removeCheckBox(&m_a);
  first.removeCheckBox(&m_a);  // not a member: nothing
  EXPECT_EQ(m_a.group(), nullptr);
  EXPECT_TRUE(second.checkBoxes().isEmpty());
  // A removed box is no longer heard by the group, hence the count stays at 1.
  m_a.setChecked(false);
  EXPECT_EQ(secondToggled.count(), 1);
}

TEST_F(MCheckBoxesGroupTest, MembersAndGroupsMayDieFirst) {
  auto* group = new MCheckBoxesGroup({&m_a, &m_b});
  {
    MCheckBox temporary(&m_page);
    group->addCheckBox(&temporary);
    EXPECT_EQ(group->checkBoxes().size(), 3);
  }
  EXPECT_EQ(group->checkBoxes().size(), 2);
  m_a.setChecked(true);
  delete group;
  EXPECT_EQ(m_a.group(), nullptr);
  // Alone again: a check box unchecks.
  m_a.setChecked(false);
  EXPECT_FALSE(m_a.isChecked());
}

}  // namespace
