/*
 * Reads one URL from a given point of a text and finds where it ends, keeping its parts as index
 * ranges rather than copies. parseUrl() limits the input, cuts a query or fragment off its end,
 * then lets the readers take scheme, user info, host, port and path from the front of m_rest in
 * that order. Each reader records its range and shrinks m_rest, so the first character nobody took
 * marks the URL's end. Searches go through UrlLookahead, whose answers count from the start of the
 * whole text, while the parser's ranges count from m_offset.
 */
#include "core/html_util/impl/HrefTokenizerUrlParser.h"

#include <QUrl>

#include "core/html_util/impl/PlainUrl.h"

namespace href_tokenizer_impl {

namespace {

constexpr int kMaxPort = 65535;

// Letters outside the BMP come as surrogate pairs; the character classes are about code points.
char32_t codePointAt(QStringView text, int index, int* length) {
  // A lone surrogate comes back as its own value with length 1, so callers that step by the length
  // move on in every case.
  const QChar c = text[index];
  if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
    *length = 2;
    return QChar::surrogateToUcs4(c, text[index + 1]);
  }
  *length = 1;
  return c.unicode();
}

// Host names in East Asian text may be typed with ideographic, fullwidth or halfwidth full stops,
// which IDNA treats as dots between labels.
bool isRegNameFullStop(QChar c) {
  return c == u'.' || c == u'\u3002' || c == u'\uFF0E' || c == u'\uFF61';
}

// Length of the dotted-decimal IPv4 address at the start of the text, or -1.
int ipv4PrefixLength(QStringView text) {
  int index = 0;
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (index >= text.size() || text[index] != u'.') {
        return -1;
      }
      ++index;
    }
    const int start = index;
    int value = 0;
    while (index < text.size() && HrefTokenizerUrlParser::isAsciiDigit(text[index])) {
      value = value * 10 + HrefTokenizerUrlParser::toNumber(text[index]);
      ++index;
      // Giving up at the fourth digit also keeps value small, however long the run of digits is.
      if (index - start > 3) {
        return -1;
      }
    }
    const int digits = index - start;
    // "0" is a valid part, but "01" is not, nor are an empty part and "256".
    if (digits == 0 || (digits > 1 && text[start] == u'0') || value > 255) {
      return -1;
    }
  }
  return index;
}

qsizetype indexOfWhiteSpace(QStringView text, qsizetype from) {
  for (qsizetype i = from; i < text.size(); ++i) {
    if (text[i].isSpace()) return i;
  }
  return -1;
}

qsizetype indexOfQueryOrFragmentStart(QStringView text, qsizetype from) {
  for (qsizetype i = from; i < text.size(); ++i) {
    if (text[i] == u'?' || text[i] == u'#') return i;
  }
  return -1;
}

qsizetype indexOfAtSign(QStringView text, qsizetype from) { return text.indexOf(u'@', from); }

qsizetype indexOfClosingBracket(QStringView text, qsizetype from) { return text.indexOf(u']', from); }

}  // namespace

// Each search remembers its own last answer, so one lookahead can serve all candidates of a text;
// it saves work as long as they are parsed from front to back.
UrlLookahead::UrlLookahead(QStringView text)
    : m_whiteSpace(text, &indexOfWhiteSpace),
      m_queryOrFragment(text, &indexOfQueryOrFragmentStart),
      m_atSign(text, &indexOfAtSign),
      m_closingBracket(text, &indexOfClosingBracket) {}

// For a text that holds a single candidate. The lookahead lives only for this call, and the ranges
// count from the start of input.
bool HrefTokenizerUrlParser::parseUrl(QStringView input, bool wwwMode) {
  UrlLookahead lookahead(input);
  return parseUrl(input, 0, wwwMode, &lookahead);
}

