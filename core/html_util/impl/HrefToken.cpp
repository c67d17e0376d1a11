/*
 * Turns a piece of tokenized text into a URL, a URL string or HTML. The type decides what is put
 * before the text to make a full address, and plain text gives no link. toUrl() and toUrlString()
 * choose that address in separate switches, so a change to one belongs in the other as well; both
 * toHtml() forms build on toUrlString().
 */
#include "core/html_util/HrefToken.h"

#include <QDebug>
#include <QUrl>

#include "core/html_util/impl/PlainUrl.h"

namespace {

const QLatin1String kMailtoPrefix("mailto:");

}  // namespace

HrefToken::HrefToken(HrefTokenType type, const QString& text, int startIndex)
    : m_type(type), m_text(text), m_startIndex(startIndex) {}

QUrl HrefToken::toUrl() const {
  switch (m_type) {
    case TypeTextNormal:
      return QUrl();
    case TypeUrl:
      return QUrl(m_text, QUrl::TolerantMode);
    case TypeWwwUrl:
      return QUrl(QStringLiteral("http://") + m_text, QUrl::TolerantMode);
    case TypeEmailAddress:
      if (m_text.startsWith(kMailtoPrefix, Qt::CaseInsensitive)) {
        return QUrl(m_text, QUrl::TolerantMode);
      }
      return QUrl(kMailtoPrefix + m_text, QUrl::TolerantMode);
  }
  qWarning() << "Unexpected HrefTokenType:" << int(m_type);
  return QUrl();
}

QString HrefToken::toUrlString() const {
  QString target;
  switch (m_type) {
    case TypeUrl:
      target = m_text;
      break;
    case TypeWwwUrl:
      target = QStringLiteral("http://") + m_text;
      break;
    case TypeEmailAddress:
      target = m_text.startsWith(kMailtoPrefix, Qt::CaseInsensitive) ? m_text : kMailtoPrefix + m_text;
      break;
    case TypeTextNormal:
    default:
      return toUrl().toString();
  }
  // A plain URL is returned as it stands, which spares building a QUrl; others get the spelling
  // QUrl gives them.
  return href_tokenizer_impl::isPlainUrl(target) ? target : QUrl(target, QUrl::TolerantMode).toString();
}

QString HrefToken::toHtml() const {
  if (m_type == TypeTextNormal) {
    return m_text.toHtmlEscaped();
  }
  // One pass of arg(): a "%2" inside the URL is never taken for a placeholder.
  return QStringLiteral("<a href=\"%1\">%2</a>").arg(toUrlString().toHtmlEscaped(), m_text.toHtmlEscaped());
}

QString HrefToken::toHtml(const QString& color) const {
  if (m_type == TypeTextNormal) {
    return m_text.toHtmlEscaped();
  }
  return QStringLiteral("<a style=\"color:%1\" href=\"%2\">%3</a>")
      .arg(color, toUrlString().toHtmlEscaped(), m_text.toHtmlEscaped());
}

// The start index is left out, so tokens that differ only in their place print alike.
QString HrefToken::toString() const {
  QString typeName;
  switch (m_type) {
    case TypeTextNormal:
      typeName = QStringLiteral("TypeTextNormal");
      break;
    case TypeUrl:
      typeName = QStringLiteral("TypeUrl");
      break;
    case TypeWwwUrl:
      typeName = QStringLiteral("TypeWwwUrl");
      break;
    case TypeEmailAddress:
      typeName = QStringLiteral("TypeEmailAddress");
      break;
    default:
      qCritical() << "Unexpected m_type value";
      typeName = QStringLiteral("TypeTextNormal");
      break;
  }
  return QStringLiteral("HrefToken[m_type=") + typeName + QStringLiteral(", m_text=\"") + m_text +
         QStringLiteral("\"]");
}

// The place counts too: the same link found twice in a text gives two unequal tokens.
bool HrefToken::operator==(const HrefToken& other) const {
  return m_type == other.m_type && m_startIndex == other.m_startIndex && m_text == other.m_text;
}
