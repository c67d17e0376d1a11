// Every page of the dialog over its stored section: what the page shows of it, a change made in
// the page, what the section holds afterwards, with the keys the page does not show kept.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLayout>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSlider>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "OptionsDialogTestSupport.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "logger/widgets/ApplicationLoggerSettingsWidget.h"
#include "logger/ApplicationLoggerConfig.h"
#include "view_util/AudioDevicesConfig.h"
#include "view_util/DiagnosticsConfig.h"
#include "view_util/FoldersConfig.h"
#include "view_util/FontsAndUiScaleConfig.h"
#include "view_util/GeneralConfig.h"
#include "view_util/LoginConfig.h"
#include "view_util/MyPresenceStatusConfig.h"
#include "view_util/NetworkProxyConfig.h"
#include "view_util/PasswordField.h"
#include "views/media_device_view_kit/SelectMicrophoneWidget.h"
#include "views/media_device_view_kit/SelectVoiceSpeakerWidget.h"
#include "views/options_dialog/impl/DeviceOptionsPages.h"
#include "views/options_dialog/impl/DiagnosticsOptionsPage.h"
#include "views/options_dialog/impl/FoldersOptionsPage.h"
#include "views/options_dialog/impl/FontsAndUiScaleOptionsPage.h"
#include "views/options_dialog/impl/GeneralOptionsPage.h"
#include "views/options_dialog/impl/LoginOptionsPage.h"
#include "views/options_dialog/impl/MyPresenceStatusOptionsPage.h"
#include "views/options_dialog/impl/NetworkProxyOptionsPage.h"
#include "views/options_dialog/impl/TextMessageEditorOptionsPage.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "view_util/TextMessageEditorConfig.h"
#include "views/message_editor/EnterKeyBehavior.h"
#include "views/message_editor/EnterKeyBehaviorWidget.h"
#include "view_util/palette_settings/PaletteOptionsPage.h"
#include "view_util/palette_settings/impl/DisplayModeSettingsGroupBox.h"
#include "widgets/color_picker_button/ColorPickerButton.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton_bar/MButtonBar.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MGroupBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mspin_box/MSpinBox.h"
#include "widgets/mtext_field/MLineEdit.h"
#include "widgets/zoom_and_font_widget/ZoomAndFontWidget.h"

