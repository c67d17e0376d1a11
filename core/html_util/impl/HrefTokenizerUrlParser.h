#pragma once
// Reads the URL that starts at a candidate position, following the generic URI syntax of RFC 3986,
// and tells where it ends. Error texts stay inside: a failed candidate is simply no link.
#include <QString>
#include <QStringView>

#include "core/html_util/impl/ForwardSearch.h"

namespace href_tokenizer_impl {

// Where the characters lie that the reading of a URL looks ahead for, in the whole text that its
// candidates are read from.
class UrlLookahead {
 public:
  explicit UrlLookahead(QStringView text);

  // White space ends a URL: QChar::isSpace, which holds for no surrogate and no character outside
  // the basic plane.
  qsizetype whiteSpaceFrom(qsizetype position) { return m_whiteSpace.from(position); }
  // '?' or '#'.
  qsizetype queryOrFragmentFrom(qsizetype position) { return m_queryOrFragment.from(position); }
  qsizetype atSignFrom(qsizetype position) { return m_atSign.from(position); }
  qsizetype closingBracketFrom(qsizetype position) { return m_closingBracket.from(position); }

 private:
  using Find = qsizetype (*)(QStringView, qsizetype);
  ForwardSearch<Find> m_whiteSpace;
  ForwardSearch<Find> m_queryOrFragment;
  ForwardSearch<Find> m_atSign;
  ForwardSearch<Find> m_closingBracket;
};

// Position and length inside the parser's input; a null range (pos < 0) marks an absent part.
struct TextRange {
  int pos = -1;
  int len = 0;

  bool isNull() const { return pos < 0; }
  int end() const { return pos + len; }
};

class HrefTokenizerUrlParser {
 public:
  // A text can hold a candidate every few characters, and reading one looks ahead as far as its
  // URL may go: the look-ahead is bounded, or a long text without white space would take time in
  // the square of its length. A URL that would run on beyond this many UTF-16 units is no link.
  static constexpr int MaxUrlLength = 2048;
  // The longest name a DNS host can have, in characters; a longer registered name is no host.
  static constexpr int MaxRegNameLength = 253;

  // The input runs from the candidate's start to the end of the whole text. Returns whether a
  // valid URL was read without error; urlRange() and isValidUrl() hold the answer in any case
  // (a URL cut before a bad port is still a URL).
  bool parseUrl(QStringView input, bool wwwMode);
  // The same for the candidate at `start` of the whole text, whose look-ahead serves the
  // candidates of the text one after the other. Ranges are relative to `start`.
  bool parseUrl(QStringView text, qsizetype start, bool wwwMode, UrlLookahead* lookahead);

  TextRange urlRange() const { return m_url; }
  bool isValidUrl() const { return m_isValidUrl; }
  // The URL would run on beyond MaxUrlLength (and so is no URL).
  bool isTooLong() const { return m_isTooLong; }
  bool hasError() const { return m_hasError; }
  const QString& errorText() const { return m_errorText; }

  QStringView scheme() const { return view(m_scheme); }
  QStringView userName() const { return view(m_userName); }
  QStringView password() const { return view(m_password); }
  QStringView host() const { return view(m_host); }
  QStringView port() const { return view(m_port); }
  QStringView path() const { return view(m_path); }
  QStringView query() const { return view(m_query); }
  QStringView fragment() const { return view(m_fragment); }
  bool isIPv6Host() const { return m_isIPv6; }
  bool isIPvFutureHost() const { return m_isIPvFuture; }

  // Character tests.
  static bool isAsciiAlpha(QChar c);
  static bool isAsciiDigit(QChar c);
  static bool isHex(QChar c);
  static int toNumber(QChar digit);
  static bool isUnreserved(char32_t codePoint);
  static bool isSubDelimiter(QChar c);
  static bool isGeneralDelimiter(QChar c);
  static bool isReserved(QChar c);
  static bool isPercentEncodedAt(QStringView range, int index);
  static bool isSchemeValid(QStringView scheme);
  static bool isUserInfoValid(QStringView userInfo);
  static bool isIPv4(QStringView text);
  static bool isIPv6(QStringView text);
  static bool isIPvFuture(QStringView text);

 private:
  void reset();
  void initInput(QStringView text, qsizetype start);

  void readTmpQueryAndFragment();
  bool readScheme();
  void readAuthorityStart();
  void readUserInfo();
  bool readHost();
  bool readIPv6OrIPvFuture();
  bool readIPv4();
  bool readRegName();
  bool readPort();
  bool readPathAbempty();
  bool readPathAbsolute();
  bool readPathRootless();
  bool readPath();

  // Each moves *index past one production inside the part not yet read and tells whether it moved.
  bool skipPchar(int* index, bool allowColon) const;
  bool skipPathSegment(int* index) const;
  bool skipPathSegmentNotEmpty(int* index) const;
  bool skipPathSegmentNotEmptyNoColon(int* index) const;
  bool skipPathSegments(int* index) const;
  bool skipPathNoScheme(int* index) const;
  bool skipAdditionalQuerySegmentDelimiters(int* index) const;

  void setUrl(int end);
  void setError(const QString& text);
  void clearError();
  QStringView mid(int pos, int len) const { return m_text.mid(pos, len); }
  QStringView view(TextRange range) const { return range.isNull() ? QStringView() : mid(range.pos, range.len); }
  QStringView rest() const { return view(m_rest); }
  // The index in the part not yet read of what the look-ahead found (an index of its text), or -1
  // when it lies behind that part or nothing was found.
  int restIndexOf(qsizetype found) const;
  QChar restAt(int offset) const { return m_text[m_rest.pos + offset]; }
  void removeLeft(int count);
  void removeRight(int count);

  // The input: the whole text from the candidate's start, cut at its end.
  QStringView m_text;
  // Where m_text starts in the text of the look-ahead.
  qsizetype m_offset = 0;
  UrlLookahead* m_lookahead = nullptr;
  TextRange m_input;
  TextRange m_rest;
  TextRange m_tmpQuery;
  TextRange m_tmpFragment;
  TextRange m_url;
  TextRange m_scheme;
  TextRange m_userName;
  TextRange m_password;
  TextRange m_host;
  TextRange m_port;
  TextRange m_path;
  TextRange m_query;
  TextRange m_fragment;
  // The input was cut at MaxUrlLength before its end or white space.
  bool m_inputCut = false;
  bool m_isTooLong = false;
  bool m_wwwMode = false;
  bool m_hasAuthority = false;
  bool m_isIPv6 = false;
  bool m_isIPvFuture = false;
  bool m_isValidUrl = false;
  bool m_hasError = false;
  QString m_errorText;
};

}  // namespace href_tokenizer_impl
