/*
 * Checks how CaCertificateLoader reads certificate authorities from data, files and the
 * application's resources, merges them into Qt's default SSL configuration, and does so once, on
 * demand or in the background. The fixture supplies two test authorities and puts the process-wide
 * configuration back after each test. Much of the behaviour is visible only in the log, so many
 * tests match exact lines. One case needs a process in which nothing has been loaded, so the last
 * test runs it in a child.
 */
#include "network_util/CaCertificateLoader.h"
#include "network_util/impl/OrderedSet.h"
#include "network_util/impl/Resources.h"

#include "support/ChildOnlyCases.h"
#include "support/LogCapture.h"
#include "support/LogLineThread.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QResource>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

namespace {

// A missing resource gives empty data, which SetUp then catches as a null certificate.
QByteArray readResource(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reports a failed write but still returns the path, since a fatal assertion cannot be used in a
// function that returns a value. The file is closed on return, so its content is on disk before a
// test reads it.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
    ADD_FAILURE() << "cannot write " << qPrintable(path);
  }
  return path;
}

class CaCertificateLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_alphaPem = readResource(":/network_util_tests/test_ca_alpha.pem");
    m_betaPem = readResource(":/network_util_tests/test_ca_beta.pem");
    m_alpha = QSslCertificate(m_alphaPem);
    m_beta = QSslCertificate(m_betaPem);
    ASSERT_FALSE(m_alpha.isNull());
    ASSERT_FALSE(m_beta.isNull());
    // Several tests check the order of certificates, which would prove nothing if both were the
    // same.
    ASSERT_NE(m_alpha, m_beta);
  }

  // The default configuration belongs to the whole process; every test leaves it as it was.
  void TearDown() override { QSslConfiguration::setDefaultConfiguration(m_savedDefault); }

  QTemporaryDir m_dir;
  // Initialised when the fixture is constructed, before SetUp or a test body can change the
  // default.
  QSslConfiguration m_savedDefault = QSslConfiguration::defaultConfiguration();
  QByteArray m_alphaPem;
  QByteArray m_betaPem;
  QSslCertificate m_alpha;
  QSslCertificate m_beta;
};

}  // namespace

TEST(OrderedSetTest, RemoveDuplicatesKeepsFirstOccurrencesInOrder) {
  struct Case {
    QList<int> input;
    QList<int> expected;
  };
  // In the third case 3 and 1 are kept, the second 3 is dropped, 2 is kept, and the later 1 and 3
  // are dropped, leaving 3, 1, 2.
  const Case cases[] = {
      {{}, {}},
      {{1, 2, 3}, {1, 2, 3}},
      {{3, 1, 3, 2, 1, 3}, {3, 1, 2}},
      {{5, 5, 5}, {5}},
  };
  for (const Case& c : cases) {
    // removeDuplicates works in place, so the case's input is copied first.
    QList<int> list = c.input;
    network_util_impl::OrderedSet<int>::removeDuplicates(&list);
    EXPECT_EQ(list, c.expected);
  }
}

TEST_F(CaCertificateLoaderTest, BundleDataInPemOrDer) {
  // The result keeps the order of the data; the DER check swaps the two so that a fixed order
  // would not pass. DER certificates follow each other without a separator, so reading has to go
  // on where the first one ends.
  EXPECT_EQ(CaCertificateLoader::createCaCertificatesFromBundleData(m_alphaPem + m_betaPem),
            (QList<QSslCertificate>{m_alpha, m_beta}));
  EXPECT_EQ(CaCertificateLoader::createCaCertificatesFromBundleData(m_beta.toDer() + m_alpha.toDer()),
            (QList<QSslCertificate>{m_beta, m_alpha}));
  EXPECT_TRUE(CaCertificateLoader::createCaCertificatesFromBundleData("no certificates here\n").isEmpty());
  EXPECT_TRUE(CaCertificateLoader::createCaCertificatesFromBundleData(QByteArray()).isEmpty());
}

