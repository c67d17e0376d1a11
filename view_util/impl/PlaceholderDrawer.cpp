#include "view_util/PlaceholderDrawer.h"

#include <QCache>
#include <QDebug>
#include <QFont>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QStringView>

#include <algorithm>
#include <array>
#include <tuple>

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

// Bytes of pixels kept: some hundred pictures of a room list at a ratio of 2.
constexpr qsizetype kPictureCacheBytes = 4 * 1024 * 1024;

struct PictureCache {
  QMutex mutex;
  QCache<PlaceholderDrawer::PictureKey, QImage> pictures{kPictureCacheBytes};
};

PictureCache& pictureCache() {
  static PictureCache cache;
  return cache;
}

}  // namespace

bool PlaceholderDrawer::PictureKey::operator==(const PictureKey& other) const {
  return std::tie(drawing, text, bgColor, size) == std::tie(other.drawing, other.text, other.bgColor, other.size) &&
         font == other.font;
}

size_t qHash(const PlaceholderDrawer::PictureKey& key, size_t seed) {
  return qHashMulti(seed, int(key.drawing), key.text, key.bgColor, key.size.width(), key.size.height(), key.font);
}

QImage PlaceholderDrawer::keptPicture(const PictureKey& key, const std::function<QImage()>& drawPicture) {
  {
    QMutexLocker locker(&pictureCache().mutex);
    if (const QImage* cached = pictureCache().pictures.object(key)) return *cached;
  }
  // Drawn outside the lock: threads drawing other pictures do not wait for this one.
  const QImage picture = drawPicture();
  QMutexLocker locker(&pictureCache().mutex);
  pictureCache().pictures.insert(key, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes()));
  return picture;
}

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
  const auto drawTag = [&tag, &imageSize] {
    tag.setMaxWidth(imageSize.width());
    tag.setHeight(imageSize.height());
    tag.setStrokeSize(0);
    tag.setShadowSize(0);
    const QImage tagImage = tag.toImage();
    QImage result(imageSize, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawImage((result.width() - tagImage.width()) / 2, (result.height() - tagImage.height()) / 2, tagImage);
    painter.end();
    return result;
  };
  if (!picture.isNull()) {
    tag.bgColor = QColor();
    tag.image = picture;
    return drawTag();
  }
  // Every item of a room list draws its room's placeholder again whenever it is made, and the
  // list makes its items anew as it scrolls; the picture follows from the key alone (the text
  // colour and the tag's layers are fixed).
  tag.bgColor = tagBgColor(name);
  return keptPicture({PictureKey::Drawing::Initials, tag.text(), tag.bgColor.rgba(), imageSize, tag.font()}, drawTag);
}
