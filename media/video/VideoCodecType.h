#pragma once
// The codec of a scalable camera or screen stream; the number travels with every encoded frame.
#include <QMetaType>

enum class VideoCodecType : int {
  None = 0,
  VP9 = 1,
  FFMPEG_H264 = 2,
  FFMPEG_HEVC = 3,
  FFMPEG_VP9 = 4,
};
