// A room's history in the real client, offscreen, in a throw-away home. The profile's database
// holds a room of 10,000 messages, a room of 1,000 and a small room that is current at start.
// - Opening: from the request to show the large room until its history is laid out and painted
//   at the bottom, as a ratio to a plain widget that takes the same 10,000 texts and paints its
//   last page with QPainter::drawText.
// - Scrolling: the time per page scrolled from the bottom to the top (after each step, what it
//   posted is delivered, which paints the page once on both sides), in the large and the middle
//   room, as a ratio to the plain widget scrolling the same texts by pages. Equal per-page costs for 1,000 and 10,000 messages show that scrolling costs
//   by the page, not by the room. A third room of 1,000 messages, each with emoji and a link, is
//   scrolled against the plain widget painting those texts.
// - A message in view: opening a small room whose last message (in view at the bottom) is one
//   written to freeze its readers (a line of megabytes, ten thousand nested tables, a hundred
//   thousand emoji, a picture ten million pixels high...), against the same room ending with an
//   ordinary message; printed in milliseconds and as ratios.
// - Memory: the resident size of a child process (this program with --rss-child N) that started
//   the main window with the navigation pane and opened the room of N messages, against a child
//   whose profile has no messages.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "EventLoopTurns.h"
#include "RoomHistoryAtBottom.h"
#include "ThrowAwayHome.h"
#include "app/CentralTabWidget.h"
#include "app/MainWindow.h"
#include "app/client_start/ClientStart.h"
#include "app/main_widget/MainWidget.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "config/Profile.h"
#include "model_types/TextMessage.h"
#include "model_types/UserToRoomRelation.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/TextMessageDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage/impl/StorageImpl.h"
#include "view_util/Config.h"
#include "view_util/LoginConfig.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"
#include "widgets/common/MScrollBar.h"
#include "HostileMessages.h"

