// The notifications page of the options window over the test profile: loading and saving every
// setting, the corner and duration bounds, the defaults, the sound options' hints and test button.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "options_widget/OptionsWidget.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "tests/views/notification_player/NotificationTestSupport.h"
#include "media/audio_devices/SoundEffectPlayer.h"
#include "views/notification_player/NotificationPlayer.h"
#include "views/notification_player/impl/EventOptionsSections.h"
#include "views/notification_player/impl/NotificationsOptionsPage.h"
#include "views/notification_player/impl/SoundOptionsWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MAccordion.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mspin_box/MSpinBox.h"

namespace notifications_options_page_test {

using notification_player_impl::EventType;
using notification_player_impl::NewMessageNotificationGroupBox;
using notification_player_impl::NewTextMessageEventConfig;
using notification_player_impl::NotificationsConfig;
using notification_player_impl::NotificationsOptionsPage;
using notification_player_impl::NudgeEventConfig;
using notification_player_impl::NudgeNotificationGroupBox;
using notification_player_impl::SoundOptionsConfig;
using notification_player_impl::SoundOptionsWidget;
using notification_test::kRingerId;
using view_util_test::nextTurns;

// Fixture for the page inside a real OptionsWidget. openPage() stores a config, builds the window
// and returns the loaded page; a test then works the controls and compares stored() with what it
// expects. nextTurns() stands between an edit and the reading of the profile, so that work queued
// by the edit has run.
class NotificationsOptionsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The virtual backend is in place before a page exists, so the sounds started by the test and
    // browse buttons end up in its recordings.
    m_audio = notification_test::installVirtualAudio();
    m_profile = view_util_test::testProfile();
    // The profile comes from a helper and is not owned here, so settings stored by an earlier test
    // could still be in it. Tests that open the page with a default config rely on this clean
    // start.
    notification_test::resetNotificationSettings(m_profile);
    nextTurns();
  }

  // The order matters: the widgets go first, while the backend and the profile they use still
  // exist, and then sounds still running are played out on that backend. The file chooser and the
  // backend are set through static calls and would outlast the fixture, so they are cleared last;
  // the chooser of the browsing test refers to that test's local variables.
  void TearDown() override {
    m_host.reset();
    notification_test::playSoundsToTheirEnds(*m_audio);
    nextTurns();
    SoundOptionsWidget::setFileChooser(nullptr);
    PlatformAudio::setBackend(nullptr);
  }

  // The stored section before the window opens; the page is loaded by the window.
  NotificationsOptionsPage* openPage(const NotificationsConfig& stored) {
    // Saving comes before the window is built, so the page finds these values when it loads
    // instead of getting them as a later update.
    stored.saveTo(m_profile);
    nextTurns();
    // A second call within one test replaces the former host and deletes its children with it.
    // Pointers to the earlier page and its controls are invalid from here on.
    m_host = std::make_unique<QWidget>();
    m_host->resize(720, 900);
    m_palette.setInstanceOn(m_host.get());
    auto* optionsWidget = new OptionsWidget(m_profile, m_host.get());
    // The host has no layout, so the size is handed on by hand; whoever resizes m_host later has
    // to repeat this.
    optionsWidget->setGeometry(m_host->rect());
    m_optionsWidget = optionsWidget;
    // The cast is unchecked and rests on the factory creating this page type; the first test
    // compares the page's name with it.
    auto* page = static_cast<NotificationsOptionsPage*>(NotificationPlayer::createOptionsPage(optionsWidget));
    optionsWidget->addOptionsPage(page);
    m_host->show();
    nextTurns();
    return page;
  }

  // Builds the config from the profile on each call, so a comparison sees what was saved and not
  // what the controls show.
  NotificationsConfig stored() const { return NotificationsConfig::getFrom(m_profile); }

  // Kept to read the recordings and to move the virtual time on.
  std::shared_ptr<VirtualAudioBackend> m_audio;
  // Not owned; it stays after the fixture is gone.
  Profile* m_profile = nullptr;
  // Declared before m_host, so it outlives the widget it is set on.
  MPalette m_palette;
  std::unique_ptr<QWidget> m_host;
  // Owned by m_host as its child, and valid just as long as the host of the latest openPage()
  // call.
  OptionsWidget* m_optionsWidget = nullptr;
};

