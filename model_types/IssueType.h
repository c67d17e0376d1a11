#pragma once
// The kind of an issue.
#include <QString>
#include <QtGlobal>

#include <cstddef>

#include "core/prime/FlatSet.h"

class IssueType {
 public:
  enum Value : qint8 {
    Task = 1,
    Subtask = 2,
    Bug = 3,
    Epic = 4,
    Story = 5,
    FeatureRequest = 6,
    MergeRequest = 7,
  };

  IssueType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;
  QString displayName() const;

  // 1 to 7 are values; any other number is logged and becomes Task.
  static IssueType fromInt(int intValue);
  // For callers that refuse such a number: false after the same log, *out untouched.
  static bool fromInt(int intValue, IssueType* out);
  static const FlatSet<IssueType>& all();

  bool operator==(const IssueType& other) const { return m_value == other.m_value; }
  bool operator!=(const IssueType& other) const { return m_value != other.m_value; }
  bool operator<(const IssueType& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};

size_t qHash(const IssueType& type, size_t seed = 0);
