/*
 * Checks isPlainUrl and isPlainHostName, and the link targets of HrefTokenizer's tokens, against
 * what QUrl makes of the same text. A fixed list of awkward addresses and random ones from fixed
 * seeds feed the comparison; QUrl supplies the expected answers, so the lists carry none. That
 * comparison runs one way, from plain to accepted by QUrl, and a short table then pins down which
 * addresses must be plain and which must not. The last test puts the awkward addresses and random
 * link pieces into messages and tokenizes them. Tests on generated input count their hits, so they
 * cannot pass by checking nothing.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include "core/html_util/HrefToken.h"
#include "core/html_util/HrefTokenizer.h"
#include "core/html_util/impl/PlainUrl.h"

namespace {

using href_tokenizer_impl::isPlainHostName;
using href_tokenizer_impl::isPlainUrl;

// One character outside the Basic Multilingual Plane, so two UTF-16 units. The fixed list also
// holds its halves, 0xD83D and 0xDE00, each without the other.
const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80");

// Addresses whose every character matters to QUrl: case, escapes, IDN, IP literals and numbers,
// ports, user info, brackets, quotes, surrogates, dot segments, repeated delimiters, long labels.
QStringList hostileAddresses() {
  // An address can be added without working out what QUrl makes of it, as the tests ask QUrl. Some
  // entries stand on both sides of a border: 63 letters are the longest host label that DNS
  // allows, and 64 are the first beyond it.
  return {
      "https://wiki.example/page/12",
      "http://a.example",
      "http://a.example/",
      "http://a.example?",
      "http://a.example#",
      "http://a.example/?#",
      "http://a.example/p?q=1&r=2#f",
      "http://a.example/p#f#g",
      "http://a.example/p#f?g/h",
      "http://a.example/a/./b/../c",
      "http://a.example//double//slash",
      "http://a.example/(x)!$&'*+,;=:@~",
      "http://a.example/\"q\"",
      "http://a.example/[x]",
      "http://a.example/a%20b",
      "http://a.example/%41%42",
      "http://a.example/%zz",
      "http://a.example/%",
      "http://a.example/a\\b",
      "http://a.example/a^b`c{d}|e",
      "http://a.example/<b>",
      "http://a.example/" + kSmile,
      "http://a.example/" + QString(QChar(0xD83D)),
      "http://a.example/" + QString(QChar(0xDE00)) + "x",
      "http://a.example/\u00e9",
      "HTTP://a.example/",
      "Http://a.example/",
      "http://A.Example/",
      "http://a.EXAMPLE",
      "http://xn--bcher-kva.de/",
      "http://xn--bcher-kva.example/",
      "http://XN--bcher-kva.de/",
      "http://b\u00fccher.de/",
      "http://a\u3002example/",
      "http://\uff45xample.com/",
      "http://a..example/",
      "http://.a.example/",
      "http://a.example./",
      "http://-a.example/",
      "http://a-.example/",
      "http://a--b.example/",
      "http://a_b.example/",
      "http://1.2.3.4/",
      "http://1.2.3/",
      "http://123/",
      "http://0x7f.1/",
      "http://256.1.1.1/",
      "http://1.example/",
      "http://a.123/",
      "http://[::1]/",
      "http://[v1.x]/",
      "http://a.example:80/",
      "http://a.example:/",
      "http://a.example:99999/",
      "http://user@a.example/",
      "http://user:pw@a.example/",
      "http://@a.example/",
      "http:///path",
      "http://",
      "http:",
      "http:/a.example",
      "https://" + QString(63, 'a') + ".example/",
      "https://" + QString(64, 'a') + ".example/",
      "https://" + QStringList(QList<QString>(51, "abcd")).join('.') + ".ex/",
      "https://" + QStringList(QList<QString>(52, "abcd")).join('.') + ".ex/",
      "https://a.example/" + QString(3000, 'p'),
      "ftp://files.example/pub",
      "file://host.example/etc/x",
      "file:///etc/passwd",
      "telnet://host.example",
      "quelda:///room/12",
      "quelda://room/12",
      "QUELDA:///room/12",
      "mailto:ann@example.com",
      "mailto:Ann.Lee+tag@Example.COM",
      "MAILTO:ann@example.com",
      "mailto:ann%40x@example.com",
      "mailto:a:b@example.com",
      "mailto:",
      "mailto:/x",
      "mailto:ann@example.com?subject=x#y",
      "javascript:alert(1)",
      "data:text/html,x",
      "www.example.com/a1",
      "www.example.com",
      "www.example.com:8080/a",
      "ww2.example.com/a?b#c",
      "www.Example.com/",
      "www.example.com/a:b",
      "www.example.com@evil.example",
      "www.example.com/%7e",
      "abcdefghijk:x",
      "abcdefghij:x",
      "a:b",
      "",
      "/",
      "//a.example/",
      "?x",
      "#x",
  };
}

// Random addresses of schemes, host pieces and path pieces, most of them shaped like links.
QStringList randomAddresses(quint32 seed, int count) {
  // An entry listed more than once is drawn more often: the empty scheme holds 2 of the 13 places
  // here, and the dot and the slash are doubled in the lists below.
  const QStringList schemes = {"http://", "https://", "HTTPS://", "ftp://", "file://", "quelda:///", "mailto:",
                               "", "", "www.", "ww3.", "x:", "http:/"};
  const QStringList hostPieces = {"a", "example", "com", "Ex", ".", ".", "-", "--", "1", "255", "xn--", "kva", "_",
                                  "\u00fc", "\u3002", QString(40, 'h'), "0x7f", "@", ":", ":80", "[::1]"};
  const QStringList restPieces = {"/", "/", "p", "?", "#", "=", "&", "%", "%41", "%7E", "'", "\"", "(", ")", "[",
                                  "]", "~", "+", ",", ";", "!", "$", "*", ":", "@", "\\", "^", "`", "{", "|",
                                  "}", "<", ">", ".", "..", "./", " ", "\u00e9", kSmile,
                                  QString(QChar(0xD83D)), QString(QChar(0xDC00)), "Q", "9"};
  // A fixed seed gives the same addresses on each run, so a failure can be repeated and the
  // minimum counts in the tests stay meaningful.
  QRandomGenerator random(seed);
  QStringList addresses;
  for (int i = 0; i < count; ++i) {
    QString address = schemes.at(random.bounded(int(schemes.size())));
    // The upper end of bounded is exclusive: an address gets one to five host pieces and, further
    // down, zero to seven pieces behind them.
    const int hostCount = random.bounded(1, 6);
    for (int h = 0; h < hostCount; ++h) address += hostPieces.at(random.bounded(int(hostPieces.size())));
    const int restCount = random.bounded(0, 8);
    for (int r = 0; r < restCount; ++r) address += restPieces.at(random.bounded(int(restPieces.size())));
    addresses << address;
  }
  return addresses;
}

QStringList allAddresses() {
  QStringList addresses = hostileAddresses();
  // Four seeds of 3000 give 12000 random addresses on top of the fixed ones. Other seeds or a
  // smaller count would change how many of them are plain, which the tests check against a
  // minimum.
  for (const quint32 seed : {1u, 2u, 3u, 4u}) addresses += randomAddresses(seed, 3000);
  return addresses;
}

QStringList hostsOf(const QStringList& addresses) {
  QStringList hosts;
  for (const QString& address : addresses) {
    const qsizetype authority = address.indexOf("//");
    // Without a double slash the search starts at the beginning, so a www address gives its host,
    // while a mailto address is passed on whole as an unlikely host name.
    QString host = authority >= 0 ? address.mid(authority + 2) : address;
    const qsizetype end = host.indexOf(QRegularExpression("[/?#]"));
    hosts << (end >= 0 ? host.left(end) : host);
  }
  return hosts;
}

}  // namespace

// An address taken as plain is one that QUrl reads as valid and prints back unchanged, and a
// host name taken as plain one that QUrl takes as a valid host; and most ordinary links are plain.
TEST(PlainUrl, PlainAddressesAreThoseQUrlReadsAsThemselves) {
  int plainAddresses = 0;
  for (const QString& address : allAddresses()) {
    // An address that is not plain proves nothing here and is skipped; the table of cases in the
    // next test catches a function that says no too often.
    if (!isPlainUrl(address)) continue;
    ++plainAddresses;
    const QUrl url(address, QUrl::TolerantMode);
    EXPECT_TRUE(url.isValid()) << address.toStdString();
    // Being valid is not enough: QUrl may lowercase a host or decode an escape, and then the
    // printed address would differ from the text.
    EXPECT_EQ(url.toString(), address) << address.toStdString();
  }
  int plainHosts = 0;
  for (const QString& host : hostsOf(allAddresses())) {
    if (!isPlainHostName(host)) continue;
    ++plainHosts;
    QUrl url;
    // The host is set on an empty QUrl, so no other part can make it invalid. Validity is all that
    // is asked, as the printed host may differ: Wiki.Example counts as a plain host name, although
    // an address with a capital in its host is not plain.
    url.setHost(host, QUrl::TolerantMode);
    EXPECT_TRUE(url.isValid()) << host.toStdString();
  }
  // The random addresses reach the plain answer often enough to test it.
  EXPECT_GT(plainAddresses, 300);
  EXPECT_GT(plainHosts, 150);
}

TEST(PlainUrl, OrdinaryLinksArePlainAndOddOnesAreLeftToQUrl) {
  struct Case {
    QString address;
    bool plain;
  };
  const QList<Case> cases = {
      {"https://wiki.example/page/12", true},
      {"http://www.example.com/a1", true},
      {"https://x.example/p?q=1&r=2#top", true},
      {"mailto:ann@example.com", true},
      {"www.example.com/a1", true},
      {"ftp://files.example/pub/", true},
      {"https://Wiki.example/", false},
      {"HTTPS://wiki.example/", false},
      {"http://xn--bcher-kva.de/", false},
      {"http://a.example/%41", false},
      {"http://a.example:80/", false},
      {"http://user@a.example/", false},
      {"http://1.2.3.4/", false},
      {"http://0x7f/", false},
      {"http://1.0x7f/", false},
      {"http://a.example/[x]", false},
      {"http://a.example/#a#b", false},
      {"quelda:///room/12", false},
      {"http://a.example/\u00e9", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isPlainUrl(c.address), c.plain) << c.address.toStdString();
  for (const char* host : {"wiki.example", "Wiki.Example", "a-b.c1.example"})
    EXPECT_TRUE(isPlainHostName(QString(host))) << host;
  // Names such as 1.2.3 and 0x7f can be read as IPv4 addresses in short or hexadecimal form, so
  // they must not pass as plain names. The empty name is refused as well.
  for (const char* host : {"a_b.example", "xn--bcher-kva.de", "1.2.3", "0x7f", "a.0x7f", "a..b", "-a.example", ""})
    EXPECT_FALSE(isPlainHostName(QString(host))) << host;
}

// The target of every link found in hostile and random messages is what QUrl prints for it.
TEST(PlainUrl, LinkTargetsAreTheUrlsPrinted) {
  QStringList messages = hostileAddresses();
  // Each address also appears three times in one sentence: before a closing parenthesis and a full
  // stop, before a comma, and at the very end, where the tokenizer has to decide what still
  // belongs to the link.
  for (const QString& address : hostileAddresses()) messages << "see " + address + "). and " + address + "," + address;
  const QStringList pieces = {"see ", "http://", "https://", "HTTP://", "www.", "ww2.", "mailto:", "MailTo:", "ann",
                              "@", "example", ".com", ".", "/", "?", "#", "%41", "%", "(", ")", "[", "]", "'",
                              "\u00e9", kSmile, QString(QChar(0xD83D)), "xn--kva", ":80", "quelda:///room/7", "\n",
                              " ", ",", "Ex", "_"};
  for (const quint32 seed : {11u, 12u, 13u}) {
    QRandomGenerator random(seed);
    // Three seeds of 1500 rounds add 4500 messages, each of 2 to 19 pieces.
    for (int round = 0; round < 1500; ++round) {
      QString message;
      const int count = random.bounded(2, 20);
      for (int i = 0; i < count; ++i) message += pieces.at(random.bounded(int(pieces.size())));
      messages << message;
    }
  }
  int links = 0;
  const HrefTokenizer tokenizer;
  for (const QString& message : messages) {
    for (const HrefToken& token : tokenizer.tokenize(message)) {
      links += token.isLink() ? 1 : 0;
      // This holds for tokens that are not links too, so the comparison is made whatever isLink
      // says.
      EXPECT_EQ(token.toUrlString(), token.toUrl().toString()) << token.toString().toStdString();
    }
  }
  // Guards against a tokenizer that finds hardly any links, with which the comparison above would
  // pass while testing little.
  EXPECT_GT(links, 2000);
}
