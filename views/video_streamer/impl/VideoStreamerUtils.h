#pragma once
#include "media/video/AvCodecType.h"
#include "model_types/VideoCodingFormat.h"

namespace video_streamer_impl {

// Between the protocol's coding formats and the media kit's codecs; anything without a
// counterpart becomes H.264.
class Utils {
 public:
  static av_media_kit::CodecType toCodecType(VideoCodingFormat format);
  static VideoCodingFormat toVideoCodingFormat(av_media_kit::CodecType codecType);
};

}  // namespace video_streamer_impl
