// The store over the in-memory keyring, answering at once, and over a back end that answers on a
// later turn of its thread's event loop, as the system's secret service does.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

#include "platform/secret_store/SecretStore.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "support/ChildOnlyCases.h"

namespace {

const QString kService = QStringLiteral("Quelda Client");

// Answers every call on a later turn of the calling thread's event loop.
class DeferredBackend : public SecretStoreBackend {
 public:
  explicit DeferredBackend(std::shared_ptr<VirtualKeyring> keyring) : m_inner(std::move(keyring)) {}

  // The arguments are captured by value, because the caller's references may be gone by the time
  // the call runs.
  void read(const QString& service, const QString& key, ReadCallback done) override {
    later([this, service, key, done] { m_inner.read(service, key, done); });
  }
  void write(const QString& service, const QString& key, const QString& secret, Callback done) override {
    later([this, service, key, secret, done] { m_inner.write(service, key, secret, done); });
  }
  void remove(const QString& service, const QString& key, Callback done) override {
    later([this, service, key, done] { m_inner.remove(service, key, done); });
  }
  void isKeptForGood(const QString& service, const QString& key, KeptCallback done) override {
    later([this, service, key, done] { m_inner.isKeptForGood(service, key, done); });
  }

 private:
  // Posts the call to the context object, whose thread runs it; destroying that object drops the
  // calls still waiting.
  void later(std::function<void()> call) {
    // Made at the first call and not in the constructor, so that it belongs to the thread that
    // uses the back end rather than to the test's thread that built it.
    if (!m_context) m_context = std::make_unique<QObject>();
    QTimer::singleShot(0, m_context.get(), std::move(call));
  }

  VirtualSecretStoreBackend m_inner;
  // Declared after m_inner and so destroyed before it: no waiting call can reach an inner back end
  // that is gone.
  std::unique_ptr<QObject> m_context;
};

enum class Answer { AtOnce, Later };

// Each case runs once per Answer value, so an expectation here must hold for both kinds of back
// end.
class SecretStoreTest : public ::testing::TestWithParam<Answer> {
 protected:
  // Shared with the back ends, so a case can prepare it before a store exists and inspect it after
  // the store has closed.
  std::shared_ptr<VirtualKeyring> keyring = std::make_shared<VirtualKeyring>();

