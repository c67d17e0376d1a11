#include "view_util/PlaceholderDrawer.h"

#include <QDebug>
#include <QHash>
#include <QPainter>
#include <QStringView>

#include <array>

#include "look/TagDrawer.h"

namespace {

constexpr int kMaxInitials = 3;

constexpr std::array<QRgb, 20> kPlaceholderTagColors{
    0xA695E7, 0x7BC862, 0xFAA774, 0x6EC9CB, 0x65AADD, 0xE17076, 0xEE7AAE, 0xEEBA7A, 0x627BC8, 0x62C8AF,
    0x9865DD, 0x7EB77F, 0x7E9AB7, 0xB77EB6, 0xB79C7E, 0x95969E, 0x9E9D95, 0x1B9AAA, 0xC17767, 0xB1C167,
};

// Letters, decimal digits and white space of the name as code points, so that letters outside
// the basic plane stay whole.
QList<char32_t> placeholderKeptCodePoints(const QString& name) {
  QList<char32_t> kept;
  for (char32_t codePoint : name.toUcs4()) {
    if (QChar::isLetter(codePoint) || QChar::isDigit(codePoint) || QChar::isSpace(codePoint))
      kept.append(codePoint);
  }
  return kept;
}

}  // namespace

QString PlaceholderDrawer::abbreviated(const QString& name) {
  const QList<char32_t> kept = placeholderKeptCodePoints(name);
  QList<char32_t> initials;
  for (char32_t codePoint : kept) {
    if (QChar::category(codePoint) == QChar::Letter_Uppercase || QChar::isDigit(codePoint)) {
      initials.append(codePoint);
      if (initials.size() == kMaxInitials)
        return QString::fromUcs4(initials.constData(), initials.size());
    }
  }
  // Fewer than three capitals and digits: the first character of each word instead.
  initials.clear();
  bool isWordStart = true;
  for (char32_t codePoint : kept) {
    if (QChar::isSpace(codePoint)) {
      isWordStart = true;
      continue;
    }
    if (isWordStart) {
      initials.append(codePoint);
      if (initials.size() == kMaxInitials)
        break;
    }
    isWordStart = false;
  }
  return QString::fromUcs4(initials.constData(), initials.size());
}

QColor PlaceholderDrawer::tagBgColor(const QString& name) {
  const size_t index = qHash(QStringView(name), size_t(0)) % kPlaceholderTagColors.size();
  return QColor::fromRgb(kPlaceholderTagColors.at(index));
}

QImage PlaceholderDrawer::draw(const QString& name, const QSize& imageSize, const QImage& picture) {
  if (imageSize.width() < 0 || imageSize.height() < 0) {
    qWarning() << "Wrong imageSize:" << imageSize;
    return QImage();
  }
  TagDrawer tag;
  tag.setText(abbreviated(name));
  if (picture.isNull()) {
    tag.bgColor = tagBgColor(name);
  } else {
    tag.bgColor = QColor();
    tag.image = picture;
  }
  tag.setMaxWidth(imageSize.width());
  tag.setHeight(imageSize.height());
  tag.setStrokeSize(0);
  tag.setShadowSize(0);
  const QImage tagImage = tag.toImage();
  QImage result(imageSize, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.drawImage((result.width() - tagImage.width()) / 2, (result.height() - tagImage.height()) / 2, tagImage);
  return result;
}
