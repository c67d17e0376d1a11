#include "view_util/Config.h"

#include <QCoreApplication>

#include "platform/secret_store/SecretStore.h"
#include "view_util/AudioDevicesConfig.h"
#include "view_util/CameraConfig.h"
#include "view_util/DiagnosticsConfig.h"
#include "view_util/FoldersConfig.h"
#include "view_util/FontsAndUiScaleConfig.h"
#include "view_util/GeneralConfig.h"
#include "view_util/LoginConfig.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/MainWindowUiConfig.h"
#include "view_util/MyPresenceStatusConfig.h"
#include "view_util/NetworkProxyConfig.h"
#include "view_util/TextMessageEditorConfig.h"
#include "view_util/TrustedServerCertificatesConfig.h"
#include "view_util/impl/ProfilePasswordKeeper.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "view_util/voip_settings/VoipConfigSection.h"

const QString Config::SecretStoreService = QStringLiteral("Quelda Client");

Config::Config(QObject* parent) : Config(parent, SecretStore::createPlatformBackend()) {}

Config::Config(QObject* parent, std::unique_ptr<SecretStoreBackend> secretStoreBackend) : ApplicationConfig(parent) {
  registerCommonConfigSections(ConfigSections({new GeneralConfig(), new FontsAndUiScaleConfig(),
                                               new TextMessageEditorConfig(), new PaletteConfig(),
                                               new MainWindowUiConfig(), new DiagnosticsConfig(),
                                               new voip_settings::VoipConfigSection()}));
  registerProfileConfigSections(ConfigSections({new MyPresenceStatusConfig(), new LoginConfig(),
                                                new AudioDevicesConfig(), new CameraConfig(), new FoldersConfig(),
                                                new MainWidgetUiConfig(), new NetworkProxyConfig(),
                                                new TrustedServerCertificatesConfig()}));
  m_secretStore = new SecretStore(SecretStoreService, std::move(secretStoreBackend), this);
  m_passwordKeeper = new view_util_impl::ProfilePasswordKeeper(this, m_secretStore, this);
  connect(m_passwordKeeper, &view_util_impl::ProfilePasswordKeeper::passwordsLoaded, this, &Config::passwordsLoaded);
  // Changes still queued at the end are carried out while the application object still delivers
  // the store's events; after it they could only be dropped.
  if (QCoreApplication* app = QCoreApplication::instance()) {
    SecretStore* store = m_secretStore;
    // A reading still unanswered (a keyring nobody unlocked) is nothing to wait for.
    connect(app, &QCoreApplication::aboutToQuit, store, [store] {
      if (store->hasPendingChanges()) store->waitForPendingChanges();
    });
  }
}

Config::~Config() = default;

bool Config::arePasswordsLoaded() const { return m_passwordKeeper->arePasswordsLoaded(); }

Config* Config::global() {
  static Config* const instance = new Config(QCoreApplication::instance());
  return instance;
}

#include "view_util/moc_Config.cpp"
