#pragma once
// Decodes one user's scalable camera stream and sets each paced picture on the user's runtime
// object. Ends by itself 30 to 40 s after its last decoded picture.
#include <QImage>
#include <QMap>
#include <QObject>

class EncodedVideoFrame;
class GreenTimer;
class Model;
class VideoFrame;
class VideoStreamDecoder;

namespace controller_impl {

class VideoFrameSpacingAverager;

class VideoDecoderStreamHandler : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 ExpiryCheckIntervalMillis = 10'000;
  static constexpr qint64 ExpiryMillis = 30'000;

  // The handler takes itself out of the registry when it expires.
  VideoDecoderStreamHandler(QMap<qint64, VideoDecoderStreamHandler*>* registry, Model* model, qint64 userId,
                            QObject* parent);

  qint64 userId() const { return m_userId; }
  void decodeFrame(const EncodedVideoFrame& frame);

 public slots:
  void onFrameDecoded(const VideoFrame& videoFrame);
  void deleteIfExpired();
  void onVideoFrameDispensed(const QImage& picture);

 private:
  QMap<qint64, VideoDecoderStreamHandler*>* m_registry;
  Model* m_model;
  qint64 m_userId;
  VideoStreamDecoder* m_decoder;
  GreenTimer* m_expiryTimer;
  // Monotonic ms of the last decoded picture (or of construction): a change of the wall clock
  // neither ends the stream early nor keeps it longer.
  qint64 m_lastDecodedMillis;
  VideoFrameSpacingAverager* m_averager;
};

}  // namespace controller_impl
