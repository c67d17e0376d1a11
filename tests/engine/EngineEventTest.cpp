#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/EngineEvents.h"
#include "model_types/DirectoryServerOptions.h"
#include "model_types/PushNotificationOptions.h"
#include "model_types/SelfSignedSslCertificateOptions.h"
#include "model_types/ServerPropertyType.h"
#include "model_types/ServerSslOptions.h"
#include "model_types/SmtpServerOptions.h"
#include "support/LogCapture.h"

TEST(EngineEventTypeTest, NamesFollowTheTableAndAnUnknownValueIsItsNumber) {
  const QList<QPair<int, QString>> cases = {
      {0, "UserCreatedEngineEvent"},
      {3, "UserPictureCreatedEngineEvent"},
      {9, "ChatHistoryClearedEngineEvent"},
      {15, "TextMessageDeletedEngineEvent"},
      {24, "AttachmentDownloadTaskDeletedEngineEvent"},
      {26, "LocalDataItemUpdatedEngineEvent"},
      {28, "ServerPropertyChangedEngineEvent"},
      {29, "TextMessagesMarkedAsReadEngineEvent"},
  };
  for (const auto& [value, name] : cases) {
    LogCapture log;
    EXPECT_EQ(EngineEventType(EngineEventType::Value(value)).name(), name) << value;
    EXPECT_EQ(log.count(), 0);
  }
  for (const int value : {30, -1}) {
    LogCapture log;
    EXPECT_EQ(EngineEventType(EngineEventType::Value(value)).name(), QString::number(value));
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected m_value: %1").arg(value)));
  }
}

TEST(EngineEventTest, EventsWithoutTheirOwnTextShowEmptyBracketsWhateverTheyHold) {
  UserProperties properties;
  properties.setEmailAddress(QStringLiteral("ann@example.com"));
  const User user(5, QStringLiteral("ann"), QStringLiteral("hash-of-secret"), UserStatus::Active, false, properties, 1, 2);
  EXPECT_EQ(UserCreatedEngineEvent(5).toString(), "UserCreatedEngineEvent[]");
  EXPECT_EQ(UserUpdatedEngineEvent(user, user).toString(), "UserUpdatedEngineEvent[]");
  EXPECT_EQ(AttachmentDeletedEngineEvent(3, 4).toString(), "AttachmentDeletedEngineEvent[]");
  EXPECT_EQ(TextMessagesMarkedAsReadEngineEvent(7).toString(), "TextMessagesMarkedAsReadEngineEvent[]");
  EXPECT_EQ(TextMessageDeletedEngineEvent(TextMessage()).toString(), "TextMessageDeletedEngineEvent[]");
}

TEST(EngineEventTest, DeletionSummariesShowTheAttachmentCountAndTheSortedUsersToNotify) {
  const FlatSet<qint64> fiveAttachments{11, 12, 13, 14, 15};
  EXPECT_EQ(UserDeletedEngineEvent(4, fiveAttachments, FlatSet<qint64>{7, 3}).toString(),
            eventLabel("UserDeletedEngineEvent") + "[m_userId=4, m_deletedAttachmentIds.size()=5, m_usersToNotify={3,7}]");
  EXPECT_EQ(RoomDeletedEngineEvent(9, {}, {}).toString(),
            eventLabel("RoomDeletedEngineEvent") + "[m_roomId=9, m_deletedAttachmentIds.size()=0, m_usersToNotify={}]");
  EXPECT_EQ(ChatHistoryClearedEngineEvent(2, {1}, {8}).toString(),
            eventLabel("ChatHistoryClearedEngineEvent") + "[m_roomId=2, m_deletedAttachmentIds.size()=1, m_usersToNotify={8}]");
  EXPECT_EQ(UserToRoomRelationDeletedEngineEvent(1, 2, {5, 4}).toString(),
            eventLabel("UserToRoomRelationDeletedEngineEvent") + "[m_userId=1, m_roomId=2, m_usersToNotify={4,5}]");
}

TEST(EngineEventTest, IdEventsShowTheirIds) {
  EXPECT_EQ(UserPictureChangedEngineEvent(3).toString(), eventLabel("UserPictureChangedEngineEvent") + "[m_userId=3]");
  EXPECT_EQ(UserPictureDeletedEngineEvent(-1).toString(), eventLabel("UserPictureDeletedEngineEvent") + "[m_userId=-1]");
  EXPECT_EQ(RoomCreatedEngineEvent(6).toString(), eventLabel("RoomCreatedEngineEvent") + "[m_roomId=6]");
  EXPECT_EQ(RoomUpdatedEngineEvent(6).toString(), eventLabel("RoomUpdatedEngineEvent") + "[m_roomId=6]");
  EXPECT_EQ(UserToRoomRelationCreatedEngineEvent(1, 2).toString(),
            eventLabel("UserToRoomRelationCreatedEngineEvent") + "[m_userId=1, m_roomId=2]");
  EXPECT_EQ(UserToRoomRelationUpdatedEngineEvent(1, 2).toString(),
            eventLabel("UserToRoomRelationUpdatedEngineEvent") + "[m_userId=1, m_roomId=2]");
}

