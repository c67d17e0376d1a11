#include "views/video_streamer/impl/VideoStreamerUtils.h"

namespace video_streamer_impl {

av_media_kit::CodecType Utils::toCodecType(VideoCodingFormat format) {
  switch (format.value()) {
    case VideoCodingFormat::H265: return av_media_kit::CodecType::H265;
    case VideoCodingFormat::VP9: return av_media_kit::CodecType::VP9;
    case VideoCodingFormat::AV1: return av_media_kit::CodecType::AV1;
    default: return av_media_kit::CodecType::H264;
  }
}

VideoCodingFormat Utils::toVideoCodingFormat(av_media_kit::CodecType codecType) {
  switch (codecType) {
    case av_media_kit::CodecType::H265: return VideoCodingFormat::H265;
    case av_media_kit::CodecType::VP9: return VideoCodingFormat::VP9;
    case av_media_kit::CodecType::AV1: return VideoCodingFormat::AV1;
    default: return VideoCodingFormat::H264;
  }
}

}  // namespace video_streamer_impl
