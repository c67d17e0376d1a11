#pragma once
// A user account of the messaging system.
#include <QString>
#include <QtGlobal>

#include "model_types/UserProperties.h"
#include "model_types/UserStatus.h"

class User {
 public:
  // The null user.
  User() = default;
  User(qint64 userId, const QString& userName, const QString& passwordHash, const UserStatus& status,
       bool isAdmin, const UserProperties& properties, qint64 createdUtcMillis, qint64 lastModifiedUtcMillis);

  bool isNull() const { return m_isNull; }
  qint64 userId() const { return m_userId; }
  const QString& userName() const { return m_userName; }
  // In the form passwordHash(password) gives; may be empty.
  const QString& passwordHash() const { return m_passwordHash; }
  UserStatus status() const { return m_status; }
  bool isAdmin() const { return m_isAdmin; }
  const UserProperties& properties() const { return m_properties; }
  qint64 createdUtcMillis() const { return m_createdUtcMillis; }
  qint64 lastModifiedUtcMillis() const { return m_lastModifiedUtcMillis; }

  // The nickname, else "first last", else the user name (each of the first two trimmed), stripped
  // of the characters that would reorder or hide what is shown (StringUtil::displaySafe).
  QString displayName() const;
  // The display name and, when it differs, the user name in brackets: "Bob (robert)".
  QString displayNameWithUserName() const;

  // The lower-case hexadecimal SHA-1 of the password's UTF-8 bytes: the form the server keeps and
  // compares, so it cannot change on this side alone.
  static QString passwordHash(const QString& password);

  // The password hash is never part of it.
  QString toString() const;

  // Every member, the password hash included.
  bool operator==(const User& other) const;
  bool operator!=(const User& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_userId = 0;
  QString m_userName;
  QString m_passwordHash;
  UserStatus m_status = UserStatus::Active;
  bool m_isAdmin = false;
  UserProperties m_properties;
  qint64 m_createdUtcMillis = 0;
  qint64 m_lastModifiedUtcMillis = 0;
};
