#pragma once
// The state of an issue; the task board shows one column per status, in ascending numeric order.
#include <QString>
#include <QtGlobal>

#include <cstddef>

#include "core/prime/FlatSet.h"

class IssueStatus {
 public:
  enum Value : qint8 {
    Backlog = 1,
    ToDo = 2,
    InProgress = 3,
    ToVerify = 4,
    Done = 5,
    // 6 is no value.
    Declined = 7,
  };

  IssueStatus(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;
  QString displayName() const;

  // A number outside the table is logged and becomes Backlog.
  static IssueStatus fromInt(int intValue);
  // For callers that refuse such a number: false after the same log, *out untouched.
  static bool fromInt(int intValue, IssueStatus* out);
  static const FlatSet<IssueStatus>& all();

  bool operator==(const IssueStatus& other) const { return m_value == other.m_value; }
  bool operator!=(const IssueStatus& other) const { return m_value != other.m_value; }
  bool operator<(const IssueStatus& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};

size_t qHash(const IssueStatus& status, size_t seed = 0);