// Each block has its own LogCapture, so a line from one situation cannot satisfy the check of
// another. The three failures are told apart by their log lines, as the result is empty each time.
TEST_F(CaCertificateLoaderTest, BundleFiles) {
  const QString pemPath = writeFile(m_dir, "bundle.pem", m_alphaPem + m_betaPem);
  {
    LogCapture log;
    EXPECT_EQ(CaCertificateLoader::createCaCertificatesFromBundleFile(pemPath),
              (QList<QSslCertificate>{m_alpha, m_beta}));
    EXPECT_TRUE(log.contains(QtDebugMsg, "2 ca-certificates created from bundle bundle file: \"" +
                                             pemPath + "\""));
  }
  {
    const QString textPath = writeFile(m_dir, "notes.txt", "just text\n");
    LogCapture log;
    EXPECT_TRUE(CaCertificateLoader::createCaCertificatesFromBundleFile(textPath).isEmpty());
    EXPECT_TRUE(log.contains(QtCriticalMsg,
                             "No ca-certificates created from bundle file: \"" + textPath + "\""));
  }
  {
    const QString missing = m_dir.filePath("missing.pem");
    LogCapture log;
    EXPECT_TRUE(CaCertificateLoader::createCaCertificatesFromBundleFile(missing).isEmpty());
    EXPECT_TRUE(log.contains(QtWarningMsg, "Cannot read file: \"" + missing + "\""));
  }
  {
    // A folder exists but does not open as a file: the client's whole-file reader says so in its
    // own words, and the loader adds its warning.
    const QString folder = m_dir.path();
    LogCapture log;
    EXPECT_TRUE(CaCertificateLoader::createCaCertificatesFromBundleFile(folder).isEmpty());
    // Comparing the whole list also shows that each of the two lines is logged just once.
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{"Cannot open file: \"" + folder + "\" ."});
    EXPECT_EQ(log.messages(QtWarningMsg), QStringList{"Cannot read file: \"" + folder + "\""});
  }
}

// An absent file and a folder among the candidates are normal here and must be passed over
// silently, whereas createCaCertificatesFromBundleFile logs a warning for both.
TEST_F(CaCertificateLoaderTest, SystemBundlePassesOverPathsWithoutFile) {
  const QString pemPath = writeFile(m_dir, "system.pem", m_betaPem);
  LogCapture log;
  EXPECT_EQ(CaCertificateLoader::createCaCertificatesFromSystemBundle(
                {m_dir.filePath("absent.pem"), m_dir.path(), pemPath}),
            QList<QSslCertificate>{m_beta});
  EXPECT_TRUE(log.messages(QtWarningMsg).isEmpty());
  EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty());
}

TEST_F(CaCertificateLoaderTest, ApplicationBundleIsAnUncompressedResourceOfRootAuthorities) {
  const QByteArray& bundle = network_util_impl::Resources::global().caCertificatesBundle();
  ASSERT_FALSE(bundle.isEmpty());
  // Uncompressed resource data can be read where it lies, while compressed data would first be
  // unpacked into a second copy.
  EXPECT_EQ(QResource(network_util_impl::Resources::kCaCertificatesBundlePath).compressionAlgorithm(),
            QResource::NoCompression);
  // A carriage return would mean that the line endings were converted on the way into the
  // resource.
  EXPECT_FALSE(bundle.contains('\r'));

  LogCapture log;
  const QList<QSslCertificate> certificates =
      CaCertificateLoader::createCaCertificatesFromApplicationBundle();
  // A lower bound and not an exact number, so the bundle can be updated while a truncated one is
  // still noticed.
  EXPECT_GE(certificates.size(), 100);
  EXPECT_TRUE(log.contains(QtDebugMsg, QString::number(certificates.size()) +
                                           " created from bundle in app resources."));
  for (const QSslCertificate& certificate : certificates) {
    // A root authority signs its own certificate; an intermediate one in the bundle would fail
    // here.
    EXPECT_TRUE(certificate.isSelfSigned()) << qPrintable(certificate.subjectDisplayName());
  }
}

