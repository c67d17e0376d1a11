#pragma once
// The state of a user account and the changes between states an administrator may make.
#include <QList>
#include <QString>
#include <QtGlobal>

class UserStatus {
 public:
  enum Value : qint8 {
    Active = 0,
    Suspended = 1,
    DeletionInProgress = 2,
  };

  UserStatus(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  // An unknown number is logged and becomes Suspended: a damaged state must not unlock an account.
  static UserStatus fromInt(int intValue);
  // Active, Suspended, DeletionInProgress.
  static const QList<UserStatus>& all();

  // Suspended -> Active; Active or DeletionInProgress -> Suspended; any other state ->
  // DeletionInProgress. Never to the same state; a new state outside the table is logged.
  bool isTransitionAllowed(Value newValue) const;

  bool operator==(const UserStatus& other) const { return m_value == other.m_value; }
  bool operator!=(const UserStatus& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
