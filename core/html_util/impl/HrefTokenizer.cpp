#include "core/html_util/HrefTokenizer.h"

#include "core/html_util/impl/HrefTokenizerUrlParser.h"

namespace {

// Built once during static initialisation and only read afterwards; tokenizers copy them.
const QRegularExpression UrlStartRegExp(
    QStringLiteral("\\b(https?|ftp|file|telnet|quelda)://|\\b(ww(?:w|\\d))\\."),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
const QRegularExpression EmailAddressRegExp(
    QStringLiteral("\\b(mailto:)?[\\w._%+-]+@[\\w.-]+\\.[\\w]{1,16}\\b"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
const QRegularExpression HtmlLinkRegExp(QStringLiteral("<[Aa]\\s[^>]*>.*?</[Aa]>"));

}  // namespace

HrefTokenizer::HrefTokenizer()
    : m_urlStartRegExp(UrlStartRegExp), m_emailAddressRegExp(EmailAddressRegExp), m_htmlLinkRegExp(HtmlLinkRegExp) {}

QList<HrefToken> HrefTokenizer::tokenize(const QString& text) const {
  m_text = text;
  if (m_text.isEmpty()) {
    return {};
  }
  QList<HrefToken> urlTokens = findTokens(m_urlStartRegExp);
  QList<HrefToken> emailTokens = findTokens(m_emailAddressRegExp);
  const QList<HrefToken> anchorTokens = findTokens(m_htmlLinkRegExp);
  removeIntersectingTokens(anchorTokens, &urlTokens);
  // A URL always wins over an e-mail address inside it ("http://user@host/").
  removeIntersectingTokens(urlTokens, &emailTokens);
  return makeResultingTokens(urlTokens, emailTokens);
}

QList<HrefToken> HrefTokenizer::findTokens(const QRegularExpression& regExp) const {
  QList<HrefToken> tokens;
  const bool isUrlSearch = regExp == m_urlStartRegExp;
  const HrefToken::HrefTokenType plainType =
      regExp == m_emailAddressRegExp ? HrefToken::TypeEmailAddress : HrefToken::TypeTextNormal;
  href_tokenizer_impl::HrefTokenizerUrlParser parser;
  qsizetype index = 0;
  while (index < m_text.size()) {
    const QRegularExpressionMatch match = regExp.match(m_text, index);
    if (!match.hasMatch()) {
      break;
    }
    const qsizetype matchStart = match.capturedStart();
    qsizetype next = match.capturedEnd();
    if (isUrlSearch) {
      const bool wwwMode = match.capturedLength(1) <= 0;
      parser.parseUrl(QStringView(m_text).mid(matchStart), wwwMode);
      const href_tokenizer_impl::TextRange url = parser.urlRange();
      if (parser.isValidUrl() && url.len > 0) {
        const qsizetype start = matchStart + url.pos;
        tokens.append(HrefToken(wwwMode ? HrefToken::TypeWwwUrl : HrefToken::TypeUrl, m_text.mid(start, url.len),
                                int(start)));
        next = start + url.len;
      }
    } else {
      tokens.append(HrefToken(plainType, match.captured(), int(matchStart)));
    }
    // An empty match must not stall the search.
    index = next > index ? next : index + 1;
  }
  return tokens;
}

void HrefTokenizer::removeIntersectingTokens(const QList<HrefToken>& reference, QList<HrefToken>* tokens) {
  qsizetype r = 0;
  qsizetype t = 0;
  while (r < reference.size() && t < tokens->size()) {
    const HrefToken& ref = reference[r];
    const HrefToken& token = (*tokens)[t];
    const bool overlaps = ref.startIndex() < token.endIndex() && token.startIndex() < ref.endIndex();
    if (overlaps) {
      tokens->removeAt(t);
    } else if (ref.startIndex() < token.startIndex()) {
      ++r;
    } else {
      ++t;
    }
  }
}

QList<HrefToken> HrefTokenizer::makeResultingTokens(const QList<HrefToken>& urlTokens,
                                                    const QList<HrefToken>& emailTokens) const {
  QList<HrefToken> result;
  int position = 0;
  auto append = [&](const HrefToken& token) {
    if (token.startIndex() > position) {
      result.append(HrefToken(HrefToken::TypeTextNormal, m_text.mid(position, token.startIndex() - position), position));
    }
    result.append(token);
    position = token.endIndex();
  };
  qsizetype u = 0;
  qsizetype e = 0;
  while (u < urlTokens.size() || e < emailTokens.size()) {
    const bool takeUrl =
        e >= emailTokens.size() || (u < urlTokens.size() && urlTokens[u].startIndex() < emailTokens[e].startIndex());
    append(takeUrl ? urlTokens[u++] : emailTokens[e++]);
  }
  if (position < m_text.size()) {
    result.append(HrefToken(HrefToken::TypeTextNormal, m_text.mid(position), position));
  }
  return result;
}
