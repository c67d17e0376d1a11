#pragma once
// The setting of one right at one level of the permission system.
#include <QList>
#include <QString>
#include <QtGlobal>

class PermissionState {
 public:
  enum Value : qint8 {
    Denied = 0,
    Granted = 1,
    Inherited = 2,  // this level leaves the right to the levels above it
  };

  PermissionState(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  // Any number outside the table is logged and becomes Inherited, so damaged data never grants
  // a right by itself: the level defers to the levels above.
  static PermissionState fromInt(int intValue);
  // Denied, Granted, Inherited.
  static const QList<PermissionState>& all();

  // other when it decides the right, else this state.
  PermissionState overriddenBy(const PermissionState& other) const;

  bool operator==(const PermissionState& other) const { return m_value == other.m_value; }
  bool operator!=(const PermissionState& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
