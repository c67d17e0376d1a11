#include "protocol/InitConnectionRequest.h"
#include "protocol/InitConnectionResponse.h"
#include "protocol/LoginRequest.h"
#include "protocol/LoginResponse.h"
#include "protocol/LoginResponseStatus.h"
#include "protocol/LogoutRequest.h"
#include "protocol/LogoutResponse.h"

#include "core/serialization/ArgList.h"

#include "support/LogCapture.h"
#include "ArgListBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QByteArray kSessionId = QByteArray::fromHex("5e55105e55105e55105e55105e551001");

}  // namespace

TEST(InitConnectionTest, RequestCarriesTheSessionIdButNeverPrintsIt) {
  const InitConnectionRequest request(3, kSessionId);
  const InitConnectionRequest read = InitConnectionRequest::fromArgs(request.toArgs());
  EXPECT_EQ(read.requestId(), 3);
  EXPECT_EQ(read.userSessionId(), kSessionId);
  EXPECT_EQ(read.toString(), QStringLiteral("InitConnectionRequest[requestId()=3, m_userSessionId=<masked, 16 bytes>]"));

  LogCapture log;
  EXPECT_TRUE(InitConnectionRequest::fromArgs(argsOf([](ArgList* a) { a->appendInt32(3); })).isNull());
  ArgList wrong;
  wrong.appendInt32(3);
  wrong.appendString(QString::fromLatin1(kSessionId.toHex()));
  EXPECT_TRUE(InitConnectionRequest::fromArgs(wrong).isNull());
  EXPECT_EQ(log.messages(QtCriticalMsg).filter("Wrong args:").size(), 2);
  EXPECT_FALSE(log.messages().join('\n').contains(QString::fromLatin1(kSessionId.toHex())));
}

