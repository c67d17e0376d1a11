// The permission, server health, crash report, web API token and server option messages: every
// class over one table of samples (round trips through the factory, malformed lists, error
// responses, secrets), then the cases each family has of its own.
#include "protocol/BasicGlobalPermissionsChangedEvent.h"
#include "protocol/BasicGlobalPermissionsRequest.h"
#include "protocol/BasicGlobalPermissionsResponse.h"
#include "protocol/BasicPrivateRoomPermissionsChangedEvent.h"
#include "protocol/BasicPrivateRoomPermissionsRequest.h"
#include "protocol/BasicPublicRoomPermissionsRequest.h"
#include "protocol/BasicPublicRoomPermissionsResponse.h"
#include "protocol/DirectoryServerOptionsChangedEvent.h"
#include "protocol/DirectoryServerOptionsResponse.h"
#include "protocol/NetworkMessage.h"
#include "protocol/PushNotificationOptionsChangedEvent.h"
#include "protocol/RenewWebApiAccessTokenResponse.h"
#include "protocol/Request.h"
#include "protocol/Response.h"
#include "protocol/SendTestEmailRequest.h"
#include "protocol/SendTestEmailResponse.h"
#include "protocol/ServerCrashReportsResponse.h"
#include "protocol/ServerHealthResponse.h"
#include "protocol/ServerSslOptionsChangedEvent.h"
#include "protocol/SetBasicGlobalPermissionsRequest.h"
#include "protocol/SetDirectoryServerOptionsRequest.h"
#include "protocol/SetPersonalGlobalPermissionsRequest.h"
#include "protocol/SetPersonalRoomPermissionsRequest.h"
#include "protocol/SetPushNotificationEncryptionKeyRequest.h"
#include "protocol/SetPushNotificationOptionsRequest.h"
#include "protocol/SetServerSslOptionsRequest.h"
#include "protocol/SetSmtpServerOptionsRequest.h"
#include "protocol/SetRoomLevelPermissionsRequest.h"
#include "protocol/SetUserSelfRegistrationOptionsRequest.h"
#include "protocol/SimulateServerCrashRequest.h"
#include "protocol/SmtpServerOptionsChangedEvent.h"
#include "protocol/TestPushNotificationRequest.h"
#include "protocol/UserSelfRegistrationOptionsChangedEvent.h"
#include "protocol/UserSelfRegistrationOptionsResponse.h"
#include "protocol/impl/MessageRegistry.h"
#include "protocol/impl/ServerHealthSerializer.h"

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgMap.h"
#include "core/serialization/ByteArrayWriter.h"
#include "model_types/PushNotificationOptions.h"
#include "model_types/QueldaServerHealth.h"
#include "model_types/UserSelfRegistrationOptions.h"

#include "AdminMessageSamples.h"
#include "support/LogCapture.h"
#include "ArgListBuilder.h"

#include <QSet>
#include <QSharedPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

using namespace protocol_test;

namespace {

// The dynamic class of a message (typeid on a dereferenced smart pointer would warn).
std::unique_ptr<NetworkMessage> read(NetworkMessageType type, const ArgList& args) {
  return std::unique_ptr<NetworkMessage>(NetworkMessage::createFromByteArray(envelopeOf(type, args)));
}

ArgList firstElements(const ArgList& args, long long count) {
  ArgList prefix = args;
  while (prefix.size() > count) prefix.removeLast();
  return prefix;
}

// The list with its element at index replaced by the one element of replacement.
ArgList withElement(const ArgList& args, long long index, const ArgList& replacement) {
  const QByteArray before = firstElements(args, index).data();
  const QByteArray after = args.data().mid(firstElements(args, index + 1).data().size());
  ArgList result;
  EXPECT_TRUE(ArgList::fromByteArray(before + replacement.data() + after, &result));
  return result;
}

// An element of another type than the one at index: no reader takes one for the other.
ArgList otherTypeThanAt(const ArgList& args, long long index) {
  return argsOf([&](ArgList* a) {
    if (args.argTypeAt(index) == ArgType::String)
      a->appendInt32(7);
    else
      a->appendString(QStringLiteral("x"));
  });
}

// Readers that take a shorter list than they write, by design.
bool acceptsFirstElements(NetworkMessageType type, long long count) {
  if (type == NetworkMessageType::SimulateServerCrashRequest) return true;
  // Uptime and the two counts came later; a list of five to seven elements goes without them.
  return type == NetworkMessageType::ServerHealthResponse && count >= 5;
}

const ResponseError kError(ResponseErrorCode::ClientError, QStringLiteral("Not allowed"));

}  // namespace

TEST(AdminMessagesTest, SamplesCoverEveryClassOnce) {
  QSet<int> types;
  for (const auto& sample : adminMessageSamples()) {
    SCOPED_TRACE(sample->type().name().toStdString());
    EXPECT_FALSE(sample->isNull());
    EXPECT_FALSE(types.contains(sample->type().value()));
    types.insert(sample->type().value());
    const protocol_impl::MessageClass* messageClass = protocol_impl::messageClass(sample->type());
    ASSERT_NE(messageClass, nullptr);
    EXPECT_EQ(QString::fromLatin1(messageClass->name), sample->type().name());
  }
  EXPECT_EQ(types.size(), 62);
}

