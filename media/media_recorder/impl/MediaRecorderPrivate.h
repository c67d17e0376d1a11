#pragma once
// The media recorder over the streams (one encoding thread each) and the sink (the writer thread).
#include <QList>

#include "media/media_recorder/MediaCatalogue.h"
#include "media/media_recorder/MediaRecorder.h"

struct AVFormatContext;

namespace media_recorder::media_recorder_impl {

class MediaSink;
class MediaStream;

class MediaRecorderPrivate : public MediaRecorder {
  Q_OBJECT

 public:
  MediaRecorderPrivate(const MuxerInfo& muxer, QObject* parent);
  ~MediaRecorderPrivate() override;

  bool isValid() const override;
  void setOutputDevice(QIODevice* device) override;
  int addStream(const StreamConfig& config) override;
  bool start() override;
  void stop() override;
  void addNextFrame(int streamIndex, media_recorder::MediaFramePtr frame) override;

  AVFormatContext* outputContext() const { return m_outputContext; }
  MediaSink* sink() const { return m_sink; }
  // Frames of the stream still waiting to be encoded; 0 for an unknown index.
  int queuedFrameCount(int streamIndex) const;

 private:
  void finalize();
  MediaStream* getCheckedStream(int index) const;
  MediaStream* getStream(int index) const;

  MuxerInfo m_muxer;
  AVFormatContext* m_outputContext = nullptr;
  MediaSink* m_sink = nullptr;
  QList<MediaStream*> m_streams;
  bool m_isActive = false;
  bool m_hasError = false;
};

}  // namespace media_recorder::media_recorder_impl