// The stored values differ from the defaults, so a control that was not loaded shows up as a
// mismatch. The second half edits controls and compares the whole config, which also catches a
// save that touches a setting nobody edited.
TEST_F(NotificationsOptionsPageTest, LoadsEverySettingAndSavesEachEditAtOnce) {
  NotificationsConfig config;
  config.setNewMessageEventConfig(NewTextMessageEventConfig(PresenceStatus::Away, false, true));
  // The first flag is the sound and the last one the window shake, as the checks on the Sleeping
  // box below show.
  config.setNudgeEventConfig(NudgeEventConfig(PresenceStatus::Sleeping, true, false, false));
  // Not shown on the page, so carried over unchanged.
  config.setNewMessageEventConfig(NewTextMessageEventConfig(PresenceStatus::Offline, false, false));
  // The file does not exist, yet the path has to be loaded, shown and stored again unchanged.
  config.setSoundOptionsConfig(SoundOptionsConfig(EventType::Nudge, 30, true, QStringLiteral("/nowhere/knock.wav")));
  config.setNotificationCorner(2);
  config.setNotificationShowDurationInSeconds(40);
  NotificationsOptionsPage* page = openPage(config);

  EXPECT_EQ(page->title(), QStringLiteral("Notifications"));
  EXPECT_EQ(page->name(), QStringLiteral("notification_player_impl::NotificationsOptionsPage"));
  const QList<MAccordion*> accordions = page->accordions();
  ASSERT_EQ(accordions.size(), 3);
  EXPECT_EQ(accordions.at(0)->text(), QStringLiteral("New Text Message Notification Options"));
  EXPECT_EQ(accordions.at(2)->text(), QStringLiteral("Notifications Corner & Duration"));
  // The host is already shown, so a target widget that is not visible means a collapsed section.
  for (MAccordion* accordion : accordions) EXPECT_FALSE(accordion->targetWidget()->isVisible());
  // Filling the controls while loading must not count as an edit.
  EXPECT_FALSE(page->hasUnsavedChanges());

  // One box per online status, the sound options first in the grid.
  auto* messages = page->newTextMessageSection();
  ASSERT_EQ(messages->allBoxes().size(), 5);
  EXPECT_EQ(messages->allBoxes().first()->title(), QStringLiteral(" ") + PresenceStatus(PresenceStatus::Available).displayName() + QStringLiteral(" "));
  EXPECT_EQ(messages->findBoxByPresenceStatus(PresenceStatus::Offline), nullptr);
  NewMessageNotificationGroupBox* away = messages->findBoxByPresenceStatus(PresenceStatus::Away);
  EXPECT_FALSE(away->playSoundCheckBox()->isChecked());
  EXPECT_TRUE(away->showNotificationCheckBox()->isChecked());
  NudgeNotificationGroupBox* sleeping = page->nudgeSection()->findBoxByPresenceStatus(PresenceStatus::Sleeping);
  EXPECT_TRUE(sleeping->playSoundCheckBox()->isChecked());
  EXPECT_FALSE(sleeping->shakeWindowCheckBox()->isChecked());
  SoundOptionsWidget* nudgeSound = page->nudgeSection()->soundOptionsWidget();
  EXPECT_EQ(nudgeSound->volumeSlider()->value(), 30);
  EXPECT_EQ(nudgeSound->volumeLabel()->text(), QStringLiteral("Sound Volume: 30%"));
  EXPECT_TRUE(nudgeSound->customSoundCheckBox()->isChecked());
  EXPECT_EQ(nudgeSound->pathField()->text(), QStringLiteral("/nowhere/knock.wav"));
  auto* desktop = page->desktopNotificationSection();
  EXPECT_TRUE(desktop->cornerCheckBox(2)->isChecked());
  EXPECT_FALSE(desktop->cornerCheckBox(1)->isChecked());
  EXPECT_EQ(desktop->showDurationBox()->secondsSpinBox()->value(), 40);

  // Each edit is stored at once, and only what it changed.
  away->playSoundCheckBox()->setChecked(true);
  nextTurns();
  // Starts from the loaded config and changes one row. Equality therefore also proves that the
  // Offline row, which has no box, survived the save.
  NotificationsConfig expected = config;
  expected.setNewMessageEventConfig(NewTextMessageEventConfig(PresenceStatus::Away, true, true));
  EXPECT_EQ(stored(), expected);
  EXPECT_FALSE(page->hasUnsavedChanges());

  // Four edits in different sections before the turn: storing one of them must not put back the
  // old value of another.
  sleeping->shakeWindowCheckBox()->setChecked(true);
  nudgeSound->volumeSlider()->setValue(75);
  desktop->cornerCheckBox(0)->setChecked(true);
  desktop->showDurationBox()->endlessCheckBox()->setChecked(true);
  nextTurns();
  expected.setNudgeEventConfig(NudgeEventConfig(PresenceStatus::Sleeping, true, false, true));
  expected.setSoundOptionsConfig(SoundOptionsConfig(EventType::Nudge, 75, true, QStringLiteral("/nowhere/knock.wav")));
  expected.setNotificationCorner(0);
  // The 40 seconds stay in the expected config. Endless is a setting of its own that disables the
  // spin box without clearing its number.
  expected.setShowNotificationsEndlessly(true);
  EXPECT_EQ(stored(), expected);
  // The corner boxes exclude each other: checking corner 0 has cleared corner 2, with no call made
  // on the latter.
  EXPECT_FALSE(desktop->cornerCheckBox(2)->isChecked());
  EXPECT_FALSE(desktop->showDurationBox()->secondsSpinBox()->isEnabled());
  EXPECT_FALSE(desktop->showDurationBox()->leadInLabel()->isEnabled());

  for (MAccordion* accordion : accordions) accordion->setChecked(true);
  nextTurns();
  // Grows the host to the height the page asks for with its sections open, so that they fit into
  // the picture.
  m_host->resize(m_host->width(), page->sizeHint().height() + 80);
  m_optionsWidget->setGeometry(m_host->rect());
  nextTurns();
  writeScreenshot(m_host.get(), QStringLiteral("notification_player_options_page"));
}

