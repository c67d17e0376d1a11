#include "protocol/impl/NetworkMessageUtil.h"

#include "core/serialization/ArgList.h"
#include "core/serialization/ByteArrayReader.h"
#include "core/serialization/ByteArrayWriter.h"
#include "model_types/AttachmentFileInfo.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPage.h"
#include "model_types/EntityPageList.h"
#include "model_types/PresenceStatus.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"
#include "model_types/UsersToRoomsChart.h"

#include <QDebug>


namespace protocol_impl {

namespace {

constexpr qsizetype kPresenceRecordSize = 9;
constexpr qsizetype kWordSize = 8;
constexpr qsizetype kIdToInt64RecordSize = 2 * kWordSize;

// Parses a nested argument list; logs and fails on bytes that are no well-formed list.
bool parseArgs(const QByteArray& bytes, ArgList* args) {
  if (!ArgList::fromByteArray(bytes, args)) {
    qCritical() << "Cannot create args";
    return false;
  }
  return true;
}

// The same where the bytes lie, without copying them: the list must not outlive them. Whatever is
// read from it is a copy of its own.
bool parseArgsInPlace(QByteArrayView bytes, ArgList* args) {
  return parseArgs(QByteArray::fromRawData(bytes.data(), bytes.size()), args);
}

qint64 loadWord(const char* data) {
  quint64 value = 0;
  for (int i = kWordSize - 1; i >= 0; --i) {
    value = (value << 8) | quint8(data[i]);
  }
  return qint64(value);
}

// Reads every element of a list of blobs with the inner reader. A company's memberships are tens of
// megabytes of small blobs: the list and each blob are read where they lie, uncopied.
template <typename T, typename Inner>
bool readBlobList(QByteArrayView bytes, QList<T>* out, T initial, Inner innerReader) {
  ArgList args;
  if (!parseArgsInPlace(bytes, &args)) {
    return false;
  }
  QList<T> items;
  items.reserve(args.size());
  for (long long i = 0; i < args.size(); ++i) {
    QByteArrayView itemBytes;
    T item = initial;
    if (!args.getByteArrayView(i, &itemBytes) ||
        !innerReader(QByteArray::fromRawData(itemBytes.data(), itemBytes.size()), &item)) {
      qCritical().noquote() << "Wrong args:" << args.toString();
      return false;
    }
    items.append(item);
  }
  *out = items;
  return true;
}

}  // namespace

QByteArray NetworkMessageUtil::toByteArray(const QMap<long long, PresenceStatus>& map) {
  ByteArrayWriter writer;
  writer.reserve(map.size() * kPresenceRecordSize);
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    writer.writeInt64(it.key());
    writer.writeInt8(it.value().value());
  }
  return writer;
}

bool NetworkMessageUtil::fromByteArray(const QByteArray& bytes, QMap<long long, PresenceStatus>* map) {
  QMap<long long, PresenceStatus> result;
  ByteArrayReader reader(&bytes);
  while (reader.bytesLeft() >= kPresenceRecordSize) {
    const long long userId = reader.readInt64();
    const signed char statusValue = reader.readInt8();
    result.insert(userId, PresenceStatus::fromInt(statusValue));
  }
  *map = result;
  return true;
}

ArgList NetworkMessageUtil::toArgs(const QMap<long long, QByteArray>& map) {
  ArgList args;
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    args.appendInt64(it.key());
    args.appendByteArray(it.value());
  }
  return args;
}

QByteArray NetworkMessageUtil::toByteArray(const QMap<long long, QByteArray>& map) {
  return toArgs(map).data();
}

bool NetworkMessageUtil::fromArgs(const ArgList& args, QMap<long long, QByteArray>* map) {
  QMap<long long, QByteArray> result;
  for (long long i = 0; i < args.size(); i += 2) {
    long long id = 0;
    QByteArray value;
    if (!args.getInt64(i, &id) || !args.getByteArray(i + 1, &value)) {
      qCritical().noquote() << "Wrong args:" << args.toString();
      return false;
    }
    result.insert(id, value);
  }
  *map = result;
  return true;
}

