// The checker against the loopback site: hourly background checks that offer a newer, not
// skipped version; the on-demand dialog with its progress, result, skip, update and switch.
#include <QLabel>
#include <QTest>

#include "UpdateCheckerTestSupport.h"
#include "network_util/CaCertificateLoader.h"
#include "support/ChildOnlyCases.h"
#include "support/LogCapture.h"
#include "support/LogLineThread.h"
#include "support/Screenshot.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"

namespace update_checker_test {

using update_checker_impl::UpdateCheckerImpl;
using update_checker_impl::UpdateDialog;

const QString kVersionPath = QStringLiteral("/get-quelda/client/version");
constexpr int kHourMs = 3600 * 1000;
constexpr int kWaitMs = 10000;

class UpdateCheckerTest : public UpdateCheckerTestBase {
 protected:
  // Fires the background timer and waits for the site's answer.
  void checkInBackground(UpdateCheckerImpl* checker, bool expectError = false) {
    QSignalSpy received(checker, &UpdateCheckerImpl::latestAppVersionReceived);
    QSignalSpy failed(checker, &UpdateCheckerImpl::error);
    fire(checker->backgroundTimer());
    ASSERT_TRUE((expectError ? failed : received).wait(kWaitMs));
    flush();
  }

  static bool buttonsShown(UpdateDialog* dialog) {
    return dialog->updateButton()->isVisible() && dialog->skipButton()->isVisible();
  }

  HttpsTestSite site{PeerCertificateKind::AuthoritySigned};
};

TEST_F(UpdateCheckerTest, TheFirstBackgroundCheckComesAnHourAfterStart) {
  saveSettings(site.address());
  UpdateCheckerImpl* checker = makeChecker();
  QTimer* timer = checker->backgroundTimer();
  EXPECT_TRUE(timer->isActive());
  EXPECT_FALSE(timer->isSingleShot());
  EXPECT_EQ(timer->interval(), kHourMs);
  EXPECT_GT(timer->remainingTime(), kHourMs - 60 * 1000);
  flush();
  QCoreApplication::processEvents();
  EXPECT_TRUE(site.requests.isEmpty()) << "nothing is asked at start";
  EXPECT_TRUE(dialogs().isEmpty());

  QAction* action = checker->checkForUpdatesAction();
  EXPECT_EQ(action->text(), QStringLiteral("Check for Updates"));
  EXPECT_TRUE(action->isVisible());
  EXPECT_FALSE(MAction::svgIcon(action).isNull());
}

TEST_F(UpdateCheckerTest, InstanceIsOneNamedChildOfTheContext) {
  makeChecker();  // made directly, without the name: instance() makes its own
  UpdateChecker* first = UpdateChecker::instance(ctx);
  EXPECT_EQ(first->objectName(), QStringLiteral("UpdateCheckerImpl"));
  EXPECT_EQ(first->parent(), ctx);
  EXPECT_EQ(UpdateChecker::instance(ctx), first);
  EXPECT_EQ(UpdateCheckerImpl::instance(ctx), first);
}

TEST_F(UpdateCheckerTest, ABackgroundCheckOffersOnlyANewerNotSkippedVersion) {
  const struct {
    QByteArray published;
    QString skipped;
    bool offered;
  } cases[] = {
      {"4.2.10\n", QString(), true},  // numbers, not text
      {"4.2.9", QString(), false},
      {"4.2", QString(), false},
      {"4.2.10", QStringLiteral("4.2.10"), false},
      {"4.3", QStringLiteral("4.2.10"), true},
      {"<html>not found</html>", QString(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.published.toStdString());
    site.serve(kVersionPath, c.published);
    saveSettings(site.address(), true, Version::fromString(c.skipped.isEmpty() ? QStringLiteral("0") : c.skipped));
    UpdateCheckerImpl* checker = makeChecker();
    QSignalSpy received(checker, &UpdateCheckerImpl::latestAppVersionReceived);
    checkInBackground(checker);
    EXPECT_EQ(site.requests.last(), kVersionPath);
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).value<Version>(), Version::fromString(QString::fromUtf8(c.published)));
    ASSERT_EQ(dialogs().size(), c.offered ? 1 : 0);
    if (c.offered) {
      UpdateDialog* dialog = dialogs().first();
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Update Check"));
      EXPECT_EQ(dialog->currentVersionLabel()->text(), QStringLiteral("Current application version: 4.2.9"));
      EXPECT_EQ(dialog->statusLabel()->text(),
                QStringLiteral("Available application version: %1")
                    .arg(Version::fromString(QString::fromUtf8(c.published)).toMajorMinorPatchBuildString()));
      EXPECT_TRUE(buttonsShown(dialog));
      EXPECT_TRUE(UpdateDialog::isNowDisplaying);
    }
    window.reset();
    flush();
    EXPECT_FALSE(UpdateDialog::isNowDisplaying);
  }
}

