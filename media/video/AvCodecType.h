#pragma once
// The codecs of the media kit; the numbers are those of VideoCodingFormat.
namespace av_media_kit {

enum class CodecType : int {
  H264 = 1,
  H265 = 2,
  VP9 = 3,
  AV1 = 4,
};

}  // namespace av_media_kit
