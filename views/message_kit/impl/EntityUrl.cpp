#include "views/message_kit/EntityUrl.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStringBuilder>
#include <QUrl>

#include "core/html_util/HrefToken.h"

namespace {

const QString QueldaScheme = QStringLiteral("quelda");
const QString QueldaSchemePrefix = QStringLiteral("quelda:");
// Both are matched to the path's very end, which "$" is not: it also matches before a last line
// feed, and "/user/5" followed by an encoded line feed would read as the user's link.
const QString StrongQueldaUrlPathPattern = QStringLiteral("/?(user|room|message|attachment)/(\\d+)/?");
const QString SoftQueldaUrlPathPattern = QStringLiteral("/?(user|room|message|attachment)/(\\d+)/?(.*?)");
// The scheme, the empty authority and the path up to the id and its optional slash, as written.
const QString RawQueldaLinkHeadPattern = QStringLiteral("^quelda:(?://)?/?(?:user|room|message|attachment)/\\d+/?");

// Compiled once rather than at every link looked at.
const QRegularExpression& strongPathExpression() {
  static const QRegularExpression expression(QRegularExpression::anchoredPattern(StrongQueldaUrlPathPattern));
  return expression;
}

const QRegularExpression& softPathExpression() {
  // Whatever follows the id is cut off, line breaks as any other text.
  static const QRegularExpression expression(QRegularExpression::anchoredPattern(SoftQueldaUrlPathPattern),
                                             QRegularExpression::DotMatchesEverythingOption);
  return expression;
}

const QRegularExpression& rawLinkHeadExpression() {
  static const QRegularExpression expression(RawQueldaLinkHeadPattern, QRegularExpression::CaseInsensitiveOption);
  return expression;
}

text_message_view_kit::EntityUrl::EntityType entityTypeOfWord(const QString& word) {
  using text_message_view_kit::EntityUrl;
  if (word == QLatin1String("user")) return EntityUrl::User;
  if (word == QLatin1String("room")) return EntityUrl::Room;
  if (word == QLatin1String("message")) return EntityUrl::Message;
  if (word == QLatin1String("attachment")) return EntityUrl::Attachment;
  return EntityUrl::None;
}

}  // namespace

namespace text_message_view_kit {

QString EntityUrl::toUrlString() const {
  QLatin1String word;
  switch (m_entityType) {
    case User:
      word = QLatin1String("user");
      break;
    case Room:
      word = QLatin1String("room");
      break;
    case Message:
      word = QLatin1String("message");
      break;
    case Attachment:
      word = QLatin1String("attachment");
      break;
    case None:
      return QString();
    default:
      qCritical() << "Unhandled case:" << qint32(m_entityType);
      return QString();
  }
  // Joined at once rather than piece by piece: every mention shown makes one.
  return QString(QLatin1String("quelda:///") % word % QLatin1Char('/') % QString::number(m_entityId));
}

EntityUrl EntityUrl::fromUrl(const QUrl& url) {
  if (!url.isValid() || !isSchemeValid(url)) return EntityUrl();
  const QRegularExpressionMatch match =
      strongPathExpression().match(url.path(QUrl::FullyDecoded));
  if (!match.hasMatch()) return EntityUrl();
  bool ok = false;
  const qint64 id = match.captured(2).toLongLong(&ok, 10);
  if (!ok) {
    qCritical() << "Bad referenced entity id: " << match.captured(2);
    return EntityUrl();
  }
  return EntityUrl(entityTypeOfWord(match.captured(1)), id);
}

bool EntityUrl::isSchemeValid(const QUrl& url) { return url.scheme() == QueldaScheme; }

void EntityUrl::processQueldaUrlInHrefToken(HrefToken* token) {
  if (token == nullptr || token->type() != HrefToken::TypeUrl) return;
  // A URL of another scheme is not parsed here: the caller parses every link once already.
  if (!token->text().startsWith(QueldaSchemePrefix, Qt::CaseInsensitive)) return;
  const QUrl url = token->toUrl();
  if (!isSchemeValid(url)) return;
  const QRegularExpressionMatch match =
      softPathExpression().match(url.path(QUrl::FullyDecoded));
  if (!match.hasMatch()) return;
  const qsizetype trailing = match.capturedLength(3);
  if (trailing <= 0) return;
  const QString& text = token->text();
  qsizetype kept = text.size() - trailing;
  if (!text.endsWith(match.captured(3))) {
    // The trailing path text is followed by a query or fragment, or was percent-encoded: cutting
    // its decoded length off the end would cut elsewhere. Cut right after the id instead.
    const QRegularExpressionMatch raw = rawLinkHeadExpression().match(text);
    if (!raw.hasMatch()) return;
    kept = raw.capturedEnd();
  }
  *token = HrefToken(token->type(), text.left(kept), token->startIndex());
}

}  // namespace text_message_view_kit