bool NetworkMessageUtil::fromByteArray(const QByteArray& bytes, QMap<long long, QByteArray>* map) {
  ArgList args;
  if (!parseArgs(bytes, &args)) {
    return false;
  }
  if (args.size() % 2 != 0) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return false;
  }
  return fromArgs(args, map);
}

QByteArray NetworkMessageUtil::toByteArray(const QMap<long long, long long>& map) {
  QByteArray bytes(map.size() * kIdToInt64RecordSize, Qt::Uninitialized);
  char* out = bytes.data();
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    for (const long long word : {it.key(), it.value()}) {
      quint64 value = quint64(word);
      for (int i = 0; i < kWordSize; ++i) {
        *out++ = char(value & 0xFF);
        value >>= 8;
      }
    }
  }
  return bytes;
}

bool NetworkMessageUtil::fromByteArray(QByteArrayView bytes, QMap<long long, long long>* map) {
  if (bytes.size() % kWordSize != 0) {
    qCritical() << "Invalid byteArray.length():" << bytes.size();
    return false;
  }
  // From the end, so that the ids of an ascending array arrive in descending order and each goes
  // to the front of the map without a search. A leading odd word (never written) stays unread.
  QMap<long long, long long> result;
  for (qsizetype end = bytes.size(); end >= kIdToInt64RecordSize; end -= kIdToInt64RecordSize) {
    const char* record = bytes.constData() + end - kIdToInt64RecordSize;
    const long long id = loadWord(record);
    const long long value = loadWord(record + kWordSize);
    if (result.isEmpty() || id < result.firstKey()) {
      result.insert(result.cbegin(), id, value);
    } else {
      result.insert(id, value);
    }
  }
  *map = result;
  return true;
}

QByteArray NetworkMessageUtil::toByteArray(const QMap<long long, QList<QString>>& map) {
  ArgList args;
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    args.appendInt64(it.key());
    args.appendStringList(it.value());
  }
  return args.data();
}

QByteArray NetworkMessageUtil::toByteArray(const UserToRoomRelation& relation) {
  ArgList args;
  args.appendInt64(relation.userId());
  args.appendInt64(relation.roomId());
  args.appendByteArray(relation.properties().toByteArray());
  return args.data();
}

bool NetworkMessageUtil::fromByteArray(const QByteArray& bytes, UserToRoomRelation* relation) {
  ArgList args;
  if (!parseArgs(bytes, &args)) {
    return false;
  }
  long long userId = 0;
  long long roomId = 0;
  QByteArray propertiesBytes;
  if (!args.getInt64(0, &userId) || !args.getInt64(1, &roomId) || !args.getByteArray(2, &propertiesBytes)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return false;
  }
  *relation = UserToRoomRelation(userId, roomId, UserToRoomRelationProperties::fromByteArray(propertiesBytes));
  return true;
}

QByteArray NetworkMessageUtil::toByteArray(const QList<UserToRoomRelation>& relations) {
  ArgList args;
  for (const UserToRoomRelation& relation : relations) {
    args.appendByteArray(toByteArray(relation));
  }
  return args.data();
}

bool NetworkMessageUtil::fromByteArray(QByteArrayView bytes, QList<UserToRoomRelation>* relations) {
  return readBlobList<UserToRoomRelation>(bytes, relations, UserToRoomRelation(),
                                          [](const QByteArray& itemBytes, UserToRoomRelation* relation) {
                                            return fromByteArray(itemBytes, relation);
                                          });
}

QByteArray NetworkMessageUtil::toByteArray(const EntityPage& page) {
  ArgList args;
  args.appendInt64(page.minEntityId());
  args.appendInt64(page.maxEntityId());
  args.appendByteArray(page.checksum());
  return args.data();
}

