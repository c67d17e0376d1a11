#include "network_util/NetworkToStringHelper.h"
#include "network_util/NetworkUtil.h"

#include <gtest/gtest.h>

#include <QAuthenticator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QSslPreSharedKeyAuthenticator>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

struct NameCase {
  QString actual;
  QString expected;
};

// Fetches a local file through Qt's own network stack, so that the reply is a real one.
std::unique_ptr<QNetworkReply> fetch(QNetworkAccessManager* manager, const QNetworkRequest& request) {
  std::unique_ptr<QNetworkReply> reply(manager->get(request));
  if (!reply->isFinished()) {
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    EXPECT_TRUE(finished.wait(5000));
  }
  return reply;
}

}  // namespace

TEST(NetworkToStringHelperTest, EnumerationNames) {
  using H = NetworkToStringHelper;
  const NameCase cases[] = {
      {H::name(QNetworkReply::NoError), "NoError"},
      {H::name(QNetworkReply::ConnectionRefusedError), "ConnectionRefusedError"},
      {H::name(QNetworkReply::UnknownServerError), "UnknownServerError"},
      {H::name(QNetworkReply::NetworkError(150)), "150"},
      {H::name(QAbstractSocket::RemoteHostClosedError), "QAbstractSocket::RemoteHostClosedError"},
      {H::name(QAbstractSocket::UnknownSocketError), "QAbstractSocket::UnknownSocketError"},
      {H::name(QAbstractSocket::TemporaryError), "QAbstractSocket::TemporaryError"},
      {H::name(QAbstractSocket::SocketError(40)), "40"},
      {H::name(QAbstractSocket::ConnectedState), "QAbstractSocket::ConnectedState"},
      {H::name(QAbstractSocket::ClosingState), "QAbstractSocket::ClosingState"},
      {H::name(QAbstractSocket::SocketState(12)), "12"},
      {H::name(QSslError::UnspecifiedError), "UnspecifiedError"},
      {H::name(QSslError::SslError(31)), "OcspSigRequred"},
      {H::name(QSslError::OcspStatusUnknown), "OcspStatusUnknown"},
      {H::name(QSslError::SslError(37)), "37"},
      {H::name(QNetworkProxy::Socks5Proxy), "Socks5Proxy"},
      {H::name(QNetworkProxy::FtpCachingProxy), "FtpCachingProxy"},
      {H::name(QNetworkProxy::ProxyType(6)), "6"},
      {H::name(QNetworkInformation::Reachability::Online),
       "QNetworkInformation::Reachability::Online"},
      {H::name(QNetworkInformation::Reachability(9)), ""},
      {H::shortName(QAbstractSocket::UnknownSocketError), "UnknownSocketError"},
      {H::shortName(QAbstractSocket::SocketError(40)), "40"},
      {H::toShortEnumValueName("A::B::C"), "C"},
      {H::toShortEnumValueName("Plain"), "Plain"},
      {H::toShortEnumValueName("A::"), ""},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST(NetworkToStringHelperTest, EveryEnumeratorHasItsQtName) {
  // Qt's meta data spells the enumerators as declared; the hand-written names must agree.
  const QMetaEnum networkErrors = QMetaEnum::fromType<QNetworkReply::NetworkError>();
  for (int i = 0; i < networkErrors.keyCount(); ++i) {
    EXPECT_EQ(NetworkToStringHelper::name(QNetworkReply::NetworkError(networkErrors.value(i))),
              QString::fromLatin1(networkErrors.key(i)));
  }
  const QMetaEnum socketErrors = QMetaEnum::fromType<QAbstractSocket::SocketError>();
  for (int i = 0; i < socketErrors.keyCount(); ++i) {
    const auto error = QAbstractSocket::SocketError(socketErrors.value(i));
    EXPECT_EQ(NetworkToStringHelper::shortName(error), QString::fromLatin1(socketErrors.key(i)));
    EXPECT_NE(NetworkToStringHelper::description(error), QString::number(int(error)));
  }
  const QMetaEnum sslErrors = QMetaEnum::fromType<QSslError::SslError>();
  for (int i = 0; i < sslErrors.keyCount(); ++i) {
    EXPECT_EQ(NetworkToStringHelper::name(QSslError::SslError(sslErrors.value(i))),
              QString::fromLatin1(sslErrors.key(i)));
  }
}

TEST(NetworkToStringHelperTest, SocketErrorDescriptions) {
  EXPECT_EQ(NetworkToStringHelper::description(QAbstractSocket::UnknownSocketError),
            "An unidentified error occurred.");
  EXPECT_EQ(NetworkToStringHelper::description(QAbstractSocket::SslHandshakeFailedError),
            "The SSL/TLS handshake failed, so the connection was closed (only used in QSslSocket)");
  EXPECT_EQ(NetworkToStringHelper::description(QAbstractSocket::SocketError(40)), "40");
}

TEST(NetworkToStringHelperTest, NullPointers) {
  EXPECT_EQ(NetworkToStringHelper::toString(static_cast<const QNetworkReply*>(nullptr)), "nullptr");
  EXPECT_EQ(NetworkToStringHelper::toString(static_cast<const QAuthenticator*>(nullptr)), "nullptr");
  EXPECT_EQ(NetworkToStringHelper::toString(
                static_cast<const QSslPreSharedKeyAuthenticator*>(nullptr)),
            "nullptr");
  EXPECT_EQ(NetworkToStringHelper::toNetworkErrorString(nullptr), "nullptr");
  EXPECT_EQ(NetworkToStringHelper::toNetworkErrorString("context", nullptr), "nullptr");
}

TEST(NetworkToStringHelperTest, RequestsAndUrlsHidePasswords) {
  const QUrl url("https://alice:secret@example.com:8443/path?q=1");
  EXPECT_EQ(NetworkToStringHelper::toString(url), "QUrl[https://alice@example.com:8443/path?q=1]");

  QNetworkRequest request(url);
  EXPECT_EQ(NetworkToStringHelper::toString(request),
            "QNetworkRequest[url=https://alice@example.com:8443/path?q=1]");
  NetworkUtil::setNetworkRequestId(&request);
  const int id = NetworkUtil::networkRequestId(request);
  EXPECT_EQ(NetworkToStringHelper::toString(request),
            QString("QNetworkRequest[id=%1, url=https://alice@example.com:8443/path?q=1]").arg(id));
}

TEST(NetworkToStringHelperTest, ProxyShowsOnlyWhetherItHasAPassword) {
  QNetworkProxy proxy(QNetworkProxy::HttpProxy, "proxy.local", 3128, "bob");
  EXPECT_EQ(NetworkToStringHelper::toString(proxy),
            "QNetworkProxy[type=HttpProxy, hostName=proxy.local, port=3128, user=bob, password=]");
  proxy.setPassword("hunter2");
  const QString text = NetworkToStringHelper::toString(proxy);
  EXPECT_TRUE(text.endsWith(", password=******]")) << qPrintable(text);
  EXPECT_FALSE(text.contains("hunter2"));
}

TEST(NetworkToStringHelperTest, AuthenticatorsShowNoCredentials) {
  QAuthenticator authenticator;
  authenticator.setUser("carol");
  authenticator.setPassword("secret");
  EXPECT_EQ(NetworkToStringHelper::toString(&authenticator), "QAuthenticator[]");

  QSslPreSharedKeyAuthenticator psk;
  psk.setIdentity(QByteArray::fromHex("00ab7f"));
  psk.setPreSharedKey("do-not-show");
  EXPECT_EQ(NetworkToStringHelper::toString(&psk), "QSslPreSharedKeyAuthenticator[identity=00ab7f]");
}

TEST(NetworkToStringHelperTest, SslErrorLists) {
  EXPECT_EQ(NetworkToStringHelper::toString(QList<QSslError>()), "{}");
  const QSslError expired(QSslError::CertificateExpired);
  const QString expiredText =
      "QSslError[error=CertificateExpired, errorString=" + expired.errorString() + "]";
  EXPECT_EQ(NetworkToStringHelper::toString(expired), expiredText);
  EXPECT_EQ(NetworkToStringHelper::toString(QList<QSslError>{expired}), "{" + expiredText + "}");
  const QSslError mismatch(QSslError::HostNameMismatch);
  EXPECT_EQ(NetworkToStringHelper::toString(QList<QSslError>{expired, mismatch}),
            "{" + expiredText + ", " + NetworkToStringHelper::toString(mismatch) + "}");
}

TEST(NetworkToStringHelperTest, RepliesWithAndWithoutError) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath("page.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("hello");
  file.close();
  QNetworkAccessManager manager;

  const QUrl goodUrl = QUrl::fromLocalFile(file.fileName());
  QNetworkRequest goodRequest(goodUrl);
  NetworkUtil::setNetworkRequestId(&goodRequest);
  const int id = NetworkUtil::networkRequestId(goodRequest);
  std::unique_ptr<QNetworkReply> good = fetch(&manager, goodRequest);
  ASSERT_EQ(good->error(), QNetworkReply::NoError);
  const QString goodText = QString("QNetworkReply[request=QNetworkRequest[id=%1, url=%2]]")
                               .arg(id)
                               .arg(goodUrl.toDisplayString());
  EXPECT_EQ(NetworkToStringHelper::toString(good.get()), goodText);
  EXPECT_EQ(NetworkToStringHelper::toNetworkErrorString(good.get()), "NETWORK_ERROR: " + goodText);

  const QUrl badUrl = QUrl::fromLocalFile(dir.filePath("missing.txt"));
  std::unique_ptr<QNetworkReply> bad = fetch(&manager, QNetworkRequest(badUrl));
  ASSERT_NE(bad->error(), QNetworkReply::NoError);
  const QString errorName = NetworkToStringHelper::name(bad->error());
  const QString badText = "QNetworkReply[request=QNetworkRequest[url=" +
                          badUrl.toDisplayString() + "], error=" + errorName +
                          ", errorString=" + bad->errorString() + "]";
  EXPECT_EQ(NetworkToStringHelper::toString(bad.get()), badText);
  EXPECT_EQ(NetworkToStringHelper::toNetworkErrorString(bad.get()), "NETWORK_ERROR: " + badText);
  EXPECT_EQ(NetworkToStringHelper::toNetworkErrorString("Downloading", bad.get()),
            "NETWORK_ERROR: Downloading; " + bad->errorString() + "; " + errorName + "; " + badText);
}
