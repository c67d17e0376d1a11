#include <gtest/gtest.h>

#include "core/serialization/ArgMap.h"
#include "model_types/UserProperties.h"
#include "model_types/UserPropertyKey.h"
#include "support/LogCapture.h"

namespace user_properties_test {

UserProperties fullProfile() {
  UserProperties p;
  p.setTitle("Dr");
  p.setFirstName("Robert");
  p.setMiddleName("J");
  p.setLastName("Smith");
  p.setNickname(QString::fromUtf8("B\xc3\xb6" "b"));
  p.setDateOfBirth(QDate(1980, 2, 29));
  p.setJobTitle("Engineer");
  p.setJobDepartment("R&D");
  p.setJobDescription("Builds things");
  p.setPhoneNumbers({"+1 555"});
  p.setEmailAddresses({"bob@example.com", ""});
  p.setSocialProfileUrls({"https://example.com/bob"});
  p.setPostalAddresses({"Main St 1", "PO Box 2"});
  p.setPersonalGlobalPermissions(GlobalPermissions(PermissionState::Granted, PermissionState::Denied,
                                                   PermissionState::Inherited, PermissionState::Granted,
                                                   PermissionState::Denied, PermissionState::Inherited,
                                                   PermissionState::Granted));
  p.setIsUserForcedToChangeItsPassword(true);
  p.setIsUserFromDirectoryServer(true);
  return p;
}

TEST(UserPropertyKeyTest, NamesDisplayNamesAndFallback) {
  ASSERT_EQ(UserPropertyKey::all().size(), 18);
  for (int n = 0; n <= 17; ++n) {
    EXPECT_EQ(UserPropertyKey::all().at(n).value(), n);
    EXPECT_EQ(UserPropertyKey::fromInt(n).value(), n);
  }
  struct Case {
    UserPropertyKey::Value key;
    QString name, displayName;
  };
  const QList<Case> cases = {
      {UserPropertyKey::Undefined, "Undefined", "Undefined"},
      {UserPropertyKey::DateOfBirth, "DateOfBirth", "Date Of Birth"},
      {UserPropertyKey::IsUserForcedToChangeItsPassword, "IsUserForcedToChangeItsPassword",
       "Is User Forced To Change Its Password"},
      {UserPropertyKey::UserAvatar, "UserAvatar", "User Avatar"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserPropertyKey(c.key).name(), c.name);
    EXPECT_EQ(UserPropertyKey(c.key).displayName(), c.displayName);
  }
  for (int n : {-1, 18, 300}) {
    LogCapture log;
    EXPECT_EQ(UserPropertyKey::fromInt(n), UserPropertyKey(UserPropertyKey::Undefined));
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({QStringLiteral("Unexpected intValue: %1").arg(n)}));
  }
  LogCapture log;
  EXPECT_EQ(UserPropertyKey(static_cast<UserPropertyKey::Value>(18)).displayName(), "18");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 18"));
}

TEST(UserPropertiesTest, BlobIsByteExact) {
  UserProperties p;
  p.setTitle("Dr");
  p.setDateOfBirth(QDate(2000, 1, 1));  // Julian day 2451545 = 0x00256859
  p.setIsUserFromDirectoryServer(true);
  const QByteArray emptyString = QByteArray::fromHex("18050000001a00000000");
  const QByteArray emptyList = QByteArray::fromHex("18050000001b00000000");
  QByteArray expected;
  expected += QByteArray::fromHex("040100" "1807000000" "1a02000000") + "Dr";
  for (int key : {2, 3, 4, 5})
    expected += QByteArray::fromHex("04") + char(key) + '\0' + emptyString;
  expected += QByteArray::fromHex("040600" "1805000000" "0659682500");
  for (int key : {7, 8, 9})
    expected += QByteArray::fromHex("04") + char(key) + '\0' + emptyString;
  for (int key : {10, 11, 12, 13})
    expected += QByteArray::fromHex("04") + char(key) + '\0' + emptyList;
  // The nested permissions: a ByteArray element (75 bytes) holding the 70-byte blob.
  expected += QByteArray::fromHex("040e00" "184b000000" "1846000000") + GlobalPermissions().toByteArray();
  expected += QByteArray::fromHex("040f00" "1802000000" "0100");
  expected += QByteArray::fromHex("041000" "1802000000" "0101");
  EXPECT_EQ(p.toByteArray().toHex(), expected.toHex());
}

TEST(UserPropertiesTest, EveryFieldReadsBack) {
  UserProperties nullDate = fullProfile();
  nullDate.setDateOfBirth(QDate());
  UserProperties dayZero;
  dayZero.setDateOfBirth(QDate::fromJulianDay(0));
  for (const UserProperties& p : {UserProperties(), fullProfile(), nullDate, dayZero}) {
    LogCapture log;
    EXPECT_EQ(UserProperties::fromByteArray(p.toByteArray()), p) << p.toString().toStdString();
    EXPECT_EQ(log.count(), 0);
  }
  EXPECT_EQ(UserProperties::fromByteArray(dayZero.toByteArray()).dateOfBirth(), QDate::fromJulianDay(0));
}

