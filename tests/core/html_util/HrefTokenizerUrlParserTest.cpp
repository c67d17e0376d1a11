#include <gtest/gtest.h>

#include <QList>
#include <QPair>
#include <QString>

#include "core/html_util/impl/HrefTokenizerUrlParser.h"

using href_tokenizer_impl::HrefTokenizerUrlParser;

TEST(HrefTokenizerUrlParser, IPv6Addresses) {
  const QList<QPair<QString, bool>> cases = {
      {"::1", true},
      {"::", true},
      {"1:2:3:4:5:6:7:8", true},
      {"1:2:3:4:5:6:7::", true},
      {"fe80::1:2", true},
      {"::ffff:10.0.0.1", true},
      {"1:2:3:4:5:6:10.0.0.1", true},
      {"1::2::3", false},
      {":1:2", false},
      {"1:2:3:4:5:6:7", false},
      {"1:2:3:4:5:6:7:8:9", false},
      {"1:2:3:4:5:6:7:8::", false},
      {"12345::1", false},
      {"::g", false},
      {"1", false},
      {"1:2:3:4:5:10.0.0.1", false},
      {"1:2:3:4:5::6:10.0.0.1", false},
      {"::10.0.0.01", false},
      {"::10.0.0.256", false},
      {"::1:::", false},
  };
  for (const auto& [text, valid] : cases) {
    EXPECT_EQ(HrefTokenizerUrlParser::isIPv6(text), valid) << text.toStdString();
  }
}

TEST(HrefTokenizerUrlParser, IPv4AndIPvFutureAddresses) {
  const QList<QPair<QString, bool>> ipv4 = {
      {"0.0.0.0", true}, {"255.255.255.255", true}, {"1.2.3", false},  {"1.2.3.4.", false},
      {"01.2.3.4", false}, {"1.2.3.256", false},    {"1.2.3.1234", false}, {"a.2.3.4", false},
  };
  for (const auto& [text, valid] : ipv4) {
    EXPECT_EQ(HrefTokenizerUrlParser::isIPv4(text), valid) << text.toStdString();
  }
  const QList<QPair<QString, bool>> future = {
      {"v1.x", true}, {"vF.a:b!", true}, {"v12.", true}, {"v1.", false}, {"V1.x", false}, {"v.xx", false}, {"v1x.y", false},
  };
  for (const auto& [text, valid] : future) {
    EXPECT_EQ(HrefTokenizerUrlParser::isIPvFuture(text), valid) << text.toStdString();
  }
}

TEST(HrefTokenizerUrlParser, ComponentsOfAUrl) {
  HrefTokenizerUrlParser parser;
  ASSERT_TRUE(parser.parseUrl(u"https://u:p%41@h.x:8080/a/b?q=1#f rest", false));
  EXPECT_EQ(parser.scheme(), u"https");
  EXPECT_EQ(parser.userName(), u"u");
  EXPECT_EQ(parser.password(), u"p%41");
  EXPECT_EQ(parser.host(), u"h.x");
  EXPECT_EQ(parser.port(), u"8080");
  EXPECT_EQ(parser.path(), u"/a/b");
  EXPECT_EQ(parser.query(), u"q=1");
  EXPECT_EQ(parser.fragment(), u"f");
  EXPECT_EQ(parser.urlRange().pos, 0);
  EXPECT_EQ(parser.urlRange().len, 33);
}

TEST(HrefTokenizerUrlParser, ErrorsStayInside) {
  struct Case {
    QString input;
    bool wwwMode;
    QString error;
  };
  const QList<Case> cases = {
      {"no colon here", false, "Scheme not found"},
      {"1http://h.x", false, "Scheme contains invalid characters"},
      {"http://[::1/", false, "IPv6 enclosing bracket not found"},
      {"http://[zz]/", false, "Invalid IPv6 or IPvFuture"},
      {"http://h.x:70000", false, "Port value exceeds maximum"},
      {"http://h.x:8a", false, "Port not a number"},
      {"http://h.x:8_", false, "Port not a number"},
      {"http://", false, "Path after empty authority is empty or doesn't start with '/'"},
  };
  HrefTokenizerUrlParser parser;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.toStdString());
    EXPECT_FALSE(parser.parseUrl(c.input, c.wwwMode));
    EXPECT_TRUE(parser.hasError());
    EXPECT_EQ(parser.errorText(), c.error);
  }
}

// A port error still leaves the URL before the ':' as the answer.
TEST(HrefTokenizerUrlParser, PortErrorKeepsUrlBeforeColon) {
  HrefTokenizerUrlParser parser;
  EXPECT_FALSE(parser.parseUrl(u"http://h.x:99999/x", false));
  EXPECT_TRUE(parser.isValidUrl());
  EXPECT_EQ(parser.urlRange().len, 10);
}

TEST(HrefTokenizerUrlParser, InvalidUserInfoIsReadAsHostAndPath) {
  HrefTokenizerUrlParser parser;
  EXPECT_TRUE(parser.parseUrl(u"http://h.x/a@b", false));
  EXPECT_FALSE(parser.hasError());
  EXPECT_TRUE(parser.userName().isNull());
  EXPECT_EQ(parser.host(), u"h.x");
  EXPECT_EQ(parser.path(), u"/a@b");
}

TEST(HrefTokenizerUrlParser, EveryParseStartsClean) {
  HrefTokenizerUrlParser parser;
  EXPECT_FALSE(parser.parseUrl(u"http://[zz]/", false));
  EXPECT_TRUE(parser.parseUrl(u"www.h.x", true));
  EXPECT_FALSE(parser.hasError());
  EXPECT_TRUE(parser.scheme().isNull());
  EXPECT_EQ(parser.host(), u"www.h.x");
}
