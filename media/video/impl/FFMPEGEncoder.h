#pragma once
// The H.264, HEVC and VP9 codecs of a stream encoder through FFmpeg: each encoded frame has one
// layer holding a whole FFmpeg packet as an argument list.
#include <memory>

#include "media/video/FfmpegToolkit.h"
#include "media/video/impl/EncoderStatistics.h"
#include "media/video/impl/InnerCodecQueue.h"
#include "media/video/impl/VideoFramesEncoder.h"

namespace video_stream_kit_impl {

class FFMPEGEncoder : public VideoFramesEncoder {
 public:
  FFMPEGEncoder();
  ~FFMPEGEncoder() override;

  bool isValid() const override;
  VideoCodecType codecType() const override { return m_config.codecType(); }
  bool configure(const VideoFramesEncoderConfig& config) override;
  VideoFramesEncoderConfig config() const override { return m_config; }
  void forceKeyFrame() override { m_forceKeyFrame = true; }
  EncoderResult encodeFrame(const VideoFrame& frame, QList<EncodedVideoFrame>* out) override;
  void reset();

  // The open context (tests read its settings).
  const ffmpeg_toolkit::AVCodecContextPtr& context() const { return m_context; }
  const ffmpeg_toolkit::AVDictionaryPtr& lastOptions() const { return m_lastOptions; }

 private:
  InnerCodecQueue m_pending;
  VideoFramesEncoderConfig m_config;
  const AVCodec* m_codec = nullptr;
  ffmpeg_toolkit::AVCodecContextPtr m_context;
  ffmpeg_toolkit::AVHWDeviceContextPtr m_hwDevice;
  bool m_forceKeyFrame = false;
  std::unique_ptr<EncoderStatistics> m_statistics;
  ffmpeg_toolkit::AVDictionaryPtr m_lastOptions;
};

}  // namespace video_stream_kit_impl
