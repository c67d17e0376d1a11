/*
 * Decides the state of its members. A member passes clicks and setChecked() calls here; the group
 * applies the exclusive rule and changes members through doSetChecked(), which skips the rules and
 * so does not call back into the group. Membership is recorded in both the member's m_group and
 * m_checkBoxes, and the two must change together.
 */
#include "widgets/mcheck_box/MCheckBoxesGroup.h"

#include "widgets/mcheck_box/MCheckBox.h"

MCheckBoxesGroup::MCheckBoxesGroup(QObject* parent) : QObject(parent) {}

MCheckBoxesGroup::MCheckBoxesGroup(const QList<MCheckBox*>& checkBoxes, QObject* parent) : QObject(parent) {
  for (MCheckBox* checkBox : checkBoxes) addCheckBox(checkBox);
}

// Members hold the group in a QPointer, which clears itself, so they return to their own rules.
MCheckBoxesGroup::~MCheckBoxesGroup() = default;

void MCheckBoxesGroup::addCheckBox(MCheckBox* checkBox) {
  if (!checkBox || checkBox->m_group == this) return;
  if (MCheckBoxesGroup* other = checkBox->m_group) {
    checkBox->m_group = nullptr;
    // Otherwise the former group would go on reporting this box's toggles.
    disconnect(checkBox, nullptr, other, nullptr);
    other->m_checkBoxes.removeAll(checkBox);
  }
  checkBox->m_group = this;
  if (m_isExclusive && checkBox->isChecked()) {
    // The newcomer wins.
    for (MCheckBox* member : m_checkBoxes) {
      // The newcomer is not in the list yet, so this loop cannot uncheck it.
      if (member->isChecked()) member->doSetChecked(false, false);
    }
  }
  m_checkBoxes.append(checkBox);
  connect(checkBox, &MCheckBox::toggled, this, &MCheckBoxesGroup::onCheckBoxToggled);
  connect(checkBox, &QObject::destroyed, this, &MCheckBoxesGroup::onCheckBoxDestroyed);
}

void MCheckBoxesGroup::removeCheckBox(MCheckBox* checkBox) {
  if (!checkBox || checkBox->m_group != this) return;
  checkBox->m_group = nullptr;
  disconnect(checkBox, nullptr, this, nullptr);
  m_checkBoxes.removeAll(checkBox);
}

MCheckBox* MCheckBoxesGroup::checkedCheckBox() const {
  for (MCheckBox* checkBox : m_checkBoxes) {
    if (checkBox->isChecked()) return checkBox;
  }
  return nullptr;
}

void MCheckBoxesGroup::setExclusive(bool exclusive) { m_isExclusive = exclusive; }

void MCheckBoxesGroup::setChecked(MCheckBox* checkBox, bool isChecked, bool isAnimationEnabled) {
  if (checkBox->isChecked() == isChecked) return;
  // The checked member of an exclusive group can only be replaced, not cleared.
  if (m_isExclusive && !isChecked) return;
  // Checked before the others are cleared: slots of this toggled(true) still find the previous
  // member checked.
  checkBox->doSetChecked(isChecked, isAnimationEnabled);
  if (!m_isExclusive) return;
  for (MCheckBox* member : m_checkBoxes) {
    if (member != checkBox && member->isChecked()) member->doSetChecked(false, isAnimationEnabled);
  }
}

void MCheckBoxesGroup::handleCheckBoxClicked(MCheckBox* checkBox) {
  // Sent before the change, and also when the click changes nothing. The new state is worked out
  // afterwards, from whatever state the slots leave.
  emit checkBoxClicked(checkBox);
  setChecked(checkBox, !checkBox->isChecked(), true);
}

void MCheckBoxesGroup::onCheckBoxToggled(bool isChecked) {
  if (auto* checkBox = qobject_cast<MCheckBox*>(sender())) emit checkBoxToggled(checkBox, isChecked);
}

void MCheckBoxesGroup::onCheckBoxDestroyed(QObject* object) {
  // The object is no longer an MCheckBox here; only its address is compared.
  m_checkBoxes.removeIf([object](MCheckBox* checkBox) { return static_cast<QObject*>(checkBox) == object; });
}

#include "widgets/mcheck_box/moc_MCheckBoxesGroup.cpp"
