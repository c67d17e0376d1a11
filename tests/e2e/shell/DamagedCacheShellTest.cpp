// The real main window over a profile whose local database was damaged while the client was not
// running, against the protocol peer over TLS: the window comes all the same, a notice says in
// words what happened, the damaged file lies beside its place, and the first synchronisation
// fills a sound new file with what the server holds. (Damage that only a running profile meets is
// told through the client's own application object: e2e_damaged_cache_tests.)
#include <QDir>
#include <QMessageBox>
#include <QRegularExpression>

#include <functional>

#include "PeerShellFixture.h"
#include "ShownNotices.h"
#include "app/main_widget/DataLayerExceptionBox.h"
#include "app/main_widget/impl/DamagedCacheNotice.h"
#include "app/main_widget/impl/MainWidgetImpl.h"
#include "app/ui_scheme_widget/UiSchemeWidget.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "platform/secret_store/SecretStore.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyDatabaseOpen.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/support/DatabaseDamage.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"

namespace shell_test {
namespace damaged_cache {

using main_widget_impl::DamagedCacheNotice;
using main_widget_impl::MainWidgetImpl;

constexpr qint64 kBobId = 502;
const QString kBobPassword = QStringLiteral("bob-Pa55word-4410");
constexpr qint64 kGeneralRoomId = 2001;
// Enough of them, and long enough, for the room's history to take many pages of the file.
constexpr int kBobsMessages = 100;

QString bobsText(int i) {
  return QStringLiteral("Bob's note %1: ").arg(i) + QStringLiteral("the build is green again. ").repeated(20);
}

class DamagedCacheShellTest : public PeerShellFixture {
 protected:
  void SetUp() override {
    PeerShellFixture::SetUp();
    // The rooms in the window's picture.
    navigation_pane::registerNavigationPane();
    ASSERT_NO_FATAL_FAILURE(startPeer([](ProtocolPeer& peer) {
      peer.addAccount(QStringLiteral("bob"), kBobPassword, kBobId);
      peer.addRoom(PeerRoom{kGeneralRoomId, QStringLiteral("General"), true, {kAliceId, kBobId}});
      peer.setServerCertificate(PeerCertificateKind::SelfSigned);
    }));
    for (int i = 1; i <= kBobsMessages; ++i)
      bobsMessageIds.append(peer->postTextMessage(kBobId, kGeneralRoomId, bobsText(i)).textMessageId());
    config->getOrCreateProfile(QStringLiteral("Work"));
    notices = std::make_unique<ShownNotices>(QStringLiteral("DamagedCacheNotice"));
  }

  void TearDown() override {
    notices.reset();
    PeerShellFixture::TearDown();
    ShellPlugins::instance().navigationPane = nullptr;
  }

  // Logs the "Work" profile in as alice through its welcome tab's dialog and waits for bob's
  // messages; the window is gone afterwards, and with it the open database.
  void logInOnceThroughTheDialog() {
    openMainWindow();
    logInThroughTheForm(findInApp<UserLoginForm>(), peer->serverAddress(), QStringLiteral("alice"), kAlicePassword);
    if (HasFatalFailure()) return;
    MainWidgetImpl* mainWidget = waitForMainWidget();
    ASSERT_NE(mainWidget, nullptr);
    databasePath = mainWidget->databaseFilePathName();
    ASSERT_TRUE(holdsBobsMessages(mainWidget));
    ASSERT_TRUE(config->secretStore()->waitForPendingChanges());
    closeWindow();
    ASSERT_EQ(storedMessagesOfBob(), kBobsMessages);
  }

  MainWidgetImpl* waitForMainWidget() {
    MainWidgetImpl* mainWidget = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (mainWidget = qobject_cast<MainWidgetImpl*>(tab(0))) != nullptr; }, 20'000));
    return mainWidget;
  }

