/*
 * Works out a target path in three steps: the file name's type picks a folder, DownloadPathGuard
 * joins folder and name, and a loop renumbers the result until neither the disk nor a download
 * task has it. The functions keep no results between calls and reserve nothing, so a path counts
 * as held only once a task carries it or a file exists there.
 */
#include "views/attachment_thumbnail_cache/AttachmentDownloadLocator.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>

#include <limits>

#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "model/DownloadPathGuard.h"
#include "model/Model.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "view_util/FoldersConfig.h"
#include "view_util/ViewContext.h"

namespace {

Engine* locatorEngine(ViewContext* ctx) {
  return ctx->model()->engine();
}

// Qt's hash of a 64-bit integer with seed 0, written out so that the folders stay the same
// whatever the Qt build does with its seed.
quint64 attachmentIdHash(qint64 attachmentId) {
  // Unsigned on purpose: the shifts then fill with zeros and the products wrap modulo 2^64, for
  // negative ids too. With a signed type the sign bit would spread and give other folders.
  quint64 x = quint64(attachmentId);
  x ^= x >> 32;
  x *= 0xd6e8feb86659fd93ULL;
  x ^= x >> 32;
  x *= 0xd6e8feb86659fd93ULL;
  x ^= x >> 32;
  return x;
}

// Yields the next name to try: "/d/a.tar.gz" becomes "/d/a(1).tar.gz", and that becomes
// "/d/a(2).tar.gz". The split is at the first dot, so an extension of several parts stays whole
// behind the number. Without a slash the folder part is empty.
QString numberedCandidate(const QString& filePathName) {
  const int slash = int(filePathName.lastIndexOf(QLatin1Char('/')));
  const QString folderPart = filePathName.left(slash + 1);
  const QString fileName = filePathName.mid(slash + 1);
  const int dot = int(fileName.indexOf(QLatin1Char('.')));
  const QString base = dot < 0 ? fileName : fileName.left(dot);
  const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1);

  static const QRegularExpression numberPattern(QStringLiteral("\\(\\d+\\)"));
  QRegularExpressionMatch lastMatch;
  for (QRegularExpressionMatchIterator it = numberPattern.globalMatch(base); it.hasNext();)
    lastMatch = it.next();
  // The tail runs from the last "(n)" to the end of the base, so a number counts only when it
  // stands at the end. "a(7)" has the tail "(7)" and gives 7; "a(7)b" leaves "7)", which fails to
  // convert, and the name becomes "a(7)b(1)".
  if (lastMatch.hasMatch()) {
    const QString tail = base.mid(lastMatch.capturedStart());
    bool ok = false;
    const int number = tail.mid(1, tail.size() - 2).toInt(&ok, 10);
    // Keeps number + 1 from overflowing. The largest int, like a number too long for int, is left
    // alone and gets a fresh "(1)" behind it.
    if (ok && number < std::numeric_limits<int>::max()) {
      return folderPart + base.left(lastMatch.capturedStart()) + QLatin1Char('(') + QString::number(number + 1) +
             QStringLiteral(").") + suffix;
    }
  }
  return folderPart + base + QStringLiteral("(1).") + suffix;
}

}  // namespace

QString AttachmentDownloadLocator::availableAttachmentFilePathName(qint64 attachmentId, ViewContext* ctx) {
  Engine* engine = locatorEngine(ctx);
  const Attachment attachment = engine->attachmentEngine()->findAttachmentByAttachmentId(attachmentId);
  if (attachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(attachmentId);
    return QString();
  }
  const QString folder = isMediaFileType(attachment) ? inMediaCacheDir(attachmentId, ctx) : inDownloadsDir(ctx);
  // Two downloads of the same name may be placed before either file exists: a path that a task
  // already holds is as taken as a file on disk.
  QStringList heldPaths;
  for (const AttachmentDownloadTask& task : engine->attachmentDownloadTaskEngine()->attachmentDownloadTasks())
    heldPaths.append(QDir::cleanPath(task.filePathName()));
  return incrementFileNumberIfFileExists(DownloadPathGuard::filePathNameInFolder(folder, attachment.fileName()),
                                         [&heldPaths](const QString& path) {
                                           // Both sides are cleaned, so that "d//a.txt" and
                                           // "d/a.txt" count as the same path.
                                           return heldPaths.contains(QDir::cleanPath(path));
                                         });
}

// Goes by the extension alone, so the file need not exist and its content is never read. An
// unknown extension yields a general type and therefore counts as no media.
bool AttachmentDownloadLocator::isMediaFileType(const Attachment& attachment) {
  const QString mimeName =
      QMimeDatabase().mimeTypeForFile(attachment.fileName(), QMimeDatabase::MatchExtension).name();
  return mimeName.startsWith(QLatin1String("image/")) || mimeName.startsWith(QLatin1String("audio/")) ||
         mimeName.startsWith(QLatin1String("video/"));
}

QString AttachmentDownloadLocator::inMediaCacheDir(qint64 attachmentId, ViewContext* ctx) {
  return mediaCacheRootDir(locatorEngine(ctx)->databaseFilePathName()) + QLatin1Char('/') +
         mediaCacheSubDir(attachmentId);
}

QString AttachmentDownloadLocator::inDownloadsDir(ViewContext* /*ctx*/) {
  return downloadsDir();
}

// The nullptr becomes an empty std::function, which the loop below tests before calling, so only
// files on disk count.
QString AttachmentDownloadLocator::incrementFileNumberIfFileExists(const QString& filePathName) {
  return incrementFileNumberIfFileExists(filePathName, nullptr);
}

QString AttachmentDownloadLocator::incrementFileNumberIfFileExists(
    const QString& filePathName, const std::function<bool(const QString&)>& isTaken) {
  QString candidate = filePathName;
  while (QFileInfo::exists(candidate) || (isTaken && isTaken(candidate)))
    candidate = numberedCandidate(candidate);
  return candidate;
}

QStringList AttachmentDownloadLocator::downloadDirPaths(const QString& databaseFilePathName) {
  return {mediaCacheRootDir(databaseFilePathName), downloadsDir()};
}

// The database's file name is dropped and its folder made absolute: "/p/x.db" gives
// "/p/mediacache".
QString AttachmentDownloadLocator::mediaCacheRootDir(const QString& databaseFilePathName) {
  return QFileInfo(databaseFilePathName).absolutePath() + QStringLiteral("/mediacache");
}

QString AttachmentDownloadLocator::downloadsDir() {
  return FoldersConfig::defaultDownloadDirPath() + QStringLiteral("/Quelda");
}

// Uses the two lowest bytes of the hash, lowest first, each padded to two hex digits: bytes 0x0a
// and 0xf3 give "0a/f3", and id 0, whose hash is 0, gives "00/00". That makes at most 65536
// folders.
QString AttachmentDownloadLocator::mediaCacheSubDir(qint64 attachmentId) {
  const quint64 hash = attachmentIdHash(attachmentId);
  const auto hexByte = [hash](int index) {
    return QStringLiteral("%1").arg(uint((hash >> (8 * index)) & 0xff), 2, 16, QLatin1Char('0'));
  };
  return hexByte(0) + QLatin1Char('/') + hexByte(1);
}
