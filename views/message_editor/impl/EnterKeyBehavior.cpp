#include "views/message_editor/EnterKeyBehavior.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<EnterKeyBehavior::Value> kEnterKeyBehaviorNames[] = {
    {EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter, "SendByEnterNewLineByCtrlEnterOrShiftEnter"},
    {EnterKeyBehavior::SendByEnterNewLineByCtrlEnter, "SendByEnterNewLineByCtrlEnter"},
    {EnterKeyBehavior::SendByEnterNewLineByShiftEnter, "SendByEnterNewLineByShiftEnter"},
    {EnterKeyBehavior::NewLineByEnterSendByCtrlEnterOrShiftEnter, "NewLineByEnterSendByCtrlEnterOrShiftEnter"},
    {EnterKeyBehavior::NewLineByEnterSendByCtrlEnter, "NewLineByEnterSendByCtrlEnter"},
    {EnterKeyBehavior::NewLineByEnterSendByShiftEnter, "NewLineByEnterSendByShiftEnter"},
    {EnterKeyBehavior::NewLineByEnterSendBySendButton, "NewLineByEnterSendBySendButton"},
};
}  // namespace

QString EnterKeyBehavior::name() const {
  const QString name = EnumValueTable::nameOf(kEnterKeyBehaviorNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

EnterKeyBehavior EnterKeyBehavior::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kEnterKeyBehaviorNames, intValue)) {
    return *value;
  }
  qCritical() << "Unexpected value:" << intValue;
  return SendByEnterNewLineByCtrlEnterOrShiftEnter;
}
