// Failures of the local database in the client's own application object, which guards the dispatch
// of every event: failures from events in a row open one box of their kind that counts them, and
// none starts an event loop inside the failed event; a profile whose local data cannot be set up
// still leaves a window; and a profile's window against the protocol peer, while its database has
// no room left (the database's own page limit, as a full disk, or a disk that refuses every write to
// its files), tells it once, goes on answering, shows from memory what came, lets the user read it
// and try downloads without telling more, and once there is room again fetches what it could not
// keep, without a restart; a room whose history proves damaged when the user opens it shows a page
// that says so under its own name. Beside them, the application object's own change of the display
// language, which rebuilds the main window, and the pictures of a message in the window so rebuilt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

#include "app/CentralTabWidget.h"
#include "app/ClientApplication.h"
#include "app/MainWindow.h"
#include "app/main_widget/DataLayerExceptionBox.h"
#include "app/main_widget/MainWidget.h"
#include "app/main_widget/WelcomeWidget.h"
#include "app/main_widget/impl/CacheFolder.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "app/main_widget/impl/DamagedCacheNotice.h"
#include "app/main_widget/impl/FullDiskRecovery.h"
#include "app/main_widget/impl/MainWidgetImpl.h"
#include "app/ui_scheme_widget/impl/DamagedRoomPage.h"
#include "app/user_login_dialog/impl/UserLoginPages.h"
#include "config/Profile.h"
#include "controller/Controller.h"
#include "controller/SyncProgressInfo.h"
#include "core/internationalization/Tr.h"
#include "core/misc/DataSizeFormatter.h"
#include "core/prime/DataLayerException.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineEvent.h"
#include "engine/LocalDataItemEngine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/LocalDataItemDataType.h"
#include "model_types/LocalDataItemList.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "network/Network.h"
#include "network_util/CaCertificateLoader.h"
#include "protocol/NetworkMessage.h"
#include "protocol/NetworkMessageType.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/StorageImpl.h"
#include "tests/e2e/shell/RoomViewSupport.h"
#include "tests/e2e/shell/ShownNotices.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/support/DatabaseDamage.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualAnimationDriver.h"
#include "tests/support/PlainPictures.h"
#include "tests/support/Screenshot.h"
#include "view_util/AppContext.h"
#include "view_util/Config.h"
#include "view_util/GeneralConfig.h"
#include "view_util/GlobalActions.h"
#include "view_util/LoginConfig.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/PasswordField.h"
#include "view_util/ViewContext.h"
#include "views/attachment_widget/impl/AttachmentWidgetImpl.h"
#include "views/attachment_widget/impl/common_widgets/AttachmentStateWidgets.h"
#include "views/attachment_widget/impl/utils/AttachmentStateWatcher.h"
#include "views/attachment_widget/impl/utils/Utils.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace client_application_test {
namespace {

using Kind = DataLayerExceptionBox::Kind;
using main_widget_impl::CacheFolder;
using main_widget_impl::DatabaseKey;
using main_widget_impl::FullDiskRecovery;
using user_login_dialog_impl::UserLoginForm;

constexpr int kSqliteIoErr = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteConstraintForeignKey = 787;

DataLayerExceptionBox* boxes() { return DataLayerExceptionBox::instance(); }

DataLayerException failure(int resultCode, int number) {
  return DataLayerException(QStringLiteral("void SQLiteStatement::exec():%1").arg(number),
                            QStringLiteral("failure %1 of code %2").arg(number).arg(resultCode), resultCode);
}

void nextTurns(int rounds = 4) {
  for (int round = 0; round < rounds; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

QList<QMessageBox*> shownMessageBoxes() {
  QList<QMessageBox*> shown;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) shown.append(box);
  }
  return shown;
}

void closeBoxes() {
  for (const Kind kind : {Kind::Failure, Kind::DiskFull, Kind::DatabaseDamaged}) {
    if (QMessageBox* box = boxes()->box(kind)) box->done(QMessageBox::Ok);
  }
  nextTurns();
}

// Looks on every turn for an event loop run inside another one, as a box's exec() runs: keeps the
// deepest seen, and ends a modal box's loop so that the test goes on to tell it.
class NestedLoopWatch {
 public:
  NestedLoopWatch() {
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      m_deepestLoop = std::max(m_deepestLoop, QThread::currentThread()->loopLevel());
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ++m_modalsSeen;
        modal->done(0);
      }
    });
    m_timer.start();
  }

  int deepestLoop() const { return m_deepestLoop; }
  int modalsSeen() const { return m_modalsSeen; }

 private:
  QTimer m_timer;
  int m_deepestLoop = 0;
  int m_modalsSeen = 0;
};

class DataLayerFailuresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tr::setDisplayLanguage(Tr::English);
    closeBoxes();
  }
  void TearDown() override { closeBoxes(); }

  // alice's profile "Work" alone, logged in to the server through its form in a main window built
  // anew, and synchronised; null when any step does not come. `window` gets the window.
  static MainWidget* logInThroughTheForm(const HostPort& server, MainWindow** window) {
    Config* config = Config::global();
    Profile* profile = config->getOrCreateProfile(QStringLiteral("Work"));
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setQueldaServerHost(server.host());
    login.setQueldaServerPort(server.port());
    login.setUserName(QStringLiteral("alice"));
    // Logged in through the form below: the welcome tab must not try it first.
    login.setAutoLoginEnabled(false);
    login.saveTo(profile);
    profile->setActive(true);
    for (Profile* other : config->profiles()) {
      if (other != profile) config->deleteProfile(other->profileName());
    }
    *window = rebuiltMainWindow();
    if (!*window) return nullptr;
    UserLoginForm* form = nullptr;
    if (!waitUntil([&] { return (form = (*window)->findChild<UserLoginForm*>()) && form->isVisible(); })) {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if ((form = top->findChild<UserLoginForm*>())) break;
      }
    }
    if (!form) return nullptr;
    form->passwordField()->setText(kAlicePassword);
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    MainWidget* mainWidget = nullptr;
    if (!waitUntil([&] { return (mainWidget = qobject_cast<MainWidget*>((*window)->centralTabWidget()->widget(0))); },
                   20'000))
      return nullptr;
    ViewContext* context = mainWidget->viewContext();
    const auto isSynchronised = [context] {
      return context->network()->isLoggedIn() && !context->controller()->syncProgressInfo().isInProgress();
    };
    return waitUntil(isSynchronised, 20'000) ? mainWidget : nullptr;
  }

  // The main window the application object builds anew, once it shows.
  static MainWindow* rebuiltMainWindow() {
    const QPointer<MainWindow> before = ClientApplication::global()->mainWindow();
    ClientApplication::global()->startRecreatingMainWindow();
    MainWindow* window = nullptr;
    waitUntil(
        [&] {
          window = ClientApplication::global()->mainWindow();
          return window && window != before && window->isVisible();
        },
        20'000);
    return window && window != before ? window : nullptr;
  }
};

TEST_F(DataLayerFailuresTest, FailuresFromEventsInARowOpenOneBoxOfTheirKindThatCountsThem) {
  const struct {
    int resultCode;
    Kind kind;
    int times;
    const char* words;
  } cases[] = {
      {kSqliteFull, Kind::DiskFull, 3, "The disk is full. Messages that arrive now are not kept on this computer"},
      {kSqliteIoErr, Kind::Failure, 2, nullptr},
  };
  NestedLoopWatch loops;
  for (const auto& c : cases) {
    for (int i = 0; i < c.times; ++i)
      QMetaObject::invokeMethod(qApp, [code = c.resultCode, i] { throw failure(code, i); }, Qt::QueuedConnection);
  }
  // A damaged file is told by the profile whose storage heard it, not by a box of its own.
  for (int i = 0; i < 2; ++i)
    QMetaObject::invokeMethod(qApp, [i] { throw failure(kSqliteCorrupt, i); }, Qt::QueuedConnection);
  bool ranAfter = false;
  QMetaObject::invokeMethod(qApp, [&ranAfter] { ranAfter = true; }, Qt::QueuedConnection);
  ASSERT_TRUE(waitUntil([&] {
    return ranAfter && boxes()->box(Kind::Failure) && boxes()->box(Kind::DiskFull);
  }));
  nextTurns();

  EXPECT_EQ(shownMessageBoxes().size(), 2);
  EXPECT_EQ(boxes()->box(Kind::DatabaseDamaged), nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resultCode);
    QMessageBox* box = boxes()->box(c.kind);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(boxes()->count(c.kind), c.times);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("DataLayerException"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(box->informativeText(), QStringLiteral("This happened %1 times.").arg(c.times));
    const QString first = failure(c.resultCode, 0).toString();
    if (c.words) {
      EXPECT_TRUE(box->text().startsWith(QString::fromUtf8(c.words))) << box->text().toStdString();
      EXPECT_EQ(box->detailedText(), first);
    } else {
      EXPECT_EQ(box->text(), first);
    }
  }
  writeScreenshot(boxes()->box(Kind::DiskFull), QStringLiteral("disk-full-box"));

  // A write that refers to a row the full disk did not keep fails its constraint: part of the full disk.
  QMetaObject::invokeMethod(qApp, [] { throw failure(kSqliteConstraintForeignKey, 5); }, Qt::QueuedConnection);
  nextTurns();
  EXPECT_EQ(boxes()->count(Kind::DiskFull), 4);
  EXPECT_EQ(boxes()->count(Kind::Failure), 2);
  EXPECT_EQ(loops.deepestLoop(), 0) << "an event loop ran inside another";
  EXPECT_EQ(loops.modalsSeen(), 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // Once closed, the next failure of its kind opens a box of its own, counting from one; without a
  // full disk told, a failed constraint is a failure of its own.
  boxes()->box(Kind::Failure)->done(QMessageBox::Ok);
  boxes()->box(Kind::DiskFull)->done(QMessageBox::Ok);
  nextTurns();
  EXPECT_EQ(boxes()->box(Kind::Failure), nullptr);
  QMetaObject::invokeMethod(qApp, [] { throw failure(kSqliteConstraintForeignKey, 9); }, Qt::QueuedConnection);
  ASSERT_TRUE(waitUntil([] { return boxes()->box(Kind::Failure) != nullptr; }));
  EXPECT_EQ(boxes()->count(Kind::Failure), 1);
  EXPECT_EQ(boxes()->box(Kind::Failure)->text(), failure(kSqliteConstraintForeignKey, 9).toString());
  EXPECT_EQ(boxes()->box(Kind::Failure)->informativeText(), QString());
  EXPECT_EQ(boxes()->box(Kind::DiskFull), nullptr);
}

// A profile whose database cannot be set up (a file of another schema in its place) gets its
// window all the same: the file is set aside for a new one, the user is told once in words, and no
// box of the data layer's failures opens.
TEST_F(DataLayerFailuresTest, TheWindowComesWhenAProfilesLocalDataCannotBeSetUp) {
  Config* config = Config::global();
  Profile* profile = config->getOrCreateProfile(QStringLiteral("Foreign"));
  LoginConfig login = LoginConfig::getFrom(profile);
  login.setQueldaServerHost(QStringLiteral("127.0.0.1"));
  login.setQueldaServerPort(1);
  login.setUserName(QStringLiteral("carol"));
  login.saveTo(profile);
  profile->setActive(true);
  const QString folder = CacheFolder::composeDatabaseDirPath(DatabaseKey::fromProfile(profile), 1);
  ASSERT_TRUE(QDir().mkpath(folder));
  // Its tab goes first, and with it the profile's connection and everything that reads it.
  const auto cleanUp = qScopeGuard([&] {
    profile->setActive(false);
    nextTurns();
    config->deleteProfile(QStringLiteral("Foreign"));
    nextTurns();
    QDir(folder).removeRecursively();
  });
  {
    SQLiteDatabase foreign(folder + QLatin1Char('/') + CacheFolder::databaseFileName());
    foreign.exec(QStringLiteral("CREATE TABLE USER (X INTEGER)"));
  }

  NestedLoopWatch loops;
  MainWindow* window = rebuiltMainWindow();
  ASSERT_NE(window, nullptr) << "no window came";
  QWidget* tab = window->centralTabWidget()->findWidgetByProfile(profile);
  ASSERT_NE(tab, nullptr);
  EXPECT_FALSE(WelcomeWidget::isWelcomeWidget(tab));
  QMessageBox* notice = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    notice = window->findChild<QMessageBox*>(QStringLiteral("DamagedCacheNotice"));
    return notice && notice->isVisible();
  }));
  EXPECT_TRUE(notice->text().contains(QStringLiteral("“Foreign” was damaged"))) << notice->text().toStdString();
  EXPECT_EQ(QDir(folder).entryList({CacheFolder::databaseFileName() + QStringLiteral(".damaged-*")}).size(), 1);
  nextTurns();
  EXPECT_EQ(boxes()->box(Kind::Failure), nullptr);
  EXPECT_EQ(loops.modalsSeen(), 0);
  notice->done(QMessageBox::Ok);
}

// alice and bob on the peer, both in the room General, the peer's authority trusted for the test;
// each fixture adds what its tests need before it starts the peer.
class AliceAndBobOnThePeerTest : public DataLayerFailuresTest {
 protected:
  static constexpr qint64 kBobId = 502;
  static constexpr qint64 kGeneralRoomId = 2001;