  // Every store made in one case works on the same keyring, so a second call stands for the next
  // start of the program.
  std::unique_ptr<SecretStore> newStore() {
    std::unique_ptr<SecretStoreBackend> backend;
    if (GetParam() == Answer::AtOnce) {
      backend = std::make_unique<VirtualSecretStoreBackend>(keyring);
    } else {
      backend = std::make_unique<DeferredBackend>(keyring);
    }
    return std::make_unique<SecretStore>(kService, std::move(backend));
  }
};

// Repeated changes to one key show the order: "b/login" is written, removed and written again, so
// any reordering would leave the wrong value or no entry.
TEST_P(SecretStoreTest, ChangesAreCarriedOutInCallOrderAndReadBack) {
  auto store = newStore();
  store->write("a/login", "first");
  store->write("a/login", "second");
  store->write("b/login", "p & q = r # s + t u");
  store->remove("b/login");
  store->write("b/login", "again");
  store->write("c/login", "");
  ASSERT_TRUE(store->waitForPendingChanges());

  EXPECT_EQ(keyring->secret(kService, "a/login"), "second");
  EXPECT_EQ(keyring->keys(kService), QStringList({"a/login", "b/login", "c/login"}));
  const QHash<QString, QString> secrets = store->read({"a/login", "b/login", "c/login", "missing/login"});
  EXPECT_EQ(secrets.value("a/login"), "second");
  EXPECT_EQ(secrets.value("b/login"), "again");
  // An empty secret is still an entry, unlike a key that was never written, so its presence is
  // checked apart from its value.
  ASSERT_TRUE(secrets.contains("c/login"));
  EXPECT_TRUE(secrets.value("c/login").isEmpty());
  EXPECT_FALSE(secrets.contains("missing/login"));
  EXPECT_TRUE(store->canKeepSecrets());
}

// There is no wait between the writes and the read. A read that overtook the queue would give a
// number below 199, or nothing.
TEST_P(SecretStoreTest, ReadWaitsForTheChangesQueuedBeforeIt) {
  auto store = newStore();
  for (int i = 0; i < 200; ++i) store->write("k", QString::number(i));
  EXPECT_EQ(store->read({"k"}).value("k"), "199");
}

TEST_P(SecretStoreTest, MoveTakesTheSecretAlongAndNeverInheritsAStaleOne) {
  keyring->setSecret(kService, "old/login", "secret");
  keyring->setSecret(kService, "stale/login", "left by a deleted profile");
  auto store = newStore();
  store->move("old/login", "new/login");
  // The source has no entry but the target has an old one. The move must empty the target, or a
  // new profile would take over a deleted profile's secret.
  store->move("nothing/login", "stale/login");
  ASSERT_TRUE(store->waitForPendingChanges());
  EXPECT_EQ(keyring->keys(kService), QStringList({"new/login"}));
  EXPECT_EQ(keyring->secret(kService, "new/login"), "secret");
}

TEST_P(SecretStoreTest, WithoutSecretServiceNothingIsKeptAndTheStoreSaysSo) {
  keyring->setSecretServiceAvailable(false);
  auto store = newStore();
  QSignalSpy changed(store.get(), &SecretStore::canKeepSecretsChanged);
  // The store assumes that secrets can be kept until an answer says otherwise.
  EXPECT_TRUE(store->canKeepSecrets());  // nothing asked yet

  store->write("a/login", "secret");
  ASSERT_TRUE(store->waitForPendingChanges());
  EXPECT_FALSE(store->canKeepSecrets());
  EXPECT_EQ(store->lastStatus(), SecretStoreStatus::NoSecretService);
  EXPECT_TRUE(store->read({"a/login"}).isEmpty());
  // The spy waits for a new emission, so the signal must come through this thread's event loop
  // after the calls above have returned. The write and the read both met the missing service, yet
  // one signal is expected.
  ASSERT_TRUE(changed.wait(5000));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_FALSE(changed.at(0).at(0).toBool());

  // The service comes (back): the next answer says so once.
  keyring->setSecretServiceAvailable(true);
  store->write("a/login", "secret");
  ASSERT_TRUE(store->waitForPendingChanges());
  EXPECT_TRUE(store->canKeepSecrets());
  ASSERT_TRUE(changed.wait(5000));
  EXPECT_EQ(changed.count(), 2);
  EXPECT_TRUE(changed.at(1).at(0).toBool());
  EXPECT_EQ(keyring->secret(kService, "a/login"), "secret");
}

// Nothing waits for the changes inside the block, so the store's destructor has to finish them: 50
// writes and one removal leave 49 keys. The counts also show that no change was dropped or carried
// out twice.
TEST_P(SecretStoreTest, ClosingTheStoreCarriesOutWhatWasQueued) {
  {
    auto store = newStore();
    for (int i = 0; i < 50; ++i) store->write(QString("p%1/login").arg(i), "x");
    store->remove("p0/login");
  }
  EXPECT_EQ(keyring->keys(kService).size(), 49);
  EXPECT_EQ(keyring->writeCount(), 50);
  EXPECT_EQ(keyring->removeCount(), 1);
}

// What readLater handed over, once.
struct ReadAnswer {
  int calls = 0;
  QHash<QString, QString> secrets;
  // Starts with a status that no case expects, so an answer that left it unset would be noticed.
  SecretStoreStatus status = SecretStoreStatus::NotFound;
  QSet<QString> keptForTheSessionOnly;
  QThread* thread = nullptr;