TEST_F(NotificationsOptionsPageTest, CornerAndDurationOutsideTheControlsAreShownBoundedAndStoredBack) {
  // Corners run from 0 to 3 and seconds from 1 to 1000000. In the first row corner 7 becomes 3 and
  // 0 seconds become 1; in the second, corner -1 also becomes 3, not 0, and 5000000 seconds become
  // 1000000. The last row is within both ranges and passes unchanged.
  const struct {
    int corner;
    int seconds;
    int shownCorner;
    int shownSeconds;
  } rows[] = {{7, 0, 3, 1}, {-1, 5000000, 3, 1000000}, {1, 15, 1, 15}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.corner);
    NotificationsConfig config;
    config.setNotificationCorner(row.corner);
    config.setNotificationShowDurationInSeconds(row.seconds);
    NotificationsOptionsPage* page = openPage(config);
    auto* desktop = page->desktopNotificationSection();
    // Goes through the four boxes, so a second checked corner fails as well as a missing one.
    for (int corner = 0; corner < 4; ++corner)
      EXPECT_EQ(desktop->cornerCheckBox(corner)->isChecked(), corner == row.shownCorner) << corner;
    EXPECT_EQ(desktop->showDurationBox()->secondsSpinBox()->value(), row.shownSeconds);
    // Nothing was edited, so the save is asked for directly. It writes what the controls show,
    // which is how the bounded values replace the stored ones.
    page->save();
    EXPECT_EQ(stored().notificationCorner(), row.shownCorner);
    EXPECT_EQ(stored().notificationShowDurationInSeconds(), row.shownSeconds);
  }
}

