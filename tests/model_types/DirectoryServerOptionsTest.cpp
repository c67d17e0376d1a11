#include <gtest/gtest.h>

#include "core/serialization/ArgList.h"
#include "model_types/DirectoryFieldMapping.h"
#include "model_types/DirectoryServerOptions.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

namespace {

using K = UserPropertyKey;

// The default-constructed mapping, worked out by hand: for each of the fourteen keys in ascending
// number (1 to 13, then 17) an Int16 element (04, two bytes little-endian) and an empty String
// element (1a, Int32 length 0).
const QByteArray kEmptyMappingHex =
    "040100" "1a00000000"
    "040200" "1a00000000"
    "040300" "1a00000000"
    "040400" "1a00000000"
    "040500" "1a00000000"
    "040600" "1a00000000"
    "040700" "1a00000000"
    "040800" "1a00000000"
    "040900" "1a00000000"
    "040a00" "1a00000000"
    "040b00" "1a00000000"
    "040c00" "1a00000000"
    "040d00" "1a00000000"
    "041100" "1a00000000";

const QString kEmptyMappingText =
    "QString DirectoryFieldMapping[Title=, FirstName=, MiddleName=, LastName=, Nickname=, DateOfBirth=, "
    "JobTitle=, JobDepartment=, JobDescription=, PhoneNumbers=, EmailAddresses=, SocialProfileUrls=, "
    "PostalAddresses=, UserAvatar=]";

DirectoryServerOptions sample(const QString& adminPassword = "pw") {
  return DirectoryServerOptions(true, HostPort("ldap", 389), false, "cn=a", adminPassword, "dc=x", "uid", true, 60000,
                                DirectoryFieldMapping());
}

QByteArray withoutLastValue(const QByteArray& bytes) {
  ArgList args;
  EXPECT_TRUE(ArgList::fromByteArray(bytes, &args));
  args.removeLast();
  return args.data();
}

// --- DirectoryFieldMapping

TEST(DirectoryFieldMappingTest, KeysDefaultsAndText) {
  EXPECT_EQ(DirectoryFieldMapping::userPropertyKeys(),
            (QList<UserPropertyKey>{K::FirstName, K::MiddleName, K::LastName, K::Title, K::UserAvatar, K::Nickname,
                                    K::DateOfBirth, K::JobTitle, K::JobDepartment, K::JobDescription, K::PhoneNumbers,
                                    K::EmailAddresses, K::SocialProfileUrls, K::PostalAddresses}));

  const DirectoryFieldMapping empty;
  EXPECT_EQ(empty.attributeNames().size(), 14);
  for (const UserPropertyKey& key : DirectoryFieldMapping::userPropertyKeys()) {
    EXPECT_TRUE(empty.attributeNames().contains(key)) << key.name().toStdString();
    EXPECT_TRUE(empty.value(key).isEmpty());
  }
  EXPECT_FALSE(empty.attributeNames().contains(K::PersonalGlobalPermissions));
  EXPECT_TRUE(empty.value(K::PersonalGlobalPermissions).isEmpty());  // absent key
  // In number order, not in the editor's order.
  EXPECT_EQ(empty.toString(), kEmptyMappingText);

  const std::pair<K::Value, const char*> defaults[] = {
      {K::FirstName, "givenName"}, {K::MiddleName, "initials"},    {K::LastName, "sn"},
      {K::Title, ""},              {K::UserAvatar, "thumbnailPhoto"}, {K::Nickname, "displayName"},
      {K::DateOfBirth, ""},        {K::JobTitle, "title"},         {K::JobDepartment, "department"},
      {K::JobDescription, ""},     {K::PhoneNumbers, "telephoneNumber"}, {K::EmailAddresses, "mail"},
      {K::SocialProfileUrls, ""},  {K::PostalAddresses, "streetAddress"}};
  const DirectoryFieldMapping standard = DirectoryFieldMapping::defaultValue();
  EXPECT_EQ(standard.attributeNames().size(), 14);
  for (const auto& [key, name] : defaults)
    EXPECT_EQ(standard.value(key), QString(name)) << UserPropertyKey(key).name().toStdString();
  EXPECT_EQ(standard.toString(),
            "QString DirectoryFieldMapping[Title=, FirstName=givenName, MiddleName=initials, LastName=sn, "
            "Nickname=displayName, DateOfBirth=, JobTitle=title, JobDepartment=department, JobDescription=, "
            "PhoneNumbers=telephoneNumber, EmailAddresses=mail, SocialProfileUrls=, PostalAddresses=streetAddress, "
            "UserAvatar=thumbnailPhoto]");
}

TEST(DirectoryFieldMappingTest, Equality) {
  DirectoryFieldMapping renamed;
  renamed.insert(K::JobTitle, "title");
  DirectoryFieldMapping extraKey;
  extraKey.insert(K::IsUserFromDirectoryServer, QString());
  DirectoryFieldMapping renamedTwice;
  renamedTwice.insert(K::JobTitle, "old");
  renamedTwice.insert(K::JobTitle, "title");  // replaces

  EXPECT_EQ(DirectoryFieldMapping(), DirectoryFieldMapping());
  EXPECT_NE(renamed, DirectoryFieldMapping());
  EXPECT_NE(extraKey, DirectoryFieldMapping());  // an extra key with an empty name still counts
  EXPECT_EQ(renamedTwice, renamed);
  EXPECT_EQ(DirectoryFieldMapping::defaultValue(), DirectoryFieldMapping::defaultValue());
}

TEST(DirectoryFieldMappingTest, ByteFormByteForByteAndRoundTrips) {
  LogCapture log;
  EXPECT_EQ(DirectoryFieldMapping().toByteArray().toHex(), kEmptyMappingHex);

  DirectoryFieldMapping one;
  one.insert(K::Title, "cn");
  // Title (1) first, with "cn", then the thirteen others as before.
  EXPECT_EQ(one.toByteArray().toHex(), QByteArray("040100" "1a02000000" "636e") + kEmptyMappingHex.mid(16));

  DirectoryFieldMapping withUnknownKey = DirectoryFieldMapping::defaultValue();
  withUnknownKey.insert(K::Undefined, "x");
  for (const DirectoryFieldMapping& mapping :
       {DirectoryFieldMapping(), DirectoryFieldMapping::defaultValue(), one, withUnknownKey})
    EXPECT_EQ(DirectoryFieldMapping::fromByteArray(mapping.toByteArray()), mapping) << mapping.toString().toStdString();
  EXPECT_EQ(log.count(), 0);
}

TEST(DirectoryFieldMappingTest, KeysTheBytesDoNotMentionKeepAnEmptyName) {
  LogCapture log;
  // One pair only: Title -> "cn".
  const DirectoryFieldMapping read = DirectoryFieldMapping::fromByteArray(QByteArray::fromHex("040100" "1a02000000" "636e"));
  EXPECT_EQ(read.attributeNames().size(), 14);
  EXPECT_EQ(read.value(K::Title), "cn");
  EXPECT_TRUE(read.value(K::FirstName).isEmpty());

  EXPECT_EQ(DirectoryFieldMapping::fromByteArray(QByteArray()), DirectoryFieldMapping());
  EXPECT_EQ(log.count(), 0);

  // The same key twice: the later name wins.
  ArgList twice;
  twice.appendInt16(K::Nickname);
  twice.appendString("a");
  twice.appendInt16(K::Nickname);
  twice.appendString("b");
  EXPECT_EQ(DirectoryFieldMapping::fromByteArray(twice.data()).value(K::Nickname), "b");

  // A number that is no key is logged by the key and kept beside the fourteen as Undefined.
  ArgList unknown;
  unknown.appendInt16(99);
  unknown.appendString("x");
  const DirectoryFieldMapping withUndefined = DirectoryFieldMapping::fromByteArray(unknown.data());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected intValue: 99"));
  EXPECT_EQ(withUndefined.attributeNames().size(), 15);
  EXPECT_EQ(withUndefined.value(K::Undefined), "x");
  EXPECT_TRUE(withUndefined.toString().startsWith("QString DirectoryFieldMapping[Undefined=x, Title=, "));
}

TEST(DirectoryFieldMappingTest, UnreadableBytesGiveTheEmptyMappingWithTheReaderError) {
  ArgList keyWithoutName;
  keyWithoutName.appendInt16(K::Title);
  keyWithoutName.appendString("cn");
  keyWithoutName.appendInt16(K::LastName);
  ArgList nameFirst;
  nameFirst.appendString("cn");
  nameFirst.appendInt16(K::Title);
  ArgList keyAsInt32;
  keyAsInt32.appendInt32(K::Title);
  keyAsInt32.appendString("cn");

  const std::pair<QByteArray, const char*> cases[] = {
      {QByteArray::fromHex("1a05000000"), "Cannot create ArgList from QByteArray"},
      {keyWithoutName.data(), "Cannot read QString by index 3"},
      {nameFirst.data(), "Cannot read qint16 by index 0"},
      {keyAsInt32.data(), "Cannot read qint16 by index 0"},
  };
  for (const auto& [bytes, message] : cases) {
    LogCapture log;
    EXPECT_EQ(DirectoryFieldMapping::fromByteArray(bytes), DirectoryFieldMapping()) << message;
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{message});
  }
}