  bool holdsBobsMessages(MainWidget* mainWidget) const {
    TextMessageEngine* engine = mainWidget->viewContext()->model()->engine()->textMessageEngine();
    return waitUntil(
        [&] {
          for (qint64 id : bobsMessageIds) {
            if (engine->findTextMessageByTextMessageId(id).isNull()) return false;
          }
          return true;
        },
        20'000);
  }

  void closeWindow() {
    delete window.data();
    nextTurns();
  }

  qint64 storedMessagesOfBob() const {
    return database_damage::queryNumber(databasePath, "SELECT COUNT(*) FROM TEXT_MESSAGE WHERE USER_ID = 502");
  }

  // The set-aside files and their companions.
  QStringList setAsideEntries() const {
    const QDir folder = QFileInfo(databasePath).dir();
    return folder.entryList({QFileInfo(databasePath).fileName() + ".damaged-*"},
                            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
  }

  QStringList setAsideFiles() const {
    static const QRegularExpression companion(QStringLiteral("-(wal|shm|journal)$"));
    QStringList files = setAsideEntries();
    files.removeIf([](const QString& name) { return companion.match(name).hasMatch(); });
    return files;
  }

  // The notice of the opening, shown over the window without holding it up.
  QMessageBox* waitForNotice(const QString& text) {
    QMessageBox* notice = nullptr;
    EXPECT_TRUE(waitUntil([&] {
      for (QMessageBox* seen : notices->shown()) {
        if (seen && seen->text().startsWith(text)) notice = seen;
      }
      return notice != nullptr;
    })) << text.toStdString();
    if (!notice) return nullptr;
    EXPECT_EQ(notice->parentWidget(), window.data());
    EXPECT_EQ(notice->windowModality(), Qt::NonModal);
    EXPECT_FALSE(notice->isModal());
    return notice;
  }

  // The profile logs in by itself with the saved password and the pinned certificate, and the
  // first synchronisation brings bob's messages into the new file.
  void expectTheServersHistoryBack(MainWidgetImpl* mainWidget, const char* label) {
    Network* network = mainWidget->viewContext()->network();
    EXPECT_TRUE(waitUntil([&] { return network->networkState() == NetworkState::LoggedIn; }, 20'000)) << label;
    EXPECT_EQ(findInApp<UserLoginForm>(), nullptr) << label << ": the saved password stayed";
    EXPECT_TRUE(holdsBobsMessages(mainWidget)) << label;
  }

  QList<qint64> bobsMessageIds;
  QString databasePath;
  // Every notice shown, however soon it is closed.
  std::unique_ptr<ShownNotices> notices;
};

TEST_F(DamagedCacheShellTest, ADamagedDatabaseGivesTheWindowANoticeAndASoundFileThatTheServerFills) {
  logInOnceThroughTheDialog();
  const QByteArray sound = database_damage::bytesOf(databasePath);
  ASSERT_FALSE(sound.isEmpty());
  bool isPictureTaken = false;
  for (const database_damage::Damage& c : database_damage::damagesOfTheDisk()) {
    // The sound file back in place, with nothing beside it.
    for (const QString& entry : setAsideEntries()) {
      const QString path = QFileInfo(databasePath).dir().filePath(entry);
      QDir(path).removeRecursively();
      QFile::remove(path);
    }
    {
      QFile file(databasePath);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.label;
      file.write(sound);
    }
    ASSERT_TRUE(c.apply(databasePath)) << c.label;
    notices->clear();

    openMainWindow();
    MainWidgetImpl* mainWidget = qobject_cast<MainWidgetImpl*>(tab(0));
    ASSERT_NE(mainWidget, nullptr) << c.label << ": the window has the profile's main widget";
    EXPECT_TRUE(window->isVisible()) << c.label;
    QMessageBox* notice = waitForNotice(DamagedCacheNotice::startedAfreshText(QStringLiteral("Work")));
    ASSERT_NE(notice, nullptr) << c.label;
    if (!isPictureTaken) {
      nextTurns();
      writeScreenshot(notice, QStringLiteral("damaged-cache-notice"));
    }
    EXPECT_EQ(setAsideFiles().size(), 1) << c.label;
    expectTheServersHistoryBack(mainWidget, c.label);
    if (!isPictureTaken) {
      // The window once the server's history is back and its rooms are laid out.
      EXPECT_TRUE(waitUntil([&] { return mainWidget->uiSchemeWidget() != nullptr; })) << c.label;
      nextTurns();
      writeScreenshot(window, QStringLiteral("damaged-cache-window"));
      isPictureTaken = true;
    }
    closeWindow();

    EXPECT_EQ(database_damage::integrityCheck(databasePath), "ok") << c.label;
    EXPECT_EQ(storedMessagesOfBob(), kBobsMessages) << c.label;
    EXPECT_EQ(notices->count(), 1) << c.label;
  }
}

// Without room for any file the window still comes, says that nothing is kept, and works with
// what the server sends.
TEST_F(DamagedCacheShellTest, WithoutRoomForANewFileTheProfileRunsInMemoryAndSaysSo) {
  logInOnceThroughTheDialog();
  ASSERT_TRUE(database_damage::overwriteHeader(databasePath));
  {
    // Room for the lock file of the database folder but none for a database.
    test_support::FileSizeLimit fullDisk(1024);
    openMainWindow();
  }
  MainWidgetImpl* mainWidget = qobject_cast<MainWidgetImpl*>(tab(0));
  ASSERT_NE(mainWidget, nullptr);
  QMessageBox* notice = waitForNotice(DamagedCacheNotice::inMemoryText(QStringLiteral("Work")));
  ASSERT_NE(notice, nullptr);
  EXPECT_GT(notice->text().size(), DamagedCacheNotice::inMemoryText(QStringLiteral("Work")).size())
      << "the reason follows in SQLite's words";
  expectTheServersHistoryBack(mainWidget, "in memory");
  closeWindow();
  EXPECT_FALSE(QFileInfo::exists(databasePath)) << "nothing was kept";
  EXPECT_EQ(setAsideFiles().size(), 1);
}

// The folders of the cache root, by name.
QStringList cacheFolders() {
  return QDir(MainWidget::cacheFolderPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
}

// A disk with no room even for the lock file of the profile's folder, at the start: the window
// comes, runs on its memory and says so once in words; no folder is made, and the file stays as
// it was.
TEST_F(DamagedCacheShellTest, ADiskThatTakesNoLockFileAtTheStartGivesTheWindowInMemoryAndSaysSo) {
  logInOnceThroughTheDialog();
  const QByteArray before = database_damage::bytesOf(databasePath);
  const QStringList foldersBefore = cacheFolders();
  {
    test_support::FileSizeLimit fullDisk(0);
    openMainWindow();
  }
  MainWidgetImpl* mainWidget = qobject_cast<MainWidgetImpl*>(tab(0));
  ASSERT_NE(mainWidget, nullptr) << "the profile's window, not the end of the program";
  QMessageBox* notice = waitForNotice(DamagedCacheNotice::inMemoryText(QStringLiteral("Work")));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->text().contains(QStringLiteral("Cannot obtain database lock"))) << notice->text().toStdString();
  expectTheServersHistoryBack(mainWidget, "in memory");
  EXPECT_EQ(cacheFolders(), foldersBefore) << "no folder (2) to (50)";
  closeWindow();
  EXPECT_EQ(database_damage::bytesOf(databasePath), before);
  EXPECT_EQ(notices->count(), 1);
}

// A cache folder that cannot be made (here a file in its place, as a read-only disk refuses it)
// when the user logs in: the login gives the window, which runs on its memory and says so.
TEST_F(DamagedCacheShellTest, ACacheFolderThatCannotBeMadeAtTheLoginGivesTheWindowInMemoryAndSaysSo) {
  const QString root = MainWidget::cacheFolderPath();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(root).path()));
  {
    QFile inThePlaceOfTheCache(root);
    ASSERT_TRUE(inThePlaceOfTheCache.open(QIODevice::WriteOnly));
  }
  openMainWindow();
  logInThroughTheForm(findInApp<UserLoginForm>(), peer->serverAddress(), QStringLiteral("alice"), kAlicePassword);
  if (HasFatalFailure()) return;
  MainWidgetImpl* mainWidget = waitForMainWidget();
  ASSERT_NE(mainWidget, nullptr);
  QMessageBox* notice = waitForNotice(DamagedCacheNotice::inMemoryText(QStringLiteral("Work")));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->text().contains(QStringLiteral("Cannot create cache directory"))) << notice->text().toStdString();
  EXPECT_TRUE(holdsBobsMessages(mainWidget));
  closeWindow();
  EXPECT_TRUE(QFileInfo(root).isFile()) << "nothing was made in its place";
  EXPECT_EQ(notices->count(), 1);
  QFile::remove(root);
}

// A database that SQLite can open for reading only (an immutable file, a read-only disk): the
// window runs on its memory, says so once, and shows what arrives, where every write to the file
// would have failed on its own.
TEST_F(DamagedCacheShellTest, ADatabaseSQLiteCanOnlyReadGivesTheWindowInMemoryToldOnce) {
  logInOnceThroughTheDialog();
  const QByteArray before = database_damage::bytesOf(databasePath);
  test_support::ReadOnlyDatabaseOpen readOnly(databasePath);
  openMainWindow();
  MainWidgetImpl* mainWidget = qobject_cast<MainWidgetImpl*>(tab(0));
  ASSERT_NE(mainWidget, nullptr);
  QMessageBox* notice = waitForNotice(DamagedCacheNotice::inMemoryText(QStringLiteral("Work")));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->text().contains(QStringLiteral("readonly"))) << notice->text().toStdString();
  expectTheServersHistoryBack(mainWidget, "read-only file");
  const qint64 arrived = peer->postTextMessage(kBobId, kGeneralRoomId, bobsText(kBobsMessages + 1)).textMessageId();
  TextMessageEngine* engine = mainWidget->viewContext()->model()->engine()->textMessageEngine();
  EXPECT_TRUE(waitUntil([&] { return !engine->findTextMessageByTextMessageId(arrived).isNull(); }, 20'000));
  nextTurns();
  EXPECT_EQ(DataLayerExceptionBox::instance()->box(DataLayerExceptionBox::Kind::Failure), nullptr);
  EXPECT_EQ(notices->count(), 1);
  closeWindow();
  EXPECT_EQ(database_damage::bytesOf(databasePath), before);
}

}  // namespace damaged_cache
}  // namespace shell_test
