// The start of the real client as a user sees it: the process launched until its main window is
// mapped on the screen, and until it has drawn into it, against a bare QMainWindow with a menu
// bar (bare_main_window) launched the same way, in alternating runs.
//
// The program starts an X server of its own (Xvfb) and, when it is installed, the openbox window
// manager on it, so that the map goes through a window manager as on a desktop. Each launch gets
// a fresh throw-away home (settings, data, cache and runtime folders), as a user's first start
// has it. The map and the first drawing are seen through X itself: the root window's
// substructure shows each new top-level window, the window's own structure events show its map,
// and a damage object on it shows the first drawing. The window is then closed as a window
// manager closes it (WM_DELETE_WINDOW), so that the program ends as it would for a user.
//
// Usage: process_start_bench [--runs N] [--client PATH] [Google Benchmark flags]
// --client measures another build of the client (an earlier commit's, for a before and after).
#include <benchmark/benchmark.h>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kServerStartMs = 20'000;
constexpr int kWindowTimeoutMs = 60'000;
constexpr int kQuitTimeoutMs = 20'000;
constexpr int kDefaultRuns = 10;

// --- The X server and its window manager ---

class XServer {
 public:
  XServer() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
      m_failure = "Xvfb is missing: run scripts/install-deps.sh";
      return;
    }
    // The server picks a free display itself and writes its number once it accepts clients.
    m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1600x1000x24"), QStringLiteral("-dpi"),
                          QStringLiteral("100"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && m_server.waitForReadyRead(kServerStartMs)) number += m_server.readAllStandardOutput();
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    if (!ok) {
      m_failure = "Xvfb named no display: " + m_server.readAllStandardError().toStdString();
      return;
    }
    m_display = QStringLiteral(":%1").arg(display);
  }

  ~XServer() {
    for (QProcess* process : {&m_windowManager, &m_server}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->terminate();
      if (!process->waitForFinished(kQuitTimeoutMs)) process->kill();
      process->waitForFinished(kQuitTimeoutMs);
    }
  }

  bool isRunning() const { return !m_display.isEmpty(); }
  const QString& display() const { return m_display; }
  const std::string& failure() const { return m_failure; }

  // Starts openbox when it is installed; returns whether it runs. isManaged() tells when it has
  // taken the screen.
  bool startWindowManager(const QProcessEnvironment& environment) {
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) return false;
    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    m_windowManager.setStandardErrorFile(QProcess::nullDevice());
    m_windowManager.start(openbox, {QStringLiteral("--sm-disable")});
    return m_windowManager.waitForStarted(kServerStartMs);
  }

 private:
  QProcess m_server;
  QProcess m_windowManager;
  QString m_display;
  std::string m_failure;
};

// --- Watching the windows of a process through X ---

struct WindowTimes {
  double mappedMs = 0;
  double paintedMs = 0;
};