  // The callback writes through this object, which therefore has to outlive the reading or the
  // context given with it.
  SecretStore::ReadDone recorder() {
    return [this](const QHash<QString, QString>& given, SecretStoreStatus answer, const QSet<QString>& sessionOnly) {
      ++calls;
      secrets = given;
      status = answer;
      keptForTheSessionOnly = sessionOnly;
      thread = QThread::currentThread();
    };
  }
  // Runs the event loop while it waits, since the answer is delivered through it; false after five
  // seconds without one.
  bool waitForCall() {
    return QTest::qWaitFor([this] { return calls > 0; }, 5000);
  }
};

TEST_P(SecretStoreTest, ReadLaterAnswersOnTheCallersThreadAfterTheChangesQueuedBefore) {
  auto store = newStore();
  store->write("a/login", "first");
  store->write("a/login", "second");
  store->remove("b/login");
  ReadAnswer answer;
  QObject context;
  store->readLater({"a/login", "b/login"}, &context, answer.recorder());
  EXPECT_EQ(answer.calls, 0);  // never within the call
  ASSERT_TRUE(answer.waitForCall());
  EXPECT_EQ(answer.thread, QThread::currentThread());
  EXPECT_EQ(answer.secrets, (QHash<QString, QString>{{"a/login", "second"}}));
  EXPECT_EQ(answer.status, SecretStoreStatus::Ok) << "a key without an entry is no failure";
  EXPECT_TRUE(answer.keptForTheSessionOnly.isEmpty());
  // A second reading ends after this one: had the first been answered twice, it would show here.
  ReadAnswer second;
  store->readLater({}, &context, second.recorder());
  ASSERT_TRUE(second.waitForCall());
  EXPECT_EQ(answer.calls, 1);
}

TEST_P(SecretStoreTest, ReadLaterGivesTheWorstAnswerAndNothingToAContextThatIsGone) {
  struct Case {
    const char* name;
    bool hasService;
    bool refuses;
    SecretStoreStatus expected;
  };
  const Case cases[] = {{"no service", false, false, SecretStoreStatus::NoSecretService},
                        {"refused", true, true, SecretStoreStatus::Failed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The keyring does hold a secret, so the empty result below comes from the failure and not
    // from a missing entry.
    keyring->setSecret(kService, "a/login", "kept");
    keyring->setSecretServiceAvailable(c.hasService);
    keyring->setRefusing(c.refuses);
    auto store = newStore();
    ReadAnswer answer;
    QObject context;
    store->readLater({"a/login", "b/login"}, &context, answer.recorder());
    ASSERT_TRUE(answer.waitForCall());
    EXPECT_TRUE(answer.secrets.isEmpty());
    EXPECT_EQ(answer.status, c.expected);

    ReadAnswer unheard;
    auto gone = std::make_unique<QObject>();
    store->readLater({"a/login"}, gone.get(), unheard.recorder());
    // The context goes before the event loop has had a turn, so the answer cannot have been
    // delivered yet.
    gone.reset();
    ReadAnswer after;
    // A reading without keys is answered too, and after the one before it. Once it arrives, the
    // unheard answer would have come if it were coming at all.
    store->readLater({}, &context, after.recorder());
    ASSERT_TRUE(after.waitForCall());
    EXPECT_EQ(unheard.calls, 0);
    // Both settings are put back, because the cases share one keyring.
    keyring->setSecretServiceAvailable(true);
    keyring->setRefusing(false);
  }
}

// A keyring without a login keyring keeps what it is given in memory only: the reading names the
// keys whose secrets will not outlive the keyring, and only those.
TEST_P(SecretStoreTest, ReadLaterNamesTheSecretsKeptForTheSessionOnly) {
  // Stored before the session-only setting is switched on, so this entry counts as kept for good.
  keyring->setSecret(kService, "kept/login", "on disk");
  keyring->setSessionOnly(true);
  auto store = newStore();
  store->write("session/login", "in memory");
  store->write("session/network-proxy", "in memory too");
  ReadAnswer answer;
  QObject context;
  store->readLater({"kept/login", "session/login", "session/network-proxy", "none/login"}, &context,
                   answer.recorder());
  ASSERT_TRUE(answer.waitForCall());
  // Three of the four keys have an entry; "none/login" is left out of the secrets and of the
  // session-only set alike.
  EXPECT_EQ(answer.secrets.size(), 3);
  EXPECT_EQ(answer.secrets.value("session/login"), "in memory");
  EXPECT_EQ(answer.status, SecretStoreStatus::Ok);
  EXPECT_EQ(answer.keptForTheSessionOnly, (QSet<QString>{"session/login", "session/network-proxy"}));

  // The session ends with the keyring's daemon: the next start finds only what was kept for good.
  store.reset();
  keyring->endSession();
  store = newStore();
  ReadAnswer after;
  store->readLater({"kept/login", "session/login"}, &context, after.recorder());
  ASSERT_TRUE(after.waitForCall());
  EXPECT_EQ(after.secrets, (QHash<QString, QString>{{"kept/login", "on disk"}}));
  EXPECT_TRUE(after.keptForTheSessionOnly.isEmpty());
}

// A locked keyring whose unlock prompt waits for the user: the reading is answered when the
// keyring is, and a store closed before that closes at once, without an answer.
TEST_P(SecretStoreTest, AHeldReadIsAnsweredOnReleaseAndAStoreClosedMeanwhileHearsNothing) {
  keyring->setSecret(kService, "a/login", "before");
  keyring->holdReads();
  auto store = newStore();
  ReadAnswer answer;
  QObject context;
  store->readLater({"a/login"}, &context, answer.recorder());
  // The read has to reach the keyring first; a release before that would have nothing to answer.
  ASSERT_TRUE(QTest::qWaitFor([&] { return keyring->heldReadCount() == 1; }, 5000));
  // Gives an answer posted too early the chance to arrive, so that the zero below means something.
  QCoreApplication::processEvents();
  EXPECT_EQ(answer.calls, 0);
  // Changed while the read is held: getting "unlocked" and not "before" shows that the value is
  // taken at the release.
  keyring->setSecret(kService, "a/login", "unlocked");
  keyring->releaseReads();
  ASSERT_TRUE(answer.waitForCall());
  EXPECT_EQ(answer.secrets.value("a/login"), "unlocked");
  EXPECT_EQ(answer.status, SecretStoreStatus::Ok);

  keyring->holdReads();
  ReadAnswer unheard;
  store->readLater({"a/login"}, &context, unheard.recorder());
  ASSERT_TRUE(QTest::qWaitFor([&] { return keyring->heldReadCount() == 1; }, 5000));
  // The read is still held here, so a store that waited for its answer while closing would hang.
  store.reset();
  keyring->releaseReads();
  // Delivers whatever the late release may have posted for the closed store.
  QCoreApplication::processEvents();
  EXPECT_EQ(unheard.calls, 0);
}

// The settings' store is a child of the application object and so goes after it, when the store's
// thread no longer delivers what is posted to it: its back end must go all the same. The child's
// back end leaves a file when it is destroyed, which is only after the child's cases have run.
const char* const kStoreOfTheApplicationChild = "QUELDA_SECRET_STORE_OF_THE_APPLICATION_CHILD";
const char* const kBackEndGoneFile = "QUELDA_SECRET_STORE_BACK_END_GONE_FILE";
// The filter has to match the child suite's name, here and in the call that starts the child.
const ChildOnlyCases kStoreOfTheApplicationCases("SecretStoreOfTheApplicationChild.*", kStoreOfTheApplicationChild);

// A file is a sign that survives the process, so the parent test can see that the destructor ran
// in the child.
class BackendLeavingAFileWhenItGoes : public VirtualSecretStoreBackend {
 public:
  BackendLeavingAFileWhenItGoes(std::shared_ptr<VirtualKeyring> keyring, const QString& path)
      : VirtualSecretStoreBackend(std::move(keyring)), m_path(path) {}
  ~BackendLeavingAFileWhenItGoes() override {
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly)) file.write("gone");
  }

