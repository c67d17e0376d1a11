/*
 * Follows a server certificate from its refusal to the user's decision and the pin that results. A
 * TcpConnection gets the pinned fingerprint when it is made and reports a refusal;
 * ServerCertificateTrust turns the refusal into a question for the asker; the answer comes back as
 * a signal and may change the pin store, which the next connection reads. The store tests feed it
 * hand-made refusals, while several trust tests run real TLS connections against a loopback
 * server. An existing pin gives way only to a changed certificate that was refused against that
 * very pin.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "LoopbackTlsServer.h"
#include "TestCertificates.h"
#include "core/internationalization/Tr.h"
#include "network/ServerCertificatePinStore.h"
#include "network/ServerCertificateRefusal.h"
#include "network/ServerCertificateTrust.h"
#include "network/ServerCertificateTrustAsker.h"
#include "network/impl/ServerCertificateVerifier.h"
#include "network/impl/TcpConnection.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

using network_impl::ServerCertificateVerifier;
using network_impl::TcpConnection;

namespace {

// An address for hand-made refusals, to which no test connects. Tests with a real connection use
// the loopback server's own address, since pins belong to host and port.
const HostPort kServer(QStringLiteral("chat.example.org"), 7443);

// 32 bytes is the length of a SHA-256 digest, and the store turns away shorter ones. A different
// fill character stands for a different certificate.
QByteArray fingerprint(char fill) { return QByteArray(32, fill); }

// Leaving out the pinned fingerprint makes a refusal that knows of no earlier pin. The error name
// given here is the one that the text of an invalid certificate is later searched for.
ServerCertificateRefusal refusalOf(ServerCertificateRefusal::Reason reason, const HostPort& hostPort,
                                   const QByteArray& sha256, const QByteArray& pinned = QByteArray()) {
  return ServerCertificateRefusal(reason, hostPort, sha256, pinned, QStringLiteral("chat.example.org"),
                                  QStringLiteral("chat.example.org"), 0, {QStringLiteral("SelfSignedCertificate")});
}

// Stands in for the dialog: remembers the questions and answers when the test says so.
class ScriptedAsker : public ServerCertificateTrustAsker {
 public:
  // Emits nothing, so the question stays open until the test calls answer. That gap lets tests
  // look at the state between question and answer.
  void askToTrust(const ServerCertificateRefusal& refusal) override { questions.append(refusal); }
  // Sends back the very refusal that was asked about, as an answer is matched to its question by
  // it. The index must belong to a recorded question.
  void answer(int index, bool isTrusted) { emit userAnswered(questions.at(index), isTrusted); }
  QList<ServerCertificateRefusal> questions;
};

// Connects once to the server with whatever the store has pinned for it.
struct Attempt {
  // The pin is read from the store once, here. A pin stored or replaced later has no effect on
  // this attempt, which is why tests make a new Attempt after an answer.
  Attempt(const HostPort& hostPort, const ServerCertificatePinStore& store)
      : connection(hostPort, ProxySettings(), store.pinnedFingerprint(hostPort)) {
    // The receivers are connected before start, so no signal of the attempt is missed. They hold
    // this, so an Attempt must stay where it was made.
    QObject::connect(&connection, &TcpConnection::serverCertificateRefused,
                     [this](const ServerCertificateRefusal& refusal) { refusals.append(refusal); });
    QObject::connect(&connection, &TcpConnection::disconnectedFromServer, [this] { lost = true; });
    connection.start();
  }
  TcpConnection connection;
  QList<ServerCertificateRefusal> refusals;
  bool lost = false;
};

}  // namespace

class ServerCertificatePinStoreTest : public ::testing::Test {
 protected:
  // The same path throughout one test, so that a second store reads what the first one wrote, and
  // a new directory for the next test.
  QString settingsPath() const { return directory.filePath(QStringLiteral("pins.ini")); }
  QTemporaryDir directory;
};

TEST_F(ServerCertificatePinStoreTest, OnlyAnAcceptedUntrustedCertificateOfAnUnpinnedServerIsPinned) {
  ServerCertificatePinStore store(settingsPath());
  QSignalSpy changed(&store, &ServerCertificatePinStore::pinsChanged);
  EXPECT_TRUE(store.pinnedFingerprint(kServer).isEmpty());

  LogCapture log;
  // Each row breaks one condition for a first pin: the reason must be an untrusted certificate,
  // the refusal must not be null, the fingerprint must have 32 bytes (here 20), and the address
  // must be valid.
  const struct {
    const char* name;
    ServerCertificateRefusal refusal;
  } refused[] = {
      {"changed", refusalOf(ServerCertificateRefusal::ChangedCertificate, kServer, fingerprint('a'), fingerprint('b'))},
      {"invalid", refusalOf(ServerCertificateRefusal::InvalidCertificate, kServer, fingerprint('a'))},
      {"null", ServerCertificateRefusal()},
      {"short fingerprint", refusalOf(ServerCertificateRefusal::UntrustedCertificate, kServer, QByteArray(20, 'a'))},
      {"invalid address", refusalOf(ServerCertificateRefusal::UntrustedCertificate, HostPort(), fingerprint('a'))},
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(store.pinAcceptedCertificate(c.refusal)) << c.name;
  }
  EXPECT_TRUE(store.pinnedFingerprint(kServer).isEmpty());
  EXPECT_EQ(changed.count(), 0);

  // The first acceptance succeeds with the same fingerprint that the rows above used, so it was
  // their other properties that had them turned down. The signal count of 1 also shows that those
  // attempts announced nothing.
  EXPECT_TRUE(store.pinAcceptedCertificate(refusalOf(ServerCertificateRefusal::UntrustedCertificate, kServer,
                                                     fingerprint('a'))));
  EXPECT_EQ(store.pinnedFingerprint(kServer), fingerprint('a'));
  EXPECT_EQ(changed.count(), 1);
  // A pin is never replaced by another "yes".
  EXPECT_FALSE(store.pinAcceptedCertificate(refusalOf(ServerCertificateRefusal::UntrustedCertificate, kServer,
                                                      fingerprint('c'))));
  EXPECT_EQ(store.pinnedFingerprint(kServer), fingerprint('a'));
}

TEST_F(ServerCertificatePinStoreTest, PinsBelongToHostAndPortSurviveTheStoreAndCanBeRemoved) {
  {
    // This store is gone at the end of the block, so the one made after it has to get its pins
    // from the file.
    ServerCertificatePinStore store(settingsPath());
    ASSERT_TRUE(store.pinAcceptedCertificate(
        refusalOf(ServerCertificateRefusal::UntrustedCertificate, kServer, fingerprint('a'))));
    // The host contains a slash, a backslash, an equals sign and brackets, which can carry meaning
    // in settings keys and files. It must come back as the same single key.
    ASSERT_TRUE(store.pinAcceptedCertificate(refusalOf(ServerCertificateRefusal::UntrustedCertificate,
                                                       HostPort(QStringLiteral("a/b\\c=d [e]"), 1), fingerprint('z'))));
  }
  ServerCertificatePinStore store(settingsPath());
  EXPECT_EQ(store.pinnedFingerprint(kServer), fingerprint('a'));
  // The host is compared without regard to case and surrounding spaces, while the port must match
  // exactly and a parent domain does not share the pin.
  EXPECT_EQ(store.pinnedFingerprint(HostPort(QStringLiteral("  CHAT.Example.ORG "), 7443)), fingerprint('a'));
  EXPECT_TRUE(store.pinnedFingerprint(HostPort(kServer.host(), 7444)).isEmpty());
  EXPECT_TRUE(store.pinnedFingerprint(HostPort(QStringLiteral("example.org"), 7443)).isEmpty());
  EXPECT_EQ(store.pinnedFingerprint(HostPort(QStringLiteral("a/b\\c=d [e]"), 1)), fingerprint('z'));
  // If the slash in the stored host split the key, the part before it might be found as a host of
  // its own.
  EXPECT_TRUE(store.pinnedFingerprint(HostPort(QStringLiteral("a"), 1)).isEmpty());

  EXPECT_TRUE(store.removePin(kServer));
  // The second removal finds no pin and says so by its result. A new store on the same path then
  // shows that the removal reached the file as well.
  EXPECT_FALSE(store.removePin(kServer));
  EXPECT_TRUE(store.pinnedFingerprint(kServer).isEmpty());
  EXPECT_EQ(ServerCertificatePinStore(settingsPath()).pinnedFingerprint(kServer), QByteArray());
}

TEST_F(ServerCertificatePinStoreTest, TheApplicationStoreIsOne) {
  EXPECT_EQ(ServerCertificatePinStore::instance(), ServerCertificatePinStore::instance());
  // Two null pointers would pass the comparison above, so this check is needed too.
  EXPECT_NE(ServerCertificatePinStore::instance(), nullptr);
}

TEST(ServerCertificateRefusalTest, TextsShowTheFingerprintAndOnlyUntrustedCertificatesMayBeTrusted) {
  const QByteArray sha = QByteArray::fromHex("00ff10ab");
  // Each byte becomes two upper-case digits, leading zeros kept, with colons between: 00 ff 10 ab
  // gives 00:FF:10:AB. Formatting takes any length, unlike pinning.
  EXPECT_EQ(ServerCertificateRefusal::fingerprintText(sha), "00:FF:10:AB");
  // The display language is shared by the whole program. It is set before English phrases are
  // checked and set back at the end, so that later tests do not inherit the last language of the
  // loop.
  Tr::setDisplayLanguage(Tr::English);
  const ServerCertificateRefusal untrusted = refusalOf(ServerCertificateRefusal::UntrustedCertificate, kServer, sha);
  EXPECT_TRUE(untrusted.canBeTrustedByUser());
  EXPECT_TRUE(untrusted.displayText().contains("chat.example.org:7443"));
  EXPECT_TRUE(untrusted.displayText().contains("00:FF:10:AB"));
  const ServerCertificateRefusal changed =
      refusalOf(ServerCertificateRefusal::ChangedCertificate, kServer, sha, fingerprint('p'));
  EXPECT_FALSE(changed.canBeTrustedByUser());
  EXPECT_TRUE(changed.displayText().contains("has changed"));
  const ServerCertificateRefusal invalid = refusalOf(ServerCertificateRefusal::InvalidCertificate, kServer, sha);
  EXPECT_FALSE(invalid.canBeTrustedByUser());
  EXPECT_TRUE(invalid.displayText().contains("SelfSignedCertificate"));
  EXPECT_FALSE(ServerCertificateRefusal().canBeTrustedByUser());
  EXPECT_EQ(ServerCertificateRefusal().toString(), "ServerCertificateRefusal[Null]");
  EXPECT_TRUE(changed.toString().contains("m_reason=ChangedCertificate"));
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    Tr::setDisplayLanguage(language);
    EXPECT_TRUE(untrusted.displayText().contains("00:FF:10:AB")) << language;
    // A percent sign left in the text would mean a placeholder such as %1 that a translation kept
    // but nothing filled.
    EXPECT_FALSE(invalid.displayText().contains("%")) << language;
  }
  Tr::setDisplayLanguage(Tr::English);
}

// Adds the trust object on top of the temporary directory of the base class, which exists before
// settingsPath is called here. The trust object holds pointers to the store and the asker, so it
// is declared after them and destroyed before them.
class ServerCertificateTrustTest : public ServerCertificatePinStoreTest {
 protected:
  ServerCertificatePinStore store{settingsPath()};
  ScriptedAsker asker;
  ServerCertificateTrust trust{&store, &asker};
};

TEST_F(ServerCertificateTrustTest, TheUsersYesPinsTheCertificateAndTheNextAttemptConnects) {
  const TestCertificates& certificates = TestCertificates::instance();
  LoopbackTlsServer server(certificates.selfSigned);
  QSignalSpy pinned(&trust, &ServerCertificateTrust::certificatePinned);

  // Nothing is pinned yet, so the self-signed certificate is refused and the connection lost. The
  // refusal must have arrived by the time of the loss, as the test waits for the loss alone.
  Attempt first(server.hostPort(), store);
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.lost; }, 10'000));
  ASSERT_EQ(first.refusals.size(), 1);
  // True means that a question about this certificate is open, whether this call put it or an
  // earlier one did.
  EXPECT_TRUE(trust.onServerCertificateRefused(first.refusals.first()));
  // Reconnecting while the question is open does not ask again.
  EXPECT_TRUE(trust.onServerCertificateRefused(first.refusals.first()));
  ASSERT_EQ(asker.questions.size(), 1);
  EXPECT_EQ(asker.questions.first().sha256Fingerprint(),
            ServerCertificateVerifier::sha256Fingerprint(certificates.selfSigned.certificate));
  EXPECT_TRUE(store.pinnedFingerprint(server.hostPort()).isEmpty());  // nothing before the answer

  asker.answer(0, true);
  EXPECT_EQ(pinned.count(), 1);
  // Needs a new attempt, because the first was made with an empty pin. Now the certificate matches
  // the pin and the server gets its client.
  Attempt second(server.hostPort(), store);
  EXPECT_NE(server.waitForClient(), nullptr);
  EXPECT_TRUE(second.refusals.isEmpty());
}

TEST_F(ServerCertificateTrustTest, ANoPinsNothingAndAChangedCertificateIsNeverAskedAbout) {
  QSignalSpy distrusted(&trust, &ServerCertificateTrust::certificateDistrusted);
  const ServerCertificateRefusal untrusted =
      refusalOf(ServerCertificateRefusal::UntrustedCertificate, kServer, fingerprint('a'));
  // An untrusted certificate does lead to a question; the "no" is then reported by its own signal
  // and leaves the store as it was.
  ASSERT_TRUE(trust.onServerCertificateRefused(untrusted));
  asker.answer(0, false);
  EXPECT_EQ(distrusted.count(), 1);
  EXPECT_TRUE(store.pinnedFingerprint(kServer).isEmpty());

  // False means that nothing was asked. The question count stays at the 1 from above, so neither a
  // changed nor an invalid certificate reaches the user by this way.
  EXPECT_FALSE(trust.onServerCertificateRefused(
      refusalOf(ServerCertificateRefusal::ChangedCertificate, kServer, fingerprint('b'), fingerprint('a'))));
  EXPECT_FALSE(trust.onServerCertificateRefused(
      refusalOf(ServerCertificateRefusal::InvalidCertificate, kServer, fingerprint('b'))));
  EXPECT_EQ(asker.questions.size(), 1);

  // An answer to a question never put (a forged or stale one) pins nothing.
  LogCapture log;
  // Emitted straight from the asker, with a fingerprint that no question carried. The trust object
  // has to compare answers with its open questions and not act on the signal alone.
  emit asker.userAnswered(refusalOf(ServerCertificateRefusal::UntrustedCertificate, kServer, fingerprint('e')), true);
  EXPECT_TRUE(store.pinnedFingerprint(kServer).isEmpty());
  EXPECT_TRUE(log.contains(QtWarningMsg, "Answer to a question that was not asked:"));
}

TEST_F(ServerCertificateTrustTest, AChangedCertificateAfterAPinIsRefusedAndReported) {
  const TestCertificates& certificates = TestCertificates::instance();
  LoopbackTlsServer server(certificates.changedSelfSigned);
  // The store is given the fingerprint of one certificate while the server presents another, which
  // makes the refusal a change and not a first meeting.
  ASSERT_TRUE(store.pinAcceptedCertificate(
      refusalOf(ServerCertificateRefusal::UntrustedCertificate, server.hostPort(),
                ServerCertificateVerifier::sha256Fingerprint(certificates.selfSigned.certificate))));

  LogCapture log;
  Attempt attempt(server.hostPort(), store);
  ASSERT_TRUE(QTest::qWaitFor([&] { return attempt.lost; }, 10'000));
  ASSERT_EQ(attempt.refusals.size(), 1);
  EXPECT_EQ(attempt.refusals.first().reason(), ServerCertificateRefusal::ChangedCertificate);
  EXPECT_FALSE(trust.onServerCertificateRefused(attempt.refusals.first()));
  EXPECT_TRUE(asker.questions.isEmpty());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Server certificate refused:"));
  // Checked after the connection was lost: the refusal came early enough that the server never had
  // a connected client.
  EXPECT_EQ(server.waitForClient(0), nullptr);
}

TEST_F(ServerCertificatePinStoreTest, APinIsReplacedOnlyByAChangedCertificateRefusedAgainstThatPin) {
  ServerCertificatePinStore store(settingsPath());
  ASSERT_TRUE(store.pinAcceptedCertificate(
      refusalOf(ServerCertificateRefusal::UntrustedCertificate, kServer, fingerprint('a'))));
  // Made after the first pin, so its count covers replacements alone.
  QSignalSpy changed(&store, &ServerCertificatePinStore::pinsChanged);

  LogCapture log;
  // A replacement needs the reason "changed", a valid address, a fingerprint of 32 bytes, and a
  // recorded old pin equal to the one in the store. With 'a' in the store, the row recorded
  // against 'x' fails although the rest of it is in order, and so does the row that records no
  // pin.
  const struct {
    const char* name;
    ServerCertificateRefusal refusal;
  } refused[] = {
      {"untrusted", refusalOf(ServerCertificateRefusal::UntrustedCertificate, kServer, fingerprint('b'))},
      {"invalid", refusalOf(ServerCertificateRefusal::InvalidCertificate, kServer, fingerprint('b'), fingerprint('a'))},
      {"null", ServerCertificateRefusal()},
      {"refused against a pin that is no longer the server's",
       refusalOf(ServerCertificateRefusal::ChangedCertificate, kServer, fingerprint('b'), fingerprint('x'))},
      {"without the pin it was refused against",
       refusalOf(ServerCertificateRefusal::ChangedCertificate, kServer, fingerprint('b'))},
      {"short fingerprint",
       refusalOf(ServerCertificateRefusal::ChangedCertificate, kServer, QByteArray(20, 'b'), fingerprint('a'))},
      {"invalid address",
       refusalOf(ServerCertificateRefusal::ChangedCertificate, HostPort(), fingerprint('b'), fingerprint('a'))},
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(store.replacePinByChangedCertificate(c.refusal)) << c.name;
  }
  EXPECT_EQ(store.pinnedFingerprint(kServer), fingerprint('a'));
  EXPECT_EQ(changed.count(), 0);

  // Differs from the rows above in that it meets every condition at once: refused against 'a'
  // while 'a' is pinned. The store then holds 'b', so this same refusal no longer matches when it
  // is used again below.
  const ServerCertificateRefusal renewed =
      refusalOf(ServerCertificateRefusal::ChangedCertificate, kServer, fingerprint('b'), fingerprint('a'));
  EXPECT_TRUE(store.replacePinByChangedCertificate(renewed));
  EXPECT_EQ(store.pinnedFingerprint(kServer), fingerprint('b'));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(ServerCertificatePinStore(settingsPath()).pinnedFingerprint(kServer), fingerprint('b'));
  // The same answer once more was given against the pin it replaced.
  EXPECT_FALSE(store.replacePinByChangedCertificate(renewed));
  EXPECT_EQ(store.pinnedFingerprint(kServer), fingerprint('b'));
}

// The sentences of a changed certificate in every language: both fingerprints, whether it was this
// profile that trusted the one before, and a question that says what to check instead of the
// refusal.
TEST(ServerCertificateRefusalTest, AChangedCertificateShowsBothFingerprintsAndWhoTrustedTheOneBefore) {
  // The two fingerprints have the full 32 bytes and differ throughout, so a text that showed one
  // of them twice, or in part, would fail.
  const QByteArray before = QByteArray(31, '\x11') + '\xab';
  const QByteArray now = QByteArray(31, '\x22') + '\xcd';
  const ServerCertificateRefusal elsewhere = refusalOf(ServerCertificateRefusal::ChangedCertificate, kServer, now, before);
  // Returns a changed copy and leaves the original alone. The mark takes part in equality, so the
  // two refusals are not interchangeable.
  const ServerCertificateRefusal here = elsewhere.withPinTrustedByThisProfile(true);
  EXPECT_FALSE(elsewhere.isPinTrustedByThisProfile());
  EXPECT_TRUE(here.isPinTrustedByThisProfile());
  EXPECT_NE(here, elsewhere);
  // Two things are needed: the reason "changed" and a recorded pin to replace. Each of the three
  // refusals below lacks at least one of them.
  EXPECT_TRUE(here.canReplaceThePinOnRequest());
  EXPECT_FALSE(refusalOf(ServerCertificateRefusal::ChangedCertificate, kServer, now).canReplaceThePinOnRequest());
  EXPECT_FALSE(refusalOf(ServerCertificateRefusal::UntrustedCertificate, kServer, now).canReplaceThePinOnRequest());
  EXPECT_FALSE(refusalOf(ServerCertificateRefusal::InvalidCertificate, kServer, now, before).canReplaceThePinOnRequest());

  Tr::setDisplayLanguage(Tr::English);
  EXPECT_EQ(here.displayText(),
            "The certificate of the server chat.example.org:7443 has changed since you trusted it. The connection was "
            "refused, because someone may be listening in.\nFingerprint trusted before: " +
                ServerCertificateRefusal::fingerprintText(before) +
                "\nFingerprint now: " + ServerCertificateRefusal::fingerprintText(now));
  EXPECT_TRUE(elsewhere.displayText().startsWith(
      "The certificate of the server chat.example.org:7443 has changed: this computer trusted another certificate "
      "for this server. The connection was refused"));
  // The question is put while the user can still decide, so it must not say that the connection
  // was refused. For an untrusted certificate both texts are the same.
  EXPECT_TRUE(here.questionText().contains("Trust the new certificate only if its fingerprint matches"));
  EXPECT_FALSE(here.questionText().contains("refused"));
  const ServerCertificateRefusal untrusted = refusalOf(ServerCertificateRefusal::UntrustedCertificate, kServer, now);
  EXPECT_EQ(untrusted.questionText(), untrusted.displayText());

  // Wording is free in each language, but the facts are not: both fingerprints, host and port have
  // to appear, with no placeholder left over. The last two checks catch a translation that uses
  // one sentence for two different situations.
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    Tr::setDisplayLanguage(language);
    for (const QString& text : {here.displayText(), elsewhere.displayText(), here.questionText(),
                                elsewhere.questionText()}) {
      EXPECT_TRUE(text.contains(ServerCertificateRefusal::fingerprintText(before))) << language << text.toStdString();
      EXPECT_TRUE(text.contains(ServerCertificateRefusal::fingerprintText(now))) << language << text.toStdString();
      EXPECT_TRUE(text.contains("chat.example.org:7443")) << language << text.toStdString();
      EXPECT_FALSE(text.contains('%')) << language << text.toStdString();
    }
    EXPECT_NE(here.displayText(), elsewhere.displayText()) << language;
    EXPECT_NE(here.displayText(), here.questionText()) << language;
  }
  Tr::setDisplayLanguage(Tr::English);
}

// The company renewed its certificate: asked for, the question shows the new certificate with the
// one trusted before; a "no" leaves the pin, a "yes" replaces it and the next attempt connects.
TEST_F(ServerCertificateTrustTest, AChangedCertificateIsAskedAboutOnRequestAndAYesReplacesThePin) {
  const TestCertificates& certificates = TestCertificates::instance();
  LoopbackTlsServer server(certificates.changedSelfSigned);
  const QByteArray trustedBefore = ServerCertificateVerifier::sha256Fingerprint(certificates.selfSigned.certificate);
  ASSERT_TRUE(store.pinAcceptedCertificate(
      refusalOf(ServerCertificateRefusal::UntrustedCertificate, server.hostPort(), trustedBefore)));
  QSignalSpy pinned(&trust, &ServerCertificateTrust::certificatePinned);
  QSignalSpy distrusted(&trust, &ServerCertificateTrust::certificateDistrusted);

  // A real attempt supplies the refusal, so it carries the pin it was refused against, just as the
  // replacement requires.
  Attempt refusedAttempt(server.hostPort(), store);
  ASSERT_TRUE(QTest::qWaitFor([&] { return refusedAttempt.lost; }, 10'000));
  ASSERT_EQ(refusedAttempt.refusals.size(), 1);
  const ServerCertificateRefusal changed = refusedAttempt.refusals.first();
  ASSERT_EQ(changed.reason(), ServerCertificateRefusal::ChangedCertificate);
  // Even on request, neither an untrusted nor an invalid certificate may stand in for a pin. The
  // second has the right old pin recorded, so its reason alone rules it out.
  EXPECT_FALSE(trust.askToTrustInPlaceOfThePin(
      refusalOf(ServerCertificateRefusal::UntrustedCertificate, server.hostPort(), fingerprint('u'))));
  EXPECT_FALSE(trust.askToTrustInPlaceOfThePin(
      refusalOf(ServerCertificateRefusal::InvalidCertificate, server.hostPort(), fingerprint('i'), trustedBefore)));
  EXPECT_TRUE(asker.questions.isEmpty());

  ASSERT_TRUE(trust.askToTrustInPlaceOfThePin(changed));
  // Asking again while the question is open succeeds without putting a second one, as with a
  // first-time certificate.
  EXPECT_TRUE(trust.askToTrustInPlaceOfThePin(changed));
  ASSERT_EQ(asker.questions.size(), 1);
  EXPECT_EQ(asker.questions.first().sha256Fingerprint(),
            ServerCertificateVerifier::sha256Fingerprint(certificates.changedSelfSigned.certificate));
  EXPECT_EQ(asker.questions.first().pinnedSha256Fingerprint(), trustedBefore);
  asker.answer(0, false);
  EXPECT_EQ(distrusted.count(), 1);
  EXPECT_EQ(store.pinnedFingerprint(server.hostPort()), trustedBefore);

  // The "no" closed the question, so the same refusal may be asked about again and now becomes a
  // second entry. The pin was untouched in between, so the refusal still matches it.
  ASSERT_TRUE(trust.askToTrustInPlaceOfThePin(changed));
  ASSERT_EQ(asker.questions.size(), 2);
  asker.answer(1, true);
  ASSERT_EQ(pinned.count(), 1);
  // The signal hands on the refusal that was answered, so a receiver can tell which server and
  // certificate it concerns.
  EXPECT_EQ(pinned.first().first().value<ServerCertificateRefusal>(), changed);
  // Picks up the replaced pin, which now matches the certificate that the server has presented all
  // along.
  Attempt next(server.hostPort(), store);
  EXPECT_NE(server.waitForClient(), nullptr);
  EXPECT_TRUE(next.refusals.isEmpty());
}
