#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include "core/html_util/HrefTokenizer.h"
#include "core/html_util/impl/HrefTokenizerUrlParser.h"

namespace {

using T = HrefToken;

struct Piece {
  HrefToken::HrefTokenType type;
  QString text;
};

struct Case {
  const char* name;
  QString input;
  QList<Piece> expected;
};

QString describe(const QList<HrefToken>& tokens) {
  QStringList lines;
  for (const HrefToken& token : tokens) lines << token.toString() + " @" + QString::number(token.startIndex());
  return lines.join('\n');
}

// The tokens must cover the text in order, without gaps or overlaps, and carry their own characters.
void expectCoverage(const QString& input, const QList<HrefToken>& tokens) {
  int position = 0;
  for (const HrefToken& token : tokens) {
    EXPECT_EQ(token.startIndex(), position) << describe(tokens).toStdString();
    EXPECT_FALSE(token.text().isEmpty());
    EXPECT_EQ(input.mid(token.startIndex(), token.text().size()), token.text());
    position = token.endIndex();
  }
  EXPECT_EQ(position, input.size());
}

// "http://h.x/aaa…" of the given length.
QString urlOfLength(int length) { return "http://h.x/" + QString(length - 11, 'a'); }

// Labels of nine letters joined by full stops, the given number of characters long.
QString hostNameOfLength(int length) {
  QString name;
  while (name.size() < length) name += name.size() % 10 == 9 ? '.' : 'h';
  return name;
}

const QList<Case>& cases() {
  static const QList<Case> table = {
      {"TrailingFullStopIsPathCharacter", "see http://h.x/path. next",
       {{T::TypeTextNormal, "see "}, {T::TypeUrl, "http://h.x/path."}, {T::TypeTextNormal, " next"}}},
      {"WwwHostStopsAtParenthesis", "(www.h.x)",
       {{T::TypeTextNormal, "("}, {T::TypeWwwUrl, "www.h.x"}, {T::TypeTextNormal, ")"}}},
      {"ParenthesisInPathIsTaken", "(www.h.x/a)", {{T::TypeTextNormal, "("}, {T::TypeWwwUrl, "www.h.x/a)"}}},
      {"UpperCaseScheme", "HTTP://H.X", {{T::TypeUrl, "HTTP://H.X"}}},
      {"WwDigitPrefix", "ww2.h.x", {{T::TypeWwwUrl, "ww2.h.x"}}},
      {"PortTooLarge", "http://h.x:99999/x", {{T::TypeUrl, "http://h.x"}, {T::TypeTextNormal, ":99999/x"}}},
      {"PortWithLetter", "http://h.x:80a", {{T::TypeUrl, "http://h.x"}, {T::TypeTextNormal, ":80a"}}},
      {"PortAndPath", "go http://h.x:8080/a/b", {{T::TypeTextNormal, "go "}, {T::TypeUrl, "http://h.x:8080/a/b"}}},
      {"SchemeAlone", "http://", {{T::TypeTextNormal, "http://"}}},
      {"SchemeThenSpace", "http:// h.x", {{T::TypeTextNormal, "http:// h.x"}}},
      {"UserInfoWinsOverEmail", "http://u@h.x/", {{T::TypeUrl, "http://u@h.x/"}}},
      {"UserAndPassword", "ftp://u:p@h.x/f", {{T::TypeUrl, "ftp://u:p@h.x/f"}}},
      {"WwwWinsOverEmail", "u@www.h.x", {{T::TypeTextNormal, "u@"}, {T::TypeWwwUrl, "www.h.x"}}},
      {"EmailWithoutFinalFullStop", "write to u@h.x.",
       {{T::TypeTextNormal, "write to "}, {T::TypeEmailAddress, "u@h.x"}, {T::TypeTextNormal, "."}}},
      {"EmailWithMailtoPrefix", "MAILTO:u@h.x", {{T::TypeEmailAddress, "MAILTO:u@h.x"}}},
      {"AnchorStaysText", "<a href=\"http://h.x/\">h.x</a> and www.h.y",
       {{T::TypeTextNormal, "<a href=\"http://h.x/\">h.x</a> and "}, {T::TypeWwwUrl, "www.h.y"}}},
      {"AnchorAcrossLinesIsNoAnchor", "<a href=\"http://h.x/\">\n</a>",
       {{T::TypeTextNormal, "<a href=\""}, {T::TypeUrl, "http://h.x/"}, {T::TypeTextNormal, "\">\n</a>"}}},
      {"ProductSchemeWithEmptyHost", "quelda:///room/5", {{T::TypeUrl, "quelda:///room/5"}}},
      {"IPv6WithPort", "http://[::1]:8080/", {{T::TypeUrl, "http://[::1]:8080/"}}},
      {"IPv6EightGroups", "http://[1:2:3:4:5:6:7:8]/", {{T::TypeUrl, "http://[1:2:3:4:5:6:7:8]/"}}},
      {"IPv6TwoDoubleColons", "http://[1::2::3]/", {{T::TypeTextNormal, "http://[1::2::3]/"}}},
      {"IPv6WithoutClosingBracket", "http://[::1/", {{T::TypeTextNormal, "http://[::1/"}}},
      {"IPv4Host", "http://10.0.0.1:80/x", {{T::TypeUrl, "http://10.0.0.1:80/x"}}},
      {"QueryEndsAtLessThan", "http://h.x/a?b=1<c", {{T::TypeUrl, "http://h.x/a?b=1"}, {T::TypeTextNormal, "<c"}}},
      {"QueryAndFragment", "http://h.x/a?b=1&c=/?#top more",
       {{T::TypeUrl, "http://h.x/a?b=1&c=/?#top"}, {T::TypeTextNormal, " more"}}},
      {"FragmentWithQuestionMark", "http://h.x/a#f?x", {{T::TypeUrl, "http://h.x/a#f?x"}}},
      {"UnreadRestDropsQuery", "http://h.x/a<b?c", {{T::TypeUrl, "http://h.x/a"}, {T::TypeTextNormal, "<b?c"}}},
      {"CyrillicHostAndPath", QString::fromUtf8("см. https://пример.рф/путь/к"),
       {{T::TypeTextNormal, QString::fromUtf8("см. ")}, {T::TypeUrl, QString::fromUtf8("https://пример.рф/путь/к")}}},
      {"AtInPathStaysPath", "http://h.x/a@b", {{T::TypeUrl, "http://h.x/a@b"}}},
      {"PercentEncodedPath", "http://h.x/%1F", {{T::TypeUrl, "http://h.x/%1F"}}},
      {"BrokenPercentEndsPath", "http://h.x/a%zz", {{T::TypeUrl, "http://h.x/a"}, {T::TypeTextNormal, "%zz"}}},
      {"NoLinks", "just text", {{T::TypeTextNormal, "just text"}}},
      {"LinkAfterNonBreakingSpace", QString("a") + QChar(0xA0) + "www.h.x" + QChar(0x2003) + "b",
       {{T::TypeTextNormal, QString("a") + QChar(0xA0)},
        {T::TypeWwwUrl, "www.h.x"},
        {T::TypeTextNormal, QString(QChar(0x2003)) + "b"}}},
      {"SeveralLinks", "a http://h.x b u@h.y c www.h.z",
       {{T::TypeTextNormal, "a "},
        {T::TypeUrl, "http://h.x"},
        {T::TypeTextNormal, " b "},
        {T::TypeEmailAddress, "u@h.y"},
        {T::TypeTextNormal, " c "},
        {T::TypeWwwUrl, "www.h.z"}}},
      {"SchemeNotInList", "gopher://h.x/", {{T::TypeTextNormal, "gopher://h.x/"}}},
      {"WordBeforeSchemeBlocksIt", "xhttp://h.x", {{T::TypeTextNormal, "xhttp://h.x"}}},
      // The longest schemes after text and after each other; a "ww" inside a word before a link.
      {"LongestSchemesAfterText", "see telnet://h.x and QUELDA://h.y",
       {{T::TypeTextNormal, "see "},
        {T::TypeUrl, "telnet://h.x"},
        {T::TypeTextNormal, " and "},
        {T::TypeUrl, "QUELDA://h.y"}}},
      {"WwInsideAWordThenALink", "awwx.h.x then Ww2.h.y and ftp://h.z",
       {{T::TypeTextNormal, "awwx.h.x then "},
        {T::TypeWwwUrl, "Ww2.h.y"},
        {T::TypeTextNormal, " and "},
        {T::TypeUrl, "ftp://h.z"}}},
      // A "www" host before the first "://", a "://" without a scheme before a link, and a scheme
      // run into a long word.
      {"WwwHostBeforeASchemeLink", "see www.h.x and http://h.y/",
       {{T::TypeTextNormal, "see "},
        {T::TypeWwwUrl, "www.h.x"},
        {T::TypeTextNormal, " and "},
        {T::TypeUrl, "http://h.y/"}}},
      {"SeparatorWithoutSchemeThenALink", "a :// b then www.h.x",
       {{T::TypeTextNormal, "a :// b then "}, {T::TypeWwwUrl, "www.h.x"}}},
      {"SchemeAtTheEndOfALongWordIsText", "somethingftp://h.x", {{T::TypeTextNormal, "somethingftp://h.x"}}},
      // The only "ww" of a text in capitals or mixed case still starts a link.
      {"OnlyWwInMixedCase", "see wWw.h.x", {{T::TypeTextNormal, "see "}, {T::TypeWwwUrl, "wWw.h.x"}}},
      {"OnlyWwInCapitals", "WW7.h.x", {{T::TypeWwwUrl, "WW7.h.x"}}},
      // The bounds that keep a long text from taking time in the square of its length.
      {"UrlOfTheLongestLength", urlOfLength(2048) + " x", {{T::TypeUrl, urlOfLength(2048)}, {T::TypeTextNormal, " x"}}},
      {"UrlBeyondTheLongestLengthIsText", urlOfLength(2049) + " www.h.y",
       {{T::TypeTextNormal, urlOfLength(2049) + " "}, {T::TypeWwwUrl, "www.h.y"}}},
      {"NothingInsideAnOverlongUrlIsALink", "http://h.x/?to=http://i.x/&" + urlOfLength(2048),
       {{T::TypeTextNormal, "http://h.x/?to=http://i.x/&" + urlOfLength(2048)}}},
      {"UrlEndingBeforeTheLongestLength", "http://h.x/a<" + urlOfLength(2048),
       {{T::TypeUrl, "http://h.x/a"}, {T::TypeTextNormal, "<"}, {T::TypeUrl, urlOfLength(2048)}}},
      {"HostOfTheLongestName", "http://" + hostNameOfLength(253) + "/", {{T::TypeUrl, "http://" + hostNameOfLength(253) + "/"}}},
      {"HostNameTooLongIsText", "http://" + hostNameOfLength(254) + "/",
       {{T::TypeTextNormal, "http://" + hostNameOfLength(254) + "/"}}},
      {"EmailOfTheLongestLocalPart", QString(64, 'u') + "@h.x", {{T::TypeEmailAddress, QString(64, 'u') + "@h.x"}}},
      {"EmailLocalPartTooLongIsText", QString(65, 'u') + "@h.x", {{T::TypeTextNormal, QString(65, 'u') + "@h.x"}}},
      {"EmailLocalPartTooLongAfterText", "see " + QString(80, 'u') + "@h.x", {{T::TypeTextNormal, "see " + QString(80, 'u') + "@h.x"}}},
      // The "@" of mentions ends no address; one after them, or after a long text, is found whole.
      {"MentionsAreNoEmail", "@ann and @bob: hi @@all", {{T::TypeTextNormal, "@ann and @bob: hi @@all"}}},
      {"EmailAfterMentions", "@ann @u@h.x", {{T::TypeTextNormal, "@ann @"}, {T::TypeEmailAddress, "u@h.x"}}},
      {"EmailOfTheLongestHeadAfterText", QString("text ").repeated(20) + "mailto:" + QString(64, 'u') + "@h.x",
       {{T::TypeTextNormal, QString("text ").repeated(20)}, {T::TypeEmailAddress, "mailto:" + QString(64, 'u') + "@h.x"}}},
      {"EmailAfterAnEmail", "a@h.x b@h.y", {{T::TypeEmailAddress, "a@h.x"}, {T::TypeTextNormal, " "}, {T::TypeEmailAddress, "b@h.y"}}},
      {"LoneSurrogatesStayText", QChar(0xD800) + QString(" http://h.x ") + QChar(0xDC00) + " u@h.y",
       {{T::TypeTextNormal, QChar(0xD800) + QString(" ")},
        {T::TypeUrl, "http://h.x"},
        {T::TypeTextNormal, QString(" ") + QChar(0xDC00) + " "},
        {T::TypeEmailAddress, "u@h.y"}}},
  };
  return table;
}

}  // namespace

