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

// A URL's input ends at the first white space or at the bound of its length, a character that
// would end behind the bound going with the rest; nothing behind the end is looked at, whether the
// candidate is read alone or as the second of a text that the reading of the first looked into.
TEST(HrefTokenizerUrlParser, TheInputEndsAtWhiteSpaceOrAtTheBoundAndNothingBehindIsRead) {
  struct Case {
    const char* name;
    QString input;
    bool tooLong;
    int urlLength;
    QString error;
  };
  const int bound = HrefTokenizerUrlParser::MaxUrlLength;
  const QString bold = QString::fromUcs4(U"\U0001D400");
  const QString path = QStringLiteral("http://h.x/");
  const QList<Case> cases = {
      {"white space right at the bound", path + QString(bound - 11, 'a') + " x", false, bound, {}},
      {"one unit beyond", path + QString(bound - 10, 'a'), true, bound, "URL too long"},
      {"a pair across the bound", path + QString(bound - 12, 'a') + bold, true, bound - 1, "URL too long"},
      {"a query behind the bound", path + QString(bound - 11, 'a') + "?q", true, bound, "URL too long"},
      {"an at sign behind the bound", "http://" + QString(bound - 7, 'a') + "@h.x", false, 0, "Host name too long"},
      {"a bracket behind the bound", "http://[" + QString(bound - 8, '1') + "]", false, 0,
       "IPv6 enclosing bracket not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HrefTokenizerUrlParser alone;
    alone.parseUrl(c.input, false);
    // Read second, after a candidate at the text's start that looked far ahead.
    const QString text = "http://[" + c.input;
    href_tokenizer_impl::UrlLookahead lookahead(text);
    HrefTokenizerUrlParser first;
    EXPECT_FALSE(first.parseUrl(text, 0, false, &lookahead));
    HrefTokenizerUrlParser second;
    second.parseUrl(text, 8, false, &lookahead);
    for (const HrefTokenizerUrlParser* parser : {&alone, &second}) {
      EXPECT_EQ(parser->isTooLong(), c.tooLong);
      EXPECT_EQ(parser->errorText(), c.error);
      if (c.urlLength > 0) {
        EXPECT_EQ(parser->urlRange().len, c.urlLength);
      }
      EXPECT_TRUE(parser->userName().isNull());
    }
  }
}
