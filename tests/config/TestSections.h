#pragma once
// Small settings sections used by the tests of the settings store.
#include <QStringList>

#include "config/ConfigSectionBase.h"

class LoginTestConfig : public ConfigSectionBase<LoginTestConfig> {
 public:
  static const QString ClassName;

  LoginTestConfig() : ConfigSectionBase("login") { fromOpts(Opts()); }

  Opts toOpts() const override {
    Opts opts;
    opts.putString("m_host", m_host);
    opts.putInt32("m_port", m_port);
    opts.putString("m_password", m_password);
    opts.putStringList("m_recentHosts", m_recentHosts);
    return opts;
  }
  void fromOpts(const Opts& opts) override {
    m_host = opts.getString("m_host", "localhost");
    m_port = opts.getInt32("m_port", 443);
    m_password = opts.getString("m_password", "");
    m_recentHosts = opts.getStringList("m_recentHosts", QStringList());
  }
  QStringList secretKeys() const override { return {"m_password"}; }

  QString m_host;
  qint32 m_port = 0;
  QString m_password;
  QStringList m_recentHosts;
};

class GeneralTestConfig : public ConfigSectionBase<GeneralTestConfig> {
 public:
  static const QString ClassName;

  GeneralTestConfig() : ConfigSectionBase("general") { fromOpts(Opts()); }

  Opts toOpts() const override {
    Opts opts;
    opts.putString("m_languageCode", m_languageCode);
    opts.putBool("m_isAutoCheckForUpdatesEnabled", m_isAutoCheckForUpdatesEnabled);
    return opts;
  }
  void fromOpts(const Opts& opts) override {
    m_languageCode = opts.getString("m_languageCode", "en");
    m_isAutoCheckForUpdatesEnabled = opts.getBool("m_isAutoCheckForUpdatesEnabled", true);
  }

  QString m_languageCode;
  bool m_isAutoCheckForUpdatesEnabled = true;
};

// Keeps nothing: its tree is always empty.
class EmptyTestConfig : public ConfigSectionBase<EmptyTestConfig> {
 public:
  static const QString ClassName;

  EmptyTestConfig() : ConfigSectionBase("empty") { fromOpts(Opts()); }

  Opts toOpts() const override { return Opts(); }
  void fromOpts(const Opts&) override {}
};

class ProxyTestConfig : public ConfigSectionBase<ProxyTestConfig> {
 public:
  static const QString ClassName;

  ProxyTestConfig() : ConfigSectionBase("proxy") { fromOpts(Opts()); }

  Opts toOpts() const override {
    Opts opts;
    opts.putString("server/m_user", m_user);
    opts.putString("server/m_password", m_password);
    return opts;
  }
  void fromOpts(const Opts& opts) override {
    m_user = opts.getString("server/m_user", "");
    m_password = opts.getString("server/m_password", "");
  }
  QStringList secretKeys() const override { return {"server/m_password"}; }

  QString m_user;
  QString m_password;
};
