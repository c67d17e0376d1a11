#pragma once
// One profile as its main widget builds it, against the protocol peer over real TLS: a database
// file, the engine, the model, the controller and the network, handed to a ViewContext, whose
// main widget is a shown, active window in the light palette. A test switch lets the peer's
// permissions and a stand-in watcher's rule decide what actions and boxes allow.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "controller/Controller.h"
#include "engine/permission_watchers/Permission.h"
#include "engine/permission_watchers/PermissionWatcher.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "tests/controller/ControllerFixture.h"
#include "view_util/Config.h"
#include "view_util/FoldersConfig.h"
#include "view_util/ViewContext.h"
#include "widgets/action_widget/ActionWidget.h"

namespace view_util_test {

// The profile the stacks belong to, in the client's one configuration (made once per test
// program, as the views that read it expect).
inline Profile* testProfile(const QString& profileName = QStringLiteral("alice")) {
  return Config::global()->getOrCreateProfile(profileName);
}

// Posted calls and deferred deletions, a few rounds (a deleted box ends its overlay later).
inline void nextTurns() {
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

class ViewContextStack {
 public:
  // seedEngine runs on the engine before the model is made, as data left by an earlier run. The
  // application context, when given, must outlive the stack. A second profile of the process takes
  // a profile name of its own.
  ViewContextStack(const HostPort& server, const QString& userName,
                   const std::function<void(Engine*)>& seedEngine = nullptr, AppContext* appContext = nullptr,
                   const QString& profileName = QStringLiteral("alice"))
      : m_palette(std::make_unique<MPalette>()) {
    EXPECT_TRUE(m_dir.isValid());
    m_networkNeeds = std::make_unique<TestNetworkNeeds>(m_dir.filePath(QStringLiteral("pins.ini")));
    m_networkNeeds->loginSettings = UserLoginSettings(server.host(), server.port(), userName, kPassword);
    Network* network = Network::createImpl(m_networkNeeds.get(), nullptr);
    auto* database =
        new StorageImpl(m_dir.filePath(QStringLiteral("profile/") + StorageImpl::databaseFileName()), nullptr);
    auto* engine = new engine_impl::EngineImpl(StorageCache::createImpl(database, nullptr), nullptr);
    if (seedEngine) seedEngine(engine);
    // Downloads may land beside the profile's database (the media cache) and in the system's folder.
    const QStringList downloadDirPaths{m_dir.path(), FoldersConfig::defaultDownloadDirPath()};
    auto* model = new Model(userName, ModelConfig(70000, downloadDirPaths), engine, network);
    m_controllerNeeds = std::make_unique<TestControllerNeeds>(model, network);
    Controller* controller = Controller::createInstance(m_controllerNeeds.get());
    QObject::connect(controller, &Controller::syncProgressInfoChanged, controller,
                     [this, controller] { m_progress.append(controller->syncProgressInfo()); });

    m_mainWindow = std::make_unique<QWidget>();
    m_palette->setInstanceOn(m_mainWindow.get());
    m_mainWindow->resize(480, 360);
    m_mainWidget = new QWidget(m_mainWindow.get());
    m_mainWidget->setGeometry(m_mainWindow->rect());
    m_mainWindow->show();
    QApplication::setActiveWindow(m_mainWindow.get());
    viewContext = new ViewContext(testProfile(profileName), model, controller, network, m_mainWidget, appContext);
  }

  ~ViewContextStack() {
    delete viewContext.data();
    m_controllerNeeds.reset();
    m_networkNeeds.reset();
    m_mainWindow.reset();
    nextTurns();
  }

  Model* model() const { return viewContext->model(); }
  Engine* engine() const { return viewContext->model()->engine(); }
  Network* network() const { return viewContext->network(); }
  QWidget* mainWidget() const { return m_mainWidget; }
  QWidget* mainWindow() const { return m_mainWindow.get(); }
  MPalette* palette() const { return m_palette.get(); }
  TestNetworkNeeds* networkNeeds() const { return m_networkNeeds.get(); }

  // Logs in and waits until the first synchronisation cycle has ended.
  bool loginAndSync() {
    const qsizetype before = m_progress.size();
    network()->login();
    return waitUntil(
        [&] {
          for (qsizetype i = before; i < m_progress.size(); ++i) {
            if (!m_progress.at(i).isInProgress() && m_progress.at(i).progress() == 1.0) return true;
          }
          return false;
        },
        20'000);
  }

  // Deleted by the test to watch the teardown; null afterwards.
  QPointer<ViewContext> viewContext;

 private:
  QTemporaryDir m_dir;
  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<TestNetworkNeeds> m_networkNeeds;
  std::unique_ptr<TestControllerNeeds> m_controllerNeeds;
  std::unique_ptr<QWidget> m_mainWindow;
  QWidget* m_mainWidget = nullptr;
  QList<SyncProgressInfo> m_progress;
};

// A rule the test decides: granted while the shared switch is on. Clones share the switch; each
// looks again at refresh() or on the next engine event.
class SwitchPermissionWatcher : public PermissionWatcher {
 public:
  SwitchPermissionWatcher(std::shared_ptr<bool> isOn, qint64 requesterUserId, Engine* engine, QObject* parent)
      : PermissionWatcher(requesterUserId, engine, parent), m_isOn(std::move(isOn)) {
    refresh();
  }

  PermissionWatcher* clone(QObject* parent) const override {
    return new SwitchPermissionWatcher(m_isOn, requesterUserId(), engine(), parent);
  }
  Permission determinePermission() const override {
    return *m_isOn ? Permission::granted() : Permission::denied(QStringLiteral("Switched off"));
  }

 private:
  std::shared_ptr<bool> m_isOn;
};

// The cell of a pop-up box that presents the action; null when there is none.
inline ActionWidget* cellOf(const QWidget* box, const QAction* action) {
  for (ActionWidget* cell : box->findChildren<ActionWidget*>()) {
    if (cell->action() == action) return cell;
  }
  return nullptr;
}

inline void clickCell(ActionWidget* cell) { QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center()); }

}  // namespace view_util_test
