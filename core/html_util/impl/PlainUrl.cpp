#include "core/html_util/impl/PlainUrl.h"

#include "core/html_util/impl/HrefTokenizerUrlParser.h"

namespace href_tokenizer_impl {

namespace {

constexpr qsizetype kMaxLabelLength = 63;
constexpr qsizetype kMaxHostLength = 253;
// The schemes links are detected with are short; a longer run of letters is no scheme of theirs.
constexpr qsizetype kMaxSchemeLength = 10;

bool isLowercaseLetter(char16_t c) { return c >= u'a' && c <= u'z'; }
bool isUppercaseLetter(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Characters of a path, query or fragment that QUrl keeps as they are when it reads tolerantly
// and prints them: unreserved ones and the delimiters that mean the same wherever they stand.
// '%' (QUrl decodes or repairs escapes), brackets, quotes other than the apostrophe, and all
// outside ASCII are left to QUrl.
bool isPlainRestCharacter(char16_t c) {
  if (c >= 0x80) return false;
  if (HrefTokenizerUrlParser::isUnreserved(c) || HrefTokenizerUrlParser::isSubDelimiter(QChar(c))) return true;
  return c == u':' || c == u'@' || c == u'/' || c == u'?';
}

// The path, query and fragment after the host (or the scheme): plain characters and at most one
// '#' (a second one QUrl escapes).
bool isPlainRest(QStringView rest, bool colonAllowed) {
  bool fragment = false;
  for (const QChar ch : rest) {
    const char16_t c = ch.unicode();
    if (c == u'#') {
      if (fragment) return false;
      fragment = true;
    } else if (!isPlainRestCharacter(c) || (c == u':' && !colonAllowed)) {
      return false;
    }
  }
  return true;
}

bool isPlainHostName(QStringView host, bool lowercaseOnly) {
  if (host.isEmpty() || host.size() > kMaxHostLength) return false;
  qsizetype labelStart = 0;
  for (qsizetype i = 0; i <= host.size(); ++i) {
    if (i == host.size() || host[i] == u'.') {
      const QStringView label = host.sliced(labelStart, i - labelStart);
      // "--" also rules out IDNA labels ("xn--"), which QUrl decodes.
      if (label.isEmpty() || label.size() > kMaxLabelLength || label.front() == u'-' || label.back() == u'-' ||
          label.contains(u"--"))
        return false;
      // QUrl reads a name of numbers only as an IPv4 address, in decimal, octal or hexadecimal
      // ("0x7f" is 0.0.0.127): a last label that starts with a letter is no number.
      if (i == host.size()) {
        const char16_t first = label.front().unicode();
        return isLowercaseLetter(first) || isUppercaseLetter(first);
      }
      labelStart = i + 1;
      continue;
    }
    const char16_t c = host[i].unicode();
    const bool letter = isLowercaseLetter(c) || (!lowercaseOnly && isUppercaseLetter(c));
    if (!letter && !isDigit(c) && c != u'-') return false;
  }
  return false;
}

// A lowercase host name up to the first '/', '?' or '#', and a plain rest after it.
bool isPlainHostAndRest(QStringView text, bool colonAllowed) {
  qsizetype hostEnd = 0;
  while (hostEnd < text.size() && text[hostEnd] != u'/' && text[hostEnd] != u'?' && text[hostEnd] != u'#') ++hostEnd;
  return isPlainHostName(text.first(hostEnd), true) && isPlainRest(text.sliced(hostEnd), colonAllowed);
}

}  // namespace

bool isPlainHostName(QStringView host) { return isPlainHostName(host, false); }

bool isPlainUrl(QStringView text) {
  qsizetype schemeEnd = 0;
  while (schemeEnd < text.size() && schemeEnd <= kMaxSchemeLength && isLowercaseLetter(text[schemeEnd].unicode()))
    ++schemeEnd;
  if (schemeEnd == 0 || schemeEnd >= text.size() || text[schemeEnd] != u':') return isPlainHostAndRest(text, false);
  if (schemeEnd > kMaxSchemeLength) return false;
  const QStringView rest = text.sliced(schemeEnd + 1);
  if (rest.startsWith(u"//")) return isPlainHostAndRest(rest.sliced(2), true);
  // A path of its own (mailto:ann@example.com).
  return !rest.isEmpty() && rest.front() != u'/' && isPlainRest(rest, true);
}

}  // namespace href_tokenizer_impl
