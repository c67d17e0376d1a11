// The first request of the update checker and of the web resource downloader in a process that
// has not read the certificate authorities yet, as early in a run or while the background load
// still runs: the longest turn of the window's thread from the checker's making, or the
// downloader's start, until the answer has come. Against the same request sent bare through a
// QNetworkAccessManager with the default TLS configuration, which reads no authorities of its own.
// The address is one of this machine that refuses the connection, so that no handshake and no
// server share the thread; each request runs in a child process of its own (this program with
// --child <kind>), where nothing has been read before. The least of a few children counts: other
// work on the machine lengthens single turns.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "ChildFigures.h"
#include "EventLoopTurns.h"
#include "ThrowAwayHome.h"
#include "app/update_checker/UpdateCheckerConfig.h"
#include "app/update_checker/impl/UpdateCheckerImpl.h"
#include "config/ApplicationConfig.h"
#include "view_util/AppContext.h"
#include "views/web_resources/impl/WebResourceDownloader.h"

namespace {

using bench_support::Figures;

constexpr int kTimeoutMillis = 60'000;
constexpr int kChildren = 5;

// A port of this machine that nobody listens on: the connection is refused at once.
quint16 refusingPort() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  return server.serverPort();
}

QString siteAddress(quint16 port) { return QStringLiteral("https://127.0.0.1:%1").arg(port); }

// --- In the child ---

int printTurns(const bench_support::Heartbeat& heartbeat, bool finished) {
  if (!finished) return bench_support::childFailed("no answer came");
  std::printf("LONGEST_TURN_MS %.3f\nLONGEST_TURN_CPU_MS %.3f\n", heartbeat.longestMillis(),
              heartbeat.longestCpuMillis());
  std::fflush(stdout);
  return 0;
}

int updateCheckChild(quint16 port) {
  ApplicationConfig config;
  config.registerCommonConfigSection(UpdateCheckerConfig());
  UpdateCheckerConfig section;
  section.m_webSite = siteAddress(port);
  section.m_isAutoCheckForUpdatesEnabled = false;
  section.saveTo(&config);
  QMainWindow window;
  auto* context = new AppContext(&window);
  bench_support::settle();
  bool answered = false;
  bench_support::Heartbeat heartbeat;
  heartbeat.start();
  auto* checker = new update_checker_impl::UpdateCheckerImpl(context, true);
  QObject::connect(checker, &update_checker_impl::UpdateCheckerImpl::error, [&answered] { answered = true; });
  QObject::connect(checker, &update_checker_impl::UpdateCheckerImpl::latestAppVersionReceived, [&answered] { answered = true; });
  checker->getAvailableApplicationVersion();
  const bool finished = bench_support::runUntil([&] { return answered; }, kTimeoutMillis);
  heartbeat.stop();
  return printTurns(heartbeat, finished);
}

int webDownloadChild(quint16 port) {
  QNetworkAccessManager manager;
  bench_support::settle();
  bool finished = false;
  bench_support::Heartbeat heartbeat;
  heartbeat.start();
  web_resource_cache::WebResourceDownloader downloader(QUrl(siteAddress(port) + QStringLiteral("/picture.png")),
                                                       &manager, nullptr);
  QObject::connect(&downloader, &web_resource_cache::WebResourceDownloader::finished, [&finished] { finished = true; });
  downloader.start();
  const bool done = bench_support::runUntil([&] { return finished; }, kTimeoutMillis);
  heartbeat.stop();
  return printTurns(heartbeat, done);
}

int bareRequestChild(quint16 port) {
  QNetworkAccessManager manager;
  bench_support::settle();
  bench_support::Heartbeat heartbeat;
  heartbeat.start();
  QNetworkRequest request(QUrl(siteAddress(port) + QStringLiteral("/get-quelda/client/version")));
  request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
  std::unique_ptr<QNetworkReply> reply(manager.get(request));
  const bool done = bench_support::runUntil([&] { return reply->isFinished(); }, kTimeoutMillis);
  heartbeat.stop();
  return printTurns(heartbeat, done);
}

// --- In the parent ---

std::map<std::string, Figures> g_figures;

void FirstRequest(benchmark::State& state, const char* kind) {
  Figures least;
  for (auto _ : state) {
    for (int i = 0; i < kChildren; ++i) {
      const Figures figures = bench_support::childFigures(
          {QStringLiteral("--child"), QString::fromLatin1(kind), QString::number(refusingPort())}, kind, kTimeoutMillis);
      if (figures.empty()) {
        state.SkipWithError("the child failed");
        return;
      }
      for (const auto& [key, value] : figures) {
        const auto kept = least.find(key);
        if (kept == least.end() || value < kept->second) least[key] = value;
      }
    }
  }
  g_figures[kind] = least;
  state.counters["longest_turn_ms"] = least["LONGEST_TURN_MS"];
  state.counters["longest_turn_cpu_ms"] = least["LONGEST_TURN_CPU_MS"];
}

BENCHMARK_CAPTURE(FirstRequest, BareRequest, "bare-request")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FirstRequest, UpdateCheck, "update-check")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FirstRequest, WebDownload, "web-download")->Unit(benchmark::kMillisecond)->Iterations(1);

void printRatio(const char* what, const char* kind) {
  const double bare = g_figures["bare-request"]["LONGEST_TURN_MS"];
  const double measured = g_figures[kind]["LONGEST_TURN_MS"];
  const double bareCpu = g_figures["bare-request"]["LONGEST_TURN_CPU_MS"];
  const double measuredCpu = g_figures[kind]["LONGEST_TURN_CPU_MS"];
  if (bare > 0 && measured > 0)
    std::printf("  %-28s %8.2f ms against %6.2f ms: %6.2f x (processor time %.2f ms against %.2f ms)\n", what,
                measured, bare, measured / bare, measuredCpu, bareCpu);
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  useThrowAwayHome(home);
  QApplication application(argc, argv);
  if (argc == 4 && QByteArray(argv[1]) == "--child") {
    const QByteArray kind = argv[2];
    const quint16 port = quint16(QByteArray(argv[3]).toUInt());
    if (kind == "update-check") return updateCheckChild(port);
    if (kind == "web-download") return webDownloadChild(port);
    if (kind == "bare-request") return bareRequestChild(port);
    return bench_support::childFailed("unknown kind");
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\nThe longest turn of the window's thread at the first request of a fresh process, the least of %d, "
              "against a bare request:\n",
              kChildren);
  printRatio("the update checker's check", "update-check");
  printRatio("a web resource's download", "web-download");
  benchmark::Shutdown();
  return 0;
}
