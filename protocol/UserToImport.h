#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "core/prime/FlatSet.h"
#include "model_types/UserProperties.h"
#include "model_types/UserStatus.h"

// One account to create by an import, with its rooms. Travels inside ImportUsersRequest.
class UserToImport {
 public:
  // The null record: empty texts, Active, no administrator, empty profile and room sets.
  UserToImport() = default;
  UserToImport(const QString& userName, const QString& password, const UserStatus& userStatus, bool isAdmin,
               const UserProperties& properties, const FlatSet<long long>& regularInRooms,
               const FlatSet<long long>& moderatorInRooms);

  bool isNull() const { return m_isNull; }
  const QString& userName() const { return m_userName; }
  // The initial password, in clear text on the (TLS) wire; the debug text shows its length only.
  const QString& password() const { return m_password; }
  const UserStatus& userStatus() const { return m_userStatus; }
  bool isAdmin() const { return m_isAdmin; }
  const UserProperties& properties() const { return m_properties; }
  // The rooms the account joins as a regular member.
  const FlatSet<long long>& regularInRooms() const { return m_regularInRooms; }
  // The rooms the account joins as a moderator.
  const FlatSet<long long>& moderatorInRooms() const { return m_moderatorInRooms; }

  // An argument list of the seven fields (the null flag is not written); the null record is the
  // empty byte array.
  QByteArray toByteArray() const;
  // One ByteArray element per record, in the list's order.
  static QByteArray toByteArray(const QList<UserToImport>& records);

  // Silent: on false *record keeps its value. Empty bytes give the null record; a state number
  // outside the table is Suspended; room ids are sorted and freed of repeats.
  static bool fromByteArray(const QByteArray& bytes, UserToImport* record);
  // Read whole or not at all: on false *records keeps its value. An empty element is a null record.
  static bool fromByteArray(const QByteArray& bytes, QList<UserToImport>* records);

  QString toString() const;

  bool operator==(const UserToImport& other) const;
  bool operator!=(const UserToImport& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  QString m_userName;
  QString m_password;
  UserStatus m_userStatus = UserStatus::Active;
  bool m_isAdmin = false;
  UserProperties m_properties;
  FlatSet<long long> m_regularInRooms;
  FlatSet<long long> m_moderatorInRooms;
};