bool HrefTokenizerUrlParser::parseUrl(QStringView text, qsizetype start, bool wwwMode, UrlLookahead* lookahead) {
  reset();
  m_wwwMode = wwwMode;
  m_lookahead = lookahead;
  initInput(text, start);
  if (m_input.len == 0) {
    return false;
  }
  readTmpQueryAndFragment();
  if (!m_wwwMode && !readScheme()) {
    return false;
  }
  readAuthorityStart();
  if (m_hasAuthority) {
    if (!m_wwwMode) {
      readUserInfo();
    }
    if (!readHost()) {
      return false;
    }
    if (!readPort()) {
      return false;
    }
  }
  if (!readPath()) {
    return false;
  }

  int end = m_rest.pos;
  if (m_rest.len == 0) {
    // Everything up to the query was read, so the pre-scanned query and fragment belong to the URL.
    if (!m_tmpFragment.isNull()) {
      m_query = m_tmpQuery;
      m_fragment = m_tmpFragment;
      end = m_tmpFragment.end();
    } else if (!m_tmpQuery.isNull()) {
      m_query = m_tmpQuery;
      end = m_tmpQuery.end();
    }
  }
  // Only a URL that reaches the cut is refused; one that ended before it is complete. The range is
  // still set, so that the caller can tell how far the text was read.
  if (m_inputCut && end >= m_input.end()) {
    // The URL may run on behind the cut: a link to a part of it would open another address.
    m_url = {m_input.pos, end - m_input.pos};
    m_isTooLong = true;
    setError(QStringLiteral("URL too long"));
    return false;
  }
  setUrl(end);
  return m_isValidUrl && !m_hasError;
}

// ---- character tests ----