TEST_F(UpdateCheckerTest, UpdateOpensTheDownloadPageAndCloses) {
  for (const bool dark : {false, true}) {
    site.serve(kVersionPath, "5.0.1");
    saveSettings(site.address());
    UpdateCheckerImpl* checker = makeChecker(true, dark);
    checkInBackground(checker);
    ASSERT_EQ(dialogs().size(), 1);
    writeScreenshot(window.get(), dark ? QStringLiteral("offered-dark") : QStringLiteral("offered-light"));
    QPointer<UpdateDialog> dialog = dialogs().first();
    QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
    flush();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_FALSE(UpdateDialog::isNowDisplaying);
    ASSERT_EQ(browser.urls.size(), 1);
    EXPECT_EQ(browser.urls.first(), QUrl(site.address() + QStringLiteral("/get-quelda/client")));
    browser.urls.clear();
    window.reset();
    flush();
  }
}

TEST_F(UpdateCheckerTest, SkippingStoresTheVersionAndRestartsTheHour) {
  site.serve(kVersionPath, "5.0");
  saveSettings(site.address());
  UpdateCheckerImpl* checker = makeChecker();
  checkInBackground(checker);
  ASSERT_EQ(dialogs().size(), 1);
  checker->backgroundTimer()->stop();  // so that the restart shows
  QPointer<UpdateDialog> dialog = dialogs().first();
  QTest::mouseClick(dialog->skipButton(), Qt::LeftButton);
  flush();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(UpdateCheckerConfig::getFrom(config.get()).m_skipedAppVersion, Version(5, 0, 0, 0));
  EXPECT_TRUE(checker->backgroundTimer()->isActive()) << "a changed section restarts the hour";
  EXPECT_GT(checker->backgroundTimer()->remainingTime(), kHourMs - 60 * 1000);

  // The same version again: no dialog of its own, but asked for, it is offered.
  checkInBackground(checker);
  EXPECT_TRUE(dialogs().isEmpty());
  checker->checkForUpdatesAction()->trigger();
  flush();
  ASSERT_EQ(dialogs().size(), 1);
  QSignalSpy(checker, &UpdateCheckerImpl::latestAppVersionReceived).wait(kWaitMs);
  EXPECT_EQ(dialogs().first()->statusLabel()->text(), QStringLiteral("Available application version: 5.0.0.0"));
  EXPECT_TRUE(buttonsShown(dialogs().first()));
}

TEST_F(UpdateCheckerTest, OnDemandShowsProgressThenTheResult) {
  site.serve(kVersionPath, "4.2.9.0");
  saveSettings(site.address());
  UpdateCheckerImpl* checker = makeChecker();
  QSignalSpy received(checker, &UpdateCheckerImpl::latestAppVersionReceived);
  checker->checkForUpdatesAction()->trigger();
  flush();
  ASSERT_EQ(dialogs().size(), 1);
  UpdateDialog* dialog = dialogs().first();
  EXPECT_EQ(dialog->statusLabel()->text(), QStringLiteral("Checking for available application version..."));
  EXPECT_FALSE(buttonsShown(dialog));
  EXPECT_EQ(dialog->autoCheckBox()->text(), QStringLiteral("Check Available Application Version in Background"));
  EXPECT_TRUE(dialog->autoCheckBox()->isChecked());
  writeScreenshot(window.get(), QStringLiteral("checking"));

  // A second request while one dialog is open does nothing.
  checker->checkForUpdates();
  flush();
  EXPECT_EQ(dialogs().size(), 1);

  ASSERT_TRUE(received.wait(kWaitMs));
  flush();
  EXPECT_EQ(dialogs().size(), 1);
  EXPECT_EQ(dialog->statusLabel()->text(), QStringLiteral("Quelda is up to date"));
  EXPECT_FALSE(dialog->updateButton()->isVisible());
  EXPECT_FALSE(dialog->skipButton()->isVisible());
  writeScreenshot(window.get(), QStringLiteral("up-to-date"));
}

