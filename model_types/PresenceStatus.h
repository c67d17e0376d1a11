#pragma once
// The presence a user announces to the others. The numbers travel in the presence messages and
// the names are part of the keys of the notification settings, so both are binding.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class PresenceStatus {
 public:
  enum Value : qint8 {
    Undefined = 0,  // the client has not received the user's status
    Offline = 1,
    Available = 2,
    Away = 3,
    // 4 is no value.
    BusyWorking = 5,
    Sleeping = 6,
    BusyMeeting = 7,
  };

  PresenceStatus(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;
  QString displayName() const;

  // Every status above Offline.
  bool isOnline() const { return m_value >= Available; }

  // A number outside the table is logged and becomes Undefined.
  static PresenceStatus fromInt(int intValue);
  // The seven statuses in ascending order of number.
  static const FlatSet<PresenceStatus>& all();

  bool operator==(const PresenceStatus& other) const { return m_value == other.m_value; }
  bool operator!=(const PresenceStatus& other) const { return m_value != other.m_value; }
  bool operator<(const PresenceStatus& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};