TEST(UserPropertiesTest, EqualityComparesEveryField) {
  using Change = void (*)(UserProperties*);
  const QList<Change> changes = {
      [](UserProperties* p) { p->setTitle("Prof"); },
      [](UserProperties* p) { p->setFirstName("Rob"); },
      [](UserProperties* p) { p->setMiddleName("K"); },
      [](UserProperties* p) { p->setLastName("Smyth"); },
      [](UserProperties* p) { p->setNickname("Bobby"); },
      [](UserProperties* p) { p->setDateOfBirth(QDate(1980, 3, 1)); },
      [](UserProperties* p) { p->setDateOfBirth(QDate()); },
      [](UserProperties* p) { p->setJobTitle("Boss"); },
      [](UserProperties* p) { p->setJobDepartment("Sales"); },
      [](UserProperties* p) { p->setJobDescription("Sells"); },
      [](UserProperties* p) { p->setPhoneNumbers({}); },
      [](UserProperties* p) { p->setEmailAddress("bob@example.com"); },
      [](UserProperties* p) { p->setSocialProfileUrls({"x"}); },
      [](UserProperties* p) { p->setPostalAddresses({"PO Box 2", "Main St 1"}); },
      [](UserProperties* p) { p->setPersonalGlobalPermissions(GlobalPermissions()); },
      [](UserProperties* p) { p->setIsUserForcedToChangeItsPassword(false); },
      [](UserProperties* p) { p->setIsUserFromDirectoryServer(false); },
  };
  EXPECT_EQ(fullProfile(), fullProfile());
  for (qsizetype i = 0; i < changes.size(); ++i) {
    UserProperties changed = fullProfile();
    changes.at(i)(&changed);
    EXPECT_NE(changed, fullProfile()) << i;
  }
}

TEST(UserPropertiesTest, DamagedBlobsReadSilentlyAsDefaults) {
  LogCapture log;
  EXPECT_EQ(UserProperties::fromByteArray(QByteArray("not an argument list")), UserProperties());
  EXPECT_EQ(UserProperties::fromByteArray(fullProfile().toByteArray().chopped(1)), UserProperties());
  EXPECT_EQ(UserProperties::fromByteArray(QByteArray()), UserProperties());
  EXPECT_TRUE(UserProperties::fromByteArray(QByteArray()).dateOfBirth().isNull());
  EXPECT_EQ(log.count(), 0);

  // Key 1 mistyped, key 6 missing, an unknown key: only those fields take their defaults.
  ArgMap map;
  ASSERT_TRUE(ArgMap::fromByteArray(fullProfile().toByteArray(), &map));
  map.insertInt32(1, 42);
  ArgMap withoutDate;
  ASSERT_TRUE(ArgMap::fromByteArray(map.toByteArray(), &withoutDate));
  map.insertString(99, "future field");
  UserProperties expected = fullProfile();
  expected.setTitle(QString());
  EXPECT_EQ(UserProperties::fromByteArray(map.toByteArray()), expected);
  EXPECT_TRUE(UserProperties::fromByteArray(map.toByteArray()).title().isNull());

  map.insertString(6, "1980-02-29");
  expected.setDateOfBirth(QDate());
  EXPECT_EQ(UserProperties::fromByteArray(map.toByteArray()), expected);
  EXPECT_EQ(log.count(), 0);
}

TEST(UserPropertiesTest, EmailAddressAndSimplifiedTexts) {
  UserProperties p;
  EXPECT_TRUE(p.emailAddress().isNull());
  p.setEmailAddresses({"a@x", "b@x"});
  EXPECT_EQ(p.emailAddress(), "a@x");
  p.setEmailAddress("c@x");
  EXPECT_EQ(p.emailAddresses(), QList<QString>({"c@x"}));
  p.setEmailAddress("");
  EXPECT_EQ(p.emailAddresses().size(), 1);
  EXPECT_TRUE(p.emailAddress().isEmpty());

  EXPECT_EQ(UserProperties::simplified("  Ann \t  Lee \n"), "Ann Lee");
  EXPECT_TRUE(UserProperties::simplified(" \t\n ").isNull());
  EXPECT_TRUE(UserProperties::simplified(QString("")).isNull());
  EXPECT_EQ(UserProperties::simplified(QList<QString>({" b ", "a", "", "b", "  ", "a  ", "c"})),
            QList<QString>({"b", "a", "c"}));
}

TEST(UserPropertiesTest, RecordText) {
  const QString permissions = fullProfile().personalGlobalPermissions().toString();
  EXPECT_EQ(fullProfile().toString(),
            QString::fromUtf8("QString UserProperties[m_title=Dr, m_firstName=Robert, m_middleName=J, "
                              "m_lastName=Smith, m_nickname=B\xc3\xb6") + "b, m_dateOfBirth=" +
                QDate(1980, 2, 29).toString() +
                ", m_jobTitle=Engineer, m_jobDepartment=R&D, m_jobDescription=Builds things, "
                "m_phoneNumbers={+1 555}, m_emailAddresses={bob@example.com, }, "
                "m_socialProfileUrls={https://example.com/bob}, m_postalAddresses={Main St 1, PO Box 2}, "
                "m_personalGlobalPermissions=" + permissions +
                ", m_isUserForcedToChangeItsPassword=true, m_isUserFromDirectoryServer=true]");
  EXPECT_TRUE(permissions.startsWith("QString GlobalPermissions[m_canCreatePrivateRoom.name()=Granted"));
  EXPECT_TRUE(UserProperties().toString().startsWith(
      "QString UserProperties[m_title=, m_firstName=, m_middleName=, m_lastName=, m_nickname=, "
      "m_dateOfBirth=, m_jobTitle=, m_jobDepartment=, m_jobDescription=, m_phoneNumbers={}, "));
}

}  // namespace user_properties_test
