// The settings file as a disk can leave it: bytes of no settings file or a folder in its place,
// which the store sets aside for new settings, and a place that refuses writes, which the store
// tells once while the changes stay in memory.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/impl/DamagedSettingsFile.h"
#include "config/impl/SettingsStore.h"
#include "support/FileBytes.h"
#include "support/FileOpenWatch.h"
#include "support/ImmutableFlag.h"
#include "support/LogCapture.h"
#include "support/UnfitFiles.h"

using application_config_core_impl::DamagedSettingsFile;
using application_config_core_impl::SettingsStore;

namespace {

using test_support::readFile;
using test_support::writeFile;

QByteArray randomBytes() { return test_support::seededRandomBytes(20260101, 4096); }

QStringList keysOf(QSettings& settings) { return settings.allKeys(); }

// What a reader of the file finds on the disk, from a copy of its own (an object of the file's own
// path would share what this process holds).
QStringList keysOnDisk(const QString& path) {
  QTemporaryDir dir;
  const QString copy = dir.filePath("copy.ini");
  if (!QFile::copy(path, copy)) return {QStringLiteral("<no file>")};
  QSettings settings(copy, QSettings::IniFormat);
  return settings.allKeys();
}

TEST(DamagedSettings, WhatCannotBeReadAsSettingsIsSetAsideBesideItsPlaceAndNewSettingsTakeIt) {
  struct Case {
    const char* name;
    std::function<bool(const QString& path)> make;
    std::function<bool(const QString& setAside)> isKept;
  };
  const QByteArray garbage = randomBytes();
  std::vector<Case> cases = {
      {"random bytes", [&](const QString& path) { return writeFile(path, garbage); },
       [&](const QString& setAside) { return readFile(setAside) == garbage; }},
      {"a folder, with a file inside",
       [](const QString& path) { return QDir().mkpath(path) && writeFile(path + "/inside.txt", "kept"); },
       [](const QString& setAside) { return readFile(setAside + "/inside.txt") == "kept"; }},
      {"a line that is no setting amid settings",
       [](const QString& path) { return writeFile(path, "[profile]\nwork\\isActive=true\nnot a setting\n"); },
       [](const QString& setAside) { return readFile(setAside).contains("not a setting"); }},
      {"garbage whose every line holds a \"=\"",
       [](const QString& path) { return writeFile(path, QByteArray("[p]\na=\x01\x02\x00\x9c=\xff\n", 13)); },
       [](const QString& setAside) { return readFile(setAside).size() == 13; }},
  };
  // Opened, they would hold the store up for good or read without end.
  for (const test_support::UnfitFile& unfit : test_support::noRegularFiles())
    cases.push_back({unfit.label, unfit.make, unfit.isKept});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    ASSERT_TRUE(c.make(path));
    LogCapture log;
    {
      SettingsStore store(path);
      const QString setAside = store.setAsideFilePath();
      EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(path) + "\\.damaged-\\d{8}-\\d{6}(-\\d+)?$")
                      .match(setAside)
                      .hasMatch())
          << setAside.toStdString();
      EXPECT_TRUE(c.isKept(setAside));
      EXPECT_TRUE(log.contains(QtWarningMsg, "set aside"));
      EXPECT_EQ(keysOf(store.settings()), QStringList()) << "the settings start from nothing";

      store.settings().setValue("common_configs/general/m_languageCode", "de");
      store.scheduleWrite();
      store.flush();
      EXPECT_FALSE(store.hasWriteFailed());
    }
    EXPECT_EQ(keysOnDisk(path), QStringList{"common_configs/general/m_languageCode"}) << "nothing of the old one";
    EXPECT_EQ(QDir(dir.path()).entryList({"settings.ini.damaged-*"}, QDir::AllEntries | QDir::System).size(), 1);
  }
}

