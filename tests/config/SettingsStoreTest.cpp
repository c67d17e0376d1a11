#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMetaObject>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TestSections.h"
#include "config/ApplicationConfig.h"
#include "config/impl/OptsUtil.h"
#include "config/impl/SettingsStore.h"
#include "support/LogCapture.h"

using application_config_core_impl::OptsUtil;
using application_config_core_impl::SettingsStore;

namespace settings_store_test {

// Which thread synchronised which file to the disk, while a case watches.
struct DiskSync {
  std::thread::id thread;
  std::string path;
};
std::atomic<bool> isWatchingDiskSyncs{false};
std::mutex diskSyncsMutex;
std::vector<DiskSync> diskSyncs;

}  // namespace settings_store_test

// Every fdatasync of the program passes through here on its way to the C library's: the settings
// file is written through a temporary file and a lock file, each synchronised with it.
extern "C" int fdatasync(int fd) {
  using namespace settings_store_test;
  using Real = int (*)(int);
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fdatasync"));
  if (isWatchingDiskSyncs.load()) {
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(link.c_str(), target, sizeof(target) - 1);
    const std::lock_guard lock(diskSyncsMutex);
    diskSyncs.push_back({std::this_thread::get_id(), std::string(target, length > 0 ? size_t(length) : 0)});
  }
  return real(fd);
}

namespace {

QString textOf(const QVariant& value) {
  return value.userType() == QMetaType::QStringList ? value.toStringList().join(',') : value.toString();
}

QMap<QString, QString> valuesOf(const QSettings& settings) {
  QMap<QString, QString> values;
  for (const QString& key : settings.allKeys()) values.insert(key, textOf(settings.value(key)));
  return values;
}

// What the file holds on the disk. A copy of its own is read: a settings object of the file's own
// path would share what this process holds, and write it there on the way.
QMap<QString, QString> onDisk(const QString& path) {
  QTemporaryDir dir;
  const QString copy = dir.filePath("copy.ini");
  if (!QFile::exists(path)) return {};
  EXPECT_TRUE(QFile::copy(path, copy));
  return valuesOf(QSettings(copy, QSettings::IniFormat));
}

QString storeFile() { return SettingsStore::global().fileName(); }
// What every reader in the process sees, read without writing anything.
QMap<QString, QString> inMemory() { return valuesOf(SettingsStore::global().settings()); }

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { emptyStore(); }
  void TearDown() override {
    settings_store_test::isWatchingDiskSyncs = false;
    emptyStore();
  }

  void emptyStore() {
    m_config.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QSettings().clear();
    ApplicationConfig::writeSettingsToDisk();
  }

  ApplicationConfig& startedConfig() {
    m_config = std::make_unique<ApplicationConfig>();
    m_config->registerCommonConfigSection(GeneralTestConfig());
    m_config->registerProfileConfigSections(ConfigSections({new LoginTestConfig()}));
    return *m_config;
  }

  static void setHost(Profile* profile, const QString& host) {
    LoginTestConfig login = LoginTestConfig::getFrom(profile);
    login.m_host = host;
    login.m_recentHosts.append(host);
    login.saveTo(profile);
  }
  // A user clicking around: the same section stored again and again, a flag, a new profile, a
  // common section.
  void burstOfUpdates() {
    Profile* profile = m_config->findProfile("default");
    for (const char* host : {"a.example.com", "b.example.com", "c.example.com"}) setHost(profile, host);
    profile->setActive(false);
    setHost(m_config->getOrCreateProfile("work"), "work.example.com");
    GeneralTestConfig general = GeneralTestConfig::getFrom(m_config.get());
    general.m_languageCode = "hu";
    general.saveTo(m_config.get());
  }

  static void watchDiskSyncs() {
    const std::lock_guard lock(settings_store_test::diskSyncsMutex);
    settings_store_test::diskSyncs.clear();
    settings_store_test::isWatchingDiskSyncs = true;
  }
  struct SettingsFolderSyncs {
    int onThisThread = 0;
    int elsewhere = 0;
  };
  // The file is written through a lock file beside it and a temporary file in its folder, which
  // may have no name of its own.
  static SettingsFolderSyncs settingsFolderSyncs() {
    settings_store_test::isWatchingDiskSyncs = false;
    const QString folder = QFileInfo(storeFile()).absolutePath() + '/';
    SettingsFolderSyncs syncs;
    const std::lock_guard lock(settings_store_test::diskSyncsMutex);
    for (const auto& sync : settings_store_test::diskSyncs) {
      if (QString::fromStdString(sync.path).startsWith(folder)) {
        ++(sync.thread == std::this_thread::get_id() ? syncs.onThisThread : syncs.elsewhere);
      }
    }
    return syncs;
  }

