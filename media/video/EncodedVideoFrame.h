#pragma once
// One compressed picture of a scalable stream: one layer per encoded resolution, smallest first;
// a picture coded without scalability has one layer. It travels as bytes inside screen and
// camera messages.
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>

#include "media/video/VideoCodecType.h"

class QDebug;

class EncodedVideoFrameSVCLayer {
 public:
  EncodedVideoFrameSVCLayer(const QSize& resolution, unsigned bitrate, const QByteArray& data)
      : m_resolution(resolution), m_bitrate(bitrate), m_data(data) {}

  const QSize& resolution() const { return m_resolution; }
  // Kilobits per second.
  unsigned bitrate() const { return m_bitrate; }
  const QByteArray& data() const { return m_data; }
  // A positive width and height, a bit rate and some data.
  bool isValid() const;
  QString toString() const;

  bool operator==(const EncodedVideoFrameSVCLayer& other) const = default;

 private:
  QSize m_resolution;
  unsigned m_bitrate = 0;
  QByteArray m_data;
};

class EncodedVideoFrame {
 public:
  // The null frame.
  EncodedVideoFrame() = default;
  EncodedVideoFrame(VideoCodecType codecType, unsigned sequenceNumber, const QSize& originalFrameSize,
                    const QList<EncodedVideoFrameSVCLayer>& layers, bool isKeyFrame)
      : m_codecType(codecType),
        m_sequenceNumber(sequenceNumber),
        m_originalFrameSize(originalFrameSize),
        m_layers(layers),
        m_isKeyFrame(isKeyFrame),
        m_isNull(false) {}

  VideoCodecType codecType() const { return m_codecType; }
  unsigned sequenceNumber() const { return m_sequenceNumber; }
  // The picture's size before encoding, as the sender says.
  const QSize& originalFrameSize() const { return m_originalFrameSize; }
  const QList<EncodedVideoFrameSVCLayer>& layers() const { return m_layers; }
  bool isKeyFrame() const { return m_isKeyFrame; }
  // The owner's bytes; the kit never reads them.
  const QByteArray& userData() const { return m_userData; }
  void setUserData(const QByteArray& userData) { m_userData = userData; }
  bool isNull() const { return m_isNull; }

  // The last layer's resolution; -1 x -1 without layers.
  QSize maxResolution() const;
  // Not null, at least one layer, every layer valid.
  bool isValid() const;
  // Sizes only, never the data.
  QString toString() const;

  // Empty for the null frame.
  QByteArray toByteArray() const;
  // The null frame (after a critical log line) for anything that does not read.
  static EncodedVideoFrame fromByteArray(const QByteArray& bytes);

  bool operator==(const EncodedVideoFrame& other) const = default;

 private:
  VideoCodecType m_codecType;
  unsigned m_sequenceNumber = 0;
  QSize m_originalFrameSize{-1, -1};
  QList<EncodedVideoFrameSVCLayer> m_layers;
  bool m_isKeyFrame = false;
  QByteArray m_userData;
  bool m_isNull = true;
};

QDebug operator<<(QDebug debug, const EncodedVideoFrameSVCLayer& layer);
QDebug operator<<(QDebug debug, const EncodedVideoFrame& frame);

Q_DECLARE_METATYPE(EncodedVideoFrame)