bool NetworkMessageUtil::fromByteArray(const QByteArray& bytes, EntityPage* page) {
  ArgList args;
  if (!parseArgs(bytes, &args)) {
    return false;
  }
  long long minEntityId = 0;
  long long maxEntityId = 0;
  QByteArray checksum;
  if (!args.getInt64(0, &minEntityId) || !args.getInt64(1, &maxEntityId) || !args.getByteArray(2, &checksum)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return false;
  }
  *page = EntityPage(minEntityId, maxEntityId, checksum);
  return true;
}

QByteArray NetworkMessageUtil::toByteArray(const EntityPageList& pages) {
  ArgList args;
  for (const EntityPage& page : pages) {
    args.appendByteArray(toByteArray(page));
  }
  return args.data();
}

bool NetworkMessageUtil::fromByteArray(const QByteArray& bytes, EntityPageList* pages) {
  QList<EntityPage> list;
  if (!readBlobList<EntityPage>(bytes, &list, EntityPage(0, 0, QByteArray()),
                                [](const QByteArray& itemBytes, EntityPage* page) {
                                  return fromByteArray(itemBytes, page);
                                })) {
    return false;
  }
  *pages = EntityPageList(list);
  return true;
}

QByteArray NetworkMessageUtil::toByteArray(const AttachmentFileInfo& info) {
  ArgList args;
  args.appendInt64(info.attachmentId());
  args.appendBool(info.isFileExistOnServer());
  args.appendInt64(info.uploadedPartSize());
  args.appendByteArray(info.uploadedPartChecksum());
  return args.data();
}

bool NetworkMessageUtil::fromByteArray(const QByteArray& bytes, AttachmentFileInfo* info) {
  ArgList args;
  if (!parseArgs(bytes, &args)) {
    return false;
  }
  long long attachmentId = 0;
  bool isFileExistOnServer = false;
  long long uploadedPartSize = 0;
  QByteArray uploadedPartChecksum;
  if (!args.getInt64(0, &attachmentId) || !args.getBool(1, &isFileExistOnServer) ||
      !args.getInt64(2, &uploadedPartSize) || !args.getByteArray(3, &uploadedPartChecksum)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return false;
  }
  *info = AttachmentFileInfo(attachmentId, isFileExistOnServer, uploadedPartSize, uploadedPartChecksum);
  return true;
}

QByteArray NetworkMessageUtil::toByteArray(const UsersToRoomsChart& chart) {
  ArgList args;
  args.appendInt64(chart.targetUserId());
  args.appendByteArray(toByteArray(static_cast<const QMap<long long, long long>&>(chart.userIdToLastModifiedPairs())));
  args.appendByteArray(toByteArray(static_cast<const QMap<long long, long long>&>(chart.roomIdToLastModifiedPairs())));
  args.appendByteArray(toByteArray(chart.userToRoomRelations().list()));
  return args.data();
}

bool NetworkMessageUtil::fromByteArray(QByteArrayView bytes, UsersToRoomsChart* chart) {
  ArgList args;
  if (!parseArgsInPlace(bytes, &args)) {
    return false;
  }
  long long targetUserId = 0;
  QByteArrayView usersBytes;
  QByteArrayView roomsBytes;
  QByteArrayView relationsBytes;
  if (!args.getInt64(0, &targetUserId) || !args.getByteArrayView(1, &usersBytes) ||
      !args.getByteArrayView(2, &roomsBytes) || !args.getByteArrayView(3, &relationsBytes)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return false;
  }
  QMap<long long, long long> users;
  QMap<long long, long long> rooms;
  QList<UserToRoomRelation> relations;
  if (!fromByteArray(usersBytes, &users) || !fromByteArray(roomsBytes, &rooms) ||
      !fromByteArray(relationsBytes, &relations)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return false;
  }
  *chart = UsersToRoomsChart(targetUserId, EntityIdToLastModifiedMap(users), EntityIdToLastModifiedMap(rooms),
                             UserToRoomRelationSet(relations));
  return true;
}

}  // namespace protocol_impl