TEST_F(CaCertificateLoaderTest, MissingBundleResourceAddsNothing) {
  const QString path = ":/network_util_impl/no_such_bundle.crt";
  LogCapture log;
  // A separate object with its own path, so the bundle shared through Resources::global() is not
  // affected.
  const network_util_impl::Resources resources(path);
  EXPECT_TRUE(resources.caCertificatesBundle().isEmpty());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot read file: \"" + path +
                                              "\" , SSL connections may not work properly."));
}

// Works out the expected list by hand and compares it with what loading installs, order included.
TEST_F(CaCertificateLoaderTest, LoadingMergesAllSourcesOnceAndKeepsSystemRoots) {
  // alpha is already trusted, in the system file twice and once more with beta.
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.addCaCertificate(m_alpha);
  QSslConfiguration::setDefaultConfiguration(configuration);
  const QList<QSslCertificate> configured = configuration.caCertificates();
  const QString systemFile = writeFile(m_dir, "system.pem", m_alphaPem + m_alphaPem + m_betaPem);

  // The order of the sources matters, because the first occurrence wins: the current
  // configuration, the system's authorities, the application's bundle, then the given files.
  QList<QSslCertificate> expected = configured + QSslConfiguration::systemCaCertificates() +
                                    CaCertificateLoader::createCaCertificatesFromApplicationBundle() +
                                    QList<QSslCertificate>{m_alpha, m_alpha, m_beta};
  // Taken before duplicates are removed, since the loader logs the difference. Alpha alone
  // accounts for two: it is configured already and comes twice more from the file.
  const qsizetype withDuplicates = expected.size();
  network_util_impl::OrderedSet<QSslCertificate>::removeDuplicates(&expected);

  LogCapture log;
  // The absent file must neither stop the loading nor change the result.
  CaCertificateLoader::loadExtraCaCertificates({systemFile, m_dir.filePath("absent.pem")});
  const QList<QSslCertificate> installed = QSslConfiguration::defaultConfiguration().caCertificates();

  EXPECT_EQ(installed, expected);
  EXPECT_EQ(installed.count(m_alpha), 1);
  // Alpha stays where the configuration had it and does not move to the place of its later copies.
  EXPECT_EQ(installed.indexOf(m_alpha), configured.indexOf(m_alpha));
  EXPECT_EQ(installed.count(m_beta), 1);
  for (const QSslCertificate& root : QSslConfiguration::systemCaCertificates()) {
    EXPECT_TRUE(installed.contains(root)) << qPrintable(root.subjectDisplayName());
  }
  EXPECT_TRUE(log.contains(QtDebugMsg, QString::number(withDuplicates - expected.size()) +
                                           " duplicated ca-certificates ignored."));
  EXPECT_TRUE(log.contains(QtDebugMsg, QString::number(installed.size()) +
                                           " ca-certificates are currently in the default SSL "
                                           "configuration."));
}

TEST_F(CaCertificateLoaderTest, EnsuringWaitsForTheBackgroundLoadAndLoadsOnce) {
  const QString loadedLine = QStringLiteral(" ca-certificates are currently in the default SSL configuration.");
  LogCapture log;
  // Holds only if nothing earlier in this process has made the loader load for good.
  EXPECT_FALSE(CaCertificateLoader::areExtraCaCertificatesLoaded());
  CaCertificateLoader::startLoadingExtraCaCertificatesInBackground();
  // Whichever thread loads, the authorities are in place when this returns.
  CaCertificateLoader::ensureExtraCaCertificatesLoaded();
  EXPECT_TRUE(CaCertificateLoader::areExtraCaCertificatesLoaded());
  const QList<QSslCertificate> installed = QSslConfiguration::defaultConfiguration().caCertificates();
  const QList<QSslCertificate> bundled = CaCertificateLoader::createCaCertificatesFromApplicationBundle();
  ASSERT_FALSE(bundled.isEmpty());
  for (const QSslCertificate& root : bundled) EXPECT_TRUE(installed.contains(root)) << qPrintable(root.subjectDisplayName());

  // Both ways of asking are repeated after the load is complete, and neither may start another.
  CaCertificateLoader::ensureExtraCaCertificatesLoaded();
  CaCertificateLoader::startLoadingExtraCaCertificatesInBackground();
  // A second load on a pool thread would log late, so the lines are counted only when the pool is
  // idle.
  QThreadPool::globalInstance()->waitForDone();
  int loads = 0;
  // Every load ends by logging this line, so the number of such lines is the number of loads.
  for (const QString& line : log.messages()) loads += line.endsWith(loadedLine) ? 1 : 0;
  EXPECT_EQ(loads, 1);
}

