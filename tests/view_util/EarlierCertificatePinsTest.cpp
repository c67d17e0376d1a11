// The pins of a version from before the profiles recorded what their users trusted, handed to the
// profiles once: to those whose login server they are, unless a profile's record says otherwise.
#include <QTemporaryDir>

#include "ConfigTestSupport.h"
#include "core/misc/HostPort.h"
#include "network/ServerCertificatePinStore.h"
#include "network/ServerCertificateRefusal.h"
#include "view_util/LoginConfig.h"
#include "view_util/TrustedServerCertificatesConfig.h"

namespace {

// Pins go into a store in a temporary directory, profiles are saved with a login server and
// perhaps a recorded fingerprint, and recordEarlierPinsForTheirProfiles() then runs over both. The
// tests compare what each profile's record says afterwards with a table or with an empty record.
// The order matters: profiles made before the handover can receive a pin, those made after it
// can't. Fingerprints are one letter repeated to the digest's length, so different letters give
// different fingerprints.
QByteArray fingerprint(char c) { return QByteArray(ServerCertificateRefusal::Sha256Size, c); }

// One row of the table. loginServer is both the server saved in the profile's login and the key
// its record is written and read under.
struct ProfileBefore {
  const char* name;
  HostPort loginServer;
  // What the profile records for its login server before the start; empty for nothing.
  QByteArray recorded;
  // What it records for its login server afterwards.
  QByteArray expected;
  const char* why;
};

class EarlierCertificatePinsTest : public ConfigTestBase {
 protected:
  void SetUp() override {
    ConfigTestBase::SetUp();
    ASSERT_TRUE(directory.isValid());
    pins = std::make_unique<ServerCertificatePinStore>(directory.filePath(QStringLiteral("pins.ini")));
  }

  // An ASSERT in a helper returns from the helper only: after a failed pin the test is marked
  // failed but its body goes on.
  void pin(const HostPort& server, const QByteArray& sha256) {
    ASSERT_TRUE(pins->pinAcceptedCertificate(ServerCertificateRefusal(
        ServerCertificateRefusal::UntrustedCertificate, server, sha256, QByteArray(), QStringLiteral("chat"),
        QStringLiteral("chat"), 0, {QStringLiteral("SelfSignedCertificate")})));
  }

  // Without a recorded argument an empty fingerprint is set for the server, which the tests count
  // as no record.
  Profile* makeProfile(const QString& name, const HostPort& loginServer, const QByteArray& recorded = QByteArray()) {
    Profile* profile = config().getOrCreateProfile(name);
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setQueldaServerHost(loginServer.host());
    login.setQueldaServerPort(loginServer.port());
    login.saveTo(profile);
    TrustedServerCertificatesConfig trusted;
    trusted.setFingerprintFor(loginServer, recorded);
    trusted.saveTo(profile);
    return profile;
  }

  // Reads the record from the profile anew at each call, so it sees what was saved there and not
  // an object a caller still holds.
  static QByteArray recordOf(const Profile* profile, const HostPort& server) {
    return TrustedServerCertificatesConfig::getFrom(profile).fingerprintFor(server);
  }

  // Declared before the store, so it is destroyed after it: the directory with pins.ini is there
  // as long as the store is.
  QTemporaryDir directory;
  std::unique_ptr<ServerCertificatePinStore> pins;
};

TEST_F(EarlierCertificatePinsTest, APinGoesToTheProfilesOfItsServerUnlessAProfileRecordsItOrAnotherOfItsOwn) {
  start();
  const HostPort chat(QStringLiteral("chat.example.com"), 4433);
  const HostPort renewed(QStringLiteral("renewed.example.com"), 4433);
  const HostPort own(QStringLiteral("own.example.com"), 4433);
  pin(chat, fingerprint('c'));
  pin(renewed, fingerprint('r'));
  pin(own, fingerprint('o'));
  // A pin whose server no profile uses: the handover has to pass over it.
  pin(HostPort(QStringLiteral("nobody.example.com"), 1), fingerprint('n'));
  // The host is compared without regard to case and outer blanks, the port exactly: "
  // CHAT.Example.com" with 4433 gets the 'c' pin, chat.example.com with 4434 gets nothing.
  const QList<ProfileBefore> profiles = {
      {"work", chat, {}, fingerprint('c'), "used the pinned server"},
      {"work-too", HostPort(QStringLiteral(" CHAT.Example.com"), 4433), {}, fingerprint('c'),
       "used it too, its host written otherwise"},
      {"other-port", HostPort(QStringLiteral("chat.example.com"), 4434), {}, {}, "another server"},
      {"unpinned", HostPort(QStringLiteral("unpinned.example.com"), 4433), {}, {}, "a server without a pin"},
      {"no-server", HostPort(), {}, {}, "no login server"},
      {"renewer", renewed, fingerprint('r'), fingerprint('r'), "trusted the pin itself"},
      {"renewed-too", renewed, {}, {}, "a recorded pin is a later one, which this profile did not trust"},
      {"own", own, fingerprint('x'), fingerprint('x'), "keeps the fingerprint it trusted itself"},
  };
  // Every profile has to exist before the handover, because one profile's record decides about
  // another: the 'r' that "renewer" holds is why "renewed-too" stays empty.
  for (const ProfileBefore& p : profiles) makeProfile(QString::fromLatin1(p.name), p.loginServer, p.recorded);
  ASSERT_FALSE(pins->wereEarlierPinsHandedToProfiles());

  TrustedServerCertificatesConfig::recordEarlierPinsForTheirProfiles(config().profiles(), pins.get());
  EXPECT_TRUE(pins->wereEarlierPinsHandedToProfiles());
  settle();
  restart();
  for (const ProfileBefore& p : profiles) {
    // Looked up by name, since the pointers makeProfile() returned belong to the time before the
    // restart.
    const Profile* profile = config().findProfile(QString::fromLatin1(p.name));
    ASSERT_NE(profile, nullptr) << p.name;
    EXPECT_EQ(recordOf(profile, p.loginServer).toHex(), p.expected.toHex()) << p.name << ": " << p.why;
  }
  EXPECT_EQ(pins->pinnedFingerprint(chat), fingerprint('c')) << "the pins stay as they were";
}

// Once handed over, the pins stay with the profiles that had them: a profile made later for a
// pinned server did not trust the pin, and no later start says it did.
TEST_F(EarlierCertificatePinsTest, ThePinsAreHandedOverOnceAndTheStoreKeepsThatItWasDone) {
  start();
  const HostPort chat(QStringLiteral("chat.example.com"), 4433);
  pin(chat, fingerprint('c'));
  TrustedServerCertificatesConfig::recordEarlierPinsForTheirProfiles(config().profiles(), pins.get());
  // Its server has a pin and its record is empty, just like "work" in the table above; only the
  // remembered handover keeps the next call from filling it.
  Profile* later = makeProfile(QStringLiteral("later"), chat);
  TrustedServerCertificatesConfig::recordEarlierPinsForTheirProfiles(config().profiles(), pins.get());
  EXPECT_EQ(recordOf(later, chat), QByteArray());

  // The new store is built before the assignment destroys the old one, so it can't rely on
  // anything the old one would do at its end.
  pins = std::make_unique<ServerCertificatePinStore>(directory.filePath(QStringLiteral("pins.ini")));
  EXPECT_TRUE(pins->wereEarlierPinsHandedToProfiles());
  TrustedServerCertificatesConfig::recordEarlierPinsForTheirProfiles(config().profiles(), pins.get());
  EXPECT_EQ(recordOf(later, chat), QByteArray());
}

}  // namespace