TEST(InitConnectionTest, StatusNumbersOutsideTheTableMeanUnknownError) {
  struct Case {
    int number;
    InitConnectionResponse::Status status;
    bool logged;
  };
  const Case cases[] = {
      {0, InitConnectionResponse::StatusIsLoggedIn, false},
      {1, InitConnectionResponse::StatusLoginRequired, false},
      {3, InitConnectionResponse::StatusUnknownError, false},
      {2, InitConnectionResponse::StatusUnknownError, true},
      {4, InitConnectionResponse::StatusUnknownError, true},
      {-1, InitConnectionResponse::StatusUnknownError, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    LogCapture log;
    const InitConnectionResponse read = InitConnectionResponse::fromArgs(argsOf([&](ArgList* a) {
      a->appendInt32(8);
      a->appendInt8(static_cast<signed char>(c.number));
    }));
    EXPECT_FALSE(read.isNull());
    EXPECT_EQ(read.requestId(), 8);
    EXPECT_EQ(read.status(), c.status);
    EXPECT_EQ(log.contains(QtCriticalMsg, "Unexpected statusValue: " + QString::number(c.number)), c.logged);
  }
  LogCapture log;
  EXPECT_EQ(InitConnectionResponse::statusName(InitConnectionResponse::Status(2)), QStringLiteral("2"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected status: 2"));
  EXPECT_EQ(InitConnectionResponse::statusName(InitConnectionResponse::StatusLoginRequired),
            QStringLiteral("StatusLoginRequired"));
}

TEST(InitConnectionTest, ErrorResponseTravelsAsUnknownStatusWithoutItsError) {
  const InitConnectionResponse response(7, ResponseError(QStringLiteral("broken")));
  EXPECT_EQ(response.toArgs().size(), 2);
  const InitConnectionResponse read = InitConnectionResponse::fromArgs(response.toArgs());
  EXPECT_EQ(read.requestId(), 7);
  EXPECT_EQ(read.status(), InitConnectionResponse::StatusUnknownError);
  EXPECT_FALSE(read.error().hasError());
  EXPECT_TRUE(read.toString().endsWith(QStringLiteral(", m_status=3]")));
}

TEST(LoginResponseStatusTest, NamesExplanationsAndNumbers) {
  EXPECT_EQ(LoginResponseStatus(LoginResponseStatus::DirectoryServerUserSearchError).explanationText(),
            QStringLiteral("User search on Directory server has failed\nContact your Administrator to resolve this issue"));
  EXPECT_EQ(LoginResponseStatus(LoginResponseStatus::DirectoryServerUnavailableError).explanationText(),
            QStringLiteral("Directory server unavailable"));
  EXPECT_EQ(LoginResponseStatus(LoginResponseStatus::Success).explanationText(), QStringLiteral("Login successful"));
  EXPECT_EQ(LoginResponseStatus(LoginResponseStatus::DirectoryServerUnsupportedUserNameError).name(),
            QStringLiteral("DirectoryServerUnsupportedUserNameError"));
  EXPECT_EQ(LoginResponseStatus::fromInt(11), LoginResponseStatus::DirectoryServerUnsupportedUserNameError);

  for (const int number : {7, 12, -3}) {
    LogCapture log;
    EXPECT_EQ(LoginResponseStatus::fromInt(number), LoginResponseStatus::UnknownError);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value: " + QString::number(number)));
  }
  LogCapture log;
  EXPECT_EQ(LoginResponseStatus(LoginResponseStatus::Value(7)).explanationText(), QStringLiteral("7"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 7"));
}

TEST(LoginResponseTest, ReadsOptionalTailAndMasksTheSession) {
  const LoginResponse response(4, LoginResponseStatus::Success, kSessionId, 77, true);
  const LoginResponse read = LoginResponse::fromArgs(response.toArgs());
  EXPECT_EQ(read.requestId(), 4);
  EXPECT_EQ(read.status(), LoginResponseStatus::Success);
  EXPECT_EQ(read.userSessionId(), kSessionId);
  EXPECT_EQ(read.userId(), 77);
  EXPECT_TRUE(read.isCloudModeEnabled());
  EXPECT_FALSE(read.error().hasError());
  EXPECT_TRUE(read.toString().endsWith(
      QStringLiteral("m_status.name()=Success, m_userSessionId=<masked, 16 bytes>, m_userId=77, "
                     "m_isCloudModeEnabled=true]")))
      << read.toString().toStdString();

  const LoginResponse shortList = LoginResponse::fromArgs(argsOf([](ArgList* a) {
    a->appendInt32(4);
    a->appendInt8(2);
    a->appendByteArray(QByteArray());
  }));
  EXPECT_FALSE(shortList.isNull());
  EXPECT_EQ(shortList.status(), LoginResponseStatus::InvalidPasswordError);
  EXPECT_EQ(shortList.userId(), -1);
  EXPECT_FALSE(shortList.isCloudModeEnabled());
  EXPECT_EQ(LoginResponse().userId(), 0);
  EXPECT_EQ(LoginResponse().status(), LoginResponseStatus::UnknownError);

  for (const int number : {12, -3}) {
    LogCapture log;
    const LoginResponse odd = LoginResponse::fromArgs(argsOf([&](ArgList* a) {
      a->appendInt32(4);
      a->appendInt8(static_cast<signed char>(number));
      a->appendByteArray(QByteArray());
    }));
    EXPECT_FALSE(odd.isNull());
    EXPECT_EQ(odd.status(), LoginResponseStatus::UnknownError);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value:"));
  }

  LogCapture log;
  EXPECT_TRUE(LoginResponse::fromArgs(argsOf([](ArgList* a) {
                a->appendInt32(4);
                a->appendInt8(0);
              }))
                  .isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
}

TEST(LoginResponseTest, ErrorFormTravelsAsUnknownError) {
  const LoginResponse response(6, ResponseError(QStringLiteral("down")));
  const LoginResponse read = LoginResponse::fromArgs(response.toArgs());
  EXPECT_EQ(read.requestId(), 6);
  EXPECT_EQ(read.status(), LoginResponseStatus::UnknownError);
  EXPECT_FALSE(read.error().hasError());
  EXPECT_TRUE(read.userSessionId().isEmpty());
  EXPECT_EQ(read.userId(), 0);
}

TEST(LogoutTest, RequestAndResponseRoundTrip) {
  const LogoutRequest read = LogoutRequest::fromArgs(LogoutRequest(12).toArgs());
  EXPECT_EQ(read.requestId(), 12);
  EXPECT_EQ(read.toString(), QStringLiteral("LogoutRequest[requestId()=12]"));
  EXPECT_EQ(LogoutRequest().toString(), QStringLiteral("LogoutRequest[Null]"));

  const ResponseError error(ResponseErrorCode::ServerError, QStringLiteral("busy"));
  const LogoutResponse response = LogoutResponse::fromArgs(LogoutResponse(12, error).toArgs());
  EXPECT_EQ(response.requestId(), 12);
  EXPECT_EQ(response.error(), error);

  LogCapture log;
  EXPECT_TRUE(LogoutRequest::fromArgs(ArgList()).isNull());
  EXPECT_TRUE(LogoutResponse::fromArgs(argsOf([](ArgList* a) { a->appendInt32(12); })).isNull());
  EXPECT_EQ(log.messages(QtCriticalMsg).filter("Wrong args:").size(), 2);
}

namespace {

ArgList loginArgs(int count) {
  return argsOf([&](ArgList* a) {
    a->appendInt32(9);
    a->appendString(QStringLiteral("alice"));
    a->appendString(QStringLiteral("s3cret-Pa55"));
    if (count >= 4) a->appendInt8(ClientType::LinuxDesktop);
    if (count >= 5) a->appendString(QStringLiteral("device-token-abc"));
    if (count >= 6) a->appendBool(false);
  });
}

}  // namespace

TEST(LoginRequestTest, WritesAndReadsEveryField) {
  const LoginRequest request(9, QStringLiteral("alice"), QStringLiteral("s3cret-Pa55"), ClientType::LinuxDesktop,
                             QString(), true);
  const ArgList args = request.toArgs();
  ASSERT_EQ(args.size(), 6);
  const LoginRequest read = LoginRequest::fromArgs(args);
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.requestId(), 9);
  EXPECT_EQ(read.userName(), QStringLiteral("alice"));
  EXPECT_EQ(read.password(), QStringLiteral("s3cret-Pa55"));
  EXPECT_EQ(read.clientType(), ClientType::LinuxDesktop);
  EXPECT_TRUE(read.clientDeviceToken().isEmpty());
  EXPECT_TRUE(read.isClientSignedByProductionCertificate());
}

TEST(LoginRequestTest, ThisClientAnnouncesItselfAsLinuxDesktop) {
  EXPECT_EQ(ClientType::currentType(), ClientType::LinuxDesktop);
  EXPECT_EQ(ClientType::currentType().value(), 3);
}

TEST(LoginRequestTest, ShortListsTakeDefaults) {
  struct Case {
    int count;
    ClientType clientType;
    QString token;
    bool production;
  };
  const Case cases[] = {
      {3, ClientType::Unknown, QString(), true},
      {4, ClientType::Unknown, QString(), true},  // a lone client type is ignored
      {5, ClientType::LinuxDesktop, QStringLiteral("device-token-abc"), true},
      {6, ClientType::LinuxDesktop, QStringLiteral("device-token-abc"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const LoginRequest read = LoginRequest::fromArgs(loginArgs(c.count));
    EXPECT_FALSE(read.isNull());
    EXPECT_EQ(read.clientType(), c.clientType);
    EXPECT_EQ(read.clientDeviceToken(), c.token);
    EXPECT_EQ(read.isClientSignedByProductionCertificate(), c.production);
  }
  EXPECT_FALSE(LoginRequest().isClientSignedByProductionCertificate());
}

TEST(LoginRequestTest, BadElementsGiveNullAndUnknownClientTypesGiveUnknown) {
  ArgList sixWithWrongFlag = loginArgs(5);
  sixWithWrongFlag.appendInt32(1);
  ArgList wrongToken = loginArgs(4);
  wrongToken.appendInt32(1);
  ArgList noPassword = loginArgs(3);
  noPassword.removeLast();
  ArgList passwordAsBytes = noPassword;
  passwordAsBytes.appendByteArray(QByteArray("s3cret-Pa55"));
  for (const ArgList& args : {sixWithWrongFlag, wrongToken, noPassword, passwordAsBytes}) {
    LogCapture log;
    EXPECT_TRUE(LoginRequest::fromArgs(args).isNull());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
    EXPECT_FALSE(log.messages().join('\n').contains(QStringLiteral("s3cret")));
  }

  ArgList oddType = loginArgs(3);
  oddType.appendInt8(9);
  oddType.appendString(QString());
  LogCapture log;
  const LoginRequest read = LoginRequest::fromArgs(oddType);
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.clientType(), ClientType::Unknown);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected intValue: 9"));
}

TEST(LoginRequestTest, TextShowsNeitherPasswordNorToken) {
  const LoginRequest request(9, QStringLiteral("alice"), QStringLiteral("s3cret-Pa55"), ClientType::MacOS,
                             QStringLiteral("device-token-abc"), true);
  const QString text = request.toString();
  EXPECT_EQ(text, QStringLiteral("LoginRequest[requestId()=9, m_userName=alice, m_clientType.name()=MacOS, "
                                 "m_clientDeviceToken=<masked, 16 characters>, "
                                 "m_isClientSignedByProductionCertificate=true]"));
  EXPECT_FALSE(text.contains(QStringLiteral("s3cret")));
  EXPECT_FALSE(text.contains(QStringLiteral("device-token")));
  EXPECT_EQ(LoginRequest().toString(), QStringLiteral("LoginRequest[Null]"));
}
