#include "app/ClientApplication.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QProcess>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>

#include "app/ClientApplicationResources.h"
#include "app/ClientPalette.h"
#include "app/DiagnosticsConfigurator.h"
#include "app/MainWindow.h"
#include "app/impl/SettingsNotice.h"
#include "app/main_widget/DataLayerExceptionBox.h"
#include "app/main_widget/MainWidget.h"
#include "app/url_command_processor/UrlCommandProcessor.h"
#include "config/ApplicationConfig.h"
#include "core/ffmpeg_on_demand/FfmpegOnDemand.h"
#include "core/internationalization/QtTexts.h"
#include "core/misc/DistributionChannel.h"
#include "core/prime/DataLayerException.h"
#include "core/prime/Version.h"
#include "core/single_instance_app_guard/SingleApplicationInstanceGuard.h"
#include "look/Typography.h"
#include "look/mstyle/MStyle.h"
#include "network_util/CaCertificateLoader.h"
#include "view_util/Config.h"
#include "view_util/GeneralConfig.h"
#include "widgets/event_watchers/FirstPaintWatcher.h"
#include "widgets/widget_util/WidgetUtil.h"

CommandLineArgs::CommandLineArgs(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("\nThe Quelda Client is the client-side of Quelda Corporate Messenger\n\nExample:\r\n\t") +
      arguments.value(0) + QStringLiteral(" --clear-cache"));
  parser.addVersionOption();
  parser.addHelpOption();
  QCommandLineOption autostart(QStringLiteral("autostart"));
  autostart.setFlags(QCommandLineOption::HiddenFromHelp);
  QCommandLineOption selfRestart(QStringLiteral("is-self-restart"));
  selfRestart.setFlags(QCommandLineOption::HiddenFromHelp);
  const QCommandLineOption clearCache(QStringLiteral("clear-cache"),
                                      QStringLiteral("Clear cache directory before starting application."));
  parser.addOptions({autostart, selfRestart, clearCache});
  parser.process(arguments);
  m_isAutostart = parser.isSet(autostart);
  m_isSelfRestart = parser.isSet(selfRestart);
  m_isClearCache = parser.isSet(clearCache);
  // To the argument's very end: "$" would also take a link followed by a line feed.
  static const QRegularExpression urlCommand(QRegularExpression::anchoredPattern(QStringLiteral("quelda:.*")),
                                             QRegularExpression::CaseInsensitiveOption);
  for (const QString& argument : parser.positionalArguments()) {
    if (urlCommand.match(argument).hasMatch()) m_urlCommands.append(argument);
  }
}

ClientApplication::ClientApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationVersion(Version(2, 6, 1, 25092914).toMajorMinorPatchBuildString());
  m_args = CommandLineArgs(QCoreApplication::arguments());
  setStyle(MStyle::createInstance(QApplication::style()));
  setFont(Typography::global()->basicApplicationFont());
  setQuitOnLastWindowClosed(false);
  setWindowIcon(ClientApplicationResources::global().applicationIcon());
  // The settings are read from here on: the configuration (with the passwords from the secret
  // store) exists before anything asks for it.
  Config::global();
  new DiagnosticsConfigurator(this);
  m_clientPalette = new ClientPalette(this);
  Tr::setDisplayLanguage(GeneralConfig::getFrom(Config::global()).languageCode());
  QtTexts::follow(Tr::displayLanguage());
  m_settingsNotice = new app_impl::SettingsNotice(this);
  QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { ensureMainWindow(); }); });
}

ClientApplication::~ClientApplication() {
  delete m_mainWindow.data();
  // The main widgets hand their view contexts (and with them the profile's engine, storage and a
  // meeting recording still running) to deleteLater(); no event loop runs any more, so they are
  // deleted here, while the application object still exists, instead of being leaked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // While the application object still works: it gives the application's palette back.
  delete m_clientPalette;
}

