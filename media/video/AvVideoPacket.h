#pragma once
// One compressed packet for the media kit's decoder, with its time stamps and FFmpeg side data,
// and the byte form in which the side data travels with a camera frame.
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QSize>

namespace av_media_kit {

class VideoPacketExtraData {
 public:
  enum class Type : unsigned char {
    Undefined = 0,
    // One FFmpeg packet side-data entry: [Int32 side-data type, ByteArray bytes].
    FFMPEGExtraData = 1,
  };

  VideoPacketExtraData() = default;
  VideoPacketExtraData(Type type, const QByteArray& data) : m_isNull(false), m_type(type), m_data(data) {}
  // An FFmpeg side-data entry of that kind.
  static VideoPacketExtraData fromFFmpegSideData(int sideDataType, const QByteArray& bytes);

  bool isNull() const { return m_isNull; }
  Type type() const { return m_type; }
  const QByteArray& data() const { return m_data; }
  // The FFmpeg side-data kind and bytes of an FFMPEGExtraData entry; false when the payload does
  // not read as one.
  bool toFFmpegSideData(int* sideDataType, QByteArray* bytes) const;

  // [UInt8 type, ByteArray data]; empty for a null entry.
  QByteArray toByteArray() const;
  // False, with *out untouched, for anything but a valid entry of type FFMPEGExtraData.
  static bool fromByteArray(const QByteArray& bytes, VideoPacketExtraData* out);

  bool operator==(const VideoPacketExtraData& other) const = default;

 private:
  bool m_isNull = true;
  Type m_type = Type::Undefined;
  QByteArray m_data;
};

class VideoPacketExtraDataList : public QList<VideoPacketExtraData> {
 public:
  using QList<VideoPacketExtraData>::QList;

  // One ByteArray element per entry, in order; empty for an empty list.
  QByteArray toByteArray() const;
  // Empty bytes give an empty list. False, with *out untouched, when any entry does not read.
  static bool fromByteArray(const QByteArray& bytes, VideoPacketExtraDataList* out);
};

class VideoPacket {
 public:
  VideoPacket() = default;
  VideoPacket(const QByteArray& data, int streamIndex, bool isKeyFrame, qint64 duration, qint64 presentationTimestamp,
              qint64 decompressionTimestamp, const QSize& timeBase, const VideoPacketExtraDataList& extraData)
      : m_isNull(false),
        m_data(data),
        m_streamIndex(streamIndex),
        m_isKeyFrame(isKeyFrame),
        m_duration(duration),
        m_presentationTimestamp(presentationTimestamp),
        m_decompressionTimestamp(decompressionTimestamp),
        m_timeBase(timeBase),
        m_extraData(extraData) {}

  bool isNull() const { return m_isNull; }
  const QByteArray& data() const { return m_data; }
  int streamIndex() const { return m_streamIndex; }
  bool isKeyFrame() const { return m_isKeyFrame; }
  qint64 duration() const { return m_duration; }
  qint64 presentationTimestamp() const { return m_presentationTimestamp; }
  qint64 decompressionTimestamp() const { return m_decompressionTimestamp; }
  // Numerator in the width, denominator in the height.
  const QSize& timeBase() const { return m_timeBase; }
  const VideoPacketExtraDataList& extraData() const { return m_extraData; }

 private:
  bool m_isNull = true;
  QByteArray m_data;
  int m_streamIndex = -1;
  bool m_isKeyFrame = false;
  qint64 m_duration = -1;
  qint64 m_presentationTimestamp = -1;
  qint64 m_decompressionTimestamp = -1;
  QSize m_timeBase{-1, -1};
  VideoPacketExtraDataList m_extraData;
};

}  // namespace av_media_kit

Q_DECLARE_METATYPE(av_media_kit::VideoPacket)
