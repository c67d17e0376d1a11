#include "views/message_editor/EnterKeyBehaviorWidget.h"

#include <QDebug>
#include <QList>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "views/message_editor/impl/Msg.h"
#include "widgets/mcheck_box/MCheckBox.h"

using text_message_editor_gui_impl::Msg;

EnterKeyBehaviorWidget::EnterKeyBehaviorWidget(QWidget* parent)
    : QWidget(parent),
      m_sendByEnter(new MCheckBox(Msg::sendByEnter(), this)),
      m_newLineByCtrlEnter(new MCheckBox(Msg::newLineByCtrlEnter(), this)),
      m_newLineByShiftEnter(new MCheckBox(Msg::newLineByShiftEnter(), this)),
      m_newLineByEnter(new MCheckBox(Msg::newLineByEnter(), this)),
      m_sendByCtrlEnter(new MCheckBox(Msg::sendByCtrlEnter(), this)),
      m_sendByShiftEnter(new MCheckBox(Msg::sendByShiftEnter(), this)) {
  // Sibling radio figures without a group exclude each other.
  m_sendByEnter->setMode(MCheckBox::RadioButton);
  m_newLineByEnter->setMode(MCheckBox::RadioButton);
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  for (MCheckBox* control : {m_sendByEnter, m_newLineByEnter, m_newLineByCtrlEnter, m_newLineByShiftEnter,
                             m_sendByCtrlEnter, m_sendByShiftEnter}) {
    layout->addWidget(control);
  }
  adjustControls();
  for (MCheckBox* control : {m_sendByEnter, m_newLineByCtrlEnter, m_newLineByShiftEnter, m_newLineByEnter,
                             m_sendByCtrlEnter, m_sendByShiftEnter}) {
    connect(control, &MCheckBox::toggled, this, &EnterKeyBehaviorWidget::onModified);
  }
}

EnterKeyBehaviorWidget::~EnterKeyBehaviorWidget() = default;

EnterKeyBehavior EnterKeyBehaviorWidget::value() const {
  const bool ctrl = m_newLineByCtrlEnter->isChecked();
  const bool shift = m_newLineByShiftEnter->isChecked();
  if (m_sendByEnter->isChecked()) {
    if (ctrl && shift) return EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter;
    if (ctrl) return EnterKeyBehavior::SendByEnterNewLineByCtrlEnter;
    if (shift) return EnterKeyBehavior::SendByEnterNewLineByShiftEnter;
    qCritical() << "Unexpected condition";
    return EnterKeyBehavior::SendByEnterNewLineByCtrlEnter;
  }
  const bool sendCtrl = m_sendByCtrlEnter->isChecked();
  const bool sendShift = m_sendByShiftEnter->isChecked();
  if (sendCtrl && sendShift) return EnterKeyBehavior::NewLineByEnterSendByCtrlEnterOrShiftEnter;
  if (sendCtrl) return EnterKeyBehavior::NewLineByEnterSendByCtrlEnter;
  if (sendShift) return EnterKeyBehavior::NewLineByEnterSendByShiftEnter;
  return EnterKeyBehavior::NewLineByEnterSendBySendButton;
}

void EnterKeyBehaviorWidget::setValue(const EnterKeyBehavior& value) {
  const int v = int(value.value());
  const auto in = [v](std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), v) != values.end();
  };
  const QList<std::pair<MCheckBox*, bool>> states = {
      {m_sendByEnter, in({0, 1, 2})},       {m_newLineByCtrlEnter, in({0, 1})}, {m_newLineByShiftEnter, in({0, 2})},
      {m_newLineByEnter, in({3, 4, 5, 6})}, {m_sendByCtrlEnter, in({3, 4})},    {m_sendByShiftEnter, in({3, 5})},
  };
  // Controls are switched on before others are switched off: switching the only new-line
  // combination off first (from "New line by Ctrl+Enter" to "New line by Shift+Enter") would make
  // the rules switch both on again.
  // While Enter breaks the line the new-line combinations are hidden and not read, and the rules
  // keep at least one of them on: they keep their states (and emit nothing).
  const bool sendByEnter = in({0, 1, 2});
  for (const bool on : {true, false}) {
    for (const auto& [control, checked] : states) {
      const bool isNewLineCombination = control == m_newLineByCtrlEnter || control == m_newLineByShiftEnter;
      if (checked == on && (sendByEnter || !isNewLineCombination)) control->setChecked(checked);
    }
  }
}

void EnterKeyBehaviorWidget::onModified() {
  adjustControls();
  emit changed();
}

void EnterKeyBehaviorWidget::adjustControls() {
  if (!m_sendByEnter->isChecked() && !m_newLineByEnter->isChecked()) m_sendByEnter->setChecked(true);
  const bool sendByEnter = m_sendByEnter->isChecked();
  m_newLineByCtrlEnter->setVisible(sendByEnter);
  m_newLineByShiftEnter->setVisible(sendByEnter);
  m_sendByCtrlEnter->setVisible(!sendByEnter);
  m_sendByShiftEnter->setVisible(!sendByEnter);
  m_newLineByCtrlEnter->setEnabled(true);
  m_newLineByShiftEnter->setEnabled(true);
  if (!m_newLineByCtrlEnter->isChecked() && !m_newLineByShiftEnter->isChecked()) {
    m_newLineByCtrlEnter->setChecked(true);
    m_newLineByShiftEnter->setChecked(true);
  }
  if (m_newLineByCtrlEnter->isChecked() && !m_newLineByShiftEnter->isChecked()) m_newLineByCtrlEnter->setEnabled(false);
  if (m_newLineByShiftEnter->isChecked() && !m_newLineByCtrlEnter->isChecked())
    m_newLineByShiftEnter->setEnabled(false);
}

#include "views/message_editor/moc_EnterKeyBehaviorWidget.cpp"