TEST(AdminMessagesTest, EveryMessageSurvivesTheFactoryAndClone) {
  for (const auto& sample : adminMessageSamples()) {
    SCOPED_TRACE(sample->type().name().toStdString());
    LogCapture log;
    const std::unique_ptr<NetworkMessage> copy(NetworkMessage::createFromByteArray(sample->toByteArray(false)));
    const std::unique_ptr<NetworkMessage> clone(sample->clone());
    for (const NetworkMessage* message : {copy.get(), clone.get()}) {
      ASSERT_NE(message, nullptr);
      EXPECT_EQ(classOf(*message), classOf(*sample));
      EXPECT_FALSE(message->isNull());
      EXPECT_EQ(message->toArgs().data(), sample->toArgs().data());
      EXPECT_EQ(message->toString(), sample->toString());
      if (sample->isRequest()) {
        EXPECT_EQ(static_cast<const Request*>(message)->requestId(), static_cast<const Request&>(*sample).requestId());
      }
      if (sample->isResponse()) {
        EXPECT_EQ(static_cast<const Response*>(message)->requestId(),
                  static_cast<const Response&>(*sample).requestId());
        EXPECT_EQ(static_cast<const Response*>(message)->error(), static_cast<const Response&>(*sample).error());
      }
    }
    // Compressed when worth it, read back all the same.
    const std::unique_ptr<NetworkMessage> compressed(NetworkMessage::createFromByteArray(sample->toByteArray(true)));
    ASSERT_NE(compressed, nullptr);
    EXPECT_EQ(compressed->toArgs().data(), sample->toArgs().data());
    EXPECT_EQ(log.count(), 0) << log.messages().join('\n').toStdString();
  }
}

TEST(AdminMessagesTest, MalformedListsGiveNoMessage) {
  for (const auto& sample : adminMessageSamples()) {
    const NetworkMessageType type = sample->type();
    const ArgList args = sample->toArgs();
    for (long long count = 0; count < args.size(); ++count) {
      SCOPED_TRACE(type.name().toStdString() + " with " + std::to_string(count) + " elements");
      LogCapture log;
      const std::unique_ptr<NetworkMessage> message = read(type, firstElements(args, count));
      if (acceptsFirstElements(type, count)) {
        EXPECT_NE(message, nullptr);
        continue;
      }
      EXPECT_EQ(message, nullptr);
      EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
      EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot create " + type.name() + " from QByteArray"));
    }
    if (type == NetworkMessageType::SimulateServerCrashRequest) continue;
    for (long long index = 0; index < args.size(); ++index) {
      SCOPED_TRACE(type.name().toStdString() + " with element " + std::to_string(index) + " of another type");
      LogCapture log;
      EXPECT_EQ(read(type, withElement(args, index, otherTypeThanAt(args, index))), nullptr);
      EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
    }
  }
}