bool HrefTokenizerUrlParser::isAsciiAlpha(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// QChar::isDigit() would also accept the digits of other scripts, for which the subtraction in
// toNumber() gives wrong values.
bool HrefTokenizerUrlParser::isAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

bool HrefTokenizerUrlParser::isHex(QChar c) {
  return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int HrefTokenizerUrlParser::toNumber(QChar digit) {
  return digit.unicode() - u'0';
}

// Wider than RFC 3986, which allows ASCII only: letters and numbers of any script count, so that
// addresses typed unescaped are read whole.
bool HrefTokenizerUrlParser::isUnreserved(char32_t codePoint) {
  if (codePoint < 0x80) {
    const QChar c(codePoint);
    return isAsciiAlpha(c) || isAsciiDigit(c) || c == u'-' || c == u'.' || c == u'_' || c == u'~';
  }
  return QChar::isLetterOrNumber(codePoint);
}

bool HrefTokenizerUrlParser::isSubDelimiter(QChar c) {
  switch (c.unicode()) {
    case u'!':
    case u'$':
    case u'&':
    case u'\'':
    case u'(':
    case u')':
    case u'*':
    case u'+':
    case u',':
    case u';':
    case u'=':
      return true;
    default:
      return false;
  }
}

bool HrefTokenizerUrlParser::isGeneralDelimiter(QChar c) {
  switch (c.unicode()) {
    case u'#':
    case u'/':
    case u':':
    case u'?':
    case u'@':
    case u'[':
    case u']':
      return true;
    default:
      return false;
  }
}

bool HrefTokenizerUrlParser::isReserved(QChar c) {
  return isGeneralDelimiter(c) || isSubDelimiter(c);
}

// All three characters must lie inside the range, so "%4" at its end is no escape.
bool HrefTokenizerUrlParser::isPercentEncodedAt(QStringView range, int index) {
  return index >= 0 && index + 2 < range.size() && range[index] == u'%' && isHex(range[index + 1]) &&
         isHex(range[index + 2]);
}

// Tests the form only; which schemes can become links is settled by the expression the tokenizer
// searches with.
bool HrefTokenizerUrlParser::isSchemeValid(QStringView scheme) {
  if (scheme.isEmpty() || !isAsciiAlpha(scheme[0])) {
    return false;
  }
  for (const QChar c : scheme) {
    if (!isAsciiAlpha(c) && !isAsciiDigit(c) && c != u'+' && c != u'-' && c != u'.') {
      return false;
    }
  }
  return true;
}

// An empty text is valid. "/" is not accepted, and readUserInfo() relies on that to tell an "@" in
// the path from one that ends user info.
bool HrefTokenizerUrlParser::isUserInfoValid(QStringView userInfo) {
  int index = 0;
  while (index < userInfo.size()) {
    const QChar c = userInfo[index];
    if (c == u':' || isSubDelimiter(c)) {
      ++index;
    } else if (c == u'%') {
      if (!isPercentEncodedAt(userInfo, index)) {
        return false;
      }
      index += 3;
    } else {
      int length = 1;
      if (!isUnreserved(codePointAt(userInfo, index, &length))) {
        return false;
      }
      index += length;
    }
  }
  return true;
}

// The -1 for no address never equals a size, so it needs no test of its own.
bool HrefTokenizerUrlParser::isIPv4(QStringView text) {
  return ipv4PrefixLength(text) == text.size();
}

bool HrefTokenizerUrlParser::isIPv6(QStringView text) {
  if (text.size() < 2 || text.size() > 45) {
    return false;
  }
  // A group counts as closed once a ':' follows it; the one still being read is known only by
  // groupLength.
  int closedGroups = 0;
  int groupStart = 0;
  int groupLength = 0;
  bool hasDoubleColon = false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (isHex(c)) {
      if (++groupLength > 4) {
        return false;
      }
    } else if (c == u':') {
      if (groupLength > 0) {
        ++closedGroups;
        if (closedGroups >= (hasDoubleColon ? 7 : 8)) {
          return false;
        }
      } else if (i == 0) {
        // A leading ':' is good only as the first half of "::"; the next round then sees the
        // second half and sets hasDoubleColon.
        if (text.size() < 2 || text[1] != u':') {
          return false;
        }
      } else {
        // A ':' without a group before it is the second half of the one "::".
        if (text[i - 1] != u':' || hasDoubleColon) {
          return false;
        }
        hasDoubleColon = true;
      }
      groupLength = 0;
      groupStart = i + 1;
    } else if (c == u'.') {
      const QStringView tail = text.mid(groupStart);
      if (tail.size() < 7 || tail.size() > 15 || !isIPv4(tail)) {
        return false;
      }
      return hasDoubleColon ? closedGroups < 6 : closedGroups == 6;
    } else {
      return false;
    }
  }
  // Without "::" all eight groups must be there: "1:2:3:4:5:6:7:8" closes seven and ends inside
  // the eighth.
  return hasDoubleColon || (closedGroups == 7 && groupLength > 0);
}

bool HrefTokenizerUrlParser::isIPvFuture(QStringView text) {
  if (text.size() < 4 || text[0] != u'v') {
    return false;
  }
  // The form is "v", hex digits, a full stop and then the address, as in "v1.a:b"; index still at
  // 1 after the loop means that no version digit was found.
  int index = 1;
  while (index < text.size() && isHex(text[index])) {
    ++index;
  }
  if (index == 1 || index >= text.size() || text[index] != u'.') {
    return false;
  }
  ++index;
  while (index < text.size()) {
    const QChar c = text[index];
    if (c == u':' || isSubDelimiter(c)) {
      ++index;
      continue;
    }
    int length = 1;
    if (!isUnreserved(codePointAt(text, index, &length))) {
      return false;
    }
    index += length;
  }
  return true;
}

// ---- housekeeping ----

void HrefTokenizerUrlParser::reset() {
  *this = HrefTokenizerUrlParser();
}

// From here on positions count from start and fit an int, because the input is never longer than
// MaxUrlLength.
void HrefTokenizerUrlParser::initInput(QStringView text, qsizetype start) {
  const QStringView input = text.mid(start);
  m_offset = start;
  const qsizetype space = m_lookahead->whiteSpaceFrom(start);
  const qsizetype beforeSpace = (space < 0 ? text.size() : space) - start;
  int end = 0;
  // In the other branch the input has more than MaxUrlLength characters, so reading the one right
  // at the bound stays inside it.
  if (beforeSpace <= MaxUrlLength) {
    end = int(beforeSpace);
  } else {
    // A character that would end behind the bound is cut off with the rest.
    const bool pairAcrossBound = input[MaxUrlLength - 1].isHighSurrogate() && input[MaxUrlLength].isLowSurrogate();
    end = pairAcrossBound ? MaxUrlLength - 1 : MaxUrlLength;
    m_inputCut = true;
  }
  m_text = input.left(end);
  m_input = {0, end};
  m_rest = m_input;
}

// Turns an index in the whole text into a distance from the start of m_rest: with m_offset 10 and
// m_rest.pos 7, 21 becomes 4. A find behind the end of m_rest counts as none. The search must have
// started at m_rest or later, or the result would be negative.
int HrefTokenizerUrlParser::restIndexOf(qsizetype found) const {
  if (found < 0 || found - m_offset >= m_rest.end()) return -1;
  return int(found - m_offset) - m_rest.pos;
}

// Leaves the error state alone, so readPort() can report an error and still keep the URL before
// it.
void HrefTokenizerUrlParser::setUrl(int end) {
  m_url = {m_input.pos, end - m_input.pos};
  if (m_url.len > 0) {
    const QStringView url = view(m_url);
    m_isValidUrl = isPlainUrl(url) || QUrl(url.toString(), QUrl::TolerantMode).isValid();
  }
}

void HrefTokenizerUrlParser::setError(const QString& text) {
  m_hasError = true;
  m_errorText = text;
}

void HrefTokenizerUrlParser::clearError() {
  m_hasError = false;
  m_errorText.clear();
}

// Nothing is checked here: count must not exceed m_rest.len.
void HrefTokenizerUrlParser::removeLeft(int count) {
  m_rest.pos += count;
  m_rest.len -= count;
}

void HrefTokenizerUrlParser::removeRight(int count) {
  m_rest.len -= count;
}

// ---- skippers ----

bool HrefTokenizerUrlParser::skipPchar(int* index, bool allowColon) const {
  // The index counts in m_text, not in m_rest. It moves only on success, which is what ends the
  // loops of the callers.
  const int i = *index;
  const int end = m_rest.end();
  if (i >= end) {
    return false;
  }
  const QChar c = m_text[i];
  if (c == u':') {
    if (!allowColon) {
      return false;
    }
    *index = i + 1;
    return true;
  }
  if (c == u'@' || isSubDelimiter(c)) {
    *index = i + 1;
    return true;
  }
  if (c == u'%') {
    if (!isPercentEncodedAt(m_text.left(end), i)) {
      return false;
    }
    *index = i + 3;
    return true;
  }
  int length = 1;
  if (!isUnreserved(codePointAt(m_text.left(end), i, &length))) {
    return false;
  }
  *index = i + length;
  return true;
}

// An empty segment is allowed; the result only tells whether anything was taken.
bool HrefTokenizerUrlParser::skipPathSegment(int* index) const {
  const int start = *index;
  while (skipPchar(index, true)) {
  }
  return *index != start;
}

bool HrefTokenizerUrlParser::skipPathSegmentNotEmpty(int* index) const {
  return skipPathSegment(index);
}

bool HrefTokenizerUrlParser::skipPathSegmentNotEmptyNoColon(int* index) const {
  const int start = *index;
  while (skipPchar(index, false)) {
  }
  return *index != start;
}

bool HrefTokenizerUrlParser::skipPathSegments(int* index) const {
  const int start = *index;
  // Each round takes at least the '/', so the loop ends, and empty segments as in "/a//b/" are
  // read along.
  while (*index < m_rest.end() && m_text[*index] == u'/') {
    ++*index;
    skipPathSegment(index);
  }
  return *index != start;
}

bool HrefTokenizerUrlParser::skipPathNoScheme(int* index) const {
  if (!skipPathSegmentNotEmptyNoColon(index)) {
    return false;
  }
  skipPathSegments(index);
  return true;
}

// Queries and fragments may hold these two besides what a path segment takes. '#' is not among
// them, so a second '#' ends the fragment.
bool HrefTokenizerUrlParser::skipAdditionalQuerySegmentDelimiters(int* index) const {
  if (*index < m_rest.end() && (m_text[*index] == u'/' || m_text[*index] == u'?')) {
    ++*index;
    return true;
  }
  return false;
}

// ---- readers ----

void HrefTokenizerUrlParser::readTmpQueryAndFragment() {
  enum class Part { BeforeQuery, Query, Fragment };
  Part part = Part::BeforeQuery;
  int cut = -1;
  int index = m_rest.end();
  if (const int mark = restIndexOf(m_lookahead->queryOrFragmentFrom(m_offset + m_rest.pos)); mark >= 0) {
    cut = m_rest.pos + mark;
    const bool isQuery = m_text[cut] == u'?';
    part = isQuery ? Part::Query : Part::Fragment;
    (isQuery ? m_tmpQuery : m_tmpFragment).pos = cut + 1;
    index = cut + 1;
  }
  while (part != Part::BeforeQuery && index < m_rest.end()) {
    const QChar c = m_text[index];
    // Tested before the skippers, which refuse '#' and would end the scan here.
    if (part == Part::Query && c == u'#') {
      m_tmpQuery.len = index - m_tmpQuery.pos;
      part = Part::Fragment;
      m_tmpFragment.pos = index + 1;
      ++index;
      continue;
    }
    if (!skipPchar(&index, true) && !skipAdditionalQuerySegmentDelimiters(&index)) {
      break;
    }
  }
  if (part == Part::Query) {
    m_tmpQuery.len = index - m_tmpQuery.pos;
  } else if (part == Part::Fragment) {
    m_tmpFragment.len = index - m_tmpFragment.pos;
  }
  // The rest loses everything from the mark on, even if the scan stopped early. The ranges stay
  // provisional until parseUrl() sees that the path reached the mark.
  if (cut >= 0) {
    removeRight(m_rest.end() - cut);
  }
}

bool HrefTokenizerUrlParser::readScheme() {
  const int colon = int(rest().indexOf(u':'));
  if (colon < 0) {
    setError(QStringLiteral("Scheme not found"));
    return false;
  }
  m_scheme = {m_rest.pos, colon};
  if (!isSchemeValid(view(m_scheme))) {
    setError(QStringLiteral("Scheme contains invalid characters"));
    return false;
  }
  // The colon goes too, so that readAuthorityStart() finds "//" at the front.
  removeLeft(colon + 1);
  return true;
}

void HrefTokenizerUrlParser::readAuthorityStart() {
  // Such a text begins with the host itself, with no "//" to announce it.
  if (m_wwwMode) {
    m_hasAuthority = true;
    return;
  }
  // Without "//" there is no host, and all that follows the scheme is read as a path.
  if (rest().startsWith(QStringView(u"//"))) {
    m_hasAuthority = true;
    removeLeft(2);
  }
}

void HrefTokenizerUrlParser::readUserInfo() {
  // The search may find an "@" far behind this URL; restIndexOf() drops it.
  const int at = restIndexOf(m_lookahead->atSignFrom(m_offset + m_rest.pos));
  if (at < 0) {
    return;
  }
  const QStringView userInfo = rest().left(at);
  if (!isUserInfoValid(userInfo)) {
    // Then the "@" belongs to the path ("http://host/a@b"): read on as host and path.
    setError(QStringLiteral("User info contains invalid characters"));
    clearError();
    return;
  }
  // The first colon divides the two, later ones belong to the password: "u:p:q@h" gives "u" and
  // "p:q".
  const int colon = int(userInfo.indexOf(u':'));
  if (colon < 0) {
    m_userName = {m_rest.pos, at};
  } else {
    m_userName = {m_rest.pos, colon};
    m_password = {m_rest.pos + colon + 1, at - colon - 1};
  }
  removeLeft(at + 1);
}

bool HrefTokenizerUrlParser::readHost() {
  // A missing host passes here and is refused in readPathAbempty(), which knows whether a path
  // makes up for it.
  if (m_rest.len == 0) {
    return true;
  }
  if (restAt(0) == u'[') {
    return readIPv6OrIPvFuture();
  }
  // Tried before the name, since digits and full stops would also pass as one.
  if (readIPv4()) {
    return true;
  }
  return readRegName();
}

bool HrefTokenizerUrlParser::readIPv6OrIPvFuture() {
  const int close = restIndexOf(m_lookahead->closingBracketFrom(m_offset + m_rest.pos));
  if (close < 0) {
    setError(QStringLiteral("IPv6 enclosing bracket not found"));
    return false;
  }
  const QStringView literal = rest().mid(1, close - 1);
  if (isIPv6(literal)) {
    m_isIPv6 = true;
  } else if (isIPvFuture(literal)) {
    m_isIPvFuture = true;
  } else {
    setError(QStringLiteral("Invalid IPv6 or IPvFuture"));
    return false;
  }
  // The range keeps the brackets, though the tests saw only what is between them: "[::1]" gives a
  // host of length 5.
  m_host = {m_rest.pos, close + 1};
  removeLeft(close + 1);
  return true;
}

bool HrefTokenizerUrlParser::readIPv4() {
  const int length = ipv4PrefixLength(rest());
  if (length < 0) {
    return false;
  }
  // The address must be the whole host: "1.2.3.4.example" is left for readRegName(), with m_rest
  // untouched.
  if (length < m_rest.len && restAt(length) != u'/' && restAt(length) != u':') {
    return false;
  }
  m_host = {m_rest.pos, length};
  removeLeft(length);
  return true;
}

bool HrefTokenizerUrlParser::readRegName() {
  const QStringView text = rest();
  int index = 0;
  // One character beyond the longest name tells a name that is too long.
  while (index < text.size() && index <= MaxRegNameLength) {
    const QChar c = text[index];
    if (isAsciiAlpha(c) || isAsciiDigit(c) || isRegNameFullStop(c) || c == u'-' || c == u'_') {
      ++index;
    } else if (c == u'%') {
      if (!isPercentEncodedAt(text, index)) {
        break;
      }
      index += 3;
    } else if (c.unicode() >= 0x80) {
      int length = 1;
      if (!QChar::isLetterOrNumber(codePointAt(text, index, &length))) {
        break;
      }
      index += length;
    } else {
      break;
    }
  }
  if (index == 0) {
    return true;
  }
  if (index > MaxRegNameLength) {
    setError(QStringLiteral("Host name too long"));
    return false;
  }
  const QStringView name = text.left(index);
  // Names that are not plain, such as those with escapes, are left for QUrl to judge.
  if (!isPlainHostName(name)) {
    QUrl probe;
    probe.setHost(name.toString(), QUrl::TolerantMode);
    if (!probe.isValid()) {
      setError(probe.errorString());
      return false;
    }
  }
  m_host = {m_rest.pos, index};
  removeLeft(index);
  return true;
}

bool HrefTokenizerUrlParser::readPort() {
  if (m_rest.len == 0 || restAt(0) != u':') {
    return true;
  }
  const int colon = m_rest.pos;
  int index = 1;
  int value = 0;
  while (index < m_rest.len) {
    const QChar c = restAt(index);
    if (isAsciiDigit(c)) {
      value = value * 10 + toNumber(c);
      // Tested after each digit, so value never passes 655359 and cannot overflow on a long run of
      // digits.
      if (value > kMaxPort) {
        setError(QStringLiteral("Port value exceeds maximum"));
        setUrl(colon);
        return false;
      }
      ++index;
      continue;
    }
    int length = 1;
    if (c == u'_' || QChar::isLetter(codePointAt(rest(), index, &length))) {
      setError(QStringLiteral("Port not a number"));
      setUrl(colon);
      return false;
    }
    break;
  }
  m_port = {colon + 1, index - 1};
  removeLeft(index);
  return true;
}

bool HrefTokenizerUrlParser::readPathAbempty() {
  int index = m_rest.pos;
  skipPathSegments(&index);
  if (index == m_rest.pos) {
    if (m_host.len == 0) {
      setError(QStringLiteral("Path after empty authority is empty or doesn't start with '/'"));
      return false;
    }
    return true;
  }
  m_path = {m_rest.pos, index - m_rest.pos};
  removeLeft(index - m_rest.pos);
  return true;
}

bool HrefTokenizerUrlParser::readPathAbsolute() {
  if (m_rest.len == 0 || restAt(0) != u'/') {
    return false;
  }
  int index = m_rest.pos + 1;
  // A lone "/" is a whole path, so an empty first segment is no failure.
  if (skipPathSegmentNotEmpty(&index)) {
    skipPathSegments(&index);
  }
  m_path = {m_rest.pos, index - m_rest.pos};
  removeLeft(index - m_rest.pos);
  return true;
}

bool HrefTokenizerUrlParser::readPathRootless() {
  int index = m_rest.pos;
  // On failure m_rest is unchanged, so the URL ends right after the scheme's colon.
  if (!skipPathSegmentNotEmpty(&index)) {
    return false;
  }
  skipPathSegments(&index);
  m_path = {m_rest.pos, index - m_rest.pos};
  removeLeft(index - m_rest.pos);
  return true;
}

bool HrefTokenizerUrlParser::readPath() {
  if (m_hasAuthority) {
    return readPathAbempty();
  }
  // Neither form matching is no error: the URL then ends where the unread part begins.
  if (!readPathAbsolute()) {
    readPathRootless();
  }
  return true;
}

}  // namespace href_tokenizer_impl