TEST_F(NotificationsOptionsPageTest, DefaultLinkRestoresAndStoresTheDefaults) {
  NotificationsConfig config;
  // Switches off the flags of all statuses, including those without a box, so that the reset has
  // something to change in the boxes and something to leave alone outside them.
  for (const PresenceStatus& status : PresenceStatus::all()) {
    config.setNewMessageEventConfig(NewTextMessageEventConfig(status, false, false));
    config.setNudgeEventConfig(NudgeEventConfig(status, false, false, false));
  }
  config.setSoundOptionsConfig(SoundOptionsConfig(EventType::NewTextMessage, 10, true, QStringLiteral("/a.wav")));
  config.setNotificationCorner(0);
  config.setShowNotificationsEndlessly(true);
  // Set together with endless, so the reset has to restore both the flag and the number hidden
  // behind it.
  config.setNotificationShowDurationInSeconds(99);
  NotificationsOptionsPage* page = openPage(config);

  // There is no save() here: the reset itself has to store the defaults.
  page->reset();
  nextTurns();
  // A default-constructed config holds the defaults, among them corner 1, as the check on the
  // corner box shows.
  NotificationsConfig expected;
  // Undefined and Offline have no boxes: they keep what was stored.
  for (const PresenceStatus& status : {PresenceStatus(PresenceStatus::Undefined), PresenceStatus(PresenceStatus::Offline)}) {
    expected.setNewMessageEventConfig(NewTextMessageEventConfig(status, false, false));
    expected.setNudgeEventConfig(NudgeEventConfig(status, false, false, false));
  }
  EXPECT_EQ(stored(), expected);
  EXPECT_TRUE(page->desktopNotificationSection()->cornerCheckBox(1)->isChecked());
  EXPECT_EQ(page->newTextMessageSection()->soundOptionsWidget()->pathField()->text(), QString());

  // Nothing left to change: a second reset stores nothing.
  int updates = 0;
  // Connected after the first reset has been delivered, so its update is not counted. With m_host
  // as the context, the connection ends together with the window.
  QObject::connect(m_profile, &Profile::profileUpdated, m_host.get(), [&] { ++updates; });
  page->reset();
  nextTurns();
  EXPECT_EQ(updates, 0);
  EXPECT_FALSE(page->hasUnsavedChanges());
}

TEST_F(NotificationsOptionsPageTest, SoundOptionsHintAndTestButtonFollowTheControls) {
  QTemporaryDir dir;
  const QString ownFile = dir.filePath(QStringLiteral("own.wav"));
  // Copies a built-in sound out of the resources, which gives the custom path a real and playable
  // file in a folder that is removed at the end of the test.
  ASSERT_TRUE(QFile::copy(QStringLiteral(":/notification_player_impl/text-message-created.wav"), ownFile));
  // Recorded sources are URL strings, hence the qrc: form here, while QFile takes the same kind of
  // resource as ":/".
  const QString builtIn = QStringLiteral("qrc:/notification_player_impl/nudge.wav");
  NotificationsOptionsPage* page = openPage(NotificationsConfig());
  SoundOptionsWidget* sound = page->nudgeSection()->soundOptionsWidget();
  // Custom sound is off in the default config, so the field and the browse button start disabled.
  EXPECT_FALSE(sound->pathField()->isEnabled());
  EXPECT_FALSE(sound->browseButton()->isEnabled());
  EXPECT_EQ(sound->pathField()->placeholderText(), QStringLiteral("Custom Sound File Path"));

  // An empty hint means that no hint is shown. A custom path that is empty, a folder or a missing
  // file falls back to the built-in sound. Blanks around a path are ignored when the file is
  // looked up, and with custom sound off an existing file is not played.
  const struct {
    const char* name;
    bool custom;
    QString path;
    QString hint;
    QString played;
  } rows[] = {
      {"custom, empty path", true, QString(), QStringLiteral("Choose sound file"), builtIn},
      {"custom, folder", true, dir.path(), QStringLiteral("File not found"), builtIn},
      {"custom, missing <file>", true, dir.filePath(QStringLiteral("a<b>.wav")), QStringLiteral("File not found"),
       builtIn},
      {"custom, file with blanks", true, QStringLiteral(" ") + ownFile + QStringLiteral("  "), QString(),
       SoundEffectPlayer::sourceUrl(ownFile).toString()},
      {"not custom, file there", false, ownFile, QString(), builtIn},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Without clearing, the sounds of earlier rows would be counted in the size check below.
    m_audio->clearRecordings();
    sound->customSoundCheckBox()->setChecked(row.custom);
    // setText() also works on a disabled field, which the last row needs.
    sound->pathField()->setText(row.path);
    sound->volumeSlider()->setValue(25);
    EXPECT_EQ(sound->pathField()->isEnabled(), row.custom);
    // A hint is a red span around the escaped text, but without a hint the label is really empty
    // and holds no empty span.
    const QString expectedHint =
        row.hint.isEmpty() ? QString()
                           : QStringLiteral("<span style=\"color: red;\">") + row.hint.toHtmlEscaped() +
                                 QStringLiteral("</span>");
    EXPECT_EQ(sound->hintLabel()->text(), expectedHint);
    QTest::mouseClick(sound->testButton(), Qt::LeftButton, {}, sound->testButton()->rect().center());
    const auto sounds = m_audio->recordings(kRingerId);
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(sounds.first().source, row.played);
    // The path is stored trimmed whatever it names.
    nextTurns();
    EXPECT_EQ(stored().soundOptionsConfig(EventType::Nudge).customSoundFilePathName(), row.path.trimmed());
    // The field keeps its blanks although the stored path has none: the save must not write the
    // trimmed text back under the user's cursor.
    EXPECT_EQ(sound->pathField()->text(), row.path);
  }
  // The test plays at the slider's volume, saved or not.
  m_audio->clearRecordings();
  // The last row left custom sound off, so it is the built-in nudge sound whose loudness is
  // measured here.
  sound->volumeSlider()->setValue(50);
  QTest::mouseClick(sound->testButton(), Qt::LeftButton, {}, sound->testButton()->rect().center());
  // Moves the virtual time on so that there are samples to measure; the rows above looked just at
  // the source.
  m_audio->advance(1000);
  ASSERT_EQ(m_audio->recordings(kRingerId).size(), 1);
  // At 50% the peak has to be half of the file's own peak; the tolerance of 2 leaves room for
  // rounding.
  EXPECT_NEAR(notification_test::peakOf(m_audio->recordings(kRingerId).first().data),
              notification_test::peakOfSound(QStringLiteral(":/notification_player_impl/nudge.wav")) / 2, 2);
}

