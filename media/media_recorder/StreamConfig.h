#pragma once
// What one stream of a recording is made of: the encoder and its format and bit rate. The recorder
// tells audio from video by the configuration's type.
#include <QSize>

#include "media/media_recorder/MediaFormats.h"

namespace media_recorder {

class StreamConfig {
 public:
  virtual ~StreamConfig() = default;
  virtual StreamConfig* clone() const = 0;
  virtual bool isValid() const = 0;
};

class AudioStreamConfig : public StreamConfig {
 public:
  // The bit rate is in kbit/s.
  AudioStreamConfig(int codecId, const AudioFormat& inputFormat, const AudioFormat& outputFormat, int bitRate)
      : m_codecId(codecId), m_inputFormat(inputFormat), m_outputFormat(outputFormat), m_bitRate(bitRate) {}

  AudioStreamConfig* clone() const override { return new AudioStreamConfig(*this); }
  bool isValid() const override;

  int codecId() const { return m_codecId; }
  const AudioFormat& inputFormat() const { return m_inputFormat; }
  const AudioFormat& outputFormat() const { return m_outputFormat; }
  int bitRate() const { return m_bitRate; }

 private:
  int m_codecId;
  AudioFormat m_inputFormat;
  AudioFormat m_outputFormat;
  int m_bitRate;
};

class VideoStreamConfig : public StreamConfig {
 public:
  // The bit rate is in kbit/s; a GOP size below 1 leaves the key-frame interval to the encoder.
  VideoStreamConfig(int codecId, PixelFormat pixelFormat, const QSize& pictureSize, const Rational& frameRate,
                    int bitRate, int gopSize)
      : m_codecId(codecId),
        m_pixelFormat(pixelFormat),
        m_pictureSize(pictureSize),
        m_frameRate(frameRate),
        m_bitRate(bitRate),
        m_gopSize(gopSize) {}

  VideoStreamConfig* clone() const override { return new VideoStreamConfig(*this); }
  bool isValid() const override;

  int codecId() const { return m_codecId; }
  PixelFormat pixelFormat() const { return m_pixelFormat; }
  const QSize& pictureSize() const { return m_pictureSize; }
  const Rational& frameRate() const { return m_frameRate; }
  int bitRate() const { return m_bitRate; }
  int gopSize() const { return m_gopSize; }

 private:
  int m_codecId;
  PixelFormat m_pixelFormat;
  QSize m_pictureSize;
  Rational m_frameRate;
  int m_bitRate;
  int m_gopSize;
};

}  // namespace media_recorder
