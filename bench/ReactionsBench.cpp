// One change of a message's reactions in an open history over a real engine and model: the user's
// reaction set or taken back on the message's first emoji, through the engine as the controller
// writes the server's event, until the history has followed and painted it. On a message of
// 20,000 reactions each of an emoji of its own and on one of 20,000 reactions of five emoji, as
// ratios to the same change on a message of five reactions, in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "RatioReporter.h"
#include "ThrowAwayHome.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "engine/impl/EngineImpl.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/TextMessageUserReactions.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelationSet.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "tests/peer/PeerReactions.h"
#include "view_util/Config.h"
#include "view_util/ViewContext.h"
#include "views/text_message_pane/TextMessagePane.h"

namespace {

constexpr qint64 kMe = 501;
constexpr qint64 kBob = 502;
// Each message in a room of its own, each room's history in a pane of its own.
constexpr qint64 kFirstRoom = 2001;
// Kept a multiple of five: reactionsOf() divides it by five for the message of five emoji, and the
// integer division would drop a remainder.
constexpr int kManyReactions = 20'000;
// Lies far above kMe and kBob, so the users who react on a small message, 100,000 to 100,004,
// never include the user whose reaction is toggled.
constexpr qint64 kFirstReactingUser = 100'000;
constexpr qint64 kCreated = 1'760'000'000'000LL;
const QSize kHostSize(900, 1200);

// The value serves as message id, as offset to the room id (ManyEmoji is message 3 in room 2004)
// and, less one, as index into the profile's arrays. The values must therefore stay 1, 2, 3
// without a gap.
enum Message : qint64 { FiveReactions = 1, ManyOfFiveEmoji = 2, ManyEmoji = 3 };
constexpr Message kMessages[] = {FiveReactions, ManyOfFiveEmoji, ManyEmoji};

TextMessageUserReactions reactionsOf(Message message) {
  switch (message) {
    case FiveReactions: {
      TextMessageUserReactions reactions;
      const QStringList texts{QStringLiteral("👍"), QStringLiteral("👍"), QStringLiteral("❤"), QStringLiteral("😆"),
                              QStringLiteral("🔥")};
      // A user of its own for each text: toggling the same text twice for one user would take the
      // reaction back. The result is five reactions in four groups, since the first two texts are
      // equal.
      for (qsizetype i = 0; i < texts.size(); ++i)
        reactions.toggleUserReaction(kFirstReactingUser + i, texts.at(i), kCreated + i);
      return reactions;
    }
    // 20,000 / 5 gives 4,000 reactions for each of the five emoji.
    case ManyOfFiveEmoji:
      return peer_reactions::reactionGroups(
          {QStringLiteral("👍"), QStringLiteral("❤"), QStringLiteral("😆"), QStringLiteral("🔥"), QStringLiteral("🎉")},
          kManyReactions / 5, kFirstReactingUser, kCreated);
    case ManyEmoji:
      return peer_reactions::reactionGroups(peer_reactions::distinctReactionTexts(kManyReactions), 1,
                                            kFirstReactingUser, kCreated);
  }
  // Reached only with a value outside the enum, as each case above returns.
  return {};
}

// Builds a whole message for one state of its reactions. Two calls for the same message differ
// only in reactions and modification time, so an update from one to the other changes nothing
// else.
TextMessage messageWith(Message message, const TextMessageUserReactions& reactions, qint64 modified) {
  TextMessageProperties properties;
  properties.mutableTextMessageReadTimestamps().insert(kMe, kCreated);
  properties.setTextMessageUserReactions(reactions);
  return TextMessage(message, kBob, kFirstRoom + message, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                     QStringLiteral("Message %1").arg(message), properties, kCreated + message, modified);
}

// Stands in for the event loop, which does not run here. Deferred deletions need the second call,
// because outside a running loop the plain call leaves them queued. What a deletion posts in turn
// is delivered in the next round. Timers do not fire here.
void settle() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

class ReactionsProfile {
 public:
  ReactionsProfile() {
    auto* database =
        new StorageImpl(m_dir.filePath(QStringLiteral("bench/") + StorageImpl::databaseFileName()), nullptr);
    auto* engine = new engine_impl::EngineImpl(StorageCache::createImpl(database, nullptr), nullptr);
    for (const auto& [id, name] : {std::pair(kMe, QStringLiteral("me")), std::pair(kBob, QStringLiteral("bob"))}) {
      engine->userEngine()->createUser(
          User(id, name, QString(), UserStatus::Active, false, UserProperties(), 1000, 1000));
    }
    for (const Message message : kMessages) {
      const qint64 room = kFirstRoom + message;
      engine->roomEngine()->createRoom(
          Room(room, RoomType::Public, QStringLiteral("Room %1").arg(message), RoomProperties(), 1000, 1000),
          UserToRoomRelationSet({UserToRoomRelation(kMe, room, UserToRoomRelationProperties()),
                                 UserToRoomRelation(kBob, room, UserToRoomRelationProperties())}));
    }
    for (const Message message : kMessages) {
      const TextMessageUserReactions without = reactionsOf(message);
      TextMessageUserReactions with = without;
      // The user has not reacted yet, so this toggle adds a reaction, and it joins the group that
      // is already first instead of opening a new one.
      with.toggleUserReaction(kMe, without.emoticonUnicodeTextOfGroupAt(0), kCreated + 1);
      // Both states are built ahead, so that a timed change does not include assembling thousands
      // of reactions.
      m_changes[message - 1][0] = messageWith(message, without, kCreated);
      m_changes[message - 1][1] = messageWith(message, with, kCreated + 1);
      engine->textMessageEngine()->createTextMessage(m_changes[message - 1][0]);
    }
    model = new Model(QStringLiteral("me"), ModelConfig(70000), engine, nullptr);
    m_palette.setInstanceOn(&m_host);
    viewContext = new ViewContext(nullptr, model, nullptr, nullptr, &m_host, nullptr);
    m_host.resize(kHostSize);
    m_host.show();
    const QString bar = QStringLiteral("text_message_widget_impl::ReactionsWidget");
    for (const Message message : kMessages) {
      QWidget* pane = text_message_pane::TextMessagePane::createImpl(kFirstRoom + message, -1, viewContext, &m_host);
      pane->setGeometry(QRect(QPoint(0, 0), kHostSize));
      pane->show();
      settle();
      // findChildren() compares the string with object names, not with class names. A mismatch is
      // only printed, and the benchmarks still run.
      if (pane->findChildren<QWidget*>(bar).size() != 1)
        std::printf("History %lld shows no reactions\n", qint64(message));
      // The panes share one rectangle of the host, so each is hidden again and only the one being
      // measured is shown.
      pane->hide();
      m_panes[message - 1] = pane;
    }
  }
  // The panes go before the view context they were given, and settle() delivers the deletions they
  // deferred while it still exists. Deleting a pane also takes it out of m_host, which is
  // destroyed later as a member and so does not delete it twice.
  ~ReactionsProfile() {
    for (QWidget* pane : m_panes) delete pane;
    settle();
    delete viewContext;
  }

