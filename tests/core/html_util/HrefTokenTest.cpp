/*
 * Checks HrefToken on its own, built by hand from a type, a text and a start index: the URL it
 * leads to, its HTML and its record text. Types outside the enum are forced by casts to pin down
 * the fallback and the logged message.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "core/html_util/HrefToken.h"
#include "support/LogCapture.h"

TEST(HrefToken, DefaultIsEmptyNormalText) {
  const HrefToken token;
  EXPECT_EQ(token.type(), HrefToken::TypeTextNormal);
  EXPECT_TRUE(token.text().isEmpty());
  EXPECT_EQ(token.startIndex(), 0);
  EXPECT_EQ(token.endIndex(), 0);
}

TEST(HrefToken, EndIndexIsExclusive) {
  // Ten characters from index 4 occupy 4 to 13, so the end is 14.
  EXPECT_EQ(HrefToken(HrefToken::TypeUrl, "http://h.x", 4).endIndex(), 14);
}

TEST(HrefToken, UrlOfEachType) {
  struct Case {
    HrefToken::HrefTokenType type;
    QString text;
    QUrl url;
  };
  const QList<Case> cases = {
      {HrefToken::TypeTextNormal, "plain", QUrl()},
      {HrefToken::TypeUrl, "http://h.x/a", QUrl("http://h.x/a")},
      {HrefToken::TypeWwwUrl, "www.h.x/a", QUrl("http://www.h.x/a")},
      {HrefToken::TypeEmailAddress, "u@h.x", QUrl("mailto:u@h.x")},
      {HrefToken::TypeEmailAddress, "MAILTO:u@h.x", QUrl("MAILTO:u@h.x")},
      {HrefToken::TypeEmailAddress, "mailTo:u@h.x", QUrl("mailTo:u@h.x")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(HrefToken(c.type, c.text, 0).toUrl(), c.url);
  }
}

TEST(HrefToken, UnexpectedTypeGivesEmptyUrlAndWarns) {
  // Must exist before toUrl() is called, as the warning is logged during that call.
  LogCapture log;
  const HrefToken token(static_cast<HrefToken::HrefTokenType>(7), "x", 0);
  EXPECT_TRUE(token.toUrl().isEmpty());
  EXPECT_TRUE(log.contains(QtWarningMsg, "Unexpected HrefTokenType: 7"));
}

TEST(HrefToken, HtmlEscapesTextAndTarget) {
  EXPECT_EQ(HrefToken(HrefToken::TypeTextNormal, "a<b", 0).toHtml(), "a&lt;b");
  // A colour has no effect on plain text, which gets no anchor to carry it.
  EXPECT_EQ(HrefToken(HrefToken::TypeTextNormal, "a<b", 0).toHtml("red"), "a&lt;b");
  EXPECT_EQ(HrefToken(HrefToken::TypeUrl, "http://h.x/%1F", 0).toHtml(),
            "<a href=\"http://h.x/%1F\">http://h.x/%1F</a>");
  EXPECT_EQ(HrefToken(HrefToken::TypeWwwUrl, "www.h.x/?a=1&b=2", 0).toHtml(),
            "<a href=\"http://www.h.x/?a=1&amp;b=2\">www.h.x/?a=1&amp;b=2</a>");
  EXPECT_EQ(HrefToken(HrefToken::TypeEmailAddress, "u@h.x", 0).toHtml("#ff0000"),
            "<a style=\"color:#ff0000\" href=\"mailto:u@h.x\">u@h.x</a>");
}

// Text put in for one placeholder must not be taken for another placeholder.
TEST(HrefToken, HtmlPlaceholdersAreFilledInOnePass) {
  // The text holds "%25" and "%31" and the colour is "%2", all of which QString::arg() would read
  // as placeholders if filled in one after another.
  const HrefToken token(HrefToken::TypeUrl, "http://h.x/%25%31", 0);
  const QString html = token.toHtml("%2");
  // Stops at the opening quote, leaving the exact form of the target open.
  EXPECT_TRUE(html.startsWith("<a style=\"color:%2\" href=\"")) << html.toStdString();
  EXPECT_TRUE(html.endsWith(">http://h.x/%25%31</a>")) << html.toStdString();
}

TEST(HrefToken, RecordText) {
  // The start index 3 does not appear in the record.
  EXPECT_EQ(HrefToken(HrefToken::TypeWwwUrl, "www.h.x", 3).toString(), "HrefToken[m_type=TypeWwwUrl, m_text=\"www.h.x\"]");
  EXPECT_EQ(HrefToken().toString(), "HrefToken[m_type=TypeTextNormal, m_text=\"\"]");
  LogCapture log;
  EXPECT_EQ(HrefToken(static_cast<HrefToken::HrefTokenType>(9), "x", 0).toString(),
            "HrefToken[m_type=TypeTextNormal, m_text=\"x\"]");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_type value"));
}