TEST(AdminMessagesTest, ErrorResponsesKeepTheRequestIdWhereTheProtocolPairsThem) {
  const QSet<NetworkMessageType::Value> paired = {NetworkMessageType::SimulateServerCrashRequest,
                                                  NetworkMessageType::SetPushNotificationEncryptionKeyRequest,
                                                  NetworkMessageType::SetBasicGlobalPermissionsRequest,
                                                  NetworkMessageType::DeleteServerCrashReportsRequest,
                                                  NetworkMessageType::SetBasicPublicRoomPermissionsRequest,
                                                  NetworkMessageType::SetSpecificRoomPermissionsRequest,
                                                  NetworkMessageType::SetPersonalGlobalPermissionsRequest,
                                                  NetworkMessageType::SetPersonalRoomPermissionsRequest,
                                                  NetworkMessageType::SetBasicPrivateRoomPermissionsRequest};
  int builtCount = 0;
  for (const auto& sample : adminMessageSamples()) {
    if (!sample->isRequest()) continue;
    SCOPED_TRACE(sample->type().name().toStdString());
    const auto& request = static_cast<const Request&>(*sample);
    const QSharedPointer<Response> response = NetworkMessage::createErrorResponse(request, kError);
    if (!paired.contains(sample->type().value())) {
      EXPECT_TRUE(response.isNull());
      continue;
    }
    ++builtCount;
    ASSERT_FALSE(response.isNull());
    EXPECT_EQ(int(response->type().value()), int(sample->type().value()) + 1);
    EXPECT_EQ(response->requestId(), request.requestId());
    EXPECT_EQ(response->error(), kError);
    // And it travels with both.
    const std::unique_ptr<NetworkMessage> copy(NetworkMessage::createFromByteArray(response->toByteArray(false)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<Response&>(*copy).requestId(), request.requestId());
    EXPECT_EQ(static_cast<Response&>(*copy).error(), kError);
  }
  EXPECT_EQ(builtCount, paired.size());
}

// Every message, well-formed, cut short, with an element of another type and with its record
// damaged, through toString() and the readers' log lines.
TEST(AdminMessagesTest, SecretsNeverReachDebugTextsOrLogLines) {
  QStringList texts;
  LogCapture log;
  int messagesCarryingSecrets = 0;
  const auto collect = [&](const std::unique_ptr<NetworkMessage>& message) {
    if (message) texts << message->toString();
  };
  for (const auto& sample : adminMessageSamples()) {
    const NetworkMessageType type = sample->type();
    const ArgList args = sample->toArgs();
    for (const QByteArray& secret : AdminSecrets::rawValues()) {
      if (args.data().contains(secret)) {
        ++messagesCarryingSecrets;
        break;
      }
    }
    texts << sample->toString();
    collect(std::unique_ptr<NetworkMessage>(sample->clone()));
    collect(std::unique_ptr<NetworkMessage>(protocol_impl::messageClass(type)->createNull()));
    collect(read(type, args));
    for (long long index = 0; index < args.size(); ++index) {
      collect(read(type, firstElements(args, index)));
      collect(read(type, withElement(args, index, otherTypeThanAt(args, index))));
      // A record that lost its last field still holds the secrets before it.
      QByteArray bytes;
      ArgList record;
      if (args.getByteArray(index, &bytes) && ArgList::fromByteArray(bytes, &record) && record.size() > 0) {
        const ArgList damaged =
            argsOf([&](ArgList* a) { a->appendByteArray(firstElements(record, record.size() - 1).data()); });
        collect(read(type, withElement(args, index, damaged)));
        // The secrets moved in front of the request id, where the reader fails at once.
        collect(read(type, withElement(args, 0, argsOf([&](ArgList* a) { a->appendByteArray(bytes); }))));
      }
    }
  }
  // Three messages each for the directory, SSL and SMTP records, the token response and the key request.
  EXPECT_EQ(messagesCarryingSecrets, 11);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
  const QString everything = texts.join('\n') + '\n' + log.messages().join('\n');
  for (const QString& form : AdminSecrets::forms()) EXPECT_FALSE(everything.contains(form)) << form.toStdString();
}

// --- Basic permissions ------------------------------------------------------------------------

TEST(BasicPermissionMessagesTest, ReadResponsesCarryNoErrorElement) {
  const BasicGlobalPermissionsResponse response(5, sampleGlobalPermissions());
  const ArgList args = response.toArgs();
  ASSERT_EQ(args.size(), 2);
  int requestId = 0;
  QByteArray setBytes;
  EXPECT_TRUE(args.getInt32(0, &requestId));
  EXPECT_EQ(requestId, 5);
  EXPECT_TRUE(args.getByteArray(1, &setBytes));
  EXPECT_EQ(setBytes, sampleGlobalPermissions().toByteArray());

  const BasicGlobalPermissionsResponse readBack = BasicGlobalPermissionsResponse::fromArgs(args);
  EXPECT_EQ(readBack.requestId(), 5);
  EXPECT_EQ(readBack.basicGlobalPermissions(), sampleGlobalPermissions());
  EXPECT_FALSE(readBack.error().hasError());
  EXPECT_TRUE(readBack.error().errorText().isEmpty());

  // A list laid out like an ordinary response: its empty error element is taken for the set.
  const BasicPublicRoomPermissionsResponse shifted =
      BasicPublicRoomPermissionsResponse::fromArgs(argsOf([](ArgList* a) {
        a->appendInt32(5);
        a->appendByteArray(QByteArray());
        a->appendByteArray(sampleRoomPermissions().toByteArray());
      }));
  EXPECT_FALSE(shifted.isNull());
  EXPECT_EQ(shifted.requestId(), 5);
  EXPECT_EQ(shifted.basicPublicRoomPermissions(), RoomPermissions());
}

TEST(BasicPermissionMessagesTest, LoginTimeRequestsAreNullRequestsWithIdZero) {
  const QByteArray int32Zero = QByteArray::fromHex("0600000000");
  const std::unique_ptr<NetworkMessage> requests[] = {std::make_unique<BasicGlobalPermissionsRequest>(),
                                                      std::make_unique<BasicPublicRoomPermissionsRequest>(),
                                                      std::make_unique<BasicPrivateRoomPermissionsRequest>()};
  for (const auto& request : requests) {
    SCOPED_TRACE(request->type().name().toStdString());
    EXPECT_TRUE(request->isNull());
    EXPECT_EQ(request->toArgs().data(), int32Zero);
    // What the server receives is a request with id 0, not a failed read.
    const std::unique_ptr<NetworkMessage> received(NetworkMessage::createFromByteArray(request->toByteArray(false)));
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(static_cast<Request&>(*received).requestId(), 0);
  }
}

// Which set bytes the readers of the six messages that carry a set take, and what they make of them.
TEST(BasicPermissionMessagesTest, SetBytesDecideWhetherAMessageReads) {
  ArgMap outOfRange;
  outOfRange.insertInt8(1, 9);
  outOfRange.insertInt8(2, 0);
  ArgMap partial;
  partial.insertInt8(3, 1);
  const QByteArray oldForm = argsOf([](ArgList* a) {
                               a->appendBool(false);
                               a->appendBool(true);
                             }).data();
  const QByteArray notAMap = QByteArray::fromHex("ff0102");

  GlobalPermissions oldFormRead = GlobalPermissions::allGranted();
  oldFormRead.setState(GlobalPermissionKey::CanCreatePrivateRoom, PermissionState::Denied);
  GlobalPermissions outOfRangeRead;
  outOfRangeRead.setState(GlobalPermissionKey::CanCreatePublicRoom, PermissionState::Denied);
  GlobalPermissions partialRead;
  partialRead.setState(GlobalPermissionKey::CanSeeOtherUsersPropertiesPersonalDetails, PermissionState::Granted);

  struct Case {
    const char* name;
    QByteArray bytes;
    bool isRead;
    GlobalPermissions expected;
    const char* logLine;
  };
  const Case cases[] = {
      {"empty", QByteArray(), true, GlobalPermissions(), nullptr},
      {"older two-Bool form", oldForm, true, oldFormRead, nullptr},
      {"state out of range", outOfRange.toByteArray(), true, outOfRangeRead, "Unexpected intValue:"},
      {"missing keys", partial.toByteArray(), true, partialRead, nullptr},
      {"no map", notAMap, false, GlobalPermissions(), "ArgMap::fromByteArray failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const auto event =
        BasicGlobalPermissionsChangedEvent::fromArgs(argsOf([&](ArgList* a) { a->appendByteArray(c.bytes); }));
    const auto personal = SetPersonalGlobalPermissionsRequest::fromArgs(argsOf([&](ArgList* a) {
      a->appendInt32(6);
      a->appendInt64(42);
      a->appendByteArray(c.bytes);
    }));
    EXPECT_EQ(event.isNull(), !c.isRead);
    EXPECT_EQ(personal.isNull(), !c.isRead);
    EXPECT_EQ(event.basicGlobalPermissions(), c.expected);
    EXPECT_EQ(personal.personalGlobalPermissions(), c.expected);
    EXPECT_EQ(personal.userId(), c.isRead ? 42 : 0);
    if (c.logLine != nullptr) {
      EXPECT_TRUE(log.contains(QtCriticalMsg, c.logLine));
    }
    EXPECT_EQ(log.contains(QtCriticalMsg, "Wrong args:"), !c.isRead);
  }

  // The room sets take the same path.
  LogCapture log;
  const auto unreadable = SetSpecificRoomPermissionsRequest::fromArgs(argsOf([&](ArgList* a) {
    a->appendInt32(6);
    a->appendInt64(1001);
    a->appendByteArray(notAMap);
  }));
  EXPECT_TRUE(unreadable.isNull());
  EXPECT_EQ(unreadable.roomId(), 0);
  EXPECT_EQ(unreadable.specificRoomPermissions(), RoomPermissions());
  const auto empty = SetSpecificRoomPermissionsRequest::fromArgs(argsOf([](ArgList* a) {
    a->appendInt32(6);
    a->appendInt64(1001);
    a->appendByteArray(QByteArray());
  }));
  EXPECT_FALSE(empty.isNull());
  EXPECT_EQ(empty.roomId(), 1001);
  EXPECT_EQ(empty.specificRoomPermissions(), RoomPermissions());
}

TEST(BasicPermissionMessagesTest, DebugTexts) {
  const QString inheritedRoomSet = RoomPermissions().toString();
  const QString globalSet = sampleGlobalPermissions().toString();
  {
    LogCapture log;
    const BasicPrivateRoomPermissionsChangedEvent fromString = BasicPrivateRoomPermissionsChangedEvent::fromArgs(
        argsOf([](ArgList* a) { a->appendString(QStringLiteral("x")); }));
    EXPECT_TRUE(fromString.isNull());
    // An event has no null mark in its text: it shows the all-Inherited set.
    EXPECT_EQ(fromString.toString(),
              QStringLiteral("BasicPrivateRoomPermissionsChangedEvent[m_basicPrivateRoomPermissions=") +
                  inheritedRoomSet + "]");
  }
  EXPECT_EQ(BasicGlobalPermissionsChangedEvent(sampleGlobalPermissions()).toString(),
            QStringLiteral("BasicGlobalPermissionsChangedEvent[m_basicGlobalPermissions=") + globalSet + "]");

  EXPECT_EQ(SetBasicGlobalPermissionsRequest(12345, sampleGlobalPermissions()).toString(),
            QStringLiteral("SetBasicGlobalPermissionsRequest[m_basicGlobalPermissions=") + globalSet + "]");
  EXPECT_EQ(SetBasicGlobalPermissionsRequest().toString(), QStringLiteral("SetBasicGlobalPermissionsRequest[Null]"));
  EXPECT_EQ(BasicGlobalPermissionsResponse(5, sampleGlobalPermissions()).toString(),
            QStringLiteral("BasicGlobalPermissionsResponse[m_requestId=5, m_error=") + ResponseError().toString() +
                ", m_basicGlobalPermissions=" + globalSet + "]");

  const SetPersonalRoomPermissionsRequest personal(7, 42, 1001, sampleRoomPermissions());
  EXPECT_EQ(personal.toString(), QStringLiteral("SetPersonalRoomPermissionsRequest[m_roomId=1001, m_userId=42, "
                                                "m_personalRoomPermissions=") +
                                     sampleRoomPermissions().toString() + "]");
  LogCapture log;
  const SetPersonalGlobalPermissionsRequest withoutSet =
      SetPersonalGlobalPermissionsRequest::fromArgs(argsOf([](ArgList* a) {
        a->appendInt32(6);
        a->appendInt64(42);
      }));
  EXPECT_EQ(withoutSet.toString(), QStringLiteral("SetPersonalGlobalPermissionsRequest[Null]"));
}

TEST(PersonalPermissionMessagesTest, PersonalRoomRequestWritesUserBeforeRoom) {
  const SetPersonalRoomPermissionsRequest request(7, 42, 1001, sampleRoomPermissions());
  const ArgList expected = argsOf([](ArgList* a) {
    a->appendInt32(7);
    a->appendInt64(42);
    a->appendInt64(1001);
    a->appendByteArray(sampleRoomPermissions().toByteArray());
  });
  EXPECT_EQ(request.toArgs().data(), expected.data());
  const SetPersonalRoomPermissionsRequest readBack = SetPersonalRoomPermissionsRequest::fromArgs(expected);
  EXPECT_EQ(readBack.requestId(), 7);
  EXPECT_EQ(readBack.userId(), 42);
  EXPECT_EQ(readBack.roomId(), 1001);
  EXPECT_EQ(readBack.personalRoomPermissions(), sampleRoomPermissions());
}

// --- Server health, crash reports, web API tokens ------------------------------------------------

TEST(ServerHealthMessagesTest, SerializerWritesFifteenTypedFigures) {
  const QueldaServerHealth health(1, 2, 3, 4, 5, 6, 7, 8, 0.5, 1.5, 2.5, 9, 10, 11, -12);
  const QByteArray bytes = protocol_impl::ServerHealthSerializer::toByteArray(health);
  // Eight Int64 (tag 8) of 9 bytes, three Double (tag 11) of 9, four Int32 (tag 6) of 5.
  ASSERT_EQ(bytes.size(), 8 * 9 + 3 * 9 + 4 * 5);
  EXPECT_EQ(bytes.left(9), QByteArray::fromHex("080100000000000000"));
  EXPECT_EQ(bytes.mid(63, 9), QByteArray::fromHex("080800000000000000"));
  EXPECT_EQ(bytes.mid(72, 9), QByteArray::fromHex("0b000000000000e03f"));  // 0.5
  EXPECT_EQ(bytes.right(5), QByteArray::fromHex("06f4ffffff"));            // -12

  QueldaServerHealth readBack;
  ASSERT_TRUE(protocol_impl::ServerHealthSerializer::fromByteArray(bytes, &readBack));
  EXPECT_EQ(readBack.toString(), health.toString());

  // The null flag does not travel.
  QueldaServerHealth fromNull;
  ASSERT_TRUE(protocol_impl::ServerHealthSerializer::fromByteArray(
      protocol_impl::ServerHealthSerializer::toByteArray(QueldaServerHealth()), &fromNull));
  EXPECT_FALSE(fromNull.isNull());
  EXPECT_EQ(fromNull.freeRamInBytes(), 0);
  EXPECT_EQ(fromNull.cpuUsageByMainThreadInPercents(), 0.0);

  struct Case {
    const char* name;
    QByteArray bytes;
    const char* logLine;
  };
  ArgList fourteen;
  ASSERT_TRUE(ArgList::fromByteArray(bytes, &fourteen));
  fourteen.removeLast();
  const Case cases[] = {
      {"fourteen elements", fourteen.data(), "Wrong args:"},
      {"no argument list", QByteArray::fromHex("08ff"), "Cannot create args"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    QueldaServerHealth untouched = health;
    EXPECT_FALSE(protocol_impl::ServerHealthSerializer::fromByteArray(c.bytes, &untouched));
    EXPECT_EQ(untouched.toString(), health.toString());
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.logLine));

    const ServerHealthResponse response = ServerHealthResponse::fromArgs(argsOf([&](ArgList* a) {
      a->appendInt32(3);
      a->appendByteArray(c.bytes);
      a->appendString(QStringLiteral("2.7"));
      a->appendInt16(18);
      a->appendInt16(21);
    }));
    EXPECT_TRUE(response.isNull());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot create ChatServerHealth from QByteArray"));
  }
}

TEST(ServerHealthMessagesTest, UptimeAndCountsAreReadOnlyFromEightElements) {
  const QByteArray healthBytes = protocol_impl::ServerHealthSerializer::toByteArray(
      QueldaServerHealth(1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 9, 10, 11, 12));
  const auto listWith = [&](const std::function<void(ArgList*)>& tail) {
    return argsOf([&](ArgList* a) {
      a->appendInt32(3);
      a->appendByteArray(healthBytes);
      a->appendString(QStringLiteral("2.7.1"));
      a->appendInt16(18);
      a->appendInt16(21);
      tail(a);
    });
  };
  // Six or seven elements: whatever they hold is not looked at.
  const ArgList shortLists[] = {
      listWith([](ArgList*) {}),
      listWith([](ArgList* a) { a->appendString(QStringLiteral("odd")); }),
      listWith([](ArgList* a) {
        a->appendInt64(99);
        a->appendBool(true);
      }),
  };
  for (const ArgList& args : shortLists) {
    SCOPED_TRACE(args.size());
    const ServerHealthResponse response = ServerHealthResponse::fromArgs(args);
    ASSERT_FALSE(response.isNull());
    EXPECT_EQ(response.requestId(), 3);
    EXPECT_EQ(response.queldaServerVersion(), QStringLiteral("2.7.1"));
    EXPECT_EQ(response.queldaServerMinProtocolVersion(), 18);
    EXPECT_EQ(response.queldaServerMaxProtocolVersion(), 21);
    EXPECT_EQ(response.queldaServerHealth().tcpDataOutputInBytesPerSecond(), 10);
    EXPECT_EQ(response.queldaServerUptimeInMillis(), 0);
    EXPECT_EQ(response.numberOfTcpConnections(), 0);
    EXPECT_EQ(response.numberOfUserSessions(), 0);
    EXPECT_FALSE(response.error().hasError());
  }
  const ServerHealthResponse full = ServerHealthResponse::fromArgs(listWith([](ArgList* a) {
    a->appendInt64(90061000);
    a->appendInt32(812);
    a->appendInt32(640);
  }));
  EXPECT_EQ(full.queldaServerUptimeInMillis(), 90061000);
  EXPECT_EQ(full.numberOfTcpConnections(), 812);
  EXPECT_EQ(full.numberOfUserSessions(), 640);

  LogCapture log;
  EXPECT_TRUE(ServerHealthResponse::fromArgs(listWith([](ArgList* a) {
                a->appendInt64(90061000);
                a->appendString(QStringLiteral("812"));
                a->appendInt32(640);
              })).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
}

TEST(ServerHealthMessagesTest, CrashRequestReaderNeverFails) {
  struct Case {
    const char* name;
    ArgList args;
    int requestId;
    int crashThreadType;
  };
  const Case cases[] = {
      {"id only", argsOf([](ArgList* a) { a->appendInt32(4); }), 4, 0},
      {"worker thread", argsOf([](ArgList* a) {
         a->appendInt32(4);
         a->appendInt8(1);
       }),
       4, 1},
      {"type outside the enumeration", argsOf([](ArgList* a) {
         a->appendInt32(4);
         a->appendInt8(7);
       }),
       4, 7},
      {"empty list", ArgList(), 0, 0},
      {"mistyped type", argsOf([](ArgList* a) {
         a->appendInt32(4);
         a->appendInt32(1);
       }),
       4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const SimulateServerCrashRequest request = SimulateServerCrashRequest::fromArgs(c.args);
    EXPECT_FALSE(request.isNull());
    EXPECT_EQ(request.requestId(), c.requestId);
    EXPECT_EQ(int(request.crashThreadType()), c.crashThreadType);
    EXPECT_EQ(log.count(), 0);
  }
  EXPECT_EQ(SimulateServerCrashRequest(4, SimulateServerCrashRequest::CrashThreadType(7)).toArgs().data(),
            QByteArray::fromHex("06040000000207"));
  EXPECT_EQ(SimulateServerCrashRequest(4, SimulateServerCrashRequest::WorkerThread).toString(),
            QStringLiteral("SimulateServerCrashRequest[requestId()=4, m_crashThreadType=1]"));
}

TEST(ServerHealthMessagesTest, CrashReportsAreCountedNotPrinted) {
  const ServerCrashReportsResponse none(9, {});
  EXPECT_EQ(none.toArgs().data(), argsOf([](ArgList* a) {
                                    a->appendInt32(9);
                                    a->appendStringList({});
                                  }).data());
  EXPECT_TRUE(none.toString().endsWith(QStringLiteral("m_crashReports.size()=0]"))) << none.toString().toStdString();

  const ServerCrashReportsResponse two(9, {QStringLiteral("SIGSEGV at 0xdead"), QStringLiteral("abort")});
  EXPECT_EQ(ServerCrashReportsResponse::fromArgs(two.toArgs()).crashReports(), two.crashReports());
  EXPECT_TRUE(two.toString().endsWith(QStringLiteral("m_crashReports.size()=2]")));
  EXPECT_FALSE(two.toString().contains(QStringLiteral("SIGSEGV")));
}

TEST(ServerHealthMessagesTest, WebApiTokenStaysOutOfTextsAndLogs) {
  const QByteArray token = AdminSecrets::webApiAccessToken();
  const RenewWebApiAccessTokenResponse response(11, token);
  EXPECT_EQ(RenewWebApiAccessTokenResponse::fromArgs(response.toArgs()).webApiAccessToken(), token);
  EXPECT_EQ(response.toString(), RenewWebApiAccessTokenResponse(11, QByteArray(64, '\x01')).toString());
  EXPECT_EQ(response.toString(), QStringLiteral("RenewWebApiAccessTokenResponse[m_requestId=11, m_error=") +
                                     ResponseError().toString() + "]");

  LogCapture log;
  const RenewWebApiAccessTokenResponse wrong = RenewWebApiAccessTokenResponse::fromArgs(argsOf([&](ArgList* a) {
    a->appendString(QStringLiteral("11"));
    a->appendByteArray(token);
  }));
  EXPECT_TRUE(wrong.isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
  const QString logText = log.messages().join('\n');
  EXPECT_FALSE(logText.contains(QString::fromLatin1(token)));
  EXPECT_FALSE(logText.contains(QString::fromLatin1(token.toHex()), Qt::CaseInsensitive));
}

// --- Directory server and SSL options -------------------------------------------------------------

TEST(DirectoryAndSslOptionMessagesTest, PasswordFlagIsPartOfTheSetRequest) {
  const ArgList withFlag = argsOf([](ArgList* a) {
    a->appendInt32(9);
    a->appendByteArray(sampleDirectoryServerOptions().toByteArray());
    a->appendBool(true);
  });
  const SetDirectoryServerOptionsRequest request = SetDirectoryServerOptionsRequest::fromArgs(withFlag);
  EXPECT_FALSE(request.isNull());
  EXPECT_EQ(request.requestId(), 9);
  EXPECT_TRUE(request.changeAdminPassword());
  EXPECT_EQ(request.directoryServerOptions(), sampleDirectoryServerOptions());

  LogCapture log;
  EXPECT_TRUE(SetDirectoryServerOptionsRequest::fromArgs(firstElements(withFlag, 2)).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
}

TEST(DirectoryAndSslOptionMessagesTest, NullRecordsTravelAsTheirRecordsSay) {
  {
    // The null directory record is the empty ByteArray, read back silently.
    const DirectoryServerOptionsResponse response(4, ResponseError(), DirectoryServerOptions());
    QByteArray last;
    ASSERT_TRUE(response.toArgs().getByteArray(2, &last));
    EXPECT_TRUE(last.isEmpty());
    LogCapture log;
    const DirectoryServerOptionsResponse readBack = DirectoryServerOptionsResponse::fromArgs(response.toArgs());
    EXPECT_FALSE(readBack.isNull());
    EXPECT_TRUE(readBack.directoryServerOptions().isNull());
    EXPECT_EQ(log.count(), 0);
  }
  // The other records write their fields and read back as records that are not null.
  const ServerSslOptions ssl =
      ServerSslOptionsChangedEvent::fromArgs(ServerSslOptionsChangedEvent(ServerSslOptions()).toArgs())
          .serverSslOptions();
  EXPECT_EQ(ssl, ServerSslOptions(false, QString(), QString(), QString()));
  const SmtpServerOptions smtp =
      SmtpServerOptionsChangedEvent::fromArgs(SmtpServerOptionsChangedEvent(SmtpServerOptions()).toArgs())
          .smtpServerOptions();
  EXPECT_EQ(smtp, SmtpServerOptions(QString(), 0, QString(), QString(), QString(), QString(), false, false));
  EXPECT_EQ(PushNotificationOptionsChangedEvent::fromArgs(
                PushNotificationOptionsChangedEvent(PushNotificationOptions()).toArgs())
                .pushNotificationOptions(),
            PushNotificationOptions(false));
  EXPECT_EQ(UserSelfRegistrationOptionsResponse::fromArgs(
                UserSelfRegistrationOptionsResponse(4, ResponseError(), UserSelfRegistrationOptions()).toArgs())
                .userSelfRegistrationOptions(),
            UserSelfRegistrationOptions(false, false));
}

// A record element that is a ByteArray but no readable record leaves the message standing, with
// the null record, after the record's own log line.
TEST(DirectoryAndSslOptionMessagesTest, UnreadableRecordsDoNotDropTheEvent) {
  const QByteArray singleBool = argsOf([](ArgList* a) { a->appendBool(true); }).data();
  const QByteArray wrongShape = argsOf([](ArgList* a) {
                                  a->appendString(QStringLiteral("ldap.example.com"));
                                  a->appendBool(true);
                                }).data();
  struct Case {
    const char* name;
    std::function<bool(const ArgList&)> readsNullRecordInAMessage;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"directory, wrong shape",
       [](const ArgList& args) {
         const auto event = DirectoryServerOptionsChangedEvent::fromArgs(args);
         return !event.isNull() && event.directoryServerOptions().isNull();
       },
       wrongShape},
      {"SSL, empty",
       [](const ArgList& args) {
         const auto event = ServerSslOptionsChangedEvent::fromArgs(args);
         return !event.isNull() && event.serverSslOptions().isNull();
       },
       QByteArray()},
      {"SMTP, wrong shape",
       [](const ArgList& args) {
         const auto event = SmtpServerOptionsChangedEvent::fromArgs(args);
         return !event.isNull() && event.smtpServerOptions().isNull();
       },
       wrongShape},
      {"push, empty",
       [](const ArgList& args) {
         const auto event = PushNotificationOptionsChangedEvent::fromArgs(args);
         return !event.isNull() && event.pushNotificationOptions().isNull();
       },
       QByteArray()},
      {"self-registration, single Bool",
       [](const ArgList& args) {
         const auto event = UserSelfRegistrationOptionsChangedEvent::fromArgs(args);
         return !event.isNull() && event.userSelfRegistrationOptions().isNull();
       },
       singleBool},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_TRUE(c.readsNullRecordInAMessage(argsOf([&](ArgList* a) { a->appendByteArray(c.bytes); })));
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot read"));
    EXPECT_FALSE(log.contains(QtCriticalMsg, "Wrong args:"));
  }
}

TEST(DirectoryAndSslOptionMessagesTest, SetRequestTextsBeginWithTheRequestId) {
  struct Case {
    QString text;
    QString expectedStart;
  };
  const Case cases[] = {
      {SetDirectoryServerOptionsRequest(9, sampleDirectoryServerOptions(), true).toString(),
       "SetDirectoryServerOptionsRequest[requestId()=9, m_directoryServerOptions=" +
           sampleDirectoryServerOptions().toString() + ", m_changeAdminPassword=true]"},
      {SetDirectoryServerOptionsRequest().toString(),
       "SetDirectoryServerOptionsRequest[requestId()=0, m_directoryServerOptions=" +
           DirectoryServerOptions().toString() + ", m_changeAdminPassword=false]"},
      {SetServerSslOptionsRequest(9, sampleServerSslOptions(), false).toString(),
       "SetServerSslOptionsRequest[requestId()=9, m_serverSslOptions=" + sampleServerSslOptions().toString() +
           ", m_changePrivateKeyPassword=false]"},
      {SetServerSslOptionsRequest().toString(), "SetServerSslOptionsRequest[requestId()=0, m_serverSslOptions="},
      {SetSmtpServerOptionsRequest().toString(), "SetSmtpServerOptionsRequest[requestId()=0, m_smtpServerOptions="},
      {SendTestEmailRequest().toString(), "SendTestEmailRequest[requestId()=0, m_recipientEmailAddress=]"},
      {SetPushNotificationOptionsRequest().toString(),
       "SetPushNotificationOptionsRequest[requestId()=0, m_pushNotificationOptions="},
      {SetUserSelfRegistrationOptionsRequest().toString(),
       "SetUserSelfRegistrationOptionsRequest[requestId()=0, m_userSelfRegistrationOptions="},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.text.startsWith(c.expectedStart)) << c.text.toStdString();
}

// --- SMTP options and test e-mail ----------------------------------------------------------------

TEST(SmtpOptionMessagesTest, TestEmailOutcomeIsItsTextAlone) {
  struct Case {
    const char* name;
    ArgList args;
    bool isNull;
    QString errorText;
  };
  const Case cases[] = {
      {"success", argsOf([](ArgList* a) {
         a->appendInt32(4);
         a->appendString(QString());
       }),
       false, QString()},
      {"failure", argsOf([](ArgList* a) {
         a->appendInt32(4);
         a->appendString(QStringLiteral("535 5.7.8 Authentication credentials invalid"));
       }),
       false, QStringLiteral("535 5.7.8 Authentication credentials invalid")},
      {"laid out as a common response", argsOf([](ArgList* a) {
         a->appendInt32(4);
         a->appendByteArray(QByteArray());
         a->appendString(QStringLiteral("text"));
       }),
       true, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const SendTestEmailResponse response = SendTestEmailResponse::fromArgs(c.args);
    EXPECT_EQ(response.isNull(), c.isNull);
    EXPECT_EQ(response.requestId(), c.isNull ? 0 : 4);
    EXPECT_EQ(response.errorText(), c.errorText);
    EXPECT_FALSE(response.error().hasError());
  }
  const SendTestEmailResponse response(4, QStringLiteral("any"));
  EXPECT_EQ(response.toArgs().data(), argsOf([](ArgList* a) {
                                        a->appendInt32(4);
                                        a->appendString(QStringLiteral("any"));
                                      }).data());
  EXPECT_TRUE(response.toString().endsWith(QStringLiteral(", m_errorText=any]")));

  const QString recipients = QStringLiteral("ann@example.com, bob@example.com");
  const SendTestEmailRequest request(5, recipients);
  ASSERT_EQ(request.toArgs().size(), 2);
  EXPECT_EQ(SendTestEmailRequest::fromArgs(request.toArgs()).recipientEmailAddress(), recipients);
  EXPECT_EQ(SmtpServerOptions::defaultValue(),
            SmtpServerOptions(QString(), 587, QString(), QString(), QString(), QString(), false, false));
}

// --- Push notification options -------------------------------------------------------------------

TEST(PushNotificationMessagesTest, TestRequestKeepsAnyTargetNumber) {
  struct Case {
    const char* name;
    ArgList args;
    bool isNull;
    int target;
    QString text;
  };
  const Case cases[] = {
      {"all users", argsOf([](ArgList* a) {
         a->appendInt32(3);
         a->appendInt32(1);
       }),
       false, 1, "TestPushNotificationRequest[isNull=false, requestId=3, target=AllUsers]"},
      {"number outside the table", argsOf([](ArgList* a) {
         a->appendInt32(3);
         a->appendInt32(7);
       }),
       false, 7, "TestPushNotificationRequest[isNull=false, requestId=3, target=Unknown]"},
      {"no target", argsOf([](ArgList* a) { a->appendInt32(3); }), true, 0,
       "TestPushNotificationRequest[isNull=true, requestId=0, target=SenderOnly]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const TestPushNotificationRequest request = TestPushNotificationRequest::fromArgs(c.args);
    EXPECT_EQ(request.isNull(), c.isNull);
    EXPECT_EQ(int(request.target()), c.target);
    EXPECT_EQ(request.toString(), c.text);
    if (!c.isNull) {
      EXPECT_EQ(request.toArgs().data(), c.args.data());
    }
  }
}

TEST(PushNotificationMessagesTest, EncryptionKeyPrintsAsItsLength) {
  const QByteArray key = AdminSecrets::pushEncryptionKey();
  ASSERT_EQ(key.size(), 32);
  EXPECT_EQ(SetPushNotificationEncryptionKeyRequest(5, key).toString(),
            QStringLiteral("SetPushNotificationEncryptionKeyRequest[requestId()=5, m_encryptionKey.size()=32]"));
  EXPECT_EQ(SetPushNotificationEncryptionKeyRequest(5, QByteArray()).toString(),
            QStringLiteral("SetPushNotificationEncryptionKeyRequest[requestId()=5, m_encryptionKey.size()=0]"));
  EXPECT_EQ(SetPushNotificationEncryptionKeyRequest::fromArgs(SetPushNotificationEncryptionKeyRequest(5, key).toArgs())
                .encryptionKey(),
            key);

  LogCapture log;
  const SetPushNotificationEncryptionKeyRequest wrong =
      SetPushNotificationEncryptionKeyRequest::fromArgs(argsOf([&](ArgList* a) {
        a->appendInt32(5);
        a->appendString(QString::fromLatin1(key.toHex()));
      }));
  EXPECT_TRUE(wrong.isNull());
  EXPECT_TRUE(wrong.encryptionKey().isEmpty());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
}

// --- Self-registration options -------------------------------------------------------------------

TEST(SelfRegistrationOptionMessagesTest, SetRequestBytesWorkedOutByHand) {
  const SetUserSelfRegistrationOptionsRequest request(8, UserSelfRegistrationOptions(true, false));
  // Int32 8; a ByteArray of 4 bytes holding Bool true and Bool false.
  EXPECT_EQ(request.toArgs().data(), QByteArray::fromHex("0608000000"
                                                         "1804000000"
                                                         "0101"
                                                         "0100"));
  const SetUserSelfRegistrationOptionsRequest readBack =
      SetUserSelfRegistrationOptionsRequest::fromArgs(request.toArgs());
  EXPECT_EQ(readBack.requestId(), 8);
  EXPECT_EQ(readBack.userSelfRegistrationOptions(), UserSelfRegistrationOptions(true, false));
  EXPECT_EQ(UserSelfRegistrationOptionsChangedEvent(UserSelfRegistrationOptions(true, false)).toString(),
            QStringLiteral("UserSelfRegistrationOptionsChangedEvent[m_userSelfRegistrationOptions=") +
                UserSelfRegistrationOptions(true, false).toString() + "]");
  EXPECT_EQ(UserSelfRegistrationOptionsChangedEvent().toString(),
            QStringLiteral("UserSelfRegistrationOptionsChangedEvent[Null]"));
}