namespace page_round_trip_test {

using options_dialog_impl::DiagnosticsOptionsPage;
using options_dialog_impl::FoldersOptionsPage;
using options_dialog_impl::FontsAndUiScaleOptionsPage;
using options_dialog_impl::GeneralOptionsPage;
using options_dialog_impl::LivePresenceSettingsWidget;
using options_dialog_impl::LoginOptionsPage;
using options_dialog_impl::MyPresenceStatusOptionsPage;
using options_dialog_impl::NetworkProxyOptionsPage;
using options_dialog_test::flush;

ApplicationConfig* app() { return ApplicationConfig::global(); }

// One round trip: the section as stored before, what the page shows, the user's change, and the
// section afterwards. Pages that wait for Apply are applied.
struct RoundTrip {
  const char* name;
  const char* pageName;
  std::function<void(Profile*)> store;
  std::function<void(OptionsPage*)> expectShown;
  std::function<void(OptionsPage*)> change;
  std::function<void(Profile*)> expectStored;
};

template <typename Page>
Page* as(OptionsPage* page) {
  auto* typed = qobject_cast<Page*>(page);
  EXPECT_NE(typed, nullptr);
  return typed;
}

QList<RoundTrip> roundTrips() {
  QList<RoundTrip> rows;
  rows.append({"login from an empty section", "options_dialog_impl::LoginOptionsPage", [](Profile*) {},
               [](OptionsPage* page) {
                 auto* login = as<LoginOptionsPage>(page);
                 EXPECT_EQ(login->hostField()->text(), "");
                 EXPECT_EQ(login->portField()->text(), "0");
                 EXPECT_EQ(login->userNameField()->text(), "");
                 EXPECT_EQ(login->passwordField()->text(), "");
                 EXPECT_TRUE(login->autoLoginCheckBox()->isChecked());
               },
               [](OptionsPage* page) {
                 auto* login = as<LoginOptionsPage>(page);
                 login->hostField()->setText(" chat.example.com ");
                 login->portField()->setText(" 8443 ");
                 login->userNameField()->setText(" alice ");
                 login->passwordField()->setText(" pass word ");
                 login->autoLoginCheckBox()->setChecked(false);
               },
               [](Profile* profile) {
                 const LoginConfig& login = LoginConfig::getFrom(profile);
                 EXPECT_EQ(login.queldaServerHost(), "chat.example.com");
                 EXPECT_EQ(login.queldaServerPort(), 8443);
                 EXPECT_EQ(login.userName(), "alice");
                 EXPECT_EQ(login.password(), "pass word");
                 EXPECT_FALSE(login.isAutoLoginEnabled());
               }});
  for (const char* badPort : {"70000", "abc", ""}) {
    rows.append({"login port that is no port", "options_dialog_impl::LoginOptionsPage",
                 [](Profile* profile) {
                   LoginConfig login = LoginConfig::getFrom(profile);
                   login.setQueldaServerPort(443);
                   login.saveTo(profile);
                 },
                 [](OptionsPage* page) { EXPECT_EQ(as<LoginOptionsPage>(page)->portField()->text(), "443"); },
                 [badPort](OptionsPage* page) { as<LoginOptionsPage>(page)->portField()->setText(badPort); },
                 [](Profile* profile) { EXPECT_EQ(LoginConfig::getFrom(profile).queldaServerPort(), 0); }});
  }
  rows.append({"proxy switched on with blanks", "options_dialog_impl::NetworkProxyOptionsPage", [](Profile*) {},
               [](OptionsPage* page) {
                 auto* proxy = as<NetworkProxyOptionsPage>(page);
                 EXPECT_FALSE(proxy->proxySwitch()->isChecked());
                 EXPECT_FALSE(proxy->hostField()->isEnabled());
                 EXPECT_FALSE(proxy->passwordField()->isEnabled());
                 EXPECT_EQ(proxy->portField()->text(), "0");
               },
               [](OptionsPage* page) {
                 auto* proxy = as<NetworkProxyOptionsPage>(page);
                 proxy->proxySwitch()->setChecked(true);
                 EXPECT_TRUE(proxy->hostField()->isEnabled());
                 EXPECT_TRUE(proxy->userNameField()->isEnabled());
                 proxy->hostField()->setText(" socks.example.com ");
                 proxy->portField()->setText("65535");
                 proxy->userNameField()->setText(" bob ");
                 proxy->passwordField()->setText("");
                 EXPECT_TRUE(proxy->passwordField()->isTextValid());
                 proxy->passwordField()->setText(" secret ");
               },
               [](Profile* profile) {
                 const NetworkProxyConfig& proxy = NetworkProxyConfig::getFrom(profile);
                 EXPECT_TRUE(proxy.isProxyEnabled());
                 EXPECT_EQ(proxy.proxyServerHost(), "socks.example.com");
                 EXPECT_EQ(proxy.proxyServerPort(), 65535);
                 EXPECT_EQ(proxy.proxyUserName(), " bob ");
                 EXPECT_EQ(proxy.proxyUserPassword(), " secret ");
               }});
  rows.append({"proxy switched off keeps its address", "options_dialog_impl::NetworkProxyOptionsPage",
               [](Profile* profile) {
                 NetworkProxyConfig proxy;
                 proxy.setProxyEnabled(true);
                 proxy.setProxyServerHost("socks.example.com");
                 proxy.setProxyServerPort(1080);
                 proxy.setProxyUserName("bob");
                 proxy.setProxyUserPassword("secret");
                 proxy.saveTo(profile);
               },
               [](OptionsPage* page) { EXPECT_TRUE(as<NetworkProxyOptionsPage>(page)->hostField()->isEnabled()); },
               [](OptionsPage* page) {
                 auto* proxy = as<NetworkProxyOptionsPage>(page);
                 proxy->portField()->setText("65536");
                 proxy->proxySwitch()->setChecked(false);
                 EXPECT_FALSE(proxy->portField()->isEnabled());
               },
               [](Profile* profile) {
                 const NetworkProxyConfig& proxy = NetworkProxyConfig::getFrom(profile);
                 EXPECT_FALSE(proxy.isProxyEnabled());
                 EXPECT_EQ(proxy.proxyServerHost(), "socks.example.com");
                 EXPECT_EQ(proxy.proxyServerPort(), 0);
                 EXPECT_EQ(proxy.proxyUserName(), "bob");
                 EXPECT_EQ(proxy.proxyUserPassword(), "secret");
               }});
  rows.append({"general from view mode Mobile", "options_dialog_impl::GeneralOptionsPage",
               [](Profile*) {
                 GeneralConfig general = GeneralConfig::getFrom(app());
                 general.setViewMode(ViewMode::Mobile);
                 general.setLanguageCode(Tr::German);
                 general.setMainMenuVisible(false);
                 general.setMinimizeToSystemTrayOnClose(false);
                 general.setMinimizeToSystemTrayOnMinimize(true);
                 general.setStartWhenOperatingSystemStarts(true);
                 general.setMinimizeToSystemTrayOnStartup(true);
                 general.saveTo(app());
               },
               [](OptionsPage* page) {
                 auto* general = as<GeneralOptionsPage>(page);
                 EXPECT_TRUE(general->splitRadioButton()->isChecked());
                 EXPECT_FALSE(general->singleRadioButton()->isChecked());
                 // No tray under the offscreen platform; the startup group is never shown.
                 EXPECT_FALSE(general->closeMinimizeGroup()->isVisibleTo(general));
                 EXPECT_FALSE(general->startupGroup()->isVisibleTo(general));
                 EXPECT_TRUE(general->trayIconGroup()->isVisibleTo(general));
                 // On this platform the tray is the system tray.
                 EXPECT_EQ(general->trayIconGroup()->title(), "System Tray Icon");
                 EXPECT_EQ(general->closeToTrayCheckBox()->text(), "Minimize the main window to System Tray when I close it");
                 EXPECT_EQ(general->blinkUnreadCountCheckBox()->text(), "Blink number of unread messages on System Tray icon");
               },
               [](OptionsPage* page) {
                 auto* general = as<GeneralOptionsPage>(page);
                 general->statusBarCheckBox()->setChecked(true);
                 general->showUnreadCountCheckBox()->setChecked(false);
                 EXPECT_FALSE(general->blinkUnreadCountCheckBox()->isEnabled());
                 EXPECT_TRUE(general->blinkUnreadCountCheckBox()->isChecked());
               },
               [](Profile*) {
                 const GeneralConfig& general = GeneralConfig::getFrom(app());
                 EXPECT_EQ(general.viewMode(), ViewMode::Split);
                 EXPECT_EQ(general.languageCode(), Tr::German);
                 EXPECT_FALSE(general.isMainMenuVisible());
                 EXPECT_TRUE(general.isStatusBarVisible());
                 EXPECT_FALSE(general.isShowNumberOfUnreadMessagesOnSystemTrayIcon());
                 EXPECT_TRUE(general.isBlinkNumberOfUnreadMessagesOnSystemTrayIcon());
                 EXPECT_FALSE(general.isMinimizeToSystemTrayOnClose());
                 EXPECT_TRUE(general.isMinimizeToSystemTrayOnMinimize());
                 EXPECT_TRUE(general.isStartWhenOperatingSystemStarts());
                 EXPECT_TRUE(general.isMinimizeToSystemTrayOnStartup());
               }});
  rows.append({"general switched to Single", "options_dialog_impl::GeneralOptionsPage", [](Profile*) {},
               [](OptionsPage* page) { EXPECT_TRUE(as<GeneralOptionsPage>(page)->singleRadioButton()->isChecked()); },
               [](OptionsPage* page) { as<GeneralOptionsPage>(page)->splitRadioButton()->setChecked(true); },
               [](Profile*) { EXPECT_EQ(GeneralConfig::getFrom(app()).viewMode(), ViewMode::Split); }});
  struct Scale {
    int stored;
    int shown;
  };
  for (const Scale scale : {Scale{113, 125}, Scale{110, 100}, Scale{260, 200}}) {
    rows.append({"fonts with zoom 50, a scale between steps and no font engine",
                 "options_dialog_impl::FontsAndUiScaleOptionsPage",
                 [scale](Profile*) {
                   FontsAndUiScaleConfig fonts = FontsAndUiScaleConfig::getFrom(app());
                   fonts.setTextMessageFontZoomPercent(50);
                   fonts.setUiScalePercent(scale.stored);
                   fonts.setFontEngineType(FontEngineType::Unknown);
                   fonts.saveTo(app());
                 },
                 [scale](OptionsPage* page) {
                   auto* fonts = as<FontsAndUiScaleOptionsPage>(page);
                   EXPECT_EQ(fonts->textMessageFontWidget()->zoomPercent(), 75);
                   EXPECT_EQ(fonts->uiScaleWidget()->uiScalePercent(), scale.shown);
                   EXPECT_FALSE(fonts->fontEngineTypeWidget()->freeTypeRadioButton()->isChecked());
                   EXPECT_FALSE(fonts->fontEngineTypeWidget()->direct2DRadioButton()->isChecked());
                   EXPECT_FALSE(fonts->fontEngineTypeWidget()->coreTextRadioButton()->isChecked());
                   EXPECT_EQ(fonts->textMessageFontWidget()->fontFamily(), QFontInfo(QGuiApplication::font()).family());
                   EXPECT_FALSE(fonts->uiScaleGroup()->isVisibleTo(fonts));
                   EXPECT_FALSE(fonts->fontEngineGroup()->isVisibleTo(fonts));
                 },
                 [](OptionsPage* page) { as<FontsAndUiScaleOptionsPage>(page)->monospacedFontWidget()->setZoomPercent(150); },
                 [scale](Profile*) {
                   const FontsAndUiScaleConfig& fonts = FontsAndUiScaleConfig::getFrom(app());
                   EXPECT_EQ(fonts.textMessageFontZoomPercent(), 75);
                   EXPECT_EQ(fonts.monospacedFontZoomPercent(), 150);
                   EXPECT_EQ(fonts.uiScalePercent(), scale.shown);
                   EXPECT_EQ(fonts.fontEngineType(), FontEngineType::CoreText);
                   // Stored by name once the page saved.
                   EXPECT_EQ(fonts.textMessageFontFamily(), QFontInfo(QGuiApplication::font()).family());
                 }});
  }
  rows.append({"presence with an interval of 0 and a resolution of 1000",
               "options_dialog_impl::MyPresenceStatusOptionsPage",
               [](Profile* profile) {
                 MyPresenceStatusConfig presence = MyPresenceStatusConfig::getFrom(profile);
                 presence.setTakeNewCameraShotInterval(0);
                 presence.setCameraShotResolution(1000);
                 presence.saveTo(profile);
               },
               [](OptionsPage* page) {
                 auto* presence = as<MyPresenceStatusOptionsPage>(page);
                 LivePresenceSettingsWidget* live = presence->livePresenceWidget();
                 EXPECT_TRUE(presence->idleCheckBox()->isChecked());
                 EXPECT_EQ(presence->idleMinutesSpinBox()->value(), 15);
                 EXPECT_EQ(live->intervalSpinBox()->value(), 1);
                 EXPECT_EQ(live->resolutionSpinBox()->value(), 256);
                 EXPECT_EQ(live->resolutionSlider()->value(), 256);
                 EXPECT_EQ(live->resolutionLabel()->text(), "Camera shot resolution [256x256]");
                 EXPECT_FALSE(live->resolutionSlider()->isEnabled());
               },
               [](OptionsPage* page) {
                 auto* presence = as<MyPresenceStatusOptionsPage>(page);
                 presence->idleCheckBox()->setChecked(false);
                 EXPECT_FALSE(presence->idleMinutesSpinBox()->isEnabled());
               },
               [](Profile* profile) {
                 const MyPresenceStatusConfig& presence = MyPresenceStatusConfig::getFrom(profile);
                 EXPECT_FALSE(presence.isUserIdleDetectorEnabled());
                 EXPECT_EQ(presence.userIdleDetectorTimeoutInMinutes(), 15);
                 EXPECT_EQ(presence.takeNewCameraShotInterval(), 1);
                 EXPECT_EQ(presence.cameraShotResolution(), 256);
                 EXPECT_FALSE(presence.isUsePeriodicCameraShotsForMyUserPicture());
               }});
  rows.append({"palette with a tint that is not predefined", "PaletteOptionsPage",
               [](Profile*) {
                 PaletteConfig palette = PaletteConfig::getFrom(app());
                 palette.m_tintColorLight = QColor("#123456");
                 palette.m_saturationLight = -200;
                 palette.m_lightnessDark = 80;
                 palette.saveTo(app());
               },
               [](OptionsPage* page) {
                 auto* palette = as<PaletteOptionsPage>(page);
                 EXPECT_TRUE(palette->darkModeRadioButton()->isChecked());
                 for (auto* swatch : palette->lightModeSettings()->tintButtons()) EXPECT_FALSE(swatch->isChecked());
                 EXPECT_EQ(palette->lightModeSettings()->saturation(), -100);
                 EXPECT_EQ(palette->darkModeSettings()->lightness(), 50);
                 EXPECT_FALSE(palette->systemModeRadioButton()->isVisibleTo(palette));
               },
               [](OptionsPage* page) { as<PaletteOptionsPage>(page)->lightModeRadioButton()->setChecked(true); },
               [](Profile*) {
                 const PaletteConfig& palette = PaletteConfig::getFrom(app());
                 EXPECT_FALSE(palette.m_isDarkMode);
                 EXPECT_FALSE(palette.m_useSystemMode);
                 EXPECT_EQ(palette.m_tintColorLight, QColor("#0a73ff"));
                 EXPECT_EQ(palette.m_saturationLight, -100);
                 EXPECT_EQ(palette.m_lightnessDark, 50);
                 EXPECT_EQ(palette.m_saturationDark, -85);
               }});
  rows.append({"audio devices with volumes outside the slider and between its steps",
               "options_dialog_impl::AudioDevicesOptionsPage",
               [](Profile* profile) {
                 AudioDevicesConfig audio = AudioDevicesConfig::getFrom(profile);
                 audio.setAudioInputDeviceVolume(2.7);
                 audio.setAudioOutputDeviceVolume(0.456);
                 audio.saveTo(profile);
               },
               [](OptionsPage* page) {
                 auto* audio = as<options_dialog_impl::AudioDevicesOptionsPage>(page);
                 EXPECT_DOUBLE_EQ(audio->microphoneWidget()->microphoneGain(), 2.0);
                 EXPECT_DOUBLE_EQ(audio->voiceSpeakerWidget()->voiceSpeakerVolume(), 0.46);
                 EXPECT_TRUE(audio->voiceSpeakerWidget()->isDuckingEnabled());
               },
               [](OptionsPage* page) {
                 as<options_dialog_impl::AudioDevicesOptionsPage>(page)->voiceSpeakerWidget()->setDuckingEnabled(false);
               },
               [](Profile* profile) {
                 const AudioDevicesConfig& audio = AudioDevicesConfig::getFrom(profile);
                 EXPECT_DOUBLE_EQ(audio.audioInputDeviceVolume(), 2.0);
                 EXPECT_DOUBLE_EQ(audio.audioOutputDeviceVolume(), 0.46);
                 EXPECT_FALSE(audio.isDuckingEnabled());
               }});
  auto shownLoggerText = std::make_shared<QString>();
  rows.append({"diagnostics video echo", "options_dialog_impl::DiagnosticsOptionsPage", [](Profile*) {},
               [](OptionsPage* page) {
                 auto* diagnostics = as<DiagnosticsOptionsPage>(page);
                 EXPECT_FALSE(diagnostics->voiceEchoCheckBox()->isChecked());
                 EXPECT_FALSE(diagnostics->videoEchoCheckBox()->isChecked());
               },
               [shownLoggerText](OptionsPage* page) {
                 auto* diagnostics = as<DiagnosticsOptionsPage>(page);
                 *shownLoggerText = diagnostics->loggerSettingsWidget()->toConfig().toHex();
                 diagnostics->videoEchoCheckBox()->setChecked(true);
               },
               [shownLoggerText](Profile*) {
                 const DiagnosticsConfig& diagnostics = DiagnosticsConfig::getFrom(app());
                 EXPECT_TRUE(diagnostics.isVideoEchoEnabled());
                 EXPECT_FALSE(diagnostics.isVoiceEchoEnabled());
                 EXPECT_EQ(diagnostics.applicationLoggerConfig(), *shownLoggerText);
               }});
  rows.append({"message editor with a number outside the behaviours", "options_dialog_impl::TextMessageEditorOptionsPage",
               [](Profile*) {
                 TextMessageEditorConfig editor = TextMessageEditorConfig::getFrom(app());
                 editor.setEnterKeyBehavior(9);
                 editor.saveTo(app());
               },
               [](OptionsPage* page) {
                 auto* editor = as<options_dialog_impl::TextMessageEditorOptionsPage>(page);
                 EXPECT_EQ(editor->enterKeyBehaviorWidget()->value(),
                           EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter);
               },
               [](OptionsPage* page) {
                 as<options_dialog_impl::TextMessageEditorOptionsPage>(page)->enterKeyBehaviorWidget()->setValue(
                     EnterKeyBehavior::NewLineByEnterSendByCtrlEnter);
               },
               [](Profile*) {
                 EXPECT_EQ(TextMessageEditorConfig::getFrom(app()).enterKeyBehavior(),
                           int(EnterKeyBehavior::NewLineByEnterSendByCtrlEnter));
               }});
  return rows;
}

class PageRoundTripTest : public options_dialog_test::OptionsDialogFixture {};

TEST_F(PageRoundTripTest, EveryPageShowsChangesAndStoresItsSection) {
  for (const RoundTrip& row : roundTrips()) {
    SCOPED_TRACE(row.name);
    QSettings().clear();
    m_config.reset();
    flush();
    m_config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(m_keyring));
    m_profile = m_config->getOrCreateProfile(QStringLiteral("alice"));
    row.store(m_profile);
    flush();
    QueldaOptionsWidget* dialog = open(m_profile, QString::fromLatin1(row.pageName));
    ASSERT_NE(dialog, nullptr);
    OptionsPage* page = currentPage(dialog);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->name(), QString::fromLatin1(row.pageName));
    EXPECT_FALSE(page->hasUnsavedChanges());
    row.expectShown(page);
    row.change(page);
    if (page->autoSavePolicy() == OptionsPage::SaveOnApply) {
      EXPECT_TRUE(page->hasUnsavedChanges());
      apply(dialog);
    }
    flush();
    EXPECT_FALSE(page->hasUnsavedChanges());
    row.expectStored(m_profile);
    options_dialog_test::destroyDialog(dialog);
  }
}

