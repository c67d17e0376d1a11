#pragma once
// The coding of an encoded video stream. The number is stored in the video streamer settings and
// sent with every frame.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class VideoCodingFormat {
 public:
  enum Value : qint8 {
    Undefined = 0,
    H264 = 1,
    H265 = 2,
    VP9 = 3,
    AV1 = 4,
  };

  VideoCodingFormat(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  // A number outside the table is logged and becomes Undefined.
  static VideoCodingFormat fromInt(int intValue);
  // The five formats in ascending order, Undefined first.
  static const FlatSet<VideoCodingFormat>& all();

  bool operator==(const VideoCodingFormat& other) const { return m_value == other.m_value; }
  bool operator!=(const VideoCodingFormat& other) const { return m_value != other.m_value; }
  bool operator<(const VideoCodingFormat& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};
