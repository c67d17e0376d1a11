#include "protocol/InitConnectionRequest.h"
#include "protocol/InitConnectionResponse.h"
#include "protocol/LoginResponse.h"
#include "protocol/LoginResponseStatus.h"
#include "protocol/LogoutRequest.h"
#include "protocol/LogoutResponse.h"

#include "core/serialization/ArgList.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

ArgList argsOf(const std::function<void(ArgList*)>& fill) {
  ArgList args;
  fill(&args);
  return args;
}

const QByteArray kSessionId = QByteArray::fromHex("5e55105e55105e55105e55105e551001");

}  // namespace

TEST(InitConnectionTest, RequestCarriesTheSessionIdButNeverPrintsIt) {
  const InitConnectionRequest request(3, kSessionId);
  const InitConnectionRequest read = InitConnectionRequest::fromArgs(request.toArgs());
  EXPECT_EQ(read.requestId(), 3);
  EXPECT_EQ(read.userSessionId(), kSessionId);
  EXPECT_EQ(read.toString(), QStringLiteral("InitConnectionRequest[requestId()=3, m_userSessionId.size()=16]"));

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
      QStringLiteral("m_status.name()=Success, m_userSessionId.size()=16, m_userId=77, m_isCloudModeEnabled=true]")))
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