TEST(HrefTokenizer, TableOfTexts) {
  HrefTokenizer tokenizer;
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const QList<HrefToken> tokens = tokenizer.tokenize(c.input);
    expectCoverage(c.input, tokens);
    // Every case of the table is reported, not only the first that fails.
    EXPECT_EQ(tokens.size(), c.expected.size()) << describe(tokens).toStdString();
    if (tokens.size() != c.expected.size()) continue;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
      EXPECT_EQ(tokens[i].type(), c.expected[i].type) << describe(tokens).toStdString();
      EXPECT_EQ(tokens[i].text(), c.expected[i].text) << describe(tokens).toStdString();
    }
  }
}

// Colons that start no "://" (a label, a time, an address's "mailto:", a lone ":/") before, between
// and right before links do not hide them.
TEST(HrefTokenizer, LinksAfterOtherColonsAreFound) {
  struct Links {
    QString text;
    QStringList links;
  };
  const QList<Links> table = {
      {"note: see http://a.example/x", {"http://a.example/x"}},
      {"at 10:30, https://b.example and 11:00 ftp://c.example/f", {"https://b.example", "ftp://c.example/f"}},
      {"mailto:ann@x.example http://d.example/", {"mailto:ann@x.example", "http://d.example/"}},
      {":/ :: :/: http://e.example", {"http://e.example"}},
      {"a:http://f.example", {"http://f.example"}},
      {"x:/y: quelda:///room/7", {"quelda:///room/7"}},
      {"time: www.g.example/a", {"www.g.example/a"}},
  };
  HrefTokenizer tokenizer;
  for (const Links& c : table) {
    QStringList found;
    for (const HrefToken& token : tokenizer.links(c.text)) found << token.text();
    EXPECT_EQ(found, c.links) << c.text.toStdString();
  }
}