// --- DirectoryServerOptions

TEST(DirectoryServerOptionsTest, ByteFormByteForByte) {
  EXPECT_EQ(sample().toByteArray().toHex(),
            QByteArray("0101"                        // enabled
                       "1a04000000" "6c646170"       // host "ldap"
                       "058501"                      // port 389
                       "0100"                        // TLS off
                       "1a04000000" "636e3d61"       // "cn=a"
                       "1a02000000" "7077"           // "pw"
                       "1a04000000" "64633d78"       // "dc=x"
                       "1a03000000" "756964"         // "uid"
                       "0101"                        // sync on
                       "08" "60ea000000000000"       // 60000 ms
                       "18" "70000000") +            // the mapping's 112 bytes
                kEmptyMappingHex);
  EXPECT_TRUE(DirectoryServerOptions().toByteArray().isEmpty());
}

TEST(DirectoryServerOptionsTest, DefaultValueAndRoundTrips) {
  const DirectoryServerOptions& standard = DirectoryServerOptions::defaultValue();
  EXPECT_EQ(&standard, &DirectoryServerOptions::defaultValue());
  EXPECT_FALSE(standard.isNull());
  EXPECT_FALSE(standard.isDirectoryServerEnabled());
  EXPECT_EQ(standard.hostPort(), HostPort("", 636));
  EXPECT_TRUE(standard.isSslEnabled());
  EXPECT_TRUE(standard.adminDn().isEmpty());
  EXPECT_TRUE(standard.adminPassword().isEmpty());
  EXPECT_TRUE(standard.isUserSyncEnabled());
  EXPECT_EQ(standard.userSyncIntervalInMillis(), 3600000);
  EXPECT_EQ(standard.fieldMapping(), DirectoryFieldMapping::defaultValue());

  LogCapture log;
  const DirectoryServerOptions unicode(false, HostPort("dc.example", 65535), true, "cn=Ärger,dc=x", "pässwörd", "",
                                       "sAMAccountName", false, -1, DirectoryFieldMapping::defaultValue());
  for (const DirectoryServerOptions& options : {standard, sample(), unicode})
    EXPECT_EQ(DirectoryServerOptions::fromByteArray(options.toByteArray()), options) << options.toString().toStdString();
  EXPECT_TRUE(DirectoryServerOptions::fromByteArray(QByteArray()).isNull());  // silently

  ArgList longer;
  ASSERT_TRUE(ArgList::fromByteArray(sample().toByteArray(), &longer));
  longer.appendString("ignored");
  EXPECT_EQ(DirectoryServerOptions::fromByteArray(longer.data()), sample());
  EXPECT_EQ(log.count(), 0);
}

