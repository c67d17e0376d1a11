#include "model_types/ThumbnailPictureSize.h"

#include <QRegularExpression>

QString ThumbnailPictureSize::textKey() {
  return QStringLiteral("PictureSize");
}

QString ThumbnailPictureSize::toText(const QSize& pictureSize) {
  return QStringLiteral("%1x%2").arg(pictureSize.width()).arg(pictureSize.height());
}

QSize ThumbnailPictureSize::fromText(const QString& text) {
  // Anchored at the text's very end, which "$" is not: it also takes a line feed after the height.
  static const QRegularExpression form(
      QRegularExpression::anchoredPattern(QStringLiteral("([1-9][0-9]{0,6})x([1-9][0-9]{0,6})")));
  const QRegularExpressionMatch match = form.match(text);
  if (!match.hasMatch()) return QSize();
  const int width = match.captured(1).toInt();
  const int height = match.captured(2).toInt();
  if (width > MaxSide || height > MaxSide) return QSize();
  return QSize(width, height);
}
