/*
 * Binds the visibility of a target widget to the checked state: adjust() runs on each toggle and
 * when a target is set.
 */
#include "widgets/mgroup_box/MAccordion.h"

MAccordion::MAccordion(QWidget* parent) : MCheckBox(MCheckBox::RotarySwitch, parent) {
  connect(this, &MCheckBox::toggled, this, &MAccordion::adjust);
}

MAccordion::MAccordion(const QString& caption, QWidget* parent) : MCheckBox(MCheckBox::RotarySwitch, caption, parent) {
  connect(this, &MCheckBox::toggled, this, &MAccordion::adjust);
}

MAccordion::~MAccordion() = default;

void MAccordion::setTargetWidget(QWidget* widget) {
  if (!widget) return;
  m_target = widget;
  adjust();
}

void MAccordion::adjust() {
  // The pointer is null before a target is set and after its deletion.
  if (m_target) m_target->setVisible(isChecked());
}
