/*
 * Stores the client settings of a session as a map of numbered keys inside a byte blob.
 * toByteArray and fromByteArray share the key enum and leave the wrapping to PropertyBlob, each
 * passing a lambda that fills or reads the map. Keys missing on reading fall back to defaults, so
 * a blob with fewer keys can still be read.
 */
#include "model_types/UserSessionSnapshotProperties.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/PropertyBlob.h"
#include "model_types/RecordText.h"

namespace {
// Bound by the local database.
enum UserSessionSnapshotPropertiesKey : short {
  // These numbers identify the values in stored blobs: renaming a key is harmless, but renumbering
  // or reusing one would make old data read as another field.
  ClientTypeKey = 1,
  ClientDeviceToken = 2,
  VoIpDeviceToken = 3,
  PushNotificationEncryptionKey = 4,
  IsUseProductionAPNs = 5,
};
constexpr int kMissingClientType = -1;
}  // namespace

UserSessionSnapshotProperties::UserSessionSnapshotProperties(ClientType clientType, const QString& clientDeviceToken,
                                                             const QString& voIpDeviceToken,
                                                             const QByteArray& pushNotificationEncryptionKey,
                                                             bool isUseProductionAPNs)
    : m_clientType(clientType),
      m_clientDeviceToken(clientDeviceToken),
      m_voIpDeviceToken(voIpDeviceToken),
      m_pushNotificationEncryptionKey(pushNotificationEncryptionKey),
      m_isUseProductionAPNs(isUseProductionAPNs) {}

QByteArray UserSessionSnapshotProperties::toByteArray() const {
  return PropertyBlob::write([this](ArgMap* map) {
    // insertInt8 here and getInt8 in fromByteArray must stay a pair, as must the calls for the
    // other keys.
    map->insertInt8(ClientTypeKey, m_clientType.value());
    map->insertString(ClientDeviceToken, m_clientDeviceToken);
    map->insertString(VoIpDeviceToken, m_voIpDeviceToken);
    map->insertByteArray(PushNotificationEncryptionKey, m_pushNotificationEncryptionKey);
    map->insertBool(IsUseProductionAPNs, m_isUseProductionAPNs);
  });
}

UserSessionSnapshotProperties UserSessionSnapshotProperties::fromByteArray(const QByteArray& bytes) {
  return PropertyBlob::read<UserSessionSnapshotProperties>(
      bytes, [](const ArgMap& map, UserSessionSnapshotProperties* out) {
        // Without key 1, fromInt receives -1, so it is ClientType that decides what an absent type
        // becomes.
        out->m_clientType = ClientType::fromInt(map.getInt8(ClientTypeKey, kMissingClientType));
        out->m_clientDeviceToken = map.getString(ClientDeviceToken, QString());
        out->m_voIpDeviceToken = map.getString(VoIpDeviceToken, QString());
        out->m_pushNotificationEncryptionKey = map.getByteArray(PushNotificationEncryptionKey, QByteArray());
        out->m_isUseProductionAPNs = map.getBool(IsUseProductionAPNs, false);
      });
}

// Neither the two device tokens nor the encryption key appear in the text; operator== does compare
// them, so unequal objects can print alike.
QString UserSessionSnapshotProperties::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_clientType", int(m_clientType.value()));
  helper.append("m_isUseProductionAPNs", m_isUseProductionAPNs);
  return helper.toString();
}

bool UserSessionSnapshotProperties::operator==(const UserSessionSnapshotProperties& other) const {
  return m_clientType == other.m_clientType && m_clientDeviceToken == other.m_clientDeviceToken &&
         m_voIpDeviceToken == other.m_voIpDeviceToken &&
         m_pushNotificationEncryptionKey == other.m_pushNotificationEncryptionKey &&
         m_isUseProductionAPNs == other.m_isUseProductionAPNs;
}
