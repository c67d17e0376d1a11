// The web resource cache against a local HTTP server: shared downloads, remembered failures,
// needies that go away, and the limits that keep message images from being used against readers
// (size, time, redirects to other schemes or in circles, cookies).
#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QTest>
#include <QSignalSpy>

#include <memory>

#include "LocalHttpServer.h"
#include "network_util/CaCertificateLoader.h"
#include "support/ChildOnlyCases.h"
#include "support/LogCapture.h"
#include "support/LogLineThread.h"
#include "views/web_resources/WebResourceCache.h"
#include "views/web_resources/impl/WebResourceCacheImpl.h"
#include "views/web_resources/impl/WebResourceDownloader.h"

namespace web_resources_test {

using web_resource_cache::WebResourceCacheImpl;
using web_resource_cache::WebResourceDownloader;

class WebResourceCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cache = WebResourceCache::createImpl(&manager, &owner);
    loaded = std::make_unique<QSignalSpy>(cache, &WebResourceCache::webResourceLoaded);
  }

  // Waits for the next webResourceLoaded; false after the bound.
  bool waitLoaded(int count = 1) {
    while (loaded->size() < count) {
      if (!loaded->wait(10'000)) return false;
    }
    return true;
  }
  // Shows that no webResourceLoaded is on its way: a download started now ends after anything
  // already posted, so the next signal must be the one for this new address.
  void expectNoSignalBeforeAnother(const QByteArray& markerPath) {
    const qsizetype before = loaded->size();
    server.answer(markerPath, LocalHttpServer::ok("MARK"));
    QObject needy;
    cache->fetchWebResource(server.url(QString::fromLatin1(markerPath)), &needy);
    ASSERT_TRUE(waitLoaded(int(before) + 1));
    EXPECT_EQ(loaded->size(), before + 1);
    EXPECT_EQ(loaded->at(before).at(0).toUrl(), server.url(QString::fromLatin1(markerPath)));
  }
  QList<QObject*> neediesOf(int signal) const { return loaded->at(signal).at(2).value<QList<QObject*>>(); }
  QByteArray dataOf(int signal) const { return loaded->at(signal).at(1).toByteArray(); }

  LocalHttpServer server;
  QNetworkAccessManager manager;
  QObject owner;
  WebResourceCache* cache = nullptr;
  std::unique_ptr<QSignalSpy> loaded;
};

TEST_F(WebResourceCacheTest, TwoWaitingObjectsShareOneDownloadAndOneSignal) {
  server.answer("/a.png", LocalHttpServer::ok("PNGDATA"));
  QObject first;
  QObject second;
  LogCapture log;
  EXPECT_TRUE(cache->fetchWebResource(server.url(QStringLiteral("/a.png")), &first).isEmpty());
  EXPECT_TRUE(cache->fetchWebResource(server.url(QStringLiteral("/a.png")), &second).isEmpty());
  // Asking twice from one object waits once, without complaint.
  EXPECT_TRUE(cache->fetchWebResource(server.url(QStringLiteral("/a.png")), &first).isEmpty());
  ASSERT_TRUE(waitLoaded());
  EXPECT_EQ(server.requestCount("/a.png"), 1);
  EXPECT_EQ(dataOf(0), QByteArray("PNGDATA"));
  EXPECT_EQ(neediesOf(0), QList<QObject*>({&first, &second}));
  EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty());

  // Loaded: the bytes at once, no request, no signal.
  EXPECT_EQ(cache->fetchWebResource(server.url(QStringLiteral("/a.png")), &first), QByteArray("PNGDATA"));
  expectNoSignalBeforeAnother("/marker");
  EXPECT_EQ(server.requestCount("/a.png"), 1);

  // Another letter case of the path is another address.
  server.answer("/A.png", LocalHttpServer::ok("OTHER"));
  cache->fetchWebResource(server.url(QStringLiteral("/A.png")), &first);
  ASSERT_TRUE(waitLoaded(3));
  EXPECT_EQ(dataOf(2), QByteArray("OTHER"));
}