ClientApplication* ClientApplication::global() { return static_cast<ClientApplication*>(QCoreApplication::instance()); }

bool ClientApplication::isSecondaryInstance() const { return SingleApplicationInstanceGuard::global()->isSecondary(); }

void ClientApplication::sendCommandToPrimaryInstance(const QByteArray& command) const {
  if (isSecondaryInstance()) SingleApplicationInstanceGuard::global()->sendMessage(command);
}

void ClientApplication::doSelfRestart(const QStringList& arguments) {
  QStringList restartArguments = arguments;
  restartArguments.append(QStringLiteral("--is-self-restart"));
  // The new process reads the settings file before this one has quit.
  ApplicationConfig::writeSettingsToDisk();
  QProcess::startDetached(QCoreApplication::applicationFilePath(), restartArguments, QString());
  QCoreApplication::quit();
}

void ClientApplication::setDisplayLanguage(Tr::LanguageId language) {
  Tr::setDisplayLanguage(language);
  QtTexts::follow(language);
  GeneralConfig general = GeneralConfig::getFrom(Config::global());
  general.setLanguageCode(language);
  general.saveTo(Config::global());
  startRecreatingMainWindow();
}

void ClientApplication::startRecreatingMainWindow() {
  QTimer::singleShot(0, this, [this] {
    if (!m_mainWindow) {
      QTimer::singleShot(0, this, [this] { ensureMainWindow(); });
      return;
    }
    // A second change while the profiles log out: the window to come is built in the latest language.
    if (m_isRecreatingMainWindow) return;
    m_isRecreatingMainWindow = true;
    const QPointer<MainWindow> window = m_mainWindow;
    window->logOutProfiles([this, window] {
      m_isRecreatingMainWindow = false;
      if (!window) return;
      disconnect(window, &QObject::destroyed, this, nullptr);
      delete window.data();
      QTimer::singleShot(0, this, [this] { ensureMainWindow(); });
    });
  });
}

void ClientApplication::ensureMainWindow() {
  if (m_mainWindow) return;
  m_mainWindow = new MainWindow;
  connect(m_mainWindow, &QObject::destroyed, this, [this] { quitLater(); });
  // What the first window does not need is made once it is on the screen. A connection made
  // before that still loads the authorities first.
  MainWindow* window = m_mainWindow;
  FirstPaintWatcher::runAfterFirstPaint(window, [window, notice = m_settingsNotice] {
    notice->tellOver(window);
    window->updateAutomaticStartup();
    CaCertificateLoader::startLoadingExtraCaCertificatesInBackground();
    // The media libraries are opened ahead of their first use, which then does not wait for them.
    QThreadPool::globalInstance()->start([] { FfmpegOnDemand::load(); });
  });
  // A second start of the web build hands its links over; they are acted on like any other.
  if (DistributionChannel::isWeb() && !isSecondaryInstance())
    connect(SingleApplicationInstanceGuard::global(), &SingleApplicationInstanceGuard::messageFromSecondary,
            m_mainWindow->urlCommandProcessor(), &UrlCommandProcessor::process);
  // An autostart into the tray leaves the window hidden; the tray icon brings it back.
  const GeneralConfig& general = GeneralConfig::getFrom(Config::global());
  if (m_mainWindow->hasSystemTray() && args().m_isAutostart && general.isMinimizeToSystemTrayOnStartup()) {
    m_mainWindow->updateAutomaticStartup();
    return;
  }
  QTimer::singleShot(0, window, [window] { WidgetUtil::showRaiseActivate(window); });
}

void ClientApplication::quitLater() {
  QTimer::singleShot(0, this, [] { QCoreApplication::quit(); });
}

bool ClientApplication::event(QEvent* event) { return QApplication::event(event); }

bool ClientApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const DataLayerException& exception) {
    if (!MainWidget::takeDamageWhileBuilding(receiver, exception)) DataLayerExceptionBox::show(exception);
    return false;
  }
}