TEST_F(NotificationsOptionsPageTest, BrowsingPutsTheChosenFileAndPlaysIt) {
  QTemporaryDir dir;
  const QString ownFile = dir.filePath(QStringLiteral("chosen.wav"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(":/notification_player_impl/nudge.wav"), ownFile));
  NotificationsOptionsPage* page = openPage(NotificationsConfig());
  SoundOptionsWidget* sound = page->newTextMessageSection()->soundOptionsWidget();
  // The browse button is disabled until custom sound is on.
  sound->customSoundCheckBox()->setChecked(true);

  QStringList startDirs;
  QString answer;
  // Replaces the file dialog. Both variables are captured by reference, so a new value in answer
  // steers the next click, and an empty one stands for a cancelled dialog.
  SoundOptionsWidget::setFileChooser([&](QWidget*, const QString& caption, const QString& startDir, const QString& filter) {
    EXPECT_EQ(caption, QStringLiteral("Choose Sound File"));
    EXPECT_EQ(filter, QStringLiteral("Sound Files (*.wav *.wave);;Any Files (*.*)"));
    startDirs.append(startDir);
    return answer;
  });
  // Cancelled: nothing changes.
  QTest::mouseClick(sound->browseButton(), Qt::LeftButton, {}, sound->browseButton()->rect().center());
  EXPECT_EQ(sound->pathField()->text(), QString());
  EXPECT_TRUE(m_audio->recordings(kRingerId).isEmpty());

  answer = ownFile;
  QTest::mouseClick(sound->browseButton(), Qt::LeftButton, {}, sound->browseButton()->rect().center());
  EXPECT_EQ(sound->pathField()->text(), ownFile);
  // The cancelled click left no recording, so this one comes from choosing the file, without a
  // click on the test button.
  ASSERT_EQ(m_audio->recordings(kRingerId).size(), 1);
  EXPECT_EQ(m_audio->recordings(kRingerId).first().source, SoundEffectPlayer::sourceUrl(ownFile).toString());
  // The next dialog starts in the chosen file's folder.
  answer.clear();
  QTest::mouseClick(sound->browseButton(), Qt::LeftButton, {}, sound->browseButton()->rect().center());
  // The third dialog is cancelled too; its start folder was passed in before the answer, so it
  // still shows what the second choice left behind.
  ASSERT_EQ(startDirs.size(), 3);
  EXPECT_EQ(startDirs.at(0), QDir(QDir::homePath()).absolutePath());
  EXPECT_EQ(startDirs.at(2), QFileInfo(ownFile).absolutePath());
}

}  // namespace notifications_options_page_test
