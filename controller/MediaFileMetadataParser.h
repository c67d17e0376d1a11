#pragma once
// Reads what an attachment's file holds beyond its bytes (for now: the picture of an image file)
// on one worker thread shared by all parsers, and reports back on the thread that made the parser.
// Video and audio files give no picture yet. The controller makes the thumbnails of uploads from
// it, the views the previews of files about to be attached.
#include <QImage>
#include <QObject>
#include <QString>

template <typename T>
class QFutureWatcher;

class MediaFileMetadata {
 public:
  MediaFileMetadata() = default;
  explicit MediaFileMetadata(const QImage& picture) : m_picture(picture) {}

  // The image itself for an image file, with its EXIF orientation applied; null when the file
  // holds no picture or cannot be read.
  const QImage& picture() const { return m_picture; }

  static MediaFileMetadata readFromFile(const QString& filePath);

 private:
  QImage m_picture;
};

class MediaFileMetadataParser : public QObject {
  Q_OBJECT

 public:
  MediaFileMetadataParser(const QString& filePath, QObject* parent);
  // A parse still running goes on to its end on the worker; its result is dropped.
  ~MediaFileMetadataParser() override;

  const QString& filePath() const { return m_filePath; }
  // Once; later calls are ignored.
  void start();

 signals:
  // Once per start, on the thread of the parser.
  void finished(const MediaFileMetadata& metadata);

 private:
  void onParsed();

  QString m_filePath;
  bool m_isStarted = false;
  QFutureWatcher<MediaFileMetadata>* m_watcher;
};

Q_DECLARE_METATYPE(MediaFileMetadata)