namespace {

const char* const kFreshProcessChild = "QUELDA_CA_CERTIFICATES_FRESH_CHILD";
// Ties the suite to its child process. The pattern must match the suite's name and the one passed
// to expectChildCasesPass at the end, so a renamed suite has to be changed in all three places.
const ChildOnlyCases kFreshProcessCases("CaCertificatesInAFreshProcess.*", kFreshProcessChild);

}  // namespace

// Nothing has read the authorities in the child yet, as early in a run: work that needs them waits
// on its own thread's loop while a pool thread reads them, then runs there, and only while its
// context lives. Once they are in, such work runs at once.
TEST(CaCertificatesInAFreshProcess, WorkThatNeedsThemRunsOnItsThreadOnceAPoolThreadHasReadThem) {
  ASSERT_FALSE(CaCertificateLoader::areExtraCaCertificatesLoaded());
  LogLineThread loaded(QStringLiteral(" ca-certificates are currently in the default SSL configuration."));
  QObject context;
  // Its callback is registered while it lives, but it is deleted before the event loop runs, so
  // that callback must be dropped.
  auto* goneMeanwhile = new QObject;
  bool hasGoneRun = false;
  int runs = 0;
  bool wereLoaded = false;
  QThread* ranOn = nullptr;
  CaCertificateLoader::whenExtraCaCertificatesLoaded(goneMeanwhile, [&hasGoneRun] { hasGoneRun = true; });
  CaCertificateLoader::whenExtraCaCertificatesLoaded(&context, [&] {
    ++runs;
    wereLoaded = CaCertificateLoader::areExtraCaCertificatesLoaded();
    ranOn = QThread::currentThread();
  });
  // The callback may run only from this thread's event loop, which has not turned yet. So this
  // holds even if the pool thread has already finished reading.
  EXPECT_EQ(runs, 0) << "the caller's thread did not wait";
  delete goneMeanwhile;
  // Runs the event loop while waiting, which is what allows the callback to be delivered.
  ASSERT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }, 10'000));
  // Lets the pool finish and delivers what is still posted, so that a second run, or a run for the
  // deleted context, would have happened before the checks below.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(wereLoaded);
  EXPECT_EQ(ranOn, QThread::currentThread());
  EXPECT_FALSE(hasGoneRun);
  // Compared as an optional, so the check also fails if the line was never logged and there is no
  // thread to report.
  EXPECT_EQ(loaded.wasOnTheApplicationsThread(), std::optional<bool>(false));

  bool ranAtOnce = false;
  CaCertificateLoader::whenExtraCaCertificatesLoaded(&context, [&ranAtOnce] { ranAtOnce = true; });
  // No event loop runs between the call and this check, so the work must have been done inside the
  // call itself.
  EXPECT_TRUE(ranAtOnce);
}

// The other tests of this program load the authorities, after which the case above could no longer
// start from nothing. It therefore runs in a child process, and this test passes only if the
// child's cases do.
TEST(CaCertificateLoaderFreshProcess, CasesPassInAChildThatHasReadNothing) {
  expectChildCasesPass(kFreshProcessChild, QStringLiteral("CaCertificatesInAFreshProcess.*"));
}
