#pragma once
// Where an attachment is downloaded when the user does not choose: media files (by the MIME type
// of their name's extension) into the profile's media cache beside its database, spread over
// hash-named subfolders, all other files into "Quelda" below the system's download location.
// A path never names something that exists, nor a path another download task already holds:
// the name is numbered "(1)", "(2)", ... until it is free. Nothing is created here.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class Attachment;
class ViewContext;

class AttachmentDownloadLocator {
 public:
  AttachmentDownloadLocator() = delete;

  // Empty, logged, for an attachment that is not stored. The server's file name is reduced to one
  // harmless path component, so the file always stays inside its folder.
  static QString availableAttachmentFilePathName(qint64 attachmentId, ViewContext* ctx);
  static bool isMediaFileType(const Attachment& attachment);
  // Without a trailing "/".
  static QString inMediaCacheDir(qint64 attachmentId, ViewContext* ctx);
  static QString inDownloadsDir(ViewContext* ctx);
  static QString incrementFileNumberIfFileExists(const QString& filePathName);
  // As above; isTaken says which paths count as existing besides those on disk.
  static QString incrementFileNumberIfFileExists(const QString& filePathName,
                                                 const std::function<bool(const QString&)>& isTaken);

  // The two folders the downloads placed here land in, for the model's list of folders downloads
  // may write into.
  static QStringList downloadDirPaths(const QString& databaseFilePathName);
  static QString mediaCacheRootDir(const QString& databaseFilePathName);
  static QString downloadsDir();
  // The folder below the media cache root for one attachment: "xx/yy" from a hash of its id.
  static QString mediaCacheSubDir(qint64 attachmentId);
};