  // The message with the user's reaction, then without it again, and so on.
  void change(Message message) {
    // The flag flips first and then picks the state to write: the first call writes index 1 (with
    // the reaction), the second index 0, and so on.
    m_changed[message - 1] = !m_changed[message - 1];
    model->engine()->textMessageEngine()->updateTextMessage(m_changes[message - 1][m_changed[message - 1] ? 1 : 0]);
  }
  QWidget* pane(Message message) const { return m_panes[message - 1]; }

  Model* model = nullptr;
  ViewContext* viewContext = nullptr;

 private:
  QTemporaryDir m_dir;
  MPalette m_palette;
  QWidget m_host;
  QWidget* m_panes[3] = {nullptr, nullptr, nullptr};
  // First index: message less one. Second index: 0 without the user's reaction, 1 with it.
  TextMessage m_changes[3][2];
  // Which state was written last. It starts as false because the constructor stores state 0.
  bool m_changed[3] = {false, false, false};
};

std::unique_ptr<ReactionsProfile> g_profile;

ReactionsProfile& profile() {
  if (!g_profile) g_profile = std::make_unique<ReactionsProfile>();
  return *g_profile;
}

// The library may call this several times for one benchmark while it looks for an iteration count.
// The profile remembers the last state across calls, so each iteration still toggles.
void change(benchmark::State& state, Message message) {
  QWidget* pane = profile().pane(message);
  pane->show();
  settle();
  // Allocated once outside the loop, so that only the painting into it is timed.
  QImage image(kHostSize, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    profile().change(message);
    settle();
    pane->render(&image);
  }
  pane->hide();
}

void ChangeAmongFiveReactions(benchmark::State& state) { change(state, FiveReactions); }
void ChangeAmongManyReactionsOfFiveEmoji(benchmark::State& state) { change(state, ManyOfFiveEmoji); }
void ChangeAmongManyEmoji(benchmark::State& state) { change(state, ManyEmoji); }

// UseRealTime() adds "/real_time" to the reported name, and main() looks the results up by that
// full name.
BENCHMARK(ChangeAmongFiveReactions)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ChangeAmongManyReactionsOfFiveEmoji)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ChangeAmongManyEmoji)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  useThrowAwayHome(home);
  QApplication application(argc, argv);
  QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.critical=false"));
  // The settings the history reads, in the throw-away home.
  Config config(nullptr, std::make_unique<VirtualSecretStoreBackend>(std::make_shared<VirtualKeyring>()));
  benchmark::Initialize(&argc, argv);
  // Initialize() has already taken out the flags it knows, so whatever is left ends the program
  // before the costly profile is made.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Made before the first run: the messages' arrival is not what is measured.
  profile();
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double five = reporter.time("ChangeAmongFiveReactions/real_time");
  const double ofFive = reporter.time("ChangeAmongManyReactionsOfFiveEmoji/real_time");
  const double many = reporter.time("ChangeAmongManyEmoji/real_time");
  // A time is 0 when a filter left the benchmark out, so the ratio is then not printed and nothing
  // is divided by zero. All three report in milliseconds, so the unit cancels: 3 ms against 2 ms
  // prints 1.50.
  if (five > 0 && many > 0) {
    std::printf("\nOne change among %d reactions of as many emoji, as a ratio to one among five reactions: %8.2f x\n",
                kManyReactions, many / five);
  }
  if (five > 0 && ofFive > 0) {
    std::printf("One change among %d reactions of five emoji, as a ratio to one among five reactions:     %8.2f x\n",
                kManyReactions, ofFive / five);
  }
  // The profile holds widgets, which must be gone before the QApplication is. Left to the global's
  // own destructor, they would outlive it.
  g_profile.reset();
  benchmark::Shutdown();
  return 0;
}
