/*
 * Tokenizes arbitrary text and checks what the tokens promise. checkLinkDetectionInput walks them
 * once, keeping the position where the next must begin, and hands each link to checkLink, which
 * checks its URL, its type and its HTML. The first property that fails ends the walk and is
 * described in the returned text.
 */
#include "LinkFuzzEntries.h"

#include <QList>
#include <QRegularExpression>
#include <QUrl>

#include "FuzzCheck.h"
#include "core/html_util/HrefToken.h"
#include "core/html_util/HrefTokenizer.h"

namespace link_fuzz {

namespace {

bool hasWhiteSpace(const QString& text) {
  // UCS-4 joins surrogate pairs, so a character above U+FFFF is tested as one code point and not
  // as two halves.
  for (const char32_t c : text.toUcs4()) {
    if (QChar::isSpace(c)) return true;
  }
  return false;
}

// Text escaped for HTML: no markup character of its own, and "&" only in front of an entity.
bool isEscaped(const QString& html) {
  // "a &amp; b" passes and "a & b" fails. A numeric entity such as "&#39;" fails too, since the
  // lookahead accepts four names only.
  static const QRegularExpression bare(QStringLiteral(R"([<>"]|&(?!(?:lt|gt|amp|quot);))"));
  return !bare.match(html).hasMatch();
}

QString checkLink(const HrefToken& token) {
  FUZZ_CHECK(!hasWhiteSpace(token.text()), "a link holds white space");
  const QUrl url = token.toUrl();
  FUZZ_CHECK(url.isValid() && !url.isEmpty(), "a link opens no valid URL");
  switch (token.type()) {
    case HrefToken::TypeUrl: {
      static const QRegularExpression scheme(QStringLiteral("^(https?|ftp|file|telnet|quelda)://"),
                                             QRegularExpression::CaseInsensitiveOption);
      FUZZ_CHECK(scheme.match(token.text()).hasMatch(), "a URL link without one of the detected schemes");
      break;
    }
    case HrefToken::TypeWwwUrl:
      FUZZ_CHECK(token.text().startsWith(QLatin1String("ww"), Qt::CaseInsensitive), "a www link not starting ww");
      FUZZ_CHECK(url.scheme() == QLatin1String("http"), "a www link does not open over http");
      break;
    case HrefToken::TypeEmailAddress:
      FUZZ_CHECK(token.text().contains(QLatin1Char('@')), "an e-mail link without @");
      FUZZ_CHECK(url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0,
                 "an e-mail link does not open as mailto");
      break;
    case HrefToken::TypeTextNormal:
      return QStringLiteral("ordinary text taken for a link");
  }
  // The groups admit no raw quote in the address and no tag in the label, so markup leaking from
  // the text breaks the match.
  static const QRegularExpression anchor(QStringLiteral(R"re(^<a href="([^"]*)">([^<]*)</a>$)re"));
  const QRegularExpressionMatch html = anchor.match(token.toHtml());
  FUZZ_CHECK(html.hasMatch(), "the HTML of a link is not one anchor");
  FUZZ_CHECK(isEscaped(html.captured(1)) && isEscaped(html.captured(2)), "the HTML of a link is not escaped");
  static const QRegularExpression colouredAnchor(QStringLiteral(R"re(^<a style="color:#123456" href="[^"]*">[^<]*</a>$)re"));
  FUZZ_CHECK(colouredAnchor.match(token.toHtml(QStringLiteral("#123456"))).hasMatch(),
             "the coloured HTML of a link is not one anchor");
  return {};
}

}  // namespace

QString checkLinkDetectionInput(const QByteArray& input) {
  const QString text = fuzz_text::textOf(input);
  const QList<HrefToken> tokens = HrefTokenizer().tokenize(text);
  if (text.isEmpty()) {
    FUZZ_CHECK(tokens.isEmpty(), "tokens of an empty text");
    return {};
  }
  FUZZ_CHECK(!tokens.isEmpty(), "no token for a text");
  int position = 0;
  bool previousWasText = false;
  for (const HrefToken& token : tokens) {
    FUZZ_CHECK(token.startIndex() == position, "tokens leave a gap or overlap");
    FUZZ_CHECK(!token.text().isEmpty(), "an empty token");
    // mid() stops at the end of the text, so a token reaching past it compares unequal instead of
    // reading on.
    FUZZ_CHECK(token.text() == QStringView(text).mid(position, token.text().size()), "a token's text is not the text's");
    position = token.endIndex();
    if (!token.isLink()) {
      // Neighbouring ordinary text must come as one token; links may follow each other directly.
      FUZZ_CHECK(!previousWasText, "two ordinary tokens in a row");
      FUZZ_CHECK(isEscaped(token.toHtml()), "the HTML of ordinary text is not escaped");
      previousWasText = true;
      continue;
    }
    previousWasText = false;
    FUZZ_CHECK_NESTED(checkLink(token));
  }
  FUZZ_CHECK(position == text.size(), "tokens end before the text");
  return {};
}

}  // namespace link_fuzz
