#pragma once
// One compressed picture of a scalable stream: one layer per encoded resolution, smallest first;
// a picture coded without scalability has one layer.
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>

#include "media/video/VideoCodecType.h"

class EncodedVideoFrameSVCLayer {
 public:
  EncodedVideoFrameSVCLayer() = default;
  EncodedVideoFrameSVCLayer(const QSize& resolution, unsigned bitrate, const QByteArray& data)
      : m_resolution(resolution), m_bitrate(bitrate), m_data(data) {}

  const QSize& resolution() const { return m_resolution; }
  unsigned bitrate() const { return m_bitrate; }
  const QByteArray& data() const { return m_data; }
  // A non-empty resolution and some data.
  bool isValid() const;
  QString toString() const;

 private:
  QSize m_resolution;
  unsigned m_bitrate = 0;
  QByteArray m_data;
};

class EncodedVideoFrame {
 public:
  EncodedVideoFrame() = default;
  EncodedVideoFrame(VideoCodecType codecType, unsigned sequenceNumber, QSize originalSize,
                    const QList<EncodedVideoFrameSVCLayer>& layers, bool isKeyFrame)
      : m_codecType(codecType),
        m_sequenceNumber(sequenceNumber),
        m_originalSize(originalSize),
        m_layers(layers),
        m_isKeyFrame(isKeyFrame) {}

  VideoCodecType codecType() const { return m_codecType; }
  unsigned sequenceNumber() const { return m_sequenceNumber; }
  // The picture's size before encoding.
  const QSize& originalSize() const { return m_originalSize; }
  const QList<EncodedVideoFrameSVCLayer>& layers() const { return m_layers; }
  bool isKeyFrame() const { return m_isKeyFrame; }
  // A codec, a non-empty original size and at least one layer, every layer valid.
  bool isValid() const;
  // Sizes only, never the data.
  QString toString() const;

 private:
  VideoCodecType m_codecType = VideoCodecType::None;
  unsigned m_sequenceNumber = 0;
  QSize m_originalSize;
  QList<EncodedVideoFrameSVCLayer> m_layers;
  bool m_isKeyFrame = false;
};

Q_DECLARE_METATYPE(EncodedVideoFrame)
