#pragma once
// The answer to "may this user do this here?": granted, or denied with a reason text that may be
// empty.
#include <QString>

class Permission {
 public:
  Permission(bool isGranted, const QString& denialReason);

  static Permission granted() { return Permission(true, QString()); }
  static Permission denied(const QString& denialReason = QString()) { return Permission(false, denialReason); }

  bool isGranted() const { return m_isGranted; }
  bool isDenied() const { return !m_isGranted; }
  const QString& denialReason() const { return m_denialReason; }

  // "Permission granted.", "Permission denied." or "Permission denied: <reason>." (no second
  // point when the reason ends with one). A grant never shows a reason.
  QString displayText() const;
  QString toString() const;

  // A different reason alone makes two answers differ: watchers announce new reasons too.
  bool operator==(const Permission& other) const {
    return m_isGranted == other.m_isGranted && m_denialReason == other.m_denialReason;
  }
  bool operator!=(const Permission& other) const { return !(*this == other); }

 private:
  bool m_isGranted;
  QString m_denialReason;
};
