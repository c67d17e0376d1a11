#pragma once
// A profile of a company's size for the benches, over a real engine, model and room list (the
// navigation pane's pile and the search bar of the rooms) on a database file of its own: my user,
// colleagues, and rooms of mine each with two of them and a message. Its coalesced timers run on
// the real clock, or on a manual one that bench_support::tick() moves a master tick at a time.
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

#include "ManualTicks.h"
#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "engine/impl/EngineImpl.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageType.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelationSet.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "view_util/Config.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"
#include "views/navigation_pane/impl/NavigationPaneConfig.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidget.h"
#include "views/search_view_kit/SearchWidget.h"
#include "views/search_view_kit/impl/SearchConfig.h"
#include "views/search_view_kit/impl/SearchHelper.h"
#include "views/search_view_kit/impl/SearchWidgetImpl.h"

namespace company_bench {

inline constexpr qint64 kMyUserId = 1;
inline constexpr qint64 kFirstColleagueId = 100;
inline constexpr qint64 kFirstRoomId = 1'000'000;

// Set by startSettings: the application's settings.
inline Config* g_config = nullptr;

// The application's settings under the bench's name, with the sections of the room list and of the
// rooms' search bar, for the bench's main to keep while its profiles live; Qt's warnings off.
inline std::unique_ptr<Config> startSettings(const QString& applicationName) {
  QCoreApplication::setOrganizationName(QStringLiteral("Quelda Bench"));
  QCoreApplication::setApplicationName(applicationName);
  auto keyring = std::make_shared<VirtualKeyring>();
  auto config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(keyring));
  g_config = config.get();
  QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qobject.connect=false\ndefault.warning=false"));
  ApplicationConfig* sections = ApplicationConfig::global();
  sections->registerProfileConfigSection(MainWidgetUiConfig());
  sections->registerProfileConfigSection(navigation_pane_impl::NavigationPaneConfig());
  sections->registerProfileConfigSection(search_view_kit_impl::SearchConfig());
  return config;
}

inline User makeUser(qint64 userId) {
  return User(userId, QStringLiteral("user%1").arg(userId), QString(), UserStatus::Active, false, UserProperties(),
              1000, 1000);
}

// One profile: the engine on its own database file; the model, the room list and the rooms'
// search bar only when asked for.
class Company {
 public:
  Company(int users, bool withViews) {
    auto* database = new StorageImpl(m_dir.filePath(QStringLiteral("p/") + StorageImpl::databaseFileName()), nullptr);
    m_engine = new engine_impl::EngineImpl(StorageCache::createImpl(database, nullptr), nullptr);
    m_engine->userEngine()->createUser(makeUser(kMyUserId));
    for (int i = 0; i < users; ++i) m_engine->userEngine()->createUser(makeUser(kFirstColleagueId + i));
    m_users = users;
    if (!withViews) return;
    m_engineIsOurs = false;
    m_model = new Model(QStringLiteral("user1"), ModelConfig(70000), m_engine, nullptr);
    Profile* profile = g_config->getOrCreateProfile(QStringLiteral("bench"));
    m_viewContext = new ViewContext(profile, m_model, nullptr, nullptr, &m_host, nullptr);
    m_host.resize(320, 800);
    m_pile = new navigation_pane_impl::RoomsPileWidget(m_viewContext, &m_host);
    m_pile->setGeometry(0, 60, 320, 740);
    m_bar = static_cast<search_view_kit_impl::SearchWidgetImpl*>(SearchWidget::createImpl(m_viewContext, &m_host));
    m_bar->setGeometry(0, 0, 320, 60);
    m_host.show();
    settle();
  }
  ~Company() {
    delete m_bar.data();
    delete m_pile.data();
    settle();
    // The view context deletes the model, and the model its engine; without views the engine is ours.
    delete m_viewContext.data();
    settle();
    if (m_engineIsOurs) delete m_engine;
    settle();
  }

  // Rooms [first, first + count), each with me, two colleagues and one message.
  void addRooms(int first, int count) {
    QList<TextMessage> messages;
    for (int i = first; i < first + count; ++i) {
      const qint64 roomId = kFirstRoomId + i;
      QList<UserToRoomRelation> members{UserToRoomRelation(kMyUserId, roomId, UserToRoomRelationProperties())};
      for (int k = 0; k < 2; ++k)
        members.append(UserToRoomRelation(colleague(i * 2 + k), roomId, UserToRoomRelationProperties()));
      m_engine->roomEngine()->createRoom(
          Room(roomId, RoomType::Public, QStringLiteral("Room %1").arg(i), RoomProperties(), 1000 + i, 1000 + i),
          UserToRoomRelationSet(members));
      messages.append(TextMessage(roomId * 10, colleague(i * 2), roomId, 0, TextMessageType::Regular,
                                  TextMarkupType::TextPlain, QStringLiteral("Hello %1").arg(i), TextMessageProperties(),
                                  5000 + (i * 7919) % 100'000, 5000));
    }
    m_engine->textMessageEngine()->createTextMessages(messages);
  }
  qint64 colleague(int index) const { return kFirstColleagueId + index % m_users; }

  bool isIdle() const { return !m_pile || (!m_pile->isRefreshPending() && !m_bar->searchHelper()->isProcessing()); }
  void turnUntilIdle(bench_support::Turns& turns) { turns.tickUntil([&] { return isIdle(); }); }
  static void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  Engine* engine() const { return m_engine; }
  Model* model() const { return m_model; }
  search_view_kit_impl::SearchWidgetImpl* bar() const { return m_bar; }
  ViewContext* viewContext() const { return m_viewContext; }
  QWidget* host() { return &m_host; }
  int users() const { return m_users; }

 private:
  QTemporaryDir m_dir;
  QWidget m_host;
  engine_impl::EngineImpl* m_engine = nullptr;
  QPointer<Model> m_model;
  QPointer<ViewContext> m_viewContext;
  QPointer<navigation_pane_impl::RoomsPileWidget> m_pile;
  QPointer<search_view_kit_impl::SearchWidgetImpl> m_bar;
  int m_users = 0;
  bool m_engineIsOurs = true;
};

}  // namespace company_bench