TEST(HrefTokenizer, EmptyTextGivesNoTokens) {
  EXPECT_TRUE(HrefTokenizer().tokenize(QString()).isEmpty());
}

TEST(HrefTokenizer, OneTokenizerServesManyTexts) {
  HrefTokenizer tokenizer;
  EXPECT_EQ(tokenizer.tokenize("www.h.x").size(), 1);
  const QList<HrefToken> tokens = tokenizer.tokenize("x www.h.y");
  ASSERT_EQ(tokens.size(), 2);
  EXPECT_EQ(tokens[1], HrefToken(HrefToken::TypeWwwUrl, "www.h.y", 2));
}

// An e-mail address inside an anchor is not dropped with the anchor's URLs: only URLs overlapping an
// anchor are removed, and e-mail tokens are then checked against the remaining URLs.
TEST(HrefTokenizer, EmailInsideAnchorSurvives) {
  const QString text = "<a href=\"http://h.x\">u@h.x</a>";
  const QList<HrefToken> tokens = HrefTokenizer().tokenize(text);
  ASSERT_EQ(tokens.size(), 3);
  EXPECT_EQ(tokens[1], HrefToken(HrefToken::TypeEmailAddress, "u@h.x", 21));
}

TEST(HrefTokenizer, WwwTokenUrlGetsHttp) {
  const QList<HrefToken> tokens = HrefTokenizer().tokenize("ww2.h.x");
  ASSERT_EQ(tokens.size(), 1);
  EXPECT_EQ(tokens[0].toUrl(), QUrl("http://ww2.h.x"));
}

