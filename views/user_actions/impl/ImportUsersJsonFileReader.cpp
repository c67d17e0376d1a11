#include "views/user_actions/impl/ImportUsersJsonFileReader.h"

#include <QDate>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "core/misc/FileUtil.h"
#include "core/serialization/ArgList.h"
#include "protocol/ImportUsersRequest.h"

namespace user_actions_impl {

namespace {

QStringList splitImportList(const QString& text) {
  static const QRegularExpression separator(QStringLiteral("\\s*,\\s*"));
  return text.split(separator, Qt::SkipEmptyParts);
}

// The reader's error texts are English in every display language.
QString tooLargeText(const QString& path) { return QStringLiteral("File is too large: ") + path; }

}  // namespace

bool ImportUsersJsonFileReader::read(const QString& path, QList<UserToImport>* users, QString* errorText) {
  // Outside input: its size is known before a byte of it is held.
  const QFileInfo info(path);
  if (info.exists() && info.size() > MaxImportSize) {
    qWarning().noquote() << "Import file exceeds" << MaxImportSize << "bytes:" << path;
    *errorText = tooLargeText(path);
    return false;
  }
  QByteArray bytes;
  if (!FileUtil::readAll(path, &bytes)) {
    *errorText = QStringLiteral("Cannot read file: ") + path;
    return false;
  }
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
  if (parseError.error != QJsonParseError::NoError) {
    *errorText = QStringLiteral("Json parse error: ") + parseError.errorString();
    return false;
  }
  QList<UserToImport> read = toUsersToImport(document);
  // One request carries them all; one the server could not take in is refused before it is sent.
  if (ImportUsersRequest(0, read).toArgs().data().size() > MaxImportSize) {
    qWarning().noquote() << "Import request would exceed" << MaxImportSize << "bytes:" << path;
    *errorText = tooLargeText(path);
    return false;
  }
  *users = std::move(read);
  *errorText = QString();
  return true;
}

QList<UserToImport> ImportUsersJsonFileReader::toUsersToImport(const QJsonDocument& document) {
  QList<UserToImport> users;
  const QJsonArray array = document.array();
  for (const QJsonValue& value : array) {
    if (!value.isObject()) continue;
    const UserToImport user = toUserToImport(value.toObject());
    if (!user.isNull()) users.append(user);
  }
  return users;
}

UserToImport ImportUsersJsonFileReader::toUserToImport(const QJsonObject& object) {
  const QString userName = object.value(QStringLiteral("user_name")).toString().trimmed();
  if (userName.isEmpty()) {
    qCritical() << "user object doesn't have a user name property";
    return UserToImport();
  }
  const QString password = object.value(QStringLiteral("password")).toString();
  const UserStatus status = statusFromString(object.value(QStringLiteral("status")).toString());
  const bool isAdmin = object.value(QStringLiteral("is_admin")).toBool(false);
  const UserProperties properties = propertiesFromJsonObject(object.value(QStringLiteral("properties")).toObject());
  const FlatSet<qint64> regularInRooms = idsListFromJsonArray(object.value(QStringLiteral("regular_in_rooms")).toArray());
  const FlatSet<qint64> moderatorInRooms =
      idsListFromJsonArray(object.value(QStringLiteral("moderator_in_rooms")).toArray());
  return UserToImport(userName, password, status, isAdmin, properties, regularInRooms, moderatorInRooms);
}

UserStatus ImportUsersJsonFileReader::statusFromString(const QString& statusName) {
  const QString lowered = statusName.toLower();
  if (lowered == QStringLiteral("active")) return UserStatus::Active;
  if (lowered == QStringLiteral("suspended")) return UserStatus::Suspended;
  if (lowered == QStringLiteral("deletioninprogress")) return UserStatus::DeletionInProgress;
  if (lowered.isEmpty()) {
    qWarning() << "statusName is empty";
  } else {
    qCritical().noquote() << "Unexpected user status name:" << statusName;
  }
  return UserStatus::Active;
}

UserProperties ImportUsersJsonFileReader::propertiesFromJsonObject(const QJsonObject& object) {
  const auto text = [&object](const char* key) { return object.value(QLatin1String(key)).toString(); };
  UserProperties properties;
  properties.setTitle(text("title"));
  properties.setFirstName(text("first_name"));
  properties.setLastName(text("last_name"));
  properties.setMiddleName(text("middle_name"));
  properties.setNickname(text("nickname"));
  properties.setDateOfBirth(QDate::fromString(text("date_of_birth"), QStringLiteral("MM/dd/yyyy")));
  properties.setJobTitle(text("job_title"));
  properties.setJobDepartment(text("job_department"));
  properties.setJobDescription(text("job_description"));
  properties.setEmailAddress(text("email_address"));
  properties.setPhoneNumbers(splitImportList(text("phone_number")));
  properties.setSocialProfileUrls(splitImportList(text("social_profile_url")));
  properties.setPostalAddresses(splitImportList(text("postal_address")));
  return properties;
}

FlatSet<qint64> ImportUsersJsonFileReader::idsListFromJsonArray(const QJsonArray& array) {
  FlatSet<qint64> ids;
  for (const QJsonValue& value : array) {
    bool ok = false;
    qint64 id = 0;
    if (value.isDouble()) {
      const double number = value.toDouble();
      id = qint64(number);
      ok = double(id) == number;
    } else if (value.isString()) {
      id = value.toString().toLongLong(&ok);
    }
    if (!ok) {
      qCritical().noquote() << "invalid id entry occurred:" << value;
      continue;
    }
    ids.insert(id);
  }
  return ids;
}

}  // namespace user_actions_impl
