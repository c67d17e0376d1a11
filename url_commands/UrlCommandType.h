#pragma once
// The kinds of URL command. Their names are the "action" values of the links.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class UrlCommandType {
 public:
  enum Value : qint32 {
    Undefined = 0,
    Activate = 1,
    Login = 2,
    SelfRegistration = 3,
  };

  UrlCommandType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The enumerator's words in lower case joined by "-": "undefined", "activate", "login",
  // "self-registration"; the number in decimal (logged) for a value outside the enumeration.
  QString name() const;

  // Exact and case-sensitive; an unknown name is logged and gives Undefined.
  static UrlCommandType fromName(const QString& name);
  static const FlatSet<UrlCommandType>& all();

  bool operator==(const UrlCommandType& other) const { return m_value == other.m_value; }
  bool operator!=(const UrlCommandType& other) const { return m_value != other.m_value; }
  bool operator<(const UrlCommandType& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};