TEST(HrefTokenizer, RemoveIntersectingTokensWalksBothLists) {
  const QList<HrefToken> reference = {HrefToken(HrefToken::TypeUrl, "aaaa", 2), HrefToken(HrefToken::TypeUrl, "bb", 20)};
  QList<HrefToken> tokens = {
      HrefToken(HrefToken::TypeEmailAddress, "x", 0),     // before everything: kept
      HrefToken(HrefToken::TypeEmailAddress, "xx", 5),    // overlaps [2,6): removed
      HrefToken(HrefToken::TypeEmailAddress, "xxx", 6),   // touches the end only: kept
      HrefToken(HrefToken::TypeEmailAddress, "x", 19),    // touches the start only: kept
      HrefToken(HrefToken::TypeEmailAddress, "xxxx", 21), // inside [20,22): removed
      HrefToken(HrefToken::TypeEmailAddress, "x", 30),    // after everything: kept
  };
  HrefTokenizer::removeIntersectingTokens(reference, &tokens);
  QList<int> starts;
  for (const HrefToken& token : tokens) starts << token.startIndex();
  EXPECT_EQ(starts, (QList<int>{0, 6, 19, 30}));
}

// The search for e-mail addresses starts where the earliest could begin. The same expression with an
// option that changes none of its matches is searched from every position: both must find the same
// addresses, at the same places, in texts of every kind of local part, prefix and neighbour.
TEST(HrefTokenizer, EmailsFoundFromWhereTheyCanStartAreThoseOfASearchFromEveryPosition) {
  const QRegularExpression email(QStringLiteral("\\b(mailto:)?[\\w._%+-]{1,64}@[\\w.-]+\\.[\\w]{1,16}\\b"),
                                 QRegularExpression::CaseInsensitiveOption |
                                     QRegularExpression::UseUnicodePropertiesOption);
  QRegularExpression everyPosition = email;
  everyPosition.setPatternOptions(email.patternOptions() | QRegularExpression::DotMatchesEverythingOption);
  const auto compare = [&](const QString& text) {
    HrefTokenizer tokenizer;
    tokenizer.tokenize(text);
    const QList<HrefToken> found = tokenizer.findTokens(email);
    const QList<HrefToken> reference = tokenizer.findTokens(everyPosition);
    ASSERT_EQ(found.size(), reference.size()) << text.toStdString();
    for (qsizetype i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].startIndex(), reference[i].startIndex()) << text.toStdString();
      EXPECT_EQ(found[i].text(), reference[i].text()) << text.toStdString();
    }
  };
  const QString bold = QString::fromUcs4(U"\U0001D400");  // a letter outside the basic plane
  const QStringList table = {
      "mail ann@example.com",
      "Mailto:ann@example.com and MAILTO:bob@h.xy",
      "xmailto:u@h.xy",
      "mailto:" + QString(64, 'u') + "@h.x",
      "mailto:" + QString(65, 'u') + "@h.x",
      QString(70, 'u') + "@h.x " + QString(3, 'v') + "@h.y",
      "a!@b.cd then z@h.xx",
      "@ann @@all @u@h.x",
      "..%+-_u@h.x",
      QString::fromUtf8("caf\u00e9@h.x j\u0301os\u00e9@h.x \u00f1@h.x"),
      bold + bold + "@h.x " + QString(40, 'u') + bold + QString(30, 'u') + "@h.x",
      "u\u203fv@h.x",  // a connector other than "_"
      QString("x") + QChar(0xD800) + "u@h.x",
      "http://u@h.x/ www.v@w.x",
  };
  for (const QString& text : table) compare(text);
  // Random texts of the characters that matter around an address.
  const QStringList pieces = {"u", "U", "@", ".", " ", "mailto:", "MAILTO:", "-", "+", "%", "_", "!", ":", "x1",
                              QString::fromUtf8("\u00e9"), bold, QString(QChar(0xDC00)), "\u0301", "h.xy",
                              QString(30, 'w')};
  for (const quint32 seed : {1u, 2u, 3u}) {
    QRandomGenerator random(seed);
    for (int round = 0; round < 400; ++round) {
      QString text;
      const int count = random.bounded(1, 24);
      for (int i = 0; i < count; ++i) text += pieces.at(random.bounded(int(pieces.size())));
      SCOPED_TRACE(seed);
      compare(text);
    }
  }
}

