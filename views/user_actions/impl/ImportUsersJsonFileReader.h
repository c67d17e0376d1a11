#pragma once
// Reads the JSON file of a bulk user import: a top-level array of user objects, each with a user
// name, the initial password, state, administrator flag, profile fields and rooms. It only reads:
// nothing is checked against the local data or the server, and records keep the file's order.
// Objects without a usable user name are skipped, other bad values fall back to defaults (both
// logged); only an unreadable, oversized or unparsable file fails as a whole.
#include <QList>
#include <QString>

#include "core/prime/FlatSet.h"
#include "model_types/UserProperties.h"
#include "model_types/UserStatus.h"
#include "protocol/UserToImport.h"

class QJsonArray;
class QJsonDocument;
class QJsonObject;

namespace user_actions_impl {

class ImportUsersJsonFileReader {
 public:
  // The most bytes a file, and the request made of it, may hold: one frame of the protocol.
  static constexpr qint64 MaxImportSize = 8 * 1024 * 1024;

  // On false *users is untouched and *errorText says why, in English; on true *errorText is null.
  static bool read(const QString& path, QList<UserToImport>* users, QString* errorText);

  static QList<UserToImport> toUsersToImport(const QJsonDocument& document);
  // The null record when the user name is missing or blank.
  static UserToImport toUserToImport(const QJsonObject& object);
  static UserStatus statusFromString(const QString& statusName);
  static UserProperties propertiesFromJsonObject(const QJsonObject& object);
  static FlatSet<qint64> idsListFromJsonArray(const QJsonArray& array);
};

}  // namespace user_actions_impl