TEST_F(PageRoundTripTest, FoldersComeFromTheFolderDialogOnly) {
  // The folder dialog opens in existing folders only.
  QTemporaryDir root;
  ASSERT_TRUE(QDir(root.path()).mkpath("downloads-a"));
  const QString downloadsA = QDir::cleanPath(root.filePath("downloads-a"));
  FoldersConfig folders = FoldersConfig::getFrom(m_profile);
  folders.setFileShareDirPath(QStringLiteral("/srv/share"));
  folders.setDownloadDirPath(downloadsA);
  folders.saveTo(m_profile);
  flush();
  QStringList startFolders;
  QString answer = QStringLiteral("/tmp/downloads-b");
  bool accept = true;
  FoldersOptionsPage::setFolderDialogRunner([&](QFileDialog* dialog, QStringList* selected) {
    startFolders.append(QDir::cleanPath(dialog->directory().absolutePath()));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
    *selected = {answer};
    return accept;
  });
  QueldaOptionsWidget* dialog = open(m_profile, QStringLiteral("options_dialog_impl::FoldersOptionsPage"));
  ASSERT_NE(dialog, nullptr);
  auto* page = pageOf<FoldersOptionsPage>(dialog);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->downloadDirLine()->isReadOnly());
  EXPECT_TRUE(page->meetingRecordsDirLine()->isReadOnly());
  EXPECT_EQ(page->downloadDirLine()->text(), downloadsA);
  EXPECT_EQ(page->meetingRecordsDirLine()->text(), FoldersConfig::defaultMeetingRecordsDirPath());
  EXPECT_TRUE(page->meetingRecordsDirLine()->text().endsWith("/Quelda_Records"));

  QTest::mouseClick(page->downloadDirButton(), Qt::LeftButton);
  EXPECT_TRUE(startFolders.isEmpty()) << "the dialog opens on the next turn";
  flush();
  EXPECT_EQ(startFolders, QStringList{downloadsA});
  EXPECT_EQ(FoldersConfig::getFrom(m_profile).downloadDirPath(), "/tmp/downloads-b");
  EXPECT_EQ(FoldersConfig::getFrom(m_profile).fileShareDirPath(), "/srv/share");

  // Cancelled: nothing changes.
  accept = false;
  answer = QStringLiteral("/tmp/records-x");
  QTest::mouseClick(page->meetingRecordsDirButton(), Qt::LeftButton);
  flush();
  EXPECT_EQ(FoldersConfig::getFrom(m_profile).meetingRecordsDirPath(), FoldersConfig::defaultMeetingRecordsDirPath());
  // The same folder again: saved, but the profile finds nothing changed and announces nothing.
  accept = true;
  answer = QStringLiteral("/tmp/downloads-b");
  QSignalSpy updates(m_profile, &Profile::profileUpdated);
  QTest::mouseClick(page->downloadDirButton(), Qt::LeftButton);
  flush();
  EXPECT_EQ(updates.count(), 0);
  FoldersOptionsPage::setFolderDialogRunner(nullptr);
}

