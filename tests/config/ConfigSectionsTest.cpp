/*
 * Pins down how a ConfigSections list treats the sections handed to it: one per class, sorted by
 * class name, with the earlier one kept when two share a class. A section is read with the static
 * getFrom() of its class and changed by editing a copy that saveTo() puts back. Neither call fails
 * hard when the class is absent: the save is dropped, the read yields a shared default, and both
 * log it. The XML dump is checked as text.
 */
#include <gtest/gtest.h>

#include "TestSections.h"
#include "config/ConfigSections.h"
#include "core/xml_util/XmlContent.h"
#include "support/LogCapture.h"

TEST(ConfigSections, ListKeepsFirstOfAClassOrderedByClassName) {
  auto* firstLogin = new LoginTestConfig();
  firstLogin->m_host = "first";
  auto* secondLogin = new LoginTestConfig();
  secondLogin->m_host = "second";
  LogCapture log;
  // Three sections go in and two come out: the second LoginTestConfig is dropped without a log
  // line, which is why the capture starts before the list is built.
  const ConfigSections sections({firstLogin, new GeneralTestConfig(), secondLogin});
  EXPECT_EQ(log.count(), 0);
  ASSERT_EQ(sections.size(), 2);
  EXPECT_EQ(sections.sections().at(0)->className(), "GeneralTestConfig");
  EXPECT_EQ(sections.sections().at(1)->className(), "LoginTestConfig");
  EXPECT_EQ(LoginTestConfig::getFrom(sections).m_host, "first");
  // The lookup is case-sensitive and answers an unknown name with null.
  EXPECT_EQ(sections.findConfigSectionByClassName("logintestconfig"), nullptr);
}

TEST(ConfigSections, UniteLetsTheFirstListWin) {
  LoginTestConfig mine;
  mine.m_host = "mine";
  LoginTestConfig theirs;
  theirs.m_host = "theirs";
  // The list is given heap objects that the test never deletes, so a section on the stack goes in
  // as a clone.
  const ConfigSections first({mine.clone()});
  const ConfigSections second({theirs.clone(), new GeneralTestConfig()});
  const ConfigSections united = ConfigSections::unite(first, second);
  ASSERT_EQ(united.size(), 2);
  EXPECT_EQ(united.sections().at(0)->className(), "GeneralTestConfig");
  EXPECT_EQ(LoginTestConfig::getFrom(united).m_host, "mine");
  // The result owns clones: the inputs are untouched and independent.
  EXPECT_NE(united.sections().at(1), first.sections().at(0));
}

TEST(ConfigSections, EqualityAndDeepCopies) {
  EXPECT_EQ(ConfigSections(), ConfigSections());
  EXPECT_NE(ConfigSections({new LoginTestConfig()}), ConfigSections({new GeneralTestConfig()}));
  EXPECT_NE(ConfigSections({new LoginTestConfig()}), ConfigSections());

  ConfigSections original({new LoginTestConfig(), new GeneralTestConfig()});
  ConfigSections copy = original;
  EXPECT_EQ(copy, original);
  // Taken by value: the edit stays out of the list until saveTo() replaces the section of that
  // class.
  LoginTestConfig changed = LoginTestConfig::getFrom(copy);
  changed.m_port = 8443;
  changed.saveTo(&copy);
  EXPECT_NE(copy, original);
  EXPECT_EQ(LoginTestConfig::getFrom(original).m_port, 443);
  EXPECT_EQ(LoginTestConfig::getFrom(copy).m_port, 8443);
  EXPECT_EQ(copy.findConfigSectionByClassName("LoginTestConfig")->subKey(), "login");

  copy = original;
  EXPECT_EQ(copy, original);
  // Self-assignment must keep the sections; an operator that emptied its target before copying
  // would lose them here.
  copy = copy;
  EXPECT_EQ(copy, original);
  copy.clear();
  EXPECT_TRUE(copy.isEmpty());
}

TEST(ConfigSections, MissingSectionsAreLoggedAndDefaulted) {
  ConfigSections onlyGeneral({new GeneralTestConfig()});
  LogCapture log;
  LoginTestConfig login;
  // Differs from the default "localhost", so the check of m_host below also shows that the refused
  // save did not leak into the defaults.
  login.m_host = "nowhere";
  login.saveTo(&onlyGeneral);
  // The whole line, word for word: not a quoted string.
  EXPECT_TRUE(log.messages(QtCriticalMsg)
                  .contains("ConfigSection type is not registered: LoginTestConfig. Use ApplicationConfig::register* "
                            "methods to register this ConfigSection type."))
      << log.messages().join('\n').toStdString();
  EXPECT_EQ(onlyGeneral.size(), 1);

  const LoginTestConfig& defaults = LoginTestConfig::getFrom(onlyGeneral);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "ConfigSection not found by configSectionClassName=LoginTestConfig"));
  EXPECT_EQ(defaults.m_host, "localhost");
  EXPECT_EQ(&LoginTestConfig::getFrom(onlyGeneral), &defaults);  // one default instance
  // The casts pick the overload, as a bare nullptr would fit both pointer types.
  EXPECT_EQ(&LoginTestConfig::getFrom(static_cast<const Profile*>(nullptr)), &defaults);
  EXPECT_EQ(&LoginTestConfig::getFrom(static_cast<const ApplicationConfig*>(nullptr)), &defaults);
}

TEST(ConfigSections, XmlDumpLeavesSecretsOut) {
  // Two passwords of unequal length and two of equal length: the dump must be the same for all,
  // so that it tells neither a password nor how long it is.
  const auto dumpWith = [](const QString& loginPassword, const QString& proxyPassword) {
    LoginTestConfig login;
    login.m_password = loginPassword;
    ProxyTestConfig proxy;
    proxy.m_user = "bob";
    proxy.m_password = proxyPassword;
    const ConfigSections sections({login.clone(), proxy.clone()});
    XmlContent xml;
    sections.toXml(&xml);
    return xml.toXmlString();
  };
  const QString dump = dumpWith("hunter22", "s3cret");
  EXPECT_FALSE(dump.contains("hunter22")) << dump.toStdString();
  EXPECT_FALSE(dump.contains("s3cret")) << dump.toStdString();
  EXPECT_FALSE(dump.contains("m_password")) << dump.toStdString();
  // 8 and 6 are the lengths of "hunter22" and "s3cret"; neither may stand as an element's value.
  EXPECT_FALSE(dump.contains(">8<")) << dump.toStdString();
  EXPECT_FALSE(dump.contains(">6<")) << dump.toStdString();
  EXPECT_TRUE(dump.startsWith("<config-sections>\r\n\t<subsystem-config>\r\n\t\t<m_host>localhost</m_host>\r\n"))
      << dump.toStdString();
  EXPECT_TRUE(dump.contains("\t\t<server>\r\n\t\t\t<m_user>bob</m_user>\r\n\t\t</server>\r\n")) << dump.toStdString();
  EXPECT_EQ(dumpWith("a", "a much longer proxy password"), dump);
  EXPECT_EQ(dumpWith("12345678", "abcdef"), dump);
  // The class name and the sub key "login" stay out too; the section shows up under its own tag,
  // subsystem-config.
  EXPECT_FALSE(dump.contains("LoginTestConfig"));
  EXPECT_FALSE(dump.contains(">login<"));
}
