#include "core/misc/MimeUtil.h"

#include <QDir>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {

void collectFiles(const QFileInfo& info, qint64 maxCount, QSet<QString>* visitedFolders, QList<QFileInfo>* out) {
  if (maxCount <= 0) return;
  if (info.isFile()) {
    out->append(info);
    return;
  }
  if (!info.isDir()) return;
  const QString canonical = info.canonicalFilePath();
  if (canonical.isEmpty() || visitedFolders->contains(canonical)) return;  // a link back into the tree
  visitedFolders->insert(canonical);
  const QFileInfoList entries =
      QDir(info.absoluteFilePath()).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
  const qint64 limit = out->size() + maxCount;
  for (const QFileInfo& entry : entries) {
    if (out->size() >= limit) break;
    collectFiles(entry, limit - out->size(), visitedFolders, out);
  }
}

}  // namespace

const QStringList& MimeUtil::acceptableFormats() {
  static const QStringList formats{QStringLiteral("png"), QStringLiteral("jpeg"), QStringLiteral("jpg"),
                                   QStringLiteral("bmp")};
  return formats;
}

bool MimeUtil::containsLocalFiles(const QMimeData* data) {
  if (!data) return false;
  const QList<QUrl> urls = data->urls();
  for (const QUrl& url : urls) {
    if (url.isLocalFile() && QFileInfo::exists(url.toLocalFile())) return true;
  }
  return false;
}

QStringList MimeUtil::toLocalFilesPaths(const QMimeData* data) {
  QStringList paths;
  if (!data) return paths;
  const QList<QUrl> urls = data->urls();
  for (const QUrl& url : urls) {
    if (url.isLocalFile() && QFileInfo::exists(url.toLocalFile())) paths.append(url.toLocalFile());
  }
  return paths;
}

QStringList MimeUtil::toLocalFilesPathsRecursively(const QMimeData* data, qint64 maxCount) {
  QStringList paths;
  if (!data) return paths;
  const QList<QUrl> urls = data->urls();
  for (const QUrl& url : urls) {
    const QString localPath = url.toLocalFile();
    if (localPath.isEmpty()) continue;
    const QList<QFileInfo> files = listFilesRecursively(QFileInfo(localPath), maxCount);
    for (const QFileInfo& file : files) paths.append(file.absoluteFilePath());
  }
  return paths;
}

QList<QFileInfo> MimeUtil::listFilesRecursively(const QFileInfo& info, qint64 maxCount) {
  QList<QFileInfo> files;
  if (info.filePath().isEmpty()) return files;
  QSet<QString> visitedFolders;
  collectFiles(info, maxCount, &visitedFolders, &files);
  return files;
}

bool MimeUtil::containsImage(const QMimeData* data) {
  if (!data) return false;
  if (data->hasImage()) return true;
  bool formatFound = false;
  for (const QString& format : acceptableFormats()) {
    if (data->hasFormat(QStringLiteral("image/") + format)) {
      formatFound = true;
      break;
    }
  }
  bool urlNamesImage = false;
  const QList<QUrl> urls = data->hasUrls() ? data->urls() : QList<QUrl>();
  if (!urls.isEmpty()) {
    // The extension to the name's very end: "$" would also take "photo.png" followed by a line feed.
    static const QRegularExpression kImageName(
        QRegularExpression::anchoredPattern(QStringLiteral(".*\\.(") + acceptableFormats().join(QLatin1Char('|')) +
                                            QLatin1Char(')')),
        QRegularExpression::CaseInsensitiveOption);
    urlNamesImage = kImageName.match(urls.first().toLocalFile()).hasMatch();
  }
  return formatFound || urlNamesImage;
}

QString MimeUtil::offeredPictureFormat(const QMimeData* data) {
  if (!data) return QString();
  static const QString png = QStringLiteral("image/png");
  const QStringList formats = data->formats();
  if (formats.contains(png)) return png;
  for (const QString& format : formats) {
    if (format.startsWith(QLatin1String("image/"))) return format;
  }
  return QString();
}

std::optional<MimeUtil::OfferedPicture> MimeUtil::offeredPicture(const QMimeData* data) {
  const QString format = offeredPictureFormat(data);
  if (format.isEmpty()) return std::nullopt;
  // "image/svg+xml" names the format "svg".
  const QByteArray formatHint = format.section(QLatin1Char('/'), 1).section(QLatin1Char('+'), 0, 0).toLatin1();
  return OfferedPicture{data->data(format), formatHint};
}
