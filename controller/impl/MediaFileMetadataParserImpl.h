#pragma once
// The worker of one parse, living on the parser's worker thread: picks the reader by the file's
// content, emits one record and is deleted there.
#include <QObject>
#include <QString>

#include <utility>

#include "controller/MediaFileMetadataParser.h"

namespace media_file_metadata_parser_impl {

class MediaFileMetadataParserImpl : public QObject {
  Q_OBJECT

 public:
  MediaFileMetadataParserImpl(const QString& filePathName, MediaFileMetadataParser::PictureShaper pictureShaper)
      : m_filePathName(filePathName), m_pictureShaper(std::move(pictureShaper)) {}

  const QString& filePathName() const { return m_filePathName; }

 public slots:
  void start();

 signals:
  void finished(const MediaFileMetadata& metadata);

 protected:
  // Emits the record once, its picture shaped first when there is a shaper.
  void finish(MediaFileMetadata metadata);
  virtual void parseMetadataFromImage();
  // A default record here; the FFmpeg worker reads the streams.
  virtual void parseMetadataFromAudio();
  virtual void parseMetadataFromVideo();

 private:
  void parseMetadataFromSvg();

  QString m_filePathName;
  MediaFileMetadataParser::PictureShaper m_pictureShaper;
};

// Audio and video through FFmpeg. Received files are opened with the "file" protocol only and
// by the demuxers of ordinary media containers, so no file can make the parser read other files
// (playlists, concatenations) or the network; one parse may take at most ParseBudgetMillis.
class MediaFileMetadataParserImplFfmpeg : public MediaFileMetadataParserImpl {
  Q_OBJECT

 public:
  static constexpr qint64 ParseBudgetMillis = 10000;

  using MediaFileMetadataParserImpl::MediaFileMetadataParserImpl;

 protected:
  void parseMetadataFromAudio() override;
  void parseMetadataFromVideo() override;
};

// The leading decimal digits of a tag's text ("3/10" -> 3, " 1999-05-01" -> 1999); false when it
// has none, 0 when they do not fit in 32 bits.
bool leadingNumberOfTag(const QString& text, qint32* number);

}  // namespace media_file_metadata_parser_impl
