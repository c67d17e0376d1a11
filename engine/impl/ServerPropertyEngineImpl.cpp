/*
 * Gives typed access to server settings, each held in storage as one ServerProperty record per
 * type. Readers fetch the record and convert it, falling back to a default when there is none.
 * Every setter converts its value to a record and passes through setServerProperty, the single
 * place that writes and announces. That method compares before and after the write, so receivers
 * hear only of changes that storage really kept. The server id is the exception among the readers,
 * as reading it may create it.
 */
#include "engine/impl/ServerPropertyEngineImpl.h"

#include "core/misc/RandomUtil.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "model_types/DirectoryServerOptions.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/PushNotificationOptions.h"
#include "model_types/RoomPermissions.h"
#include "model_types/SelfSignedSslCertificateOptions.h"
#include "model_types/ServerProperty.h"
#include "model_types/ServerSslOptions.h"
#include "model_types/SmtpServerOptions.h"
#include "model_types/UserSelfRegistrationOptions.h"
#include "model_types/WebApiAccessTokens.h"
#include "storage/ServerPropertyDao.h"
#include "storage/Storage.h"

namespace engine_impl {

ServerPropertyEngineImpl::ServerPropertyEngineImpl(Storage* storage, Engine* engine)
    : ServerPropertyEngine(engine), m_storage(storage), m_engine(engine) {}

// Goes to storage on every call and keeps no copy here, so a reader sees a write as soon as it is
// made.
ServerProperty ServerPropertyEngineImpl::find(const ServerPropertyType& type) const {
  return m_storage->serverPropertyDao()->findServerPropertyByServerPropertyType(type);
}

// Takes three steps: compare with the old record, write, then read back and compare again. A new
// setting should go through here too, or its changes would reach no receiver.
void ServerPropertyEngineImpl::setServerProperty(const ServerProperty& property) {
  // Must be read before the write, which replaces it; the event carries it as the old value.
  const ServerProperty old = find(property.type());
  // An equal record costs neither a write nor an event, so setters may be called repeatedly with
  // the same value.
  if (old == property)
    return;
  m_storage->serverPropertyDao()->insertOrReplaceServerProperty(property);
  // The storage keeps no secrets (passwords, private keys, token hashes): a record that differs
  // from the stored one only in those is stored as it was, which is no change to announce, and
  // the event carries the record as stored.
  const ServerProperty stored = find(property.type());
  // For example, if only a password differs, the first comparison sees a difference and the record
  // is written, but what is read back equals the old one and the method ends here.
  if (stored == old)
    return;
  emit engineEvent(ServerPropertyChangedEngineEvent(stored, old));
}

// The permission and token readers give their own default for a null record.
GlobalPermissions ServerPropertyEngineImpl::basicGlobalPermissions() {
  return find(ServerPropertyType::BasicGlobalPermissions).toBasicGlobalPermissions();
}
void ServerPropertyEngineImpl::setBasicGlobalPermissions(const GlobalPermissions& value) {
  setServerProperty(ServerProperty::fromBasicGlobalPermissions(value));
}

RoomPermissions ServerPropertyEngineImpl::basicPublicRoomPermissions() {
  return find(ServerPropertyType::BasicPublicRoomPermissions).toBasicPublicRoomPermissions();
}
void ServerPropertyEngineImpl::setBasicPublicRoomPermissions(const RoomPermissions& value) {
  setServerProperty(ServerProperty::fromBasicPublicRoomPermissions(value));
}

RoomPermissions ServerPropertyEngineImpl::basicPrivateRoomPermissions() {
  return find(ServerPropertyType::BasicPrivateRoomPermissions).toBasicPrivateRoomPermissions();
}
void ServerPropertyEngineImpl::setBasicPrivateRoomPermissions(const RoomPermissions& value) {
  setServerProperty(ServerProperty::fromBasicPrivateRoomPermissions(value));
}

WebApiAccessTokens ServerPropertyEngineImpl::webApiAccessTokens() {
  return find(ServerPropertyType::WebApiAccessTokens).toWebApiAccessTokens();
}
void ServerPropertyEngineImpl::setWebApiAccessTokens(const WebApiAccessTokens& value) {
  setServerProperty(ServerProperty::fromWebApiAccessTokens(value));
}

// The default is chosen here, before the conversion, so a missing record gives the type's
// defaultValue(). The readers of the push, directory, SMTP and self-registration options work the
// same way.
ServerSslOptions ServerPropertyEngineImpl::serverSslOptions() {
  const ServerProperty property = find(ServerPropertyType::ServerSslOptions);
  return property.isNull() ? ServerSslOptions::defaultValue() : property.toServerSslOptions();
}
void ServerPropertyEngineImpl::setServerSslOptions(const ServerSslOptions& value) {
  setServerProperty(ServerProperty::fromServerSslOptions(value));
}

PushNotificationOptions ServerPropertyEngineImpl::pushNotificationOptions() {
  const ServerProperty property = find(ServerPropertyType::PushNotificationOptions);
  return property.isNull() ? PushNotificationOptions::defaultValue() : property.toPushNotificationOptions();
}
void ServerPropertyEngineImpl::setPushNotificationOptions(const PushNotificationOptions& value) {
  setServerProperty(ServerProperty::fromPushNotificationOptions(value));
}

DirectoryServerOptions ServerPropertyEngineImpl::directoryServerOptions() {
  const ServerProperty property = find(ServerPropertyType::DirectoryServerOptions);
  return property.isNull() ? DirectoryServerOptions::defaultValue() : property.toDirectoryServerOptions();
}
void ServerPropertyEngineImpl::setDirectoryServerOptions(const DirectoryServerOptions& value) {
  setServerProperty(ServerProperty::fromDirectoryServerOptions(value));
}

SmtpServerOptions ServerPropertyEngineImpl::smtpServerOptions() {
  const ServerProperty property = find(ServerPropertyType::SmtpServerOptions);
  return property.isNull() ? SmtpServerOptions::defaultValue() : property.toSmtpServerOptions();
}
void ServerPropertyEngineImpl::setSmtpServerOptions(const SmtpServerOptions& value) {
  setServerProperty(ServerProperty::fromSmtpServerOptions(value));
}

UserSelfRegistrationOptions ServerPropertyEngineImpl::userSelfRegistrationOptions() {
  const ServerProperty property = find(ServerPropertyType::UserSelfRegistrationOptions);
  return property.isNull() ? UserSelfRegistrationOptions::defaultValue() : property.toUserSelfRegistrationOptions();
}
void ServerPropertyEngineImpl::setUserSelfRegistrationOptions(const UserSelfRegistrationOptions& value) {
  setServerProperty(ServerProperty::fromUserSelfRegistrationOptions(value));
}

// Returns the stored id, and on the server side makes one at the first call if there is none. On
// the client side a missing id comes back empty, which callers must expect.
QByteArray ServerPropertyEngineImpl::queldaServerId() {
  const QByteArray stored = find(ServerPropertyType::QueldaServerId).toQueldaServerId();
  if (!stored.isEmpty() || Engine::isClientSide())
    return stored;
  // Only a server names itself; the id stays once made.
  const QByteArray serverId = RandomUtil::randomByteArray(kQueldaServerIdLength);
  // Stored before it is returned, so that the next call finds this id instead of drawing another.
  // Being a change of a property, it is announced as well, so a receiver may be called from within
  // this reader.
  setServerProperty(ServerProperty::fromQueldaServerId(serverId));
  return serverId;
}
// Replaces an id already held, without a check of its length.
void ServerPropertyEngineImpl::setQueldaServerId(const QByteArray& value) {
  setServerProperty(ServerProperty::fromQueldaServerId(value));
}

SelfSignedSslCertificateOptions ServerPropertyEngineImpl::selfSignedSslCertificateOptions() {
  // Without a record this gives a default-constructed value, unlike the option readers above,
  // which use defaultValue().
  const ServerProperty property = find(ServerPropertyType::SelfSignedSslCertificateOptions);
  return property.isNull() ? SelfSignedSslCertificateOptions() : property.toSelfSignedSslCertificateOptions();
}
void ServerPropertyEngineImpl::setSelfSignedSslCertificateOptions(const SelfSignedSslCertificateOptions& value) {
  setServerProperty(ServerProperty::fromSelfSignedSslCertificateOptions(value));
}

}  // namespace engine_impl

#include "engine/impl/moc_ServerPropertyEngineImpl.cpp"