TEST(DirectoryServerOptionsTest, TextLeavesThePasswordOut) {
  const QString text = sample("s3cr3t!").toString();
  EXPECT_EQ(text,
            "QString DirectoryServerOptions[m_isDirectoryServerEnabled=true, "
            "m_hostPort=QString HostPort[m_host=ldap, m_port=389], m_isSslEnabled=false, m_adminDn=cn=a, "
            "m_baseDnForUserAuth=dc=x, m_attrNameForUserAuth=uid, "
            "m_isUserSyncEnabled=true, m_userSyncIntervalInMillis=60000, m_fieldMapping=" +
                kEmptyMappingText + "]");
  EXPECT_FALSE(text.contains("s3cr3t!"));
  EXPECT_EQ(DirectoryServerOptions().toString(), "QString DirectoryServerOptions[Null]");
}

TEST(DirectoryServerOptionsTest, EqualityComparesEveryField) {
  DirectoryFieldMapping otherMapping;
  otherMapping.insert(K::Title, "t");
  const DirectoryServerOptions a = sample();
  const std::pair<const char*, DirectoryServerOptions> others[] = {
      {"enabled", DirectoryServerOptions(false, HostPort("ldap", 389), false, "cn=a", "pw", "dc=x", "uid", true, 60000, {})},
      {"host", DirectoryServerOptions(true, HostPort("ldap2", 389), false, "cn=a", "pw", "dc=x", "uid", true, 60000, {})},
      {"port", DirectoryServerOptions(true, HostPort("ldap", 636), false, "cn=a", "pw", "dc=x", "uid", true, 60000, {})},
      {"null host port", DirectoryServerOptions(true, HostPort(), false, "cn=a", "pw", "dc=x", "uid", true, 60000, {})},
      {"tls", DirectoryServerOptions(true, HostPort("ldap", 389), true, "cn=a", "pw", "dc=x", "uid", true, 60000, {})},
      {"admin dn", DirectoryServerOptions(true, HostPort("ldap", 389), false, "cn=b", "pw", "dc=x", "uid", true, 60000, {})},
      {"password", sample("pW")},
      {"base dn", DirectoryServerOptions(true, HostPort("ldap", 389), false, "cn=a", "pw", "dc=y", "uid", true, 60000, {})},
      {"attribute", DirectoryServerOptions(true, HostPort("ldap", 389), false, "cn=a", "pw", "dc=x", "cn", true, 60000, {})},
      {"sync", DirectoryServerOptions(true, HostPort("ldap", 389), false, "cn=a", "pw", "dc=x", "uid", false, 60000, {})},
      {"interval", DirectoryServerOptions(true, HostPort("ldap", 389), false, "cn=a", "pw", "dc=x", "uid", true, 60001, {})},
      {"mapping", DirectoryServerOptions(true, HostPort("ldap", 389), false, "cn=a", "pw", "dc=x", "uid", true, 60000, otherMapping)},
      {"null", DirectoryServerOptions()},
  };
  EXPECT_EQ(a, sample());
  for (const auto& [what, other] : others)
    EXPECT_NE(a, other) << what;
  // Same length, same text: only equality tells the passwords apart.
  EXPECT_EQ(sample("ab").toString(), sample("cd").toString());
}

