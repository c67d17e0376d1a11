#include "model_types/UserList.h"

#include <algorithm>
#include <utility>
#include <vector>

void UserList::sortByUserDisplayName() {
  // Each display name is built once, not at every comparison.
  std::vector<std::pair<QString, User>> keyed;
  keyed.reserve(m_users.size());
  for (const User& user : std::as_const(m_users))
    keyed.emplace_back(user.displayName(), user);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
  });
  for (qsizetype i = 0; i < m_users.size(); ++i)
    m_users[i] = std::move(keyed[size_t(i)].second);
}

void UserList::clearPasswordHashesForAllUsers() {
  for (User& user : m_users) {
    if (user.isNull()) {
      user = User();
      continue;
    }
    user = User(user.userId(), user.userName(), QString(), user.status(), user.isAdmin(), user.properties(),
                user.createdUtcMillis(), user.lastModifiedUtcMillis());
  }
}

void UserList::clearPersonalDetailsForAllUsers(const QList<qint64>& exceptUserIds) {
  for (User& user : m_users) {
    if (exceptUserIds.contains(user.userId()))
      continue;
    if (user.isNull()) {
      user = User();
      continue;
    }
    UserProperties properties = user.properties();
    properties.setTitle(QString());
    properties.setFirstName(QString());
    properties.setMiddleName(QString());
    properties.setLastName(QString());
    properties.setNickname(QString());
    properties.setDateOfBirth(QDate());
    properties.setJobTitle(QString());
    properties.setJobDepartment(QString());
    properties.setJobDescription(QString());
    properties.setPhoneNumbers({});
    properties.setEmailAddress(QString());
    properties.setSocialProfileUrls({});
    properties.setPostalAddresses({});
    user = User(user.userId(), user.userName(), user.passwordHash(), user.status(), user.isAdmin(), properties,
                user.createdUtcMillis(), user.lastModifiedUtcMillis());
  }
}