class WindowWatch {
 public:
  explicit WindowWatch(const QString& display) {
    m_connection = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(m_connection)) return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!damage || !damage->present) return;
    m_damageFirstEvent = damage->first_event;
    free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
    m_netWmPid = atom("_NET_WM_PID");
    m_wmProtocols = atom("WM_PROTOCOLS");
    m_wmDeleteWindow = atom("WM_DELETE_WINDOW");
    m_wmCheck = atom("_NET_SUPPORTING_WM_CHECK");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
    m_isReady = true;
  }

  ~WindowWatch() {
    if (m_connection) xcb_disconnect(m_connection);
  }

  bool isReady() const { return m_isReady; }

  // Waits until a window manager announces itself on the root window.
  bool waitForWindowManager() {
    QElapsedTimer timer;
    timer.start();
    while (!hasWindowManager()) {
      if (!waitForEvent(timer, kServerStartMs)) return false;
      drain();
    }
    return true;
  }

  // Waits until a top-level window of the process (one the window manager manages: not
  // override-redirect) is mapped and then drawn into; the times count from the timer's start.
  std::optional<WindowTimes> waitForWindow(qint64 pid, const QElapsedTimer& timer, QProcess* process) {
    m_pid = pid;
    m_window = XCB_WINDOW_NONE;
    m_times = WindowTimes();
    m_isPainted = false;
    while (!m_isPainted) {
      if (process->state() == QProcess::NotRunning) return std::nullopt;
      if (!waitForEvent(timer, kWindowTimeoutMs)) return std::nullopt;
      handleEvents(timer);
    }
    return m_times;
  }

  // Asks the window to close, as a window manager's close button does.
  void closeWindow() {
    if (m_window == XCB_WINDOW_NONE) return;
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = m_window;
    message.type = m_wmProtocols;
    message.data.data32[0] = m_wmDeleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, m_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(m_connection);
  }

  // Handles what is queued, so that the windows of an ended process are forgotten.
  void drain() {
    QElapsedTimer idle;
    idle.start();
    handleEvents(idle);
  }

 private:
  xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
  }

  uint32_t cardinalProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 1), nullptr);
    uint32_t value = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
      std::memcpy(&value, xcb_get_property_value(reply), 4);
    free(reply);
    return value;
  }

  bool hasWindowManager() { return cardinalProperty(m_root, m_wmCheck, XCB_ATOM_WINDOW) != 0; }

  // Whether an event came before the timer passed the limit.
  bool waitForEvent(const QElapsedTimer& timer, int limitMs) {
    if (m_pending) return true;
    pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    while (!(m_pending = xcb_poll_for_event(m_connection))) {
      if (xcb_connection_has_error(m_connection)) return false;
      const qint64 left = limitMs - timer.elapsed();
      if (left <= 0) return false;
      // A slice, so that a process that ended without a window is noticed.
      ::poll(&descriptor, 1, int(std::min<qint64>(left, 100)));
    }
    return true;
  }

  void handleEvents(const QElapsedTimer& timer) {
    for (;;) {
      xcb_generic_event_t* event = m_pending ? m_pending : xcb_poll_for_event(m_connection);
      m_pending = nullptr;
      if (!event) return;
      handle(event, timer.nsecsElapsed() / 1e6);
      free(event);
    }
  }

  void handle(xcb_generic_event_t* event, double nowMs) {
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (created->parent != m_root || created->override_redirect) return;
      const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
      xcb_change_window_attributes(m_connection, created->window, XCB_CW_EVENT_MASK, &mask);
      const xcb_damage_damage_t damage = xcb_generate_id(m_connection);
      xcb_damage_create(m_connection, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      m_damages[created->window] = damage;
      xcb_flush(m_connection);
    } else if (type == XCB_DESTROY_NOTIFY) {
      const auto* destroyed = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
      // The damage object went with its window.
      m_damages.erase(destroyed->window);
      if (destroyed->window == m_window) m_window = XCB_WINDOW_NONE;
    } else if (type == XCB_MAP_NOTIFY) {
      const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
      if (m_window != XCB_WINDOW_NONE || mapped->event != mapped->window || mapped->override_redirect) return;
      if (!m_damages.count(mapped->window)) return;
      if (qint64(cardinalProperty(mapped->window, m_netWmPid, XCB_ATOM_CARDINAL)) != m_pid) return;
      m_window = mapped->window;
      m_times.mappedMs = nowMs;
    } else if (type == uint8_t(m_damageFirstEvent + XCB_DAMAGE_NOTIFY)) {
      const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      if (m_window == XCB_WINDOW_NONE || damaged->drawable != m_window || m_isPainted) return;
      m_times.paintedMs = nowMs;
      m_isPainted = true;
    }
  }

  xcb_connection_t* m_connection = nullptr;
  xcb_window_t m_root = XCB_WINDOW_NONE;
  uint8_t m_damageFirstEvent = 0;
  xcb_atom_t m_netWmPid = XCB_ATOM_NONE;
  xcb_atom_t m_wmProtocols = XCB_ATOM_NONE;
  xcb_atom_t m_wmDeleteWindow = XCB_ATOM_NONE;
  xcb_atom_t m_wmCheck = XCB_ATOM_NONE;
  bool m_isReady = false;
  xcb_generic_event_t* m_pending = nullptr;
  std::map<xcb_window_t, xcb_damage_damage_t> m_damages;
  qint64 m_pid = 0;
  xcb_window_t m_window = XCB_WINDOW_NONE;
  WindowTimes m_times;
  bool m_isPainted = false;
};

// --- Launching ---

struct Bench {
  QTemporaryDir windowManagerHome;
  std::unique_ptr<XServer> server;
  std::unique_ptr<WindowWatch> watch;
  bool hasWindowManager = false;
  std::map<std::string, std::vector<WindowTimes>> times;
  std::string failure;
};

Bench* g_bench = nullptr;

// The environment of a desktop session without a desktop environment of its own: the X server's
// display, the xcb platform, a fresh home with its settings, data, cache and runtime folders.
QProcessEnvironment launchEnvironment(const QString& display, const QString& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"FONTCONFIG_FILE", "QT_SCALE_FACTOR", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                           "QT_STYLE_OVERRIDE", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP",
                           "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "SESSION_MANAGER"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  const QString runtime = home + QStringLiteral("/runtime");
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  return environment;
}