// links() is the links of tokenize(), in the same order, for every text of the table and for random
// texts of links, addresses, anchors and what lies around them.
TEST(HrefTokenizer, LinksAreTheLinkTokensOfTheWholeTokenization) {
  const auto compare = [](const QString& text) {
    HrefTokenizer tokenizer;
    QList<HrefToken> expected = tokenizer.tokenize(text);
    expected.removeIf([](const HrefToken& token) { return !token.isLink(); });
    EXPECT_EQ(tokenizer.links(text), expected) << text.toStdString();
  };
  for (const Case& c : cases()) compare(c.input);
  const QStringList pieces = {"http://h.x/p", "https://", "www.", "ww2.", "h.xy", "u@", "mailto:", "@", " ", "\n",
                              "<a href='http://a.x'>", "</a>", "quelda:///room/7", "(", ")", ".", "x", "https://u@h.x"};
  for (const quint32 seed : {1u, 2u, 3u}) {
    QRandomGenerator random(seed);
    for (int round = 0; round < 300; ++round) {
      QString text;
      const int count = random.bounded(0, 16);
      for (int i = 0; i < count; ++i) text += pieces.at(random.bounded(int(pieces.size())));
      SCOPED_TRACE(seed);
      compare(text);
    }
  }
}

namespace {

const QRegularExpression& urlStartExpression() {
  static const QRegularExpression expression(
      QStringLiteral("\\b(https?|ftp|file|telnet|quelda)://|\\b(ww(?:w|\\d))\\."),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  return expression;
}

// The search for URLs in its first form: the expression searched from every position of the
// text (lone surrogates read as replacement characters, which the expression takes alike), and
// each candidate read on its own, from its start to the end of the text.
QList<HrefToken> urlTokensSearchedFromEveryPosition(const QString& text) {
  QString subject = text;
  for (qsizetype i = 0; i < subject.size(); ++i) {
    if (subject.at(i).isHighSurrogate() && i + 1 < subject.size() && subject.at(i + 1).isLowSurrogate()) {
      ++i;
    } else if (subject.at(i).isSurrogate()) {
      subject[i] = QChar::ReplacementCharacter;
    }
  }
  QList<HrefToken> tokens;
  href_tokenizer_impl::HrefTokenizerUrlParser parser;
  qsizetype index = 0;
  while (index < text.size()) {
    const QRegularExpressionMatch match = urlStartExpression().match(subject, index);
    if (!match.hasMatch()) break;
    const qsizetype matchStart = match.capturedStart();
    qsizetype next = match.capturedEnd();
    const bool wwwMode = match.capturedLength(1) <= 0;
    parser.parseUrl(QStringView(text).mid(matchStart), wwwMode);
    const href_tokenizer_impl::TextRange url = parser.urlRange();
    if (parser.isValidUrl() && url.len > 0) {
      const qsizetype start = matchStart + url.pos;
      tokens.append(HrefToken(wwwMode ? HrefToken::TypeWwwUrl : HrefToken::TypeUrl, text.mid(start, url.len), int(start)));
      next = start + url.len;
    } else if (parser.isTooLong()) {
      next = matchStart + url.len;
      while (next < text.size() && !text.at(next).isSpace()) ++next;
    }
    index = next > index ? next : index + 1;
  }
  return tokens;
}

}  // namespace

// Each URL candidate is looked for, and read, from where the one before ended, with what was found
// ahead for it serving the later ones. The URLs found must be those of the first form of the
// search, in texts of many candidates without white space (where every candidate read on to the
// end of the text or of the longest URL), around that bound, and of everything a reading looks
// ahead for.
TEST(HrefTokenizer, UrlsFoundFromTheEndOfTheCandidateBeforeAreThoseOfASearchFromEveryPosition) {
  const auto compare = [](const QString& text) {
    HrefTokenizer tokenizer;
    tokenizer.tokenize(text);
    const QList<HrefToken> found = tokenizer.findTokens(urlStartExpression());
    const QList<HrefToken> reference = urlTokensSearchedFromEveryPosition(text);
    ASSERT_EQ(found, reference) << describe(found).toStdString() << "\n---\n" << describe(reference).toStdString();
  };
  const QString bold = QString::fromUcs4(U"\U0001D400");  // a letter outside the basic plane
  const int bound = href_tokenizer_impl::HrefTokenizerUrlParser::MaxUrlLength;
  const QStringList table = {
      QString("http://[").repeated(500),
      QString("www.").repeated(600) + " www.h.x",
      QString("http://h.x/?").repeated(300),
      QString("ftp://u@[::1]@").repeated(200) + "]",
      QString("https://h#x?").repeated(200),
      "http://h.x/" + QString(bound - 11, 'a') + " http://h.y/",
      "http://h.x/" + QString(bound - 10, 'a') + " http://h.y/",
      "http://h.x/" + QString(bound - 12, 'a') + bold + " www.h.z",
      "http://h.x/" + QString(bound - 13, 'a') + bold + "?q#f",
      "x http://h.x/" + QString(bound + 5, 'a') + "\u3000http://h.y/ www.h.z@",
  };
  for (const QString& text : table) compare(text);
  // Random texts of candidates, of what a reading looks for ahead ("?", "#", "@", "]", white space),
  // and of long runs that cross the bound of a URL's length.
  const QStringList pieces = {"http://", "HTTPS://", "quelda://", "www.", "ww2.", "h.xy", "/p", "?", "#", "@", "u:p@",
                              "[", "]", "[::1]", ":80", " ", "\n", "\u00a0", "\u3000", "%41", "x", bold,
                              QString(QChar(0xD800)), QString(QChar(0xDC00)), QString(bound / 3, 'a'),
                              QString(bound - 20, 'b')};
  for (const quint32 seed : {1u, 2u, 3u}) {
    QRandomGenerator random(seed);
    for (int round = 0; round < 200; ++round) {
      QString text;
      const int count = random.bounded(1, 30);
      for (int i = 0; i < count; ++i) text += pieces.at(random.bounded(int(pieces.size())));
      SCOPED_TRACE(seed);
      compare(text);
    }
  }
}