  void SetUp() override {
    DataLayerFailuresTest::SetUp();
    // Loaded before the peer's authority is added: a later load would put the defaults back.
    CaCertificateLoader::ensureExtraCaCertificatesLoaded();
    trust = std::make_unique<PeerAuthorityTrust>(PeerCertificates::forTestRun().authorityCertificate());
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    peer->addAccount(QStringLiteral("bob"), QStringLiteral("bob-Pa55word-4410"), kBobId);
    peer->addRoom(PeerRoom{kGeneralRoomId, QStringLiteral("General"), true, {kAliceId, kBobId}});
  }

  // The peer answering ping-times requests, listening.
  void startThePeer() {
    answerPingTimesRequests(*peer);
    ASSERT_TRUE(peer->start());
  }

  // alice's profile "Work" closed, everything that reads it gone, and the peer with it.
  void leaveWorkAndStopThePeer() {
    if (Profile* profile = Config::global()->findProfile(QStringLiteral("Work"))) profile->setActive(false);
    nextTurns();
    peer.reset();
  }

  std::unique_ptr<PeerAuthorityTrust> trust;
  std::unique_ptr<ProtocolPeer> peer;
  MainWindow* window = nullptr;
};

// alice's window against the peer, with the room General open, while bob sends a burst of
// messages and alice's database has no page left to grow by.
class FullDiskBurstTest : public AliceAndBobOnThePeerTest {
 protected:
  static constexpr int kEarlier = 5;
  static constexpr int kBurst = 300;

  void SetUp() override {
    AliceAndBobOnThePeerTest::SetUp();
    for (int i = 0; i < kEarlier; ++i)
      peer->postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("Earlier %1").arg(i));
    ASSERT_NO_FATAL_FAILURE(startThePeer());
    // Before the profile's database is opened, which then goes through it.
    disk = std::make_unique<test_support::FullDisk>();
  }

  void TearDown() override {
    leaveWorkAndStopThePeer();
    disk.reset();
    DataLayerFailuresTest::TearDown();
  }

  // alice's profile alone, logged in through its form, synchronised, General open at its history
  // of that many messages.
  text_message_pane_impl::TextMessageStackView* logInAndOpenGeneral(int messages = kEarlier) {
    mainWidget = logInThroughTheForm(peer->serverAddress(), &window);
    if (!mainWidget) return nullptr;
    room_widget_impl::RoomWidgetImpl* room = shell_test::openRoomFromNavigationPane(mainWidget, kGeneralRoomId);
    if (!room) return nullptr;
    text_message_pane_impl::TextMessageStackView* history = shell_test::historyOf(room);
    waitUntil([&] { return shownMessages(history) == messages; }, 20'000);
    return history;
  }

  // The messages the history shows, one item each.
  static int shownMessages(const text_message_pane_impl::TextMessageStackView* history) {
    int shown = 0;
    for (int i = 0; i < history->itemCount(); ++i) {
      if (dynamic_cast<text_message_pane_impl::TextMessageWidgetStackViewItem*>(history->itemAt(i))) ++shown;
    }
    return shown;
  }

  // The history's messages whose record the profile has, which their widgets show.
  int messagesWithTheirRecord(const text_message_pane_impl::TextMessageStackView* history) const {
    TextMessageEngine* engine = mainWidget->viewContext()->model()->engine()->textMessageEngine();
    int held = 0;
    for (int i = 0; i < history->itemCount(); ++i) {
      const auto* item = dynamic_cast<text_message_pane_impl::TextMessageWidgetStackViewItem*>(history->itemAt(i));
      if (item && !engine->findTextMessageByTextMessageId(item->textMessageId()).isNull()) ++held;
    }
    return held;
  }

  StorageImpl* databaseStorage() const {
    // The engine holds the storage, below the model of the view context.
    for (QObject* object : mainWidget->viewContext()->findChildren<QObject*>()) {
      if (auto* storage = dynamic_cast<StorageImpl*>(object)) return storage;
    }
    return nullptr;
  }

  // No page left for the database to grow by, as on a full disk.
  static void fillTheDatabase(StorageImpl* storage) {
    SQLiteStatementWrapper pages(QStringLiteral("PRAGMA page_count"), storage->database());
    ASSERT_TRUE(pages.nextRow());
    storage->database()->exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.nextInt64()));
  }

  // And no room left inside its pages either, for a write as small as one row.
  static void fillTheDatabaseToTheBrim(StorageImpl* storage) {
    storage->database()->exec(QStringLiteral("CREATE TABLE TEST_FILLER (BYTES BLOB)"));
    fillTheDatabase(storage);
    for (int size = 4000; size > 0; size /= 2) {
      try {
        for (;;) storage->database()->exec(QStringLiteral("INSERT INTO TEST_FILLER VALUES (zeroblob(%1))").arg(size));
      } catch (const DataLayerException& exception) {
        ASSERT_TRUE(exception.isDiskFull()) << exception.toString().toStdString();
      }
    }
  }

  // A disk without room, as the database meets it: every write to its files refused, the log's as
  // much as the database's, and no page left within its own limit, so that the window's look for
  // room finds none either.
  void fillTheDisk(StorageImpl* storage) {
    fillTheDatabase(storage);
    disk->fill(QFileInfo(storage->databaseFilePathName()).absolutePath());
  }

  long long storedMessagesOfGeneral() const {
    SQLiteStatementWrapper count(QStringLiteral("SELECT COUNT(*) FROM TEXT_MESSAGE WHERE ROOM_ID = 2001"),
                                 databaseStorage()->database());
    return count.nextRow() ? count.nextInt64() : -1;
  }

  std::unique_ptr<test_support::FullDisk> disk;
  MainWidget* mainWidget = nullptr;
};