// One launch in a fresh home until the window is drawn; the program is then closed.
std::optional<WindowTimes> launch(const QString& program) {
  QTemporaryDir home;
  QProcess process;
  process.setProcessEnvironment(launchEnvironment(g_bench->server->display(), home.path()));
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(home.path() + QStringLiteral("/stderr.txt"));
  QElapsedTimer timer;
  timer.start();
  process.start(program, {});
  std::optional<WindowTimes> times;
  if (process.waitForStarted(kWindowTimeoutMs)) times = g_bench->watch->waitForWindow(process.processId(), timer, &process);
  g_bench->watch->closeWindow();
  if (!process.waitForFinished(kQuitTimeoutMs)) {
    process.terminate();
    if (!process.waitForFinished(kQuitTimeoutMs)) process.kill();
    process.waitForFinished(kQuitTimeoutMs);
  }
  g_bench->watch->drain();
  if (!times) {
    QFile errors(home.path() + QStringLiteral("/stderr.txt"));
    errors.open(QIODevice::ReadOnly);
    std::fprintf(stderr, "%s showed no window; its output:\n%s\n", qPrintable(program), errors.readAll().constData());
  }
  return times;
}

QString g_clientProgram = QStringLiteral(QUELDA_CLIENT_PROGRAM);

const QString& clientProgram() { return g_clientProgram; }

const QString& bareProgram() {
  static const QString path = QStringLiteral(QUELDA_BARE_MAIN_WINDOW_PROGRAM);
  return path;
}

// Each iteration launches both programs, the one that goes first alternating, and counts the
// client's time to its drawn window.
void ProcessStartToShownWindow(benchmark::State& state) {
  if (!g_bench->failure.empty()) {
    state.SkipWithError(g_bench->failure.c_str());
    return;
  }
  bool clientFirst = true;
  for (auto _ : state) {
    std::optional<WindowTimes> client;
    std::optional<WindowTimes> bare;
    if (clientFirst) {
      client = launch(clientProgram());
      bare = launch(bareProgram());
    } else {
      bare = launch(bareProgram());
      client = launch(clientProgram());
    }
    clientFirst = !clientFirst;
    if (!client || !bare) {
      state.SkipWithError("a program showed no window");
      return;
    }
    g_bench->times["client"].push_back(*client);
    g_bench->times["bare"].push_back(*bare);
    state.SetIterationTime(client->paintedMs / 1000.0);
  }
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double medianOf(const std::vector<WindowTimes>& times, double WindowTimes::*member) {
  std::vector<double> values;
  for (const WindowTimes& time : times) values.push_back(time.*member);
  return median(values);
}

void printSummary() {
  const std::vector<WindowTimes>& client = g_bench->times["client"];
  const std::vector<WindowTimes>& bare = g_bench->times["bare"];
  if (client.empty() || bare.empty()) return;
  const char* manager = g_bench->hasWindowManager ? "with openbox" : "without a window manager";
  std::printf("Medians of %zu alternating launches in fresh homes, Xvfb %s, client %s:\n", client.size(), manager,
              qPrintable(clientProgram()));
  for (const auto& [label, member] : {std::pair{"mapped main window", &WindowTimes::mappedMs},
                                      std::pair{"first drawn main window", &WindowTimes::paintedMs}}) {
    const double clientMs = medianOf(client, member);
    const double bareMs = medianOf(bare, member);
    std::printf("Start to the %s: %.2f x a bare QMainWindow (%.1f ms vs %.1f ms)\n", label,
                bareMs > 0 ? clientMs / bareMs : 0.0, clientMs, bareMs);
  }
  std::printf("Each launch (ms, mapped/drawn), client | bare:\n");
  for (size_t i = 0; i < client.size() && i < bare.size(); ++i)
    std::printf("  %7.1f / %7.1f | %7.1f / %7.1f\n", client[i].mappedMs, client[i].paintedMs, bare[i].mappedMs,
                bare[i].paintedMs);
}

// Takes this program's own options out of the arguments; returns the number of runs.
int takeOwnOptions(int* argc, char** argv) {
  int runs = kDefaultRuns;
  int kept = 1;
  for (int i = 1; i < *argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < *argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--client") == 0 && i + 1 < *argc) {
      g_clientProgram = QString::fromLocal8Bit(argv[++i]);
    } else {
      argv[kept++] = argv[i];
    }
  }
  *argc = kept;
  return runs;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = takeOwnOptions(&argc, argv);
  QCoreApplication application(argc, argv);
  Bench bench;
  g_bench = &bench;
  bench.server = std::make_unique<XServer>();
  if (!bench.server->isRunning()) {
    bench.failure = bench.server->failure();
  } else {
    bench.watch = std::make_unique<WindowWatch>(bench.server->display());
    if (!bench.watch->isReady()) {
      bench.failure = "no X connection with the damage extension";
    } else {
      bench.hasWindowManager =
          bench.server->startWindowManager(
              launchEnvironment(bench.server->display(), bench.windowManagerHome.path())) &&
          bench.watch->waitForWindowManager();
      // The first start after a build reads the programs and their libraries from disk.
      if (!launch(clientProgram()) || !launch(bareProgram())) bench.failure = "a program showed no window";
    }
  }

  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("ProcessStartToShownWindow", ProcessStartToShownWindow)
      ->Iterations(runs)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  printSummary();
  benchmark::Shutdown();
  return bench.failure.empty() ? 0 : 1;
}
