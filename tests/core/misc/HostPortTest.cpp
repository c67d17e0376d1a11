/*
 * Holds the parsing and printing of host and port pairs and of IPv4 addresses to tables of good
 * and malformed texts. Malformed text gives a null object, equal to a default-built one for host
 * and port, and with value 0 for an IPv4 address. Being null and being valid are separate
 * questions for a host and port: a pair can be parsed and still be unusable.
 */
#include <gtest/gtest.h>

#include <QVariant>

#include "core/misc/HostPort.h"
#include "core/misc/IpV4Address.h"
#include "support/QtPrinters.h"

namespace {

TEST(HostPortTest, ReadsHostPortTexts) {
  struct Case {
    const char* text;
    const char* host;
    unsigned short port;
    bool valid;
  };
  // Spaces around both parts are dropped, and brackets stay in the host. Port 0 can be read, so
  // the result is not null, but it is not valid either.
  const Case cases[] = {
      {"example:443", "example", 443, true},
      {" example : 80 ", "example", 80, true},
      {"::1:8080", "::1", 8080, true},  // the last colon splits
      {"[::1]:8080", "[::1]", 8080, true},
      {"example:0", "example", 0, false},  // not null, but not valid
      {"example:65535", "example", 65535, true},
  };
  for (const Case& c : cases) {
    const HostPort address = HostPort::fromHostPortString(c.text);
    EXPECT_FALSE(address.isNull()) << c.text;
    EXPECT_EQ(address.host(), c.host) << c.text;
    EXPECT_EQ(address.port(), c.port) << c.text;
    EXPECT_EQ(address.isValid(), c.valid) << c.text;
  }
}

TEST(HostPortTest, MalformedTextsGiveTheNullAddress) {
  // The port must be plain decimal digits up to 65535, and the host must not be blank. Signs,
  // hexadecimal, inner spaces and numbers too large for any integer type are all refused.
  for (const char* text : {"example", ":443", "example:", "example:abc", "example:70000", "example:-1", " : ", "",
                           "example:4 43", "example:443x", "   :80", "example:0x50", "example:99999999999999999999"}) {
    const HostPort address = HostPort::fromHostPortString(text);
    EXPECT_TRUE(address.isNull()) << text;
    EXPECT_TRUE(address.host().isEmpty()) << text;
    EXPECT_EQ(address.port(), 0) << text;
    EXPECT_EQ(address, HostPort()) << text;
  }
}

TEST(HostPortTest, ValidityEqualityAndTexts) {
  // Validity ignores surrounding spaces when it looks for a host, so blanks alone do not count as
  // one.
  EXPECT_FALSE(HostPort("   ", 443).isValid());
  EXPECT_FALSE(HostPort("example", 0).isValid());
  EXPECT_FALSE(HostPort().isValid());
  EXPECT_TRUE(HostPort(" example ", 1).isValid());
  EXPECT_EQ(HostPort(" example ", 1).host(), " example ");  // the constructor keeps the text

  EXPECT_NE(HostPort("Example", 80), HostPort("example", 80));
  EXPECT_EQ(HostPort(), HostPort());
  EXPECT_NE(HostPort(), HostPort("", 0));  // null flags differ
  EXPECT_FALSE(HostPort("a", 1) != HostPort("a", 1));

  EXPECT_EQ(HostPort("example", 5000).toHostPortString(), "example:5000");
  EXPECT_EQ(HostPort().toHostPortString(), ":0");
  // The text is "::1:443"; splitting at the last colon gives back the same host and port.
  EXPECT_EQ(HostPort::fromHostPortString(HostPort("::1", 443).toHostPortString()), HostPort("::1", 443));

  // A class outside any namespace keeps the return type of the signature in its record name.
  EXPECT_EQ(HostPort().toString(), "QString HostPort[Null]");
  EXPECT_EQ(HostPort("example", 443).toString(), "QString HostPort[m_host=example, m_port=443]");
}

TEST(HostPortTest, TravelsInVariants) {
  const QVariant a = QVariant::fromValue(HostPort("example", 443));
  EXPECT_EQ(a.value<HostPort>(), HostPort("example", 443));
  EXPECT_EQ(a, QVariant::fromValue(HostPort("example", 443)));
  // Equality inside a variant goes by the contents, so another port makes a difference.
  EXPECT_NE(a, QVariant::fromValue(HostPort("example", 444)));
}

TEST(IpV4AddressTest, DottedAndHexTexts) {
  const IpV4Address address = IpV4Address::fromDotSeparatedString("192.168.0.1");
  EXPECT_FALSE(address.isNull());
  // The first part is the highest byte: 192, 168, 0, 1 are c0, a8, 00, 01.
  EXPECT_EQ(address.value(), 0xc0a80001u);
  EXPECT_EQ(address.toHexString(), "c0a80001");
  // Outer spaces are ignored, and the hex text is padded to eight digits, so 10 gives "0a".
  EXPECT_EQ(IpV4Address::fromDotSeparatedString(" 10.0.0.1 ").toHexString(), "0a000001");
  EXPECT_EQ(IpV4Address().toHexString(), "00000000");
  EXPECT_EQ(IpV4Address(0xffffffffu).toHexString(), "ffffffff");
  EXPECT_EQ(IpV4Address::toDotSeparatedString(0xc0a80001u), "192.168.0.1");
  EXPECT_EQ(IpV4Address::toDotSeparatedString(0), "0.0.0.0");
  EXPECT_EQ(IpV4Address::toDotSeparatedString(0xffffffffu), "255.255.255.255");
  EXPECT_EQ(IpV4Address::fromDotSeparatedString("255.255.255.255").value(), 0xffffffffu);
}

TEST(IpV4AddressTest, MalformedTextsGiveTheNullAddress) {
  // Exactly four parts are required, each a number from 0 to 255; empty parts and a trailing dot
  // are refused.
  for (const char* text : {"1.2.3", "1.2.3.4.5", "1..2.3", "256.1.1.1", "", "a.b.c.d", "1.2.3.-4", "...", "1.2.3.4."}) {
    const IpV4Address address = IpV4Address::fromDotSeparatedString(text);
    EXPECT_TRUE(address.isNull()) << text;
    EXPECT_EQ(address.value(), 0u) << text;
  }
}

}  // namespace
