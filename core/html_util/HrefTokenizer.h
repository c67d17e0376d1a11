#pragma once
// Cuts a plain text into ordinary text and links (URLs with a scheme, "www." addresses, e-mail
// addresses). Text that already is an HTML anchor stays ordinary text.
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <utility>

#include "core/html_util/HrefToken.h"

class HrefTokenizer {
 public:
  HrefTokenizer();

  // Tokens in order, covering the whole text without gaps or overlaps; empty for an empty text.
  QList<HrefToken> tokenize(const QString& text) const;
  // The links of tokenize() alone, in order: the ordinary text between them is not copied out.
  QList<HrefToken> links(const QString& text) const;

  // Steps of tokenize(), working on the text of the current call.
  QList<HrefToken> findTokens(const QRegularExpression& regExp) const;
  // Both lists ascend by start index; erases every token of `tokens` that overlaps a reference token.
  static void removeIntersectingTokens(const QList<HrefToken>& reference, QList<HrefToken>* tokens);
  QList<HrefToken> makeResultingTokens(const QList<HrefToken>& urlTokens,
                                       const QList<HrefToken>& emailTokens) const;

 private:
  // The URL and e-mail tokens of the text, without those inside anchors or URLs.
  std::pair<QList<HrefToken>, QList<HrefToken>> linkTokens(const QString& text) const;

  QRegularExpression m_urlStartRegExp;
  QRegularExpression m_emailAddressRegExp;
  QRegularExpression m_htmlLinkRegExp;
  mutable QString m_text;
  // m_text as the searches read it (see matchableText).
  mutable QString m_subject;
};