TEST(DamagedSettings, ASoundFileAnEmptyOneOrNoneIsReadInPlace) {
  struct Case {
    const char* name;
    QByteArray bytes;  // null: no file
    QStringList keys;
  };
  const std::vector<Case> cases = {
      {"settings", "[profile]\nwork\\isActive=true\n; a comment\n\n[common_configs]\ngeneral\\m_viewMode=1\n",
       {"common_configs/general/m_viewMode", "profile/work/isActive"}},
      // What the settings' own writer makes of control characters and letters of other scripts.
      {"escaped keys and values", "[g]\nk%01%09%7F%E9=v\\x1\\t\\n\\r\x7f\xc3\xa9\xe4\xb8\xad\n",
       {QStringLiteral("g/k\x01\t\x7f\u00e9")}},
      {"an empty file", QByteArray(""), {}},
      {"no file", QByteArray(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    if (!c.bytes.isNull()) {
      ASSERT_TRUE(writeFile(path, c.bytes));
    }
    SettingsStore store(path);
    EXPECT_EQ(store.setAsideFilePath(), QString());
    EXPECT_EQ(keysOf(store.settings()), c.keys);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.damaged-*"}, QDir::AllEntries), QStringList());
  }
}

TEST(DamagedSettings, ASetAsideNameThatIsTakenGetsANumber) {
  QTemporaryDir dir;
  const QString path = dir.filePath("settings.ini");
  const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
  const QString first = path + ".damaged-20260304-050607";
  EXPECT_EQ(DamagedSettingsFile::setAsideFilePath(path, when), first);
  ASSERT_TRUE(writeFile(first, "earlier"));
  EXPECT_EQ(DamagedSettingsFile::setAsideFilePath(path, when), first + "-2");
  ASSERT_TRUE(QDir().mkpath(first + "-2"));
  EXPECT_EQ(DamagedSettingsFile::setAsideFilePath(path, when), first + "-3");

  ASSERT_TRUE(writeFile(path, randomBytes()));
  EXPECT_EQ(DamagedSettingsFile::setAside(path, when), first + "-3");
  EXPECT_EQ(readFile(first), "earlier") << "an earlier one stays as it was";
}

// Read whole, as settings and for control characters, a file of gigabytes would take that much
// memory: one larger than any settings file is set aside unread.
TEST(DamagedSettings, AFileLargerThanAnySettingsFileIsSetAsideUnread) {
  QTemporaryDir dir;
  const QString path = dir.filePath("settings.ini");
  ASSERT_TRUE(test_support::makeSparseFile(path, DamagedSettingsFile::kMaxBytes + 1));
  FileOpenWatch watch({path});
  ASSERT_TRUE(watch.isValid());
  QString setAside;
  {
    SettingsStore store(path);
    setAside = store.setAsideFilePath();
    EXPECT_EQ(keysOf(store.settings()), QStringList());
  }
  EXPECT_EQ(watch.opened(), QStringList());
  EXPECT_EQ(QFileInfo(setAside).size(), DamagedSettingsFile::kMaxBytes + 1);
  EXPECT_FALSE(QFileInfo::exists(path)) << "no settings were written";
}

// Each write of the settings takes a QLockFile beside the file, which reads what stands in its
// places: a FIFO there would hold the writer, and every flush with it, up for good.
TEST(DamagedSettings, WhatIsNoLockBesideTheFileIsSetAsideAndTheSettingsAreWritten) {
  for (const char* place : {".lock", ".lock.rmlock"}) {
    for (const test_support::UnfitFile& unfit : test_support::noRegularFiles()) {
      SCOPED_TRACE(std::string(place) + ", " + unfit.label);
      QTemporaryDir dir;
      const QString path = dir.filePath("settings.ini");
      ASSERT_TRUE(writeFile(path, "[profile]\nwork\\isActive=true\n"));
      // A stale lock of this host's process that is gone, which the writer removes through the
      // ".rmlock".
      if (QByteArray(place) == ".lock.rmlock") {
        ASSERT_TRUE(writeFile(path + ".lock", "999999999\nquelda-test\n\n"));
      }
      ASSERT_TRUE(unfit.make(path + place));
      {
        SettingsStore store(path);
        EXPECT_EQ(store.setAsideFilePath(), QString()) << "the file itself reads well";
        store.settings().setValue("common_configs/general/m_languageCode", "de");
        store.scheduleWrite();
        store.flush();
        EXPECT_FALSE(store.hasWriteFailed());
      }
      EXPECT_EQ(keysOnDisk(path), QStringList({"common_configs/general/m_languageCode", "profile/work/isActive"}));
      const QStringList setAside = QDir(dir.path()).entryList({QStringLiteral("settings.ini%1.damaged-*").arg(place)},
                                                              QDir::AllEntries | QDir::System);
      ASSERT_EQ(setAside.size(), 1);
      EXPECT_TRUE(unfit.isKept(dir.filePath(setAside.constFirst())));
    }
  }
}

// The application's store is checked before Qt reads its file: at the file Qt reads.
TEST(DamagedSettings, TheApplicationsSettingsFileIsFoundWithoutReadingIt) {
  EXPECT_EQ(SettingsStore::applicationSettingsFilePath(), QSettings().fileName());
  const QString organization = QCoreApplication::organizationName();
  QCoreApplication::setOrganizationName(QString());
  EXPECT_EQ(SettingsStore::applicationSettingsFilePath(), QString()) << "Qt names no file of its own then";
  QCoreApplication::setOrganizationName(organization);
}

// Root ignores file modes: the places are a path below a regular file, and, where the file system
// lets this process set it, the immutable flag on the file or on its folder.
TEST(DamagedSettings, AWriteThatFailsIsToldOnceAndTheChangesStayInMemory) {
  struct Case {
    const char* name;
    // The settings file's path in `dir`, made so that writing it fails; empty when it cannot be.
    std::function<QString(const QString& dir, std::unique_ptr<test_support::ImmutableFlag>& flag)> make;
  };
  const std::vector<Case> cases = {
      {"a path below a regular file",
       [](const QString& dir, auto&) { return writeFile(dir + "/file", "") ? dir + "/file/settings.ini" : QString(); }},
      {"an immutable file",
       [](const QString& dir, auto& flag) {
         const QString path = dir + "/settings.ini";
         if (!writeFile(path, "[profile]\nwork\\isActive=true\n")) return QString();
         flag = std::make_unique<test_support::ImmutableFlag>(path);
         return flag->isSet() ? path : QString();
       }},
      {"an immutable folder",
       [](const QString& dir, auto& flag) {
         const QString folder = dir + "/folder";
         if (!QDir().mkpath(folder) || !writeFile(folder + "/settings.ini", "[profile]\nwork\\isActive=true\n"))
           return QString();
         flag = std::make_unique<test_support::ImmutableFlag>(folder);
         return flag->isSet() ? folder + "/settings.ini" : QString();
       }},
  };
  int placesTried = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    std::unique_ptr<test_support::ImmutableFlag> flag;
    const QString path = c.make(dir.path(), flag);
    if (path.isEmpty()) {
      std::printf("Not tried here, the file system refuses the immutable flag: %s\n", c.name);
      continue;
    }
    ++placesTried;
    const QByteArray before = readFile(path);
    LogCapture log;
    SettingsStore store(path);
    int told = 0;
    store.setWriteFailureHandler([&told] { ++told; });
    EXPECT_EQ(store.setAsideFilePath(), QString()) << "a file that reads well is no damage";
    for (const char* language : {"de", "hu", "fr"}) {
      store.settings().setValue("common_configs/general/m_languageCode", language);
      store.scheduleWrite();
      store.flush();
      QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(store.hasWriteFailed());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "The settings could not be written to"));
    EXPECT_EQ(store.settings().value("common_configs/general/m_languageCode").toString(), "fr");
    EXPECT_EQ(readFile(path), before);
  }
  EXPECT_GE(placesTried, 1);
}

}  // namespace
