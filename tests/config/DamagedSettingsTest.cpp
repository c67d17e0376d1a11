// The settings file as a disk can leave it: bytes of no settings file or a folder in its place,
// which the store sets aside for new settings, and a place that refuses writes, which the store
// tells once while the changes stay in memory.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/impl/DamagedSettingsFile.h"
#include "config/impl/QtSettingsFiles.h"
#include "config/impl/SettingsStore.h"
#include "support/ChildOnlyCases.h"
#include "support/FileBytes.h"
#include "support/FileOpenWatch.h"
#include "support/ImmutableFlag.h"
#include "support/LogCapture.h"
#include "support/UnfitFiles.h"

using application_config_core_impl::DamagedSettingsFile;
using application_config_core_impl::QtSettingsFiles;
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

// --- The other files that Qt reads with the application's settings ---

// Where Qt looks for settings is the process's own, and what it read it keeps: each case runs in a
// child of its own, whose system folders the parent makes.
const char* const kPlacesChild = "QUELDA_SETTINGS_PLACES_CHILD";
const ChildOnlyCases kPlacesCases("ApplicationSettingsPlaces.*", kPlacesChild);

// The application's names for a case, so that no file of another case or of the program is met.
class OrganizationForCase {
 public:
  explicit OrganizationForCase(const QString& name) : m_saved(QCoreApplication::organizationName()) {
    QCoreApplication::setOrganizationName(name);
  }
  ~OrganizationForCase() { QCoreApplication::setOrganizationName(m_saved); }

 private:
  const QString m_saved;
};

bool makeFolderOf(const QString& path) { return QDir().mkpath(QFileInfo(path).absolutePath()); }

TEST(ApplicationSettingsPlaces, EachFileNamedIsOneThatQtReadsWithTheSettings) {
  const OrganizationForCase organization(QStringLiteral("Quelda places read"));
  const QStringList files = QStringList{QtSettingsFiles::applicationFile()} + QtSettingsFiles::userFallbacks() +
                            QtSettingsFiles::systemFiles();
  // The user's two, and two of each of the two system folders.
  ASSERT_EQ(files.size(), 6) << files.join(' ').toStdString();
  for (qsizetype i = 0; i < files.size(); ++i) {
    ASSERT_TRUE(makeFolderOf(files.at(i)));
    ASSERT_TRUE(writeFile(files.at(i), QStringLiteral("[read]\nfile%1=%1\n").arg(i).toUtf8()));
  }
  QSettings settings;
  EXPECT_EQ(settings.fileName(), files.constFirst());
  for (qsizetype i = 0; i < files.size(); ++i)
    EXPECT_EQ(settings.value(QStringLiteral("read/file%1").arg(i)).toInt(), i) << files.at(i).toStdString();
}

TEST(ApplicationSettingsPlaces, WhatIsUnfitThereIsSetAsideBeforeAnySettingsObjectOpensIt) {
  int round = 0;
  for (const int place : {0, 1, 2, 3, 4}) {
    for (const test_support::UnfitFile& unfit : test_support::noRegularFiles()) {
      const OrganizationForCase organization(QStringLiteral("Quelda places %1").arg(++round));
      const QStringList places = QtSettingsFiles::userFallbacks() + QtSettingsFiles::systemFiles();
      ASSERT_EQ(places.size(), 5);
      const QString path = places.at(place);
      SCOPED_TRACE(path.toStdString() + ", " + unfit.label);
      ASSERT_TRUE(makeFolderOf(path));
      ASSERT_TRUE(unfit.make(path));
      LogCapture log;
      SettingsStore store;
      ASSERT_EQ(store.unfitFiles().size(), 1);
      const UnfitSettingsFile& found = store.unfitFiles().constFirst();
      EXPECT_EQ(found.path, path);
      EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(path) + "\\.damaged-\\d{8}-\\d{6}(-\\d+)?$")
                      .match(found.setAsidePath)
                      .hasMatch())
          << found.setAsidePath.toStdString();
      EXPECT_TRUE(unfit.isKept(found.setAsidePath));
      EXPECT_TRUE(log.contains(QtWarningMsg, "set aside"));
      EXPECT_EQ(store.setAsideFilePath(), QString()) << "the settings file itself is sound";
      // Every settings object of the application opens the files from here on.
      QSettings settings;
      EXPECT_EQ(settings.allKeys(), QStringList());
      store.settings().setValue("common_configs/general/m_languageCode", "de");
      store.scheduleWrite();
      store.flush();
      EXPECT_FALSE(store.hasWriteFailed());
      EXPECT_EQ(keysOnDisk(store.fileName()), QStringList{"common_configs/general/m_languageCode"});
    }
  }
}