TEST(EngineEventTest, RecordEventsShowTheRecordsTextsUnderTheirMemberNames) {
  const TextMessagesCreatedEngineEvent created(TextMessageSet(), true);
  EXPECT_EQ(created.toString(),
            (eventLabel("TextMessagesCreatedEngineEvent") + "[m_textMessages=%1, m_isNewlyCreated=true]")
                .arg(TextMessageSet().toString()));
  LocalDataItem item(4, LocalDataItemDataType::Undefined, QByteArray());
  item.setDataAsTextMessagesReadTimestamps({{10, 99}});
  EXPECT_EQ(LocalDataItemCreatedEngineEvent(item).toString(),
            (eventLabel("LocalDataItemCreatedEngineEvent") + "[m_localDataItem=%1]").arg(item.toString()));
  EXPECT_EQ(LocalDataItemDeletedEngineEvent(item).toString(),
            (eventLabel("LocalDataItemDeletedEngineEvent") + "[m_localDataItem=%1]").arg(item.toString()));
}

TEST(EngineEventTest, ServerPropertyEventShowsBothPropertiesTextsButNeverTheirSecrets) {
  struct Case {
    ServerProperty property;
    QString secret;
  };
  const QList<Case> cases = {
      {ServerProperty::fromSmtpServerOptions(SmtpServerOptions(
           QStringLiteral("mail.example.com"), 587, QStringLiteral("mailer"), QStringLiteral("smtp-Pa55word"),
           QStringLiteral("no-reply@example.com"), QStringLiteral("Quelda"), false, false)),
       QStringLiteral("smtp-Pa55word")},
      {ServerProperty::fromServerSslOptions(ServerSslOptions(true, QStringLiteral("-----BEGIN CERTIFICATE-----"),
                                                             QStringLiteral("ssl-Pr1vateKey"),
                                                             QStringLiteral("ssl-Pa55word"))),
       QStringLiteral("ssl-Pr1vateKey")},
      {ServerProperty::fromServerSslOptions(ServerSslOptions(true, QStringLiteral("-----BEGIN CERTIFICATE-----"),
                                                             QStringLiteral("ssl-Pr1vateKey"),
                                                             QStringLiteral("ssl-Pa55word"))),
       QStringLiteral("ssl-Pa55word")},
      {ServerProperty::fromDirectoryServerOptions(DirectoryServerOptions(
           true, HostPort(QStringLiteral("ldap.example.com"), 636), true, QStringLiteral("cn=quelda"),
           QStringLiteral("ldap-Pa55word"), QStringLiteral("ou=people"), QStringLiteral("uid"), false, 60000,
           DirectoryFieldMapping())),
       QStringLiteral("ldap-Pa55word")},
      {ServerProperty::fromSelfSignedSslCertificateOptions(
           SelfSignedSslCertificateOptions(QByteArray("-----BEGIN CERTIFICATE-----"), QByteArray("self-Pr1vateKey"))),
       QStringLiteral("self-Pr1vateKey")},
  };
  for (const Case& c : cases) {
    const ServerProperty old = ServerProperty::fromPushNotificationOptions(PushNotificationOptions(false));
    const QString text = ServerPropertyChangedEngineEvent(c.property, old).toString();
    EXPECT_EQ(text, (eventLabel("ServerPropertyChangedEngineEvent") + "[m_serverProperty=%1, m_oldServerProperty=%2]")
                        .arg(c.property.toString(), old.toString()))
        << c.property.type().name().toStdString();
    EXPECT_TRUE(text.contains(c.property.type().name())) << text.toStdString();
    EXPECT_FALSE(text.contains(c.secret)) << text.toStdString();
  }
  EXPECT_EQ(ServerPropertyChangedEngineEvent(ServerProperty(), ServerProperty()).toString(),
            (eventLabel("ServerPropertyChangedEngineEvent") + "[m_serverProperty=%1, m_oldServerProperty=%1]")
                .arg(ServerProperty().toString()));
}

TEST(EngineEventTest, EveryClassCarriesItsOwnTypeAndItsFieldsInOrder) {
  const Attachment none;
  EXPECT_EQ(AttachmentCreatedEngineEvent(none).type(), EngineEventType::AttachmentCreated);
  EXPECT_EQ(AttachmentUpdatedEngineEvent(none, none).type(), EngineEventType::AttachmentUpdated);
  EXPECT_EQ(AttachmentUploadTaskCreatedEngineEvent(AttachmentUploadTask(), none).type(),
            EngineEventType::AttachmentUploadTaskCreated);
  EXPECT_EQ(AttachmentDownloadTaskDeletedEngineEvent(AttachmentDownloadTask()).type(),
            EngineEventType::AttachmentDownloadTaskDeleted);
  EXPECT_EQ(TextMessagesUpdatedEngineEvent(TextMessageSet(), TextMessageSet()).type(),
            EngineEventType::TextMessagesUpdated);
  const AttachmentDeletedEngineEvent deleted(3, 4);
  EXPECT_EQ(deleted.attachmentId(), 3);
  EXPECT_EQ(deleted.textMessageId(), 4);
  const User newUser(1, "new", "", UserStatus::Active, false, UserProperties(), 1, 2);
  const User oldUser(1, "old", "", UserStatus::Active, false, UserProperties(), 1, 1);
  const UserUpdatedEngineEvent updated(newUser, oldUser);
  EXPECT_EQ(updated.user().userName(), "new");
  EXPECT_EQ(updated.oldUser().userName(), "old");
}
