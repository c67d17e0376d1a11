/*
 * Gives each test a configuration built on cleared QSettings and a removed cache folder, and
 * clears both again afterwards. A derived fixture calls this SetUp() before its own steps, because
 * profileLoggingInAs() works on the config created there.
 */
#pragma once
// A client configuration over a fresh settings store and an in-memory keyring, with a profile
// whose login section the test fills, and an empty cache root.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <memory>

#include "app/main_widget/MainWidget.h"
#include "config/Profile.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "view_util/Config.h"
#include "view_util/LoginConfig.h"

class MainWidgetConfigFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings().clear();
    QDir(MainWidget::cacheFolderPath()).removeRecursively();
    config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(keyring));
  }

  void TearDown() override {
    config.reset();
    // Deletes what was handed to deleteLater() while config went down, before the store is wiped,
    // since no event loop runs between tests to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QSettings().clear();
    QDir(MainWidget::cacheFolderPath()).removeRecursively();
  }

  Profile* profileLoggingInAs(const QString& profileName, const QString& userName, const QString& host, quint16 port) {
    Profile* profile = config->getOrCreateProfile(profileName);
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setUserName(userName);
    login.setQueldaServerHost(host);
    login.setQueldaServerPort(port);
    login.saveTo(profile);
    return profile;
  }

  // Shared with the secret store backend, so the secrets don't depend on config's lifetime.
  std::shared_ptr<VirtualKeyring> keyring = std::make_shared<VirtualKeyring>();
  std::unique_ptr<Config> config;
};