TEST_F(PageRoundTripTest, TheScaleButtonsCheckOneAndAnnounceOnlyAChange) {
  options_dialog_impl::UiScaleWidget scale(nullptr);
  QSignalSpy changed(&scale, &options_dialog_impl::UiScaleWidget::uiScaleInPercentsChanged);
  const QList<MButton*> buttons = scale.buttonBar()->buttons();
  ASSERT_EQ(buttons.size(), 5);
  EXPECT_EQ(buttons.at(2)->text(), "150%");
  EXPECT_TRUE(buttons.at(0)->isChecked());
  buttons.at(2)->click();
  EXPECT_EQ(scale.uiScalePercent(), 150);
  EXPECT_EQ(changed.count(), 1);
  for (int i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons.at(i)->isChecked(), i == 2);
  buttons.at(2)->click();
  EXPECT_TRUE(buttons.at(2)->isChecked());
  EXPECT_EQ(changed.count(), 1);

  options_dialog_impl::FontEngineTypeWidget engine(nullptr);
  EXPECT_EQ(engine.fontEngineType(), FontEngineType::CoreText);
  engine.setFontEngineType(FontEngineType::Direct2D);
  EXPECT_EQ(engine.fontEngineType(), FontEngineType::Direct2D);
  engine.setFontEngineType(FontEngineType::Unknown);
  EXPECT_EQ(engine.fontEngineType(), FontEngineType::Direct2D);
  engine.setFontEngineType(FontEngineType::FreeType);
  EXPECT_FALSE(engine.direct2DRadioButton()->isChecked());
  EXPECT_EQ(engine.fontEngineType(), FontEngineType::FreeType);
}