TEST_F(FullDiskBurstTest, OneBoxTellsItTheWindowAnswersAndOnceThereIsRoomEveryMessageIsKept) {
  text_message_pane_impl::TextMessageStackView* history = logInAndOpenGeneral();
  ASSERT_NE(history, nullptr);
  ASSERT_EQ(shownMessages(history), kEarlier);
  StorageImpl* storage = databaseStorage();
  ASSERT_NE(storage, nullptr);
  ASSERT_EQ(storedMessagesOfGeneral(), kEarlier);
  fillTheDatabase(storage);

  NestedLoopWatch loops;
  bool typingSeen = false;
  QObject::connect(mainWidget->viewContext()->network(), &Network::networkMessage, window,
                   [&](const NetworkMessage& message) {
                     if (message.type() == NetworkMessageType::TypingStateBroadcast) typingSeen = true;
                   });
  for (int i = 0; i < kBurst; ++i)
    peer->postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("Burst %1 ").arg(i) + QString(400, QLatin1Char('w')));
  // Comes after the burst and is no new message: the waiting ones are stored before it is handled.
  peer->sendTypingState(kBobId, kGeneralRoomId, true);
  ASSERT_TRUE(waitUntil([&] { return typingSeen; }, 60'000)) << "the message after the failed ones did not come";
  nextTurns();

  ASSERT_LT(storedMessagesOfGeneral(), kEarlier + kBurst) << "the page limit never bit";
  // Every message that arrived shows, from memory where the database could not keep it.
  EXPECT_EQ(shownMessages(history), kEarlier + kBurst);
  EXPECT_EQ(messagesWithTheirRecord(history), kEarlier + kBurst);
  EXPECT_EQ(shownMessageBoxes().size(), 1);
  ASSERT_NE(boxes()->box(Kind::DiskFull), nullptr);
  EXPECT_GE(boxes()->count(Kind::DiskFull), 2);
  EXPECT_EQ(loops.deepestLoop(), 0) << "an event loop ran inside another";
  EXPECT_EQ(loops.modalsSeen(), 0);
  writeScreenshot(window, QStringLiteral("full-disk-burst"));

  // The window answers: its File menu opens.
  QMenuBar* menuBar = window->findChild<QMenuBar*>();
  ASSERT_NE(menuBar, nullptr);
  QAction* file = menuBar->actions().value(0);
  ASSERT_TRUE(file && file->menu());
  const QPoint onFile = menuBar->actionGeometry(file).center();
  QTest::mouseClick(menuBar, Qt::LeftButton, {}, onFile);
  EXPECT_TRUE(waitUntil([&] { return file->menu()->isVisible(); }));
  file->menu()->close();

  // Room again: the next look finds it, and a synchronisation pass fetches what was not kept.
  storage->database()->exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
  {
    ManualUtcClock clock(UtcClock::nowMillis());
    clock.advance(FullDiskRecovery::ProbeIntervalMillis);
    GreenTimerContext::instanceForCurrentThread()->onService();
  }
  Controller* controller = mainWidget->viewContext()->controller();
  ASSERT_TRUE(waitUntil([&] { return storedMessagesOfGeneral() == kEarlier + kBurst; }, 60'000))
      << storedMessagesOfGeneral() << " of " << kEarlier + kBurst << " kept";
  ASSERT_TRUE(waitUntil([&] { return !controller->syncProgressInfo().isInProgress(); }, 20'000));
  EXPECT_TRUE(waitUntil([&] { return shownMessages(history) == kEarlier + kBurst; }))
      << shownMessages(history) << " of " << kEarlier + kBurst << " shown";
  EXPECT_EQ(loops.modalsSeen(), 0);
}

// The window the user works in, once the window system says so.
bool activate(QWidget* window) {
  window->activateWindow();
  QApplication::setActiveWindow(window);
  return QTest::qWaitForWindowActive(window);
}

// The mouse wheel turned up over the viewport by some notches at once.
void wheelUp(QWidget* viewport, int notches) {
  const QPointF inside(20, 20);
  QWheelEvent wheel(inside, viewport->mapToGlobal(inside), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
}

// The history scrolled back by wheel steps to its first message, as the user does, while the disk
// is full and what came meanwhile is held in memory: every message is reached and read, and its read
// mark reaches the server, while reading writes nothing to the disk: the full disk was told once, as
// the messages came, and is not told again at each step.
TEST_F(FullDiskBurstTest, EveryMessageHeldInMemoryIsReachedByWheelStepsAndReadingTellsNothing) {
  text_message_pane_impl::TextMessageStackView* history = logInAndOpenGeneral();
  ASSERT_NE(history, nullptr);
  StorageImpl* storage = databaseStorage();
  ASSERT_NE(storage, nullptr);
  fillTheDisk(storage);
  bool typingSeen = false;
  QObject::connect(mainWidget->viewContext()->network(), &Network::networkMessage, window,
                   [&](const NetworkMessage& message) {
                     if (message.type() == NetworkMessageType::TypingStateBroadcast) typingSeen = true;
                   });
  QList<qint64> burstIds;
  for (int i = 0; i < kBurst; ++i) {
    burstIds.append(peer->postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("Burst %1 ").arg(i) +
                                                                       QString(400, QLatin1Char('w')))
                        .textMessageId());
  }
  peer->sendTypingState(kBobId, kGeneralRoomId, true);
  ASSERT_TRUE(waitUntil([&] { return typingSeen; }, 60'000)) << "the message after the burst did not come";
  nextTurns();
  ASSERT_EQ(storedMessagesOfGeneral(), kEarlier) << "the disk kept some of the burst";
  ASSERT_EQ(shownMessages(history), kEarlier + kBurst);
  ASSERT_EQ(shownMessageBoxes().size(), 1);
  ASSERT_NE(boxes()->box(Kind::DiskFull), nullptr);
  // The user reads the box, closes it and is back in the window, whose bubbles fade as they are read.
  boxes()->box(Kind::DiskFull)->done(QMessageBox::Ok);
  nextTurns();
  ASSERT_TRUE(activate(window));
  test_support::ManualAnimationDriver fades;
  fades.install();
  const auto uninstall = qScopeGuard([&] { fades.uninstall(); });
  const int refusedBefore = test_support::FullDisk::refusedWrites();

  QSet<qint64> reached;
  QStringList boxesAfterward;
  int steps = 0;
  const auto lookAtTheWindow = [&] {
    for (int i = 0; i < history->itemCount(); ++i) {
      auto* item = dynamic_cast<text_message_pane_impl::TextMessageWidgetStackViewItem*>(history->itemAt(i));
      if (item && item->widget() && item->widget()->isVisible()) reached.insert(item->textMessageId());
    }
    for (QMessageBox* box : shownMessageBoxes()) {
      boxesAfterward << QStringLiteral("step %1: %2").arg(steps).arg(box->detailedText() + box->text());
      box->done(QMessageBox::Ok);
      activate(window);
    }
  };
  // A bound far above the steps the history needs.
  for (; history->verticalOffset() > 0 && steps < 3000; ++steps) {
    // Two notches a step, as a wheel turned briskly sends them.
    wheelUp(history->viewport(), 2);
    // Long enough for a bubble in view to fade and be marked read.
    fades.advanceBy(1600);
    QCoreApplication::processEvents();
    lookAtTheWindow();
  }
  EXPECT_EQ(history->verticalOffset(), 0) << "stopped after " << steps << " wheel steps";
  EXPECT_EQ(reached.size(), kEarlier + kBurst);
  EXPECT_EQ(boxesAfterward, QStringList());
  EXPECT_EQ(test_support::FullDisk::refusedWrites(), refusedBefore) << "reading wrote to the full disk";

  // Read here, and at the server, which has the marks from memory.
  const UnreadTextMessagesSummary& unread = mainWidget->viewContext()->model()->unreadTextMessagesSummary();
  EXPECT_TRUE(waitUntil([&] { return unread.unreadTextMessagesByRoomCount(kGeneralRoomId) == 0; }))
      << unread.unreadTextMessagesByRoomCount(kGeneralRoomId) << " unread";
  // Each mark reaches the server from memory, one batch a turn of the outbox: those not sent yet
  // are still in it, none lost.
  const auto readAtThePeer = [&](qint64 id) {
    return peer->store().textMessage(id).properties().textMessageReadTimestamps().contains(kAliceId);
  };
  EXPECT_TRUE(waitUntil([&] { return readAtThePeer(burstIds.last()); }, 20'000));
  QSet<qint64> waiting;
  LocalDataItemEngine* outbox = mainWidget->viewContext()->model()->engine()->localDataItemEngine();
  for (const LocalDataItem& batch :
       outbox->localDataItemsByDataType(LocalDataItemDataType::TextMessagesReadTimestamps, -1)) {
    for (const qint64 id : batch.dataAsTextMessagesReadTimestamps().keys()) waiting.insert(id);
  }
  QList<qint64> lost;
  for (const qint64 id : burstIds) {
    if (!readAtThePeer(id) && !waiting.contains(id)) lost.append(id);
  }
  EXPECT_EQ(lost, QList<qint64>());
  lookAtTheWindow();
  EXPECT_EQ(boxesAfterward, QStringList());
}

// Read marks whose answer comes as the disk fills: the answered batch, which the full disk would
// keep in the outbox at every try to delete it, is gone from it and not sent again and again, each
// time with the server's echo that fails to be written once more.
TEST_F(FullDiskBurstTest, ReadMarksAnsweredAsTheDiskFillsAreNotSentAgainAndAgain) {
  text_message_pane_impl::TextMessageStackView* history = logInAndOpenGeneral();
  ASSERT_NE(history, nullptr);
  StorageImpl* storage = databaseStorage();
  ASSERT_NE(storage, nullptr);
  const short readMarks = NetworkMessageType::SetTextMessagesReadTimestampsRequest;
  // Handled and answered by the peer before the client hears the answer.
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, window, [&](quint64, short type) {
    if (type == readMarks && peer->receivedCount(readMarks) == 1) fillTheDisk(storage);
  });
  int batches = 0;
  QObject::connect(mainWidget->viewContext()->model()->engine(), &Engine::engineEvent, window,
                   [&](const EngineEvent& event) {
                     if (event.type() == EngineEventType::LocalDataItemCreated) ++batches;
                   });
  ASSERT_TRUE(activate(window));
  test_support::ManualAnimationDriver fades;
  fades.install();
  const auto uninstall = qScopeGuard([&] { fades.uninstall(); });
  // bob's earlier messages fade in view and are read.
  ASSERT_TRUE(waitUntil([&] {
    fades.advanceBy(100);
    return peer->receivedCount(readMarks) > 0;
  }));

  // Every batch answered is out of the outbox, and stays out once no write is pending.
  LocalDataItemEngine* outbox = mainWidget->viewContext()->model()->engine()->localDataItemEngine();
  const auto isEveryBatchAnsweredAndGone = [&] {
    return !storage->database()->isInTransaction() &&
           outbox->localDataItemsByDataType(LocalDataItemDataType::TextMessagesReadTimestamps, -1).isEmpty();
  };
  EXPECT_TRUE(waitUntil(isEveryBatchAnsweredAndGone, 10'000)) << peer->receivedCount(readMarks) << " sent";
  EXPECT_GT(test_support::FullDisk::refusedWrites(), 0) << "the disk did not fill in time";
  // Each batch once, and the one answered as the full disk was being found out once more at most.
  EXPECT_LE(peer->receivedCount(readMarks), batches + 1);
}

// The state its widgets show of the attachment, once one shows it.
attachment_widget_impl::AttachmentStateWatcher* stateWatcherOf(QWidget* window, qint64 attachmentId) {
  for (auto* watcher : window->findChildren<attachment_widget_impl::AttachmentStateWatcher*>()) {
    if (watcher->attachmentId() == attachmentId) return watcher;
  }
  return nullptr;
}

// A file that arrives while the database has no room: its attachment shows what it is, from
// memory, and a download of it onto a disk with no room either says why in the attachment's place.
TEST_F(FullDiskBurstTest, AnAttachmentArrivingOnAFullDiskShowsWhatItIsAndItsDownloadSaysWhyItFails) {
  ASSERT_NE(logInAndOpenGeneral(), nullptr);
  StorageImpl* storage = databaseStorage();
  ASSERT_NE(storage, nullptr);
  fillTheDatabaseToTheBrim(storage);
  const TextMessage message = peer->postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("The minutes"));
  const QByteArray content(256 * 1024, 'm');
  // A name long enough that its row needs a page of its own.
  const QString fileName = QStringLiteral("minutes of the review ").repeated(200) + QStringLiteral(".txt");
  const Attachment attachment = peer->seedAttachment(message.textMessageId(), fileName, content, QByteArray(), kBobId);
  peer->announceDataSyncRequired({kAliceId});
  AttachmentEngine* attachments = mainWidget->viewContext()->model()->engine()->attachmentEngine();
  ASSERT_TRUE(waitUntil([&] { return !attachments->findAttachmentByAttachmentId(attachment.attachmentId()).isNull(); },
                        20'000));
  {
    SQLiteStatementWrapper stored(QStringLiteral("SELECT COUNT(*) FROM ATTACHMENT"), storage->database());
    ASSERT_TRUE(stored.nextRow());
    ASSERT_EQ(stored.nextInt64(), 0) << "the page limit did not bite";
  }
  attachment_widget_impl::AttachmentStateWatcher* watcher = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (watcher = stateWatcherOf(window, attachment.attachmentId())) != nullptr; }));
  EXPECT_TRUE(waitUntil([&] {
    return watcher->state() == attachment_widget_impl::ReadyForDownloadFromServerToClient;
  })) << watcher->displayState().toStdString();
  EXPECT_EQ(watcher->displayState(), DataSizeFormatter::format(content.size()));

  {
    test_support::FileSizeLimit fullDisk(0);
    attachment_widget_impl::AttachmentDownloadHelper(attachment.attachmentId(), mainWidget->viewContext()).run();
    EXPECT_TRUE(waitUntil([&] { return watcher->state() == attachment_widget_impl::DownloadFromServerToClientFailed; },
                          20'000))
        << watcher->displayState().toStdString();
  }
  EXPECT_FALSE(watcher->downloadFailureText().isEmpty());
  writeScreenshot(window, QStringLiteral("full-disk-attachment"));
}

// Damage of the local database that the running profile meets when the user opens a room: the
// room the list marks is the room shown, whose page says why it shows nothing, and the profile's
// notice tells of the damage once.
class DamagedRoomTest : public AliceAndBobOnThePeerTest {
 protected:
  static constexpr qint64 kOpsRoomId = 2002;
  // Enough of them, and long enough, for General's history to take many pages of the file.
  static constexpr int kBobsMessages = 100;

  void SetUp() override {
    AliceAndBobOnThePeerTest::SetUp();
    peer->addRoom(PeerRoom{kOpsRoomId, QStringLiteral("Ops"), true, {kAliceId, kBobId}});
    // General's history first: its pages come before those of Ops in the file.
    for (int i = 1; i <= kBobsMessages; ++i) {
      peer->postTextMessage(kBobId, kGeneralRoomId,
                            QStringLiteral("Bob's note %1: ").arg(i) + QStringLiteral("the build is green. ").repeated(25));
    }
    peer->postTextMessage(kBobId, kOpsRoomId, QStringLiteral("The deploy is done."));
    ASSERT_NO_FATAL_FAILURE(startThePeer());
    notices = std::make_unique<shell_test::ShownNotices>(QStringLiteral("DamagedCacheNotice"));
  }

  void TearDown() override {
    notices.reset();
    leaveWorkAndStopThePeer();
    DataLayerFailuresTest::TearDown();
  }

  static main_widget_impl::MainWidgetImpl* profileTab(MainWindow* window) {
    return qobject_cast<main_widget_impl::MainWidgetImpl*>(window->centralTabWidget()->widget(0));
  }

  // The widget that shows the room in the rooms' layout, once it is visible.
  static QWidget* shownRoom(MainWidget* mainWidget, qint64 roomId) {
    QWidget* room = nullptr;
    waitUntil([&] { return (room = mainWidget->viewContext()->findRoomWidget(roomId)) && room->isVisible(); });
    return room && room->isVisible() ? room : nullptr;
  }

  static void clickInTheList(MainWidget* mainWidget, qint64 roomId) {
    navigation_pane_impl::RoomItemWidget* item = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (item = shell_test::shownRoomItem(mainWidget, roomId)) != nullptr; }));
    QTest::mouseClick(item, Qt::LeftButton, {}, item->rect().center());
    nextTurns();
  }

  static qint64 roomMarkedInTheList(MainWidget* mainWidget) {
    return MainWidgetUiConfig::getFrom(mainWidget->viewContext()->profile()).currentRoomId();
  }

  // alice logged in, Ops opened and General never, then the profile's tab closed (the client runs
  // on) and General's history damaged beyond its first page, which the opening reads, and before
  // its last two, which the list reads for the room's latest message: only opening General reads
  // it. Then the tab comes again, over the damaged file, with `remembered` the room left open.
  void damageGeneralWhileTheTabIsClosed(qint64 remembered) {
    // No room left open by an earlier test: nothing reads General's history before the damage.
    storeRoomLeftOpen(-1);
    MainWidget* first = logInThroughTheForm(peer->serverAddress(), &window);
    ASSERT_NE(first, nullptr);
    // What an earlier test showed went with its window.
    notices->clear();
    clickInTheList(first, kOpsRoomId);
    ASSERT_NE(shownRoom(first, kOpsRoomId), nullptr);
    path = profileTab(window)->databaseFilePathName();
    ASSERT_EQ(database_damage::queryNumber(path, "SELECT COUNT(*) FROM TEXT_MESSAGE WHERE ROOM_ID = 2001"),
              kBobsMessages);
    CentralTabWidget* tabs = window->centralTabWidget();
    tabs->removeWidget(first);
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(path + "-wal"); }, 20'000)) << "the file is closed";
    const QList<qint64> leaves = database_damage::pagesOf(path, "TEXT_MESSAGE", "leaf");
    ASSERT_GT(leaves.size(), 8);
    for (qsizetype i = 1; i < leaves.size() - 3; ++i) ASSERT_TRUE(database_damage::overwritePage(path, leaves.at(i)));
    storeRoomLeftOpen(remembered);
    tabs->updateFromConfig();
  }

  static void storeRoomLeftOpen(qint64 roomId) {
    Profile* profile = Config::global()->getOrCreateProfile(QStringLiteral("Work"));
    MainWidgetUiConfig ui = MainWidgetUiConfig::getFrom(profile);
    ui.setCurrentRoomId(roomId);
    ui.saveTo(profile);
  }

  QString path;
  std::unique_ptr<shell_test::ShownNotices> notices;
};

TEST_F(DamagedRoomTest, ARoomWhoseHistoryIsDamagedOpensWithAPageThatSaysSoAndTheListAgrees) {
  ASSERT_NO_FATAL_FAILURE(damageGeneralWhileTheTabIsClosed(kOpsRoomId));

  main_widget_impl::MainWidgetImpl* mainWidget = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (mainWidget = profileTab(window)) != nullptr; }, 20'000));
  ASSERT_NE(shownRoom(mainWidget, kOpsRoomId), nullptr) << "the room left open";
  ASSERT_TRUE(waitUntil([&] { return !mainWidget->isBeingBuilt(); }, 20'000));
  nextTurns();
  ASSERT_EQ(notices->count(), 0) << "nothing read General's history yet";

  LogCapture log;
  clickInTheList(mainWidget, kGeneralRoomId);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "disk image is malformed")) << "opening General met the damage";
  EXPECT_EQ(roomMarkedInTheList(mainWidget), kGeneralRoomId);
  QWidget* general = shownRoom(mainWidget, kGeneralRoomId);
  ASSERT_NE(general, nullptr) << "the room marked in the list is the room shown";
  auto* page = dynamic_cast<ui_scheme_widget_impl::DamagedRoomPage*>(general);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(mainWidget->viewContext()->findRoomWidget(kOpsRoomId)->isVisible());
  QStringList texts;
  for (const MLabel* label : page->findChildren<MLabel*>())
    if (label->isVisible()) texts.append(label->text());
  EXPECT_EQ(texts, QStringList({QStringLiteral("General"), ui_scheme_widget_impl::DamagedRoomPage::damagedText()}));
  EXPECT_TRUE(waitUntil([&] {
    return notices->startingWith(main_widget_impl::DamagedCacheNotice::damageFoundText(QStringLiteral("Work")));
  })) << "the profile tells of the damage";
  nextTurns();
  writeScreenshot(window, QStringLiteral("damaged-room-page"));

  // Back to Ops and to General again: each is shown under its own name, the damage told once.
  clickInTheList(mainWidget, kOpsRoomId);
  EXPECT_EQ(roomMarkedInTheList(mainWidget), kOpsRoomId);
  EXPECT_NE(dynamic_cast<room_widget_impl::RoomWidgetImpl*>(shownRoom(mainWidget, kOpsRoomId)), nullptr);
  clickInTheList(mainWidget, kGeneralRoomId);
  EXPECT_EQ(roomMarkedInTheList(mainWidget), kGeneralRoomId);
  EXPECT_EQ(shownRoom(mainWidget, kGeneralRoomId), page);
  nextTurns();
  EXPECT_EQ(notices->count(), 1);
  EXPECT_EQ(boxes()->box(Kind::Failure), nullptr) << "the damage is told in words only";
}

// The same damage met by the room left open while the tab is still being built: the tab is built
// again at once over a new file, as for any damage met while the window is built, and says so.
TEST_F(DamagedRoomTest, ARoomLeftOpenWhoseHistoryIsDamagedHasTheTabBuiltAgainOverANewFile) {
  ASSERT_NO_FATAL_FAILURE(damageGeneralWhileTheTabIsClosed(kGeneralRoomId));
  EXPECT_TRUE(waitUntil([&] {
    return notices->startingWith(main_widget_impl::DamagedCacheNotice::startedAfreshText(QStringLiteral("Work")));
  }, 20'000));
  const QStringList setAside =
      QFileInfo(path).dir().entryList({QFileInfo(path).fileName() + ".damaged-*"}, QDir::Files);
  EXPECT_EQ(setAside.size(), 1) << setAside.join(", ").toStdString();
  main_widget_impl::MainWidgetImpl* mainWidget = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (mainWidget = profileTab(window)) && !mainWidget->isBeingBuilt(); }, 20'000));
  nextTurns();
  // The page has no meta-object of its own: findChildren<T> cannot tell it apart.
  const QList<QWidget*> widgets = window->findChildren<QWidget*>();
  EXPECT_TRUE(std::none_of(widgets.cbegin(), widgets.cend(), [](QWidget* widget) {
    return dynamic_cast<ui_scheme_widget_impl::DamagedRoomPage*>(widget) != nullptr;
  })) << "no page of a room that cannot be shown";
  EXPECT_EQ(notices->count(), 1);
}

// The button of the attachment's state in its standard view, as the user clicks it; null while the
// state shows none.
QWidget* stateButtonOf(attachment_widget_impl::AttachmentStateWatcher* watcher) {
  for (auto* state : watcher->parent()->findChildren<attachment_widget_impl::AttachmentStateWidget*>()) {
    QWidget* control = state->currentControl();
    if (!state->isThumbnailMode() && control && control->isVisible() && qobject_cast<MButton*>(control)) return control;
  }
  return nullptr;
}

// A download clicked twice on a full disk, of a file that came while the disk had no room: each try
// says why in the attachment's place and writes nothing for it, no row that refers to what the disk
// did not keep, and the user is told in words, once, that the disk is full: never a failure's own
// text, whether the box was still open when the file came or already closed.
TEST_F(FullDiskBurstTest, ADownloadClickedTwiceOnAFullDiskIsToldInWordsOnceAndWritesNothing) {
  const struct {
    const char* name;
    bool boxClosedBeforeTheFile;
  } cases[] = {{"the box open", false}, {"the box closed before the file came", true}};
  ASSERT_NE(logInAndOpenGeneral(), nullptr);
  StorageImpl* storage = databaseStorage();
  ASSERT_NE(storage, nullptr);
  fillTheDatabaseToTheBrim(storage);
  fillTheDisk(storage);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    closeBoxes();
    const TextMessage message = peer->postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("The minutes"));
    ASSERT_TRUE(waitUntil([&] { return boxes()->box(Kind::DiskFull) != nullptr; }, 20'000)) << "the full disk untold";
    if (c.boxClosedBeforeTheFile) closeBoxes();
    const Attachment attachment =
        peer->seedAttachment(message.textMessageId(), QStringLiteral("minutes.txt"), QByteArray(256 * 1024, 'm'),
                             QByteArray(), kBobId);
    peer->announceDataSyncRequired({kAliceId});
    attachment_widget_impl::AttachmentStateWatcher* watcher = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (watcher = stateWatcherOf(window, attachment.attachmentId())) != nullptr; },
                          20'000));
    ASSERT_TRUE(waitUntil(
        [&] { return watcher->state() == attachment_widget_impl::ReadyForDownloadFromServerToClient; }))
        << watcher->displayState().toStdString();
    nextTurns();
    ASSERT_EQ(shownMessageBoxes().size(), 1);
    ASSERT_NE(boxes()->box(Kind::DiskFull), nullptr);
    const int toldBefore = boxes()->count(Kind::DiskFull);
    const int refusedBefore = test_support::FullDisk::refusedWrites();
    // A try ends as its download fails and its task goes.
    int triesEnded = 0;
    const QMetaObject::Connection ends = QObject::connect(
        mainWidget->viewContext()->model()->engine(), &Engine::engineEvent, window, [&](const EngineEvent& event) {
          if (event.type() == EngineEventType::AttachmentDownloadTaskDeleted) ++triesEnded;
        });
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(ends); });

    for (int click = 0; click < 2; ++click) {
      SCOPED_TRACE(click);
      QWidget* button = nullptr;
      ASSERT_TRUE(waitUntil([&] { return (button = stateButtonOf(watcher)) != nullptr; }));
      // No room for the file either.
      test_support::FileSizeLimit fullDisk(0);
      if (click == 0) {
        QTest::mouseClick(button, Qt::LeftButton);
      } else {
        // The failed download's mark is only a mark: the second try is a download of its own.
        QTest::mouseClick(button, Qt::LeftButton);
        nextTurns();
        EXPECT_EQ(triesEnded, 1) << "the error mark started a download";
        attachment_widget_impl::AttachmentDownloadHelper(attachment.attachmentId(), mainWidget->viewContext()).run();
      }
      EXPECT_TRUE(waitUntil(
          [&] {
            return triesEnded == click + 1 &&
                   watcher->state() == attachment_widget_impl::DownloadFromServerToClientFailed &&
                   !watcher->downloadFailureText().isEmpty();
          },
          20'000))
          << watcher->displayState().toStdString();
    }
    EXPECT_EQ(test_support::FullDisk::refusedWrites(), refusedBefore) << "a try wrote to the full disk";
    EXPECT_EQ(boxes()->box(Kind::Failure), nullptr)
        << boxes()->box(Kind::Failure)->text().toStdString();
    ASSERT_EQ(shownMessageBoxes().size(), 1);
    QMessageBox* told = boxes()->box(Kind::DiskFull);
    ASSERT_NE(told, nullptr);
    EXPECT_TRUE(told->text().startsWith(QStringLiteral("The disk is full."))) << told->text().toStdString();
    EXPECT_EQ(boxes()->count(Kind::DiskFull), toldBefore) << "a try was told as a failure of its own";
  }
  writeScreenshot(window, QStringLiteral("full-disk-download-twice"));
}

// The display language chosen in the language menu: the application object stores it and puts a
// new main window in the place of the old one, whose every text is built in that language, and
// the process goes on.
TEST_F(DataLayerFailuresTest, AnotherDisplayLanguageReplacesTheMainWindowAndTheClientGoesOn) {
  ASSERT_NE(rebuiltMainWindow(), nullptr);
  QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
  const auto switchTo = [](Tr::LanguageId language) -> MainWindow* {
    const QPointer<MainWindow> before = ClientApplication::global()->mainWindow();
    ClientApplication::global()->setDisplayLanguage(language);
    MainWindow* window = nullptr;
    waitUntil(
        [&] {
          window = ClientApplication::global()->mainWindow();
          return before.isNull() && window && window->isVisible();
        },
        20'000);
    return before.isNull() ? window : nullptr;
  };
  const auto restore = qScopeGuard([&] { switchTo(Tr::English); });

  MainWindow* german = switchTo(Tr::German);
  ASSERT_NE(german, nullptr) << "the old window goes and a new one comes";
  EXPECT_EQ(Tr::displayLanguage(), Tr::German);
  EXPECT_EQ(GeneralConfig::getFrom(Config::global()).languageCode(), Tr::German);
  EXPECT_EQ(german->appContext()->globalActions()->quitAction()->text(), QStringLiteral("Anwendung beenden"));
  nextTurns();
  EXPECT_EQ(quitting.count(), 0) << "the client keeps running";
}

// A message of four pictures, each downloaded and shown as its picture, and the display language
// chosen in the language menu: the window built anew shows each of them as its picture from the
// start, never as a plain file's panel while the pictures are read again.
class PicturesAcrossALanguageTest : public FullDiskBurstTest {
 protected:
  void SetUp() override {
    FullDiskBurstTest::SetUp();
    const TextMessage message = peer->postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("Four pictures"));
    const QList<QColor> colors{Qt::darkGreen, Qt::darkBlue, Qt::darkRed, Qt::darkCyan};
    for (int i = 0; i < colors.size(); ++i) {
      pictures.append(peer->seedAttachment(message.textMessageId(), QStringLiteral("photo-%1.png").arg(i + 1),
                                           plain_pictures::pngOf(QSize(900, 600), colors.at(i)),
                                           plain_pictures::pngOf(QSize(120, 80), Qt::yellow), kBobId)
                          .attachmentId());
    }
  }

  // What each picture's widget in the window shows, in order: "picture", "file" (its panel), or
  // "none" while it has no widget there.
  QStringList tilesOf(QWidget* shown) const {
    QStringList tiles;
    for (qint64 id : pictures) {
      QString tile = QStringLiteral("none");
      for (QWidget* child : shown->findChildren<QWidget*>()) {
        auto* widget = dynamic_cast<attachment_widget_impl::AttachmentWidgetImpl*>(child);
        auto* view = widget && widget->attachmentId() == id
                         ? dynamic_cast<attachment_widget_impl::AttachmentStandardViewWidget*>(widget->currentView())
                         : nullptr;
        if (view) tile = view->thumbnail()->isVisibleTo(view) ? QStringLiteral("picture") : QStringLiteral("file");
      }
      tiles.append(tile);
    }
    return tiles;
  }

  static QStringList allPictures() { return QStringList(4, QStringLiteral("picture")); }

  bool allDownloaded() const {
    AttachmentDownloadTaskEngine* tasks = mainWidget->viewContext()->model()->engine()->attachmentDownloadTaskEngine();
    return std::all_of(pictures.begin(), pictures.end(), [tasks](qint64 id) {
      return tasks->findAttachmentDownloadTaskByAttachmentId(id).state() == AttachmentDownloadTaskState::Completed;
    });
  }

  QList<qint64> pictures;
};

// Every picture attachment's panel that comes into view, wherever it is.
class PanelShowWatch : public QObject {
 public:
  explicit PanelShowWatch(const QList<qint64>& ids) : m_ids(ids) { qApp->installEventFilter(this); }
  ~PanelShowWatch() override { qApp->removeEventFilter(this); }
  const QList<qint64>& shown() const { return m_shown; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !dynamic_cast<attachment_widget_impl::AttachmentStandardPanelWidget*>(watched))
      return false;
    for (QObject* ancestor = watched->parent(); ancestor; ancestor = ancestor->parent()) {
      auto* widget = dynamic_cast<attachment_widget_impl::AttachmentWidgetImpl*>(ancestor);
      if (widget && m_ids.contains(widget->attachmentId())) {
        m_shown.append(widget->attachmentId());
        break;
      }
    }
    return false;
  }

 private:
  QList<qint64> m_ids;
  QList<qint64> m_shown;
};

TEST_F(PicturesAcrossALanguageTest, TheRebuiltWindowShowsEveryPictureAsAPictureAtOnce) {
  ASSERT_NE(logInAndOpenGeneral(kEarlier + 1), nullptr);
  ASSERT_TRUE(waitUntil([&] { return allDownloaded() && tilesOf(window) == allPictures(); }, 20'000))
      << tilesOf(window).join(',').toStdString();
  const QPointer<MainWindow> before = window;
  const auto restore = qScopeGuard([&] {
    const QPointer<MainWindow> german = ClientApplication::global()->mainWindow();
    ClientApplication::global()->setDisplayLanguage(Tr::English);
    waitUntil([&] { return german.isNull() && ClientApplication::global()->mainWindow(); }, 20'000);
  });

  PanelShowWatch panels(pictures);
  QAction* language = window->appContext()->globalActions()->setDisplayLanguageAction();
  language->trigger();
  QAction* german = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    for (QAction* row : top->findChildren<QAction*>()) {
      if (top->isVisible() && row->property("LanguageCode").toInt() == int(Tr::German)) german = row;
    }
  }
  ASSERT_NE(german, nullptr) << "the language menu offers German";
  german->trigger();

  // The new window's profile opens General where it was, from its local data.
  MainWidget* rebuilt = nullptr;
  ASSERT_TRUE(waitUntil(
      [&] {
        MainWindow* now = ClientApplication::global()->mainWindow();
        rebuilt = before.isNull() && now ? qobject_cast<MainWidget*>(now->centralTabWidget()->widget(0)) : nullptr;
        return rebuilt && !tilesOf(rebuilt).contains(QStringLiteral("none"));
      },
      20'000))
      << "the old window gone: " << before.isNull() << ", tiles "
      << (rebuilt ? tilesOf(rebuilt).join(',').toStdString() : std::string());
  EXPECT_EQ(Tr::displayLanguage(), Tr::German);
  EXPECT_EQ(tilesOf(rebuilt).join(',').toStdString(), allPictures().join(',').toStdString());
  EXPECT_EQ(panels.shown(), QList<qint64>()) << "a picture drawn as a plain file in the new window";
  writeScreenshot(rebuilt->window(), QStringLiteral("pictures-after-a-language-switch"));
}

}  // namespace
}  // namespace client_application_test
