#pragma once
// Reads what a local media file tells about itself (its picture, size, duration, tags) on one
// worker thread shared by all parsers, and reports once, by value, on the thread that made the
// parser. Images are read by Qt (EXIF orientation applied), SVG rendered to fit 256 x 256, audio
// and video read with FFmpeg (streams, tags, attached artwork; no frame is decoded). The
// controller makes the thumbnails of uploads from it, the views thumbnails and previews.
#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThread>

#include <functional>

class MediaFileMetadata {
 public:
  QString m_title;
  QString m_subject;
  QString m_author;
  QString m_comments;  // audio only
  QString m_albumName;
  QString m_artist;
  // A raster image at full size, an SVG rendering or the artwork of an audio or video file; what
  // the parser's picture shaper made of it when it has one.
  QImage m_image;
  // The image's size, or the frame size of the first video stream.
  QSize m_size{0, 0};
  // The size of that picture as it was read, also when m_image holds what was made of it.
  QSize m_pictureSize{0, 0};
  qint64 m_durationMillis = 0;
  qint32 m_trackNumber = 0;  // audio only
  qint32 m_year = 0;         // audio only
  qint32 m_audioChannelCount = 0;
  qint32 m_audioSampleRate = 0;
  qint32 m_videoFrameRate = 0;  // rounded
};

class MediaFileMetadataParser : public QObject {
  Q_OBJECT

 public:
  // What a caller makes of the file's picture (a thumbnail, a preview), run on the worker thread as
  // soon as the picture is read, so that the whole decoded picture goes no further than that
  // thread: a photo of a camera takes a hundred megabytes and more. It must be safe to run there.
  using PictureShaper = std::function<QImage(const QImage& picture)>;

  MediaFileMetadataParser(const QString& filePathName, QObject* parent);
  MediaFileMetadataParser(const QString& filePathName, PictureShaper pictureShaper, QObject* parent);

  const QString& filePathName() const { return m_filePathName; }
  // One parse on the worker thread; finished follows once, also when nothing could be read. The
  // parser is not deleted by it; a parser deleted first drops the result.
  void start();

 signals:
  void finished(const MediaFileMetadata& metadata);

 private:
  QString m_filePathName;
  PictureShaper m_pictureShaper;
};

// The one thread all parses run on, in the order they were started; it lives until the
// application quits, finishing the parse in progress and dropping those still waiting.
class MediaFileMetadataParserWorkerThread : public QThread {
  Q_OBJECT

 public:
  static QThread* instance();
  ~MediaFileMetadataParserWorkerThread() override;

 protected:
  void run() override;

 private:
  using QThread::QThread;

  // Finishes the parse in progress and drops those still waiting.
  void stop();
};

Q_DECLARE_METATYPE(MediaFileMetadata)