TEST_F(WebResourceCacheTest, AWaitingObjectDestroyedMeanwhileIsNotNamed) {
  QObject stays;
  auto* goes = new QObject;
  cache->fetchWebResource(server.url(QStringLiteral("/late.png")), goes);
  cache->fetchWebResource(server.url(QStringLiteral("/late.png")), &stays);
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestCount("/late.png") == 1; }, 10'000));
  delete goes;
  // The server answers only now.
  server.answer("/late.png", LocalHttpServer::ok("LATE"));
  auto* impl = static_cast<WebResourceCacheImpl*>(cache);
  WebResourceDownloader* downloader = impl->runningDownloader(server.url(QStringLiteral("/late.png")));
  ASSERT_NE(downloader, nullptr);
  EXPECT_EQ(downloader->resourceNeedies(), QList<QObject*>({&stays}));
}

struct FailureCase {
  const char* name;
  QByteArray path;
  QByteArray response;
};

class WebResourceFailureTest : public WebResourceCacheTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebResourceFailureTest, AFailureIsRememberedAsEmptyBytesAndNeverFetchedAgain) {
  const FailureCase& c = GetParam();
  server.answer(c.path, c.response);
  // Two hops that loop back: more redirects than Qt follows.
  server.answer("/loop1", LocalHttpServer::redirect("/loop2"));
  server.answer("/loop2", LocalHttpServer::redirect("/loop1"));
  QObject needy;
  const QUrl url = server.url(QString::fromLatin1(c.path));
  EXPECT_TRUE(cache->fetchWebResource(url, &needy).isEmpty());
  ASSERT_TRUE(waitLoaded());
  EXPECT_TRUE(dataOf(0).isEmpty());
  EXPECT_EQ(neediesOf(0), QList<QObject*>({&needy}));
  // Remembered: empty bytes at once and no new download.
  auto* impl = static_cast<WebResourceCacheImpl*>(cache);
  EXPECT_TRUE(impl->isLoaded(url));
  // Qt's network stack may still be resending requests of the given-up download on connections
  // the server closed; a download of another address queues behind them, so the count is taken
  // once one has been answered.
  expectNoSignalBeforeAnother("/settled");
  const qsizetype requests = server.requests().size();
  EXPECT_TRUE(cache->fetchWebResource(url, &needy).isEmpty());
  EXPECT_EQ(impl->runningDownloader(url), nullptr);
  expectNoSignalBeforeAnother("/marker");
  EXPECT_EQ(server.requests().size(), requests + 1) << "only the other address was requested";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebResourceFailureTest,
    ::testing::Values(
        FailureCase{"NotFound", "/missing", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
        FailureCase{"RedirectToFile", "/to-file", LocalHttpServer::redirect("file:///etc/hostname")},
        FailureCase{"RedirectToData", "/to-data", LocalHttpServer::redirect("data:text/plain,hello")},
        FailureCase{"RedirectLoop", "/loop1", QByteArray()},
        FailureCase{"DeclaredTooLarge", "/huge",
                    "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(WebResourceDownloader::MaxBodyBytes + 1) +
                        "\r\nX-Hold: 1\r\n\r\nabc"},
        FailureCase{"SentTooLarge", "/stream",
                    "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" +
                        QByteArray(WebResourceDownloader::MaxBodyBytes + 1, 'x')},
        FailureCase{"AuthenticationAsked", "/secret",
                    "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"x\"\r\nContent-Length: 0\r\n"
                    "Connection: close\r\n\r\n"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(WebResourceCacheTest, ARedirectWithinTheWebIsFollowed) {
  server.answer("/old.png", LocalHttpServer::redirect("/new.png"));
  server.answer("/new.png", LocalHttpServer::ok("NEW"));
  QObject needy;
  cache->fetchWebResource(server.url(QStringLiteral("/old.png")), &needy);
  ASSERT_TRUE(waitLoaded());
  EXPECT_EQ(dataOf(0), QByteArray("NEW"));
  // Stored under the address that was asked for.
  EXPECT_EQ(loaded->at(0).at(0).toUrl(), server.url(QStringLiteral("/old.png")));
}

// Image hosts and link shorteners redirect more than once: the whole chain is followed, past
// any count of a few.
TEST_F(WebResourceCacheTest, AChainOfRedirectsIsFollowedToItsEnd) {
  constexpr int kHops = 12;
  for (int hop = 0; hop < kHops; ++hop)
    server.answer("/hop" + QByteArray::number(hop), LocalHttpServer::redirect("/hop" + QByteArray::number(hop + 1)));
  const QByteArray last = "/hop" + QByteArray::number(kHops);
  server.answer(last, LocalHttpServer::ok("END"));
  QObject needy;
  cache->fetchWebResource(server.url(QStringLiteral("/hop0")), &needy);
  ASSERT_TRUE(waitLoaded());
  EXPECT_EQ(dataOf(0), QByteArray("END"));
  EXPECT_EQ(server.requestCount(last), 1);
  EXPECT_EQ(loaded->at(0).at(0).toUrl(), server.url(QStringLiteral("/hop0")));
}

TEST_F(WebResourceCacheTest, ATransferBeyondTheTimeLimitFails) {
  QObject needy;
  const QUrl url = server.url(QStringLiteral("/hang"));
  cache->fetchWebResource(url, &needy);
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestCount("/hang") == 1; }, 10'000));
  WebResourceDownloader* downloader = static_cast<WebResourceCacheImpl*>(cache)->runningDownloader(url);
  ASSERT_NE(downloader, nullptr);
  downloader->onTransferTimeout();
  ASSERT_EQ(loaded->size(), 1);
  EXPECT_TRUE(dataOf(0).isEmpty());
  EXPECT_TRUE(static_cast<WebResourceCacheImpl*>(cache)->isLoaded(url));
}

TEST_F(WebResourceCacheTest, OnlyWebAddressesAreFetchedAndNoCookiesTravel) {
  QObject needy;
  const QUrl file = QUrl::fromLocalFile(QStringLiteral("/etc/hostname"));
  EXPECT_TRUE(cache->fetchWebResource(file, &needy).isEmpty());
  ASSERT_TRUE(waitLoaded());
  EXPECT_TRUE(dataOf(0).isEmpty());
  EXPECT_EQ(neediesOf(0), QList<QObject*>({&needy}));

  server.answer("/set", LocalHttpServer::ok("A", "Set-Cookie: session=secret; Path=/\r\n"));
  server.answer("/get", LocalHttpServer::ok("B"));
  cache->fetchWebResource(server.url(QStringLiteral("/set")), &needy);
  ASSERT_TRUE(waitLoaded(2));
  cache->fetchWebResource(server.url(QStringLiteral("/get")), &needy);
  ASSERT_TRUE(waitLoaded(3));
  EXPECT_TRUE(manager.cookieJar()->cookiesForUrl(server.url(QStringLiteral("/get"))).isEmpty());
  for (const LocalHttpServer::Request& request : server.requests())
    EXPECT_FALSE(request.headers.toLower().contains("cookie:")) << request.headers.toStdString();
}

// Every distinct address in a message is a download a sender chooses: the loaded resources stay
// within their total, the least recently fetched going first, and what was evicted is fetched
// again when asked for.
TEST_F(WebResourceCacheTest, LoadedResourcesStayWithinTheirTotalLeastRecentlyFetchedGoFirst) {
  constexpr int kBody = 1000;
  constexpr int kCount = 40;
  auto pathOf = [](int i) { return QByteArray("/img") + QByteArray::number(i) + ".png"; };
  auto urlOf = [&](int i) { return server.url(QString::fromLatin1(pathOf(i))); };
  const qsizetype entry = WebResourceCacheImpl::entryCost(urlOf(10), QByteArray(kBody, 'x'));
  // Room for five entries.
  const qsizetype bound = 5 * entry + entry / 2;
  WebResourceCacheImpl bounded(&manager, &owner, bound);
  QSignalSpy boundedLoaded(&bounded, &WebResourceCache::webResourceLoaded);
  QObject needy;
  for (int i = 10; i < 10 + kCount; ++i) {
    server.answer(pathOf(i), LocalHttpServer::ok(QByteArray(kBody, char('a' + i % 26))));
    bounded.fetchWebResource(urlOf(i), &needy);
    // The first image is fetched again and again, as a message on screen keeps asking for it.
    bounded.fetchWebResource(urlOf(10), &needy);
    while (!bounded.isLoaded(urlOf(i))) ASSERT_TRUE(boundedLoaded.wait(10'000));
    EXPECT_LE(bounded.totalBytes(), bound) << "after " << i;
  }
  EXPECT_GE(bounded.totalBytes(), 4 * entry);
  for (int i = 10 + kCount - 4; i < 10 + kCount; ++i) EXPECT_TRUE(bounded.isLoaded(urlOf(i))) << i;
  EXPECT_TRUE(bounded.isLoaded(urlOf(10))) << "the image fetched all the time stays";
  EXPECT_FALSE(bounded.isLoaded(urlOf(11)));
  EXPECT_FALSE(bounded.isLoaded(urlOf(20)));
  EXPECT_EQ(server.requestCount(pathOf(10)), 1);

  // An evicted resource is downloaded again and then answered from the cache.
  EXPECT_TRUE(bounded.fetchWebResource(urlOf(11), &needy).isEmpty());
  ASSERT_NE(bounded.runningDownloader(urlOf(11)), nullptr);
  while (!bounded.isLoaded(urlOf(11))) ASSERT_TRUE(boundedLoaded.wait(10'000));
  EXPECT_EQ(server.requestCount(pathOf(11)), 2);
  EXPECT_EQ(bounded.fetchWebResource(urlOf(11), &needy), QByteArray(kBody, char('a' + 11 % 26)));
  EXPECT_LE(bounded.totalBytes(), bound);
}

// The cache the client makes: downloads of the largest allowed size, one after another, never
// hold more than the total together.
TEST_F(WebResourceCacheTest, TheClientsCacheHoldsAFewLargestDownloadsAtMost) {
  auto* impl = static_cast<WebResourceCacheImpl*>(cache);
  QObject needy;
  const QByteArray body(WebResourceDownloader::MaxBodyBytes, 'p');
  for (int i = 0; i < 4; ++i) {
    const QByteArray path = "/large" + QByteArray::number(i);
    server.answer(path, LocalHttpServer::ok(body));
    cache->fetchWebResource(server.url(QString::fromLatin1(path)), &needy);
    ASSERT_TRUE(waitLoaded(i + 1));
    EXPECT_EQ(dataOf(i).size(), body.size());
    EXPECT_LE(impl->totalBytes(), WebResourceCacheImpl::MaxTotalBytes);
  }
  EXPECT_TRUE(impl->isLoaded(server.url(QStringLiteral("/large3"))));
  EXPECT_FALSE(impl->isLoaded(server.url(QStringLiteral("/large0"))));
}

const char* const kFreshProcessChild = "QUELDA_WEB_RESOURCES_FRESH_CHILD";
const ChildOnlyCases kFreshProcessCases("WebResourceCacheInAFreshProcess.*", kFreshProcessChild);

class WebResourceCacheInAFreshProcess : public WebResourceCacheTest {};

// Nothing has read the certificate authorities in the child yet, as early in a run: the first
// download leaves their reading to a pool thread while the window's thread goes on.
TEST_F(WebResourceCacheInAFreshProcess, TheFirstDownloadReadsTheAuthoritiesOffTheWindowsThread) {
  ASSERT_FALSE(CaCertificateLoader::areExtraCaCertificatesLoaded());
  LogLineThread authorities(QStringLiteral(" ca-certificates are currently in the default SSL configuration."));
  server.answer("/first.png", LocalHttpServer::ok("FIRST"));
  QObject needy;
  EXPECT_TRUE(cache->fetchWebResource(server.url(QStringLiteral("/first.png")), &needy).isEmpty());
  ASSERT_TRUE(waitLoaded());
  EXPECT_EQ(dataOf(0), QByteArray("FIRST"));
  EXPECT_TRUE(CaCertificateLoader::areExtraCaCertificatesLoaded());
  EXPECT_EQ(authorities.wasOnTheApplicationsThread(), std::optional<bool>(false));
}

TEST(WebResourceCacheFreshProcess, CasesPassInAChildThatHasReadNothing) {
  expectChildCasesPass(kFreshProcessChild, QStringLiteral("WebResourceCacheInAFreshProcess.*"));
}

}  // namespace web_resources_test
