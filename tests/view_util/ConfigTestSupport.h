#pragma once
// A client configuration over a fresh settings store and an in-memory keyring, started and
// restarted as the program would be.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>

#include <memory>

#include "platform/secret_store/SecretStore.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "view_util/Config.h"

class ConfigTestBase : public ::testing::Test {
 protected:
  void SetUp() override { QSettings().clear(); }
  void TearDown() override {
    stop();
    QSettings().clear();
  }

  // Returns once the secret store has answered, as a start whose keyring is open does.
  Config& start() {
    startWithoutWaiting();
    EXPECT_TRUE(waitForPasswords());
    return *m_config;
  }
  Config& startWithoutWaiting() {
    stop();
    m_config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(keyring));
    return *m_config;
  }
  bool waitForPasswords() {
    return m_config->arePasswordsLoaded() || QSignalSpy(m_config.get(), &Config::passwordsLoaded).wait(5000);
  }
  Config& restart() { return start(); }
  void stop() {
    m_config.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Config& config() { return *m_config; }

  // Delivers the announcements of changes and waits until the secret store carried out what they
  // caused.
  void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_config->secretStore()->waitForPendingChanges());
  }

  static QByteArray settingsFileContents() {
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static QString stored(const QString& key) { return QSettings().value(key, "<none>").toString(); }
  static void store(const QString& key, const QString& value) { QSettings().setValue(key, value); }

  std::shared_ptr<VirtualKeyring> keyring = std::make_shared<VirtualKeyring>();
  std::unique_ptr<Config> m_config;
};