TEST(DirectoryServerOptionsTest, UnreadableBytesGiveTheNullRecordWithTheReaderError) {
  const QByteArray full = sample().toByteArray();
  ArgList portAsInt32;
  portAsInt32.appendBool(true);
  portAsInt32.appendString("ldap");
  portAsInt32.appendInt32(389);
  const std::pair<QByteArray, const char*> cases[] = {
      {full.left(full.size() - 1), "Cannot create ArgList from QByteArray"},
      {withoutLastValue(full), "Cannot read QByteArray by index 10"},
      {portAsInt32.data(), "Cannot read quint16 by index 2"},
      {QByteArray::fromHex("0101"), "Cannot read QString by index 1"},
  };
  for (const auto& [bytes, message] : cases) {
    LogCapture log;
    EXPECT_TRUE(DirectoryServerOptions::fromByteArray(bytes).isNull()) << message;
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{message});
  }
}

TEST(DirectoryServerOptionsTest, ADamagedMappingFallsBackAloneWithItsMessage) {
  ArgList args;
  ASSERT_TRUE(ArgList::fromByteArray(withoutLastValue(sample().toByteArray()), &args));
  args.appendByteArray(QByteArray::fromHex("040100"));  // a key without its name

  LogCapture log;
  const DirectoryServerOptions read = DirectoryServerOptions::fromByteArray(args.data());
  EXPECT_EQ(read, sample());  // the sample's mapping is the empty one the fallback gives
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{"Cannot read QString by index 1"});
}

}  // namespace
