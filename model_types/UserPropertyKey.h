#pragma once
// Numbers the fields of a user's profile; the numbers 1 to 16 are also the keys of the profile
// blob (UserProperties).
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QtGlobal>

class UserPropertyKey {
 public:
  enum Value : qint16 {
    Undefined = 0,
    Title = 1,
    FirstName = 2,
    MiddleName = 3,
    LastName = 4,
    Nickname = 5,
    DateOfBirth = 6,
    JobTitle = 7,
    JobDepartment = 8,
    JobDescription = 9,
    PhoneNumbers = 10,
    EmailAddresses = 11,
    SocialProfileUrls = 12,
    PostalAddresses = 13,
    PersonalGlobalPermissions = 14,
    IsUserForcedToChangeItsPassword = 15,
    IsUserFromDirectoryServer = 16,
    UserAvatar = 17,  // the user's picture, not a field of the profile blob
  };

  UserPropertyKey(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;
  // The name split into words ("Date Of Birth"); the same in every display language.
  QString displayName() const;

  // An unknown number is logged and becomes Undefined.
  static UserPropertyKey fromInt(int intValue);
  // 0 to 17 in order.
  static const QList<UserPropertyKey>& all();

  bool operator==(const UserPropertyKey& other) const { return m_value == other.m_value; }
  bool operator!=(const UserPropertyKey& other) const { return m_value != other.m_value; }
  // By number, so that keys can order maps and sets.
  bool operator<(const UserPropertyKey& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};

inline size_t qHash(const UserPropertyKey& key, size_t seed = 0) {
  return qHash(static_cast<qint64>(key.value()), seed);
}
