#include "core/safe_picture/impl/SvgRewriting.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "core/safe_picture/impl/PictureContent.h"

namespace safe_picture_impl {

namespace {

bool isNameCharacter(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'); }

bool startsAt(const QString& text, qsizetype at, QLatin1String word) {
  return QStringView(text).sliced(at).startsWith(word, Qt::CaseInsensitive);
}

// "url(" as a function of its own, not the end of a longer name.
bool isUrlFunctionAt(const QString& text, qsizetype at) {
  return startsAt(text, at, QLatin1String("url(")) && (at == 0 || !isNameCharacter(text.at(at - 1)));
}

QString withoutComments(const QString& css) {
  QString out;
  out.reserve(css.size());
  for (qsizetype at = 0; at < css.size();) {
    const qsizetype start = css.indexOf(QLatin1String("/*"), at);
    if (start < 0) {
      out += QStringView(css).sliced(at);
      break;
    }
    out += QStringView(css).sliced(at, start - at);
    const qsizetype end = css.indexOf(QLatin1String("*/"), start + 2);
    if (end < 0) break;
    out += QLatin1Char(' ');
    at = end + 2;
  }
  return out;
}

// The index just past the quoted string that starts at `at`, or the length of the text when it
// is not closed.
qsizetype pastString(const QString& text, qsizetype at) {
  const qsizetype end = text.indexOf(text.at(at), at + 1);
  return end < 0 ? text.size() : end + 1;
}

// Reads the url() at `at`: its target, and the index just past it (the length of the text when it
// is not closed, which makes the rest of the text part of it).
qsizetype readUrl(const QString& text, qsizetype at, QString* target) {
  qsizetype i = at + 4;
  while (i < text.size() && text.at(i).isSpace()) ++i;
  if (i < text.size() && (text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\''))) {
    const qsizetype end = pastString(text, i);
    *target = text.mid(i + 1, end - i - 2);
    i = end;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    if (i >= text.size() || text.at(i) != QLatin1Char(')')) {
      target->clear();
      return text.size();
    }
    return i + 1;
  }
  const qsizetype close = text.indexOf(QLatin1Char(')'), i);
  if (close < 0) {
    target->clear();
    return text.size();
  }
  *target = text.mid(i, close - i).trimmed();
  return close + 1;
}

QString urlReplacement(const QString& target) {
  const QString link = insideLink(target);
  return link.isEmpty() ? QStringLiteral("none") : QStringLiteral("url(") + link + QLatin1Char(')');
}

// Where rewritten() may have to do more than copy.
bool mayStartSomething(QChar c, bool isStyleSheet) {
  return c == QLatin1Char('u') || c == QLatin1Char('U') ||
         (isStyleSheet && (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('@')));
}

// url() replaced; quoted strings copied whole (their text names nothing by itself), and @import
// rules dropped when `isStyleSheet`.
QString rewritten(const QString& text, bool isStyleSheet) {
  QString out;
  out.reserve(text.size());
  for (qsizetype at = 0; at < text.size();) {
    qsizetype plain = at;
    while (plain < text.size() && !mayStartSomething(text.at(plain), isStyleSheet)) ++plain;
    if (plain > at) {
      out += QStringView(text).sliced(at, plain - at);
      at = plain;
      continue;
    }
    const QChar c = text.at(at);
    if (isStyleSheet && (c == QLatin1Char('"') || c == QLatin1Char('\''))) {
      const qsizetype end = pastString(text, at);
      out += text.mid(at, end - at);
      at = end;
    } else if (isStyleSheet && c == QLatin1Char('@') && startsAt(text, at, QLatin1String("@import"))) {
      // To the end of the rule: a ";" outside strings, or the end of the text.
      qsizetype i = at + 7;
      while (i < text.size() && text.at(i) != QLatin1Char(';'))
        i = (text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\'')) ? pastString(text, i) : i + 1;
      at = i + 1;
    } else if (isUrlFunctionAt(text, at)) {
      QString target;
      at = readUrl(text, at, &target);
      out += urlReplacement(target);
    } else {
      out += c;
      ++at;
    }
  }
  return out;
}

}  // namespace

QString styleWithoutOutsideReferences(const QString& css) {
  const QString text = withoutComments(css);
  if (text.contains(QLatin1Char('\\'))) return QString();
  return rewritten(text, true);
}

QString urlsWithoutOutsideReferences(const QString& value) {
  if (!value.contains(QLatin1String("url("), Qt::CaseInsensitive)) return value;
  return rewritten(value, false);
}

QString insideLink(const QString& href) {
  const QString link = href.trimmed();
  if (link.size() < 2 || link.at(0) != QLatin1Char('#')) return QString();
  for (qsizetype i = 1; i < link.size(); ++i) {
    const QChar c = link.at(i);
    if (c.isSpace() || c == QLatin1Char('#') || c == QLatin1Char('(') || c == QLatin1Char(')') ||
        c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\'))
      return QString();
  }
  return link;
}

QString rasterDataUrl(const QString& href, qint64* pixels) {
  if (pixels) *pixels = 0;
  const QString url = href.trimmed();
  if (!url.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) return QString();
  const qsizetype comma = url.indexOf(QLatin1Char(','));
  if (comma < 0) return QString();
  const QString header = url.mid(5, comma - 5);
  const QByteArray payload = QByteArray::fromPercentEncoding(url.mid(comma + 1).toUtf8());
  const QByteArray bytes =
      header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive) ? QByteArray::fromBase64(payload) : payload;
  const Content content = contentOf(bytes);
  if (content.kind != ContentKind::OtherImage) return QString();
  if (pixels) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, content.format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isValid()) *pixels = qint64(size.width()) * size.height();
  }
  // Written anew, so that the SVG decoder (which takes what follows the last "base64," and guesses
  // its format) reads exactly the bytes judged here.
  return QStringLiteral("data:image/") + QString::fromLatin1(content.format) + QStringLiteral(";base64,") +
         QString::fromLatin1(bytes.toBase64());
}

}  // namespace safe_picture_impl