// Qt reads a scope's files from their folders, all or none: a system file that stays where it is
// leaves the system's settings unread, and the user's are read and written as ever.
TEST(ApplicationSettingsPlaces, ASystemFileThatCannotBeMovedAwayIsLeftUnread) {
  const OrganizationForCase organization(QStringLiteral("Quelda places system"));
  const QString path = QtSettingsFiles::systemFiles().constLast();
  ASSERT_TRUE(makeFolderOf(path));
  ASSERT_TRUE(test_support::makeFifo(path));
  const test_support::ImmutableFlag flag(QFileInfo(path).absolutePath());
  if (!flag.isSet()) {
    std::printf("Not tried here, the file system refuses the immutable flag\n");
    return;
  }
  ASSERT_TRUE(makeFolderOf(QtSettingsFiles::applicationFile()));
  ASSERT_TRUE(writeFile(QtSettingsFiles::applicationFile(), "[profile]\nwork\\isActive=true\n"));
  LogCapture log;
  SettingsStore store;
  EXPECT_EQ(store.unfitFiles(), QList<UnfitSettingsFile>({{path, QString()}}));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "left unread"));
  QSettings settings;
  EXPECT_EQ(settings.allKeys(), QStringList{"profile/work/isActive"});
  store.settings().setValue("common_configs/general/m_languageCode", "de");
  store.scheduleWrite();
  store.flush();
  EXPECT_FALSE(store.hasWriteFailed());
  EXPECT_EQ(keysOnDisk(store.fileName()),
            QStringList({"common_configs/general/m_languageCode", "profile/work/isActive"}));
  EXPECT_TRUE(test_support::isFifo(path));
}

// The settings file cannot be read, nor anything written in its folder: the settings start from
// nothing in memory, shared by every settings object of the application, and are never written.
TEST(ApplicationSettingsPlaces, ASettingsFileThatCannotBeMovedAwayIsLeftUnreadAndTheSettingsStayInMemory) {
  const OrganizationForCase organization(QStringLiteral("Quelda places own"));
  const QString path = QtSettingsFiles::applicationFile();
  ASSERT_TRUE(makeFolderOf(path));
  ASSERT_TRUE(test_support::makeFifo(path));
  const test_support::ImmutableFlag flag(QFileInfo(path).absolutePath());
  if (!flag.isSet()) {
    std::printf("Not tried here, the file system refuses the immutable flag\n");
    return;
  }
  LogCapture log;
  SettingsStore store;
  EXPECT_EQ(store.unfitFiles(), QList<UnfitSettingsFile>({{path, QString()}}));
  EXPECT_EQ(store.setAsideFilePath(), QString());
  EXPECT_EQ(store.fileName(), path);
  EXPECT_TRUE(store.hasWriteFailed()) << "told from the start";
  EXPECT_TRUE(log.contains(QtCriticalMsg, "kept in memory only"));
  int told = 0;
  store.setWriteFailureHandler([&told] { ++told; });
  store.settings().setValue("common_configs/general/m_languageCode", "de");
  EXPECT_EQ(QSettings().value("common_configs/general/m_languageCode").toString(), "de");
  store.scheduleWrite();
  store.flush();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(told, 0);
  EXPECT_TRUE(test_support::isFifo(path));
}

// Qt tells a fault of any file it read with the settings as the settings' own: the settings file is
// judged by itself.
TEST(ApplicationSettingsPlaces, AnotherFileThatIsNoSettingsFileLeavesTheSettingsFileInPlace) {
  const OrganizationForCase organization(QStringLiteral("Quelda places garbage"));
  const QString path = QtSettingsFiles::applicationFile();
  ASSERT_TRUE(makeFolderOf(path));
  ASSERT_TRUE(writeFile(path, "[profile]\nwork\\isActive=true\n"));
  const QString other = QtSettingsFiles::userFallbacks().constFirst();
  ASSERT_TRUE(writeFile(other, "[profile]\nwork\\isActive=false\nnot a setting\n"));
  SettingsStore store;
  EXPECT_EQ(store.setAsideFilePath(), QString());
  EXPECT_EQ(store.settings().value("profile/work/isActive").toString(), "true");
  EXPECT_EQ(readFile(path), "[profile]\nwork\\isActive=true\n");
}

TEST(DamagedSettings, TheOtherFilesOfTheApplicationsSettingsAreCheckedBeforeAnyIsOpened) {
  for (const char* name : {"EachFileNamedIsOneThatQtReadsWithTheSettings",
                           "WhatIsUnfitThereIsSetAsideBeforeAnySettingsObjectOpensIt",
                           "AnotherFileThatIsNoSettingsFileLeavesTheSettingsFileInPlace",
                           "ASystemFileThatCannotBeMovedAwayIsLeftUnread",
                           "ASettingsFileThatCannotBeMovedAwayIsLeftUnreadAndTheSettingsStayInMemory"}) {
    SCOPED_TRACE(name);
    QTemporaryDir system;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), system.filePath("first") + ':' + system.filePath("second"));
    expectChildCasesPass(kPlacesChild, QStringLiteral("ApplicationSettingsPlaces.") + QLatin1String(name),
                         environment);
  }
}

}  // namespace
