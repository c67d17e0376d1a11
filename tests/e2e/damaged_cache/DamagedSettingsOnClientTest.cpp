// The client started as a user starts it (e2e_damaged_cache_client) over a home of its own whose
// settings file a disk damaged, or something that is no regular file took the place of, which the
// start sets aside for new settings and tells once, or whose settings cannot be written, which the
// first change tells once. Qt reads other files with the settings, the organisation's and those of
// the system's folders: what is no regular file there is set aside too, or left unread where it
// cannot be moved, and told once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "tests/e2e/damaged_cache/ClientCaseRun.h"
#include "tests/support/DesktopRun.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ImmutableFlag.h"
#include "tests/support/UnfitFiles.h"

namespace damaged_settings_on_client {
namespace {

using test_support::readFile;
using test_support::writeFile;

QByteArray randomBytes() { return test_support::seededRandomBytes(47143, 8192); }

// A sound settings file with a profile of its own.
const QByteArray kSoundSettings = "[profile]\nWork\\isActive=true\nWork\\login\\m_userName=alice\n";

// The client's folders, where the client finds its settings file, its cache and its logs.
class Home {
 public:
  QString settingsFolder() const { return m_dir.path() + "/config/Quelda"; }
  QString settingsFile() const { return settingsFolder() + "/Quelda Client.conf"; }
  QStringList setAside() const { return setAsideOf(settingsFile()); }
  // The system's configuration folders of this home's client, in their order.
  QString systemFolder(int number) const { return m_dir.path() + QStringLiteral("/system%1").arg(number); }

  // What stands beside the path under a set-aside name.
  static QStringList setAsideOf(const QString& path) {
    const QFileInfo info(path);
    return QDir(info.absolutePath())
        .entryList({info.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
  }

  void start(const char* caseName) const {
    QProcessEnvironment environment = desktop_test::desktopEnvironment();
    for (const char* folder : {"CONFIG", "DATA", "CACHE", "STATE"}) {
      environment.insert(QStringLiteral("XDG_%1_HOME").arg(folder),
                         m_dir.path() + QLatin1Char('/') + QString::fromLatin1(folder).toLower());
    }
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), systemFolder(1) + QLatin1Char(':') + systemFolder(2));
    damaged_cache_world::expectClientCasePasses(QStringLiteral("DamagedSettingsClient.") + QLatin1String(caseName),
                                                environment, caseName);
  }

