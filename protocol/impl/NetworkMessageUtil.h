#pragma once
// The byte forms of the composite values that several messages carry, each written as one
// ByteArray element of the message's argument list. Readers return false, after a critical log
// line and with the output untouched, when the bytes do not fit; on success they replace the
// whole output.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>

class ArgList;
class AttachmentFileInfo;
class EntityPage;
class EntityPageList;
class PresenceStatus;
class UserToRoomRelation;
class UsersToRoomsChart;

namespace protocol_impl {

class NetworkMessageUtil {
 public:
  NetworkMessageUtil() = delete;

  // 9-byte records: user id (8, little-endian) and the status number (1), ascending by id.
  static QByteArray toByteArray(const QMap<long long, PresenceStatus>& map);
  // Never fails: a trailing partial record is ignored, an unknown status becomes Undefined.
  static bool fromByteArray(const QByteArray& bytes, QMap<long long, PresenceStatus>* map);

  // An argument list of Int64 id and ByteArray value pairs, ascending by id.
  static ArgList toArgs(const QMap<long long, QByteArray>& map);
  static QByteArray toByteArray(const QMap<long long, QByteArray>& map);
  static bool fromArgs(const ArgList& args, QMap<long long, QByteArray>* map);
  static bool fromByteArray(const QByteArray& bytes, QMap<long long, QByteArray>* map);

  // 16-byte records: id and value (8 each, little-endian), ascending by id. The reader refuses a
  // length that is not a multiple of 8; of records with the same id, the first one wins.
  static QByteArray toByteArray(const QMap<long long, long long>& map);
  static bool fromByteArray(QByteArrayView bytes, QMap<long long, long long>* map);

  // An argument list of Int64 id and StringList value pairs; no message reads it.
  static QByteArray toByteArray(const QMap<long long, QList<QString>>& map);

  static QByteArray toByteArray(const UserToRoomRelation& relation);
  static bool fromByteArray(const QByteArray& bytes, UserToRoomRelation* relation);
  static QByteArray toByteArray(const QList<UserToRoomRelation>& relations);
  static bool fromByteArray(QByteArrayView bytes, QList<UserToRoomRelation>* relations);

  static QByteArray toByteArray(const EntityPage& page);
  static bool fromByteArray(const QByteArray& bytes, EntityPage* page);
  static QByteArray toByteArray(const EntityPageList& pages);
  static bool fromByteArray(const QByteArray& bytes, EntityPageList* pages);

  // No message carries it: the file-info response writes these fields as elements of its own.
  static QByteArray toByteArray(const AttachmentFileInfo& info);
  static bool fromByteArray(const QByteArray& bytes, AttachmentFileInfo* info);

  // The readers of these read the bytes where they lie: a company's chart is tens of megabytes.
  static QByteArray toByteArray(const UsersToRoomsChart& chart);
  static bool fromByteArray(QByteArrayView bytes, UsersToRoomsChart* chart);
};

}  // namespace protocol_impl
