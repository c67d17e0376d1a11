#include "core/html_util/HrefTokenizer.h"

#include "core/html_util/impl/ForwardSearch.h"
#include "core/html_util/impl/HrefTokenizerUrlParser.h"

#include <algorithm>
#include <iterator>

namespace {

// Built once during static initialisation and only read afterwards; tokenizers copy them.
const QRegularExpression UrlStartRegExp(
    QStringLiteral("\\b(https?|ftp|file|telnet|quelda)://|\\b(ww(?:w|\\d))\\."),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
// The part before the "@" is bounded as in mail addresses (64 characters): unbounded, a long run of
// word characters and full stops without an "@" made the expression try every word start in it
// against the whole run, in time of the square of the run's length.
const QRegularExpression EmailAddressRegExp(
    QStringLiteral("\\b(mailto:)?[\\w._%+-]{1,64}@[\\w.-]+\\.[\\w]{1,16}\\b"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
const QRegularExpression HtmlLinkRegExp(QStringLiteral("<[Aa]\\s[^>]*>.*?</[Aa]>"));

// Qt checks the whole subject for valid UTF-16 at every match, so searching a long text with many
// matches took time in the square of its length. The searches run on a copy of the text whose
// lone surrogates (the only invalid UTF-16) are replacement characters, which match as they do
// (neither is a word character), and skip the check. The copy keeps every position.
QString matchableText(const QString& text) {
  if (QStringView(text).isValidUtf16()) return text;
  QString copy = text;
  for (qsizetype i = 0; i < copy.size(); ++i) {
    const QChar c = copy.at(i);
    if (c.isHighSurrogate() && i + 1 < copy.size() && copy.at(i + 1).isLowSurrogate()) {
      ++i;
    } else if (c.isSurrogate()) {
      copy[i] = QChar::ReplacementCharacter;
    }
  }
  return copy;
}

// The index of the first "ww" in any case at or after from, or -1. Only "w" and "W" fold to "w":
// Qt's case-blind search folds every character it passes, and every message without a link paid
// for that.
qsizetype indexOfWwInAnyCase(QStringView text, qsizetype from) {
  bool previousIsW = false;
  for (qsizetype i = from; i < text.size(); ++i) {
    const QChar c = text.at(i);
    const bool isW = c == u'w' || c == u'W';
    if (isW && previousIsW) return i - 1;
    previousIsW = isW;
  }
  return -1;
}

// The index of the first "://" at or after from, or -1. Looked for by its ':': a search for one
// character runs over the text in wide steps, a search for the word compares at every position,
// and every message shown is searched.
qsizetype indexOfSchemeSeparator(QStringView text, qsizetype from) {
  for (qsizetype colon = text.indexOf(u':', from); colon >= 0; colon = text.indexOf(u':', colon + 1)) {
    if (colon + 2 < text.size() && text.at(colon + 1) == u'/' && text.at(colon + 2) == u'/') return colon;
  }
  return -1;
}

// Every match of UrlStartRegExp holds "://" right after a scheme of at most this many characters,
// or starts with "ww" in any case.
constexpr qsizetype MaxSchemeLength = 6;

// The earliest start of a match of UrlStartRegExp at or after a point, or -1 when none can start
// there, for points that go forward: the search tries every position, and in most messages the
// link comes after the text.
class UrlStartSearch {
 public:
  using Find = qsizetype (*)(QStringView, qsizetype);

  explicit UrlStartSearch(QStringView text)
      : m_separator(text, Find(&indexOfSchemeSeparator)), m_ww(text, Find(&indexOfWwInAnyCase)) {}

  qsizetype from(qsizetype position) {
    const qsizetype separator = m_separator.from(position);
    const qsizetype ww = m_ww.from(position);
    if (separator < 0) return ww;
    const qsizetype schemeStart = std::max(position, separator - MaxSchemeLength);
    return ww < 0 ? schemeStart : std::min(schemeStart, ww);
  }

 private:
  href_tokenizer_impl::ForwardSearch<Find> m_separator;
  href_tokenizer_impl::ForwardSearch<Find> m_ww;
};

// An e-mail address is an optional "mailto:", a local part of 1 to 64 characters (no "@", no white
// space) and its "@". Only the first "@" after from that follows such a character can end the
// earliest one (every "@" before it would have to end a local part), and its local part lies in
// the run of local-part characters right before that "@": the search, which tries every position,
// starts at that run (or its "mailto:"), or -1 when no "@" qualifies. Most messages hold an "@"
// only in mentions, or after a word of a few letters.
constexpr qsizetype MaxLocalPartLength = 64;
constexpr QLatin1String MailtoPrefix("mailto:");

// At least every character the expression's local part takes ([\w._%+-] with Unicode
// properties; either half of a pair, whose character may be a letter): taking more only starts the
// search earlier.
bool mayBeInLocalPart(QChar c) {
  if (c.isLetterOrNumber() || c.isMark() || c.isSurrogate()) return true;
  switch (c.unicode()) {
    case u'_':
    case u'.':
    case u'%':
    case u'+':
    case u'-':
      return true;
    default:
      return c.category() == QChar::Punctuation_Connector;
  }
}

qsizetype earliestEmailStart(const QString& text, qsizetype from) {
  for (qsizetype at = text.indexOf(QLatin1Char('@'), from); at >= 0; at = text.indexOf(QLatin1Char('@'), at + 1)) {
    const QChar before = at > from ? text.at(at - 1) : QChar(QChar::Space);
    if (before.isSpace() || before == QLatin1Char('@')) continue;
    qsizetype start = at;
    while (start > from && at - start < MaxLocalPartLength && mayBeInLocalPart(text.at(start - 1))) --start;
    if (start - from >= MailtoPrefix.size() &&
        QStringView(text).sliced(start - MailtoPrefix.size(), MailtoPrefix.size()).compare(MailtoPrefix, Qt::CaseInsensitive) == 0)
      start -= MailtoPrefix.size();
    return start;
  }
  return -1;
}

// The index of the first white space at or after from, or the text's end.
qsizetype whiteSpaceFrom(const QString& text, qsizetype from) {
  while (from < text.size() && !text.at(from).isSpace()) ++from;
  return from;
}

}  // namespace

HrefTokenizer::HrefTokenizer()
    : m_urlStartRegExp(UrlStartRegExp), m_emailAddressRegExp(EmailAddressRegExp), m_htmlLinkRegExp(HtmlLinkRegExp) {}

std::pair<QList<HrefToken>, QList<HrefToken>> HrefTokenizer::linkTokens(const QString& text) const {
  m_text = text;
  if (m_text.isEmpty()) return {};
  // Made once for the searches below: telling whether a text needs the copy reads all of it.
  m_subject = matchableText(m_text);
  // Each search walks the whole text; one that cannot match (most messages hold no link at all)
  // is not started.
  QList<HrefToken> urlTokens =
      UrlStartSearch(m_text).from(0) >= 0 ? findTokens(m_urlStartRegExp) : QList<HrefToken>();
  QList<HrefToken> emailTokens =
      m_text.contains(QLatin1Char('@')) ? findTokens(m_emailAddressRegExp) : QList<HrefToken>();
  const QList<HrefToken> anchorTokens =
      m_text.contains(QLatin1Char('<')) ? findTokens(m_htmlLinkRegExp) : QList<HrefToken>();
  removeIntersectingTokens(anchorTokens, &urlTokens);
  // A URL always wins over an e-mail address inside it ("http://user@host/").
  removeIntersectingTokens(urlTokens, &emailTokens);
  return {std::move(urlTokens), std::move(emailTokens)};
}

QList<HrefToken> HrefTokenizer::tokenize(const QString& text) const {
  const auto [urlTokens, emailTokens] = linkTokens(text);
  if (m_text.isEmpty()) return {};
  return makeResultingTokens(urlTokens, emailTokens);
}

QList<HrefToken> HrefTokenizer::links(const QString& text) const {
  const auto [urlTokens, emailTokens] = linkTokens(text);
  QList<HrefToken> result;
  result.reserve(urlTokens.size() + emailTokens.size());
  // An address before a URL at the same place, as tokenize() takes them.
  std::merge(emailTokens.cbegin(), emailTokens.cend(), urlTokens.cbegin(), urlTokens.cend(), std::back_inserter(result),
             [](const HrefToken& a, const HrefToken& b) { return a.startIndex() < b.startIndex(); });
  return result;
}

QList<HrefToken> HrefTokenizer::findTokens(const QRegularExpression& regExp) const {
  QList<HrefToken> tokens;
  const bool isUrlSearch = regExp == m_urlStartRegExp;
  const bool isEmailSearch = regExp == m_emailAddressRegExp;
  const HrefToken::HrefTokenType plainType = isEmailSearch ? HrefToken::TypeEmailAddress : HrefToken::TypeTextNormal;
  href_tokenizer_impl::HrefTokenizerUrlParser parser;
  // Each candidate is searched for, and read, from where the one before ended: what the searches
  // found ahead serves the later ones.
  UrlStartSearch urlStarts(m_text);
  href_tokenizer_impl::UrlLookahead lookahead(m_text);
  qsizetype index = 0;
  while (index < m_text.size()) {
    const qsizetype from = isEmailSearch ? earliestEmailStart(m_text, index)
                           : isUrlSearch ? urlStarts.from(index)
                                         : index;
    if (from < 0) break;
    const QRegularExpressionMatch match =
        regExp.match(m_subject, from, QRegularExpression::NormalMatch,
                     QRegularExpression::DontCheckSubjectStringMatchOption);
    if (!match.hasMatch()) {
      break;
    }
    const qsizetype matchStart = match.capturedStart();
    qsizetype next = match.capturedEnd();
    if (isUrlSearch) {
      const bool wwwMode = match.capturedLength(1) <= 0;
      parser.parseUrl(m_text, matchStart, wwwMode, &lookahead);
      const href_tokenizer_impl::TextRange url = parser.urlRange();
      if (parser.isValidUrl() && url.len > 0) {
        const qsizetype start = matchStart + url.pos;
        tokens.append(HrefToken(wwwMode ? HrefToken::TypeWwwUrl : HrefToken::TypeUrl, m_text.mid(start, url.len),
                                int(start)));
        next = start + url.len;
      } else if (parser.isTooLong()) {
        // Nothing inside a URL too long to be a link becomes one: the search goes on behind it.
        next = whiteSpaceFrom(m_text, matchStart + url.len);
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
  // Kept tokens move forward over the erased ones in one pass: erasing each in place moved the
  // rest of the list every time.
  qsizetype r = 0;
  qsizetype t = 0;
  qsizetype kept = 0;
  while (t < tokens->size()) {
    if (r >= reference.size()) {
      (*tokens)[kept++] = (*tokens)[t++];
      continue;
    }
    const HrefToken& ref = reference[r];
    const HrefToken& token = (*tokens)[t];
    const bool overlaps = ref.startIndex() < token.endIndex() && token.startIndex() < ref.endIndex();
    if (overlaps) {
      ++t;
    } else if (ref.startIndex() < token.startIndex()) {
      ++r;
    } else {
      (*tokens)[kept++] = (*tokens)[t++];
    }
  }
  tokens->resize(kept);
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