  std::unique_ptr<ApplicationConfig> m_config;
};

}  // namespace

TEST_F(SettingsStoreTest, UpdatesAreSeenAtOnceInTheProcessAndReachTheDiskOnlyInTheBackground) {
  startedConfig();
  ApplicationConfig::writeSettingsToDisk();
  const QMap<QString, QString> before = onDisk(storeFile());
  burstOfUpdates();
  EXPECT_EQ(onDisk(storeFile()), before);  // the updating thread did not write

  QSettings reader;
  EXPECT_EQ(reader.value("profile/default/login/m_host").toString(), "c.example.com");
  EXPECT_EQ(reader.value("profile/default/login/m_recentHosts/Size").toString(), "3");
  EXPECT_EQ(reader.value("profile/default/isActive").toString(), "false");
  EXPECT_EQ(reader.value("profile/work/login/m_host").toString(), "work.example.com");
  EXPECT_EQ(reader.value("common_configs/general/m_languageCode").toString(), "hu");
}

TEST_F(SettingsStoreTest, TheUpdatingThreadNeverSynchronisesTheFile) {
  startedConfig();
  ApplicationConfig::writeSettingsToDisk();
  watchDiskSyncs();
  for (int round = 0; round < 3; ++round) {
    burstOfUpdates();
    setHost(m_config->findProfile("default"), QString("round%1.example.com").arg(round));
    QCoreApplication::processEvents();  // where a settings object would write itself
    QCoreApplication::processEvents();
  }
  ApplicationConfig::writeSettingsToDisk();
  const SettingsFolderSyncs syncs = settingsFolderSyncs();
  EXPECT_EQ(syncs.onThisThread, 0);
  EXPECT_GE(syncs.elsewhere, 2);  // the lock file and the file, at least once
  EXPECT_EQ(onDisk(storeFile()).value("profile/default/login/m_host"), "round2.example.com");

  // With nothing left to write there is nothing to wait for.
  watchDiskSyncs();
  ApplicationConfig::writeSettingsToDisk();
  m_config.reset();
  const SettingsFolderSyncs none = settingsFolderSyncs();
  EXPECT_EQ(none.onThisThread + none.elsewhere, 0);
}

// The file after a flush is the one that writing each change at once would have left: later
// values win, a subtree written again loses what it no longer holds, removed keys stay removed.
TEST_F(SettingsStoreTest, TheFileOnTheDiskEqualsChangesWrittenOneByOne) {
  struct Change {
    enum Kind { Tree, Value, Removal } kind;
    QString key;
    QMap<QString, QString> values;
    bool thenTurnOfEventLoop = false;  // lets the writer start in the middle of the changes
  };
  const std::vector<Change> changes = {
      {Change::Tree, "profile/work/login", {{"m_host", "a"}, {"m_port", "1"}, {"nested/deep/x", "1"}}},
      {Change::Value, "profile/work/isActive", {{"", "true"}}, true},
      {Change::Tree, "profile/home/login", {{"m_host", "home"}, {"list", "1,2,3"}}},
      {Change::Tree, "profile/work/login", {{"m_host", "b"}}},
      {Change::Removal, "profile/home", {}, true},
      {Change::Value, "profile/home/isActive", {{"", "false"}}},
      {Change::Value, "common_configs/general/m_languageCode", {{"", "  spaced , comma  "}}, true},
      {Change::Removal, "profile/never", {}},
      {Change::Tree, "profile/work/login", {{"m_host", "c"}, {"nested/other", "2"}}},
      {Change::Value, "profile/work/isActive", {{"", "false"}}},
  };
  QTemporaryDir dir;
  const QString oneByOne = dir.filePath("one-by-one.ini");
  const auto treeOf = [](const QMap<QString, QString>& values) {
    Opts opts;
    for (auto it = values.cbegin(); it != values.cend(); ++it) opts.putString(it.key(), it.value());
    return opts;
  };
  for (const Change& change : changes) {
    QSettings written(oneByOne, QSettings::IniFormat);
    const QString group = change.key.section('/', 0, -2);
    const QString name = change.key.section('/', -1);
    switch (change.kind) {
      case Change::Tree:
        OptsUtil::write(change.key, treeOf(change.values), &written);
        OptsUtil::write(change.key, treeOf(change.values), &SettingsStore::global().settings());
        SettingsStore::global().scheduleWrite();
        break;
      case Change::Value:
        written.setValue(change.key, change.values.value(""));
        OptsUtil::writeString(group, name, change.values.value(""));
        break;
      case Change::Removal:
        written.remove(change.key);
        OptsUtil::deleteKey(change.key);
        break;
    }
    if (change.thenTurnOfEventLoop) QCoreApplication::processEvents();
  }
  ApplicationConfig::writeSettingsToDisk();
  const QMap<QString, QString> expected = onDisk(oneByOne);
  EXPECT_EQ(expected.value("profile/work/login/m_host"), "c");
  EXPECT_FALSE(expected.contains("profile/work/login/m_port"));
  EXPECT_EQ(onDisk(storeFile()), expected);
}

