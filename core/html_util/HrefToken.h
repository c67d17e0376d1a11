#pragma once
// One stretch of a plain text: ordinary text or a link that the message view turns into an anchor.
#include <QString>

class QUrl;

class HrefToken {
 public:
  enum HrefTokenType : int {
    TypeTextNormal = 0,
    TypeUrl = 1,           // a URL with one of the detected schemes
    TypeWwwUrl = 2,        // "www." (or "ww" and a digit) host without a scheme
    TypeEmailAddress = 3,
  };

  HrefToken() = default;
  HrefToken(HrefTokenType type, const QString& text, int startIndex);

  HrefTokenType type() const { return m_type; }
  const QString& text() const { return m_text; }
  int startIndex() const { return m_startIndex; }
  // Exclusive.
  int endIndex() const { return m_startIndex + int(m_text.size()); }
  bool isLink() const { return m_type != TypeTextNormal; }

  // The target a link opens: www addresses get "http://", e-mail addresses "mailto:".
  QUrl toUrl() const;
  // toUrl().toString(), without a QUrl made for a target that QUrl would print as it is.
  QString toUrlString() const;
  QString toHtml() const;
  QString toHtml(const QString& color) const;
  QString toString() const;

  bool operator==(const HrefToken& other) const;
  bool operator!=(const HrefToken& other) const { return !(*this == other); }

 private:
  HrefTokenType m_type = TypeTextNormal;
  QString m_text;
  int m_startIndex = 0;
};
