#pragma once
// The codec of a scalable camera or screen stream; the number travels with every encoded frame.
#include <QList>
#include <QMetaType>
#include <QString>

class QDebug;

class VideoCodecType {
 public:
  enum Value : int {
    None = 0,
    VP9 = 1,
    FFMPEG_H264 = 2,
    FFMPEG_HEVC = 3,
    FFMPEG_VP9 = 4,
  };

  constexpr VideoCodecType() = default;
  constexpr VideoCodecType(Value value) : m_value(value) {}
  // Any number, kept as it is (see fromInt for the checked form).
  explicit constexpr VideoCodecType(int rawValue) : m_value(rawValue) {}

  constexpr int value() const { return m_value; }
  constexpr bool operator==(const VideoCodecType& other) const { return m_value == other.m_value; }
  constexpr bool operator!=(const VideoCodecType& other) const { return m_value != other.m_value; }

  // "VideoCodecType::VP9"; an unknown number gives "Unknown(<number>)".
  QString toString() const;
  // The part after the last colon ("VP9"); "Unknown(<number>)" whole.
  QString shortName() const;

  // 0 to 4 give that codec; any other number is logged and gives None.
  static VideoCodecType fromInt(int value);
  // VP9, FFMPEG_VP9, FFMPEG_H264, FFMPEG_HEVC, None.
  static QList<VideoCodecType> all();

 private:
  // Not an enum: a number read from outside keeps its value for the text of a log line.
  int m_value = None;
};

QDebug operator<<(QDebug debug, const VideoCodecType& codecType);

Q_DECLARE_METATYPE(VideoCodecType)