 private:
  QTemporaryDir m_dir;
};

TEST(DamagedSettingsOnClient, ASettingsFileThatCannotBeReadIsSetAsideToldOnceAndNewSettingsTakeItsPlace) {
  struct Damage {
    const char* name;
    std::function<bool(const QString& path)> make;
    std::function<bool(const QString& setAside)> isKept;
  };
  const QByteArray garbage = randomBytes();
  std::vector<Damage> damages = {
      {"random bytes", [&](const QString& path) { return writeFile(path, garbage); },
       [&](const QString& setAside) { return readFile(setAside) == garbage; }},
      {"a folder in its place", [](const QString& path) { return QDir().mkpath(path + "/profile"); },
       [](const QString& setAside) { return QFileInfo(setAside + "/profile").isDir(); }},
  };
  // Opened as settings, a FIFO would keep the window from ever coming, and a device would be read
  // until the memory runs out.
  for (const test_support::UnfitFile& unfit : test_support::noRegularFiles())
    damages.push_back({unfit.label, unfit.make, unfit.isKept});
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    Home home;
    ASSERT_TRUE(QDir().mkpath(home.settingsFolder()));
    ASSERT_TRUE(damage.make(home.settingsFile()));
    home.start("WhatCouldNotBeReadIsSetAsideAndToldOnce");
    ASSERT_EQ(home.setAside().size(), 1);
    EXPECT_TRUE(damage.isKept(home.settingsFolder() + '/' + home.setAside().constFirst()));
    QSettings written(home.settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(written.value("profile/default/login/m_chatServerHost").toString(), "chat.example.com");
  }
}

QString serverOfTheFirstProfile(const QString& settingsFile) {
  QSettings written(settingsFile, QSettings::IniFormat);
  return written.value("profile/default/login/m_chatServerHost").toString();
}

// Opened as settings, a FIFO at any of the files that Qt reads with the settings would keep the
// window from ever coming, a device would be read until the memory runs out. Where the file system
// lets this process set the immutable flag, a FIFO also stands where it cannot be moved away.
TEST(DamagedSettingsOnClient, WhatIsUnfitToOpenWhereverTheSettingsReadIsSetAsideOrLeftUnreadAndToldOnce) {
  struct Place {
    const char* name;
    std::function<QString(const Home& home)> path;
    // The folder made immutable once the FIFO is in it; empty when it stays as it is.
    std::function<QString(const Home& home)> immutableFolder;
  };
  const auto none = [](const Home&) { return QString(); };
  const std::vector<Place> places = {
      {"the organisation's file of the user",
       [](const Home& home) { return home.settingsFolder() + "/../Quelda.conf"; }, none},
      {"the lock file of the settings", [](const Home& home) { return home.settingsFile() + ".lock"; }, none},
      {"the application's file of the first system folder",
       [](const Home& home) { return home.systemFolder(1) + "/Quelda/Quelda Client.conf"; }, none},
      {"the organisation's file of the second system folder",
       [](const Home& home) { return home.systemFolder(2) + "/Quelda.conf"; }, none},
      {"a system file that cannot be moved away",
       [](const Home& home) { return home.systemFolder(1) + "/Quelda.conf"; },
       [](const Home& home) { return home.systemFolder(1); }},
      {"the settings file where it cannot be moved away", [](const Home& home) { return home.settingsFile(); },
       [](const Home& home) { return home.settingsFolder(); }},
  };
  struct Row {
    const Place* place;
    test_support::UnfitFile unfit;
  };
  std::vector<Row> rows;
  for (const Place& place : places) rows.push_back({&place, test_support::noRegularFiles().front()});
  // A link to a device at one place of each kind of file.
  rows.push_back({&places[0], test_support::noRegularFiles().back()});
  rows.push_back({&places[3], test_support::noRegularFiles().back()});
  int rowsTried = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.place->name) + ", " + row.unfit.label);
    Home home;
    const QString path = QDir::cleanPath(row.place->path(home));
    ASSERT_TRUE(QDir().mkpath(home.settingsFolder()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(row.unfit.make(path));
    std::unique_ptr<test_support::ImmutableFlag> flag;
    const QString immutableFolder = row.place->immutableFolder(home);
    if (!immutableFolder.isEmpty()) {
      flag = std::make_unique<test_support::ImmutableFlag>(immutableFolder);
      if (!flag->isSet()) {
        std::printf("Not tried here, the file system refuses the immutable flag: %s\n", row.place->name);
        continue;
      }
    }
    ++rowsTried;
    home.start("WhatWasUnfitToOpenIsToldOnceInOneBox");
    const QStringList setAside = Home::setAsideOf(path);
    if (flag) {
      EXPECT_EQ(setAside, QStringList());
      EXPECT_TRUE(row.unfit.isKept(path)) << "left where it stands";
    } else {
      ASSERT_EQ(setAside.size(), 1);
      EXPECT_TRUE(row.unfit.isKept(QFileInfo(path).absolutePath() + '/' + setAside.constFirst()));
    }
    // Settings that could not be read from their place are kept in memory; the others are written.
    const bool isInMemoryOnly = path == home.settingsFile() && flag;
    if (!isInMemoryOnly) {
      EXPECT_EQ(serverOfTheFirstProfile(home.settingsFile()), "chat.example.com");
    }
  }
  EXPECT_GE(rowsTried, int(rows.size()) - 2) << "only the rows of the immutable flag may be left out";
}

// Root ignores file modes: the places are a regular file where the settings folder goes, and, where
// the file system lets this process set it, the immutable flag on the file or on its folder.
TEST(DamagedSettingsOnClient, SettingsThatCannotBeWrittenAreToldOnceAndTheFileStaysAsItWas) {
  struct Place {
    const char* name;
    std::function<bool(const Home& home, std::unique_ptr<test_support::ImmutableFlag>& flag)> make;
  };
  const auto soundFile = [](const Home& home) {
    return QDir().mkpath(home.settingsFolder()) && writeFile(home.settingsFile(), kSoundSettings);
  };
  const std::vector<Place> places = {
      {"a file where the settings folder goes",
       [](const Home& home, auto&) {
         return QDir().mkpath(QFileInfo(home.settingsFolder()).absolutePath()) &&
                writeFile(home.settingsFolder(), "not a folder");
       }},
      {"an immutable settings file",
       [&](const Home& home, auto& flag) {
         if (!soundFile(home)) return false;
         flag = std::make_unique<test_support::ImmutableFlag>(home.settingsFile());
         return flag->isSet();
       }},
      {"an immutable settings folder",
       [&](const Home& home, auto& flag) {
         if (!soundFile(home)) return false;
         flag = std::make_unique<test_support::ImmutableFlag>(home.settingsFolder());
         return flag->isSet();
       }},
  };
  int placesTried = 0;
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    Home home;
    std::unique_ptr<test_support::ImmutableFlag> flag;
    if (!place.make(home, flag)) {
      std::printf("Not tried here, the file system refuses the immutable flag: %s\n", place.name);
      continue;
    }
    ++placesTried;
    const QByteArray before = readFile(home.settingsFile());
    home.start("WhatCannotBeWrittenIsToldOnce");
    EXPECT_EQ(readFile(home.settingsFile()), before);
    EXPECT_EQ(home.setAside(), QStringList());
  }
  EXPECT_GE(placesTried, 1);
}

}  // namespace
}  // namespace damaged_settings_on_client