TEST_F(PageRoundTripTest, LivePresenceMovesTheIntervalCaptionBelowItsPreferredWidth) {
  QueldaOptionsWidget* dialog = open(m_profile, QStringLiteral("options_dialog_impl::MyPresenceStatusOptionsPage"));
  ASSERT_NE(dialog, nullptr);
  auto* page = pageOf<MyPresenceStatusOptionsPage>(dialog);
  LivePresenceSettingsWidget* live = page->livePresenceWidget();
  const int wide = live->sizeHint().width();
  ASSERT_GT(wide, live->minimumSizeHint().width());
  live->resize(wide, live->height());
  flush();
  EXPECT_FALSE(live->isNarrowLayout());
  live->resize(wide - 10, live->height());
  EXPECT_TRUE(live->isNarrowLayout());
  live->layout()->activate();
  EXPECT_LT(live->intervalLabel()->geometry().bottom(), live->intervalSpinBox()->geometry().top() + 1);
  QLayout* narrowLayout = live->layout();
  live->resize(wide - 20, live->height());
  EXPECT_EQ(live->layout(), narrowLayout) << "a resize on the same side rebuilds nothing";
  live->resize(wide + 30, live->height());
  EXPECT_FALSE(live->isNarrowLayout());

  // Camera shots on: the six controls follow, the slider moves the spin box and the label.
  QSignalSpy changed(live, &LivePresenceSettingsWidget::changed);
  live->cameraShotsCheckBox()->setChecked(true);
  EXPECT_TRUE(live->resolutionSlider()->isEnabled());
  live->resolutionSlider()->setValue(64);
  EXPECT_EQ(live->resolutionSpinBox()->value(), 64);
  EXPECT_EQ(live->resolutionLabel()->text(), "Camera shot resolution [64x64]");
  live->resolutionSpinBox()->setValue(100);
  EXPECT_EQ(live->resolutionSlider()->value(), 100);
  EXPECT_GE(changed.count(), 3);
  flush();
  const MyPresenceStatusConfig& stored = MyPresenceStatusConfig::getFrom(m_profile);
  EXPECT_TRUE(stored.isUsePeriodicCameraShotsForMyUserPicture());
  EXPECT_EQ(stored.cameraShotResolution(), 100);
}

}  // namespace page_round_trip_test
