#pragma once
// Which key combination sends a message and which one breaks the line in the message editor. The
// number is stored in the editor's settings.
#include <QString>
#include <QtGlobal>

class EnterKeyBehavior {
 public:
  enum Value : qint32 {
    SendByEnterNewLineByCtrlEnterOrShiftEnter = 0,
    SendByEnterNewLineByCtrlEnter = 1,
    SendByEnterNewLineByShiftEnter = 2,
    NewLineByEnterSendByCtrlEnterOrShiftEnter = 3,
    NewLineByEnterSendByCtrlEnter = 4,
    NewLineByEnterSendByShiftEnter = 5,
    NewLineByEnterSendBySendButton = 6,
  };

  EnterKeyBehavior(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The number in decimal (logged) for a value outside the enumeration.
  QString name() const;

  // An unknown number is logged and becomes the first behaviour.
  static EnterKeyBehavior fromInt(int intValue);

  bool operator==(const EnterKeyBehavior& other) const { return m_value == other.m_value; }
  bool operator!=(const EnterKeyBehavior& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
