#include "protocol/LoginResponseStatus.h"

#include <QDebug>

namespace {

struct StatusEntry {
  LoginResponseStatus::Value value;
  const char* name;
  const char* explanation;
  bool needsAdministrator;
};

#define STATUS_ENTRY(name, explanation, needsAdministrator) \
  {LoginResponseStatus::name, #name, explanation, needsAdministrator},

constexpr StatusEntry kStatusTable[] = {
    STATUS_ENTRY(Success, "Login successful", false)
    STATUS_ENTRY(NoSuchUserError, "No such user", false)
    STATUS_ENTRY(InvalidPasswordError, "Invalid password", false)
    STATUS_ENTRY(UnknownError, "Unknown error", false)
    STATUS_ENTRY(AccountIsNotActiveError, "Account is not active", false)
    STATUS_ENTRY(DirectoryServerInvalidCredentialsError, "Invalid User credentials (Directory server)", false)
    STATUS_ENTRY(DirectoryServerUnavailableError, "Directory server unavailable", false)
    STATUS_ENTRY(DirectoryServerMisconfigurationError, "Directory server is misconfigured", true)
    STATUS_ENTRY(DirectoryServerDuplicateUsersError, "User have duplicates on Directory server", true)
    STATUS_ENTRY(DirectoryServerUserSearchError, "User search on Directory server has failed", true)
    STATUS_ENTRY(DirectoryServerUnsupportedUserNameError, "Unsupported format of User name", true)
};

#undef STATUS_ENTRY

const StatusEntry* findLoginResponseStatusEntry(int value) {
  for (const StatusEntry& entry : kStatusTable) {
    if (entry.value == value) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

QString LoginResponseStatus::name() const {
  if (const StatusEntry* entry = findLoginResponseStatusEntry(m_value)) {
    return QString::fromLatin1(entry->name);
  }
  qCritical() << "Unexpected m_value:" << int(m_value);
  return QString::number(int(m_value));
}

QString LoginResponseStatus::explanationText() const {
  const StatusEntry* entry = findLoginResponseStatusEntry(m_value);
  if (entry == nullptr) {
    return name();
  }
  const QString text = QString::fromLatin1(entry->explanation);
  if (!entry->needsAdministrator) {
    return text;
  }
  static const QString administratorHint = QStringLiteral("\nContact your Administrator to resolve this issue");
  return text + administratorHint;
}

LoginResponseStatus LoginResponseStatus::fromInt(int value) {
  if (findLoginResponseStatusEntry(value) == nullptr) {
    qCritical() << "Unexpected value:" << value;
    return UnknownError;
  }
  return Value(value);
}
