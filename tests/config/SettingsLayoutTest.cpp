/*
 * Checks how option trees and configuration sections are laid out as QSettings keys and read back.
 * OptsUtil maps a tree to nested groups and replaces a whole group on each write;
 * ConfigSectionUtil does the same for a set of sections under a common path. The cases share the
 * application's default store, so they look at raw keys through separate QSettings objects, and
 * the fixture empties that store around each case.
 */
#include <gtest/gtest.h>

#include <QSettings>

#include "TestSections.h"
#include "config/impl/ConfigSectionUtil.h"
#include "config/impl/OptsUtil.h"

using application_config_core_impl::ConfigSectionUtil;
using application_config_core_impl::OptsUtil;

namespace {

class SettingsLayout : public ::testing::Test {
 protected:
  // Cleared before as well as after, since the store is persistent and an interrupted run may have
  // left keys behind.
  void SetUp() override { QSettings().clear(); }
  void TearDown() override { QSettings().clear(); }

  static QStringList allKeys() { return QSettings().allKeys(); }
  // The marker tells a missing key from one that holds an empty string.
  static QString stored(const QString& key) { return QSettings().value(key, "<none>").toString(); }
};

}  // namespace

TEST_F(SettingsLayout, TreeIsLaidOutAsNestedGroupsAndReadBack) {
  Opts opts;
  opts.putString("a", "1");
  opts.putString("c/d/e", "deep");
  // Commas, outer spaces and a leading @ have special meaning in QSettings' own text format, so
  // these three values must come back as plain, unaltered strings.
  opts.putString("list", "1,2,3");
  opts.putString("spaces", "  padded  ");
  opts.putString("at", "@Variant(nothing)");
  {
    QSettings settings;
    OptsUtil::write("root/section", opts, &settings);
  }
  EXPECT_EQ(stored("root/section/a"), "1");
  EXPECT_EQ(stored("root/section/c/d/e"), "deep");

  QSettings settings;
  const Opts read = OptsUtil::read("root/section", &settings);
  EXPECT_EQ(read.getString("a", ""), "1");
  EXPECT_EQ(read.getString("c/d/e", ""), "deep");
  EXPECT_EQ(read.getString("list", ""), "1,2,3");
  EXPECT_EQ(read.getString("spaces", ""), "  padded  ");
  EXPECT_EQ(read.getString("at", ""), "@Variant(nothing)");
  EXPECT_TRUE(OptsUtil::read("root/none", &settings).isEmpty());
}

TEST_F(SettingsLayout, WriteReplacesTheWholeSubtree) {
  {
    QSettings settings;
    settings.setValue("root/section/stale", "x");
    settings.setValue("root/section/old/child", "x");
    // Shares its leading text with root/section but is another group, so removal has to stop at
    // the slash.
    settings.setValue("root/sectionTwo/kept", "x");
    Opts opts;
    opts.putString("fresh", "y");
    OptsUtil::write("root/section", opts, &settings);
  }
  EXPECT_EQ(allKeys(), (QStringList{"root/section/fresh", "root/sectionTwo/kept"}));
  {
    QSettings settings;
    // Writing an empty tree amounts to deleting the group.
    OptsUtil::write("root/section", Opts(), &settings);
  }
  EXPECT_EQ(allKeys(), QStringList{"root/sectionTwo/kept"});
}

TEST_F(SettingsLayout, SingleKeyHelpers) {
  OptsUtil::writeString("g", "k", "v");
  EXPECT_EQ(OptsUtil::readString("g", "k", "d"), "v");
  EXPECT_EQ(OptsUtil::readString("g", "missing", "d"), "d");
  // A stored empty string counts as present, so the default d is not used.
  OptsUtil::writeString("g", "empty", "");
  EXPECT_EQ(OptsUtil::readString("g", "empty", "d"), "");

  {
    QSettings settings;
    settings.setValue("grp/a/b/c", "1");
    settings.setValue("grp/a/d", "2");
    settings.setValue("grp/e", "3");
    settings.setValue("grpx/z", "4");
  }
  // Only the first level below the group is listed, values and subgroups alike, and a appears once
  // though two keys lie under it. The key in grpx does not belong to grp.
  EXPECT_EQ(OptsUtil::enumKeys("grp"), (QStringList{"a", "e"}));
  EXPECT_TRUE(OptsUtil::enumKeys("nothing").isEmpty());

  OptsUtil::deleteKey("grp/a");
  EXPECT_EQ(OptsUtil::enumKeys("grp"), QStringList{"e"});
  OptsUtil::deleteKey("");  // refused: it would clear the whole store
  EXPECT_EQ(OptsUtil::enumKeys("grpx"), QStringList{"z"});
}

TEST_F(SettingsLayout, SectionsLoadDefaultsSaveAndDropUnknownKeys) {
  ConfigSections sections({new LoginTestConfig(), new EmptyTestConfig()});
  ConfigSectionUtil::load("common_configs", &sections);
  EXPECT_EQ(LoginTestConfig::getFrom(sections).m_host, "localhost");

  LoginTestConfig login;
  login.m_host = "chat.example.com";
  login.m_recentHosts = {"a", "b"};
  // This changes the sections in memory only; the store sees nothing until save below.
  login.saveTo(&sections);
  {
    QSettings settings;
    // The unknown key sits inside a section that save rewrites whole, so it goes. The foreign
    // section is not among those saved and stays.
    settings.setValue("common_configs/login/m_unknown", "ignored");
    settings.setValue("common_configs/foreign/m_key", "kept");
  }
  ConfigSectionUtil::save("common_configs", sections);
  EXPECT_EQ(stored("common_configs/login/m_host"), "chat.example.com");
  EXPECT_EQ(stored("common_configs/login/m_recentHosts/Size"), "2");
  EXPECT_EQ(stored("common_configs/login/m_recentHosts/1"), "b");
  EXPECT_EQ(stored("common_configs/login/m_unknown"), "<none>");
  EXPECT_EQ(stored("common_configs/foreign/m_key"), "kept");
  EXPECT_FALSE(allKeys().join(",").contains("common_configs/empty"));

  // Values in memory are replaced by the store on load.
  ConfigSections reloaded({new LoginTestConfig()});
  LoginTestConfig dirty;
  // Port 1 is never saved, so finding 443 after the load shows that it was discarded.
  dirty.m_port = 1;
  dirty.saveTo(&reloaded);
  ConfigSectionUtil::load("common_configs", &reloaded);
  EXPECT_EQ(LoginTestConfig::getFrom(reloaded).m_host, "chat.example.com");
  EXPECT_EQ(LoginTestConfig::getFrom(reloaded).m_port, 443);
  EXPECT_EQ(LoginTestConfig::getFrom(reloaded).m_recentHosts, (QStringList{"a", "b"}));
}

TEST_F(SettingsLayout, GroupPathsAreCleaned) {
  EXPECT_EQ(ConfigSectionUtil::sectionKey("profile//work/", "login"), "profile/work/login");
  ConfigSections sections({new LoginTestConfig()});
  LoginTestConfig login;
  login.m_host = "h";
  login.saveTo(&sections);
  // Saved under the untidy path and loaded under the tidy one: both have to lead to the same
  // group.
  ConfigSectionUtil::save("profile//work/", sections);
  ConfigSections read({new LoginTestConfig()});
  ConfigSectionUtil::load("profile/work", &read);
  EXPECT_EQ(LoginTestConfig::getFrom(read).m_host, "h");
}