namespace {

using bench_support::historyOf;
using bench_support::settle;

constexpr int kUserCount = 10;
constexpr qint64 kLargeRoom = 1;
constexpr qint64 kMiddleRoom = 2;
constexpr qint64 kStartRoom = 3;
// Holds kMiddleCount messages that each have emoji and a link.
constexpr qint64 kRichRoom = 4;
constexpr int kLargeCount = 10000;
constexpr int kMiddleCount = 1000;
// Room kHostileRoomBase + k ends with hostile message k (k = 0: the ordinary one).
constexpr qint64 kHostileRoomBase = 100;
constexpr int kMessagesBeforeHostile = 20;

const std::vector<bench_support::HostileMessage>& hostileMessages() {
  static const auto* messages = new std::vector<bench_support::HostileMessage>(bench_support::hostileMessages());
  return *messages;
}

std::unique_ptr<Config> g_config;
MainWindow* g_window = nullptr;

QString messageText(qint64 id) {
  return QStringLiteral("Message %1: the build of the release branch is green again; the notes are in the wiki.")
      .arg(id);
}

// An ordinary message with two emoji and a link.
QString richMessageText(qint64 id) {
  return messageText(id) + QStringLiteral(" \U0001F680 https://wiki.example/notes/%1 \U0001F600").arg(id);
}

void insertRow(StorageImpl& storage, const QString& sql, qint64 id, const QString& text) {
  SQLiteStatementWrapper insert(sql, storage.database());
  insert.bind(static_cast<long long>(id));
  insert.bind(text);
  insert.exec();
}

// One profile with local data as an earlier run leaves it; the large room holds largeCount
// messages and is current when currentIsLarge. It has no password and does not log in by itself:
// a profile that would finds no password and opens its login form over the window, whose every
// page scrolled beneath it would then be painted too.
void prepareProfile(int largeCount, int middleCount, bool currentIsLarge, bool withHostileRooms = false) {
  for (Profile* existing : g_config->profiles()) g_config->deleteProfile(existing->profileName());
  settle();
  Profile* profile = g_config->getOrCreateProfile(QStringLiteral("Bench"));
  LoginConfig login = LoginConfig::getFrom(profile);
  login.setUserName(QStringLiteral("user1"));
  login.setQueldaServerHost(QStringLiteral("127.0.0.1"));
  login.setQueldaServerPort(47000);
  login.setAutoLoginEnabled(false);
  login.saveTo(profile);
  MainWidgetUiConfig ui = MainWidgetUiConfig::getFrom(profile);
  ui.setCurrentRoomId(currentIsLarge ? kLargeRoom : kStartRoom);
  ui.saveTo(profile);
  settle();
  QString path;
  {
    main_widget_impl::DatabaseFileLocker locker(main_widget_impl::DatabaseKey::fromProfile(profile), nullptr);
    path = locker.obtainDataBaseFilePathName();
  }
  StorageImpl storage(path, nullptr);
  storage.database()->exec(QStringLiteral("BEGIN"));
  for (qint64 userId = 1; userId <= kUserCount; ++userId) {
    insertRow(storage,
              QStringLiteral("INSERT INTO USER (USER_ID, USER_NAME, PASSWORD_HASH, ACCOUNT_STATUS, IS_ADMIN, "
                             "CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, '', 1, 0, 0, 0)"),
              userId, QStringLiteral("user%1").arg(userId));
  }
  QList<qint64> roomIds{kLargeRoom, kMiddleRoom, kStartRoom, kRichRoom};
  if (withHostileRooms) {
    for (size_t kind = 0; kind < hostileMessages().size(); ++kind) roomIds.append(kHostileRoomBase + qint64(kind));
  }
  for (qint64 roomId : roomIds) {
    insertRow(storage,
              QStringLiteral("INSERT INTO ROOM (ROOM_ID, ROOM_TYPE, ROOM_NAME, CREATED_UTC_MILLIS, "
                             "LAST_MODIFIED_UTC_MILLIS) VALUES (?, 1, ?, 0, 0)"),
              roomId, QStringLiteral("room %1").arg(roomId));
  }
  storage.database()->exec(QStringLiteral("COMMIT"));
  // Everyone who writes in a room is its member, the profile's user (user1) among them, as a
  // client that has synchronised keeps it: the history then finds its runtime room.
  for (qint64 roomId : roomIds) {
    for (qint64 userId = 1; userId <= kUserCount; ++userId)
      storage.userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
          UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
  }
  TextMessageDao* dao = storage.textMessageDao();
  qint64 id = 0;
  auto fill = [&](qint64 roomId, int count, QString (*text)(qint64) = messageText) {
    for (int i = 0; i < count; ++i) {
      ++id;
      const qint64 userId = 1 + id % kUserCount;
      const qint64 created = 1760000000000 + id * 60'000;
      TextMessageProperties properties;
      for (qint64 reader = 1; reader <= kUserCount; ++reader)
        properties.mutableTextMessageReadTimestamps().insert(reader, created);
      dao->insertTextMessage(TextMessage(id, userId, roomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                                         text(id), properties, created, created));
    }
  };
  fill(kLargeRoom, largeCount);
  fill(kMiddleRoom, middleCount);
  fill(kStartRoom, 10);
  fill(kRichRoom, middleCount, richMessageText);
  if (withHostileRooms) {
    for (size_t kind = 0; kind < hostileMessages().size(); ++kind) {
      const qint64 roomId = kHostileRoomBase + qint64(kind);
      fill(roomId, kMessagesBeforeHostile);
      ++id;
      const qint64 created = 1760000000000 + id * 60'000;
      TextMessageProperties properties;
      for (qint64 reader = 1; reader <= kUserCount; ++reader)
        properties.mutableTextMessageReadTimestamps().insert(reader, created);
      dao->insertTextMessage(TextMessage(id, 2, roomId, 0, TextMessageType::Regular, hostileMessages()[kind].markup,
                                         hostileMessages()[kind].text, properties, created, created));
    }
  }
  while (storage.database()->isInTransaction()) QCoreApplication::processEvents();
}

void waitUntilShown(QWidget* window) {
  while (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
    QCoreApplication::processEvents();
}

MainWindow* startWindow() {
  auto* window = new MainWindow;
  window->resize(1000, 700);
  waitUntilShown(window);
  settle();
  return window;
}

ViewContext* viewContext() {
  const QList<MainWidget*> mainWidgets = g_window->centralTabWidget()->mainWidgets();
  return mainWidgets.isEmpty() ? nullptr : mainWidgets.first()->viewContext();
}

room_widget_impl::RoomWidgetImpl* roomWidget(qint64 roomId) {
  return dynamic_cast<room_widget_impl::RoomWidgetImpl*>(viewContext()->findRoomWidget(roomId));
}

// Shows the room through the view context, as a click in the navigation pane does, and waits
// until its history is painted.
room_widget_impl::RoomWidgetImpl* openRoom(qint64 roomId) {
  viewContext()->showRoom(roomId);
  room_widget_impl::RoomWidgetImpl* room = nullptr;
  while (!(room = roomWidget(roomId)) || !room->isVisible()) QCoreApplication::processEvents();
  settle();
  historyOf(room)->viewport()->repaint();
  return room;
}

// The widget the user sees in the middle of the history, when it is not the history itself (a
// form or an overlay over the window), else null.
QWidget* widgetOverHistory(text_message_pane_impl::TextMessageStackView* history) {
  QWidget* viewport = history->viewport();
  QWidget* top = viewport->window();
  QWidget* seen = top->childAt(top->mapFromGlobal(viewport->mapToGlobal(viewport->rect().center())));
  return seen && seen != viewport && !viewport->isAncestorOf(seen) ? seen : nullptr;
}

void closeRoom(qint64 roomId) {
  viewContext()->showRoom(kStartRoom);
  settle();
  delete roomWidget(roomId);
  settle();
}

// The baseline: the same texts, one line each with a name above, painted page by page.
class PlainTextsWidget : public QWidget {
 public:
  explicit PlainTextsWidget(int count, bool rich = false) {
    for (int i = 1; i <= count; ++i) m_texts.append(rich ? richMessageText(i) : messageText(i));
    resize(760, 600);
  }
  // Paints now, as the first page is shown.
  void setOffset(int offset) {
    m_offset = offset;
    repaint();
  }
  // Asks for the paint as a scroll does; the posted request paints.
  void scrollToOffset(int offset) {
    m_offset = offset;
    update();
  }
  int rowHeight() const { return 3 * fontMetrics().height(); }
  int contentHeight() const { return rowHeight() * int(m_texts.size()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const int row = rowHeight();
    const int first = m_offset / row;
    for (int i = first; i < m_texts.size() && (i * row - m_offset) < height(); ++i) {
      const int y = i * row - m_offset;
      painter.drawText(QRect(60, y, width() - 80, row / 3), Qt::AlignLeft, QStringLiteral("user%1").arg(1 + i % 10));
      painter.drawText(QRect(60, y + row / 3, width() - 80, 2 * row / 3), Qt::TextWordWrap, m_texts.at(i));
    }
  }

 private:
  QStringList m_texts;
  int m_offset = 0;
};

void OpenLargeRoom(benchmark::State& state) {
  for (auto _ : state) {
    openRoom(kLargeRoom);
    state.PauseTiming();
    closeRoom(kLargeRoom);
    state.ResumeTiming();
  }
}

// The room ending with hostile message range(0), opened with its last message in view.
void OpenRoomWithMessageInView(benchmark::State& state) {
  const qint64 roomId = kHostileRoomBase + state.range(0);
  for (auto _ : state) {
    openRoom(roomId);
    state.PauseTiming();
    closeRoom(roomId);
    state.ResumeTiming();
  }
}

void OpenPlainTexts(benchmark::State& state) {
  for (auto _ : state) {
    auto* plain = new PlainTextsWidget(kLargeCount);
    plain->show();
    waitUntilShown(plain);
    plain->setOffset(plain->contentHeight() - plain->height());
    state.PauseTiming();
    delete plain;
    settle();
    state.ResumeTiming();
  }
}

// Counts the paints a widget receives, so that both sides of a scrolling row show that they
// paint each page once.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
  qint64 paints() const { return m_paints; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++m_paints;
    return false;
  }

 private:
  qint64 m_paints = 0;
};

void setScrollCounters(benchmark::State& state, qint64 pages, qint64 paints) {
  state.counters["pages"] = benchmark::Counter(double(pages), benchmark::Counter::kAvgIterations);
  state.counters["paints_per_page"] = pages > 0 ? double(paints) / double(pages) : 0.0;
  state.counters["per_page_us"] =
      benchmark::Counter(double(pages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Scrolls the history from the bottom to the top, one page per step; reports time per page.
// Each step delivers what the scroll posted, as the event loop would before the next frame: the
// pile's layout request, then the window's update request, which paints the page once.
// Arguments: the message count, and 1 for the room whose messages have emoji and links.
void ScrollRoomByPages(benchmark::State& state) {
  const qint64 roomId = state.range(1) == 1 ? kRichRoom : state.range(0) == kLargeCount ? kLargeRoom : kMiddleRoom;
  room_widget_impl::RoomWidgetImpl* room = openRoom(roomId);
  text_message_pane_impl::TextMessageStackView* history = historyOf(room);
  QScrollBar* bar = history->verticalScrollBar();
  // What lies over the history is painted with each page: the figures would be of both.
  if (QWidget* cover = widgetOverHistory(history)) {
    state.SkipWithError((std::string("the history is covered by a ") + cover->metaObject()->className()).c_str());
    closeRoom(roomId);
    return;
  }
  auto* counter = new PaintCounter(history->viewport());
  qint64 pages = 0;
  qint64 paints = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bar->setValue(bar->maximum());
    settle();
    const qint64 paintsBefore = counter->paints();
    state.ResumeTiming();
    while (bar->value() > bar->minimum()) {
      bar->setValue(bar->value() - history->viewport()->height());
      QCoreApplication::sendPostedEvents();
      ++pages;
    }
    paints += counter->paints() - paintsBefore;
  }
  setScrollCounters(state, pages, paints);
  delete counter;
  closeRoom(roomId);
}

// The same steps as ScrollRoomByPages.
void ScrollPlainTextsByPages(benchmark::State& state) {
  PlainTextsWidget plain(int(state.range(0)), state.range(1) == 1);
  plain.show();
  waitUntilShown(&plain);
  settle();
  const PaintCounter counter(&plain);
  qint64 pages = 0;
  for (auto _ : state) {
    for (int offset = plain.contentHeight() - plain.height(); offset > 0; offset -= plain.height()) {
      plain.scrollToOffset(offset);
      QCoreApplication::sendPostedEvents();
      ++pages;
    }
  }
  setScrollCounters(state, pages, counter.paints());
}

long residentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

// Starts the window with the large room current and reports the memory once its history shows.
int runRssChild(int messageCount) {
  prepareProfile(messageCount, 0, true);
  g_window = startWindow();
  QElapsedTimer timer;
  timer.start();
  room_widget_impl::RoomWidgetImpl* room = nullptr;
  while (timer.elapsed() < 20'000 && (!viewContext() || !(room = roomWidget(kLargeRoom)) || !room->isVisible()))
    QCoreApplication::processEvents();
  settle();
  if (room) historyOf(room)->viewport()->repaint();
  std::printf("RSS %ld\n", residentKilobytes());
  std::printf("ROOM_OPEN %d\n", room && historyOf(room)->textMessageIds().size() == messageCount ? 1 : 0);
  std::fflush(stdout);
  delete g_window;
  return 0;
}

long childRss(int messageCount) {
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--rss-child"), QString::number(messageCount)});
  if (!child.waitForFinished(600'000)) return -1;
  long rss = -1;
  bool isOpen = false;
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    if (line.startsWith("RSS ")) rss = line.mid(4).toLong();
    if (line.startsWith("ROOM_OPEN ")) isOpen = line.mid(10).toInt() == 1;
  }
  return isOpen ? rss : -1;
}

}  // namespace

BENCHMARK(OpenLargeRoom)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OpenPlainTexts)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ScrollRoomByPages)
    ->Args({kLargeCount, 0})
    ->Args({kMiddleCount, 0})
    ->Args({kMiddleCount, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(ScrollPlainTextsByPages)
    ->Args({kLargeCount, 0})
    ->Args({kMiddleCount, 0})
    ->Args({kMiddleCount, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv) {
  QTemporaryDir home;
  useThrowAwayHome(home);
  // The views main() wires, so that the history's messages are the ones a user sees.
  client_start::wireViews();
  QApplication app(argc, argv);
  g_config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(
                                                   std::make_shared<VirtualKeyring>()));

  if (argc == 3 && QByteArray(argv[1]) == "--rss-child") return runRssChild(QByteArray(argv[2]).toInt());

  prepareProfile(kLargeCount, kMiddleCount, false, true);
  g_window = startWindow();
  while (!viewContext() || !roomWidget(kStartRoom)) QCoreApplication::processEvents();
  settle();

  benchmark::Initialize(&argc, argv);
  for (size_t kind = 0; kind < hostileMessages().size(); ++kind) {
    benchmark::RegisterBenchmark(("OpenRoomWithMessageInView/" + hostileMessages()[kind].name).c_str(),
                                 OpenRoomWithMessageInView)
        ->Arg(int64_t(kind))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
  struct Collector : benchmark::ConsoleReporter {
    std::map<std::string, double> times;
    std::map<std::string, double> perPage;
    std::map<std::string, double> paintsPerPage;
    void ReportRuns(const std::vector<Run>& runs) override {
      ConsoleReporter::ReportRuns(runs);
      for (const Run& run : runs) {
        times[run.benchmark_name()] = run.GetAdjustedRealTime();
        const auto it = run.counters.find("per_page_us");
        if (it != run.counters.end()) perPage[run.benchmark_name()] = it->second.value;
        const auto paints = run.counters.find("paints_per_page");
        if (paints != run.counters.end()) paintsPerPage[run.benchmark_name()] = paints->second.value;
      }
    }
  } reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double open = reporter.times["OpenLargeRoom/iterations:5"];
  const double plainOpen = reporter.times["OpenPlainTexts/iterations:5"];
  if (plainOpen > 0)
    std::printf("Opening a room of %d messages: %.1f x a plain drawText widget (%.1f ms vs %.2f ms)\n", kLargeCount,
                open / plainOpen, open, plainOpen);
  for (const auto& [count, rich] : {std::pair{kLargeCount, 0}, std::pair{kMiddleCount, 0}, std::pair{kMiddleCount, 1}}) {
    const std::string suffix = "/" + std::to_string(count) + "/" + std::to_string(rich) + "/iterations:1";
    const double room = reporter.perPage["ScrollRoomByPages" + suffix];
    const double plain = reporter.perPage["ScrollPlainTextsByPages" + suffix];
    if (plain > 0)
      std::printf(
          "Scrolling a history of %d messages%s: %.1f x a plain drawText widget per page (%.3f ms vs %.3f ms; "
          "%.2f vs %.2f paints a page)\n",
          count, rich ? " with emoji and a link each" : "", room / plain, room * 1000, plain * 1000,
          reporter.paintsPerPage["ScrollRoomByPages" + suffix], reporter.paintsPerPage["ScrollPlainTextsByPages" + suffix]);
  }
  const std::string inView = "OpenRoomWithMessageInView/";
  const double ordinary = reporter.times[inView + hostileMessages()[0].name + "/0/iterations:3"];
  if (ordinary > 0) {
    std::printf("Opening a room of %d messages with the last one in view, against an ordinary last message:\n",
                kMessagesBeforeHostile + 1);
    for (size_t kind = 0; kind < hostileMessages().size(); ++kind) {
      const double time =
          reporter.times[inView + hostileMessages()[kind].name + "/" + std::to_string(kind) + "/iterations:3"];
      std::printf("  %-26s %9.1f ms %8.2f x\n", hostileMessages()[kind].name.c_str(), time, time / ordinary);
    }
  }
  delete g_window;
  settle();

  const long empty = childRss(0);
  const long withRoom = childRss(kLargeCount);
  if (empty > 0 && withRoom > 0)
    std::printf("RSS with the navigation pane and a room of %d messages open: %ld kB, %.2f x an empty profile (%ld kB)\n",
                kLargeCount, withRoom, double(withRoom) / double(empty), empty);
  g_config.reset();
  return 0;
}