 private:
  QString m_path;
};

TEST(SecretStoreOfTheApplicationChild, IsLeftToTheApplicationObject) {
  auto keyring = std::make_shared<VirtualKeyring>();
  auto backend = std::make_unique<BackendLeavingAFileWhenItGoes>(keyring, qEnvironmentVariable(kBackEndGoneFile));
  // Owned by the application object and deliberately not deleted here; deleting it would destroy
  // the back end too early for what the parent test checks.
  auto* store = new SecretStore(kService, std::move(backend), QCoreApplication::instance());
  store->write("a/login", "secret");
  ASSERT_TRUE(store->waitForPendingChanges());
  EXPECT_EQ(keyring->secret(kService, "a/login"), "secret");
}

TEST(SecretStoreOfTheApplication, FreesItsBackEndWhenItGoesAfterTheApplicationObject) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString gone = dir.filePath(QStringLiteral("back-end-gone"));
  // Starts from the current environment, so the child keeps the other variables it needs and gains
  // just the file's path.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kBackEndGoneFile), gone);
  expectChildCasesPass(kStoreOfTheApplicationChild, QStringLiteral("SecretStoreOfTheApplicationChild.*"),
                       environment);
  // Checked after the child cases are done: a back end that was never destroyed leaves no file.
  EXPECT_TRUE(QFile::exists(gone)) << "the back end outlived the application object";
}

// The last argument turns the value into a readable suffix, so a failing case shows which back end
// it ran on.
INSTANTIATE_TEST_SUITE_P(Backends, SecretStoreTest, ::testing::Values(Answer::AtOnce, Answer::Later),
                         [](const auto& info) { return info.param == Answer::AtOnce ? "AtOnce" : "Later"; });

}  // namespace