// DEL may stand in a profile name: the file holds it escaped in the group's name, and another
// start reads the file as settings instead of setting it aside as damaged.
TEST_F(SettingsStoreTest, AProfileNameWithDelComesBackFromTheFile) {
  startedConfig();
  const QString name = QString("a ~") + QChar(127);
  Profile* profile = m_config->getOrCreateProfile(name);
  ASSERT_NE(profile, nullptr);
  setHost(profile, "del.example.com");
  ApplicationConfig::writeSettingsToDisk();

  QFile file(storeFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_FALSE(bytes.contains('\x7f'));
  EXPECT_TRUE(bytes.contains("a%20%7E%7F")) << bytes.toStdString();

  QTemporaryDir dir;
  const QString copy = dir.filePath("copy.ini");
  ASSERT_TRUE(QFile::copy(storeFile(), copy));
  SettingsStore reread(copy);
  EXPECT_EQ(reread.setAsideFilePath(), QString());
  EXPECT_EQ(reread.settings().value("profile/" + name + "/login/m_host").toString(), "del.example.com");
  EXPECT_EQ(reread.settings().value("profile/" + name + "/isActive").toString(), "true");
}

// Nothing changed is lost when the application quits or the configuration ends, though no turn
// of the event loop woke the writer.
TEST_F(SettingsStoreTest, WhatIsLeftIsWrittenAtTheEnd) {
  const std::vector<std::pair<const char*, std::function<void(std::unique_ptr<ApplicationConfig>&)>>> ends = {
      {"the application about to quit",
       [](auto&) { QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"); }},
      {"the configuration deleted", [](auto& config) { config.reset(); }},
  };
  for (const auto& [end, finish] : ends) {
    SCOPED_TRACE(end);
    startedConfig();
    burstOfUpdates();
    const QMap<QString, QString> expected = inMemory();
    ASSERT_EQ(expected.value("profile/work/login/m_host"), "work.example.com");
    finish(m_config);
    EXPECT_EQ(onDisk(storeFile()), expected);
    emptyStore();
  }
}

// A profile deleted or renamed right after an update leaves the file as though each step had been
// written at once: another start must not find the profile under its old name.
TEST_F(SettingsStoreTest, DeletingOrRenamingAProfileWritesTheFileAtOnce) {
  const std::vector<std::pair<const char*, std::function<void(ApplicationConfig&)>>> steps = {
      {"deleted", [](ApplicationConfig& config) { config.deleteProfile("work"); }},
      {"renamed", [](ApplicationConfig& config) { config.renameProfile("work", "office"); }},
  };
  for (const auto& [step, apply] : steps) {
    SCOPED_TRACE(step);
    startedConfig();
    Profile* work = m_config->getOrCreateProfile("work");
    ApplicationConfig::writeSettingsToDisk();
    setHost(work, "updated.example.com");
    apply(*m_config);
    const QMap<QString, QString> disk = onDisk(storeFile());
    EXPECT_EQ(disk, inMemory());
    for (const QString& key : disk.keys()) EXPECT_FALSE(key.startsWith("profile/work/")) << key.toStdString();
    if (QString(step) == "renamed") {
      EXPECT_EQ(disk.value("profile/office/login/m_host"), "updated.example.com");
    }
    emptyStore();
  }
}

TEST_F(SettingsStoreTest, AFailedWriteIsLoggedWithoutValuesAndTheChangesAreKept) {
  QTemporaryDir dir;
  QFile notAFolder(dir.filePath("file"));
  ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
  notAFolder.close();
  LogCapture log;
  {
    SettingsStore store(notAFolder.fileName() + "/settings.ini");
    store.settings().setValue("profile/work/login/m_password", "hunter2-secret");
    store.scheduleWrite();
    store.flush();
    EXPECT_TRUE(log.contains(QtCriticalMsg, "The settings could not be written to"));
    EXPECT_EQ(store.settings().value("profile/work/login/m_password").toString(), "hunter2-secret");
  }
  for (const QString& message : log.messages()) EXPECT_FALSE(message.contains("hunter2")) << message.toStdString();
}