TEST_F(UpdateCheckerTest, AnAnswerAfterTheDialogClosedOffersInANewDialog) {
  site.serve(kVersionPath, "6.1");
  saveSettings(site.address());
  UpdateCheckerImpl* checker = makeChecker();
  checker->checkForUpdates();
  flush();
  ASSERT_EQ(dialogs().size(), 1);
  QPointer<UpdateDialog> first = dialogs().first();
  first->close();
  flush();
  ASSERT_TRUE(first.isNull());
  EXPECT_FALSE(UpdateDialog::isNowDisplaying);
  ASSERT_TRUE(QSignalSpy(checker, &UpdateCheckerImpl::latestAppVersionReceived).wait(kWaitMs));
  flush();
  ASSERT_EQ(dialogs().size(), 1);
  EXPECT_EQ(dialogs().first()->offeredVersion(), Version(6, 1, 0, 0));
  EXPECT_TRUE(buttonsShown(dialogs().first()));
}

TEST_F(UpdateCheckerTest, FailuresAreLoggedAndShown) {
  HttpsTestSite selfSigned(PeerCertificateKind::SelfSigned);
  selfSigned.serve(kVersionPath, "9.0");
  const struct {
    QString name;
    QString site;
    QString logged;
    bool reachesSite;
  } cases[] = {
      {QStringLiteral("missing page"), site.address(), QStringLiteral("Can't get Quelda new client version: "), true},
      // The certificate is checked, never waved through.
      {QStringLiteral("untrusted certificate"), selfSigned.address(), QStringLiteral("Can't get Quelda new client version: "), false},
      {QStringLiteral("plain http"), QStringLiteral("http://127.0.0.1:%1").arg(site.port()), QStringLiteral("Update site refused"), false},
      {QStringLiteral("no site"), QString(), QStringLiteral("No update site is set"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    site.requests.clear();
    selfSigned.requests.clear();
    saveSettings(c.site);
    UpdateCheckerImpl* checker = makeChecker();
    QSignalSpy failed(checker, &UpdateCheckerImpl::error);
    QSignalSpy received(checker, &UpdateCheckerImpl::latestAppVersionReceived);
    LogCapture log;
    checker->checkForUpdates();
    flush();
    ASSERT_EQ(dialogs().size(), 1);
    UpdateDialog* dialog = dialogs().first();
    ASSERT_TRUE(failed.count() == 1 || failed.wait(kWaitMs));
    flush();
    EXPECT_EQ(received.count(), 0);
    EXPECT_TRUE(log.contains(c.logged)) << log.messages().join('\n').toStdString();
    EXPECT_EQ(dialog->statusLabel()->text(), QStringLiteral("Unable to retrieve the available application version"));
    EXPECT_FALSE(dialog->updateButton()->isVisible());
    EXPECT_EQ(site.requests.size() + selfSigned.requests.size(), c.reachesSite ? 1 : 0);
    if (c.name == QStringLiteral("missing page")) writeScreenshot(window.get(), QStringLiteral("failed"));
    window.reset();
    flush();
  }
}

TEST_F(UpdateCheckerTest, WithoutASiteTheHourlyCheckAsksNothing) {
  UpdateCheckerImpl* checker = makeChecker();
  EXPECT_TRUE(checker->backgroundTimer()->isActive());
  QSignalSpy failed(checker, &UpdateCheckerImpl::error);
  QSignalSpy received(checker, &UpdateCheckerImpl::latestAppVersionReceived);
  LogCapture log;
  fire(checker->backgroundTimer());
  flush();
  QCoreApplication::processEvents();
  EXPECT_EQ(failed.count() + received.count(), 0);
  EXPECT_EQ(log.count(), 0);
  EXPECT_TRUE(dialogs().isEmpty());
}

TEST_F(UpdateCheckerTest, TheSwitchTurnsBackgroundChecksOffAndOn) {
  site.serve(kVersionPath, "4.2.9");
  saveSettings(site.address());
  UpdateCheckerImpl* checker = makeChecker();
  checker->checkForUpdates();
  flush();
  ASSERT_EQ(dialogs().size(), 1);
  MCheckBox* box = dialogs().first()->autoCheckBox();

  box->setChecked(false);
  flush();
  EXPECT_FALSE(checker->backgroundTimer()->isActive());
  EXPECT_FALSE(UpdateCheckerConfig::getFrom(config.get()).m_isAutoCheckForUpdatesEnabled);

  box->setChecked(true);
  flush();
  EXPECT_TRUE(checker->backgroundTimer()->isActive());
  EXPECT_TRUE(UpdateCheckerConfig::getFrom(config.get()).m_isAutoCheckForUpdatesEnabled);

  // Off in the settings: a new checker starts no timer, and asking still works.
  saveSettings(site.address(), false);
  EXPECT_FALSE(checker->backgroundTimer()->isActive());
  window.reset();
  flush();
  UpdateCheckerImpl* next = makeChecker();
  EXPECT_FALSE(next->backgroundTimer()->isActive());
  next->checkForUpdates();
  flush();
  ASSERT_EQ(dialogs().size(), 1);
  EXPECT_FALSE(dialogs().first()->autoCheckBox()->isChecked());
  ASSERT_TRUE(QSignalSpy(next, &UpdateCheckerImpl::latestAppVersionReceived).wait(kWaitMs));
}

TEST_F(UpdateCheckerTest, TheAppStoreBuildNeverChecks) {
  site.serve(kVersionPath, "9.0");
  saveSettings(site.address());
  UpdateCheckerImpl* checker = makeChecker(false);
  EXPECT_FALSE(checker->checkForUpdatesAction()->isVisible());
  EXPECT_FALSE(checker->backgroundTimer()->isActive());
  checker->startBackgroundCheck();
  EXPECT_FALSE(checker->backgroundTimer()->isActive());
  saveSettings(site.address(), true, Version(1, 0, 0, 0));
  EXPECT_FALSE(checker->backgroundTimer()->isActive());
  checker->checkForUpdates();
  flush();
  EXPECT_TRUE(dialogs().isEmpty());
  EXPECT_TRUE(site.requests.isEmpty());
}

const char* const kFreshProcessChild = "QUELDA_UPDATE_CHECKER_FRESH_CHILD";
const ChildOnlyCases kFreshProcessCases("UpdateCheckerInAFreshProcess.*", kFreshProcessChild);

class UpdateCheckerInAFreshProcess : public UpdateCheckerTest {};

// Nothing has read the certificate authorities in the child yet, as early in a run: the first check
// leaves their reading to a pool thread while the window's thread goes on, and asks once they are
// in, only the latest of the asks made meanwhile.
TEST_F(UpdateCheckerInAFreshProcess, TheFirstCheckReadsTheAuthoritiesOffTheWindowsThread) {
  ASSERT_FALSE(CaCertificateLoader::areExtraCaCertificatesLoaded());
  LogLineThread loaded(QStringLiteral(" ca-certificates are currently in the default SSL configuration."));
  site.serve(kVersionPath, "4.2.10");
  saveSettings(site.address());
  UpdateCheckerImpl* checker = makeChecker();
  QSignalSpy received(checker, &UpdateCheckerImpl::latestAppVersionReceived);
  checker->getAvailableApplicationVersion();
  checker->getAvailableApplicationVersion();
  ASSERT_TRUE(received.wait(kWaitMs));
  flush();
  EXPECT_EQ(received.count(), 1);
  EXPECT_EQ(site.requests, QStringList{kVersionPath});
  EXPECT_TRUE(CaCertificateLoader::areExtraCaCertificatesLoaded());
  EXPECT_EQ(loaded.wasOnTheApplicationsThread(), std::optional<bool>(false));
}

TEST(UpdateCheckerFreshProcess, CasesPassInAChildThatHasReadNothing) {
  expectChildCasesPass(kFreshProcessChild, QStringLiteral("UpdateCheckerInAFreshProcess.*"));
}

}  // namespace update_checker_test

#include "tests/app/update_checker/moc_UpdateCheckerTestSupport.cpp"
