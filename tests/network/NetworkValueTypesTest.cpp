/*
 * Pins down the small value types of the network code: what counts as null, which differences
 * break equality, and the exact text that toString gives. The values are built directly, without a
 * network or shared state, so the tests do not depend on each other. The texts are compared as a
 * whole, so a renamed, added or reordered field in the output shows up here, as does a password
 * that finds its way into it.
 */
#include <gtest/gtest.h>

#include "network/AudioSetConfig.h"
#include "network/NetworkIntercomSummary.h"
#include "network/ProxySettings.h"
#include "network/ServerInfo.h"
#include "network/TcpConnectionError.h"
#include "network/UserLoginSettings.h"
#include "support/QtPrinters.h"

TEST(UserLoginSettingsTest, PrintsNullOrAddressAndUserButNeverThePassword) {
  EXPECT_EQ(UserLoginSettings().toString(), "UserLoginSettings[Null]");
  EXPECT_TRUE(UserLoginSettings().isNull());

  // Two of the passwords equal the host and the user name, which the text rightly shows. Searching
  // the text for the password would fail on them, so the whole text is compared instead.
  for (const QString& password : {QStringLiteral("s3cr3t-Pa55"), QStringLiteral("chat.example.com"),
                                  QStringLiteral("alice"), QStringLiteral("")}) {
    const UserLoginSettings settings(QStringLiteral("chat.example.com"), 7443, QStringLiteral("alice"), password);
    EXPECT_FALSE(settings.isNull());
    EXPECT_EQ(settings.password(), password);
    EXPECT_EQ(settings.toString(),
              "UserLoginSettings[m_queldaServerHost=chat.example.com, m_queldaServerPort=7443, m_userName=alice]");
  }
}

TEST(ProxySettingsTest, OnlyTheDefaultValueMeansNoProxyAndThePasswordNeverPrints) {
  EXPECT_TRUE(ProxySettings().isNull());
  EXPECT_EQ(ProxySettings().toString(), "ProxySettings[Null]");

  // Null tells how the value was made, not what it holds: a proxy built from empty arguments and
  // port 0 still counts as a proxy that was set.
  const ProxySettings empty(QString(), 0, QString(), QString());
  EXPECT_FALSE(empty.isNull());

  const ProxySettings proxy(QStringLiteral("socks.local"), 1080, QStringLiteral("bob"), QStringLiteral("hunter2"));
  EXPECT_EQ(proxy.toString(), "ProxySettings[m_host=socks.local, m_port=1080, m_userName=bob]");
  EXPECT_FALSE(proxy.toString().contains("hunter2"));
}

TEST(ServerInfoTest, ProtocolSupportIncludesBothBounds) {
  const ServerInfo info(5, 21, QByteArray("id"), FlatSet<qint16>{1, 2, 3});
  // The range is 5 to 21 with both ends included, so the cases sit on each bound, one step outside
  // it, and once in the middle.
  const struct {
    int version;
    bool supported;
  } cases[] = {{4, false}, {5, true}, {13, true}, {21, true}, {22, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(info.isProtocolSupported(c.version), c.supported) << c.version;
  }
  // A default ServerInfo accepts version 0 but not 21, so it must not be taken as supporting
  // whatever it is asked about.
  EXPECT_TRUE(ServerInfo().isProtocolSupported(0));
  EXPECT_FALSE(ServerInfo().isProtocolSupported(21));
  EXPECT_EQ(info.toString(), "ServerInfo[m_minProtocolVersion=5, m_maxProtocolVersion=21]");
}

TEST(TcpConnectionErrorTest, EqualityCoversEveryFieldAndTheAddressPrintsUnderItsKey) {
  const TcpConnectionError base(QStringLiteral("RemoteHostClosed"), QStringLiteral("closed"),
                                QStringLiteral("The remote host closed the connection."),
                                HostPort(QStringLiteral("h"), 1));
  EXPECT_EQ(base, base);
  EXPECT_NE(base, TcpConnectionError());
  // These copies differ from the base in one field at a time, first the port and then the error
  // name, so neither difference can hide behind another.
  EXPECT_NE(base, TcpConnectionError(base.errorName(), base.errorString(), base.errorDescription(),
                                     HostPort(QStringLiteral("h"), 2)));
  EXPECT_NE(base, TcpConnectionError(QStringLiteral("Network"), base.errorString(), base.errorDescription(),
                                     base.hostPort()));
  EXPECT_EQ(TcpConnectionError(), TcpConnectionError());
  EXPECT_EQ(TcpConnectionError().toString(), "TcpConnectionError[Null]");
  EXPECT_EQ(base.toString(),
            "TcpConnectionError[m_errorName=RemoteHostClosed, m_errorString=closed, "
            "m_errorDescription=The remote host closed the connection., m_hostPort=" +
                HostPort(QStringLiteral("h"), 1).toString() + "]");
}

TEST(NetworkIntercomSummaryTest, EveryFlagTakesPartInEquality) {
  // Each of the three comparisons after this one sets a single flag, so leaving a flag out of the
  // equality makes exactly its own line fail.
  EXPECT_EQ(NetworkIntercomSummary(), NetworkIntercomSummary(false, false, false));
  EXPECT_NE(NetworkIntercomSummary(false, false, true), NetworkIntercomSummary());
  EXPECT_NE(NetworkIntercomSummary(false, true, false), NetworkIntercomSummary());
  EXPECT_NE(NetworkIntercomSummary(true, false, false), NetworkIntercomSummary());
  EXPECT_EQ(NetworkIntercomSummary(true, false, true).toString(),
            "NetworkIntercomSummary[m_isListeningEnabled=true, m_isTalkingEnabled=false, "
            "m_hasAtLeastOneFarEndListener=true]");
}

TEST(AudioSetConfigTest, DefaultsEqualityAndText) {
  const AudioSetConfig defaults;
  // The default volumes are 0.0 and not full volume, and ducking starts enabled while the built-in
  // processing starts disabled.
  EXPECT_EQ(defaults.audioInputVolume(), 0.0);
  EXPECT_EQ(defaults.audioOutputVolume(), 0.0);
  EXPECT_TRUE(defaults.isDuckingEnabled());
  EXPECT_FALSE(defaults.isBuiltInAudioProcessingEnabled());

  const AudioSetConfig a(QStringLiteral("mic"), QStringLiteral("spk"), true, 1.0, 0.75, false);
  EXPECT_EQ(a, AudioSetConfig(QStringLiteral("mic"), QStringLiteral("spk"), true, 1.0, 0.75, false));
  // The output volume is compared without a tolerance that would swallow a step of 0.0000001.
  EXPECT_NE(a, AudioSetConfig(QStringLiteral("mic"), QStringLiteral("spk"), true, 1.0, 0.7500001, false));
  EXPECT_NE(a, AudioSetConfig(QStringLiteral("mic2"), QStringLiteral("spk"), true, 1.0, 0.75, false));
  // Volumes print with up to six significant digits and no trailing zeros: 1.0 / 3.0 becomes
  // 0.333333 and 2.5 stays 2.5.
  EXPECT_EQ(AudioSetConfig(QStringLiteral("mic"), QStringLiteral("spk"), true, 1.0 / 3.0, 2.5, false).toString(),
            "AudioSetConfig[m_audioInputDeviceId=mic, m_audioOutputDeviceId=spk, "
            "m_isBuiltInAudioProcessingEnabled=true, m_audioInputVolume=0.333333, m_audioOutputVolume=2.5, "
            "m_isDuckingEnabled=false]");
}
